// Times the program's page in Debian's headless Chromium, as a teacher meets
// it: its first frame after being opened from file://, and End on the path
// difference slider in the multiple slit (3 slits at 40 %) from the key
// press to the display frame that shows it, at 1024 x 768 and 3840 x 2160
// (the viewport of the desktop window on that screen). The medians over the
// rounds, with the fastest and slowest.
//   node bench/web_program_end.js --page=build-web/interferenz.html [--rounds=N]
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
    document.addEventListener('keydown', (e) => { window.benchKeyAt = performance.now(); }, {capture: true, once: true});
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

(async () => {
  const work = opt.work || fs.mkdtempSync(path.join(process.env.TMPDIR || os.tmpdir(), 'interferenz-web-bench-'));
  const browser = await h.launch(work);
  try {
    for (const [width, height] of [[1024, 768], [3840, 2160]]) {
      const first = [], end = [];
      for (let r = 0; r < rounds; ++r) {
        const tab = await browser.newPage();
        const cdp = await tab.createCDPSession();
        await cdp.send('Emulation.setDeviceMetricsOverride', {width, height: height - 19, deviceScaleFactor: 1,
          mobile: false, screenWidth: width, screenHeight: height});
        await tab.goto('file://' + path.resolve(opt.page) + '?mode=multi&slits=3&open=40');
        await tab.waitForFunction(() => window.interferenzPage && window.interferenzPage.firstFrameMs, {timeout: 30000});
        first.push(await tab.evaluate(() => window.interferenzPage.firstFrameMs));
        const max = await tab.$eval('.ifz-scrollbar', (s) => Number(s.getAttribute('aria-valuemax')));
        end.push(await keyToFrame(tab, 'End', max));
        await tab.close();
      }
      console.log(width + ' x ' + height + ': first frame after opening from file://: ' + summary(first));
      console.log(width + ' x ' + height + ': End, 3 slits at 40 %, key press to frame: ' + summary(end));
    }
  } finally {
    await browser.close();
    if (!opt.work) fs.rmSync(work, {recursive: true, force: true});
  }
})();
