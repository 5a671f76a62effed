// The program in the browser, in Debian's chromium and Firefox ESR, headless, and its WebKitGTK
// under Xvfb: whole runs by mouse and by keyboard, what the page tells a screen reader after
// each step, the painted window against the web build's own reference pictures, both
// languages, a step back, touch, and the page opened where it cannot run. Run by
// tests/web/run, which unpacks both zips for it.
'use strict';

const assert = require('assert/strict');
const fs = require('fs');
const path = require('path');
const { pageDir, browserTest, buttons, waitFor, settle, within, windowInPicture, told, live, waitForDialog } = require('./browser');
const { comparePicture, references } = require('./picture');

// The engines the lessons run in: Debian's chromium, its Firefox ESR and its WebKitGTK
// (tests/web/browser.js).
const engines = ['chromium', 'firefox', 'webkit'];
// The one-file page (tests/web/run unpacks its zip and names it).
const oneFile = process.env.IFDEMO_WEB_FILE;
// A dialog's caption (its bar is masked in the pictures, its text is checked as text).
const caption = '.title-bar .window-name';

async function click(page, button) {
  const box = await page.locator('#screen').boundingBox();
  await page.mouse.click(box.x + buttons[button].x, box.y + buttons[button].y);
  await settle(page);
}

const focusName = page => page.evaluate(() => window.ifdemo.ifdemoFocus());

for (const engine of engines)
  browserTest(`a run with 4 by mouse in ${engine}: the dialog takes the typed text with no click, the live region tells each step`, async scope => {
    const t = await scope.start({ engine });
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
    if (engine === 'chromium') // the dialog's frame and shadow are the browser's HTML, drawn its own way
      await comparePicture(page, 'dialog');
    await page.keyboard.type('4'); // no click into the field
    await page.keyboard.press('Enter');
    await waitForDialog(page, false);
    assert.equal(await live(page), told.read(4));
    await click(page, 'Next');
    assert.equal(await live(page), told.test(4));
    if (engine !== 'webkit') // WebKit tells Qt the pointer is on Next, which it draws lit (step2-else by keys)
      await comparePicture(page, 'step2-then');
    await click(page, 'Next');
    assert.equal(await live(page), told.even);
    await click(page, 'Next');
    assert.equal(await live(page), told.end);
    assert.equal(await focusName(page), 'bbStart');
    const screen = page.getByRole('textbox', { name: 'Экран' });
    assert.equal(await screen.inputValue(), 'Введите x: 4\nЭто четное число\nПрограмма закончена...');
  });

for (const engine of engines)
  browserTest(`a run with -3 by keyboard in ${engine}, with a step back`, async scope => {
    const t = await scope.start({ engine });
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
  });

browserTest('an automatic run goes on by itself, the dialog between its steps', async scope => {
  const t = await scope.start();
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
  await waitFor(page, 'the automatic run to end', end => window.toldSoFar.at(-1) === end, told.end, 20000);
  assert.deepEqual(await page.evaluate(() => window.toldSoFar),
                   [told.start, told.read(4), told.test(4), told.even, told.end]);
  assert.equal(await focusName(page), 'bbStart');
});

