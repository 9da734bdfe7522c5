// SPDX-License-Identifier: GPL-3.0-or-later
// The page in headless Chromium, opened from file:// as a teacher opens it:
// the views' texts pixel for pixel as the desktop program's --export draws
// them, in German and English; the texts and number formats of each
// language; the views' menu by mouse and keys, its checkable item, the
// announcement, play in step with the display, the picture saved as a
// download of the same pixels, and the message where the browser refuses the
// clipboard.
//   node page_test.js --page=build-web/interferenz_proof.html --program=build/interferenz [--work=DIR]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {execFileSync} = require('child_process');
const h = require('./harness');

const opt = h.options();
const work = opt.work || fs.mkdtempSync(path.join(process.env.TMPDIR || os.tmpdir(), 'interferenz-web-'));

// Where the desktop's window has the views on a 1024 x 768 screen, and the
// rectangles of them that hold the texts (with the strokes the page draws
// too): the captions, the marks under the axis, the axis caption.
const CHART = {x: 8, y: 8, w: 516, h: 636};
const PHASORS = {x: 532, y: 8, w: 486, h: 636};
const BASELINE = CHART.h - 37;
const TEXT_AREAS = [
  {view: 'chart', at: CHART, x: 21, y: 0, w: 110, h: 14, what: 'the chart caption'},
  {view: 'chart', at: CHART, x: 0, y: BASELINE + 4, w: 300, h: 12, what: 'the marks 0, λ/2 and λ'},
  {view: 'chart', at: CHART, x: CHART.w - 130, y: BASELINE + 16, w: 130, h: 14, what: 'the axis caption'},
  {view: 'phasors', at: PHASORS, x: 0, y: 0, w: 130, h: 14, what: 'the phasor caption'},
];
const TEXTS = {  // by language
  de: '2,08 | 12.345,5 | Zwischen zwei Hauptmaxima liegt je eine Nullstelle.',
  en: '2.08 | 12,345.5 | Between two principal maxima lies one zero.',
};

function exportPicture(lang, wavelength) {
  const file = path.join(work, 'export-' + lang + '-' + wavelength + '.png');
  execFileSync(opt.program, ['--export', file, '--lang', lang, '--wavelength', String(wavelength)],
               {env: Object.assign({}, process.env,
    {QT_QPA_PLATFORM: 'offscreen', HOME: work, XDG_RUNTIME_DIR: work})});
  return h.readPng(file);
}

async function pixelsOf(tab, view) {
  return h.picture(tab, view);
}

// The languages, and the wavelengths that move the marks λ and λ/2 (the
// shortest puts λ/2 next to the axis).
const CASES = [
  {lang: 'de', wavelength: 120}, {lang: 'en', wavelength: 120}, {lang: 'de', wavelength: 20},
  {lang: 'de', wavelength: 57}, {lang: 'en', wavelength: 250},
];

async function textsMatchTheDesktop(browser) {
  for (const {lang, wavelength} of CASES) {
    const desktop = exportPicture(lang, wavelength);
    const tab = await h.open(browser, opt.page, '?lang=' + lang + '&wavelength=' + wavelength);
    const label = lang + ', wavelength ' + wavelength;
    const state = await tab.evaluate(() => window.interferenzProof);
    h.check(state.missing === 0, label + ': every text the page draws is in the table', state.missing);
    h.check(state.lang === lang, label + ': the interface language', state.lang);
    for (const a of TEXT_AREAS) {
      const view = await pixelsOf(tab, a.view);
      const diff = h.compare(view, a.x, a.y, desktop, a.at.x + a.x, a.at.y + a.y, a.w, a.h);
      h.check(diff === null, label + ': ' + a.what + ' is the desktop export pixel for pixel', diff);
    }
    const texts = await tab.$eval('#texts', (e) => e.textContent);
    h.check(texts === TEXTS[lang], label + ': numbers and plural forms in the language', texts);
    const marked = await tab.evaluate(() => [document.documentElement.lang, document.documentElement.getAttribute('translate'),
      document.querySelector('meta[name=google]').content]);
    h.check(JSON.stringify(marked) === '["de","no","notranslate"]', label + ': the page is German and not to be translated', marked);
    h.noErrors(tab, label + ': no errors on the console');
    const font = await tab.evaluate(async () => {
      await document.fonts.load('11px "Liberation Sans"');
      const rule = Array.from(document.styleSheets[0].cssRules).find((r) => r.constructor.name === 'CSSFontFaceRule');
      return {loaded: document.fonts.check('11px "Liberation Sans"'),
              embedded: !!rule && rule.cssText.includes('url("data:font/woff;base64,'),
              licence: document.head.innerHTML.includes('SIL OPEN FONT LICENSE Version 1.1')};
    });
    h.check(font.loaded && font.embedded && font.licence, label + ': Liberation Sans is embedded with its licence', font);
    h.nothingOutside(tab, label + ': the page asks for nothing outside itself');
    await tab.close();
  }
}

