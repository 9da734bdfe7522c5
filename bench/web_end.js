// SPDX-License-Identifier: GPL-3.0-or-later
// Times the page in a browser (--engine=chromium|firefox|webkit, as
// tests/web/harness.js has them): how soon its first frame is
// on the screen after it was opened from file://, and the model's part of End
// (Intensity over every column of a 3840 x 2160 sweep, three slits at 40 %)
// in WebAssembly. The medians over the rounds, with the fastest and slowest.
//   node bench/web_end.js --page=build-web/interferenz_proof.html [--engine=E] [--rounds=N]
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

(async () => {
  const work = opt.work || fs.mkdtempSync(path.join(process.env.TMPDIR || os.tmpdir(), 'interferenz-web-bench-'));
  const browser = await h.launch(work);
  try {
    const first = [], sweep = [];
    for (let r = 0; r < rounds; ++r) {
      const tab = await browser.newPage();
      await h.goto(tab, 'file://' + path.resolve(opt.page));
      await tab.waitForFunction(() => window.interferenzProof && window.interferenzProof.firstFrameMs, {timeout: 30000});
      first.push(await tab.evaluate(() => window.interferenzProof.firstFrameMs));
      sweep.push(await tab.evaluate(() => Module._proof_end_sweep_ms(3)));
      await tab.close();
    }
    console.log('first frame after opening from file://: ' + summary(first));
    console.log('End sweep\'s Intensity in WebAssembly, 3840 x 2160, 3 slits at 40 %: ' + summary(sweep));
  } finally {
    await browser.close();
    if (!opt.work) fs.rmSync(work, {recursive: true, force: true});
  }
})();
