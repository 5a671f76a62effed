// The painted window against the browser tests' reference pictures (tests/reference/web/),
// shared by the test files.
'use strict';

const assert = require('assert/strict');
const fs = require('fs');
const path = require('path');
const { settle } = require('./browser');

const references = path.join(__dirname, '..', 'reference', 'web');
const remake = process.env.IFDEMO_REMAKE_REFERENCES === '1';

// The painted window (the page's #screen, the dialog over it) against its reference picture,
// pixel by pixel, decoded by the browser itself. IFDEMO_REMAKE_REFERENCES=1 writes it anew.
// A dialog's caption is no part of the painted window: Qt sets it as the text of an element
// of the page, which the browser draws in a face of the machine's own (one on Debian 12,
// another on Debian 13), as wide as that face makes it. Its bar is painted over in one colour,
// and its text is checked as text.
async function comparePicture(page, name) {
  await settle(page);
  const shot = await page.locator('#screen').screenshot({ mask: [page.locator('.title-bar')], maskColor: '#ff00ff' });
  const file = path.join(references, name + '.png');
  if (remake) {
    fs.writeFileSync(file, shot);
    return;
  }
  assert.ok(fs.existsSync(file), `no reference picture ${file}: IFDEMO_REMAKE_REFERENCES=1 makes it`);
  const differing = await page.evaluate(async ([a, b]) => {
    const decode = async b64 => {
      const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + b64)).blob());
      const c = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = c.getContext('2d');
      g.drawImage(bitmap, 0, 0);
      return g.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [x, y] = [await decode(a), await decode(b)];
    if (x.width !== y.width || x.height !== y.height)
      return `size ${x.width}x${x.height}, expected ${y.width}x${y.height}`;
    let n = 0;
    for (let i = 0; i < x.data.length; i += 4)
      if (x.data[i] !== y.data[i] || x.data[i + 1] !== y.data[i + 1] || x.data[i + 2] !== y.data[i + 2])
        ++n;
    return n;
  }, [shot.toString('base64'), fs.readFileSync(file).toString('base64')]);
  if (differing !== 0) {
    const failed = path.join(process.env.IFDEMO_WEB_FAILED || require('os').tmpdir(), name + '.png');
    fs.writeFileSync(failed, shot);
    assert.fail(`${name}: ${differing} pixels differ from ${file}; the picture taken: ${failed}`);
  }
}

module.exports = { comparePicture, references };