browserTest('the buttons and the screen in the browser\'s accessibility tree, and pressed from there', async scope => {
  const t = await scope.start();
  const { page } = t;
  const cdp = await page.context().newCDPSession(page);
  const tree = async () => (await cdp.send('Accessibility.getFullAXTree')).nodes
    .filter(n => !n.ignored).map(n => ({ role: n.role && n.role.value, name: n.name && n.name.value,
      properties: Object.fromEntries((n.properties || []).map(p => [p.name, p.value.value])) }))
    .map(n => ({ ...n, disabled: !!n.properties.disabled }));
  const named = (nodes, role) => nodes.filter(n => n.role === role).map(n => `${n.name}${n.disabled ? ' (off)' : ''}`);
  let nodes = await tree();
  assert.deepEqual(named(nodes, 'button'), ['Start', 'Next (off)', 'Stop (off)', 'Auto', 'Pause (off)']);
  assert.ok(!nodes.some(n => /Enable Screen Reader/i.test(n.name || '')), 'no hidden "enable" button in the tree');
  // The screen: a text field, named, that a screen reader offers as read-only, never as a box
  // to type into; the live region: polite, read whole.
  assert.deepEqual(nodes.filter(n => n.role === 'textbox' && n.name).map(n => [n.name, n.properties.readonly]), [['Экран', true]]);
  assert.deepEqual(nodes.filter(n => n.role === 'status').map(n => [n.properties.live, n.properties.atomic]), [['polite', true]]);
  // Pressed as a screen reader's user presses it: the browser's focus on it, then Enter.
  await page.getByRole('button', { name: 'Start' }).focus();
  await page.keyboard.press('Enter');
  await settle(page);
  assert.equal(await live(page), told.start);
  nodes = await tree();
  assert.deepEqual(named(nodes, 'button'), ['Start (off)', 'Next', 'Stop', 'Auto (off)', 'Pause']);
  assert.equal(await page.getByRole('textbox', { name: 'Экран' }).inputValue(), 'Введите x: ');
});

// The whole page as a learner sees it, in its picture, at a page larger than the window, and
// wider for its height: the window drawn at f (the page's width over the window's), as wide as
// the page, in its middle (its margins equal, to a pixel), and nothing else on it.
const wholePage = { width: 1100, height: 700 };
for (const engine of engines)
  browserTest(`the whole page in ${engine}: the window as large as it allows, in its middle, nothing else on it, the loading message gone`, async scope => {
    const { page } = await scope.start({ engine, viewport: wholePage });
    assert.ok(await page.locator('#message').isHidden(), 'the loading message still shows');
    const f = Math.min(wholePage.width / 906, wholePage.height / 541);
    const at = await page.evaluate(windowInPicture, [(await page.screenshot()).toString('base64'),
                                                     fs.readFileSync(path.join(references, 'start.png')).toString('base64'), f]);
    assert.ok(at.alone, `more than the window is on the page: ${JSON.stringify(at)}`);
    assert.ok(Math.abs(at.left) <= 1 && Math.abs(at.right) <= 1, `the window is not as wide as the page: its margins ${JSON.stringify(at)}`);
    assert.ok(Math.abs(at.top - at.bottom) <= 1, `the window is not in the middle of the page: its margins ${JSON.stringify(at)}`);
    // Sharp: drawn anew at that size, its canvas as large as its box, not a picture stretched.
    const { box, canvas } = await page.evaluate(() => {
      const [s, c] = [document.getElementById('screen'), document.getElementById('qt-shadow-container').shadowRoot.querySelector('canvas')];
      return { box: [s.clientWidth * devicePixelRatio, s.clientHeight * devicePixelRatio], canvas: [c.width, c.height] };
    });
    assert.deepEqual(canvas, box);
  });

browserTest('the page\'s language follows a switch of the window\'s language in its context menu', async scope => {
  const { page } = await scope.start();
  // The languages are the menu's last items, Russian then English, after the copy tab's item,
  // which is the one selected when the menu is opened by key before a run, and the two modes.
  for (const [lang, downs, title, screen] of [['en', 4, 'The if statement. Is the number even?', 'Screen'],
                                              ['ru', 3, 'Условный оператор. Четное ли число?', 'Экран']]) {
    await page.keyboard.press('Shift+F10');
    await settle(page);
    for (let i = 0; i < downs; ++i)
      await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await waitFor(page, `the page's title to follow the switch to ${lang}`, t => document.title === t, title);
    assert.equal(await page.evaluate(() => document.documentElement.lang), lang);
    assert.equal(await page.getByRole('textbox', { name: screen }).count(), 1);
  }
});

