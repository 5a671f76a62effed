// What the browser tests and the page's benchmark share: a small static server for the
// unpacked page, Debian's chromium started headless by playwright-core (never a browser of
// its own), and the window's places on the page.
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');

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
    close: () => new Promise(r => { server.close(r); server.closeAllConnections(); }), // as a server stopped
  })));
}

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch { /* next */ }
  }
  throw new Error('no chromium on PATH: bash scripts/setup web-test installs Debian\'s');
}

// A fresh browser with a fresh profile. options: locale ('ru-RU' unless said), hasTouch,
// deviceScaleFactor, viewport (the page's size: the window's own unless said, so that the page
// draws it at its designed size), args (more of chromium's switches).
async function openBrowser(options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ifdemo-chromium-'));
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', ...(options.args || [])];
  if (process.getuid && process.getuid() === 0)
    args.push('--no-sandbox'); // chromium's sandbox refuses to run as root
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, args,
    locale: options.locale || 'ru-RU',
    viewport: options.viewport || { width: 906, height: 541 },
    deviceScaleFactor: options.deviceScaleFactor || 1,
    hasTouch: !!options.hasTouch,
    isMobile: false,
  });
  const page = context.pages()[0] || await context.newPage();
  const close = async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { context, page, close };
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
  await page.waitForFunction(() => document.querySelectorAll('#controls button').length === 5
                                   && !document.getElementById('screen').hidden, null, { timeout: 60000 });
  await settle(page);
}

// Two frames of the browser and a moment of Qt's event loop: what a step drew is on the canvas.
async function settle(page) {
  await page.evaluate(() => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(r, 50)))));
}

module.exports = { pageDir, serve, openBrowser, buttons, waitForProgram, settle };
