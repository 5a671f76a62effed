// The page around the program: it starts the program in #screen through Qt's loader, with
// the browser's languages as the program's system languages, fitted to the page, or says in
// words, in Russian and in English, why it cannot (the served folder's page opened from a
// file, no WebAssembly, a failed download). The same script runs in the one-file page.
'use strict';

const pageTexts = {
  // The served folder's page (index.html) opened from a file: browsers load no WebAssembly
  // program from a file beside it. The one-file page (if-demo.html) runs from a file.
  file: {
    ru: 'Эта страница (index.html) работает только с веб-сервера, а открыта из файла (адрес '
      + 'начинается с file://). Чтобы открыть программу из файла, возьмите if-demo.html из архива '
      + 'if-demo-…-web-file.zip: он открывается двойным щелчком, без сервера и без сети. Или '
      + 'положите всю эту папку на веб-сервер (сервер школы, страницы Git-хостинга).',
    en: 'This page (index.html) runs only from a web server, and it was opened from a file (its '
      + 'address starts with file://). To open the program from a file, take if-demo.html from '
      + 'the archive if-demo-…-web-file.zip: it opens with a double click, with no server and no '
      + 'network. Or put this whole folder on a web server (the school\'s, a Git forge\'s pages).',
  },
  noWasm: {
    ru: 'Этот браузер не выполняет WebAssembly (или он выключен), а программа написана для него. '
      + 'Откройте страницу в современном браузере: Chrome, Edge, Firefox или Safari.',
    en: 'This browser does not run WebAssembly (or it is turned off), which the program needs. '
      + 'Open the page in a current browser: Chrome, Edge, Firefox or Safari.',
  },
  failed: {
    ru: 'Программа не загрузилась: %s. Сервер должен отдавать файлы папки как они есть, все '
      + 'рядом с index.html (if-demo.js, if-demo.wasm, qtloader.js).',
    en: 'The program did not load: %s. The server must send the folder\'s files as they are, '
      + 'all beside index.html (if-demo.js, if-demo.wasm, qtloader.js).',
  },
  failedOneFile: {
    ru: 'Программа не запустилась: %s.',
    en: 'The program did not start: %s.',
  },
};

// The one-file page (if-demo.html: the program, Qt's loader and this script inlined in it)
// says so on its root element.
const oneFile = document.documentElement.hasAttribute('data-one-file');

function showMessage(kind, detail) {
  const message = document.getElementById('message');
  message.replaceChildren();
  for (const lang of ['ru', 'en']) {
    const p = document.createElement('p');
    p.lang = lang;
    p.textContent = pageTexts[kind][lang].replace('%s', detail || '');
    message.append(p);
  }
  message.hidden = false;
  document.getElementById('screen').hidden = true;
  document.documentElement.classList.remove('fitted'); // a long message may scroll
}

// The browser's languages in the order the user set them, as a desktop's LANGUAGE lists them.
function systemLanguages() {
  const list = (navigator.languages && navigator.languages.length) ? navigator.languages
                                                                   : [navigator.language || 'ru'];
  return list.map(l => l.replace('-', '_'));
}

// A dialog's title bar is Qt's HTML, which does not grow with the window: its caption is set
// here at the size the window is drawn (16 px at the designed size, times the factor, which
// page.js keeps in --ifdemo-scale), never smaller than 11 px, and on a second line where the
// dialog is too narrow for one, so that it is read whole at every size. At factor 1 it is as Qt
// draws it.
const captionStyle = `
.title-bar { height: auto; min-height: calc(18px * var(--ifdemo-scale, 1)); }
.title-bar .window-name { white-space: normal; overflow-wrap: anywhere;
  font-size: max(11px, calc(16px * var(--ifdemo-scale, 1)));
  line-height: max(13px, calc(18px * var(--ifdemo-scale, 1))); }
.title-bar .image-button { width: max(12px, calc(18px * var(--ifdemo-scale, 1)));
  height: max(12px, calc(18px * var(--ifdemo-scale, 1))); flex-shrink: 0; }
.title-bar .image-button img { width: max(7px, calc(10px * var(--ifdemo-scale, 1)));
  height: max(7px, calc(10px * var(--ifdemo-scale, 1)));
  background-size: max(7px, calc(10px * var(--ifdemo-scale, 1))); }`;

// The modes that the page's address turns on for this start (?questions, ?explain, or both:
// ?questions&explain), as the program's command line turns them on.
function modeArguments() {
  const asked = new URLSearchParams(location.search);
  return ['questions', 'explain'].filter(mode => asked.has(mode)).map(mode => '--' + mode);
}

// Qt's own accessibility is off until a visually hidden button of its own is pressed; the
// program gives a screen reader its own controls instead (#controls), so Qt's button is kept
// out of the way of the keyboard and the screen reader.
// (Qt's windows are in the shadow root of an element of its own, which is watched too, and
// given the caption's style.)
function followQtElements(root) {
  const watched = new Set();
  const hide = () => {
    for (const r of watched)
      for (const b of r.querySelectorAll('button.hidden-visually-read-by-screen-reader')) {
        b.setAttribute('aria-hidden', 'true');
        b.tabIndex = -1;
      }
  };
  const watch = r => {
    if (watched.has(r))
      return;
    watched.add(r);
    if (r instanceof ShadowRoot) {
      const style = document.createElement('style');
      style.textContent = captionStyle;
      r.append(style);
    }
    new MutationObserver(() => {
      for (const e of r.querySelectorAll('*'))
        if (e.shadowRoot)
          watch(e.shadowRoot);
      hide();
    }).observe(r, { childList: true, subtree: true });
  };
  watch(root);
}

