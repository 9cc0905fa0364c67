#!/usr/bin/env node
// The page's goals for the whole program, measured (not tested), in headless
// Chromium at 390 x 844, without and with the CPU slowed 4x:
// - the time from a change of each configuration control to the controls
//   drawn again (the slowest control, and the median);
// - a watched build at Fast on the largest board, at pixel ratios 1 and 3:
//   the codes shown against the steps of `hexwright-cli build --steps`, how
//   often the board was drawn, and the median and longest frame from the
//   press of Build to a second after the end;
// - the layout shift of a cold load, a build, a message and a change of the
//   board's size, at phone, landscape phone, tablet and desktop sizes.
// With --watched RUNS, only the watched build at 4x, RUNS times at each pixel
// ratio, each run with its first frames and every frame over 34 ms (when it
// came, and which step was shown), what Chromium says the longest animation
// frames spent their time on, and, from a trace of the same build, the most
// CPU time the page's thread spent for one frame and on one task, which a
// busy machine leaves nearly as they are.
//   scripts/measure-page-program.mjs PAGE_DIR HEXWRIGHT_CLI [--watched RUNS]
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { launchBrowser, serve } from '../tests/web/page-support.mjs';

const [pageDir, cliPath, option, runsText] = process.argv.slice(2, 6);
const watchedRuns = option === '--watched' ? Number(runsText) : 0;
if (!pageDir || !cliPath || (option !== undefined && !(watchedRuns >= 1))) {
  console.error('usage: scripts/measure-page-program.mjs PAGE_DIR HEXWRIGHT_CLI [--watched RUNS]');
  process.exit(2);
}
const cli = (...args) => execFileSync(cliPath, args, { encoding: 'utf8' }).trimEnd();
const { server, url } = await serve(path.resolve(pageDir));
const browser = await launchBrowser();

async function openAt(throttle, pixelRatio = 1) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: pixelRatio });
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  await session.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  return page;
}

// Each list and slider of the configuration set to another entry, timed from
// the change event to the end of the drawing it causes (both synchronous),
// and to the next frame.
async function controlTimes(page) {
  return page.evaluate(async () => {
    const times = [];
    for (const control of document.querySelectorAll('#configuration select, #configuration input[type=range]')) {
      if (control.closest('.field').hidden) continue;
      const start = performance.now();
      if (control.tagName === 'SELECT') {
        control.selectedIndex = (control.selectedIndex + 1) % control.options.length;
        control.dispatchEvent(new Event('change', { bubbles: true }));
      } else {
        control.value = String(Number(control.value) + 1);
        control.dispatchEvent(new Event('input', { bubbles: true }));
      }
      const drawn = performance.now() - start;
      await new Promise((resolve) => requestAnimationFrame(() => resolve()));
      times.push({ id: control.id, drawn, frame: performance.now() - start });
    }
    return times;
  });
}

