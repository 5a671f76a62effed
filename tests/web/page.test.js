// The program in the browser, in Debian's chromium, headless: whole runs by mouse and by
// keyboard, what the page tells a screen reader after each step, the painted window against
// the web build's own reference pictures, both languages, a step back, touch, and the page
// opened where it cannot run. Run by tests/web/run, which unpacks the zip for it.
'use strict';

const assert = require('assert/strict');
const path = require('path');
const { test } = require('node:test');
const { pageDir, serve, openBrowser, buttons, waitForProgram, settle } = require('./browser');
const { comparePicture } = require('./picture');

// A dialog's caption (its bar is masked in the pictures, its text is checked as text).
const caption = '.title-bar .window-name';

async function click(page, button) {
  const box = await page.locator('#screen').boundingBox();
  await page.mouse.click(box.x + buttons[button].x, box.y + buttons[button].y);
  await settle(page);
}

const live = page => page.locator('#live').textContent();
// Qt's windows are elements in the shadow root of its container; the dialog is the second.
async function waitForDialog(page, open = true) {
  await page.waitForFunction(o => [...document.getElementById('qt-shadow-container').shadowRoot
    .querySelectorAll('.qt-window')].filter(w => w.style.display !== 'none').length > 1 === o, open, { timeout: 10000 });
  await settle(page);
}
const focusName = page => page.evaluate(() => window.ifdemo.ifdemoFocus());

async function start(options = {}) {
  const server = await serve(pageDir, options.server);
  const browser = await openBrowser(options);
  await browser.page.goto(server.url);
  await waitForProgram(browser.page);
  await browser.page.evaluate(() => window.ifdemo.ifdemoSteadyCursor()); // as the desktop's tests do
  return { ...browser, server, page: browser.page,
           end: async () => { await browser.close(); await server.close(); } };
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

test('a run with 4 by mouse: the dialog takes the typed text with no click, the live region tells each step', async () => {
  const t = await start();
  try {
    const { page } = t;
    assert.equal(await page.title(), 'Условный оператор. Четное ли число?');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'ru');
    assert.equal(await focusName(page), 'mOut'); // as on the desktop
    await comparePicture(page, 'start');
    await click(page, 'Start');
    assert.equal(await live(page), told.start);
    await click(page, 'Next');
    await waitForDialog(page);
    assert.deepEqual(await page.locator(caption + ' >> visible=true').allTextContents(), ['Ввод целого числа']);
    await comparePicture(page, 'dialog');
    await page.keyboard.type('4'); // no click into the field
    await page.keyboard.press('Enter');
    await waitForDialog(page, false);
    assert.equal(await live(page), told.read(4));
    await click(page, 'Next');
    assert.equal(await live(page), told.test(4));
    await comparePicture(page, 'step2-then');
    await click(page, 'Next');
    assert.equal(await live(page), told.even);
    await click(page, 'Next');
    assert.equal(await live(page), told.end);
    assert.equal(await focusName(page), 'bbStart');
    const screen = page.getByRole('textbox', { name: 'Экран' });
    assert.equal(await screen.inputValue(), 'Введите x: 4\nЭто четное число\nПрограмма закончена...');
  } finally {
    await t.end();
  }
});

test('a run with -3 by keyboard, with a step back', async () => {
  const t = await start();
  try {
    const { page } = t;
    // The focus starts on the screen, as on the desktop: Tab goes to Start, and after each
    // step the focus is where the run goes on (Next).
    await page.keyboard.press('Tab');
    assert.equal(await focusName(page), 'bbStart');
    await page.keyboard.press('Space');
    await settle(page);
    assert.equal(await live(page), told.start);
    assert.equal(await focusName(page), 'bbNext');
    await page.keyboard.press('Space');
    await waitForDialog(page);
    await page.keyboard.type('-3');
    await page.keyboard.press('Enter');
    await waitForDialog(page, false);
    assert.equal(await live(page), told.read(-3));
    await page.keyboard.press('Space');
    await settle(page);
    assert.equal(await live(page), told.test(-3));
    await comparePicture(page, 'step2-else');
    await page.keyboard.press('Backspace');
    await settle(page);
    assert.equal(await live(page), 'Шаг назад. ' + told.read(-3));
    await page.keyboard.press('Space');
    await settle(page);
    assert.equal(await live(page), told.test(-3));
    await page.keyboard.press('Control+z'); // the step back's other key
    await settle(page);
    assert.equal(await live(page), 'Шаг назад. ' + told.read(-3));
    for (const expected of [told.test(-3), told.odd, told.end]) {
      await page.keyboard.press('Space');
      await settle(page);
      assert.equal(await live(page), expected);
    }
    assert.equal(await page.getByRole('textbox', { name: 'Экран' }).inputValue(),
                 'Введите x: -3\nЭто нечетное число\nПрограмма закончена...');
  } finally {
    await t.end();
  }
});

