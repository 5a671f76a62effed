// The program in the browser with questions and explanations on, from the page's address
// (?questions&explain): the window taller by the explanation's strip, the question read in the
// live region and held in the page as a dialog of buttons, answered by its digit and by a click,
// the feedback in the live region and in the strip's region, the choice made in the menu
// remembered in the browser's storage, and the question's picture. Run by tests/web/run.
'use strict';

const assert = require('assert/strict');
const { browserTest, buttons, waitForProgram, settle, within, live, waitForDialog } = require('./browser');
const { comparePicture } = require('./picture');


// Clicks a point of the window, in its own pixels.
async function clickAt(page, { x, y }) {
  const box = await page.locator('#screen').boundingBox();
  await page.mouse.click(box.x + x, box.y + y);
  await settle(page);
}

// Clicks the visible widget of that objectName where it is painted (its centre on the page).
async function clickWidget(page, name) {
  const [x, y] = (await page.evaluate(n => window.ifdemo.ifdemoCentre(n), name)).split(',').map(Number);
  await page.mouse.click(x, y);
  await settle(page);
}

const strip = page => page.getByRole('region', { name: 'Пояснение' }).textContent();
const focusName = page => page.evaluate(() => window.ifdemo.ifdemoFocus());

async function start(query, browser) {
  await within(30000, 'the page to load', browser.page.goto(browser.url + query));
  await waitForProgram(browser.page);
  await browser.page.evaluate(() => window.ifdemo.ifdemoSteadyCursor());
  return browser.page;
}

// A page as tall as the window with its strip, so that it is drawn at its own size either way.
async function open(scope) {
  const server = await scope.serve();
  const browser = await scope.open({ viewport: { width: 906, height: 677 } });
  return { ...browser, url: server.url };
}

// The sentences of the run with -3, answered 3 ("both lines") at the if and 1 before end.
const told = {
  start: 'Строка 4: write(\'Введите x: \'); Экран: Введите x: ',
  read: 'Строка 5: readln(x); Записано x = -3. Экран: -3',
  condition: 'Вопрос. x = -3. Сейчас будет проверено условие x mod 2 = 0. Что напечатает программа? '
    + '1. Строку 7: Это четное число. 2. Строку 9: Это нечетное число. 3. Обе строки. '
    + '4. Ничего: программа остановится.',
  testHeard: 'Строка 6: if x mod 2 = 0 then. Читается x = -3. '
    + 'x mod 2 = 0, то есть -3 mod 2 = 0, то есть -1 = 0, то есть ложь. '
    + 'Условие ложно, будет выполнена ветвь else. Неверно. -3 mod 2 = -1; -1 = 0 — ложь: '
    + 'выполняется ветвь else, строка 9. if … else выполняет только одну из двух ветвей.',
  testShown: 'Строка 6: if x mod 2 = 0 then. Читается x = -3. x mod 2 = 0 → -3 mod 2 = 0 → -1 = 0 → ложь. '
    + 'Условие ложно, будет выполнена ветвь else. Неверно. -3 mod 2 = -1; -1 = 0 — ложь: '
    + 'выполняется ветвь else, строка 9. if … else выполняет только одну из двух ветвей.',
  odd: 'Строка 9: writeln(\'Это нечетное число\'); Экран: Это нечетное число',
  end: 'Вопрос. Строка 9 выполнена. Что будет дальше? 1. Программа закончится. '
    + '2. Программа снова спросит x. 3. Выполнится и другая ветвь.',
  ended: 'Экран: Программа закончена... Верно. if выполняется один раз: после ветви программа идёт к end. '
    + 'Верных ответов: 1 из 2.',
};

