// The window's tips of the configuration's controls, as their titles: what
// each does and the values it takes. Given once the page is ready, so that
// they cost the first board nothing; i18n.js retranslates them (data-i18n-tip).
import { marked, t } from './i18n.js';

// A pool's lists share their page's tip.
const baseSets = marked('Base game boxes of this edition: 1 or 2.', { context: 'ControlTips' });
const extensionSets = marked('5-6 player extensions of this edition: 0 to 2.', { context: 'ControlTips' });
const tips = {
  'main-1030': marked('Ready-made settings for common boards: choosing one sets the size, the land and sea, the ports and the pools.', { context: 'ControlTips' }),
  'main-1003': marked("The board's shape and size: rectangles 9 to 19 hexes wide and hexagons of several sizes, as the sets at hand allow.", { context: 'ControlTips' }),
  'main-1027': marked("How the board's hexes split into land and sea: left for more sea, right for more land, within what the size and the pools allow.", { context: 'ControlTips' }),
  'main-1029': marked('How many ports go round the coast, from none to what the port pool holds.', { context: 'ControlTips' }),
  'main-1037': marked('How the land is laid: Random Tiles scatters it, Dice Islands grows islands of rolled sizes, Terrain Generator raises it from a height map, Rivers splits it into islands.', { context: 'ControlTips' }),
  'main-1048': marked('How a build is shown: Slow, Medium and Fast let you watch the world being laid, Instant shows it finished.', { context: 'ControlTips' }),
  'main-1038': marked('How many islands Dice Islands starts with: 1 to 6.', { context: 'ControlTips' }),
  'main-1039': marked('The die rolled for the size of each first island: d2 to d20.', { context: 'ControlTips' }),
  'main-1040': marked("A second die added to each first island's size: none, or d2 to d20.", { context: 'ControlTips' }),
  'main-1041': marked("Hexes added to each first island's size: none, or 1 to 10.", { context: 'ControlTips' }),
  'main-1042': marked('The die rolled for the size of each later island: d2 to d8.', { context: 'ControlTips' }),
  'main-1043': marked("Hexes added to each later island's size: none, or 1 to 5.", { context: 'ControlTips' }),
  'main-1044': marked("How rough the Terrain Generator's height map is, 0 to 100: low gives one smooth mass of land, high many scattered hills.", { context: 'ControlTips' }),
  'main-1057': marked('How many islands Rivers splits the land into: 2 to 6.', { context: 'ControlTips' }),
  'main-1059': marked('The fewest hexes an island of Rivers may have: 1 to 20.', { context: 'ControlTips' }),
  'main-1049': marked('Where number chips may lie: anywhere, with no red 6 or 8 beside another, or with no equal or red numbers side by side.', { context: 'ControlTips' }),
  'sets-1049': baseSets,
  'sets-1050': extensionSets,
  'sets-1051': baseSets,
  'sets-1052': extensionSets,
  'sets-1053': marked('Base game boxes of this edition: 0 or 1.', { context: 'ControlTips' }),
  'sets-1054': marked('5-6 player extensions of this edition: 0 or 1.', { context: 'ControlTips' }),
  land: marked('How many tiles of this terrain a build may use, from none to all the sets at hand hold.', { context: 'ControlTips' }),
  numbers: marked('How many chips of this number a build may use, from none to all the sets at hand hold.', { context: 'ControlTips' }),
  ports: marked('How many ports of this kind a build may use, from none to all the sets at hand hold.', { context: 'ControlTips' }),
};
// The window's tip of its configuration's tabs, on the groups they hold.
const piecesTip = marked('The pieces at hand: the sets you own, and the tiles, chips and ports a build may draw from them.', { context: 'ControlTips' });
const piecesGroups = new Set(['Sets', 'Land Pool', 'Number Pool', 'Port Pool']);

function giveTip(element, tip) {
  element.title = t(tip, { context: 'ControlTips' });
  element.dataset.i18nTip = tip;
}

export function giveTips(container) {
  for (const control of container.querySelectorAll('[data-page]')) {
    const { page, id } = control.dataset;
    const tip = tips[`${page}-${id}`] ?? tips[page];
    if (tip) giveTip(control, tip);
  }
  for (const summary of container.querySelectorAll('summary')) {
    if (piecesGroups.has(summary.dataset.i18n)) giveTip(summary, piecesTip);
  }
}
