// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a kiosk window under an X server of its own (run_web_test.sh
// --xvfb), driven by real key presses (xdotool) and read back from the
// screen (ImageMagick's import): what the screen shows of a view is the
// view's picture pixel for pixel; Shift+F10 opens the views' menu, the
// arrows and Enter check Theoriekurve and its line appears on the screen;
// Alt+T takes it off again; the Menu key opens the menu, Esc closes it.
//   node kiosk_test.js --display=:N --page=build-web/interferenz_proof.html --work=DIR
'use strict';
const h = require('./harness');

const opt = h.options();
const {xdotool, screen, focusBrowser} = require('./kiosk').on(opt);

// Where the screen shows the picture's top-left: the offset at which its
// first 14 rows (the caption) appear exactly.
function find(shot, picture) {
  for (let y = 0; y < 200; ++y) {
    for (let x = 0; x + 130 <= shot.width && x < 700; ++x) {
      if (h.same(shot, x, y, picture, 0, 0, 130, 14)) return {x, y};
    }
  }
  return null;
}

async function pixelsOf(tab, view) {
  return h.picture(tab, view);
}

// Until the screen shows the whole view as its picture (the compositor may
// be a frame behind the page).
async function shown(tab, at, what) {
  let last = null;
  try {
    return await h.until(async () => {
      const picture = await pixelsOf(tab, 'phasors');
      const [w, hgt] = await tab.evaluate(() => [innerWidth, innerHeight]);
      // The part of the view inside the window's client area.
      last = h.compare(screen(), at.x, at.y, picture, 0, 0, Math.min(picture.width, w - 532), Math.min(picture.height, hgt - 8));
      return last === null ? picture : null;
    }, what);
  } catch (e) {
    h.check(false, what, last);
    return null;
  }
}

(async () => {
  const browser = await h.launch(opt.work, {display: opt.display, headless: false,
                                            args: h.ENGINE === 'firefox' ? ['--kiosk'] : ['--kiosk', '--force-device-scale-factor=1']});
  try {
    const tab = await h.open(browser, opt.page);
    const picture = await pixelsOf(tab, 'phasors');
    const at = await h.until(() => find(screen(), picture), 'the phasor view on the screen');
    h.check(true, 'the screen shows the phasor caption at ' + JSON.stringify(at));
    if (await shown(tab, at, 'the screen shows the phasor view pixel for pixel')) {
      h.check(true, 'the screen shows the phasor view pixel for pixel');
    }
    xdotool('mousemove', String(at.x + 100), String(at.y + 100));
    focusBrowser();
    // A click into the view, as a person starts, puts the keyboard in the page.
    xdotool('click', '1');
    await tab.evaluate(() => {
      window.keyLog = [];
      document.addEventListener('keydown', (e) => window.keyLog.push(e.key + (e.shiftKey ? '+shift' : '')), true);
    });
    xdotool('key', 'shift+F10');
    const first = await h.until(() => tab.evaluate(() => {
      const m = document.querySelector('.interferenz-menu');
      return m && !m.hidden && m.contains(document.activeElement) && document.activeElement.textContent;
    }), 'Shift+F10 to open the menu').catch(async (e) => {
      throw new Error(e.message + '; keys seen: ' + JSON.stringify(await tab.evaluate(() => window.keyLog)));
    });
    // As the desktop's: the menu opens on its first item, Down goes to the second.
    h.check(first === 'Bild kopieren', 'Shift+F10 opens the menu with the focus on its first item', first);
    xdotool('key', 'Down', 'Down', 'Return');
    await h.until(() => tab.evaluate(() => window.interferenzProof.theory), 'Theoriekurve to be checked');
    const withLine = await shown(tab, at, 'the screen shows the view with the theory line');
    if (withLine) {
      const shot = screen();
      h.check(h.pixel(shot, at.x + 20, at.y + 300) === 0xFF0000 && h.pixel(shot, at.x + 20, at.y + 301) === 0xFFFFFF,
              'Down, Down, Enter checks Theoriekurve and its line is on the screen');
    }
    xdotool('key', 'alt+t');
    await h.until(() => tab.evaluate(() => !window.interferenzProof.theory), 'Alt+T to uncheck Theoriekurve');
    if (await shown(tab, at, 'the line goes from the screen')) {
      h.check(h.pixel(screen(), at.x + 20, at.y + 300) === 0xFFFFFF, 'Alt+T takes the line off the screen');
    }
    // The Menu key opens the same menu; Esc closes it again.
    xdotool('key', 'Menu');
    const opened = await h.until(() => tab.evaluate(() => {
      const m = document.querySelector('.interferenz-menu');
      return m && !m.hidden && m.contains(document.activeElement) && document.activeElement.textContent;
    }), 'the Menu key to open the menu');
    xdotool('key', 'Down');
    const item = await h.until(() => tab.evaluate(() => document.activeElement.getAttribute('role') === 'menuitem' &&
                                                        document.activeElement.textContent !== 'Bild kopieren' &&
                                                        document.activeElement.textContent), 'Down in the menu');
    h.check(opened === 'Bild kopieren' && item === 'Bild speichern …',
            'the Menu key opens the menu on its first item, Down goes to the second', [opened, item]);
    xdotool('key', 'Escape');
    await h.until(() => tab.evaluate(() => document.querySelector('.interferenz-menu').hidden), 'Esc to close the menu');
    h.check(true, 'Esc closes it');
  } catch (e) {
    h.check(false, String(e && e.stack || e));
  } finally {
    await browser.close();
  }
  h.finish();
})();
