// SPDX-License-Identifier: GPL-3.0-or-later
// The program's page as a kiosk window under an X server of its own
// (run_web_test.sh --xvfb), driven as a person drives it: real key presses
// and clicks (xdotool), the screen read back (ImageMagick's import). After
// each step the screen shows both views pixel for pixel as the page's
// pictures, and those are the desktop program's --export of the settings
// the controls then show, as is the whole window on the screen, the drawn
// controls included: End on the slider, W and an arrow for the
// wavelength, a mode by its accelerator, a value typed into a field with
// Enter, Esc in the field and Esc for Ende.
//   node program_kiosk_test.js --display=:N --page=build-web/interferenz.html --program=build/interferenz --work=DIR
'use strict';
const path = require('path');
const h = require('./harness');

const opt = h.options();
const {xdotool, screen, exportPicture, focusBrowser} = require('./kiosk').on(opt);

async function views(tab) {
  return h.views(tab, {scroll: false});
}

async function controls(tab) {
  return tab.evaluate(() => {
    const sliders = [...document.querySelectorAll('.ifz-scrollbar')];
    const fields = [...document.querySelectorAll('.ifz-spinedit input')];
    const radios = [...document.querySelectorAll('.ifz-radio')];
    return {
      pathDifference: Number(sliders[0].getAttribute('aria-valuenow')),
      pathDifferenceMax: Number(sliders[0].getAttribute('aria-valuemax')),
      wavelength: Number(sliders[1].getAttribute('aria-valuenow')),
      slits: fields[0].value, open: fields[1].value,
      mode: ['grating', 'single', 'multi'][radios.findIndex((r) => r.getAttribute('aria-checked') === 'true')],
      focus: document.activeElement.className,
      viewport: [innerWidth, innerHeight],
    };
  });
}

// Where the screen shows the page's top-left: where the chart's caption rows appear.
function findPage(shot, chart) {
  for (let y = 0; y < 200; ++y) {
    for (let x = 0; x + 130 <= shot.width && x < 300; ++x) {
      if (h.same(shot, x, y, chart.picture, 0, 0, 130, 14)) return {x: x - chart.left, y: y - chart.top};
    }
  }
  return null;
}

// Until the page has settled at this state, the screen shows both views as
// the page's pictures, and they are the desktop's for the controls' settings.
async function check(tab, at, what, wanted) {
  let c = null, last = null;
  try {
    await h.until(async () => {
      c = await controls(tab);
      if (wanted && !wanted(c)) return false;
      const busy = await tab.evaluate(() => InterferenzKit.flushQueued);
      if (busy) return false;
      const shot = screen();
      last = [];
      for (const v of await views(tab)) {
        const w = Math.min(v.width, c.viewport[0] - v.left), hgt = Math.min(v.height, c.viewport[1] - v.top);
        last.push(h.compare(shot, at.x + v.left, at.y + v.top, v, 0, 0, w, hgt));
      }
      return last.every((d) => d === null);
    }, what);
  } catch (e) {
    h.check(false, what + ': the screen shows the page settled', {controls: c, last});
    return c;
  }
  h.check(true, what + ': the screen shows both views pixel for pixel');
  const s = {mode: c.mode, slits: c.slits, wavelength: c.wavelength, 'path-difference': c.pathDifference};
  if (c.mode === 'multi') s.open = c.open;
  const desktop = exportPicture(s, c.viewport[0] + 'x' + (c.viewport[1] + 19));
  for (const v of await views(tab)) {
    const diff = h.compare(v, 0, 0, desktop, v.left, v.top, v.width, v.height);
    h.check(diff === null, what + ': the view at ' + v.left + ' is the desktop export of ' + JSON.stringify(s), diff);
  }
  // The whole window on the screen, controls included, is the export's. The
  // export has the focus on the path difference slider; where the page has
  // it elsewhere, those two controls are left out (their focus looks differ).
  const focus = await tab.evaluate(() => {
    const box = (el) => { const r = el.getBoundingClientRect(); return [r.left, r.top, r.width, r.height].map(Math.round); };
    const first = document.querySelector('.ifz-scrollbar');
    const at = document.activeElement && document.activeElement.closest('[data-ifz]');
    return at && at !== first ? [box(first), box(at)] : [];
  });
  const shot = screen();
  let wrong = 0, first = null;
  for (let y = 0; y < c.viewport[1]; ++y) {
    for (let x = 0; x < c.viewport[0]; ++x) {
      if (focus.some(([l, t, w, hh]) => x >= l && x < l + w && y >= t && y < t + hh)) continue;
      const a = h.pixel(shot, at.x + x, at.y + y), b = h.pixel(desktop, x, y);
      if (a !== b && wrong++ === 0) first = {x, y, got: a.toString(16), want: b.toString(16)};
    }
  }
  h.check(wrong === 0, what + ': the screen\'s window is the desktop export pixel for pixel, controls included' +
          (focus.length ? ' (but the two focused controls)' : ''), {wrong, first});
  return c;
}

