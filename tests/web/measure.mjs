// Figures of the browser build for the README: the time from opening the page to the first
// frame drawn, and the School's frame time in headless Chromium (the median and 95th
// percentile of the time between animation frames over ten seconds, after three to settle),
// at a phone's 844x390 at 3x and at 1280x720 at 1x.
//
//   node tests/web/measure.mjs [BUILD_DIR]
import path from 'node:path';
import { firstFrame, sleep, withBrowser } from './browser.mjs';

const root = path.resolve(process.argv[2] ?? 'build/web');
const screens = [
  { name: 'phone 844x390 at 3x', width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true,
    isMobile: true },
  { name: '1280x720 at 1x', width: 1280, height: 720, deviceScaleFactor: 1 },
];

withBrowser(root, 'web figures', async (browser, url) => {
  for (const screen of screens) {
    const page = await browser.newPage();
    await page.setViewport(screen);
    const opened = Date.now();
    await page.goto(`${url}?arg=--scene&arg=School&arg=--mode&arg=story&arg=--seed&arg=0`);
    await firstFrame(page);
    const untilFirstFrame = Date.now() - opened;
    await sleep(3000);
    await page.evaluate(() => { window.chalkdust.stepTimes.length = 0; });
    const times = await page.evaluate(() => new Promise((resolve) => {
      const stamps = [];
      const end = performance.now() + 10000;
      const step = (t) => {
        stamps.push(t);
        if (t < end) requestAnimationFrame(step);
        else resolve(stamps.slice(1).map((s, i) => s - stamps[i]).sort((a, b) => a - b));
      };
      requestAnimationFrame(step);
    }));
    const steps = await page.evaluate(() => [...window.chalkdust.stepTimes].sort((a, b) => a - b));
    const at = (list, q) => list[Math.min(list.length - 1, Math.floor(q * list.length))].toFixed(1);
    console.log(`${screen.name}: first frame ${untilFirstFrame} ms after opening the page; ` +
                `School ${times.length} frames: median ${at(times, 0.5)} ms, ` +
                `95th percentile ${at(times, 0.95)} ms; the game's step: median ` +
                `${at(steps, 0.5)} ms, 95th percentile ${at(steps, 0.95)} ms`);
    await page.close();
  }
});
