// How long the page takes to switch its language, from the menu's change to
// every text redrawn (fetching the language's catalogue included): median
// and worst of a round through the ten languages, repeated, in headless
// Chromium at phone size.
//   node scripts/measure-page-language.mjs [PAGE_DIR]
import path from 'node:path';
import { launchBrowser, openPage, serve } from '../tests/web/page-support.mjs';

const pageDir = path.resolve(process.argv[2] ?? 'build-web/page');
const rounds = 5;
const { server, url } = await serve(pageDir);
const browser = await launchBrowser();
try {
  const page = await openPage(browser, url, { locale: 'en-GB' });
  const codes = await page.$$eval('#language option', (options) => options.map((option) => option.value).filter(Boolean));
  const times = [];
  for (let round = 0; round < rounds; ++round) {
    for (const code of codes) {
      times.push(await page.evaluate(async (wanted) => {
        const menu = document.getElementById('language');
        const start = performance.now();
        menu.value = wanted;
        menu.dispatchEvent(new Event('change'));
        await new Promise((done) => {
          const check = () => (document.documentElement.lang === wanted ? done() : setTimeout(check, 0));
          check();
        });
        // The frame that shows the new texts.
        await new Promise((done) => requestAnimationFrame(() => done()));
        return performance.now() - start;
      }, code));
    }
  }
  const summary = (list) => {
    const sorted = [...list].sort((a, b) => a - b);
    return `median ${sorted[Math.floor(sorted.length / 2)].toFixed(1)} ms, worst ${sorted.at(-1).toFixed(1)} ms`;
  };
  // The first round also loads each language's fonts for the first time.
  console.log(`first round (${codes.length} switches): ${summary(times.slice(0, codes.length))}`);
  console.log(`later rounds (${times.length - codes.length} switches): ${summary(times.slice(codes.length))}`);
} finally {
  await browser.close();
  server.close();
}
