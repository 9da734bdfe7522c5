// SPDX-License-Identifier: GPL-3.0-or-later
// The program's page in a kiosk window under an X server of its own
// (run_web_test.sh --xvfb), zoomed as a person zooms: End builds the chart,
// then Ctrl+minus twice (90 %, 80 %) and Ctrl+0 back, real key presses
// (xdotool), the screen read back (ImageMagick's import). Zoomed out, the
// program's pixel is one of the screen's: after each step the screen shows
// the whole desktop window for the viewport in device pixels, pixel for
// pixel, and the chart is still built up to the end.
//   node program_zoom_kiosk_test.js --display=:N --page=build-web/interferenz.html --program=build/interferenz --work=DIR
'use strict';
const path = require('path');
const h = require('./harness');

const opt = h.options();
const {xdotool, screen, exportPicture, focusBrowser} = require('./kiosk').on(opt);

// The page's state: the ratio, the viewport in the program's pixels, the
// path difference and its Max, whether a flush is pending.
function state(tab) {
  return tab.evaluate(() => {
    const s = document.querySelector('.ifz-scrollbar');
    return {ratio: devicePixelRatio, viewport: InterferenzKit.viewport(), pathDifference: Number(s.getAttribute('aria-valuenow')),
            max: Number(s.getAttribute('aria-valuemax')), busy: !!InterferenzKit.flushQueued,
            chart: (() => { const r = document.querySelector('canvas.ifz-view').getBoundingClientRect(); return [r.width, r.height]; })()};
  });
}

const SETTINGS = {mode: 'multi', slits: 3, open: 40};
const exported = {};

// The path difference the user's last input gave, and the page's viewport's
// width at 100 % in device pixels.
let kept = null, full = null;

// Until the screen, from the page's top left at, shows the desktop's window
// for the page's viewport with the chart built up to want (the user's input
// just made; without one, the value the user gave last, at most the new
// maximum). WebKit zooms without changing the
// device pixel ratio, so that no program pixel is a device pixel: there the
// page is laid out for the whole zoomed viewport (CSS pixels as the
// program's), the chart kept; the screen's pixels cannot be compared.
async function shows(tab, at, what, ratio, byUser) {
  const want = byUser || ((st) => Math.min(kept, st.max));
  const zoomByRatio = !h.cannot('a zoom as the device pixel ratio');
  let s = null, diff = null;
  try {
    await h.until(async () => {
      s = await state(tab);
      if (s.busy || s.pathDifference !== want(s)) return false;
      if (zoomByRatio) {
        if (Math.abs(s.ratio - ratio) > 0.01) return false;
      } else if (ratio === 1 ? s.viewport[0] !== full : s.viewport[0] < Math.floor(full / ratio) - 1) {
        return false;
      }
      // Laid out for this ratio: the chart is half the window wide, in CSS pixels.
      if (Math.round(s.chart[0] * Math.min(1, s.ratio)) !== Math.floor((s.viewport[0] + 8) / 2)) return false;
      if (!zoomByRatio && ratio !== 1) return true;
      const key = s.pathDifference + ' ' + s.viewport;
      if (!exported[key]) {
        exported[key] = exportPicture(Object.assign({'path-difference': s.pathDifference}, SETTINGS),
                                      s.viewport[0] + 'x' + (s.viewport[1] + 19));
      }
      const desktop = exported[key];
      const shot = screen(what.replace(/\W+/g, '-'));
      const w = Math.min(s.viewport[0], shot.width - at.x), hgt = Math.min(s.viewport[1], shot.height - at.y);
      diff = h.compare(shot, at.x, at.y, desktop, 0, 0, w, hgt);
      return diff === null;
    }, what, 40000);
  } catch (e) {
    h.check(false, what + ': the screen is the desktop\'s window for the viewport in device pixels, chart kept', {state: s, diff});
    return;
  }
  if (byUser) kept = s.pathDifference;
  if (!zoomByRatio && ratio !== 1) {
    h.notPossible('the screen\'s pixels zoomed out (WebKit zooms without changing the device pixel ratio): ' +
                  'the layout for the whole zoomed viewport and the chart kept');
    h.check(true, what + ': laid out for the whole zoomed viewport, ' + s.viewport.join(' x ') + ' CSS pixels, ' +
            'the chart kept at ' + s.pathDifference);
    return;
  }
  h.check(true, what + ': the screen is the desktop\'s window for ' + s.viewport.join(' x ') + ' device pixels, pixel for pixel, ' +
          'the chart kept at ' + s.pathDifference);
}

