// What the browser tests and the page's benchmark share: a small static server for the
// unpacked page, Debian's chromium or Firefox ESR started headless by playwright-core (never a
// browser of its own) or its WebKitGTK over WebDriver (tests/web/webkit.js), each browser test
// within its own time, and the window's places on the page.
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium, firefox } = require('playwright-core');
const webkit = require('./webkit');

// The unpacked page (tests/web/run unpacks the zip and names the folder).
const pageDir = process.env.IFDEMO_WEB_PAGE;

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.txt': 'text/plain; charset=utf-8', '.png': 'image/png',
                '.webmanifest': 'application/manifest+json' };

// Serves a folder on 127.0.0.1 at a free port; wasmType, when given, is the type the .wasm is
// sent with (a server that does not know it). gzip: the files as a server compresses them.
function serve(dir, { wasmType } = {}) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      return res.end();
    }
    const ext = path.extname(file);
    res.writeHead(200, { 'Content-Type': ext === '.wasm' && wasmType ? wasmType : (types[ext] || 'application/octet-stream'),
                         'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    // Its connections ended with it: a browser's kept-alive one would hold it open.
    close: () => new Promise(r => { server.close(r); server.closeAllConnections(); }),
  })));
}

function onPath(...names) {
  for (const name of names) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch { /* next */ }
  }
  throw new Error(`no ${names[0]} on PATH: bash scripts/setup web-test installs Debian's`);
}

// Every browser (and what it starts) carries IFDEMO_WEB_SESSION=<this run's token>/<node's
// pid>-<its number> in its environment, so that it is found and ended by its process ids however
// the test ends, and tests/web/run ends whatever of its run is left (IFDEMO_WEB_RUN, the run's
// token). node --test runs each test file in a node of its own, at the same time: the pid keeps
// one file's browsers apart from another's, whose numbers count from 1 too.
const runToken = process.env.IFDEMO_WEB_RUN || `ifdemo-web-${process.pid}`;
let sessions = 0;
const newSession = () => `${runToken}/${process.pid}-${++sessions}`;

// The processes whose environment holds IFDEMO_WEB_SESSION=token (or one under it).
function processesOf(token) {
  const found = [];
  for (const pid of fs.readdirSync('/proc').filter(n => /^\d+$/.test(n))) {
    let environ;
    try {
      environ = fs.readFileSync(`/proc/${pid}/environ`, 'latin1');
    } catch {
      continue; // gone, or not ours
    }
    if (environ.split('\0').some(e => e === `IFDEMO_WEB_SESSION=${token}` || e.startsWith(`IFDEMO_WEB_SESSION=${token}/`)))
      found.push(Number(pid));
  }
  return found;
}

function killSession(token) {
  for (const pid of processesOf(token)) {
    try {
      process.kill(pid, 'SIGKILL');
    } catch { /* gone already */ }
  }
}

// A promise that fails after ms with a message that says what it waited for.
let waitingFor = 'nothing yet';
const lastWaitedFor = () => waitingFor;
function within(ms, what, promise) {
  waitingFor = what;
  let timer;
  const timeout = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`timed out after ${ms / 1000} s waiting for ${what}`)), ms);
  });
  return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

