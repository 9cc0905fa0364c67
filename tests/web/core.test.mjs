// The page's core builds exactly the worlds hexwright-cli builds.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { cli, criteriaOptions, loadPageCore, withFields } from './core-support.mjs';

let core;
before(async () => { core = await loadPageCore(); });

describe('builds', () => {
  const seeds = [1, 42, 4294967295];
  for (let preset = 0; preset <= 7; ++preset) {
    test(`preset ${preset}: every method and seed, plain and balanced`, () => {
      const cliPreset = preset === 0 ? cli('settings') : cli('settings', '--preset', String(preset));
      for (let method = 0; method < 4; ++method) {
        // The page reaches the settings by choosing, the CLI by reading the
        // text, where the method is field 32.
        const settings = core.settingsText('', preset, method);
        assert.equal(settings, withFields(cliPreset, { 32: method }));
        assert.equal(core.buildSettings(settings).method, method);
        for (const seed of seeds) {
          const plain = core.build({ settings, seed });
          assert.equal(plain.code, cli('build', '--settings', settings, '--seed', String(seed)),
            `method ${method} seed ${seed}`);
          // Few tries, so that unmet criteria end the search soon; one
          // changed default, so that the criteria reach the search.
          const criteria = seed === 42 ? 'max-corner=11,no-red-apart' : '';
          const balanced = core.build({ settings, seed, balanced: true, tries: 40, criteria });
          assert.equal(balanced.code, cli('build', '--settings', settings, '--seed', String(seed),
            '--balanced', '--tries', '40', ...criteriaOptions(criteria)).split('\n')[0],
          `balanced method ${method} seed ${seed}`);
          // A watched build lays the world from its state, before any rearranging.
          if (!balanced.rearranged) {
            assert.equal(cli('build', '--settings', settings, '--seed', String(balanced.state)), balanced.code,
              `balanced method ${method} seed ${seed} state`);
          }
        }
      }
    });
  }

  test('a balanced build with the default tries and criteria', () => {
    const settings = core.settingsText('', 1, 1);
    const page = core.build({ settings, seed: 7, balanced: true });
    assert.equal(page.code, cli('build', '--settings', settings, '--seed', '7', '--balanced'));
    assert.ok(page.tried >= 1);
  });

  test('settings the pools cannot fill are refused with the CLI message', () => {
    // No land tiles in the pool.
    const empty = '1,0,1,0,0,0,0,0,0,0,0,0,0';
    const page = core.build({ settings: empty, seed: 3 });
    let message = '';
    // The CLI names the fields the short text lacks first; the refusal comes last.
    try { cli('build', '--settings', empty, '--seed', '3'); } catch (error) { message = error.stderr.trim().split('\n').at(-1); }
    assert.match(page.refusal, /land pool is too small/);
    assert.equal(page.refusal, message);
    // The shortage, for the page to say in its language.
    assert.match(page.shortage.words, /^The land pool is too small by %n tile\(s\)\./);
    assert.ok(page.refusal.includes(`by ${page.shortage.n} tile`));
  });

  test('criteria texts the CLI would refuse are refused', () => {
    for (const criteria of ['max-corner=99', 'max-corner', 'no-red-apart=2', 'lucky', 'max-group=x']) {
      const page = core.build({ settings: '', seed: 1, balanced: true, tries: 1, criteria });
      assert.ok(page.refusal, criteria);
    }
  });
});

