// SPDX-License-Identifier: GPL-3.0-or-later
// The program's page in headless Chromium, opened from file:// as a teacher
// opens it: for a table of start options in the address, both views equal,
// pixel for pixel, the views of the desktop program's --export of the same
// settings on the screen whose client area the viewport is; at a device
// pixel ratio of 2 each picture pixel is a block and the controls keep the
// browser's own drawing; keys and clicks through
// the browser's input events; the window's picture that "Bild speichern …"
// downloads equals the whole export, controls included (Tab, End and the W accelerator on the sliders,
// a value typed into a field with Enter, a mode by its accelerator, the spin
// buttons, Esc for Ende), each checked against the desktop's pictures of the
// settings the controls then show; bad start options shown with a start
// with the rest; Ende and starting again.
//   node program_test.js --page=build-web/interferenz.html --program=build/interferenz [--work=DIR]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {execFileSync} = require('child_process');
const h = require('./harness');

const opt = h.options();
const work = opt.work || fs.mkdtempSync(path.join(process.env.TMPDIR || os.tmpdir(), 'interferenz-web-'));

// The desktop's frame around the client area: a 19 px caption (and 8 px of
// frame that the screen's size leaves out).
const CAPTION = 19;

let exportCount = 0;
// The desktop program's runtime folder, private as it must be.
const runtime = path.join(work, 'runtime');
fs.mkdirSync(runtime, {recursive: true, mode: 0o700});
// The desktop program's picture of the window for these settings.
function exportPicture(settings, screen) {
  return h.readPng(exportFile(settings, screen, '--export', '.png'));
}

// The file the desktop writes with option (--export, --table) for settings
// on screen, without a display: its name.
function exportFile(settings, screen, option, suffix) {
  const file = path.join(work, 'export-' + exportCount++ + suffix);
  const args = [option, file, '--screen', screen.width + 'x' + screen.height];
  for (const [name, value] of Object.entries(settings)) {
    if (value === true) args.push('--' + name); else args.push('--' + name, String(value));
  }
  execFileSync(opt.program, args, {env: Object.assign({}, process.env,
    {QT_QPA_PLATFORM: 'offscreen', HOME: work, XDG_RUNTIME_DIR: runtime}), stdio: ['ignore', 'ignore', 'pipe']});
  return file;
}

// The page at the viewport whose window is the desktop's on screen; its
// screen as that one.
async function openPage(browser, query, screen, ratio = 1) {
  const tab = await browser.newPage();
  const errors = [];
  tab.on('pageerror', (e) => errors.push(String(e)));
  tab.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  tab.requests = [];
  tab.on('request', (r) => tab.requests.push(r.url()));
  await h.emulate(tab, {width: screen.width, height: screen.height - CAPTION, ratio,
                       screenWidth: screen.width, screenHeight: screen.height});
  await h.goto(tab, 'file://' + path.resolve(opt.page) + query);
  await tab.waitForFunction(() => window.interferenzPage && (window.interferenzPage.ready || window.interferenzPage.problems),
                            {timeout: 30000});
  tab.errors = errors;
  return tab;
}

// What the page's controls show.
async function controls(tab) {
  return tab.evaluate(() => {
    const sliders = [...document.querySelectorAll('.ifz-scrollbar')];
    const fields = [...document.querySelectorAll('.ifz-spinedit')];
    const radios = [...document.querySelectorAll('.ifz-radio')];
    const active = document.activeElement;
    const at = active && active.closest ? active.closest('[data-ifz]') : null;
    return {
      pathDifference: Number(sliders[0].getAttribute('aria-valuenow')),
      pathDifferenceMax: Number(sliders[0].getAttribute('aria-valuemax')),
      wavelength: Number(sliders[1].getAttribute('aria-valuenow')),
      slits: fields[0].querySelector('input').value,
      open: fields[1].querySelector('input').value,
      openShown: !fields[1].hidden,
      mode: ['grating', 'single', 'multi'][radios.findIndex((r) => r.getAttribute('aria-checked') === 'true')],
      focus: at ? (at.classList.contains('ifz-scrollbar') ? 'slider' + sliders.indexOf(at)
                 : at.classList.contains('ifz-spinedit') || at.closest('.ifz-spinedit') ? 'field' + fields.indexOf(at.closest('.ifz-spinedit'))
                 : at.classList.contains('ifz-radio') ? 'radio' + radios.indexOf(at)
                 : at.className) : 'none',
    };
  });
}

// Once the path difference is reached and what was drawn is on the page.
async function settled(tab, pathDifference) {
  await tab.waitForFunction((d) => {
    const s = document.querySelector('.ifz-scrollbar');
    return s && Number(s.getAttribute('aria-valuenow')) === d && !InterferenzKit.flushQueued;
  }, {timeout: 20000}, pathDifference);
  // The flush runs after the event; two frames later it has long run.
  await tab.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await tab.waitForFunction(() => !InterferenzKit.flushQueued, {timeout: 20000});
}

// The views' pictures, where the page has them.
function views(tab) {
  return h.views(tab);
}

// Both views equal the desktop's picture of these settings.
async function viewsAreTheDesktops(tab, settings, screen, what) {
  const desktop = exportPicture(settings, screen);
  const shown = await views(tab);
  h.check(shown.length === 2, what + ': two views', shown.length);
  for (const [i, v] of shown.entries()) {
    const diff = v.left + v.width <= desktop.width && v.top + v.height <= desktop.height
      ? h.compare(v, 0, 0, desktop, v.left, v.top, v.width, v.height) : {outside: [v.left, v.top, v.width, v.height]};
    h.check(diff === null, what + ': the ' + (i ? 'phasor view' : 'chart') + ' is the desktop export pixel for pixel', diff);
  }
}

