// The page's layout in headless Chromium on a phone, a landscape phone,
// tablets and a desktop: what the first screen holds, the board whole at Fit
// with its buttons off it, the text enlarged to 200 %, the focus ring and the
// size of what a finger taps.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { cli, pageDir, worldsOfEverySize } from './core-support.mjs';
import { axeViolations, everyPanel, openPage, screens, servePageAndBrowser } from './page-support.mjs';

const site = servePageAndBrowser(pageDir);

// Where each screen puts the controls: below the board or beside it.
const controlsGo = { phone: 'below', 'landscape phone': 'beside', tablet: 'below', 'landscape tablet': 'beside', desktop: 'beside' };
const code = cli('build', '--settings', cli('settings', '--preset', '2'), '--seed', '31');

// Boxes of the page's parts, in CSS pixels of the window.
function boxes(page) {
  return page.evaluate(() => {
    const box = (selector) => {
      const { left, top, right, bottom } = document.querySelector(selector).getBoundingClientRect();
      return { left, top, right, bottom };
    };
    return {
      window: { left: 0, top: 0, right: innerWidth, bottom: innerHeight }, pageWidth: document.documentElement.scrollWidth,
      scroll: box('#board-scroll'), board: box('.board-extent'), area: box('#board-area'), zoom: box('#zoom'),
      build: box('#build'), share: box('#share'), verdict: box('#verdict'), tabs: box('#tabs'), side: box('#side'),
    };
  });
}
const inside = (inner, outer) => inner.left >= outer.left - 1 && inner.top >= outer.top - 1 &&
  inner.right <= outer.right + 1 && inner.bottom <= outer.bottom + 1;
const apart = (one, other) => one.right <= other.left || other.right <= one.left || one.bottom <= other.top || other.bottom <= one.top;

describe('every screen', () => {
  test('shows the whole board at Fit, its zoom buttons off it, and Build World, Share, the verdict and the tabs on the first screen', async () => {
    const worlds = worldsOfEverySize();
    for (const [name, options] of Object.entries(screens)) {
      const controls = controlsGo[name];
      const page = await openPage(site.browser, site.base, options);
      for (const world of worlds) {
        await page.evaluate((world) => { location.hash = `#w=${world}&v=1`; }, world);
        await page.waitForFunction((world) => document.body.dataset.shown === world, world);
        const at = await boxes(page);
        const what = `${name}, ${world}`;
        assert.ok(inside(at.board, at.scroll) && inside(at.scroll, at.window), `${what}: the board ${JSON.stringify(at.board)} is cut`);
        assert.ok(apart(at.zoom, at.scroll), `${what}: the zoom buttons lie on the board`);
        for (const part of ['build', 'share', 'verdict', 'tabs']) assert.ok(inside(at[part], at.window), `${what}: ${part} is off the first screen`);
        assert.ok(controls === 'beside' ? at.side.left >= at.area.right : at.side.top >= at.area.bottom, `${what}: the controls are not ${controls} the board`);
        assert.ok(at.pageWidth <= at.window.right, `${what}: the page is wider than the screen`);
      }
      assert.deepEqual(page.problems, [], name);
      await page.context().close();
    }
  });

  test('Share shows the QR code large and whole on the screen, with the link under it', async () => {
    for (const [name, options] of Object.entries(screens)) {
      const page = await openPage(site.browser, `${site.base}#w=${code}&v=1`, options);
      await page.click('#share');
      await page.waitForSelector('#qr svg');
      // The panel scrolls into view.
      await page.waitForFunction(() => document.querySelector('#link').getBoundingClientRect().bottom <= innerHeight + 1);
      const [qr, link] = await page.$$eval('#qr svg, #link', (all) => all.map((element) => {
        const { left, top, right, bottom, width } = element.getBoundingClientRect();
        return { left, top, right, bottom, width };
      }));
      const window = { left: 0, top: 0, right: options.viewport.width, bottom: options.viewport.height };
      assert.ok(inside(qr, window) && inside(link, window) && link.top >= qr.bottom, `${name}: the QR code or the link is off the screen`);
      assert.ok(qr.width >= Math.min(300, window.right * 0.75), `${name}: the QR code is ${qr.width} px across`);
      await page.context().close();
    }
  });

  test('in every language the four tabs keep to one line and each verdict reads whole', async () => {
    const verdicts = ['Balanced: meets every chosen criterion.', 'Not balanced: misses %1 of %n criteria.'];
    for (const [name, options] of Object.entries(screens)) {
      const page = await openPage(site.browser, `${site.base}#w=${code}&v=1`, options);
      for (const language of await page.$$eval('#language option', (all) => all.map((option) => option.value).filter(Boolean))) {
        await page.selectOption('#language', language);
        await page.waitForFunction((language) => document.documentElement.lang === language, language);
        const problems = await page.evaluate(async ([language, verdicts]) => {
          const words = (await (await fetch(`catalogues/${language}.json`)).json()).Page ?? {};
          const texts = verdicts.flatMap((text) => [words[text] ?? text].flat()).map((text) => text.replace(/%[1n]/g, '12'));
          const verdict = document.getElementById('verdict');
          const cut = texts.filter((text) => {
            verdict.textContent = text;
            return verdict.scrollHeight > verdict.clientHeight + 1 || verdict.scrollWidth > verdict.clientWidth + 1;
          });
          const tops = new Set([...document.querySelectorAll('#tabs [role=tab]')].map((tab) => Math.round(tab.getBoundingClientRect().top)));
          return [...cut.map((text) => `verdict cut: ${text}`), ...(tops.size > 1 ? ['the tabs take two lines'] : [])];
        }, [language, verdicts]);
        assert.deepEqual(problems, [], `${name}, ${language}`);
      }
      await page.context().close();
    }
  });
});