describe('balanced searches', () => {
  // What a search reported as it went: [{tried, best}], best the world it
  // would give then where that changed.
  async function watchedCore() {
    const reports = [];
    const watched = await loadPageCore({ onSearchProgress: (tried, best) => reports.push({ tried, best: best && JSON.parse(best) }) });
    return { watched, reports };
  }

  test('report their count, and the world they would give, which a search of as many tries gives', async () => {
    const { watched, reports } = await watchedCore();
    const settings = core.settingsText('', 1, 0);
    const criteria = 'max-corner=5,no-rearrange';
    const result = watched.build({ settings, seed: 8, balanced: true, tries: 1000, criteria });
    assert.equal(result.tried, 1000);
    assert.equal(reports[0].tried, 1);
    assert.ok(reports[0].best);
    for (const tried of [250, 500, 750, 1000]) assert.ok(reports.some((report) => report.tried === tried), `${tried}`);
    let best = null;
    for (const report of reports) {
      best = report.best || best;
      if (!report.best && report.tried % 500) continue;
      const found = cli('build', '--settings', settings, '--seed', '8', '--balanced', '--tries', String(report.tried), ...criteriaOptions(criteria));
      assert.equal(best.code, found, `after ${report.tried}`);
      assert.equal(cli('build', '--settings', settings, '--seed', String(best.state)), best.code);
      assert.equal(best.rearranged, false);
    }
    assert.equal(best.code, result.code);
  });

  test('report a rearranged world as the one they would give', async () => {
    const { watched, reports } = await watchedCore();
    const settings = core.settingsText('', 0, 0);
    // No world of the first stage has every corner at most 5 pips; rearranging never gets there either.
    const result = watched.build({ settings, seed: 3, balanced: true, tries: 60, criteria: 'max-group=1,max-corner=5' });
    const last = reports.findLast((report) => report.best).best;
    assert.equal(last.code, result.code);
    assert.equal(last.rearranged, result.rearranged);
    assert.ok(reports.some((report) => report.best?.rearranged));
  });
});

describe('criteria', () => {
  test('the controls change the criteria text the CLI reads to the same figures', () => {
    const { code } = core.build({ settings: core.settingsText('', 3, 1), seed: 17 });
    let choice = core.choices().defaultChoice;
    assert.equal(choice.text, '');
    const changes = [
      ['red-apart', false, '', 'no-red-apart'],
      ['max-corner', true, '99', 'no-red-apart,max-corner=15'],
      ['min-corner', true, '4', 'no-red-apart,max-corner=15,min-corner=4'],
      ['max-group', false, '7', 'no-red-apart,no-max-group,max-corner=15,min-corner=4'],
      ['max-corner', true, 'x', 'no-red-apart,no-max-group,max-corner=15,min-corner=4'],
      ['seats', true, '5', 'no-red-apart,no-max-group,max-corner=15,min-corner=4,seats=5'],
      ['rearrange', false, '', 'no-red-apart,no-max-group,max-corner=15,min-corner=4,no-rearrange,seats=5'],
      ['seats', true, '0', 'no-red-apart,no-max-group,max-corner=15,min-corner=4,no-rearrange'],
    ];
    for (const [name, on, number, text] of changes) {
      choice = core.changeCriteria(choice.text, name, on, number);
      assert.equal(choice.text, text, `${name} ${on} ${number}`);
      assert.deepEqual(core.criteria(text), choice);
    }
    const judged = 'no-red-apart,no-max-group,max-corner=15,min-corner=4,seats=5';
    const page = core.stats(code, judged);
    delete page.exact;
    delete page.criteria;
    delete page.words;
    assert.deepEqual(page, JSON.parse(cli('stats', code, '--json', ...criteriaOptions(judged))));
    assert.match(core.criteria('lucky').refusal, /unknown criterion: lucky/);
  });
});

describe('share links', () => {
  test('are the links hexwright-cli link makes', () => {
    const { code } = core.build({ settings: '', seed: 21 });
    for (const base of ['https://example.org/hexwright/', 'http://localhost:8080/page/index.html', ' https://a.example/x#old ']) {
      const link = core.shareLink(code, base);
      assert.equal(link.link, cli('link', code, '--link-base', base));
      assert.equal(link.fragment, `#w=${code}&v=1`);
    }
    assert.deepEqual(core.shareLink(code, 'file:///tmp/page/'), { fragment: `#w=${code}&v=1` });
  });
});