// On screens with a device pixel ratio (Chromebooks, iPads, phones) the view
// is crisp: every device pixel has the colour of the picture pixel it lies
// in, as with the desktop's scale factors; nothing is smoothed.
async function crispAtEveryRatio(browser) {
  if (h.cannot('a device pixel ratio')) {
    h.notPossible('device pixel ratios from 1.25 to 3 (the driver cannot set one)');
    return;
  }
  for (const ratio of [1.25, 1.5, 1.75, 2, 2.5, 3]) {
    const tab = await browser.newPage();
    await tab.setViewport({width: 1100, height: 700, deviceScaleFactor: ratio});
    await tab.goto('file://' + path.resolve(opt.page));
    await tab.waitForFunction(() => window.interferenzProof && window.interferenzProof.firstFrameMs, {timeout: 30000});
    const picture = await pixelsOf(tab, 'phasors');
    const store = await tab.$eval('#phasors', (c) => [c.width, c.height]);
    const file = path.join(work, 'ratio-' + ratio + '.png');
    const rows = 20;
    await tab.screenshot({path: file, clip: {x: PHASORS.x, y: PHASORS.y, width: PHASORS.w, height: rows}});
    const shot = h.readPng(file);
    let wrong = 0, first = null;
    for (let y = 0; y < shot.height; ++y) {
      for (let x = 0; x < shot.width; ++x) {
        const px = Math.floor((x + 0.5) * picture.width / store[0]);
        const py = Math.floor((y + 0.5) * picture.height / store[1]);
        if (h.pixel(shot, x, y) !== h.pixel(picture, px, py) && wrong++ === 0) first = {x, y, px, py};
      }
    }
    // The screenshot's clip is rounded to device pixels as the engine
    // rounds it (Chromium to the nearest, Firefox down).
    h.check(Math.abs(shot.width - PHASORS.w * ratio) < 1 && wrong === 0,
            'at device pixel ratio ' + ratio + ' each device pixel shows its picture pixel',
            {width: shot.width, wrong, first});
    await tab.close();
  }
}

async function menuItems(tab) {
  return tab.$$eval('.interferenz-menu:not([hidden]) li[tabindex]', (items) => items.map((li) => ({
    text: li.textContent, role: li.getAttribute('role'), checked: li.getAttribute('aria-checked'),
    focused: li === document.activeElement})));
}

