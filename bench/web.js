// The page's benchmark (bash bench/web): the program's page beside the floor's (the same Qt
// for WebAssembly window drawing one line of text, in the same page and loader), each loaded
// in turn from a local server into a fresh headless chromium, and the one-file page opened
// from a file, in one run. The figure: the time
// from the start of navigation to the first frame in which the window's canvas is painted,
// as the page itself sees it (performance.now() in requestAnimationFrame). And the files'
// sizes, gzipped as a web server sends them.
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { serve, openBrowser } = require('../tests/web/browser');

const [programDir, floorDir, runsArg, oneFile] = process.argv.slice(2);
const runs = Number(runsArg || 9);

// Watches every frame from the page's first script on for the window's canvas to hold paint.
const firstFrameProbe = () => {
  window.__firstFrame = null;
  const look = () => {
    const host = document.getElementById('qt-shadow-container');
    const canvas = host && host.shadowRoot && host.shadowRoot.querySelector('canvas');
    if (canvas && canvas.width > 0) {
      const g = canvas.getContext('2d');
      const p = g.getImageData(canvas.width >> 1, canvas.height >> 1, 1, 1).data;
      if (p[3] !== 0) {
        window.__firstFrame = performance.now();
        return;
      }
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
};

// A school's link, as chromium emulates it: 20 Mbit/s each way, 40 ms round trip.
const schoolLink = { offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 20e6 / 8 };

// The first frame of url in a fresh browser (a cold cache). how.link: over the school's link;
// how.offline: loaded once, its service worker left to cache it, then loaded again, measured,
// from that cache.
async function firstFrame(url, how = {}) {
  const browser = await openBrowser();
  try {
    await browser.page.addInitScript(firstFrameProbe);
    if (how.link) {
      const cdp = await browser.page.context().newCDPSession(browser.page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', schoolLink);
    }
    if (how.offline) {
      await browser.page.goto(url);
      await browser.page.waitForFunction(() => window.__firstFrame !== null, null, { timeout: 60000 });
      await browser.page.evaluate(() => navigator.serviceWorker.ready);
    }
    await browser.page.goto(url);
    await browser.page.waitForFunction(() => window.__firstFrame !== null, null, { timeout: 60000 });
    return await browser.page.evaluate(() => {
      const loaded = performance.getEntriesByName('ifdemo-loaded')[0];
      const wasm = performance.getEntriesByType('resource').find(r => r.name.endsWith('.wasm'));
      return { frame: window.__firstFrame, loaded: loaded ? loaded.startTime : NaN,
               wasmEnd: wasm ? wasm.responseEnd : NaN };
    });
  } finally {
    await browser.close();
  }
}

function sizes(dir) {
  const rows = [];
  for (const name of fs.readdirSync(dir).sort()) {
    const file = path.join(dir, name);
    if (!fs.statSync(file).isFile())
      continue;
    const data = fs.readFileSync(file);
    rows.push({ name, bytes: data.length, gzipped: zlib.gzipSync(data, { level: 9 }).length });
  }
  return rows;
}

const median = xs => { const s = [...xs].sort((a, b) => a - b); return s[s.length >> 1]; };
const mb = n => (n / 1e6).toFixed(2);

(async () => {
  const program = await serve(path.resolve(programDir));
  const floor = await serve(path.resolve(floorDir));
  const urls = { program: program.url, floor: floor.url };
  if (oneFile)
    urls['one file'] = 'file://' + path.resolve(oneFile);
  const kinds = Object.keys(urls);
  const times = Object.fromEntries(kinds.map(k => [k, []]));
  for (const which of kinds)
    await firstFrame(urls[which]); // once each before counting: the disk's cache warm for all
  for (let i = 0; i < runs; ++i) {
    const order = i % 2 ? [...kinds].reverse() : kinds;
    for (const which of order)
      times[which].push(await firstFrame(urls[which]));
  }
  // Over the school's link from a cold cache, and the program from its offline cache.
  const slow = { floor: [], program: [], offline: [] };
  for (let i = 0; i < runs; ++i) {
    slow.floor.push(await firstFrame(floor.url, { link: true }));
    slow.program.push(await firstFrame(program.url, { link: true }));
    slow.offline.push(await firstFrame(program.url, { offline: true }));
  }
  await program.close();
  await floor.close();
  const phase = (which, key) => median(times[which].map(t => t[key]));

  console.log(`First painted frame, from navigation, ${runs} loads each, median (min-max), and what`);
  console.log('it is made of (medians): the .wasm downloaded, the module compiled and started (Qt\'s');
  console.log('loader\'s onLoaded), then main() up to the first frame:');
  for (const which of ['floor', 'program', ...(oneFile ? ['one file'] : [])]) {
    const frames = times[which].map(t => t.frame);
    console.log(`  ${which.padEnd(8)} ${median(frames).toFixed(0)} ms (${Math.min(...frames).toFixed(0)}-${Math.max(...frames).toFixed(0)}):`
      + ` .wasm in ${Number.isNaN(phase(which, 'wasmEnd')) ? '- (none: inside the .js)' : phase(which, 'wasmEnd').toFixed(0) + ' ms'}, started at ${phase(which, 'loaded').toFixed(0)} ms,`
      + ` main() to the frame ${median(times[which].map(t => t.frame - t.loaded)).toFixed(0)} ms`);
  }
  const ratio = median(times.program.map(t => t.frame)) / median(times.floor.map(t => t.frame));
  console.log(`  ratio    ${ratio.toFixed(2)} (budget 1.15)`);
  if (oneFile)
    console.log(`  one file ${(median(times['one file'].map(t => t.frame)) / median(times.floor.map(t => t.frame))).toFixed(2)}`
      + ' times the floor\'s (opened from a file: its WebAssembly decoded from base64, not compiled while it downloads)');
  const frame = list => median(list.map(t => t.frame));
  console.log(`\nOver a school's link (chromium's emulation: 20 Mbit/s, 40 ms round trip), a cold cache,`
    + ` ${runs} loads each, median: floor ${frame(slow.floor).toFixed(0)} ms, program ${frame(slow.program).toFixed(0)} ms`
    + ` (${(frame(slow.program) / frame(slow.floor)).toFixed(2)}); the program from its offline cache`
    + ` (its service worker's): ${frame(slow.offline).toFixed(0)} ms`);
  const folders = [['program', programDir], ['floor', floorDir]];
  if (oneFile)
    folders.push(['one file', path.dirname(oneFile)]);
  for (const [which, dir] of folders) {
    const rows = sizes(dir);
    const total = rows.reduce((a, r) => a + r.gzipped, 0);
    console.log(`\nFiles of the ${which}'s page, gzipped -9 (bytes as they are / gzipped):`);
    for (const r of rows)
      console.log(`  ${r.name.padEnd(34)} ${String(r.bytes).padStart(9)} ${String(r.gzipped).padStart(9)}`);
    console.log(`  ${'in all'.padEnd(34)} ${' '.repeat(9)} ${String(total).padStart(9)}  (${mb(total)} MB${which === 'program' ? ', budget 5.50' : ''})`);
  }
})().catch(e => { console.error(e); process.exit(1); });
