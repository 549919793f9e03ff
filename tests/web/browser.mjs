// What the browser tests share: a static server for the build, headless Chromium on
// SwiftShader, and the checks' bookkeeping.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

// CHALKDUST_CHROMIUM names the browser; by default the chromium on PATH.
function findChromium() {
  if (process.env.CHALKDUST_CHROMIUM) return process.env.CHALKDUST_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch { /* the next name */ }
  }
  throw new Error('no chromium on PATH: install it (scripts/setup --web) or set CHALKDUST_CHROMIUM');
}

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

function serve(dir) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/// Waits until the game in `page` has drawn its first frame.
export function firstFrame(page) {
  return page.waitForFunction(() => window.chalkdust && window.chalkdust.firstFrameMs !== null,
                              { timeout: 120000 });
}

/// A new page, its console watched, as `device` (puppeteer's emulate options, or null), at `url`
/// once its game has drawn.
export async function openPage(browser, url, watch, device) {
  const page = await browser.newPage();
  if (watch) watch(page);
  if (device) await page.emulate(device);
  await page.goto(url, { waitUntil: 'load' });
  await firstFrame(page);
  return page;
}

/// Runs `body(browser, url, checks)` against the build in `root` and exits with its outcome:
/// 1 when a check failed, the console showed an error or a request failed.
export async function withBrowser(root, name, body) {
  const checks = { failures: [], consoleErrors: [], consoleLines: [] };
  checks.check = (condition, what) => {
    console.log(`${condition ? 'ok' : 'FAILED'}: ${what}`);
    if (!condition) checks.failures.push(what);
  };
  checks.watch = (page) => {
    page.on('console', (message) => {
      checks.consoleLines.push(message.text());
      if (message.type() === 'error') checks.consoleErrors.push(message.text());
      if (process.env.CHALKDUST_WEB_VERBOSE) console.log(`page: ${message.text()}`);
    });
    page.on('pageerror', (error) => checks.consoleErrors.push(`page error: ${error.message}`));
    page.on('response', (response) => {
      if (response.status() >= 400) checks.consoleErrors.push(`${response.status()}: ${response.url()}`);
    });
  };
  let server;
  let browser;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'chalkdust-chromium-'));
  try {
    if (!fs.existsSync(path.join(root, 'index.html'))) {
      throw new Error(`no ${root}/index.html: build it with scripts/web`);
    }
    server = await serve(root);
    const args = [
      '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--ignore-gpu-blocklist', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run', '--disable-quic', '--no-default-browser-check',
      '--autoplay-policy=user-gesture-required', `--user-data-dir=${profile}`,
    ];
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args,
                                       userDataDir: profile, protocolTimeout: 300000 });
    await body(browser, `http://127.0.0.1:${server.address().port}/`, checks);
  } catch (error) {
    checks.check(false, `${name} ran to its end (${error.stack ?? error})`);
  } finally {
    if (browser) await browser.close();
    if (server) server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  for (const error of checks.consoleErrors) console.log(`console error: ${error}`);
  checks.check(checks.consoleErrors.length === 0, 'no console errors');
  const failed = checks.failures.length;
  console.log(failed === 0 ? `${name}: passed` : `${name}: ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}
