// Debian's WebKitGTK for the browser tests: its MiniBrowser driven by its WebKitWebDriver over
// classic W3C WebDriver (plain HTTP calls, node's fetch), in an Xvfb of its own, since this
// MiniBrowser has no headless mode. launch() gives a page with the part of playwright's Page
// that the tests use (evaluate, waitForFunction, mouse, keyboard, locator, getByRole,
// screenshot), so that a test runs in it as in chromium and Firefox.
// WebKitGTK takes the browser's language from the process's locale, and only from one that
// exists: ru_RU and en_US are made with localedef (Debian's locales) into a folder of this
// process's own, named by LOCPATH.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn, execFileSync } = require('child_process');

const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const driverBinary = '/usr/bin/WebKitWebDriver';

let locales;
function localeFolder(locale) {
  locales = locales || fs.mkdtempSync(path.join(os.tmpdir(), 'ifdemo-locales-'));
  const name = locale.replace('-', '_') + '.UTF-8';
  if (!fs.existsSync(path.join(locales, name)))
    execFileSync('localedef', ['-i', locale.replace('-', '_'), '-f', 'UTF-8', path.join(locales, name)]);
  return { LOCPATH: locales, LANG: name };
}

// The port that process pid listens on at 127.0.0.1, from its sockets in /proc (it was started
// with port 0 and picked one: no other process can take it between a choice and its use), or
// null while it has none.
function listeningPort(pid) {
  let inodes;
  try {
    inodes = new Set(fs.readdirSync(`/proc/${pid}/fd`).map(fd => {
      try {
        return (fs.readlinkSync(`/proc/${pid}/fd/${fd}`).match(/^socket:\[(\d+)\]$/) || [])[1];
      } catch {
        return undefined;
      }
    }).filter(Boolean));
  } catch {
    return null;
  }
  for (const line of fs.readFileSync('/proc/net/tcp', 'latin1').split('\n').slice(1)) {
    const [, local, , state, , , , , , inode] = line.trim().split(/\s+/);
    if (state === '0A' && inodes.has(inode) && local.startsWith('0100007F:'))
      return parseInt(local.split(':')[1], 16);
  }
  return null;
}

// Xvfb on a display it picks itself (-displayfd), as large as the largest page a test asks for.
function startXvfb(env) {
  return new Promise((resolve, reject) => {
    const x = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '2560x1600x24', '-nolisten', 'tcp'],
                    { env, stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
    let said = '';
    x.stderr.on('data', d => { said += d; });
    x.on('error', reject);
    x.on('exit', code => reject(new Error(`Xvfb ended (${code}) before it told its display: ${said.slice(-300)}`)));
    x.stdio[3].on('data', d => {
      const display = d.toString().trim();
      if (/^\d+$/.test(display))
        resolve(':' + display);
    });
  });
}

// One WebDriver command; its error, or no answer within its time, said as such.
function client(base) {
  return async (method, where, body, ms = 30000) => {
    let r;
    try {
      r = await fetch(base + where, { method, headers: { 'Content-Type': 'application/json; charset=utf-8' },
                                      body: body === undefined ? undefined : JSON.stringify(body),
                                      signal: AbortSignal.timeout(ms) });
    } catch (e) {
      throw new Error(`WebKitWebDriver did not answer ${method} ${where} within ${ms / 1000} s: ${e.message}`);
    }
    const answer = await r.json();
    if (answer.value && answer.value.error)
      throw new Error(`WebKitWebDriver ${method} ${where}: ${answer.value.error}: ${answer.value.message}`);
    return answer.value;
  };
}

// Keys by the names playwright gives them, as WebDriver's code points.
const keys = { Enter: '\uE007', Tab: '\uE004', Space: ' ', Backspace: '\uE003', Escape: '\uE00C',
               Control: '\uE009', Shift: '\uE008', Alt: '\uE00A', ArrowDown: '\uE015', ArrowUp: '\uE013',
               ArrowLeft: '\uE012', ArrowRight: '\uE014', F2: '\uE032', F10: '\uE03A' };
const keyOf = name => keys[name] || (name.length === 1 ? name : (() => { throw new Error(`no key ${name}`); })());