// The window's picture that "Bild speichern …" downloads: through the
// chart's menu by the mouse, as a person saves it.
let downloadCount = 0;
async function savedPicture(tab) {
  const downloads = path.join(work, 'downloads-' + downloadCount++);
  fs.mkdirSync(downloads);
  await h.allowDownloads(tab, downloads);
  const chart = await tab.$eval('canvas.ifz-view', (c) => { const r = c.getBoundingClientRect(); return {x: r.left, y: r.top}; });
  if (!await h.openMenu(tab, chart.x + 60, chart.y + 60)) return null;
  const entries = await h.until(async () => {
    const l = await tab.$$('.interferenz-menu:not([hidden]) li[tabindex]');
    return l.length === 7 ? l : null;
  }, 'the menu');
  await entries[1].click();
  return h.downloaded(tab, downloads, 'interferenz.png');
}

// The window's picture that "Bild kopieren" hands the clipboard, as the
// clipboard takes it.
async function copiedPicture(tab) {
  if (!await h.clipboardPermission(tab, 'granted')) return null;
  // Headless Firefox's content process crashes (SIGSEGV) some time after
  // a picture went onto its clipboard: there the test takes what the page
  // hands over and keeps it from the clipboard.
  const onto = h.ENGINE !== 'firefox';
  if (!onto) h.notPossible('Bild kopieren onto the headless browser\'s clipboard (checked: the picture the page hands it)');
  await tab.evaluate((onto) => {
    const write = navigator.clipboard.write.bind(navigator.clipboard);
    navigator.clipboard.write = async (items) => {
      const bytes = new Uint8Array(await (await items[0].getType('image/png')).arrayBuffer());
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      window.copiedPng = btoa(text);
      return onto ? write(items) : undefined;
    };
  }, onto);
  const chart = await tab.$eval('canvas.ifz-view', (c) => { const r = c.getBoundingClientRect(); return {x: r.left, y: r.top}; });
  await h.openMenu(tab, chart.x + 60, chart.y + 60);
  const entries = await h.until(async () => {
    const l = await tab.$$('.interferenz-menu:not([hidden]) li[tabindex]');
    return l.length === 7 ? l : null;
  }, 'the menu');
  await entries[0].click();
  const bytes = await h.until(() => tab.evaluate(() => window.copiedPng || null), 'the copy');
  const file = path.join(work, 'copied-' + downloadCount++ + '.png');
  fs.writeFileSync(file, Buffer.from(bytes, 'base64'));
  return h.readPng(file);
}

// The saved (and once the copied) picture is the desktop's export, every
// pixel, controls included.
async function windowIsTheDesktops(tab, settings, screen, what, copyToo = false) {
  const saved = await savedPicture(tab);
  if (!saved) return h.check(false, what + ': the window\'s picture saved by its menu');
  const desktop = exportPicture(settings, screen);
  if (copyToo) {
    const copied = await copiedPicture(tab);
    if (copied) {
      h.check(copied.width === desktop.width && copied.height === desktop.height &&
              h.compare(copied, 0, 0, desktop, 0, 0, desktop.width, desktop.height) === null,
              what + ': Bild kopieren gives the desktop export pixel for pixel, controls included');
      h.check(copied.bytes <= 1.5 * desktop.bytes, what + ': the copied PNG (' + copied.bytes +
              ' bytes) is at most 1.5 times the export\'s (' + desktop.bytes + ')');
    }
  }
  h.check(saved.bytes <= 1.5 * desktop.bytes, what + ': the saved PNG (' + saved.bytes +
          ' bytes) is at most 1.5 times the export\'s (' + desktop.bytes + ')');
  const same = saved.width === desktop.width && saved.height === desktop.height;
  h.check(same, what + ': the saved picture has the export\'s size', [saved.width, saved.height, desktop.width, desktop.height]);
  if (same) {
    const diff = h.compare(saved, 0, 0, desktop, 0, 0, desktop.width, desktop.height);
    h.check(diff === null, what + ': Bild speichern … is the desktop export pixel for pixel, controls included', diff);
  }
}

// What the screen shows of the page at a ratio of 1, as the browser drew it.
let shotCount = 0;
async function screenPicture(tab) {
  const file = path.join(work, 'screen-' + shotCount++ + '.png');
  await tab.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await tab.screenshot({path: file});
  return h.readPng(file);
}

// The screen shows the desktop's window: the views and the controls, every
// pixel of the viewport (the window over the screen's edges is not shown).
async function screenIsTheDesktops(tab, desktop, what) {
  const shown = await screenPicture(tab);
  const diff = h.compare(shown, 0, 0, desktop, 0, 0, shown.width, shown.height);
  h.check(diff === null, what + ': the screen is the desktop\'s window pixel for pixel, controls included', diff);
}

// The settings the page's controls show, as the command line names them.
function settingsOf(c) {
  const s = {mode: c.mode, slits: c.slits, wavelength: c.wavelength, 'path-difference': c.pathDifference};
  if (c.mode === 'multi') s.open = c.open;
  return s;
}

const TABLE = [
  {query: '', settings: {}},
  {query: '?mode=single&path-difference=300', settings: {mode: 'single', 'path-difference': 300}},
  {query: '?mode=multi&slits=3&open=40&wavelength=120&path-difference=200',
   settings: {mode: 'multi', slits: 3, open: 40, wavelength: 120, 'path-difference': 200}},
  {query: '?mode=multi&slits=7&open=15&wavelength=57&path-difference=450',
   settings: {mode: 'multi', slits: 7, open: 15, wavelength: 57, 'path-difference': 450}},
  {query: '?mode=grating&slits=2&wavelength=200&path-difference=120',
   settings: {mode: 'grating', slits: 2, wavelength: 200, 'path-difference': 120}},
  {query: '?mode=multi&slits=12&open=75&wavelength=33&path-difference=99999',
   settings: {mode: 'multi', slits: 12, open: 75, wavelength: 33, 'path-difference': 99999}, end: true},
  {query: '?mode=single&wavelength=90&path-difference=250&theory',
   settings: {mode: 'single', wavelength: 90, 'path-difference': 250, theory: true}},
  {query: '?mode=multi&slits=4&open=25&path-difference=180&lang=en',
   settings: {mode: 'multi', slits: 4, open: 25, 'path-difference': 180, lang: 'en'}},
];
const SCREENS = [{width: 1024, height: 768}, {width: 1280, height: 1024}];