// A watched build from the press of Build until a second after it ended
// (what the finished world costs counts too): the codes the box showed, every
// frame's length, and how many times the board was drawn meanwhile.
async function watchedBuild(page, settings, seed) {
  await page.evaluate((text) => {
    const box = document.getElementById('settings-text');
    box.value = text;
    box.dispatchEvent(new Event('change'));
  }, settings);
  // The world before, drawn at this size, then the build.
  await page.waitForTimeout(500);
  return page.evaluate(async (seed) => {
    const shown = [];
    const codeBox = document.getElementById('code');
    const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
    Object.defineProperty(codeBox, 'value', {
      set(value) { if (value !== shown.at(-1)) shown.push(value); setter.call(this, value); },
      get() { return Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').get.call(this); },
    });
    const board = document.getElementById('board');
    const getContext = board.getContext.bind(board);
    let draws = 0;
    board.getContext = (...args) => { ++draws; return getContext(...args); };
    // Each frame: its length, when it ended (ms after the press) and how
    // many codes the box had shown by then.
    const frames = [];
    let last = performance.now();
    let start = last;
    let watching = true;
    const frame = (now) => {
      frames.push({ length: now - last, at: now - start, shown: shown.length });
      last = now;
      if (watching) requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
    const long = [];
    const observer = new PerformanceObserver((list) => long.push(...list.getEntries()));
    observer.observe({ type: 'long-animation-frame' });
    document.getElementById('seed').value = String(seed);
    document.getElementById('seed').dispatchEvent(new Event('input'));
    start = performance.now();
    document.getElementById('build').click();
    await new Promise((resolve) => {
      const check = () => (document.getElementById('build').disabled ? setTimeout(check, 20) : resolve());
      setTimeout(check, 20);
    });
    const seconds = (performance.now() - start) / 1000;
    await new Promise((resolve) => { setTimeout(resolve, 1000); });
    watching = false;
    observer.disconnect();
    // Chromium's longest animation frames, in ms: the tasks before the
    // frame's rendering, its animation frame callbacks, and its style, layout
    // and paint (a canvas's pixels are handed on there).
    const spent = long.filter((entry) => entry.startTime >= start).sort((a, b) => b.duration - a.duration).slice(0, 3).map((entry) => {
      const render = entry.renderStart || entry.styleAndLayoutStart || entry.startTime + entry.duration;
      const layout = entry.styleAndLayoutStart || entry.startTime + entry.duration;
      return {
        at: entry.startTime - start,
        duration: entry.duration,
        tasks: render - entry.startTime,
        callbacks: layout - render,
        paint: entry.startTime + entry.duration - layout,
        script: entry.scripts.reduce((sum, each) => sum + each.duration, 0),
      };
    });
    return { shown, frames, draws, seconds, spent };
  }, seed);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const largest = cli('settings', '--preset', '7').split(',');
largest[33] = '2';
const settings = largest.join(',');
const everyStep = cli('build', '--settings', settings, '--seed', '5', '--steps').split('\n');
const steps = everyStep.filter((code, index, codes) => code !== codes[index - 1]);
// One watched build at `throttle` and `pixelRatio`, said in a line (with the
// first frames and the long ones when `detailed`); gives its figures.
async function measureWatched(throttle, pixelRatio, detailed) {
  const page = await openAt(throttle, pixelRatio);
  const watched = await watchedBuild(page, settings, 5);
  await page.context().close();
  // The box showed the last world until the first step.
  const shown = watched.shown.slice(watched.shown.indexOf(steps[0]));
  const same = JSON.stringify(shown) === JSON.stringify(steps);
  const lengths = watched.frames.map((frame) => frame.length);
  const figures = { longest: Math.max(...lengths), median: median(lengths), dropped: steps.length - shown.length, same };
  console.log(`CPU ${throttle}x, pixel ratio ${pixelRatio}: watched build at Fast on the largest board: ${shown.length} of ${steps.length} codes shown` +
    `${same ? ' (the CLI\'s, in order)' : ' (NOT the CLI\'s steps)'}, the board drawn ${watched.draws} times for ${everyStep.length} steps; ` +
    `${lengths.length} frames up to 1 s after the end, median ${figures.median.toFixed(1)} ms, longest ${figures.longest.toFixed(1)} ms; ` +
    `${watched.seconds.toFixed(1)} s`);
  if (!detailed) return figures;
  const after = watched.frames.filter((frame) => frame.at > 0);
  const frameWords = ({ length, at, shown: count }) => `${length.toFixed(0)} (${at.toFixed(0)} ms, ${Math.max(0, count - 1)} shown)`;
  console.log(`  first frames after the press: ${after.slice(0, 8).map(frameWords).join(', ')}`);
  console.log(`  frames over 34 ms: ${after.filter((frame) => frame.length > 34).map(frameWords).join(', ') || 'none'}`);
  for (const each of watched.spent) {
    console.log(`  long animation frame at ${each.at.toFixed(0)} ms: ${each.duration.toFixed(0)} ms = tasks ${each.tasks.toFixed(0)} + ` +
      `callbacks ${each.callbacks.toFixed(0)} + style, layout and paint ${each.paint.toFixed(0)} (script ${each.script.toFixed(0)})`);
  }
  return figures;
}

// The same build traced: the page's thread's own CPU time, which a busy
// machine does not stretch as it stretches frames (at 4x it is about what a
// phone four times slower spends). Gives the longest task's and the most
// that one frame asked: its BeginMainFrame and the tasks run since the one
// before (those ending more than 50 ms before it belong to no frame).
async function tracedWatched(throttle, pixelRatio) {
  const page = await openAt(throttle, pixelRatio);
  const session = await page.context().newCDPSession(page);
  await page.evaluate((text) => {
    const box = document.getElementById('settings-text');
    box.value = text;
    box.dispatchEvent(new Event('change'));
    document.getElementById('seed').value = '5';
    document.getElementById('seed').dispatchEvent(new Event('input'));
  }, settings);
  await page.waitForTimeout(500);
  const events = [];
  session.on('Tracing.dataCollected', ({ value }) => events.push(...value));
  const traced = new Promise((resolve) => { session.once('Tracing.tracingComplete', resolve); });
  await session.send('Tracing.start', { categories: 'toplevel,cc,blink.user_timing', transferMode: 'ReportEvents' });
  await page.evaluate(() => {
    performance.mark('press');
    document.getElementById('build').click();
  });
  await page.waitForFunction(() => !document.getElementById('build').disabled, null, { timeout: 60000 });
  await page.waitForTimeout(1000);
  await session.send('Tracing.end');
  await traced;
  await page.context().close();
  const press = events.find((event) => event.name === 'press');
  if (!press) throw new Error('the trace holds no mark of the Build press');
  const onThread = (event) => event.pid === press.pid && event.tid === press.tid && event.ph === 'X' && event.ts >= press.ts;
  const tasks = [];
  for (const task of events.filter((event) => onThread(event) && event.name === 'ThreadControllerImpl::RunTask').sort((a, b) => a.ts - b.ts)) {
    if (!tasks.length || task.ts >= tasks.at(-1).ts + tasks.at(-1).dur) tasks.push(task);
  }
  const frameStarts = events.filter((event) => onThread(event) && event.name === 'ProxyMain::BeginMainFrame').map((event) => event.ts);
  const cpu = (task) => (task.tdur ?? 0) / 1000;
  let since = press.ts;
  let mostForAFrame = 0;
  for (const frame of tasks.filter((task) => frameStarts.some((ts) => ts >= task.ts && ts < task.ts + task.dur))) {
    const before = tasks.filter((task) => task.ts >= since && task.ts < frame.ts && frame.ts - (task.ts + task.dur) < 50000);
    mostForAFrame = Math.max(mostForAFrame, cpu(frame) + before.reduce((sum, task) => sum + cpu(task), 0));
    since = frame.ts + frame.dur;
  }
  return { mostForAFrame, longestTask: Math.max(...tasks.map(cpu)) };
}

if (watchedRuns) {
  const runs = { 1: [], 3: [] };
  for (let run = 0; run < watchedRuns; ++run) {
    for (const pixelRatio of [1, 3]) {
      const figures = await measureWatched(4, pixelRatio, true);
      const work = await tracedWatched(4, pixelRatio);
      console.log(`  traced: the page's thread's CPU time at most ${work.mostForAFrame.toFixed(1)} ms for one frame, ` +
        `${work.longestTask.toFixed(1)} ms for one task`);
      runs[pixelRatio].push({ ...figures, ...work });
    }
  }
  for (const [pixelRatio, figures] of Object.entries(runs)) {
    const spread = (values) => `median ${median(values).toFixed(1)} ms, worst ${Math.max(...values).toFixed(1)} ms (${values.map((each) => each.toFixed(0)).join(' ')})`;
    console.log(`CPU 4x, pixel ratio ${pixelRatio}, ${figures.length} runs: longest frame ${spread(figures.map((each) => each.longest))}; ` +
      `median frame at most ${Math.max(...figures.map((each) => each.median)).toFixed(1)} ms; ` +
      `steps dropped at most ${Math.max(...figures.map((each) => each.dropped))}` +
      `${figures.every((each) => each.same) ? '' : '; some runs NOT the CLI\'s steps'}; ` +
      `CPU time for one frame ${spread(figures.map((each) => each.mostForAFrame))}, for one task ${spread(figures.map((each) => each.longestTask))}`);
  }
  await browser.close();
  server.close();
  process.exit(0);
}
for (const throttle of [1, 4]) {
  const page = await openAt(throttle);
  const times = await controlTimes(page);
  const slowest = times.reduce((a, b) => (b.drawn > a.drawn ? b : a));
  console.log(`CPU ${throttle}x: ${times.length} controls; change to drawn median ${median(times.map((t) => t.drawn)).toFixed(1)} ms, ` +
    `slowest ${slowest.drawn.toFixed(1)} ms (${slowest.id}); to the next frame median ${median(times.map((t) => t.frame)).toFixed(1)} ms, ` +
    `slowest ${Math.max(...times.map((t) => t.frame)).toFixed(1)} ms`);
  await page.context().close();
}
for (const throttle of [1, 4]) {
  for (const pixelRatio of [1, 3]) await measureWatched(throttle, pixelRatio, false);
}
// Layout shift as Chromium scores it, summed from the first paint on.
const world = cli('build', '--settings', cli('settings', '--preset', '1'), '--seed', '2026');
for (const [name, width, height] of [['phone', 390, 844], ['landscape phone', 844, 390], ['tablet', 768, 1024], ['desktop', 1280, 800]]) {
  const context = await browser.newContext({ viewport: { width, height } });
  const page = await context.newPage();
  await page.addInitScript(() => {
    globalThis.shifted = 0;
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) if (!entry.hadRecentInput) globalThis.shifted += entry.value;
    }).observe({ type: 'layout-shift', buffered: true });
  });
  await page.goto(`${url}#w=${world}&v=1`);
  await page.waitForSelector('body[data-ready="true"]');
  await page.waitForTimeout(1000);
  const load = await page.evaluate(() => globalThis.shifted);
  await page.evaluate(async () => {
    document.getElementById('build').click();
    await new Promise((resolve) => { setTimeout(resolve, 300); });
    const size = document.getElementById('c-main-1003');
    size.selectedIndex = 0;
    size.dispatchEvent(new Event('change', { bubbles: true }));
    document.getElementById('build').click();
    await new Promise((resolve) => { setTimeout(resolve, 300); });
    location.hash = '#w=BAD&v=1';
    await new Promise((resolve) => { setTimeout(resolve, 300); });
  });
  const after = await page.evaluate(() => globalThis.shifted);
  console.log(`${name} ${width}x${height}: layout shift ${load.toFixed(4)} on a cold load, ${after.toFixed(4)} after two builds, a size change and a bad link's message`);
  await context.close();
}
await browser.close();
server.close();
