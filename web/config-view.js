// The configuration as native controls, grouped as the window's pages are
// and ordered for a phone, most used first. The core's model says what each
// list holds, what it selects, and whether it shows; this file only says
// where each control goes and what the window's static labels read. Every
// control is named c-PAGE-ID and carries its address in data-page/data-id.
import { currentLanguage, marked, modelText, t } from './i18n.js';

// Groups in page order: [title, open at first, rows]; a row is a label and
// the controls after it: [page, id] of a list or slider, or {label: id} for
// a label the model writes.
const groups = [
  [marked('Preset Configurations'), true, [[marked('Preset'), ['main', 1030]]]],
  [marked('Board Settings'), true, [
    [marked('Size'), ['main', 1003]],
    [marked('Tile Distribution'), ['main', 1027], { label: 1031 }, { label: 1032 }],
    [marked('Ports'), ['main', 1029]],
  ]],
  [marked('Build Settings'), true, [
    [marked('Method'), ['main', 1037]],
    [marked('Speed'), ['main', 1048]],
    [{ label: 1045 }, ['main', 1038], ['main', 1039], ['main', 1040], ['main', 1041]],
    [{ label: 1046 }, ['main', 1042], ['main', 1043]],
    [{ label: 1047 }, ['main', 1044]],
    [{ label: 1056 }, ['main', 1057]],
    [{ label: 1058 }, ['main', 1059]],
    [marked('Numbers'), ['main', 1049]],
  ]],
  [marked('Sets'), false, [
    [marked('Halvane Classic, base game'), ['sets', 1049]], [marked('Halvane Classic, 5-6 players'), ['sets', 1050]],
    [marked('Halvane Tides, base game'), ['sets', 1051]], [marked('Halvane Tides, 5-6 players'), ['sets', 1052]],
    [marked('Halvane Keeps, base game'), ['sets', 1053]], [marked('Halvane Keeps, 5-6 players'), ['sets', 1054]],
  ]],
  [marked('Land Pool'), false, [marked('Pastures'), marked('Mountains'), marked('Forests'), marked('Hills'), marked('Fields'), marked('Goldmines'), marked('Deserts')]
    .map((name, index) => [name, ['land', 1004 + index]])],
  [marked('Number Pool'), false, [marked('Chips 2'), marked('Chips 3'), marked('Chips 4'), marked('Chips 5'), marked('Chips 6'), marked('Chips 8'),
    marked('Chips 9'), marked('Chips 10'), marked('Chips 11'), marked('Chips 12')].map((name, index) => [name, ['numbers', 1011 + index]])],
  [marked('Port Pool'), false, [marked('Sheep ports'), marked('Ore ports'), marked('Wood ports'), marked('Clay ports'), marked('Wheat ports'), marked('3:1 ports')]
    .map((name, index) => [name, ['ports', 1021 + index]])],
];

// The names of the lists that share a row with another, for screen readers.
const extraNames = {
  1039: marked('Initial islands, die'), 1040: marked('Initial islands, extra die'), 1041: marked('Initial islands, bonus'),
  1043: marked('Remaining islands, bonus'),
};
const sliders = new Set([1027, 1044]);

const controlId = (page, id) => `c-${page}-${id}`;
const labelId = (id) => `c-label-${id}`;

function controlOf(page, id, first) {
  const control = document.createElement(page === 'main' && sliders.has(id) ? 'input' : 'select');
  if (control.tagName === 'INPUT') control.type = 'range';
  control.id = controlId(page, id);
  control.dataset.page = page;
  control.dataset.id = String(id);
  // Off until the core's model fills it.
  control.disabled = true;
  if (!first) {
    control.setAttribute('aria-label', t(extraNames[id]));
    control.dataset.i18nLabel = extraNames[id];
  }
  return control;
}

// The groups' elements, once, into `container`.
export function drawConfiguration(container) {
  for (const [title, open, rows] of groups) {
    const group = document.createElement('details');
    group.className = 'group';
    group.open = open;
    const summary = document.createElement('summary');
    summary.textContent = t(title);
    summary.dataset.i18n = title;
    group.append(summary);
    for (const [caption, ...parts] of rows) {
      const row = document.createElement('div');
      row.className = 'field config';
      const label = document.createElement('label');
      label.htmlFor = controlId(...parts.find(Array.isArray));
      if (typeof caption === 'string') Object.assign(label, { textContent: t(caption) }).dataset.i18n = caption;
      else label.id = labelId(caption.label);
      const line = document.createElement('div');
      line.className = 'controls';
      parts.forEach((part, index) => {
        if (Array.isArray(part)) {
          line.append(controlOf(...part, index === 0));
        } else {
          line.append(Object.assign(document.createElement('span'), { id: labelId(part.label), className: 'hint' }));
        }
      });
      row.append(label, line);
      group.append(row);
    }
    container.append(group);
  }
}

// The options of a list, rewritten only when its items changed.
function drawList(select, combo) {
  const items = JSON.stringify(combo.items) + currentLanguage();
  if (select.dataset.items !== items) {
    select.replaceChildren(...combo.items.map(([text], index) => new Option(text ? modelText(text) : '—', index)));
    select.dataset.items = items;
  }
  if (select.selectedIndex !== combo.selection) select.selectedIndex = combo.selection;
}

// Shows the model's controls.
export function showConfiguration(controls) {
  for (const combo of controls.combos) {
    const select = document.getElementById(controlId(combo.page, combo.id));
    if (!select) continue;
    drawList(select, combo);
    select.disabled = false;
    select.closest('.field').hidden = !combo.visible;
  }
  for (const slider of controls.sliders) {
    const range = document.getElementById(controlId(slider.page, slider.id));
    if (!range) continue;
    range.min = slider.minimum;
    range.max = slider.maximum;
    if (Number(range.value) !== slider.position) range.value = slider.position;
    range.disabled = false;
    range.closest('.field').hidden = !slider.visible;
  }
  for (const label of controls.labels) {
    const text = document.getElementById(labelId(label.id));
    if (text) {
      text.textContent = modelText(label.text);
      text.hidden = !label.visible;
    }
  }
}