// The controls a finger or the keyboard reaches, as shown.
const controls = 'button, select, input:not([type=hidden]), textarea, summary, [tabindex="0"]';

describe('with the text at 200 %', () => {
  // Also the languages with the longest words.
  const languages = [['phone in German', { ...screens.phone, locale: 'de-DE' }], ['landscape phone in Dutch', { ...screens['landscape phone'], locale: 'nl-NL' }]];

  test('every panel keeps to the screen\'s width, no words spill out of their boxes, no control lies under another and axe finds nothing', async () => {
    for (const [name, options] of [...Object.entries(screens), ...languages]) {
      const page = await openPage(site.browser, `${site.base}#w=${code}&v=1`, options);
      await page.addStyleTag({ content: 'html { font-size: 200% !important; }' });
      await everyPanel(page, async (panel) => {
        const what = `${name}, ${panel}`;
        assert.deepEqual(await axeViolations(page), [], what);
        const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
        assert.ok(overflow <= 0, `${what}: ${overflow} px wider than the screen`);
        const spilt = await page.$$eval('#side button, #side label, #side summary, #side legend, #board-strip button', (all) => all
          .filter((element) => {
            if (!element.getClientRects().length) return false;
            const words = document.createRange();
            words.selectNodeContents(element);
            const text = words.getBoundingClientRect();
            const box = element.getBoundingClientRect();
            const style = getComputedStyle(element);
            // A button's words keep off its border; other words keep within their box.
            const room = element.tagName === 'BUTTON' ? 2 : -1;
            return element.scrollWidth > element.clientWidth + 1 || (text.width > 0 &&
              (text.left < box.left + parseFloat(style.borderLeftWidth) + room || text.right > box.right - parseFloat(style.borderRightWidth) - room));
          })
          .map((element) => element.textContent.trim()));
        assert.deepEqual(spilt, [], `${what}: words spill out`);
        // Each control, scrolled to, is what a tap at its middle reaches.
        await page.$$eval('[data-probe]', (all) => all.forEach((element) => delete element.dataset.probe));
        const ids = await page.$$eval(`#layout ${controls.split(', ').join(', #layout ')}`, (all) => all
          .filter((element) => element.getClientRects().length && !element.closest('[hidden], #guide, #print-sheet, #print-setup'))
          .map((element, index) => { element.dataset.probe = String(index); return String(index); }));
        for (const id of ids) {
          const covered = await page.$eval(`[data-probe="${id}"]`, (element) => {
            element.scrollIntoView({ block: 'center', inline: 'center' });
            const { left, top, width, height } = element.getBoundingClientRect();
            const hit = document.elementFromPoint(left + width / 2, top + height / 2);
            return hit && (element.contains(hit) || hit.control === element || hit.closest('label')?.control === element) ? '' : `${element.outerHTML.slice(0, 80)} under ${hit?.outerHTML.slice(0, 80)}`;
          });
          assert.equal(covered, '', what);
        }
      });
      // A message longer than the board's box scrolls, by touch or keyboard.
      await page.evaluate(() => { location.hash = `#w=${'!'.repeat(300)}&v=1`; });
      await page.waitForSelector('#message:not([hidden])');
      assert.deepEqual(await axeViolations(page), [], `${name}, a message`);
      await page.click('#build');
      await page.click('#zoom-in');
      assert.deepEqual(page.problems, [], name);
      await page.context().close();
    }
  });
});