async function pixelsMatchTheDesktop(browser) {
  for (const screen of SCREENS) {
    for (const row of screen.width === 1024 ? TABLE : TABLE.slice(0, 3)) {
      const what = screen.width + 'x' + screen.height + (row.query || ' (no options)');
      const tab = await openPage(browser, row.query, screen);
      const c = await controls(tab);
      const wanted = row.end ? c.pathDifferenceMax : (row.settings['path-difference'] || 0);
      await settled(tab, wanted);
      await viewsAreTheDesktops(tab, row.settings, screen, what);
      await windowIsTheDesktops(tab, row.settings, screen, what, row === TABLE[2]);
      await screenIsTheDesktops(tab, exportPicture(row.settings, screen), what);
      h.noErrors(tab, what + ': no errors on the console');
      const lang = await tab.evaluate(() => [document.documentElement.lang, document.documentElement.getAttribute('translate')]);
      h.check(lang[0] === (row.settings.lang || 'de') && lang[1] === 'no', what + ': the page\'s language, not to be translated', lang);
      h.nothingOutside(tab, what + ': the page asks for nothing outside itself');
      await tab.close();
    }
  }
}

// At a device pixel ratio of 2 every picture pixel is a 2 x 2 block of the
// canvas's own pixels, the same colour, never smoothed.
async function crispAtRatioTwo(browser) {
  if (h.cannot('a device pixel ratio')) {
    h.notPossible('a device pixel ratio of 2 (the driver cannot set one)');
    return;
  }
  const screen = SCREENS[0];
  const tab = await openPage(browser, '?mode=multi&slits=3&open=40&path-difference=200', screen, 2);
  await settled(tab, 200);
  const result = await tab.evaluate(() => [...document.querySelectorAll('canvas.ifz-view')].map((c) => {
    const p = InterferenzKit.pixels(c.id);
    const shown = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let wrong = 0;
    for (let y = 0; y < c.height; ++y) {
      for (let x = 0; x < c.width; ++x) {
        const i = 4 * (y * c.width + x), j = 4 * ((y >> 1) * p.width + (x >> 1));
        if (shown[i] !== p.data[j] || shown[i + 1] !== p.data[j + 1] || shown[i + 2] !== p.data[j + 2]) ++wrong;
      }
    }
    return {size: [c.width, c.height], css: [c.style.width, c.style.height], picture: [p.width, p.height], wrong};
  }));
  const controlsLook = await tab.evaluate(() => ({
    drawn: document.getElementById('interferenz-window').classList.contains('ifz-drawn'),
    layer: document.querySelector('.ifz-look') ? getComputedStyle(document.querySelector('.ifz-look')).display : 'none',
    caption: getComputedStyle(document.querySelector('.ifz-button')).color,
  }));
  h.check(!controlsLook.drawn && controlsLook.layer === 'none' && controlsLook.caption === 'rgb(0, 0, 0)',
          'ratio 2: the controls keep the browser\'s own sharp drawing', controlsLook);
  for (const v of result) {
    h.check(v.size[0] === 2 * v.picture[0] && v.size[1] === 2 * v.picture[1] && v.css[0] === v.picture[0] + 'px',
            'ratio 2: the canvas has device pixels, the view its layout size', v);
    h.check(v.wrong === 0, 'ratio 2: every picture pixel is a 2 x 2 block of its colour', v.wrong);
  }
  await tab.close();
}

// Drawn at a ratio of 1, where the view's canvas alone takes each new
// picture, then the ratio turns 2 (a zoom, another screen): the views show
// the same pictures in 2 x 2 blocks, and they are still the desktop's.
async function ratioChangeKeepsThePictures(browser) {
  if (h.cannot('a change of the device pixel ratio')) {
    h.notPossible('a change of the device pixel ratio as a zoom makes it (the driver\'s emulation cannot)');
    return;
  }
  const screen = SCREENS[0];
  const tab = await openPage(browser, '?mode=multi&slits=3&open=40', screen);
  await settled(tab, 0);
  await key(tab, 'End');
  const c = await controls(tab);
  await settled(tab, c.pathDifferenceMax);
  const settings = settingsOf(await controls(tab));
  await h.emulate(tab, {width: screen.width, height: screen.height - CAPTION, ratio: 2,
                        screenWidth: screen.width, screenHeight: screen.height});
  await tab.waitForFunction(() => [...document.querySelectorAll('canvas.ifz-view')].every((c) =>
    c.width === 2 * parseInt(c.style.width, 10)), {timeout: 20000});
  const wrong = await tab.evaluate(() => [...document.querySelectorAll('canvas.ifz-view')].map((c) => {
    const p = InterferenzKit.pixels(c.id);
    const shown = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let y = 0; y < c.height; ++y) {
      for (let x = 0; x < c.width; ++x) {
        const i = 4 * (y * c.width + x), j = 4 * ((y >> 1) * p.width + (x >> 1));
        if (shown[i] !== p.data[j] || shown[i + 1] !== p.data[j + 1] || shown[i + 2] !== p.data[j + 2]) ++n;
      }
    }
    return n;
  }));
  h.check(wrong.every((n) => n === 0), 'ratio 1, then 2: every picture pixel is a 2 x 2 block of its colour', wrong);
  await viewsAreTheDesktops(tab, settings, screen, 'ratio 1, then 2');
  await tab.close();
}