browserTest('?questions&explain: a run answered by digit and by click, told in the live region and the strip', async scope => {
  const t = await open(scope);
  const page = await start('?questions&explain', t);
  const box = await page.locator('#screen').boundingBox();
  assert.deepEqual([box.width, box.height], [906, 677]); // taller by the strip
  await clickAt(page, buttons.Start);
  assert.equal(await live(page), told.start);
  assert.equal(await strip(page), told.start);
  await clickAt(page, buttons.Next);
  await waitForDialog(page);
  await page.keyboard.type('-3');
  await page.keyboard.press('Enter');
  await waitForDialog(page, false);
  assert.equal(await live(page), told.read);

  // The question: read in the live region as it opens, in the page as a dialog of answers.
  await clickAt(page, buttons.Next);
  await waitForDialog(page);
  assert.equal(await live(page), told.condition);
  assert.deepEqual(await page.locator('.title-bar .window-name >> visible=true').allTextContents(), ['Вопрос']);
  assert.equal(await focusName(page), 'answer1');
  const dialog = page.getByRole('dialog', { name: 'Вопрос' });
  assert.equal(await dialog.getAttribute('aria-describedby'), 'question');
  assert.deepEqual(await dialog.getByRole('button').allTextContents(),
                   ['Строку 7: Это четное число', 'Строку 9: Это нечетное число', 'Обе строки',
                    'Ничего: программа остановится']);
  await comparePicture(page, 'question');
  await page.keyboard.press('3');
  await waitForDialog(page, false);
  assert.equal(await live(page), told.testHeard);
  assert.equal(await strip(page), told.testShown); // the arrows on screen, words for the ear
  assert.equal(await page.getByRole('dialog').count(), 0);
  await clickAt(page, buttons.Next);
  assert.equal(await live(page), told.odd);

  // Before end.: answered by a click on the answer.
  await clickAt(page, buttons.Next);
  await waitForDialog(page);
  assert.equal(await live(page), told.end);
  await clickWidget(page, 'answer1');
  await waitForDialog(page, false);
  assert.equal(await live(page), told.ended);
  assert.equal(await strip(page), told.ended);
  assert.equal(await page.getByRole('textbox', { name: 'Экран' }).inputValue(),
               'Введите x: -3\nЭто нечетное число\nПрограмма закончена...');
});

browserTest('an answer pressed in the page\'s dialog, as a screen reader\'s user presses it', async scope => {
  const t = await open(scope);
  const page = await start('?questions', t);
  await page.keyboard.press('Tab');
  await page.keyboard.press('Space');
  await settle(page);
  await page.keyboard.press('Space');
  await waitForDialog(page);
  await page.keyboard.type('4');
  await page.keyboard.press('Enter');
  await waitForDialog(page, false);
  await page.keyboard.press('Space');
  await waitForDialog(page);
  await page.getByRole('dialog', { name: 'Вопрос' }).getByRole('button', { name: 'Строку 7: Это четное число' }).focus();
  await page.keyboard.press('Enter');
  await waitForDialog(page, false);
  assert.equal(await live(page), 'Строка 6: if x mod 2 = 0 then. Читается x = 4. Условие истинно, будет выполнена '
    + 'ветвь then. Верно. 4 mod 2 = 0; 0 = 0 — истина: выполняется ветвь then, строка 7.');
});

browserTest('a mode turned on in the menu is remembered in the browser\'s storage for the next start', async scope => {
  const t = await open(scope);
  let page = await start('', t);
  assert.deepEqual(Object.values(await page.locator('#screen').boundingBox()).slice(2), [906, 541]);
  assert.equal(await page.getByRole('region').count(), 0);
  // The context menu by key on the screen, the other tab's item selected: two down, «Объяснять шаги».
  await page.keyboard.press('Shift+F10');
  await settle(page);
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await settle(page);
  assert.equal(await page.evaluate(() => localStorage.getItem('qt-v0-if--demo-if--demo-modes/explain')), 'true');
  page = await start('', t); // started again
  assert.deepEqual(Object.values(await page.locator('#screen').boundingBox()).slice(2), [906, 677]);
  await page.keyboard.press('Tab');
  await page.keyboard.press('Space');
  await settle(page);
  assert.equal(await strip(page), told.start);
});