test('an automatic run goes on by itself, the dialog between its steps', async () => {
  const t = await start();
  try {
    const { page } = t;
    // Every sentence the live region is given, in order.
    await page.evaluate(() => {
      window.toldSoFar = [];
      new MutationObserver(() => {
        const text = document.getElementById('live').textContent;
        if (text)
          window.toldSoFar.push(text);
      }).observe(document.getElementById('live'), { childList: true, characterData: true, subtree: true });
    });
    await click(page, 'Auto');
    await waitForDialog(page); // the timer's tick performs step 1
    await page.keyboard.type('4');
    await page.keyboard.press('Enter');
    await page.waitForFunction(end => window.toldSoFar.at(-1) === end, told.end, { timeout: 20000 });
    assert.deepEqual(await page.evaluate(() => window.toldSoFar),
                     [told.start, told.read(4), told.test(4), told.even, told.end]);
    assert.equal(await focusName(page), 'bbStart');
  } finally {
    await t.end();
  }
});

test('the buttons and the screen in the browser\'s accessibility tree, and pressed from there', async () => {
  const t = await start();
  try {
    const { page } = t;
    const cdp = await page.context().newCDPSession(page);
    const tree = async () => (await cdp.send('Accessibility.getFullAXTree')).nodes
      .filter(n => !n.ignored).map(n => ({ role: n.role && n.role.value, name: n.name && n.name.value,
        disabled: (n.properties || []).some(p => p.name === 'disabled' && p.value.value) }));
    const named = (nodes, role) => nodes.filter(n => n.role === role).map(n => `${n.name}${n.disabled ? ' (off)' : ''}`);
    let nodes = await tree();
    assert.deepEqual(named(nodes, 'button'), ['Start', 'Next (off)', 'Stop (off)', 'Auto', 'Pause (off)']);
    assert.ok(!nodes.some(n => /Enable Screen Reader/i.test(n.name || '')), 'no hidden "enable" button in the tree');
    assert.ok(nodes.some(n => n.role === 'textbox' && n.name === 'Экран'));
    assert.ok(nodes.some(n => n.role === 'status'));
    // Pressed as a screen reader's user presses it: the browser's focus on it, then Enter.
    await page.getByRole('button', { name: 'Start' }).focus();
    await page.keyboard.press('Enter');
    await settle(page);
    assert.equal(await live(page), told.start);
    nodes = await tree();
    assert.deepEqual(named(nodes, 'button'), ['Start (off)', 'Next', 'Stop', 'Auto (off)', 'Pause']);
    assert.equal(await page.getByRole('textbox', { name: 'Экран' }).inputValue(), 'Введите x: ');
  } finally {
    await t.end();
  }
});

test('an English browser gets the English window and page', async () => {
  const t = await start({ locale: 'en-US' });
  try {
    const { page } = t;
    assert.equal(await page.title(), 'The if statement. Is the number even?');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    await click(page, 'Start');
    assert.equal(await live(page), 'Line 4: write(\'Enter x: \'); Screen: Enter x: ');
    assert.ok(await page.getByRole('textbox', { name: 'Screen' }).count() === 1);
    await comparePicture(page, 'english-step0');
  } finally {
    await t.end();
  }
});