describe('every player', () => {
  test('the keyboard\'s focus ring shows on every control, at 3:1 or more against what lies behind it, light and dark', async () => {
    for (const colorScheme of ['light', 'dark']) {
      for (const name of ['phone', 'desktop']) {
        const options = screens[name];
        const page = await openPage(site.browser, `${site.base}#w=${code}&v=1`, { ...options, colorScheme });
        await everyPanel(page, async (panel) => {
          await page.focus('#board-scroll');
          const seen = new Set();
          for (let step = 0; step < 400; ++step) {
            await page.keyboard.press('Tab');
            const ring = await page.evaluate(() => {
              const element = document.activeElement;
              if (!element || element === document.body) return null;
              const channels = (colour) => colour.match(/[\d.]+/g).map(Number);
              const luminance = (colour) => {
                const [r, g, b] = channels(colour).slice(0, 3).map((value) => {
                  const c = value / 255;
                  return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
                });
                return 0.2126 * r + 0.7152 * g + 0.0722 * b;
              };
              let behind = element.parentElement;
              while (behind && (channels(getComputedStyle(behind).backgroundColor)[3] ?? 1) === 0) behind = behind.parentElement;
              const style = getComputedStyle(element);
              const [lighter, darker] = [luminance(style.outlineColor), luminance(getComputedStyle(behind ?? document.documentElement).backgroundColor)]
                .sort((a, b) => b - a);
              if (!element.dataset.ring) element.dataset.ring = String(document.querySelectorAll('[data-ring]').length);
              return { id: element.dataset.ring, what: element.outerHTML.slice(0, 80), visible: element.matches(':focus-visible'),
                style: style.outlineStyle, width: parseFloat(style.outlineWidth), contrast: (lighter + 0.05) / (darker + 0.05) };
            });
            if (!ring || seen.has(ring.id)) break;
            seen.add(ring.id);
            const what = `${name} ${colorScheme} ${panel}: ${ring.what}`;
            assert.ok(ring.visible && ring.style !== 'none' && ring.width >= 2, `${what}: no ring`);
            assert.ok(ring.contrast >= 3, `${what}: ring at ${ring.contrast.toFixed(2)}:1`);
          }
          assert.ok(seen.size > 5, `${name} ${panel}: the keyboard reached ${seen.size} controls`);
        });
        await page.context().close();
      }
    }
  });

  test('everything a finger taps is at least 44 px each way', async () => {
    for (const [name, options] of Object.entries(screens)) {
      const page = await openPage(site.browser, `${site.base}#w=${code}&v=1`, options);
      await everyPanel(page, async (panel) => {
        const small = await page.$$eval(`#layout ${controls.split(', ').join(', #layout ')}`, (all) => all
          .filter((element) => element.getClientRects().length && !element.closest('[hidden], #guide, #print-sheet, #print-setup'))
          .map((element) => {
            const { width, height } = element.getBoundingClientRect();
            const style = getComputedStyle(element);
            // A check box counts its margin, which takes the tap too.
            const margin = element.type === 'checkbox' ? [parseFloat(style.marginLeft) + parseFloat(style.marginRight),
              parseFloat(style.marginTop) + parseFloat(style.marginBottom)] : [0, 0];
            return [element.outerHTML.slice(0, 80), Math.round(width + margin[0]), Math.round(height + margin[1])];
          })
          .filter(([, width, height]) => width < 44 || height < 44));
        assert.deepEqual(small, [], `${name}, ${panel}`);
      });
      await page.context().close();
    }
  });
});
