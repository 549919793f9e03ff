// Runs a desktop scenario script in the browser build, line by line through the page's
// automation interface, with the arguments its CMakeLists.txt gives it. The page is opened
// scripted, so frames run only when the script asks, at the script's frame time, on seed 0,
// as in a headless run. It passes as the desktop runner does: no failed expectation, no bad
// line, no error in the log and no warning that allowed_warnings.txt does not list.
//
//   node tests/web/scenario_test.mjs BUILD_DIR tests/scenarios/FOLDER/SCRIPT.txt
import fs from 'node:fs';
import path from 'node:path';
import { openPage, withBrowser } from './browser.mjs';

const root = path.resolve(process.argv[2] ?? 'build/web');
const script = path.resolve(process.argv[3] ?? '');

/// The ARGS of the script's chalkdust_scenario(...) line, and whether it expects exit code 0.
function scenarioArguments(file) {
  const listing = fs.readFileSync(path.join(path.dirname(file), 'CMakeLists.txt'), 'utf8');
  for (const call of listing.matchAll(/chalkdust_scenario\(([^)]*)\)/g)) {
    const words = call[1].split(/\s+/).filter(Boolean);
    if (words[1] !== path.basename(file)) continue;
    const at = words.indexOf('ARGS');
    const code = words.indexOf('EXIT_CODE');
    return { args: at < 0 ? [] : words.slice(at + 1), passes: code < 0 || words[code + 1] === '0' };
  }
  throw new Error(`${file} is not listed in its folder's CMakeLists.txt`);
}

/// The pieces of warning text tests/scenarios/allowed_warnings.txt allows.
function allowedWarnings() {
  let dir = path.dirname(script);
  while (!fs.existsSync(path.join(dir, 'allowed_warnings.txt')) && dir !== path.dirname(dir)) {
    dir = path.dirname(dir);
  }
  return fs.readFileSync(path.join(dir, 'allowed_warnings.txt'), 'utf8').split('\n')
    .filter((row) => row.trim() !== '' && !row.startsWith('#'))
    .map((row) => row.slice(0, row.indexOf(' # ')));
}

const name = `web scenario ${path.basename(path.dirname(script))}/${path.basename(script)}`;
withBrowser(root, name, async (browser, url, { check, watch, consoleLines }) => {
  const { args, passes } = scenarioArguments(script);
  check(passes && !args.includes('--render'), 'the scenario ends well and draws no screenshots');
  const query = ['scripted', ...['--seed', '0', ...args].map((a) => `arg=${encodeURIComponent(a)}`)];
  const page = await openPage(browser, `${url}?${query.join('&')}`, watch, null);
  const lines = fs.readFileSync(script, 'utf8').split('\n');
  let outcome = 'ok';
  for (let number = 0; number < lines.length && outcome === 'ok'; ++number) {
    const printed = await page.evaluate((line) => window.chalkdust.run(line), lines[number]);
    if (printed.trim() !== '') process.stdout.write(printed);
    outcome = await page.evaluate(() => window.chalkdust.lastStatus());
    if (outcome === 'ended') break;
    if (outcome !== 'ok') check(false, `line ${number + 1} (${lines[number].trim()}): ${outcome}`);
  }
  const allowed = allowedWarnings();
  for (const line of consoleLines) {
    const warning = line.match(/^chalkdust: warning: (.*)$/);
    if (warning && !allowed.some((piece) => warning[1].includes(piece))) {
      check(false, `a warning allowed_warnings.txt does not list: ${line}`);
    }
  }
  check(outcome === 'ok' || outcome === 'ended', 'every line of the script ran');
});
