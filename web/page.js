// The page around the program: it starts the program in #screen through Qt's loader, with
// the browser's languages as the program's system languages, or says in words, in Russian
// and in English, why it cannot (opened from a file, no WebAssembly, a failed download).
'use strict';

const pageTexts = {
  file: {
    ru: 'Страница открыта из файла (адрес начинается с file://), а из файла браузеры программу '
      + 'WebAssembly не загружают. Откройте её через веб-сервер: положите всю папку на сервер '
      + 'школы (или на страницы Git-хостинга), или, чтобы попробовать на одном компьютере, '
      + 'выполните в распакованной папке «python3 -m http.server» и откройте в браузере адрес, '
      + 'который он напишет (http://localhost:8000/).',
    en: 'The page was opened from a file (its address starts with file://), and browsers do '
      + 'not load a WebAssembly program from a file. Open it through a web server: put the whole '
      + 'folder on the school\'s server (or a Git forge\'s pages), or, to try it on one machine, '
      + 'run "python3 -m http.server" in the unpacked folder and open the address it prints '
      + '(http://localhost:8000/).',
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
};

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
}

// The browser's languages in the order the user set them, as a desktop's LANGUAGE lists them.
function systemLanguages() {
  const list = (navigator.languages && navigator.languages.length) ? navigator.languages
                                                                   : [navigator.language || 'ru'];
  return list.map(l => l.replace('-', '_'));
}

// The modes that the page's address turns on for this start (?questions, ?explain, or both:
// ?questions&explain), as the program's command line turns them on.
function modeArguments() {
  const asked = new URLSearchParams(location.search);
  return ['questions', 'explain'].filter(mode => asked.has(mode)).map(mode => '--' + mode);
}

// Qt's own accessibility is off until a visually hidden button of its own is pressed; the
// program gives a screen reader its own controls instead (#controls), so Qt's button is kept
// out of the way of the keyboard and the screen reader.
// (Qt's windows are in the shadow root of an element of its own, which is watched too.)
function hideQtEnableButtons(root) {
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
    new MutationObserver(() => {
      for (const e of r.querySelectorAll('*'))
        if (e.shadowRoot)
          watch(e.shadowRoot);
      hide();
    }).observe(r, { childList: true, subtree: true });
  };
  watch(root);
}

// The window in the middle of the page, on whole pixels (a canvas half a pixel off is blurred),
// at the size of its container (906 by 541, taller with a mode on: web/web_page.cpp sizes it).
function centre(screen) {
  const place = () => {
    const size = getComputedStyle(screen);
    screen.style.left = Math.max(0, Math.floor((document.documentElement.clientWidth - parseFloat(size.width)) / 2)) + 'px';
    screen.style.top = Math.max(0, Math.floor((document.documentElement.clientHeight - parseFloat(size.height)) / 2)) + 'px';
  };
  place();
  window.addEventListener('resize', place);
}

async function startPage() {
  if (location.protocol === 'file:')
    return showMessage('file');
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function'
      || typeof window.qtLoad !== 'function' || typeof window.ifdemo_entry !== 'function')
    return showMessage(typeof WebAssembly !== 'object' ? 'noWasm' : 'failed',
                       'if-demo.js / qtloader.js');
  const screen = document.getElementById('screen');
  hideQtEnableButtons(screen);
  centre(screen);
  const languages = systemLanguages();
  try {
    window.ifdemo = await qtLoad({
      arguments: modeArguments(),
      qt: {
        containerElements: [screen],
        preload: [],
        entryFunction: window.ifdemo_entry,
        environment: { LANGUAGE: languages.join(':'), LANG: languages[0] + '.UTF-8' },
        onLoaded: () => {
          performance.mark('ifdemo-loaded'); // the module compiled and started: bench/web.js
          document.getElementById('message').hidden = true;
          screen.hidden = false;
        },
        onExit: exit => {
          if (exit.crashed || exit.code)
            showMessage('failed', exit.text || ('exit ' + exit.code));
        },
      },
    });
  } catch (e) {
    console.error(e);
    showMessage('failed', String(e && e.message || e));
  }
}
