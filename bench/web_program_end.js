// SPDX-License-Identifier: GPL-3.0-or-later
// Times the program's page in a browser (--engine=chromium|firefox|webkit,
// as tests/web/harness.js has them), as a teacher meets
// it: its first frame after being opened from file://, and End on the path
// difference slider in the multiple slit (3 slits at 40 %) from the key
// press to the display frame that shows it, at 1024 x 768 and 3840 x 2160
// (the viewport of the desktop window on that screen); and a held arrow key:
// Right repeating at 30 presses a second (the keyboard's usual rate) for 60
// steps from 0, each press's time to the frame that shows its step (in
// WebKit, whose driver sends a key's presses only with its release, 60
// presses and releases at that rate). The medians over the rounds, with the
// fastest and slowest. WebKit's MiniBrowser needs an X server as large as
// the screens (tests/web/run_web_test.sh --xvfb=WxH).
//   node bench/web_program_end.js --page=build-web/interferenz.html [--engine=E] [--rounds=N]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const h = require('../tests/web/harness');

const opt = h.options();
const rounds = Number(opt.rounds || 11);

function summary(values) {
  const v = values.slice().sort((a, b) => a - b);
  return v[Math.floor(v.length / 2)].toFixed(2) + ' ms (' + v[0].toFixed(2) + '–' + v[v.length - 1].toFixed(2) + ')';
}

// From the key press to the frame after what it drew reached the canvases [ms].
async function keyToFrame(tab, key, wanted) {
  await tab.evaluate(() => {
    window.benchKeyAt = null;
    // When the key's event was made (its timeStamp): this listener runs
    // after the page's own, which has handled the key by then.
    document.addEventListener('keydown', (e) => { window.benchKeyAt = e.timeStamp; }, {capture: true, once: true});
  });
  await tab.keyboard.press(key);
  return tab.evaluate((d) => new Promise((resolve) => {
    (function wait() {
      const s = document.querySelector('.ifz-scrollbar');
      if (Number(s.getAttribute('aria-valuenow')) !== d || InterferenzKit.flushQueued) return requestAnimationFrame(wait);
      requestAnimationFrame(() => resolve(performance.now() - window.benchKeyAt));
    })();
  }), wanted);
}

// A held Right key: presses repeating every intervalMs, steps of them; for
// each press, the time from it to the frame whose slider shows its step [ms].
async function heldKey(tab, steps, intervalMs) {
  await keyToFrame(tab, 'Home', 0);
  await tab.evaluate(() => {
    window.benchPresses = [];
    window.benchShown = [];
    document.addEventListener('keydown', (e) => window.benchPresses.push(e.timeStamp), {capture: true});
    const s = document.querySelector('.ifz-scrollbar');
    (function watch() {
      const v = Number(s.getAttribute('aria-valuenow'));
      if (!InterferenzKit.flushQueued) {
        const t = performance.now();
        for (let k = window.benchShown.length + 1; k <= v; ++k) window.benchShown.push(t);
      }
      if (window.benchShown.length < 1000) requestAnimationFrame(watch);
    })();
  });
  const start = Date.now();
  for (let k = 0; k < steps; ++k) {
    const due = start + k * intervalMs;
    if (Date.now() < due) await new Promise((r) => setTimeout(r, due - Date.now()));
    if (h.ENGINE === 'webkit') await tab.keyboard.press('ArrowRight'); else await tab.keyboard.down('ArrowRight');
  }
  if (h.ENGINE !== 'webkit') await tab.keyboard.up('ArrowRight');
  await tab.waitForFunction((n) => window.benchShown.length >= n, {timeout: 30000}, steps);
  return tab.evaluate((n) => window.benchPresses.slice(0, n).map((t, k) => window.benchShown[k] - t), steps);
}

(async () => {
  const work = opt.work || fs.mkdtempSync(path.join(process.env.TMPDIR || os.tmpdir(), 'interferenz-web-bench-'));
  const browser = await h.launch(work);
  try {
    for (const [width, height] of [[1024, 768], [3840, 2160]]) {
      const first = [], end = [], held = [], heldWorst = [];
      for (let r = 0; r < rounds; ++r) {
        const tab = await browser.newPage();
        await h.emulate(tab, {width, height: height - 19, screenWidth: width, screenHeight: height});
        await h.goto(tab, 'file://' + path.resolve(opt.page) + '?mode=multi&slits=3&open=40');
        await tab.waitForFunction(() => window.interferenzPage && window.interferenzPage.firstFrameMs, {timeout: 30000});
        first.push(await tab.evaluate(() => window.interferenzPage.firstFrameMs));
        // The keys go where the start's focus is, which comes once the page has loaded.
        await tab.waitForFunction(() => window.interferenzPage.ready, {timeout: 30000});
        const max = await tab.$eval('.ifz-scrollbar', (s) => Number(s.getAttribute('aria-valuemax')));
        end.push(await keyToFrame(tab, 'End', max));
        const lags = await heldKey(tab, 60, 1000 / 30);
        held.push(lags.slice().sort((a, b) => a - b)[Math.floor(lags.length / 2)]);
        heldWorst.push(Math.max(...lags));
        await tab.close();
      }
      console.log(width + ' x ' + height + ': first frame after opening from file://: ' + summary(first));
      console.log(width + ' x ' + height + ': End, 3 slits at 40 %, key press to frame: ' + summary(end));
      console.log(width + ' x ' + height + ': Right held (30 presses/s, 60 steps), press to frame, median: ' +
                  summary(held) + '; slowest press: ' + summary(heldWorst));
    }
  } finally {
    await browser.close();
    if (!opt.work) fs.rmSync(work, {recursive: true, force: true});
  }
})();