describe('statistics', () => {
  test('equal the CLI figures for built worlds, with default and changed criteria', () => {
    for (const [preset, method] of [[0, 1], [2, 2], [7, 3], [5, 0]]) {
      const { code } = core.build({ settings: core.settingsText('', preset, method), seed: 99 });
      for (const criteria of ['', 'two-twelve-apart,max-corner=9,no-max-group']) {
        const page = core.stats(code, criteria);
        assert.equal(page.exact, true);
        delete page.exact;
        delete page.criteria;
        delete page.words;
        assert.deepEqual(page, JSON.parse(cli('stats', code, '--json', ...criteriaOptions(criteria))));
      }
    }
  });

  test('say what a world misses as its balanced build and the CLI do, in the core\'s words', () => {
    const criteria = 'max-pip-spread=0,max-corner=5';
    const found = core.build({ settings: '', seed: 7, balanced: true, tries: 3, criteria: `${criteria},no-rearrange` });
    assert.equal(core.stats(found.code, criteria).words.misses, found.misses);
    assert.equal(found.misses, 'pip spread at most 0; corner value at most 5');
    core.setWords({ '; ': ' | ', 'corner value at most %1': 'Ecke höchstens %1' });
    try {
      assert.equal(core.stats(found.code, criteria).words.misses, 'pip spread at most 0 | Ecke höchstens 5');
    } finally {
      core.setWords({});
    }
    assert.equal(core.stats(found.code, 'max-corner=15,no-red-apart,no-equal-apart,no-max-group,no-max-pip-spread,no-fair-harbours').words.misses, '');
  });

  test('codes with stray characters and share links open the world the CLI decodes', () => {
    const { code } = core.build({ settings: '', seed: 9 });
    const link = cli('link', code);
    for (const text of [code, `${code}.`, `${code.slice(0, 9)}.\n ${code.slice(9)}`, link, `${link}.`,
      `#w=${encodeURIComponent(code)}&v=1`]) {
      assert.deepEqual(core.openWorld(text), { code, complete: true }, JSON.stringify(text));
    }
    assert.equal(core.openWorld(code.slice(0, -4)).complete, false);
    assert.match(core.openWorld(`#w=${code}&v=2`).problem, /made by a newer Hexwright \(format 2\)/);
    assert.equal(core.openWorld('#v=1&b=4').problem, 'This link holds no world code.');
  });

  test('only the exact text of a world counts as exact', () => {
    const { code } = core.build({ settings: '', seed: 5 });
    for (const bad of [code.slice(0, -3), `${code}AAAA`, `${code.slice(0, 10)} ${code.slice(10)}`, '', '!!']) {
      assert.equal(core.stats(bad).exact, false, JSON.stringify(bad));
    }
  });
});

describe('setup sheet', () => {
  const plainText = (sheet) => [sheet.title, ...[...sheet.pieces, sheet.rows, sheet.harbours]
    .flatMap((section) => ['', section.heading, ...section.lines.map((line) => `  ${line}`)])].join('\n');

  test('the sheet is the CLI\'s, and the guide visits every hex in row order, then every harbour', () => {
    const preset = cli('settings', '--preset', '7');
    const { code } = core.build({ settings: preset, seed: 12 });
    const { sheet, steps, rowSteps, canvas } = core.setup(code, preset);
    assert.equal(plainText(sheet), cli('setup', code, '--settings', preset));
    assert.equal(plainText(core.setup(code, '').sheet), cli('setup', code));
    const laid = JSON.parse(cli('setup', code, '--json'));
    const hexes = laid.rows.flatMap((row) => row.hexes.map(() => row.row));
    const harbours = laid.harbourPlaces.length;
    assert.deepEqual(steps.map((step) => step.row), [...hexes, ...Array(harbours).fill(-1)]);
    assert.deepEqual(rowSteps.map((step) => step.row), [...laid.rows.map((row) => row.row), ...Array(harbours).fill(-1)]);
    assert.equal(new Set(steps.map((step) => step.area.join())).size, steps.length);
    // Every lit area lies on the picture, a harbour's piece at its edge perhaps in part;
    // each hex lit has its outline, six corners within the area.
    for (const { area: [x, y, width, height], outlines, row } of [...steps, ...rowSteps]) {
      assert.ok(width > 0 && height > 0 && x < canvas[0] && y < canvas[1] && x + width > 0 && y + height > 0);
      if (row < 0) assert.deepEqual(outlines, []);
      for (const corners of outlines) {
        assert.equal(corners.length, 12);
        corners.forEach((value, i) => assert.ok(i % 2 ? value >= y && value <= y + height : value >= x && value <= x + width));
      }
    }
    assert.deepEqual(steps.filter((step) => step.row >= 0).map((step) => step.outlines.length), hexes.map(() => 1));
    assert.deepEqual(rowSteps.filter((step) => step.row >= 0).map((step) => step.outlines.length), laid.rows.map((row) => row.hexes.length));
  });

  test('the sheet and the guide speak the language the core\'s words are set to', () => {
    const code = cli('build', '--seed', '4');
    core.setWords({ 'Row %1: %2': 'Reihe %1: %2', 'Row %1, hex %2': 'Reihe %1, Feld %2', sea: 'Meer', ', ': ' / ' });
    try {
      const { sheet, steps } = core.setup(code, '');
      assert.match(sheet.rows.lines[0], /^Reihe 1: \S+ \d+ \/ /);
      assert.ok(sheet.rows.lines.some((line) => line.includes(' / Meer')));
      assert.equal(steps[0].where, 'Reihe 1, Feld 1');
      assert.ok(steps.some((step) => step.what === 'Meer') && !steps.some((step) => step.what === 'sea'));
    } finally {
      core.setWords({});
    }
    assert.equal(core.setup(code, '').sheet.rows.lines[0].split(':')[0], 'Row 1');
  });
});