async function theMenu(browser) {
  const tab = await h.open(browser, opt.page);
  await tab.evaluate(() => {
    window.keyLog = [];
    document.addEventListener('keydown', (e) => window.keyLog.push(e.key + (e.shiftKey ? '+shift' : '') + '@' +
      (e.target.tagName || '')), true);
  });
  const phasors = await tab.$('#phasors');
  const box = await phasors.boundingBox();
  await h.openMenu(tab, box.x + 200, box.y + 200);
  let items = await h.until(async () => { const i = await menuItems(tab); return i.length ? i : null; }, 'the menu');
  h.check(JSON.stringify(items.map((i) => i.text)) === '["Bild kopieren","Bild speichern …","Theoriekurve","Abspielen"]',
          (h.cannot('a right click') ? 'Shift+F10' : 'a right click') + ' opens the views\' menu', items.map((i) => i.text));
  // The focus comes once the menu has been shown (and said): on its first item, as on the desktop.
  const onFirst = await h.until(async () => { const i = await menuItems(tab); return i[0].focused ? i : null; },
                                'the focus on the first item').catch(() => null);
  h.check(onFirst && onFirst.filter((i) => i.focused).length === 1, 'the menu opens with the focus on its first item, as on the desktop',
          onFirst);
  h.check(items[2].role === 'menuitemcheckbox' && items[2].checked === 'false', 'Theoriekurve is a checkable item, unchecked', items[2]);
  await tab.keyboard.press('End');
  const last = (await menuItems(tab))[3].focused;
  await tab.keyboard.press('Home');
  h.check(last && (await menuItems(tab))[0].focused, 'End and Home move to the last and the first item');
  await tab.keyboard.press('Escape');
  await h.until(async () => (await menuItems(tab)).length === 0, 'Esc to close the menu');
  h.check(true, 'Esc closes the menu');
  // The focus leaves the closed menu with the Esc itself, not once the
  // browser gets round to it: the very next key is the page's again.
  await h.openMenu(tab, box.x + 200, box.y + 200);
  await h.until(async () => (await menuItems(tab)).length === 4, 'the menu again');
  const inMenu = await tab.evaluate(() => {
    document.activeElement.dispatchEvent(new KeyboardEvent('keydown', {key: 'Escape', bubbles: true}));
    return !!document.activeElement.closest('.interferenz-menu');
  });
  h.check(!inMenu && (await menuItems(tab)).length === 0, 'Esc takes the focus off the menu at once');

  // Shift+F10, then the arrows and Enter.
  await tab.keyboard.down('Shift');
  await tab.keyboard.press('F10');
  await tab.keyboard.up('Shift');
  await h.until(async () => (await menuItems(tab)).length === 4, 'Shift+F10 to open the menu').catch(async (e) => {
    throw new Error(e.message + ': ' + JSON.stringify(await tab.evaluate(() => ({keys: window.keyLog,
      active: document.activeElement && document.activeElement.outerHTML.slice(0, 80), focus: document.hasFocus(),
      menus: Array.from(document.querySelectorAll('.interferenz-menu')).map((m) => m.hidden)}))));
  });
  await tab.keyboard.press('ArrowDown');
  await tab.keyboard.press('ArrowDown');
  items = await menuItems(tab);
  h.check(items[2].focused, 'two arrows down reach Theoriekurve (the separator is passed over)', items);
  await tab.keyboard.press('Enter');
  await h.until(() => tab.evaluate(() => window.interferenzProof.theory), 'Theoriekurve to be checked');
  let view = await h.until(async () => {
    const v = await pixelsOf(tab, 'phasors');
    return h.pixel(v, 20, 300) === 0xFF0000 ? v : null;
  }, 'the red line');
  h.check(h.pixel(view, 20, 300) === 0xFF0000 && h.pixel(view, PHASORS.w - 21, 300) === 0xFF0000 &&
          h.pixel(view, PHASORS.w - 20, 300) === 0xFFFFFF && h.pixel(view, 20, 301) === 0xFFFFFF,
          'Enter on Theoriekurve draws its line, and only it');
  const said = await h.until(() => tab.evaluate(() => {
    const s = document.querySelector('[role=status]');
    return s && s.getAttribute('aria-live') === 'polite' && s.textContent;
  }), 'the announcement');
  h.check(said === 'Theoriekurve an', 'the polite status region says it', said);
  const focus = await tab.evaluate(() => document.activeElement === document.body);
  h.check(focus, 'the focus goes back where it was before the menu');

  // The accelerator-free shortcut Alt+T takes the check off again.
  await tab.keyboard.down('Alt');
  await tab.keyboard.press('KeyT');
  await tab.keyboard.up('Alt');
  await h.until(() => tab.evaluate(() => !window.interferenzProof.theory), 'Alt+T to uncheck');
  view = await h.until(async () => {
    const v = await pixelsOf(tab, 'phasors');
    return h.pixel(v, 20, 300) === 0xFFFFFF ? v : null;
  }, 'the line to go');
  h.check(true, 'the shortcut Alt+T unchecks it and the line goes');

  // Play: one step per display frame, 60 in all, then the caption is Abspielen again.
  await h.openMenu(tab, box.x + 200, box.y + 200);
  await h.until(async () => (await menuItems(tab)).length === 4, 'the menu');
  const frames = await tab.evaluate(() => {
    window.frameCount = 0;
    (function count() { window.frameCount++; requestAnimationFrame(count); })();
    return 0;
  });
  await tab.$$eval('.interferenz-menu:not([hidden]) li[tabindex]', (items) => items[3].click());
  await h.until(() => tab.evaluate(() => window.interferenzProof.played >= 60), 'play to end');
  const counted = await tab.evaluate(() => window.frameCount);
  h.check(counted >= 60 - frames, 'play takes at least one display frame per step', counted);
  view = await pixelsOf(tab, 'phasors');
  let columns = 0;
  for (let x = 100; x < 170; ++x) columns += h.pixel(view, x, 325) === 0 ? 1 : 0;
  h.check(columns === 60, 'play draws its 60 steps', columns);
  await h.openMenu(tab, box.x + 200, box.y + 200);
  items = await h.until(async () => { const i = await menuItems(tab); return i.length ? i : null; }, 'the menu');
  h.check(items[3].text === 'Abspielen', 'after the last step the item says Abspielen again', items[3].text);
  await tab.keyboard.press('Escape');

  // Saving: a download of the same pixels.
  const downloads = fs.mkdtempSync(path.join(work, 'downloads-'));
  await h.allowDownloads(tab, downloads);
  await h.openMenu(tab, box.x + 200, box.y + 200);
  await h.until(async () => (await menuItems(tab)).length === 4, 'the menu');
  // Bild speichern …, the second item.
  await tab.keyboard.press('ArrowDown');
  await tab.keyboard.press('Enter');
  const saved = await h.downloaded(tab, downloads, 'zeigerbild.png');
  view = await pixelsOf(tab, 'phasors');
  h.check(saved.width === view.width && saved.height === view.height &&
          h.compare(saved, 0, 0, view, 0, 0, view.width, view.height) === null,
          'Bild speichern … downloads a PNG of exactly the view\'s pixels');

  // Copying: where the browser allows it, the picture goes; where it refuses,
  // the page says so, in German.
  const copy = async () => {
    await h.openMenu(tab, box.x + 200, box.y + 200);
    await h.until(async () => (await menuItems(tab)).length === 4, 'the menu');
    const before = await tab.evaluate(() => InterferenzKit.copied || 0);
    // Bild kopieren, the first item: the one the menu opens on.
    await tab.keyboard.press('Enter');
    return h.until(() => tab.evaluate((n) => {
      const d = document.querySelector('dialog.interferenz-warning');
      if (d && d.open) return {dialog: d.querySelector('p').textContent, title: d.querySelector('h2').textContent};
      return (InterferenzKit.copied || 0) > n ? {copied: true} : null;
    }, before), 'the copy to end');
  };
  if (h.ENGINE === 'firefox') {
    // Headless Firefox's content process crashes some time after a picture
    // went onto its clipboard (see program_test.js).
    h.notPossible('Bild kopieren onto the headless browser\'s clipboard');
  } else if (await h.clipboardPermission(tab, 'granted')) {
    const outcome = await copy();
    h.check(outcome.copied === true, 'Bild kopieren puts the picture on the clipboard where allowed', outcome);
  }
  if (await h.clipboardPermission(tab, 'denied')) {
    const outcome = await copy();
    h.check(outcome.title === 'Bild kopieren' && (outcome.dialog || '').startsWith('Der Browser erlaubt dieser Seite nicht'),
            'a refused copy says so in German', outcome);
    if (outcome.dialog) {
      await tab.keyboard.press('Enter');
      await h.until(() => tab.evaluate(() => !document.querySelector('dialog.interferenz-warning')), 'the dialog to close');
      h.check(true, 'Enter closes the message');
    }
  }
  // (Never smaller than the viewport with the window's caption: a browser
  // zoomed out, or headless Chromium's 800 x 600, reports a smaller one.)
  const screen = await tab.evaluate(() => [window.interferenzProof.screen,
                                           [Math.max(screen.width, innerWidth), Math.max(screen.height, innerHeight + 19)]]);
  h.check(JSON.stringify(screen[0]) === JSON.stringify(screen[1]), 'the screen size is the browser\'s, or the viewport\'s', screen);
  h.noErrors(tab, 'no errors on the console');
  await tab.close();
}