// A fresh browser with a fresh profile: Debian's chromium (or, engine 'firefox', Debian's
// Firefox ESR over WebDriver BiDi; engine 'webkit', its WebKitGTK's MiniBrowser, whose page has
// only the part of playwright's that the tests use). options: locale ('ru-RU' unless said), hasTouch,
// deviceScaleFactor, viewport (the page's size: the window's own, 906 by 541, unless said, so
// that the page draws it at its designed size), args (more of the browser's arguments),
// firefoxUserPrefs (more of Firefox's).
// close() ends it within its own time, and by its process ids if it does not.
async function openBrowser(options = {}) {
  const engine = options.engine || 'chromium';
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `ifdemo-${engine}-`));
  const session = newSession();
  const env = { ...process.env, IFDEMO_WEB_SESSION: session };
  const viewport = options.viewport || { width: 906, height: 541 };
  let launch;
  if (engine === 'webkit') {
    launch = webkit.launch({ env, locale: options.locale || 'ru-RU', viewport, within });
  } else if (engine === 'firefox') {
    launch = firefox.launchPersistentContext(profile, {
      channel: 'moz-firefox', executablePath: onPath('firefox-esr', 'firefox'), headless: true, env,
      // Classic scroll bars, which take room from the page, as on many desktops.
      firefoxUserPrefs: { 'widget.gtk.overlay-scrollbars.enabled': false, 'widget.non-native-theme.scrollbar.style': 0,
                          ...options.firefoxUserPrefs },
      args: options.args || [],
      locale: options.locale || 'ru-RU', viewport, timeout: 60000,
    });
  } else {
    const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                  '--disable-component-update', '--disable-sync', ...(options.args || [])];
    if (process.getuid && process.getuid() === 0)
      args.push('--no-sandbox'); // chromium's sandbox refuses to run as root
    launch = chromium.launchPersistentContext(profile, {
      executablePath: onPath('chromium', 'chromium-browser'), headless: true, args, env, timeout: 60000,
      locale: options.locale || 'ru-RU',
      viewport,
      deviceScaleFactor: options.deviceScaleFactor || 1,
      hasTouch: !!options.hasTouch,
      isMobile: false,
    });
  }
  let context;
  try {
    context = await within(engine === 'webkit' ? 90000 : 60000, `${engine} to start`, launch); // webkit: its stages in their own times
  } catch (e) {
    killSession(session);
    fs.rmSync(profile, { recursive: true, force: true });
    // A Firefox older than playwright-core's WebDriver BiDi (Debian 12's point release has
    // 140 ESR; its security updates bring a newer one) refuses one of its commands.
    if (engine === 'firefox' && /Protocol error \([^)]*\): unknown command/.test(e.message))
      throw new Error(`this Firefox ESR is older than playwright-core ${require('playwright-core/package.json').version} `
                      + `can drive (${e.message.split('\n')[0]}): install Debian's security updates, `
                      + `which bring a newer firefox-esr`);
    throw e;
  }
  let page;
  if (engine === 'webkit') {
    page = context.page;
  } else {
    context.setDefaultTimeout(20000);
    page = context.pages()[0] || await context.newPage();
  }
  let closed;
  const close = () => closed || (closed = (async () => {
    try {
      await within(15000, `${engine} to close`, context.close());
    } catch { /* ended below */ }
    killSession(session);
    fs.rmSync(profile, { recursive: true, force: true });
  })());
  return { context, page, close, session };
}

// The window's places: its buttons' centres, in the window's own pixels (window/layout.h: the
// tab page stands at 4,24 in the window; the bar at 0,471 in the page).
const bar = { left: 4, top: 24 + 471 + 1 };
const buttons = {
  Start: { x: bar.left + 0 + 40, y: bar.top + 20 },
  Next: { x: bar.left + 81 + 37, y: bar.top + 20 },
  Stop: { x: bar.left + 156 + 37, y: bar.top + 20 },
  Auto: { x: bar.left + 249 + 40, y: bar.top + 20 },
  Pause: { x: bar.left + 330 + 40, y: bar.top + 20 },
};

// Waits until the program runs: its window painted and the page's controls made.
async function waitForProgram(page) {
  await waitFor(page, 'the program to start (its window shown, the page\'s five buttons made)',
                () => document.querySelectorAll('#controls button').length === 5 && !document.getElementById('screen').hidden,
                null, 60000);
  await settle(page);
}

// Waits until fn(arg), run in the page, is true; a failure says what it waited for.
async function waitFor(page, what, fn, arg, ms = 10000) {
  waitingFor = what;
  try {
    await page.waitForFunction(fn, arg, { timeout: ms, polling: 100 });
  } catch (e) {
    const seen = await within(2000, 'the page to answer', page.evaluate(() => (document.body.innerText || '').slice(0, 300)))
      .catch(() => '(the page does not answer)');
    throw new Error(`timed out after ${ms / 1000} s waiting for ${what}; the page says: ${JSON.stringify(seen)}`
                    + (/Timeout|timed out/.test(e.message) ? '' : `\n${e.message}`));
  }
}

// Two frames of the browser and a moment of Qt's event loop: what a step drew is on the canvas.
async function settle(page) {
  await within(10000, 'two frames of the page', page.evaluate(
    () => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(r, 50))))));
}

