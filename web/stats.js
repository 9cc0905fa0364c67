// The statistics panel: the figures `hexwright-cli stats` prints, from the
// core's JSON. Every figure cell carries data-figure, its JSON path.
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

function position([x, y]) {
  return `(${x},${y})`;
}

// The opening: each seat in snake order with its two corners.
function seatTable(seats) {
  const table = element('table', undefined, { class: 'seats' });
  table.append(element('caption', 'seats (snake order, two corners each)'));
  const head = element('tr');
  for (const title of ['seat', 'pips', 'corners']) head.append(element('th', title, { scope: 'col' }));
  table.append(element('thead'));
  table.tHead.append(head);
  const body = element('tbody');
  seats.forEach((seat, index) => {
    const row = element('tr');
    row.append(figure('th', seat.seat, `seats.${index}.seat`), figure('td', seat.pips, `seats.${index}.pips`));
    const corners = element('td');
    seat.corners.forEach((corner, at) => {
      if (at) corners.append(', ');
      corners.append(figure('span', corner.pips, `seats.${index}.corners.${at}.pips`), ` at ${corner.hexes.map(position).join(' ')}`);
    });
    row.append(corners);
    body.append(row);
  });
  table.append(body);
  return table;
}

export function showStatistics(container, stats) {
  container.replaceChildren();
  const table = element('table');
  const head = element('tr');
  for (const title of ['resource', 'hexes', 'chips', 'pips', 'red', 'group']) head.append(element('th', title, { scope: 'col' }));
  table.append(element('thead'));
  table.tHead.append(head);
  const body = element('tbody');
  for (const name of resources) {
    const row = element('tr');
    const figures = stats.resources[name];
    row.append(element('th', name, { scope: 'row' }));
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
    list.append(element('dt', term), detail);
  };
  add('pip spread', figure('span', stats.pipSpread, 'pipSpread'));
  const best = stats.bestCorners[0];
  add('best corner', figure('span', stats.maxCornerPips, 'maxCornerPips'),
    best ? ` at ${best.hexes.map(position).join(' ')}` : '');
  add('least inland corner', figure('span', stats.minInlandCornerPips, 'minInlandCornerPips'));
  add('numbers repeated on a resource', figure('span', stats.repeatedNumbers, 'repeatedNumbers'));
  add('seat spread', figure('span', stats.seatSpread, 'seatSpread'));
  add('neighbouring chips', 'red ', figure('span', stats.neighbours.red, 'neighbours.red'),
    ', equal ', figure('span', stats.neighbours.equal, 'neighbours.equal'),
    ', 2 and 12: ', figure('span', stats.neighbours.twoTwelve, 'neighbours.twoTwelve'));
  add('unfair harbours', figure('span', stats.unfairHarbours, 'unfairHarbours'),
    stats.unfairHarbourPositions.length ? ` at ${stats.unfairHarbourPositions.map(position).join(' ')}` : '');
  container.append(list);
  container.append(seatTable(stats.seats));

  const verdicts = element('ul', undefined, { class: 'verdicts' });
  for (const criterion of stats.criteria.filter((c) => c.on)) {
    const failed = stats.failed.includes(criterion.name);
    const item = element('li');
    item.append(element('span', failed ? 'FAIL' : 'pass', { class: failed ? 'fail' : 'pass' }), ` ${criterion.text}`);
    verdicts.append(item);
  }
  container.append(verdicts);
  container.append(element('p', `balanced: ${stats.balanced ? 'yes' : 'no'}`, { 'data-figure': 'balanced' }));
}