// What runs in the page before a locator's question: its elements, found in the document and
// in every shadow root (as playwright's CSS selectors pierce them); "sel >> visible=true"
// keeps the visible ones.
const finder = `
const visible = e => { const r = e.getBoundingClientRect(); const s = getComputedStyle(e);
  return r.width > 0 && r.height > 0 && s.visibility !== 'hidden'; };
const find = selector => {
  const [css, filter] = selector.split(' >> ');
  const found = [];
  const visit = root => {
    found.push(...root.querySelectorAll(css));
    for (const e of root.querySelectorAll('*'))
      if (e.shadowRoot)
        visit(e.shadowRoot);
  };
  visit(document);
  return filter === 'visible=true' ? found.filter(visible) : found;
};
const named = (role, name) => {
  const of = { textbox: 'textarea, input:not([type]), input[type=text], [role=textbox]',
               button: 'button, [role=button]' }[role] || '[role=' + role + ']';
  const label = e => e.getAttribute('aria-label')
    || (e.getAttribute('aria-labelledby') || '').split(' ').map(id => (document.getElementById(id) || {}).textContent || '').join(' ').trim()
    || [...(e.labels || [])].map(l => l.textContent).join(' ').trim() || (role === 'button' ? e.textContent.trim() : '');
  return find(of).filter(e => label(e) === name);
};`;

// The page made width by height: the window's rect holds MiniBrowser's bar above the page too,
// so the window is sized by what it adds. The page takes the window's new size a moment after
// the window has it: each size is waited for in the page (its width first, which the bar does
// not change, and the window is first made another width where it is that wide already).
async function setViewportSize(call, evaluate, { width, height }) {
  const inner = () => evaluate(() => [innerWidth, innerHeight]);
  const resize = async (w, h, until, what) => {
    await call('POST', '/window/rect', { x: 0, y: 0, width: w, height: h });
    const end = Date.now() + 10000;
    let now;
    while (!until(now = await inner())) {
      if (Date.now() > end)
        throw new Error(`MiniBrowser's page is ${now.join('x')} 10 s after its window was made ${w}x${h}, not ${what}`);
      await new Promise(r => setTimeout(r, 50));
    }
    return now;
  };
  if ((await inner())[0] === width)
    await resize(width + 100, height, ([w]) => w === width + 100, `${width + 100} wide`);
  const [, h] = await resize(width, height, ([w]) => w === width, `${width} wide`);
  await resize(width, 2 * height - h, ([w, h2]) => w === width && h2 === height, `${width}x${height}`);
}

