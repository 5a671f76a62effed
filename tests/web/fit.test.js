// The page fitted to the browser's page and the one-file and offline ways of opening it, in
// Debian's chromium, headless (the one-file page in its Firefox ESR and WebKitGTK too), each
// test within its own time: the window as large as the page allows at a laptop's, a
// tablet's, a projector's and a phone's size, with a run by clicks at each; the page resized in
// the middle of a run; the one-file page from a file; the served page offline and installable.
// Run by tests/web/run, which unpacks both zips for it.
'use strict';

const assert = require('assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pageDir, browserTest, buttons, waitForProgram, waitFor, settle, within, told, live, waitForDialog } = require('./browser');

const oneFile = process.env.IFDEMO_WEB_FILE;

// The window's box on the page, and its factor: the page's pixels per pixel of the window.
async function placed(page) {
  const box = await page.locator('#screen').boundingBox();
  return { ...box, f: box.width / 906 };
}
// A click on a button of the window, at its place times the factor.
async function click(page, button) {
  const { x, y, f } = await placed(page);
  await page.mouse.click(x + buttons[button].x * f, y + buttons[button].y * f);
  await settle(page);
}
// Waits until the window is drawn at the page's size: its canvas as large as its box.
async function waitForFit(page, width, height) {
  await waitFor(page, `the window drawn at ${width}x${height}`, ([w, h]) => {
    const c = document.getElementById('qt-shadow-container').shadowRoot.querySelector('canvas');
    return c && c.width === w && c.height === h;
  }, [width, height]);
  await settle(page);
}


// A whole run with x by clicks, checking what the live region is told after each step.
async function runByClicks(page, x) {
  await click(page, 'Start');
  assert.equal(await live(page), told.start);
  await click(page, 'Next');
  await waitForDialog(page);
  await page.keyboard.type(String(x));
  await page.keyboard.press('Enter');
  await waitForDialog(page, false);
  assert.equal(await live(page), told.read(x));
  for (const expected of [told.test(x), x % 2 === 0 ? told.even : told.odd, told.end]) {
    await click(page, 'Next');
    assert.equal(await live(page), expected);
  }
}

const sizes = [
  { name: 'a laptop at 200 %, a phone on its side', page: [683, 384], window: [643, 384] },
  { name: 'a tablet upright', page: [768, 1024], window: [768, 459] },
  { name: 'a projector in full screen', page: [1920, 1080], window: [1809, 1080] },
  { name: 'a page narrower than half the window', page: [400, 700], window: [400, 239] },
];
for (const size of sizes) {
  browserTest(`fitted to ${size.page.join('x')} (${size.name}): the whole window, drawn at that size, and a run by clicks`, async scope => {
    const { page } = await scope.start({ viewport: { width: size.page[0], height: size.page[1] } });
    const box = await placed(page);
    // Centred on whole pixels, inside the page, nothing scrolled.
    assert.deepEqual([box.x, box.y, box.width, box.height],
                     [Math.floor((size.page[0] - size.window[0]) / 2), Math.floor((size.page[1] - size.window[1]) / 2),
                      ...size.window]);
    assert.deepEqual(await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]),
                     size.page);
    await waitForFit(page, ...size.window); // drawn anew at the size, not a picture stretched
    await runByClicks(page, size.page[0] % 2 ? 7 : 4);
  });
}

browserTest('the page resized in the middle of a run: the window fitted again, the run where it was', async scope => {
  const { page } = await scope.start();
  await click(page, 'Start');
  await click(page, 'Next');
  await waitForDialog(page);
  // The dialog open while the page grows: it keeps its text and takes the keys.
  await page.keyboard.type('-');
  await page.setViewportSize({ width: 1920, height: 1080 });
  await waitForFit(page, 1809, 1080);
  await page.keyboard.type('3');
  await page.keyboard.press('Enter');
  await waitForDialog(page, false);
  assert.equal(await live(page), told.read(-3));
  await click(page, 'Next');
  assert.equal(await live(page), told.test(-3));
  // Turned to a small page: the step, the screen and the focus stay.
  await page.setViewportSize({ width: 683, height: 384 });
  await waitForFit(page, 643, 384);
  assert.equal(await page.evaluate(() => window.ifdemo.ifdemoFocus()), 'bbNext');
  assert.equal(await page.getByRole('textbox', { name: 'Экран' }).inputValue(), 'Введите x: -3');
  await page.keyboard.press('Space');
  await settle(page);
  assert.equal(await live(page), told.odd);
  await click(page, 'Next');
  assert.equal(await live(page), told.end);
  // The dialog's caption, Qt's HTML, is read whole at the small size.
  await click(page, 'Start');
  await click(page, 'Next');
  await waitForDialog(page);
  const caption = await page.evaluate(() => {
    const name = [...document.getElementById('qt-shadow-container').shadowRoot.querySelectorAll('.title-bar .window-name')]
      .find(e => e.textContent === 'Ввод целого числа');
    return { fits: name.scrollWidth <= name.clientWidth && name.scrollHeight <= name.clientHeight,
             size: parseFloat(getComputedStyle(name).fontSize) };
  });
  assert.ok(caption.fits, 'the caption is cut');
  assert.ok(caption.size >= 11, `the caption at ${caption.size} px`);
});