// A paste of megabytes once overflowed the core's stack and broke it until a
// reload. The core takes no text longer than a file's first line, says why,
// and answers the next call as before.
describe('over-long input', () => {
  test('is refused with the longest a file holds, and the core works on', () => {
    const { longestText } = core.choices();
    assert.equal(longestText, 4095);
    const settings = core.settingsText('', 1, 1);
    const before = core.build({ settings, seed: 5 });
    const code = before.code;
    for (const length of [longestText + 1, 2 * 1024 * 1024, 4 * 1024 * 1024 + 3]) {
      const huge = code.repeat(Math.ceil(length / code.length)).slice(0, length);
      const hugeSettings = (settings + ',').repeat(Math.ceil(length / settings.length)).slice(0, length);
      assert.deepEqual(core.openWorld(huge),
        { problem: 'The text is too long: a world code file holds at most 4095 characters.' });
      assert.deepEqual(core.build({ settings: hugeSettings, seed: 5 }),
        { refusal: 'The settings text is too long: a settings file holds at most 4095 characters.' });
      assert.deepEqual(core.build({ settings, seed: 5, balanced: true, tries: 1, criteria: huge }),
        { refusal: 'The criteria text is too long: a share link holds at most 4095 characters.' });
      for (const answer of [core.stats(huge), core.scene(huge), core.setup(huge, '')]) {
        assert.equal(answer.refusal, 'The world code is too long: a world code file holds at most 4095 characters.');
      }
      // A settings file is read to its longest line: so is a long base text.
      assert.equal(core.settingsText(hugeSettings, 2), core.settingsText(hugeSettings.slice(0, longestText), 2));
      assert.deepEqual(core.build({ settings, seed: 5 }), before);
      assert.equal(core.openWorld(code).code, code);
    }
    // The longest text a file holds is still read.
    const padded = code + ' '.repeat(longestText - code.length);
    assert.equal(core.openWorld(padded).code, code);
  });
});

// A build link's settings are read field by field; the page tells a link
// whose settings none could be read from one whose settings it used.
describe('unread settings', () => {
  test('name the fields that took their defaults', () => {
    const settings = core.settingsText('', 1, 1);
    assert.deepEqual(core.unreadSettings(settings), { unread: [], fields: 44 });
    assert.deepEqual(core.unreadSettings(settings.replace(/,50,/, ',999,')), { unread: [41], fields: 44 });
    assert.equal(core.unreadSettings('garbage!').unread.length, 44);
    assert.equal(core.unreadSettings('1,0,1').unread[0], 4);
  });
});