(async () => {
  const browser = await h.launch(opt.work, {display: opt.display, headless: false,
                                            args: h.ENGINE === 'firefox' ? ['--kiosk'] : ['--kiosk', '--force-device-scale-factor=1']});
  try {
    const tab = (await browser.pages())[0] || await browser.newPage();
    const errors = [];
    tab.on('pageerror', (e) => errors.push(String(e)));
    tab.on('console', (m) => errors.push(m.type() + ': ' + m.text()));
    await h.goto(tab, 'file://' + path.resolve(opt.page) + '?mode=multi&slits=3&open=40');
    await tab.waitForFunction(() => window.interferenzPage && window.interferenzPage.ready, {timeout: 30000});
    focusBrowser();
    // Where the screen shows the page's top left: where the chart's first rows are.
    const chart = await tab.evaluate(() => {
      const c = document.querySelector('canvas.ifz-view');
      const p = InterferenzKit.pixels(c.id);
      const r = c.getBoundingClientRect();
      return {left: Math.round(r.left), top: Math.round(r.top), width: p.width, height: p.height, data: p.data};
    });
    chart.data = Uint8Array.from(chart.data);
    const at = await h.until(() => {
      const shot = screen('start');
      for (let y = 0; y < 200; ++y) {
        for (let x = 0; x + 130 <= shot.width && x < 300; ++x) {
          if (h.same(shot, x, y, chart, 0, 0, 130, 14)) return {x: x - chart.left, y: y - chart.top};
        }
      }
      return null;
    }, 'the page on the screen');
    xdotool('mousemove', String(at.x + 300), String(at.y + 300));
    xdotool('click', '1');
    full = (await state(tab)).viewport[0];
    xdotool('key', 'End');
    await shows(tab, at, '100 % after End', 1, (st) => st.max);
    xdotool('key', 'ctrl+minus');
    await shows(tab, at, 'Ctrl+minus: 90 %', 0.9);
    xdotool('key', 'ctrl+minus');
    await shows(tab, at, 'Ctrl+minus again: 80 %', 0.8);
    // The mouse on the zoomed slider, at the screen's pixels of its parts
    // (WebKit's: the viewport's width at 100 % over its width now).
    const onScreen = async () => tab.evaluate((zoom) => {
      const r = zoom || devicePixelRatio;
      const box = (el) => { const b = el.getBoundingClientRect(); return [b.left * r, b.top * r, b.width * r, b.height * r]; };
      const sl = document.querySelector('.ifz-scrollbar');
      return {back: box(sl.querySelector('.ifz-back')), track: box(sl.querySelector('.ifz-track')), thumb: box(sl.querySelector('.ifz-thumb'))};
    }, h.cannot('a zoom as the device pixel ratio') ? full / (await state(tab)).viewport[0] : 0);
    let parts = await onScreen();
    const click = (x, y) => {
      xdotool('mousemove', String(Math.round(at.x + x)), String(Math.round(at.y + y)));
      xdotool('click', '1');
    };
    click(parts.back[0] + parts.back[2] / 2, parts.back[1] + parts.back[3] / 2);
    await shows(tab, at, '80 %: a click on the slider\'s back arrow', 0.8, () => kept - 1);
    click(parts.track[0] + 20, parts.track[1] + parts.track[3] / 2);
    await shows(tab, at, '80 %: a click into the track left of the thumb', 0.8, () => kept - 1);
    // The thumb dragged to the middle of its way, from where it is now.
    parts = await onScreen();
    const free = parts.track[2] - parts.thumb[2];
    const tx = parts.thumb[0] + parts.thumb[2] / 2, ty = parts.thumb[1] + parts.thumb[3] / 2;
    const middle = parts.track[0] + parts.thumb[2] / 2 + free / 2;
    xdotool('mousemove', String(Math.round(at.x + tx)), String(Math.round(at.y + ty)));
    xdotool('mousedown', '1');
    for (let k = 1; k <= 4; ++k) {
      xdotool('mousemove', String(Math.round(at.x + tx + k * (middle - tx) / 4)), String(Math.round(at.y + ty)));
    }
    // Released once the page has followed the last move, as a hand pauses
    // before it lets go (WebKit takes a while at times).
    const middleOf = (st) => Math.abs(st.pathDifference - Math.round(st.max / 2)) <= 2;
    await h.until(async () => middleOf(await state(tab)), 'the thumb in the middle').catch(() => {});
    xdotool('mouseup', '1');
    // (Moving back erases columns in white, tick pixels under them too, as on
    // the desktop: the picture is the export's again after End.)
    const dragged = await h.until(async () => { const st = await state(tab); return st.busy ? null : st; }, 'the drag');
    h.check(middleOf(dragged),
            '80 %: the thumb dragged to the middle of its way: the middle position', [dragged.pathDifference, dragged.max]);
    xdotool('key', 'End');
    await shows(tab, at, '80 %: End', 0.8, (st) => st.max);
    // Shift+F10: the views' menu opens over the chart's top left corner, 24 px
    // in, which at 80 % is 30 of the page's CSS pixels (where the zoom is
    // no device pixel ratio, 24).
    const inCss = Math.round(24 / Math.min(1, (await state(tab)).ratio));
    xdotool('key', 'shift+F10');
    const menu = await h.until(() => tab.evaluate(() => {
      const m = document.querySelector('.interferenz-menu:not([hidden])');
      const c = document.querySelector('canvas.ifz-view').getBoundingClientRect();
      if (!m) return null;
      const r = m.getBoundingClientRect();
      return [Math.round(r.left - c.left), Math.round(r.top - c.top)];
    }), 'the menu by Shift+F10');
    h.check(menu[0] === inCss && menu[1] === inCss, '80 %: Shift+F10 opens the menu 24 of the program\'s pixels into the chart', menu);
    xdotool('key', 'Escape');
    await h.until(() => tab.evaluate(() => !document.querySelector('.interferenz-menu:not([hidden])')), 'the menu closed');
    xdotool('key', 'ctrl+0');
    await shows(tab, at, 'Ctrl+0: 100 % again', 1);
    tab.errors = errors;
    h.noErrors(tab, 'nothing on the console');
  } catch (e) {
    h.check(false, 'the test ran to its end', String(e && e.stack || e));
  } finally {
    await browser.close();
  }
  h.finish();
})();
