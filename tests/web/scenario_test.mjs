// Runs desktop scenario scripts in the browser build, line by line through the page's
// automation interface, with the arguments their CMakeLists.txt gives them. The page is opened
// scripted, so frames run only when the script asks, at the script's frame time, on seed 0,
// as in a headless run. A scenario passes as the desktop runner has it: no failed
// expectation, no bad line, no error in the log and no warning that allowed_warnings.txt does
// not list.
//
//   node tests/web/scenario_test.mjs BUILD_DIR SCRIPT.txt   one scenario
//   node tests/web/scenario_test.mjs BUILD_DIR FOLDER       every scenario below FOLDER that a
//                                                           page can run (it ends well, is no
//                                                           check of the runner itself, and
//                                                           draws, records or replays nothing)
import fs from 'node:fs';
import path from 'node:path';
import { openPage, withBrowser } from './browser.mjs';

const root = path.resolve(process.argv[2] ?? 'build/web');
const target = path.resolve(process.argv[3] ?? 'tests/scenarios');

/// Every chalkdust_scenario(NAME SCRIPT ...) of the CMakeLists.txt files at or below `folder`:
/// the script's path, its ARGS, and whether it ends with exit code 0.
function listedScenarios(folder) {
  const found = [];
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    if (entry.isDirectory()) found.push(...listedScenarios(path.join(folder, entry.name)));
  }
  const listing = path.join(folder, 'CMakeLists.txt');
  if (!fs.existsSync(listing)) return found;
  const text = fs.readFileSync(listing, 'utf8').replace(/#[^\n]*/g, '');
  for (const call of text.matchAll(/chalkdust_scenario\(([^)]*)\)/g)) {
    const words = call[1].split(/\s+/).filter(Boolean);
    if (words[0] === 'name') continue;  // the function's own definition
    const at = words.indexOf('ARGS');
    const code = words.indexOf('EXIT_CODE');
    // A run the desktop suite expects to fail its runner (the runner's own checks) is no pass.
    const judgedApart = new RegExp(`set_tests_properties\\(scenario\\.${words[0]}\\s[^)]*` +
                                   '(PASS_REGULAR_EXPRESSION|WILL_FAIL)').test(text);
    found.push({ script: path.join(folder, words[1]), args: at < 0 ? [] : words.slice(at + 1),
                 passes: (code < 0 || words[code + 1] === '0') && !judgedApart });
  }
  return found;
}

const runsInAPage = (s) => s.passes && !s.args.some((a) => ['--render', '--record', '--replay'].includes(a));

/// The pieces of warning text allowed_warnings.txt (beside or above `script`) allows.
function allowedWarnings(script) {
  let dir = path.dirname(script);
  while (!fs.existsSync(path.join(dir, 'allowed_warnings.txt')) && dir !== path.dirname(dir)) {
    dir = path.dirname(dir);
  }
  return fs.readFileSync(path.join(dir, 'allowed_warnings.txt'), 'utf8').split('\n')
    .filter((row) => row.trim() !== '' && !row.startsWith('#'))
    .map((row) => row.slice(0, row.indexOf(' # ')));
}

const single = fs.statSync(target).isFile();
const scenarios = single
  ? listedScenarios(path.dirname(target)).filter((s) => s.script === target)
  : listedScenarios(target).filter(runsInAPage);
const label = (script) => `${path.basename(path.dirname(script))}/${path.basename(script)}`;
const name = single ? `web scenario ${label(target)}` : `web scenarios below ${target}`;

withBrowser(root, name, async (browser, url, { check, watch, consoleLines }) => {
  check(scenarios.length > 0, `${path.relative(process.cwd(), target)} is a listed scenario`);
  for (const { script, args, passes } of scenarios) {
    const what = label(script);
    if (single) check(runsInAPage({ passes, args }), `${what} ends well and draws, records or replays nothing`);
    const query = ['scripted', ...['--seed', '0', ...args].map((a) => `arg=${encodeURIComponent(a)}`)];
    const firstLine = consoleLines.length;
    // A context of its own: fresh browser storage, so fresh prefs, as the desktop runner's.
    const context = await browser.createBrowserContext();
    const page = await openPage(context, `${url}?${query.join('&')}`, watch, null);
    const lines = fs.readFileSync(script, 'utf8').split('\n');
    let outcome = 'ok';
    for (let number = 0; number < lines.length && outcome === 'ok'; ++number) {
      const printed = await page.evaluate((line) => window.chalkdust.run(line), lines[number]);
      if (single && printed.trim() !== '') process.stdout.write(printed);
      outcome = await page.evaluate(() => window.chalkdust.lastStatus());
      if (outcome !== 'ok' && outcome !== 'ended') {
        check(false, `${what} line ${number + 1} (${lines[number].trim()}): ${outcome}: ${printed.trim()}`);
      }
    }
    const allowed = allowedWarnings(script);
    for (const line of consoleLines.slice(firstLine)) {
      const warning = line.match(/^chalkdust: warning: (.*)$/);
      if (warning && !allowed.some((piece) => warning[1].includes(piece))) {
        check(false, `${what}: a warning allowed_warnings.txt does not list: ${line}`);
      }
    }
    check(outcome === 'ok' || outcome === 'ended', `${what} ran every line`);
    await context.close();
  }
});