for (const engine of ['chromium', 'firefox', 'webkit'])
  browserTest(`the one-file page opened from a file in ${engine} runs a whole run, with nothing beside it`, async scope => {
    // Alone in a folder of its own, as on a USB stick.
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ifdemo-file-'));
    try {
      fs.copyFileSync(oneFile, path.join(dir, 'if-demo.html'));
      const { page } = await scope.open({ engine });
      await within(30000, 'the one-file page to load', page.goto('file://' + path.join(dir, 'if-demo.html')));
      await waitForProgram(page);
      assert.equal(await page.title(), 'Условный оператор. Четное ли число?');
      await runByClicks(page, 4);
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });

// Waits until the page's service worker runs and has cached the build's files.
async function waitForOffline(page) {
  return within(30000, 'the page\'s service worker to run', page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    return { scope: registration.scope, caches: await caches.keys() };
  }));
}

browserTest('served, the page works offline after its first visit, whatever its query or fragment', async scope => {
  const { page, server } = await scope.start();
  const { caches } = await waitForOffline(page);
  const key = fs.readFileSync(path.join(pageDir, 'sw.js'), 'utf8').match(/const build = prefix \+ '([^']+)'/)[1];
  assert.deepEqual(caches, [`if-demo ${server.url} ${key}`]);
  await server.close(); // the Wi-Fi gone
  for (const address of [server.url, server.url + 'index.html?lesson=2#x=4']) {
    await within(30000, `${address} to load offline`, page.goto(address));
    await waitForProgram(page);
    await click(page, 'Start');
    assert.equal(await live(page), told.start);
  }
});

browserTest('another build\'s files replace the cached ones at the next visit, never mixed', async scope => {
  // The page's folder on a server, then replaced there by another build: another page.js and
  // the service worker's key with it.
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'ifdemo-site-'));
  try {
    fs.cpSync(pageDir, site, { recursive: true });
    const server = await scope.serve({ dir: site });
    const browser = await scope.open();
    let page = browser.page;
    await within(30000, 'the page to load', page.goto(server.url));
    await waitForProgram(page);
    await waitForOffline(page);
    fs.appendFileSync(path.join(site, 'page.js'), '\nwindow.ifdemoBuild = "next";\n');
    const sw = path.join(site, 'sw.js');
    fs.writeFileSync(sw, fs.readFileSync(sw, 'utf8').replace(/const build = prefix \+ '[^']+'/, 'const build = prefix + \'next\''));
    // A visit while the old build's page is open: the old build, whole; the new one cached.
    await within(30000, 'the page to load again', page.goto(server.url));
    await waitForProgram(page);
    assert.equal(await page.evaluate(() => window.ifdemoBuild), undefined);
    await within(10000, 'the service worker to look for an update', page.evaluate(() => navigator.serviceWorker.ready.then(r => r.update())));
    await waitFor(page, 'the new build\'s service worker to wait', async () => !!(await navigator.serviceWorker.getRegistration()).waiting,
                  null, 30000);
    // The next visit, once that page is closed (and the new worker has taken over, which the
    // browser does when the old one has no page left): the new build, whole, and only its cache.
    const next = await browser.context.newPage();
    const cdp = await browser.context.newCDPSession(next);
    const status = new Map(); // each version's, as the browser tells it
    const takenOver = new Promise(resolve => cdp.on('ServiceWorker.workerVersionUpdated', ({ versions }) => {
      for (const v of versions)
        status.set(v.versionId, v.status);
      const all = [...status.values()];
      if (all.includes('redundant') && all.includes('activated') && all.every(s => s === 'activated' || s === 'redundant'))
        resolve();
    }));
    await cdp.send('ServiceWorker.enable');
    await page.close();
    await within(20000, 'the new build\'s service worker taking over', takenOver);
    page = next;
    await within(30000, 'the new build to load', page.goto(server.url));
    await waitForProgram(page);
    assert.equal(await page.evaluate(() => window.ifdemoBuild), 'next');
    assert.deepEqual(await page.evaluate(() => caches.keys()), [`if-demo ${server.url} next`]);
  } finally {
    fs.rmSync(site, { recursive: true, force: true });
  }
});

// Named in the window's language: Russian, and English under an English browser.
for (const [locale, manifestFile] of [['ru-RU', 'manifest.webmanifest'], ['en-US', 'manifest.en.webmanifest']]) {
  browserTest(`served, chromium finds the page installable, with the program's name and icons (${locale})`, async scope => {
    const { page } = await scope.start({ locale });
    const cdp = await page.context().newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { url, data } = await cdp.send('Page.getAppManifest');
    assert.equal(path.basename(new URL(url).pathname), manifestFile);
    const manifest = JSON.parse(data);
    assert.deepEqual(manifest, JSON.parse(fs.readFileSync(path.join(pageDir, manifestFile), 'utf8')));
    assert.equal(manifest.name, await page.title());
    assert.equal(manifest.lang, await page.evaluate(() => document.documentElement.lang));
    assert.deepEqual(manifest.icons.map(i => i.sizes), ['192x192', '512x512']);
  });
}