// At device pixel ratios whose blocks are of unequal size, after keys have
// changed the pictures (only what changed goes to the canvas): every device
// pixel has the colour of the picture pixel its centre lies in, and the
// pictures are the desktop's.
async function crispAfterKeysAtUnequalRatios(browser) {
  if (h.cannot('a device pixel ratio')) {
    h.notPossible('device pixel ratios of 1.25 and 1.5 (the driver cannot set one)');
    return;
  }
  const screen = SCREENS[0];
  for (const ratio of [1.25, 1.5]) {
    const what = 'ratio ' + ratio + ', End, then Left three times';
    const tab = await openPage(browser, '?mode=multi&slits=3&open=40', screen, ratio);
    await settled(tab, 0);
    await key(tab, 'End');
    const c = await controls(tab);
    await settled(tab, c.pathDifferenceMax);
    for (let i = 0; i < 3; ++i) await key(tab, 'ArrowLeft');
    await settled(tab, c.pathDifferenceMax - 3);
    const wrong = await tab.evaluate(() => [...document.querySelectorAll('canvas.ifz-view')].map((v) => {
      const p = InterferenzKit.pixels(v.id);
      const shown = v.getContext('2d').getImageData(0, 0, v.width, v.height).data;
      let n = 0;
      for (let y = 0; y < v.height; ++y) {
        const py = Math.min(p.height - 1, Math.floor((y + 0.5) * p.height / v.height));
        for (let x = 0; x < v.width; ++x) {
          const px = Math.min(p.width - 1, Math.floor((x + 0.5) * p.width / v.width));
          const i = 4 * (y * v.width + x), j = 4 * (py * p.width + px);
          if (shown[i] !== p.data[j] || shown[i + 1] !== p.data[j + 1] || shown[i + 2] !== p.data[j + 2]) ++n;
        }
      }
      return {size: [v.width, v.height], picture: [p.width, p.height], wrong: n};
    }));
    h.check(wrong.every((v) => v.wrong === 0 && v.size[0] === Math.round(v.picture[0] * ratio)),
            what + ': every device pixel has the colour of the picture pixel its centre lies in', wrong);
    await viewsAreTheDesktops(tab, settingsOf(await controls(tab)), screen, what);
    await tab.close();
  }
}

async function key(tab, name, modifiers = []) {
  for (const m of modifiers) await tab.keyboard.down(m);
  await tab.keyboard.press(name);
  for (const m of modifiers.slice().reverse()) await tab.keyboard.up(m);
}

// Keys and clicks as a person gives them, through the browser's input events.
async function keysAndClicks(browser) {
  const screen = SCREENS[0];
  const tab = await openPage(browser, '', screen);
  await settled(tab, 0);
  let c = await controls(tab);
  h.check(c.focus === 'slider0', 'the path difference slider has the focus at the start', c.focus);

  for (let i = 0; i < 3; ++i) await key(tab, 'ArrowRight');
  await key(tab, 'ArrowDown');
  await key(tab, 'ArrowLeft');
  await key(tab, 'PageDown');
  await key(tab, 'PageUp');
  await key(tab, 'PageDown');
  await settled(tab, 4);
  c = await controls(tab);
  h.check(c.pathDifference === 4, 'three times Right, Down, Left, Page Down, Page Up, Page Down: 4', c.pathDifference);
  await viewsAreTheDesktops(tab, settingsOf(c), screen, 'arrow and Page keys on the slider');

  // W leads to the wavelength slider, which is no tab stop.
  await key(tab, 'w');
  c = await controls(tab);
  h.check(c.focus === 'slider1', 'W gives the wavelength slider the focus', c.focus);
  // A new wavelength draws everything anew, and the focus goes back to the
  // path difference slider.
  await key(tab, 'ArrowRight');
  await tab.waitForFunction(() => Number(document.querySelectorAll('.ifz-scrollbar')[1].getAttribute('aria-valuenow')) === 121,
                            {timeout: 20000});
  c = await controls(tab);
  h.check(c.focus === 'slider0', 'after the wavelength changed, the path difference slider has the focus', c.focus);
  await settled(tab, c.pathDifference);
  await viewsAreTheDesktops(tab, settingsOf(c), screen, 'the wavelength slider by keys');

  // The multiple slit by its accelerator.
  await key(tab, 'v', ['Alt']);
  await tab.waitForFunction(() => document.querySelectorAll('.ifz-radio')[2].getAttribute('aria-checked') === 'true',
                            {timeout: 20000});
  c = await controls(tab);
  h.check(c.mode === 'multi' && c.openShown && c.focus === 'slider0',
          'Alt+V selects Vielfachspalt, the open fraction shows, the redrawing sends the focus to the slider', c);
  await settled(tab, c.pathDifference);
  await viewsAreTheDesktops(tab, settingsOf(c), screen, 'Alt+V');

  // A value typed into the field with Enter; letters are refused.
  await tab.click('.ifz-spinedit input');
  c = await controls(tab);
  h.check(c.focus === 'field0', 'a click into the slit count gives it the focus', c.focus);
  await key(tab, 'a', ['Control']);
  await tab.keyboard.type('x6');
  c = await controls(tab);
  h.check(c.slits === '6', 'typed "x6" over the selection leaves 6 (the letter is refused)', c.slits);
  await key(tab, 'Enter');
  await tab.waitForFunction(() => !InterferenzKit.flushQueued, {timeout: 20000});
  c = await controls(tab);
  await settled(tab, c.pathDifference);
  await viewsAreTheDesktops(tab, settingsOf(c), screen, 'six slits typed with Enter');

  // The spin buttons step by one.
  const up = await tab.$('.ifz-spinedit .ifz-up');
  await up.click();
  await tab.waitForFunction(() => document.querySelector('.ifz-spinedit input').value === '7', {timeout: 20000});
  c = await controls(tab);
  h.check(c.slits === '7' && c.focus === 'field0', 'the up button makes 7, the field keeps the focus', c);

  // Tab leaves the field for Ende, but the field's exit draws everything
  // anew, which sends the focus on to the path difference slider.
  await key(tab, 'Tab');
  c = await controls(tab);
  h.check(c.focus === 'slider0', 'Tab from the slit count: its exit sends the focus to the slider', c.focus);
  // Shift+Tab from the first tab stop goes round to the last one.
  if (h.cannot('Shift+Tab')) {
    h.notPossible('Shift+Tab (WebKitWebDriver sends it as an "Unidentified" key): the open fraction by a click instead');
    await (await tab.$$('.ifz-spinedit input'))[1].click();
  } else {
    await key(tab, 'Tab', ['Shift']);
  }
  c = await controls(tab);
  h.check(c.focus === 'field1', (h.cannot('Shift+Tab') ? 'a click' : 'Shift+Tab from the slider goes round') +
          ' to the open fraction', c.focus);
  await settled(tab, c.pathDifference);
  await viewsAreTheDesktops(tab, settingsOf(c), screen, 'seven slits by the spin button');

  // End on the path difference slider, which the open fraction's exit focuses.
  await key(tab, 'Tab', h.cannot('Shift+Tab') ? [] : ['Shift']);
  c = await controls(tab);
  h.check(c.focus === 'slider0', (h.cannot('Shift+Tab') ? 'Tab' : 'Shift+Tab') +
          ' from the open fraction: its exit sends the focus to the slider', c.focus);
  await key(tab, 'End');
  await settled(tab, c.pathDifferenceMax);
  c = await controls(tab);
  await viewsAreTheDesktops(tab, settingsOf(c), screen, 'End on the slider');

  // Esc presses Ende (the cancel button) wherever the key is not the control's own.
  await key(tab, 'Escape');
  const ended = await tab.waitForFunction(() => {
    const e = document.getElementById('interferenz-ended');
    return e && !document.getElementById('interferenz-window').offsetParent ? e.textContent : '';
  }, {timeout: 20000}).then((v) => v.jsonValue());
  h.check(/Das Programm ist beendet\./.test(ended), 'Esc on Ende ends the program: the page says so in German', ended);
  await Promise.all([tab.waitForNavigation({timeout: 30000}), tab.click('#interferenz-ended button')]);
  await tab.waitForFunction(() => window.interferenzPage && window.interferenzPage.ready, {timeout: 30000});
  c = await controls(tab);
  h.check(c.mode === 'grating' && c.pathDifference === 0, 'Neu starten starts the program again', c);
  h.noErrors(tab, 'keys and clicks: no errors on the console');
  await tab.close();
}