// In English the menu and the message are English.
async function refusedCopyInEnglish(browser) {
  const tab = await h.open(browser, opt.page, '?lang=en');
  const refused = await h.clipboardPermission(tab, 'denied');
  const box = await (await tab.$('#phasors')).boundingBox();
  await h.openMenu(tab, box.x + 200, box.y + 200);
  const items = await h.until(async () => { const i = await menuItems(tab); return i.length ? i : null; }, 'the menu');
  h.check(JSON.stringify(items.map((i) => i.text)) === '["Copy picture","Save picture …","Theory curve","Play"]',
          'en: the menu is English', items.map((i) => i.text));
  if (!refused) {
    await tab.close();
    return;
  }
  await tab.keyboard.press('Enter');
  const text = await h.until(() => tab.evaluate(() => {
    const d = document.querySelector('dialog.interferenz-warning');
    return d && d.open && d.querySelector('h2').textContent + ' / ' + d.querySelector('p').textContent;
  }), 'the message');
  h.check(text === 'Copy picture / The browser does not allow this page to put a picture on the clipboard. ' +
          'With “Save picture …” it can be kept as a file.', 'en: a refused copy says so in English', text);
  await tab.close();
}

(async () => {
  const browser = await h.launch(work);
  try {
    await textsMatchTheDesktop(browser);
    await crispAtEveryRatio(browser);
    await theMenu(browser);
    await refusedCopyInEnglish(browser);
  } catch (e) {
    h.check(false, String(e && e.stack || e));
  } finally {
    await browser.close();
    if (!opt.work) fs.rmSync(work, {recursive: true, force: true});
  }
  h.finish();
})();