// A page of playwright's shape over a WebDriver session (call: its commands).
function pageOver(call) {
  const evaluateScript = async (body, args) => {
    const r = await call('POST', '/execute/async', {
      script: `const done = arguments[arguments.length - 1]; const args = [...arguments].slice(0, -1);
${finder}
Promise.resolve().then(() => (${body})).then(v => done({ value: v === undefined ? null : v, undefined: v === undefined }),
                                           e => done({ error: String(e && e.stack || e) }));`,
      args,
    });
    if (r.error)
      throw new Error(`in the page: ${r.error}`);
    return r.undefined ? undefined : r.value;
  };
  const evaluate = (fn, arg) => evaluateScript(`(${fn}).apply(null, args)`, arg === undefined ? [] : [arg]);
  const actions = async list => {
    await call('POST', '/actions', { actions: list });
    await call('DELETE', '/actions');
  };
  const keyActions = sequence => actions([{ type: 'key', id: 'keyboard', actions: sequence }]);
  const locator = selector => ({
    textContent: () => evaluateScript(`(find(args[0])[0] || { textContent: null }).textContent`, [selector]),
    allTextContents: () => evaluateScript(`find(args[0]).map(e => e.textContent)`, [selector]),
    isHidden: () => evaluateScript(`!find(args[0]).some(visible)`, [selector]),
    boundingBox: () => evaluateScript(`(() => { const e = find(args[0])[0]; if (!e) return null;
      const r = e.getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; })()`, [selector]),
    // The element's picture, what mask names painted over in maskColor (as playwright does).
    screenshot: async ({ mask = [], maskColor = '#ff00ff' } = {}) => {
      const element = await evaluateScript(`(() => {
        for (const sel of args[1])
          for (const e of find(sel).filter(visible)) {
            const r = e.getBoundingClientRect(), m = document.createElement('div');
            m.className = 'ifdemo-test-mask';
            m.style.cssText = 'position:fixed;z-index:2147483647;pointer-events:none;left:' + r.x + 'px;top:' + r.y
              + 'px;width:' + r.width + 'px;height:' + r.height + 'px;background:' + args[2];
            document.body.append(m);
          }
        return find(args[0])[0];
      })()`, [selector, mask.map(m => m.selector), maskColor]);
      try {
        const id = Object.values(element)[0];
        return Buffer.from(await call('GET', `/element/${id}/screenshot`), 'base64');
      } finally {
        await evaluateScript(`document.querySelectorAll('.ifdemo-test-mask').forEach(m => m.remove())`, []);
      }
    },
    selector,
  });
  return {
    goto: async url => { await call('POST', '/url', { url }); },
    title: () => call('GET', '/title'),
    evaluate,
    // fn(arg), run in the page every polling ms, until it is true; past timeout, fails.
    waitForFunction: async (fn, arg, { timeout = 30000, polling = 100 } = {}) => {
      const end = Date.now() + timeout;
      for (;;) {
        if (await evaluate(fn, arg))
          return;
        if (Date.now() > end)
          throw new Error(`Timeout ${timeout} ms exceeded`);
        await new Promise(r => setTimeout(r, polling));
      }
    },
    mouse: {
      click: (x, y) => actions([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
        { type: 'pointerMove', origin: 'viewport', x: Math.round(x), y: Math.round(y), duration: 0 },
        { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }]),
    },
    keyboard: {
      type: text => keyActions([...text].flatMap(c => [{ type: 'keyDown', value: c }, { type: 'keyUp', value: c }])),
      press: combination => {
        const down = combination.split('+').map(keyOf);
        return keyActions([...down.map(value => ({ type: 'keyDown', value })),
                           ...down.reverse().map(value => ({ type: 'keyUp', value }))]);
      },
    },
    locator,
    getByRole: (role, { name }) => ({
      count: () => evaluateScript(`named(args[0], args[1]).length`, [role, name]),
      inputValue: () => evaluateScript(`(() => { const e = named(args[0], args[1]); if (e.length !== 1) throw new Error(e.length + ' ' + args[0] + 'es named ' + args[1]); return e[0].value; })()`, [role, name]),
      textContent: () => evaluateScript(`(named(args[0], args[1])[0] || { textContent: null }).textContent`, [role, name]),
    }),
    screenshot: async () => Buffer.from(await call('GET', '/screenshot'), 'base64'),
    setViewportSize: size => setViewportSize(call, evaluate, size),
  };
}

// MiniBrowser under its own Xvfb and WebKitWebDriver, everything started with env (which
// carries the test's token); the page viewport's size as asked; each stage waited for within
// its own time (the browser tests' within). Gives { page, close } where close ends the session
// (the processes are ended by their token after it, by the caller).
async function launch({ env, locale, viewport, within }) {
  const display = await within(10000, 'Xvfb to tell its display', startXvfb(env));
  const driverEnv = { ...env, DISPLAY: display, ...localeFolder(locale) };
  delete driverEnv.LANGUAGE;
  delete driverEnv.LC_ALL;
  delete driverEnv.LC_MESSAGES;
  const driver = spawn(driverBinary, ['--port=0'], { env: driverEnv, stdio: 'ignore' });
  let ended = null;
  driver.on('exit', code => { ended = code; });
  // It listens on a port of its own choice, and answers there once it is ready.
  const base = await within(10000, 'WebKitWebDriver to listen and be ready', (async () => {
    for (;;) {
      if (ended !== null)
        throw new Error(`WebKitWebDriver ended (${ended}) before it was ready`);
      const port = listeningPort(driver.pid);
      try {
        if (port && (await (await fetch(`http://127.0.0.1:${port}/status`, { signal: AbortSignal.timeout(2000) })).json()).value.ready)
          return `http://127.0.0.1:${port}`;
      } catch { /* not yet */ }
      await new Promise(r => setTimeout(r, 50));
    }
  })());
  const call = client(base);
  const { sessionId } = await call('POST', '/session', { capabilities: { alwaysMatch: {
    'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
    timeouts: { script: 30000, pageLoad: 30000 },
  } } }, 30000);
  const inSession = (method, where, body, ms) => call(method, `/session/${sessionId}${where}`, body, ms);
  const page = pageOver(inSession);
  await page.setViewportSize(viewport);
  return { page, close: () => call('DELETE', `/session/${sessionId}`, undefined, 15000) };
}

module.exports = { launch };