test('by touch: a tap on a button acts, a tap into the dialog\'s field brings up the keyboard', async () => {
  const t = await start({ hasTouch: true });
  try {
    const { page } = t;
    const box = await page.locator('#screen').boundingBox();
    await page.touchscreen.tap(box.x + buttons.Start.x, box.y + buttons.Start.y);
    await settle(page);
    assert.match(await live(page), /^Строка 4:/);
    await page.touchscreen.tap(box.x + buttons.Next.x, box.y + buttons.Next.y);
    await waitForDialog(page);
    // The field: in the middle of the dialog, above its buttons. A tap puts the browser's focus
    // in Qt's text input element, which is what brings up an on-screen keyboard.
    const field = await page.evaluate(() => {
      const w = [...document.getElementById('qt-shadow-container').shadowRoot.querySelectorAll('.qt-window')]
        .filter(e => e.style.display !== 'none').pop();
      const r = w.querySelector('canvas').getBoundingClientRect();
      return { x: r.x + r.width / 2, y: r.y + r.height * 0.45 };
    });
    await page.touchscreen.tap(field.x, field.y);
    await settle(page);
    assert.equal(await page.evaluate(() => document.activeElement && document.activeElement.tagName), 'INPUT');
  } finally {
    await t.end();
  }
});

test('the copy tab: its text copied to the browser\'s clipboard with Ctrl+A, Ctrl+C', async () => {
  const t = await start();
  try {
    const { page } = t;
    await t.context.grantPermissions(['clipboard-read'], { origin: t.server.url.replace(/\/$/, '') });
    const box = await page.locator('#screen').boundingBox();
    await page.mouse.click(box.x + 190, box.y + 12); // the second tab's caption
    await settle(page);
    assert.equal(await focusName(page), 'Memo1');
    await page.keyboard.press('Control+a');
    await page.keyboard.press('Control+c');
    await settle(page);
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(copied.split('\n')[0], 'program lab;');
    assert.equal(copied.split('\n').length, 10);
    assert.match(copied, /writeln\('Это нечетное число'\);\nend\.$/);
  } finally {
    await t.end();
  }
});

test('the copy tab by keyboard: F2 and the context menu\'s item go there and back', async () => {
  const t = await start();
  try {
    const { page } = t;
    await t.context.grantPermissions(['clipboard-read'], { origin: t.server.url.replace(/\/$/, '') });
    await page.keyboard.press('F2');
    await settle(page);
    assert.equal(await focusName(page), 'Memo1');
    await page.keyboard.press('Control+a');
    await page.keyboard.press('Control+c');
    await settle(page);
    assert.equal((await page.evaluate(() => navigator.clipboard.readText())).split('\n')[0], 'program lab;');
    await page.keyboard.press('F2');
    await settle(page);
    assert.equal(await focusName(page), 'mOut');
    await comparePicture(page, 'start');
    // The menu by key, on the screen: the step back greyed, the other tab's item is selected.
    await page.keyboard.press('Shift+F10');
    await settle(page);
    await page.keyboard.press('Enter');
    await settle(page);
    assert.equal(await focusName(page), 'Memo1');
  } finally {
    await t.end();
  }
});

test('a server sending the .wasm with another type still serves the program', async () => {
  const t = await start({ server: { wasmType: 'application/octet-stream' } });
  try {
    await click(t.page, 'Start');
    assert.match(await live(t.page), /^Строка 4:/);
  } finally {
    await t.end();
  }
});

test('opened from a file, the page says what is wrong and how to serve it, in both languages', async () => {
  const browser = await openBrowser();
  try {
    const { page } = browser;
    await page.goto('file://' + path.join(pageDir, 'index.html'));
    await page.waitForFunction(() => /file:\/\//.test(document.getElementById('message').textContent));
    const text = await page.locator('#message').textContent();
    assert.match(text, /python3 -m http\.server/);
    assert.match(text, /Откройте её через веб-сервер/);
    assert.match(text, /Open it through a web server/);
    assert.ok(await page.locator('#screen').isHidden());
  } finally {
    await browser.close();
  }
});

test('the browser\'s zoom draws the window larger and sharp', async () => {
  const t = await start({ deviceScaleFactor: 2 });
  try {
    const { page } = t;
    // 906 by 541 page pixels, drawn at twice as many device pixels, on whole pixels.
    const box = await page.locator('#screen').boundingBox();
    assert.deepEqual([box.width, box.height, box.x % 1, box.y % 1], [906, 541, 0, 0]);
    const canvas = await page.evaluate(() => { const c = document.getElementById('qt-shadow-container').shadowRoot.querySelector('canvas'); return [c.width, c.height]; });
    assert.deepEqual(canvas, [906 * 2, 541 * 2]);
  } finally {
    await t.end();
  }
});