for (const [how, end] of [['crashes', () => setTimeout(() => window.ifdemo.ifdemoCrash())],
                          ['exits with an error', () => setTimeout(() => window.ifdemo.ifdemoExit(3))]])
  browserTest(`a program that ${how} leaves words on the page, in both languages`, async scope => {
    const { page } = await scope.start();
    await page.evaluate(end);
    await waitFor(page, 'the page\'s message that the program has ended', () => !document.getElementById('message').hidden);
    const text = await page.locator('#message').textContent();
    assert.match(text, /Программа не загрузилась: \S/);
    assert.match(text, /The program did not load: \S/);
    assert.ok(await page.locator('#screen').isHidden());
  });

// chromium with V8 run without its compilers, which then has no WebAssembly at all (deleting
// window.WebAssembly in a script of the test's own would only hide it from the page's check, and
// --noexpose_wasm leaves it in place): the served page and the one-file page alike.
for (const [which, address] of [['the served page', async scope => (await scope.serve()).url],
                                ['the one-file page', async () => 'file://' + oneFile]])
  browserTest(`${which} in a browser without WebAssembly says so, in both languages`, async scope => {
    const url = await address(scope);
    const { page } = await scope.open({ args: ['--js-flags=--jitless'] });
    await within(30000, 'the page to load', page.goto(url));
    await waitFor(page, 'the page\'s message about WebAssembly', () => /WebAssembly/.test(document.getElementById('message').textContent));
    assert.equal(await page.evaluate(() => typeof WebAssembly), 'undefined');
    const text = await page.locator('#message').textContent();
    assert.match(text, /Этот браузер не выполняет WebAssembly/);
    assert.match(text, /This browser does not run WebAssembly/);
    assert.ok(await page.locator('#screen').isHidden());
  });

for (const engine of engines)
  browserTest(`an English browser gets, in ${engine}, the English window and page`, async scope => {
    const t = await scope.start({ engine, locale: 'en-US' });
    const { page } = t;
    assert.equal(await page.title(), 'The if statement. Is the number even?');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    await click(page, 'Start');
    assert.equal(await live(page), 'Line 4: write(\'Enter x: \'); Screen: Enter x: ');
    assert.ok(await page.getByRole('textbox', { name: 'Screen' }).count() === 1);
    await comparePicture(page, 'english-step0');
  });

browserTest('by touch: a tap on a button acts, a tap into the dialog\'s field brings up the keyboard', async scope => {
  const t = await scope.start({ hasTouch: true });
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
});

browserTest('the copy tab: its text copied to the browser\'s clipboard with Ctrl+A, Ctrl+C', async scope => {
  const t = await scope.start();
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
});

browserTest('the copy tab by keyboard: F2 and the context menu\'s item go there and back', async scope => {
  const t = await scope.start();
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
});

browserTest('a server sending the .wasm with another type still serves the program', async scope => {
  const t = await scope.start({ server: { wasmType: 'application/octet-stream' } });
  await click(t.page, 'Start');
  assert.match(await live(t.page), /^Строка 4:/);
});

browserTest('the folder\'s page opened from a file points to the one-file page, in both languages', async scope => {
  const { page } = await scope.open();
  await page.goto('file://' + path.join(pageDir, 'index.html'));
  await waitFor(page, 'the page\'s message about file://', () => /file:\/\//.test(document.getElementById('message').textContent));
  const text = await page.locator('#message').textContent();
  assert.match(text, /возьмите if-demo\.html из архива if-demo-…-web-file\.zip/);
  assert.match(text, /take if-demo\.html from the archive if-demo-…-web-file\.zip/);
  assert.ok(await page.locator('#screen').isHidden());
});

browserTest('the browser\'s zoom draws the window larger and sharp', async scope => {
  const t = await scope.start({ deviceScaleFactor: 2 });
  const { page } = t;
  // 906 by 541 page pixels, drawn at twice as many device pixels, on whole pixels.
  const box = await page.locator('#screen').boundingBox();
  assert.deepEqual([box.width, box.height, box.x % 1, box.y % 1], [906, 541, 0, 0]);
  const canvas = await page.evaluate(() => { const c = document.getElementById('qt-shadow-container').shadowRoot.querySelector('canvas'); return [c.width, c.height]; });
  assert.deepEqual(canvas, [906 * 2, 541 * 2]);
});