(async () => {
  // The whole screen for the page, as a kiosk: Chromium's and Firefox's
  // --kiosk; WebKit's MiniBrowser is a plain window with its toolbar.
  const browser = await h.launch(opt.work, {display: opt.display, headless: false,
                                            args: h.ENGINE === 'firefox' ? ['--kiosk'] : ['--kiosk', '--force-device-scale-factor=1']});
  try {
    const tab = (await browser.pages())[0] || await browser.newPage();
    const errors = [];
    tab.on('pageerror', (e) => errors.push(String(e)));
    await h.goto(tab, 'file://' + path.resolve(opt.page));
    await tab.waitForFunction(() => window.interferenzPage && window.interferenzPage.ready, {timeout: 30000});
    const [chart] = await views(tab);
    const at = await h.until(() => findPage(screen(), {left: chart.left, top: chart.top, picture: chart}),
                             'the page on the screen');
    h.check(true, 'the screen shows the page at ' + JSON.stringify(at));
    await check(tab, at, 'at the start');

    // The keyboard to the browser's window; a click into a view puts it in
    // the page and leaves the focus where it is.
    focusBrowser();
    xdotool('mousemove', String(at.x + chart.left + 200), String(at.y + chart.top + 200));
    xdotool('click', '1');
    let c = await controls(tab);
    h.check(c.focus === 'ifz-scrollbar', 'a click into the view leaves the focus on the slider', c.focus);

    xdotool('key', 'End');
    c = await check(tab, at, 'End', (s) => s.pathDifference === s.pathDifferenceMax);

    xdotool('key', 'w', 'Right');
    c = await check(tab, at, 'W and Right', (s) => s.wavelength === 121);

    xdotool('key', 'alt+v');
    c = await check(tab, at, 'Alt+V', (s) => s.mode === 'multi');

    const field = await tab.$eval('.ifz-spinedit input', (e) => {
      const r = e.getBoundingClientRect();
      return {x: Math.round(r.left + 8), y: Math.round(r.top + r.height / 2)};
    });
    xdotool('mousemove', String(at.x + field.x), String(at.y + field.y));
    xdotool('click', '1');
    xdotool('key', 'ctrl+a');
    xdotool('type', '--delay', '30', 'q5');
    xdotool('key', 'Return');
    c = await check(tab, at, 'five slits typed with Enter (the letter refused)', (s) => s.slits === '5');

    h.check(c.focus === 'ifz-scrollbar', 'Enter applies the field and sends the focus to the slider', c.focus);
    xdotool('mousemove', String(at.x + field.x), String(at.y + field.y));
    xdotool('click', '1');
    await h.until(async () => (await controls(tab)).focus === 'ifz-field', 'the field focused by a click');
    xdotool('key', 'Escape');
    c = await controls(tab);
    const shown = await tab.evaluate(() => !document.getElementById('interferenz-ended'));
    h.check(c.focus === 'ifz-field' && shown, 'Esc in the field stays there', c.focus);
    xdotool('key', 'Tab');
    await h.until(async () => (await controls(tab)).focus === 'ifz-scrollbar', 'the slider focused after the field');
    xdotool('key', 'Escape');
    const ended = await tab.waitForFunction(() => {
      const e = document.getElementById('interferenz-ended');
      return e ? e.textContent : '';
    }, {timeout: 20000}).then((v) => v.jsonValue());
    h.check(/Das Programm ist beendet\./.test(ended), 'Esc then presses Ende: the page says the program has ended', ended);
    tab.errors = errors;
    h.noErrors(tab, 'no errors on the console');
  } catch (e) {
    h.check(false, 'the test ran to its end', String(e && e.stack || e));
  } finally {
    await browser.close();
  }
  h.finish();
})();