// The window's size in its own pixels: the designed window's until the program tells its own
// (web_page.cpp's 'ifdemo-window-size').
const windowSize = { width: 906, height: 541 };

// The window as large as the page allows, whole (f = the smaller of the page's width and height
// over the window's), in the middle of the page, on whole pixels (a canvas half a pixel off is
// blurred). Qt fills its container and draws at f (QT_SCALE_FACTOR at start, ifdemoFit later):
// text drawn anew at the size, not a picture stretched. Returns f.
function fitContainer(screen) {
  const page = document.documentElement;
  let f = Math.min(page.clientWidth / windowSize.width, page.clientHeight / windowSize.height);
  if (!(f > 0) || !Number.isFinite(f))
    f = 1; // a page of no size yet
  const width = Math.round(windowSize.width * f);
  const height = Math.round(windowSize.height * f);
  screen.style.width = width + 'px';
  screen.style.height = height + 'px';
  screen.style.left = Math.max(0, Math.floor((page.clientWidth - width) / 2)) + 'px';
  screen.style.top = Math.max(0, Math.floor((page.clientHeight - height) / 2)) + 'px';
  screen.style.setProperty('--ifdemo-scale', String(f));
  return f;
}

// Fitted again whenever the page changes size (a rotation, full screen, a resized window, the
// browser's zoom) or the window does, in place: the run goes on where it was.
function followPage(screen, startFactor) {
  let drawnAt = startFactor;
  // The program is told when the factor is new, or always (resized: the window's own size is
  // new, and Qt's screen must take the container's new size at the same factor).
  const refit = (resized = false) => {
    const f = fitContainer(screen);
    if ((resized || f !== drawnAt) && window.ifdemo && typeof window.ifdemo.ifdemoFit === 'function') {
      drawnAt = f;
      window.ifdemo.ifdemoFit(f);
    }
  };
  window.addEventListener('resize', () => refit());
  screen.addEventListener('ifdemo-window-size', event => {
    if (event.detail.width === windowSize.width && event.detail.height === windowSize.height)
      return; // the size it is fitted to already (the designed one, told as the program starts)
    windowSize.width = event.detail.width;
    windowSize.height = event.detail.height;
    setTimeout(() => refit(true)); // once the program's own handling of the change is over
  });
  return refit;
}

// Offline, and installable, once served: the service worker (sw.js) caches this build's files.
// Registered once the program runs, so that it takes nothing from the program's own download;
// where it cannot be (a file, a private window, an old browser) nothing changes.
function workOffline() {
  try {
    if (oneFile || location.protocol === 'file:' || !('serviceWorker' in navigator))
      return;
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).catch(() => {});
  } catch { /* no service worker here */ }
}

// The manifest in the page's language, which follows the program's (web_page.cpp): an install
// is named as the window is. A language without a manifest of its own keeps the Russian one.
const manifests = { en: 'manifest.en.webmanifest' };
function followLanguage() {
  const link = document.querySelector('link[rel=manifest]');
  if (!link)
    return;
  const byDefault = link.getAttribute('href');
  const choose = () => {
    const href = manifests[document.documentElement.lang] || byDefault;
    if (link.getAttribute('href') !== href)
      link.setAttribute('href', href);
  };
  new MutationObserver(choose).observe(document.documentElement,
                                       { attributes: true, attributeFilter: ['lang'] });
}

async function startPage() {
  const failed = oneFile ? 'failedOneFile' : 'failed';
  if (location.protocol === 'file:' && !oneFile)
    return showMessage('file');
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function'
      || typeof window.qtLoad !== 'function' || typeof window.ifdemo_entry !== 'function')
    return showMessage(typeof WebAssembly !== 'object' ? 'noWasm' : failed,
                       'if-demo.js / qtloader.js');
  const screen = document.getElementById('screen');
  followQtElements(screen);
  followLanguage();
  document.documentElement.classList.add('fitted');
  const factor = fitContainer(screen);
  const refit = followPage(screen, factor);
  const languages = systemLanguages();
  try {
    window.ifdemo = await qtLoad({
      arguments: modeArguments(),
      qt: {
        containerElements: [screen],
        preload: [],
        entryFunction: window.ifdemo_entry,
        environment: { LANGUAGE: languages.join(':'), LANG: languages[0] + '.UTF-8',
                       QT_SCALE_FACTOR: String(factor) },
        onLoaded: () => {
          performance.mark('ifdemo-loaded'); // the module compiled and started: bench/web.js
          document.getElementById('message').hidden = true;
          screen.hidden = false;
          setTimeout(workOffline);
        },
        onExit: exit => {
          if (exit.crashed || exit.code)
            showMessage(failed, exit.text || ('exit ' + exit.code));
        },
      },
    });
    refit(); // the page may have changed size while the program loaded
  } catch (e) {
    console.error(e);
    showMessage(failed, String(e && e.message || e));
  }
}