// Esc in the field stays there; a field's exit runs its rules.
async function escapeStaysInTheField(browser) {
  const tab = await openPage(browser, '', SCREENS[0]);
  await settled(tab, 0);
  await tab.click('.ifz-spinedit input');
  await key(tab, 'Escape');
  const shown = await tab.evaluate(() => !!document.getElementById('interferenz-window').offsetParent);
  h.check(shown, 'Esc in the slit count does not end the program', shown);
  await tab.close();
}

// The value field as drawn: a real input (the touch keyboard comes for it)
// lies see-through over the desktop's field, whose text, focus frame and
// cursor the screen shows, at the caret's place, as the window's picture has them.
async function drawnField(browser) {
  const tab = await openPage(browser, '', SCREENS[0]);
  await settled(tab, 0);
  await tab.click('.ifz-spinedit input', {count: 3});
  await tab.keyboard.type('12');
  await h.until(async () => (await controls(tab)).slits === '12', 'the typed value');
  const input = await tab.$eval('.ifz-spinedit input', (e) => {
    const s = getComputedStyle(e), r = e.getBoundingClientRect(), f = e.parentElement.getBoundingClientRect();
    return {tag: e.tagName, mode: e.inputMode, focused: document.activeElement === e, color: s.color,
            caret: s.caretColor, over: r.left >= f.left && r.right <= f.right && r.top >= f.top && r.bottom <= f.bottom && r.width > 20};
  });
  h.check(input.tag === 'INPUT' && input.mode === 'numeric' && input.focused && input.over,
          'the field is a focused numeric input over the drawn field', input);
  h.check(input.color === 'rgba(0, 0, 0, 0)' && input.caret === 'rgba(0, 0, 0, 0)',
          'the input\'s own text and caret are see-through', input);
  const area = await tab.$eval('.ifz-spinedit', (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
  const atEnd = await screenPicture(tab);
  await key(tab, 'Home');
  await tab.waitForFunction(() => document.activeElement.selectionStart === 0 && !InterferenzKit.flushQueued, {timeout: 20000});
  const atStart = await screenPicture(tab);
  h.check(h.compare(atEnd, area[0], area[1], atStart, area[0], area[1], area[2], area[3]) !== null,
          'Home moves the drawn cursor');
  const saved = await savedPicture(tab);
  if (saved) {
    const diff = h.compare(atStart, 0, 0, saved, 0, 0, atStart.width, atStart.height);
    h.check(diff === null, 'the screen with the focused field and its cursor is the window\'s picture of it', diff);
  }
  // Shift+Tab to the radio button: the keyboard's focus frame, drawn as the picture has it.
  const before = await screenPicture(tab);
  // (Forward, each field's exit sends the focus back to the slider.)
  let radio = null;
  if (h.cannot('Shift+Tab')) {
    h.notPossible('Shift+Tab (WebKitWebDriver sends it as an "Unidentified" key): the radio button\'s keyboard focus frame');
  } else {
    for (let i = 0; i < 8 && !(await tab.evaluate(() => document.activeElement.classList.contains('ifz-radio'))); ++i) {
      await key(tab, 'Tab', ['Shift']);
    }
    radio = await tab.evaluate(() => {
      const r = document.activeElement.getBoundingClientRect();
      return document.activeElement.classList.contains('ifz-radio') ? [r.left, r.top, r.width, r.height] : null;
    });
    h.check(radio !== null, 'Shift+Tab reaches the checked radio button', radio);
  }
  if (radio) {
    await tab.waitForFunction(() => !InterferenzKit.flushQueued, {timeout: 20000});
    const marked = await screenPicture(tab);
    h.check(h.compare(marked, radio[0], radio[1], before, radio[0], radio[1], radio[2], radio[3]) !== null,
            'the radio button focused by the keyboard shows the focus frame');
    const picture = await savedPicture(tab);
    h.check(picture && h.compare(marked, 0, 0, picture, 0, 0, marked.width, marked.height) === null,
            'the screen with the keyboard\'s focus on the radio button is the window\'s picture of it');
  }
  h.noErrors(tab, 'drawn field: no errors on the console');
  await tab.close();
}

// Bad parameters: one sentence each, then a start with the good ones.
async function badStartOptions(browser) {
  for (const lang of ['de', 'en']) {
    const query = '?mode=multi&slits=zwei&open=40&colour=blau' + (lang === 'en' ? '&lang=en' : '');
    const tab = await openPage(browser, query, SCREENS[0]);
    const text = await tab.$eval('#interferenz-problems', (e) => e.textContent);
    const items = await tab.$$eval('#interferenz-problems li', (list) => list.map((l) => l.textContent));
    h.check(items.length === 2, lang + ': one sentence for each bad parameter', items);
    h.check(lang === 'de' ? /Adresse dieser Seite/.test(text) && /Mit den übrigen Angaben starten/.test(text)
                          : /address of this page/.test(text) && /Start with the other settings/.test(text),
            lang + ': the message and its button in the language', text);
    h.check(items.some((i) => i.includes('zwei')) && items.some((i) => i.includes('colour')),
            lang + ': the sentences name what the address says', items);
    await tab.click('#interferenz-problems button');
    await tab.waitForFunction(() => window.interferenzPage && window.interferenzPage.ready, {timeout: 30000});
    const c = await controls(tab);
    h.check(c.mode === 'multi' && c.open === '40' && c.slits === '4', lang + ': the program starts with the rest', c);
    await settled(tab, 0);
    await viewsAreTheDesktops(tab, {mode: 'multi', open: 40, lang}, SCREENS[0], lang + ': started with the rest');
    h.noErrors(tab, lang + ': bad options: no errors on the console');
    await tab.close();
  }
}

// The mouse and touch on the controls: the slider's arrow buttons and track
// move it by one, its thumb follows a drag by mouse and by touch; the spin
// buttons step; a click selects a mode.
async function mouseAndTouch(browser) {
  const screen = SCREENS[0];
  const tab = await openPage(browser, '', screen);
  await settled(tab, 0);
  const parts = await tab.evaluate(() => {
    const box = (el) => { const r = el.getBoundingClientRect(); return {x: r.left, y: r.top, w: r.width, h: r.height}; };
    const s = document.querySelector('.ifz-scrollbar');
    return {back: box(s.querySelector('.ifz-back')), forward: box(s.querySelector('.ifz-forward')),
            track: box(s.querySelector('.ifz-track')), thumb: box(s.querySelector('.ifz-thumb'))};
  });
  const centre = (b) => [b.x + b.w / 2, b.y + b.h / 2];
  await tab.mouse.click(...centre(parts.forward));
  await tab.mouse.click(...centre(parts.forward));
  await tab.mouse.click(...centre(parts.back));
  let c = await controls(tab);
  h.check(c.pathDifference === 1, 'the arrow buttons: forward, forward, back make 1', c.pathDifference);
  // A short press into the track, right of the thumb: one step towards the pointer.
  await tab.mouse.click(parts.track.x + parts.track.w - 20, parts.track.y + parts.track.h / 2);
  c = await controls(tab);
  h.check(c.pathDifference === 2, 'a click into the track moves by one', c.pathDifference);
  // The thumb dragged to the middle of its way: the position in the middle.
  const thumb = await tab.$eval('.ifz-thumb', (t) => { const r = t.getBoundingClientRect(); return {x: r.left, y: r.top, w: r.width, h: r.height}; });
  const free = parts.track.w - thumb.w;
  const [tx, ty] = centre(thumb);
  await tab.mouse.move(tx, ty);
  await tab.mouse.down();
  await tab.mouse.move(tx + free / 4, ty, {steps: 4});
  await tab.mouse.move(parts.track.x + thumb.w / 2 + free / 2, ty, {steps: 4});
  await tab.mouse.up();
  c = await controls(tab);
  const middle = Math.round(c.pathDifferenceMax / 2);
  h.check(Math.abs(c.pathDifference - middle) <= 1, 'a drag of the thumb to the middle: the middle position', [c.pathDifference, middle]);
  await settled(tab, c.pathDifference);
  await viewsAreTheDesktops(tab, settingsOf(c), screen, 'after dragging the thumb');
  // By touch: the thumb follows a finger to the track's end.
  if (h.cannot('touch')) {
    h.notPossible('touch (the driver\'s touches reach the page as a mouse\'s): a touch drag of the thumb');
  } else {
    const t2 = await tab.$eval('.ifz-thumb', (t) => { const r = t.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; });
    await tab.touchscreen.touchStart(t2[0], t2[1]);
    await tab.touchscreen.touchMove(t2[0] + 50, t2[1]);
    await tab.touchscreen.touchMove(parts.track.x + parts.track.w + 40, t2[1]);
    await tab.touchscreen.touchEnd();
    c = await controls(tab);
    h.check(c.pathDifference === c.pathDifferenceMax, 'a touch drag of the thumb to the end: the last position', c.pathDifference);
  }
  // A mode by a click; then the spin buttons of the open fraction.
  const radios = await tab.$$('.ifz-radio');
  await radios[1].click();
  c = await controls(tab);
  h.check(c.mode === 'single', 'a click on Einzelspalt selects it', c.mode);
  await radios[2].click();
  const downs = await tab.$$('.ifz-spinedit .ifz-down');
  await downs[1].click();
  await downs[1].click();
  c = await controls(tab);
  h.check(c.mode === 'multi' && c.open === '23', 'Vielfachspalt by a click, the open fraction stepped down twice: 23', c);
  // A click on Ende ends the program.
  await tab.click('.ifz-button');
  const ended = await tab.waitForFunction(() => {
    const e = document.getElementById('interferenz-ended');
    return e ? e.textContent : '';
  }, {timeout: 20000}).then((v) => v.jsonValue());
  h.check(/Das Programm ist beendet\./.test(ended) && /Neu starten/.test(ended), 'a click on Ende ends the program', ended);
  h.noErrors(tab, 'mouse and touch: no errors on the console');
  await tab.close();
}

// The window follows the viewport: laid out anew on every change as the
// desktop's window on that screen; below 640 x 480 laid out as that, and the
// page scrolls.
async function viewportChanges(browser) {
  const tab = await openPage(browser, '?mode=multi&slits=3&open=40&path-difference=150', SCREENS[0]);
  await settled(tab, 150);
  const to = async (width, height) => {
    await h.emulate(tab, {width, height, screenWidth: Math.max(width, 640), screenHeight: Math.max(height + CAPTION, 480)});
    await tab.waitForFunction((w) => innerWidth === w && Math.round(document.querySelector('canvas.ifz-view').getBoundingClientRect().width) === Math.floor((Math.max(w, 640) + 8) / 2),
                              {timeout: 20000}, width);
  };
  // A new size builds the chart up again to the path difference it had,
  // as far as the new maximum allows: wait for that, not for a step on the way.
  await to(1280, 1024 - CAPTION);
  let c = await controls(tab);
  await settled(tab, Math.min(150, c.pathDifferenceMax));
  c = await controls(tab);
  await viewsAreTheDesktops(tab, settingsOf(c), SCREENS[1], 'the viewport grown to 1280 x 1005');
  await to(500, 380);
  c = await controls(tab);
  await settled(tab, Math.min(150, c.pathDifferenceMax));
  c = await controls(tab);
  const scroll = await tab.evaluate(() => [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight]);
  h.check(scroll[0] > 500 && scroll[1] > 380, 'below 640 x 480 the page scrolls', scroll);
  await viewsAreTheDesktops(tab, settingsOf(c), {width: 640, height: 480}, 'the viewport shrunk to 500 x 380: laid out as 640 x 480');
  h.noErrors(tab, 'viewport changes: no errors on the console');
  await tab.close();
}

// The views' menu on the page: by a right click and by Shift+F10; Theoriekurve
// draws the desktop's theory curve; Abspielen plays and Anhalten stops; Bild
// speichern … downloads a PNG of the window whose views are the desktop's.
async function viewsMenu(browser) {
  const screen = SCREENS[0];
  const tab = await openPage(browser, '?mode=multi&slits=3&open=40', screen);
  await settled(tab, 0);
  const items = () => tab.$$eval('.interferenz-menu:not([hidden]) li[tabindex]', (l) => l.map((i) => i.textContent));
  // A click on the open menu's item number n (from 0).
  const choose = async (n) => {
    const entries = await tab.$$('.interferenz-menu:not([hidden]) li[tabindex]');
    await entries[n].click();
  };
  const phasors = await tab.$eval('canvas.ifz-view:last-of-type', (c) => { const r = c.getBoundingClientRect(); return {x: r.left, y: r.top}; });
  await h.openMenu(tab, phasors.x + 200, phasors.y + 200);
  let list = await h.until(async () => { const i = await items(); return i.length ? i : null; }, 'the menu');
  h.check(list.join('|') === 'Bild kopieren|Bild speichern …|Theoriekurve|Abspielen|Bild als SVG speichern …|Messwerte kopieren|Messwerte speichern …', (h.cannot('a right click') ? 'Shift+F10' : 'a right click') + ' opens the views\' menu', list);
  await tab.keyboard.press('Escape');
  await h.until(async () => (await items()).length === 0, 'the menu closed');
  let c = await controls(tab);
  h.check(c.focus === 'slider0', 'Esc closes the menu, the focus is back on the slider', c.focus);

  // The Menu key, and a long press on a touch screen.
  if (h.cannot('the Menu key')) {
    h.notPossible('the Menu key (WebDriver has no key for it; Shift+F10 below opens the same menu)');
  } else {
    await key(tab, 'ContextMenu');
    list = await h.until(async () => { const i = await items(); return i.length ? i : null; }, 'the menu by the Menu key');
    h.check(list.length === 7, 'the Menu key opens the views\' menu', list);
    await tab.keyboard.press('Escape');
    await h.until(async () => (await items()).length === 0, 'the menu closed');
  }
  if (h.cannot('touch')) {
    h.notPossible('touch (the driver\'s touches reach the page as a mouse\'s): a long press on a view');
  } else {
    await tab.touchscreen.touchStart(phasors.x + 150, phasors.y + 150);
    list = await h.until(async () => { const i = await items(); return i.length ? i : null; }, 'the menu by a long press');
    await tab.touchscreen.touchEnd();
    h.check(list.length === 7, 'a long press on a view opens the views\' menu', list);
    await tab.keyboard.press('Escape');
    await h.until(async () => (await items()).length === 0, 'the menu closed');
  }

  // Theoriekurve from the keyboard: the menu opens on its first item.
  await key(tab, 'F10', ['Shift']);
  await h.until(async () => (await items()).length === 7, 'the menu by Shift+F10');
  await key(tab, 'ArrowDown');
  await key(tab, 'ArrowDown');
  await key(tab, 'Enter');
  await tab.waitForFunction(() => !InterferenzKit.flushQueued, {timeout: 20000});
  await settled(tab, 0);
  await viewsAreTheDesktops(tab, {mode: 'multi', slits: 3, open: 40, theory: true}, screen, 'Theoriekurve');

  // Abspielen: the path difference runs on with the display; Anhalten stops it.
  await h.openMenu(tab, phasors.x + 200, phasors.y + 200);
  await h.until(async () => (await items()).length === 7, 'the menu');
  await choose(3);
  await tab.waitForFunction(() => Number(document.querySelector('.ifz-scrollbar').getAttribute('aria-valuenow')) >= 30,
                            {timeout: 20000});
  await h.openMenu(tab, phasors.x + 200, phasors.y + 200);
  list = await h.until(async () => { const i = await items(); return i.length ? i : null; }, 'the menu while playing');
  if (h.cannot('a right click')) {
    // Shift+F10 is a key, and any key ends a play.
    h.notPossible('Anhalten in the menu while playing (no right click, and the key that opens the menu ends the play)');
    h.check(list[3] === 'Abspielen', 'the key that opens the menu ends the play: the item says Abspielen', list);
    await tab.keyboard.press('Escape');
  } else {
    h.check(list[3] === 'Anhalten', 'while playing the item says Anhalten', list);
    await choose(3);
  }
  c = await controls(tab);
  await tab.evaluate(() => new Promise((r) => setTimeout(r, 300)));
  const later = await controls(tab);
  h.check(later.pathDifference === c.pathDifference && c.pathDifference > 0, 'Anhalten stops the play', [c.pathDifference, later.pathDifference]);
  await settled(tab, c.pathDifference);
  await viewsAreTheDesktops(tab, {mode: 'multi', slits: 3, open: 40, theory: true, 'path-difference': c.pathDifference},
                            screen, 'played, then stopped');

  // Saving: a download of the window's picture.
  const downloads = fs.mkdtempSync(path.join(work, 'downloads-'));
  await h.allowDownloads(tab, downloads);
  await h.openMenu(tab, phasors.x + 200, phasors.y + 200);
  await h.until(async () => (await items()).length === 7, 'the menu');
  await choose(1);
  const saved = await h.downloaded(tab, downloads, 'interferenz.png');
  const desktop = exportPicture({mode: 'multi', slits: 3, open: 40, theory: true, 'path-difference': c.pathDifference}, screen);
  h.check(saved.width === desktop.width && saved.height === desktop.height, 'the saved picture is the desktop window\'s size',
          [saved.width, saved.height, desktop.width, desktop.height]);
  h.check(h.compare(saved, 0, 0, desktop, 0, 0, desktop.width, desktop.height) === null,
          'Bild speichern … after play and Anhalten: the PNG is the desktop export\'s, controls included');

  // For worksheets: the SVG and the values as downloads, the values as text
  // on the clipboard, each what the desktop writes for the same settings.
  const played = {mode: 'multi', slits: 3, open: 40, theory: true, 'path-difference': c.pathDifference};
  const downloaded = async (n, name) => {
    await h.openMenu(tab, phasors.x + 200, phasors.y + 200);
    await h.until(async () => (await items()).length === 7, 'the menu');
    await choose(n);
    return h.downloadedFile(tab, downloads, name);
  };
  const svg = await downloaded(4, 'interferenz.svg');
  const desktopSvg = fs.readFileSync(exportFile(played, screen, '--export', '.svg'));
  const firstDiffering = (a, b) => {
    const la = a.toString('utf8').split('\n');
    const lb = b.toString('utf8').split('\n');
    const i = la.findIndex((l, n) => l !== lb[n]);
    return i < 0 ? null : {line: i + 1, page: la[i], desktop: lb[i]};
  };
  h.check(svg.equals(desktopSvg), 'Bild als SVG speichern … downloads the desktop\'s SVG of the same views, byte for byte',
          firstDiffering(svg, desktopSvg));
  const table = fs.readFileSync(exportFile(played, screen, '--table', '.csv'));
  const csv = await downloaded(6, 'interferenz-messwerte.csv');
  h.check(csv.equals(table), 'Messwerte speichern … downloads the desktop\'s table, byte for byte', csv.toString().slice(0, 200));
  if (await h.clipboardPermission(tab, 'granted')) {
    await tab.evaluate(() => {
      const write = navigator.clipboard.writeText.bind(navigator.clipboard);
      navigator.clipboard.writeText = (text) => { window.copiedText = text; return write(text); };
    });
    await h.openMenu(tab, phasors.x + 200, phasors.y + 200);
    await h.until(async () => (await items()).length === 7, 'the menu');
    await choose(5);
    const copied = await h.until(() => tab.evaluate(() => window.copiedText || null), 'the copied values');
    const asText = table.toString('utf8').replace(/^\uFEFF/, '').replace(/\r\n/g, '\n').replace(/;/g, '\t');
    h.check(copied === asText, 'Messwerte kopieren: the table as tab-separated text', copied.slice(0, 200));
  }
  h.noErrors(tab, 'views\' menu: no errors on the console');
  await tab.close();
}

(async () => {
  const browser = await h.launch(work);
  try {
    await pixelsMatchTheDesktop(browser);
    await crispAtRatioTwo(browser);
    await ratioChangeKeepsThePictures(browser);
    await crispAfterKeysAtUnequalRatios(browser);
    await keysAndClicks(browser);
    await escapeStaysInTheField(browser);
    await drawnField(browser);
    await mouseAndTouch(browser);
    await viewportChanges(browser);
    await viewsMenu(browser);
    await badStartOptions(browser);
  } catch (e) {
    h.check(false, 'the test ran to its end', String(e && e.stack || e));
  } finally {
    await browser.close();
  }
  h.finish();
})();
