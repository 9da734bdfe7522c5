// SPDX-License-Identifier: GPL-3.0-or-later
// The page's controls under real input, fast: one browser for every case,
// each on the page as it was just opened (a reload), each saying what it
// expected and what it saw. The slider's keys and wheel, clicks at the drawn
// thumb's edge columns (found on the page's own pixels), a field's text
// selected when Tab brings the focus, the focus after a click on the
// wavelength slider's arrow, a held Space on the button, and Esc ending the
// program in a tab that was opened directly.
//   node controls_test.js --page=build-web/interferenz.html [--engine=chromium|firefox|webkit --display=:N]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const h = require('./harness');

const opt = h.options();
const work = opt.work || fs.mkdtempSync(path.join(process.env.TMPDIR || os.tmpdir(), 'interferenz-controls-'));
const DEADLINE = 20000;  // [ms] for what a loaded machine may take to show

// The page anew with the start options in query, once it runs and has shown
// what it drew.
async function fresh(tab, query = '') {
  await h.goto(tab, 'file://' + path.resolve(opt.page) + query);
  await tab.waitForFunction(() => window.interferenzPage && window.interferenzPage.ready, {timeout: DEADLINE});
  await shown(tab);
}

// Once the program has shown all it drew (the flush runs right after an event).
async function shown(tab) {
  await tab.waitForFunction(() => !InterferenzKit.flushQueued, {timeout: DEADLINE});
  await tab.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

async function state(tab) {
  return tab.evaluate(() => {
    const sliders = [...document.querySelectorAll('.ifz-scrollbar')];
    const fields = [...document.querySelectorAll('.ifz-spinedit')];
    const at = document.activeElement && document.activeElement.closest ? document.activeElement.closest('[data-ifz]') : null;
    const field = at && at.closest('.ifz-spinedit');
    return {
      pathDifference: Number(sliders[0].getAttribute('aria-valuenow')),
      pathDifferenceMax: Number(sliders[0].getAttribute('aria-valuemax')),
      wavelength: Number(sliders[1].getAttribute('aria-valuenow')),
      slits: fields[0].querySelector('input').value,
      focus: !at ? 'none' : sliders.includes(at) ? 'slider' + sliders.indexOf(at)
           : field ? 'field' + fields.indexOf(field) : at.className,
    };
  });
}

function expect(seen, expected, what) {
  const ok = JSON.stringify(seen) === JSON.stringify(expected);
  h.check(ok, what, {expected, seen});
  return ok;
}

// Where slider i is in the window, and its middle row of the controls'
// drawn picture.
async function drawnSlider(tab, i) {
  return tab.evaluate((i) => {
    const s = document.querySelectorAll('.ifz-scrollbar')[i].getBoundingClientRect();
    const look = document.querySelector('canvas.ifz-look');
    const l = look.getBoundingClientRect();
    const x = Math.round(s.left - l.left), y = Math.round(s.top - l.top + s.height / 2);
    const row = look.getContext('2d').getImageData(x, y, Math.round(s.width), 1).data;
    const colours = [];
    for (let k = 0; k < row.length; k += 4) colours.push((row[k] << 16) | (row[k + 1] << 8) | row[k + 2]);
    return {left: s.left, top: s.top, width: s.width, height: s.height, colours};
  }, i);
}

// The drawn thumb's first and last columns [px from the slider's left edge]:
// where the middle row differs from the row with the thumb at the far end.
async function drawnThumb(tab, position) {
  await fresh(tab, '?path-difference=' + position);
  const here = await drawnSlider(tab, 0);
  const far = position > 240 ? 0 : 10000;
  await fresh(tab, '?path-difference=' + far);
  const there = await drawnSlider(tab, 0);
  const half = here.colours.length / 2;
  const differ = [];
  here.colours.forEach((c, x) => {
    if (c !== there.colours[x] && (position > 240 ? x >= half - 40 : x < half + 40)) differ.push(x);
  });
  return {first: differ[0], last: differ[differ.length - 1], slider: here};
}

const CASES = [];
function test(name, run) { CASES.push({name, run}); }

// Each key once from 100 of 0..484, as the desktop's slider takes it.
test('slider keys', async (tab) => {
  const KEYS = [['ArrowRight', 101], ['ArrowDown', 101], ['ArrowLeft', 99], ['ArrowUp', 99], ['PageDown', 101],
                ['PageUp', 99], ['Home', 0], ['End', 484]];
  for (const [key, wanted] of KEYS) {
    await fresh(tab, '?path-difference=100');
    const before = (await state(tab)).pathDifference;
    await tab.keyboard.press(key);
    const after = (await state(tab)).pathDifference;
    expect([before, after], [100, wanted], key + ' on the path difference slider from 100');
  }
});

// The wheel over the slider: a notch is a step, down forward.
test('slider wheel', async (tab) => {
  await fresh(tab, '?path-difference=100');
  const s = await drawnSlider(tab, 0);
  await tab.mouse.move(s.left + s.width / 2, s.top + s.height / 2);
  const seen = [];
  for (const deltaY of [100, 100, -100]) {
    await tab.mouse.wheel({deltaY});
    await tab.waitForFunction((n) => Number(document.querySelector('.ifz-scrollbar').getAttribute('aria-valuenow')) !== n,
                              {timeout: DEADLINE}, seen.length ? seen[seen.length - 1] : 100).catch(() => {});
    seen.push((await state(tab)).pathDifference);
  }
  expect(seen, [101, 102, 101], 'two notches down from 100, then one up');
});

// Clicks on the drawn thumb's border columns and the columns just inside
// and outside them: the border belongs to the track, as on the desktop. At
// an end the border next to the arrow button is the button's too, and the
// far one counts.
test('clicks at the drawn thumb', async (tab) => {
  for (const position of [0, 100, 484]) {
    const {first, last, slider} = await drawnThumb(tab, position);
    const columns = [];
    if (position > 0) columns.push([first - 1, -1], [first, -1], [first + 1, 0]);
    if (position < 484) columns.push([last - 1, 0], [last, 1], [last + 1, 1]);
    for (const [x, step] of columns) {
      await fresh(tab, '?path-difference=' + position);
      // (At the column's left edge: WebDriver's pointers take whole pixels,
      // and round a column's middle into the next one.)
      await tab.mouse.click(Math.round(slider.left) + x, Math.round(slider.top + slider.height / 2));
      const wanted = Math.max(0, Math.min(484, position + step));
      expect((await state(tab)).pathDifference, wanted,
             'from ' + position + ', a click on column ' + (slider.left + x) + ' (the drawn thumb is ' +
             (slider.left + first) + ' to ' + (slider.left + last) + ')');
    }
  }
});

// How many pixels of the slits field's drawn picture have the selection's
// colour (Fusion's highlight).
async function selectedPixels(tab) {
  await shown(tab);
  return tab.evaluate(() => {
    const f = document.querySelector('.ifz-spinedit').getBoundingClientRect();
    const look = document.querySelector('canvas.ifz-look');
    const l = look.getBoundingClientRect();
    const d = look.getContext('2d').getImageData(Math.round(f.left - l.left), Math.round(f.top - l.top),
                                                 Math.round(f.width), Math.round(f.height)).data;
    let n = 0;
    for (let k = 0; k < d.length; k += 4) if (d[k] === 0x30 && d[k + 1] === 0x8c && d[k + 2] === 0xc6) ++n;
    return n;
  });
}

// Tab from the slider to "Anzahl der Spalte", 6, Enter: 6 slits, not 46;
// the text is drawn selected until the 6 replaces it.
test('a field selected on arrival', async (tab) => {
  await fresh(tab, '?mode=multi&slits=4');
  await tab.keyboard.press('Tab');
  const arrived = await state(tab);
  const highlighted = await selectedPixels(tab);
  h.check(highlighted > 0, 'Tab into the slits field draws its text selected', {highlighted});
  await tab.keyboard.press('6');
  await tab.keyboard.press('Enter');
  await shown(tab);
  expect([arrived.focus, (await state(tab)).slits], ['field0', '6'], 'Tab into the slits field, 6, Enter');
  const back = await state(tab);
  await tab.keyboard.press('Tab');
  await tab.keyboard.press('7');
  await tab.keyboard.press('Enter');
  expect([back.focus, (await state(tab)).slits], ['slider0', '7'], 'Enter gives the slider the focus; Tab, 7, Enter');
});

// Every change redraws through the window, which gives the path difference
// slider the focus: after clicks on the wavelength slider's left arrow, End
// moves the path difference.
test('the focus after the wavelength arrows', async (tab) => {
  await fresh(tab, '?wavelength=120');
  const s = await drawnSlider(tab, 1);
  for (let i = 0; i < 3; ++i) await tab.mouse.click(s.left + 5, s.top + s.height / 2);
  const clicked = await state(tab);
  await tab.keyboard.press('End');
  const after = await state(tab);
  expect([clicked.wavelength, clicked.focus, after.pathDifference, after.wavelength],
         [117, 'slider0', after.pathDifferenceMax, 117], 'three clicks on the left arrow, then End');
});

// Space held on "Ende", as the keyboard repeats it, then released: nothing
// while it is held, the end once on release (the desktop's button ignores
// the repeats and clicks as the key comes up), and no click of "Neu starten",
// which has the focus once the program has ended, by the same release.
test('a held Space on the button clicks once, on release', async (tab) => {
  if (h.cannot('Shift+Tab')) {
    h.notPossible('Shift+Tab to the button');
    return;
  }
  // A query of its own: the next case finds its new tab by the bare address.
  await fresh(tab, '?path-difference=0');
  // Shift+Tab goes back through the chain to "Ende" (Tab from a field goes on to the slider).
  for (let i = 0; i < 8 && (await state(tab)).focus !== 'ifz-button'; ++i) {
    await tab.keyboard.down('Shift');
    await tab.keyboard.press('Tab');
    await tab.keyboard.up('Shift');
  }
  const focus = (await state(tab)).focus;
  await tab.evaluate(() => {
    window.spaceSeen = [];
    document.addEventListener('keydown', (e) => { if (e.key === ' ') window.spaceSeen.push(e.repeat); }, true);
  });
  const ended = () => tab.evaluate(() => !!document.getElementById('interferenz-ended'));
  await tab.keyboard.down(' ');
  for (let i = 0; i < 5; ++i) await tab.keyboard.down(' ');
  await shown(tab);
  const whileHeld = await ended();
  await tab.keyboard.up(' ');
  const afterRelease = await tab.waitForFunction(() => !!document.getElementById('interferenz-ended'), {timeout: DEADLINE})
    .then(() => true).catch(() => false);
  // Two frames on, a click of "Neu starten" would have reloaded the page.
  await tab.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const samePage = await tab.evaluate(() => Array.isArray(window.spaceSeen));
  const seen = await tab.evaluate(() => window.spaceSeen || null);
  expect([focus, seen, whileHeld, afterRelease, samePage], ['ifz-button', [false, true, true, true, true, true], false, true, true],
         'Space held on "Ende" (the presses seen as repeats), ended while held, ended after release, the same page');
});

// Opened directly (one history entry, where a browser lets a page close
// itself), Esc ends the program and the tab stays.
test('Esc ends, the tab stays', async (tab, browser) => {
  // A tab made with the page's address, as a double click or a link in a new tab makes it.
  const direct = await h.openDirectly(browser, 'file://' + path.resolve(opt.page), work);
  await direct.waitForFunction(() => window.interferenzPage && window.interferenzPage.ready, {timeout: DEADLINE});
  await direct.bringToFront();
  const entries = await direct.evaluate(() => history.length);
  await direct.keyboard.press('Escape').catch(() => {});  // a tab that closed takes no more keys
  const ended = await direct.waitForFunction(() => {
    const e = document.getElementById('interferenz-ended');
    return e ? e.textContent : '';
  }, {timeout: DEADLINE}).then((v) => v.jsonValue()).catch((e) => 'not shown: ' + e.message);
  // Two frames on, a close the page asked for has happened.
  const stillThere = await direct.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true)))))
    .catch(() => false);
  const open = stillThere && await h.isOpen(direct);
  expect([entries, /Das Programm ist beendet\./.test(ended) && /Neu starten/.test(ended), open], [direct.entriesWhenOpened, true, true],
         'Esc in a page opened directly: the ended state, the tab open');
  if (open) await h.closeDirectly(direct);
});

(async () => {
  if (!opt.page || !fs.existsSync(opt.page)) {
    console.log('skipped: no page at ' + opt.page + ' (scripts/build-web)');
    process.exit(77);
  }
  const browser = await h.launch(work);
  const tab = await browser.newPage();
  // The viewport of a 1024 x 768 screen's window, whose path difference runs to 484.
  await h.emulate(tab, {width: 1024, height: 749, screenWidth: 1024, screenHeight: 768});
  const errors = [];
  tab.on('pageerror', (e) => errors.push(String(e)));
  tab.errors = errors;
  try {
    for (const c of CASES) {
      try {
        await c.run(tab, browser);
      } catch (e) {
        h.check(false, c.name, String(e && e.stack || e));
      }
    }
    h.noErrors(tab, 'no errors on the page');
  } finally {
    await browser.close();
  }
  h.finish();
})();
