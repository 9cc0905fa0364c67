// The statistics panel: the figures `hexwright-cli stats` prints, from the
// core's JSON, with corners and harbours in the core's players' words. Every
// figure cell carries data-figure, its JSON path; every corner or harbour
// carries data-at, its place on the board in canvas units.
import { marked, t } from './i18n.js';

const resources = ['sheep', 'ore', 'wood', 'clay', 'wheat', 'gold'];

function element(tag, text, attributes = {}) {
  const node = document.createElement(tag);
  if (text !== undefined) node.textContent = String(text);
  for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
  return node;
}

function figure(tag, value, path) {
  return element(tag, value, { 'data-figure': path });
}

// What the window's statistics explain on hover, given here on a tap.
const explanations = {
  pips: 'The dots on its chips: how many of the 36 rolls of two dice pay this resource. A 6 or 8 has 5, a 2 or 12 has 1.',
  group: 'The most hexes of this terrain that touch one another in one patch.',
  'pip spread': 'The most pips of a traded resource minus the fewest, among those on the board: the smaller, the fairer the trade.',
  'best corner': 'A corner\'s value is the pips of the three hexes that meet there, what a settlement on it earns: the best corner is the strongest start.',
  'neighbouring chips': 'Pairs of neighbouring hexes whose chips are both red, the same number, or a 2 and a 12.',
  'unfair harbours': '2:1 harbours beside a red chip of their own resource, which trade the likeliest income at the best rate.',
};

function explained(tag, term) {
  const cell = element(tag);
  const tip = explanations[term];
  if (!tip) {
    cell.textContent = t(term);
    return cell;
  }
  const details = element('details', undefined, { class: 'explain' });
  details.append(element('summary', t(term)), element('p', t(tip, { context: 'hexwright::CStatisticsDlg' })));
  cell.append(details);
  return cell;
}

// A corner or harbour in players' words; pointing at it or tapping it lights
// its place on the board.
function place({ words, at }) {
  return element('span', words, { class: 'place', 'data-at': at.join(','), tabindex: '0' });
}

// The opening: each seat in snake order with its two corners.
function seatTable(seats, words) {
  const table = element('table', undefined, { class: 'seats' });
  table.append(element('caption', t('seats (snake order, two corners each)')));
  const head = element('tr');
  for (const title of [marked('seat'), marked('pips'), marked('corners')]) head.append(element('th', t(title), { scope: 'col' }));
  table.append(element('thead'));
  table.tHead.append(head);
  const body = element('tbody');
  seats.forEach((seat, index) => {
    const row = element('tr');
    row.append(figure('th', seat.seat, `seats.${index}.seat`), figure('td', seat.pips, `seats.${index}.pips`));
    const corners = element('td');
    seat.corners.forEach((corner, at) => {
      if (at) corners.append(element('br'));
      corners.append(figure('span', corner.pips, `seats.${index}.corners.${at}.pips`), ': ', place(words[index][at]));
    });
    row.append(corners);
    body.append(row);
  });
  table.append(body);
  return table;
}

export function showStatistics(container, stats) {
  container.replaceChildren();
  const table = element('table', undefined, { class: 'resources' });
  const head = element('tr');
  for (const title of [marked('resource'), marked('hexes'), marked('chips'), marked('pips'), marked('red'), marked('group')]) {
    head.append(Object.assign(explained('th', title), { scope: 'col' }));
  }
  table.append(element('thead'));
  table.tHead.append(head);
  const body = element('tbody');
  for (const name of resources) {
    const row = element('tr');
    const figures = stats.resources[name];
    row.append(element('th', t(name, { context: 'CriterionWords' }), { scope: 'row' }));
    for (const key of ['hexes', 'chips', 'pips', 'red']) row.append(figure('td', figures[key], `resources.${name}.${key}`));
    row.append(figure('td', stats.largestGroup[name], `largestGroup.${name}`));
    body.append(row);
  }
  table.append(body);
  container.append(table);

  const list = element('dl');
  const add = (term, ...details) => {
    const detail = element('dd');
    detail.append(...details);
    list.append(explained('dt', term), detail);
  };
  add(marked('pip spread'), figure('span', stats.pipSpread, 'pipSpread'));
  add(marked('best corner'), figure('span', stats.maxCornerPips, 'maxCornerPips'));
  add(marked('least inland corner'), figure('span', stats.minInlandCornerPips, 'minInlandCornerPips'));
  add(marked('numbers repeated on a resource'), figure('span', stats.repeatedNumbers, 'repeatedNumbers'));
  add(marked('seat spread'), figure('span', stats.seatSpread, 'seatSpread'));
  add(marked('neighbouring chips'), `${t('red')} `, figure('span', stats.neighbours.red, 'neighbours.red'),
    `, ${t('equal')} `, figure('span', stats.neighbours.equal, 'neighbours.equal'),
    `, ${t('2 and 12:')} `, figure('span', stats.neighbours.twoTwelve, 'neighbours.twoTwelve'));
  add(marked('unfair harbours'), figure('span', stats.unfairHarbours, 'unfairHarbours'));
  container.append(list);
  const places = element('ul', undefined, { class: 'places' });
  places.append(element('li', t('Best corners and unfair harbours:')));
  stats.words.bestCorners.forEach((spot, index) => {
    const item = element('li');
    item.append(figure('span', stats.bestCorners[index].pips, `bestCorners.${index}.pips`), ': ', place(spot));
    places.append(item);
  });
  for (const spot of stats.words.unfairHarbours) {
    const item = element('li');
    item.append(place(spot));
    places.append(item);
  }
  container.append(places);
  container.append(seatTable(stats.seats, stats.words.seats));

  const verdicts = element('ul', undefined, { class: 'verdicts' });
  for (const criterion of stats.criteria.filter((c) => c.on)) {
    const failed = stats.failed.includes(criterion.name);
    const item = element('li');
    item.append(element('span', failed ? t('FAIL') : t('pass'), { class: failed ? 'fail' : 'pass' }), ` ${criterion.text}`);
    verdicts.append(item);
  }
  container.append(verdicts);
  container.append(element('p', stats.balanced ? t('balanced: yes') : t('balanced: no'), { 'data-figure': 'balanced' }));
}