// Where the window stands in a picture of the whole page, found by its pixels, not by the
// page's own account of it: run in a page (any engine) with the page's picture and the window's
// reference picture (tests/reference/web/start.png), both PNG in base64, and f, the scale the
// page draws the window at. Each picture's pixels that differ from the page's background
// (#f0f0f0) are bounded; the window's box in the page (its size times f, on whole pixels) is where its own
// bound, times f, stands in the page's. Gives its margins to the page's edges, and whether
// anything else is on the page (the page's bound larger than the window's own times f, by more
// than the pixel that drawing at f may round it by).
async function windowInPicture([pagePng, windowPng, f]) {
  const bound = async b64 => {
    const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + b64)).blob());
    const c = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = c.getContext('2d');
    g.drawImage(bitmap, 0, 0);
    const d = g.getImageData(0, 0, bitmap.width, bitmap.height).data;
    let [left, top, right, bottom] = [Infinity, Infinity, -1, -1];
    for (let y = 0; y < bitmap.height; ++y)
      for (let x = 0; x < bitmap.width; ++x) {
        const i = 4 * (y * bitmap.width + x);
        if (d[i] !== 0xf0 || d[i + 1] !== 0xf0 || d[i + 2] !== 0xf0) {
          left = Math.min(left, x); right = Math.max(right, x + 1);
          top = Math.min(top, y); bottom = Math.max(bottom, y + 1);
        }
      }
    return { left, top, right, bottom, width: bitmap.width, height: bitmap.height };
  };
  const [p, w] = [await bound(pagePng), await bound(windowPng)];
  const left = p.left - w.left * f, top = p.top - w.top * f;
  const r = x => Math.round(x * 10) / 10;
  // The window's box on whole pixels, as the page sizes it.
  const [width, height] = [Math.round(w.width * f), Math.round(w.height * f)];
  return {
    left: r(left), top: r(top), right: r(p.width - (left + width)), bottom: r(p.height - (top + height)),
    alone: Math.abs((p.right - p.left) - (w.right - w.left) * f) <= 1 && Math.abs((p.bottom - p.top) - (w.bottom - w.top) * f) <= 1,
  };
}

// Each browser test within its own time (seconds): past it, it fails saying what it was
// waiting for. Whatever it opened (scope.open, scope.start) is ended however it ends: its
// browser closed, or ended by its process ids where it does not close.
function browserTest(name, fn, seconds = 120) {
  require('node:test').test(name, async () => {
    const ends = [];
    const scope = {
      serve: async (options = {}) => { // options.dir: another folder than the page's
        const server = await serve(options.dir || pageDir, options);
        ends.push(server.close);
        return server;
      },
      open: async options => {
        const browser = await openBrowser(options);
        ends.push(browser.close);
        return browser;
      },
      start: async (options = {}) => {
        const server = await scope.serve(options.server);
        const browser = await scope.open(options);
        await within(30000, 'the page to load', browser.page.goto(server.url));
        await waitForProgram(browser.page);
        await browser.page.evaluate(() => window.ifdemo.ifdemoSteadyCursor()); // as the desktop's tests do
        return { ...browser, server };
      },
    };
    try {
      await within(seconds * 1000, `the test to end (${seconds} s)`, fn(scope)).catch(e => {
        throw /the test to end/.test(e.message) ? new Error(`${e.message}; it was waiting for ${lastWaitedFor()}`) : e;
      });
    } finally {
      for (const end of ends.reverse())
        await end();
    }
  });
}

// What a screen reader is told after each step of a run, word for word as on the desktop (the
// announcer's sentence, window/step_feedback.cpp, which the live region is given as it is).
const told = {
  start: 'Строка 4: write(\'Введите x: \'); Экран: Введите x: ',
  read: x => `Строка 5: readln(x); Записано x = ${x}. Экран: ${x}`,
  test: x => `Строка 6: if x mod 2 = 0 then. Читается x = ${x}. Условие ${x % 2 === 0
    ? 'истинно, будет выполнена ветвь then' : 'ложно, будет выполнена ветвь else'}`,
  even: 'Строка 7: writeln(\'Это четное число\'). Экран: Это четное число',
  odd: 'Строка 9: writeln(\'Это нечетное число\'); Экран: Это нечетное число',
  end: 'Экран: Программа закончена...',
};

// The live region's text: what a screen reader was last told.
const live = page => page.locator('#live').textContent();

// A dialog over the window opened (or closed): Qt's windows are elements in the shadow root of
// its container, the window the first of them.
async function waitForDialog(page, open = true) {
  await waitFor(page, open ? 'a dialog to open' : 'the dialog to close',
                o => [...document.getElementById('qt-shadow-container').shadowRoot
                  .querySelectorAll('.qt-window')].filter(w => w.style.display !== 'none').length > 1 === o, open);
  await settle(page);
}

module.exports = { told, live, waitForDialog, browserTest, windowInPicture, pageDir, serve, openBrowser, buttons, waitForProgram, waitFor, settle, within, lastWaitedFor, onPath, newSession, killSession };
