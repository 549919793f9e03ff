// Plays the browser build (build/web) in headless Chromium as a phone: 844x390 at 3x, touch
// only. Taps through the warning and the main menu into the School, walks with the touch
// stick, turns by dragging, opens a notebook and answers its task by touch and the page's
// keyboard, and takes screenshots on the way. Fails on any console error.
//
//   node tests/web/phone_test.mjs [BUILD_DIR]   (default build/web; screenshots go to
//                                                BUILD_DIR/screens)
import fs from 'node:fs';
import path from 'node:path';
import { firstFrame, openPage, sleep, withBrowser } from './browser.mjs';

const root = path.resolve(process.argv[2] ?? 'build/web');
const screens = path.join(root, 'screens');
fs.mkdirSync(screens, { recursive: true });

const phone = {
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like ' +
             'Gecko) Chrome/126.0 Mobile Safari/537.36',
  viewport: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
              isLandscape: true },
};

withBrowser(root, 'web phone test', async (browser, url, { check, watch }) => {
  const started = Date.now();
  const page = await openPage(browser, url, watch, phone);

  const run = (line) => page.evaluate((l) => window.chalkdust.run(l), line);
  const value = async (pathText) => {
    const printed = await run(`get ${pathText}`);
    if (process.env.CHALKDUST_WEB_VERBOSE) console.log(`get ${pathText}: ${printed.trim()}`);
    const at = printed.indexOf(' = ');
    const text = at < 0 ? printed.trim() : printed.slice(at + 3).trim();
    return /^".*"$/.test(text) ? text.slice(1, -1) : text;
  };
  const shot = (name) => page.screenshot({ path: path.join(screens, `${name}.png`) });
  const centreOf = async (name) => {
    const rect = await page.evaluate((n) => window.chalkdust.elementRect(n), name);
    return rect && { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
  };
  const waitFor = async (what, test, ms = 20000) => {
    const end = Date.now() + ms;
    while (Date.now() < end) {
      if (await test()) {
        check(true, what);
        return true;
      }
      await sleep(100);
    }
    check(false, what);
    return false;
  };
  const drag = async (from, to, steps, holdMs) => {
    await page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= steps; ++i) {
      await page.touchscreen.touchMove(from.x + (to.x - from.x) * i / steps,
                                       from.y + (to.y - from.y) * i / steps);
      await sleep(30);
    }
    await sleep(holdMs);
    await page.touchscreen.touchEnd();
  };

  const firstFrameMs = await page.evaluate(() => window.chalkdust.firstFrameMs);
  console.log(`first frame after ${Math.round(firstFrameMs)} ms (${Date.now() - started} ms with the page's load)`);
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.width, height: c.height, css: c.clientWidth, touch: window.chalkdust.touchDevice };
  });
  check(canvas.width === 844 * 3 && canvas.height === 390 * 3,
        `the canvas draws at the viewport times the pixel ratio (${canvas.width}x${canvas.height})`);
  check(canvas.touch, 'the page sees a touch device');
  check(await value('scene.name') === 'Warning', 'the game opens on the warning screen');
  await sleep(500);
  await shot('01_warning');

  // Headless Chromium may let sound start without a gesture; after one it must be running.
  const audioBefore = await page.evaluate(() => window.chalkdust.audioStates());
  check(audioBefore.length > 0, `the game opened its sound (${audioBefore} before any touch)`);

  // Any touch leaves the warning, and starts the sound.
  await page.touchscreen.tap(422, 195);
  await waitFor('a tap leads from the warning to the main menu',
                async () => await value('scene.name') === 'MainMenu');
  await sleep(700);
  await shot('02_main_menu');
  const audioAfter = await page.evaluate(() => window.chalkdust.audioStates());
  check(audioAfter.every((state) => state === 'running'), `the first touch starts the sound (${audioAfter})`);

  const story = await centreOf('StoryButton');
  check(story !== null, 'the main menu shows the Story button');
  if (!story) return;
  await page.touchscreen.tap(story.x, story.y);
  await waitFor('tapping Story starts the School', async () => await value('scene.name') === 'School', 60000);
  // The roaming characters stay out of it, as in the scenarios: a spell or a grab would carry
  // the player off in the middle of the walk.
  for (const name of ['Reduzu', 'MagicStudent', 'TestAgent', '"1ro Vizur"', 'Vureruvi']) {
    await run(`set ${name}.active false`);
  }
  await sleep(1500);
  await shot('03_school');
  const frameMs = await page.evaluate(() => new Promise((resolve) => {
    const times = [];
    const step = (t) => {
      times.push(t);
      if (times.length < 121) requestAnimationFrame(step);
      else resolve((times[times.length - 1] - times[0]) / (times.length - 1));
    };
    requestAnimationFrame(step);
  }));
  console.log(`School frame time in the browser: ${frameMs.toFixed(2)} ms`);

  // Walk with the stick: a finger on its centre, pushed up (forward), held, let go.
  const before = await value('Player.position');
  const stick = { x: 844 * 200 / 1280, y: 390 - 390 * 200 / 720 };
  await drag(stick, { x: stick.x, y: stick.y - 60 }, 5, 1500);
  const after = await value('Player.position');
  check(before !== after, `the touch stick walks the player (${before} -> ${after})`);
  await shot('04_walked');

  // Turn by dragging on the right half of the screen.
  const yawBefore = await value('Player.euler');
  await drag({ x: 560, y: 200 }, { x: 700, y: 200 }, 8, 100);
  await sleep(300);
  const yawAfter = await value('Player.euler');
  check(yawBefore !== yawAfter, `dragging turns the player (${yawBefore} -> ${yawAfter})`);
  await shot('05_turned');

  // Before a notebook (placed there by the script, as the scenarios do), the use button opens it.
  await run('warp 72 4 25');
  await run('face Notebook_Pi');
  await sleep(300);
  const use = { x: 844 - 844 * 170 / 1280, y: 390 - 390 * 190 / 720 };
  await page.touchscreen.tap(use.x, use.y);
  await waitFor('the use button opens the notebook',
                async () => await value('"Notebook_Pi/NotebookScript.collected"') === 'true');
  await sleep(400);
  await shot('06_notebook');

  // Tapping the task's field focuses the page's text input, which brings up a phone's keyboard.
  const field = await centreOf('PlayerAnswer');
  check(field !== null, 'the task shows its answer field');
  if (!field) return;
  await page.touchscreen.tap(field.x, field.y);
  await waitFor('tapping the field focuses the page\'s text input', () => page.evaluate(
    () => document.activeElement && document.activeElement.id === 'typing'));
  const mode = await page.evaluate(() => document.getElementById('typing').inputMode);
  check(mode !== '', `the text input asks for a keyboard (inputmode "${mode}")`);
  await page.keyboard.type('3.14');
  await sleep(300);
  await shot('07_typed');
  await page.keyboard.press('Enter');
  await waitFor('the typed answer is graded right',
                async () => await value('"Notebook_Pi/NotebookScript.answerCheck"') === 'Right');
  await sleep(300);
  await shot('08_answered');
  await waitFor('the page\'s input lets the keyboard go once the task closes', () => page.evaluate(
    () => document.activeElement === null || document.activeElement.id !== 'typing'), 10000);

  // A tab going into the background pauses the game (the page hears it as the focus lost).
  await waitFor('the game runs on after the task', async () => await value('time.timeScale') === '1');
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.evaluate(() => { delete document.hidden; });
  await waitFor('hiding the tab pauses the game',
                async () => await value('"Game Controller/GameControllerScript.gamePaused"') === 'true');
  await shot('09_paused');

  // Where the desktop game would end, the page shows its end screen; Play again starts anew.
  const menu = await openPage(browser, url, watch, phone);
  await sleep(300);
  await menu.touchscreen.tap(422, 195);
  await menu.waitForFunction(() => window.chalkdust.elementRect('QuitButton') !== null,
                             { timeout: 20000 });
  await sleep(500);
  // A preference stored now must outlive the page (the browser's storage keeps the folder).
  await menu.evaluate(() => window.chalkdust.run('set prefs.MouseSensitivity 321'));
  const quit = await menu.evaluate(() => window.chalkdust.elementRect('QuitButton'));
  await menu.touchscreen.tap(quit.x + quit.width / 2, quit.y + quit.height / 2);
  await menu.waitForFunction(() => window.chalkdust.ended, { timeout: 20000 });
  check(await menu.evaluate(() => !document.getElementById('end').hidden &&
                                  document.getElementById('play-again').textContent === 'Play again'),
        'Quit shows the end screen with "Play again"');
  await menu.screenshot({ path: path.join(screens, '10_end_screen.png') });
  const again = await menu.evaluate(() => {
    const r = document.getElementById('play-again').getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  });
  await Promise.all([menu.waitForNavigation({ waitUntil: 'load' }), menu.touchscreen.tap(again.x, again.y)]);
  await firstFrame(menu);
  check(await menu.evaluate(() => window.chalkdust.run('get scene.name')).then((t) => t.includes('Warning')),
        'Play again starts the game anew on the warning screen');
  const kept = await menu.evaluate(() => window.chalkdust.run('get prefs.MouseSensitivity'));
  check(kept.trim() === 'prefs.MouseSensitivity = 321', `the stored preference is kept (${kept.trim()})`);
});
