// SPDX-License-Identifier: GPL-3.0-or-later
// The program's page on the devices and in the places a school has: zoomed
// out (a device pixel ratio below 1, the browser's own at startup), where the
// screen shows the desktop's window for the viewport in device pixels, every
// pixel; a viewport that changes under the student's chart (a bar 49 px
// high, a tablet turned to portrait and back), which keeps the chart; start
// options on a phone and in a frame that starts tiny or hidden, which apply
// once the layout has room for them; a phone and a tablet that open the page
// at its top left.
//   node device_test.js --page=build-web/interferenz.html --program=build/interferenz [--work=DIR]
//                       [--engine=chromium|firefox|webkit --display=:N]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {execFileSync} = require('child_process');
const h = require('./harness');

const opt = h.options();
const work = opt.work || fs.mkdtempSync(path.join(process.env.TMPDIR || os.tmpdir(), 'interferenz-web-'));
const CAPTION = 19;
const page = 'file://' + path.resolve(opt.page);

const runtime = path.join(work, 'runtime');
fs.mkdirSync(runtime, {recursive: true, mode: 0o700});
let exportCount = 0;
// The desktop program's picture of the window for these settings on screen.
function exportPicture(settings, screen) {
  const file = path.join(work, 'export-' + exportCount++ + '.png');
  const args = ['--export', file, '--screen', screen.width + 'x' + screen.height];
  for (const [name, value] of Object.entries(settings)) args.push('--' + name, String(value));
  execFileSync(opt.program, args, {env: Object.assign({}, process.env,
    {QT_QPA_PLATFORM: 'offscreen', HOME: work, XDG_RUNTIME_DIR: runtime}), stdio: ['ignore', 'ignore', 'pipe']});
  return h.readPng(file);
}

// Console lines of every kind, and the page's errors.
function watchConsole(tab) {
  tab.lines = [];
  tab.on('console', (m) => tab.lines.push(m.type() + ': ' + m.text()));
  tab.on('pageerror', (e) => tab.lines.push('pageerror: ' + String(e)));
}
function quiet(tab, what) {
  tab.errors = tab.lines;
  h.noErrors(tab, what);
}

async function sliders(tab) {
  return tab.evaluate(() => [...document.querySelectorAll('.ifz-scrollbar')].map((s) =>
    ({pos: Number(s.getAttribute('aria-valuenow')), max: Number(s.getAttribute('aria-valuemax'))})));
}

// Until the path difference slider shows d and what was drawn is on the page.
async function settled(tab, d) {
  await tab.waitForFunction((want) => {
    const s = document.querySelector('.ifz-scrollbar');
    return s && Number(s.getAttribute('aria-valuenow')) === want && !InterferenzKit.flushQueued;
  }, {timeout: 20000}, d);
  await tab.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await tab.waitForFunction(() => !InterferenzKit.flushQueued, {timeout: 20000});
}

let shots = 0;
async function screenPicture(tab, name) {
  const file = path.join(work, 'screen-' + shots++ + '-' + name + '.png');
  await tab.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  return h.screenshot(tab, file);
}

// Zoomed out: the browser started at a device pixel ratio below 1, in a
// window whose viewport is 1024 x 680 device pixels. The screen is the
// desktop's window for that viewport, every pixel, strokes and captions
// included.
async function zoomedOut() {
  if (h.cannot('a device pixel ratio')) {
    h.notPossible('ratios of 0.8 and 0.5 (zoomed out; the driver cannot set a ratio)');
    return;
  }
  for (const factor of [0.8, 0.5]) {
    const browser = await h.launch(work, {ratio: factor, window: {width: 1024, height: 680}});
    try {
      const tab = (await browser.pages())[0] || await browser.newPage();
      watchConsole(tab);
      await h.goto(tab, page + '?mode=multi&slits=3&open=40&path-difference=200');
      await tab.waitForFunction(() => window.interferenzPage && window.interferenzPage.ready, {timeout: 30000});
      await tab.bringToFront();
      await settled(tab, 200);
      const seen = await tab.evaluate(() => [devicePixelRatio, innerWidth, innerHeight, InterferenzKit.viewport()]);
      h.check(seen[3][0] === Math.floor(seen[1] * seen[0] + 0.001) && seen[3][1] === Math.floor(seen[2] * seen[0] + 0.001),
              'ratio ' + factor + ': laid out for the viewport in device pixels', seen);
      const shown = await screenPicture(tab, 'zoom-' + factor);
      // The program's viewport: the device pixels that the CSS viewport covers whole.
      const device = {width: Math.floor(seen[1] * seen[0] + 0.001), height: Math.floor(seen[2] * seen[0] + 0.001)};
      h.check(shown.width >= device.width && shown.height >= device.height && shown.width <= device.width + 1 &&
              shown.height <= device.height + 1,
              'ratio ' + factor + ': the screenshot has the viewport\'s device pixels', [seen, shown.width, shown.height]);
      const desktop = exportPicture({mode: 'multi', slits: 3, open: 40, 'path-difference': 200},
                                    {width: device.width, height: device.height + CAPTION});
      const diff = h.compare(shown, 0, 0, desktop, 0, 0, device.width, device.height);
      h.check(diff === null, 'ratio ' + factor + ': the whole viewport is the desktop\'s window for it, pixel for pixel', diff);
      const scroll = await tab.evaluate(() => [document.scrollingElement.scrollWidth, innerWidth,
                                               document.scrollingElement.scrollHeight, innerHeight]);
      h.check(scroll[0] <= scroll[1] && scroll[2] <= scroll[3], 'ratio ' + factor + ': nothing to scroll', scroll);
      quiet(tab, 'ratio ' + factor + ': the console stays empty');
    } finally {
      await browser.close();
    }
  }
}

// The viewport changes under the student's chart: End builds it, a bar
// takes 49 px, the tablet turns to portrait and back; each time the chart
// is built up again to the path difference it had, at most the new Max.
async function viewportChanges(browser) {
  const tab = await browser.newPage();
  watchConsole(tab);
  const to = async (width, height) => {
    // The screen as large as the window with its caption: a tablet's browser.
    await h.emulate(tab, {width, height, screenWidth: width, screenHeight: height + CAPTION});
    // Laid out anew: the chart has the new size's width and height (what
    // the page had instead, if it never has).
    let seen = null;
    try {
      await h.until(async () => {
        seen = await tab.evaluate((w, ht) => {
          const chart = document.querySelector('canvas.ifz-view');
          const r = chart ? chart.getBoundingClientRect() : null;
          const now = {viewport: [innerWidth, innerHeight], chart: r ? [Math.round(r.width), Math.round(r.height)] : null};
          now.laidOut = innerWidth === w && innerHeight === ht &&
                        (!r || (now.chart[0] === Math.floor((w + 8) / 2) && now.chart[1] === ht + 27 - 140));
          return now;
        }, width, height).catch((e) => ({error: String(e)}));
        return seen.laidOut;
      }, 'the layout for ' + width + ' x ' + height);
    } catch (e) {
      throw new Error(e.message + ': ' + JSON.stringify(seen));
    }
  };
  await to(1024, 749);
  await h.goto(tab, page + '?mode=multi&slits=3&open=40');
  await tab.waitForFunction(() => window.interferenzPage && window.interferenzPage.ready, {timeout: 30000});
  await settled(tab, 0);
  await tab.keyboard.press('End');
  await settled(tab, 484);
  const steps = [
    {what: 'a bar 49 px high', width: 1024, height: 700, want: 484},
    {what: 'the bar gone', width: 1024, height: 749, want: 484},
    {what: 'turned to portrait', width: 749, height: 1024, want: Math.floor((749 + 8) / 2) - 32},
    {what: 'turned back', width: 1024, height: 749, want: 484},
  ];
  for (const s of steps) {
    await to(s.width, s.height);
    await settled(tab, s.want);
    const shown = await screenPicture(tab, s.what.replace(/ /g, '-'));
    const desktop = exportPicture({mode: 'multi', slits: 3, open: 40, 'path-difference': s.want},
                                  {width: s.width, height: s.height + CAPTION});
    const diff = h.compare(shown, 0, 0, desktop, 0, 0, Math.min(shown.width, desktop.width), Math.min(shown.height, desktop.height));
    h.check(diff === null, s.what + ': the chart is built up again to ' + s.want + ', the screen the desktop\'s window', diff);
  }
  // A key, then a new size: the clamp is now the student's own value.
  await to(749, 1024);
  await settled(tab, 346);
  await tab.keyboard.press('ArrowLeft');
  await settled(tab, 345);
  await to(1024, 749);
  await settled(tab, 345);
  h.check(true, 'after a key the turned-back window keeps the value the student has: 345');
  quiet(tab, 'viewport changes: the console stays empty');
  await tab.close();
}

// Start options where the page starts: on a phone, in a frame of 1 x 1 or
// 300 x 200 that grows, in a frame that is hidden first; a value that is
// clamped says so, as on the desktop.
async function startOptions(browser) {
  const phone = await browser.newPage();
  watchConsole(phone);
  await h.emulate(phone, {width: 390, height: 734, ratio: 3, screenWidth: 390, screenHeight: 844, mobile: true, touch: true});
  await onPhone(phone);
  await phone.close();
  await tabletAndFrames(browser);
}

// A phone: the address's values within the layout it uses, the page at its
// top left and every part of the window reachable.
async function onPhone(phone) {
  await h.goto(phone, page + '?path-difference=250&wavelength=200');
  await phone.waitForFunction(() => window.interferenzPage && window.interferenzPage.ready, {timeout: 30000});
  await settled(phone, 250);
  const s = await sliders(phone);
  h.check(s[0].pos === 250 && s[1].pos === 200, 'phone 390 x 734 (screen 390 x 844, ratio 3): 250 and 200 as asked', s);
  const at = await phone.evaluate(() => [scrollX, scrollY]);
  h.check(at[0] === 0 && at[1] === 0, 'phone: the page opens at its top left', at);
  await screenPicture(phone, 'phone');
  // Every control within the page's scrolled extent: Ende, the lowest and
  // rightmost but one, scrolled to, is under a finger there.
  const reach = await phone.evaluate(() => {
    const b = document.querySelector('.ifz-button');
    b.scrollIntoView({block: 'end', inline: 'end'});
    const r = b.getBoundingClientRect();
    const extent = [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight];
    const window = document.getElementById('interferenz-window').getBoundingClientRect();
    return {hit: document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === b, extent,
            window: [Math.round(window.width), Math.round(window.height)]};
  });
  h.check(reach.hit && reach.extent[0] >= reach.window[0] && reach.extent[1] >= reach.window[1],
          'phone: the whole window is reachable by scrolling, Ende too', reach);
  // Sideways no further than the window laid out for the floor's 640 px.
  h.check(reach.extent[0] <= Math.max(reach.window[0], 648), 'phone: nothing to pan sideways beyond the window of 640 px', reach);
  quiet(phone, 'phone: the console stays empty');
}

// A tablet, and a learning platform's frames.
async function tabletAndFrames(browser) {
  let s;
  const tablet = await browser.newPage();
  await h.emulate(tablet, {width: 820, height: 1180, ratio: 2, screenWidth: 820, screenHeight: 1180, mobile: true});
  await h.goto(tablet, page + '?mode=single&path-difference=300');
  await tablet.waitForFunction(() => window.interferenzPage && window.interferenzPage.ready, {timeout: 30000});
  await settled(tablet, 300);
  const tat = await tablet.evaluate(() => [scrollX, scrollY, document.scrollingElement.scrollWidth, innerWidth]);
  h.check(tat[0] === 0 && tat[1] === 0 && tat[2] <= tat[3], 'tablet 820 x 1180, ratio 2: at its top left, nothing to pan sideways', tat);
  await screenPicture(tablet, 'tablet');
  await tablet.close();

  // A learning platform's frames: tiny, or hidden, growing later.
  const frames = [
    {what: 'a frame of 1 x 1', style: 'width:1px;height:1px', query: '?wavelength=200&path-difference=400', first: 292},
    {what: 'a frame of 300 x 200', style: 'width:300px;height:200px', query: '?path-difference=200', first: 200},
    {what: 'a hidden frame', style: 'display:none;width:1024px;height:749px', query: '?wavelength=200&path-difference=400', first: 292},
  ];
  for (const f of frames) {
    const tab = await browser.newPage();
    watchConsole(tab);
    await h.emulate(tab, {width: 1100, height: 800, screenWidth: 1280, screenHeight: 1024});
    const host = path.join(work, 'host-' + frames.indexOf(f) + '.html');
    fs.writeFileSync(host, '<!doctype html><html><body style="margin:0"><iframe id="f" style="border:0;' + f.style +
                     '" src="' + page + f.query + '"></iframe></body></html>');
    await h.goto(tab, 'file://' + host);
    const frame = await h.until(async () => {
      const el = await tab.$('#f');
      const fr = el && await el.contentFrame();
      return fr && await fr.evaluate(() => !!(window.interferenzPage && window.interferenzPage.ready)).catch(() => false) ? fr : null;
    }, f.what + ': the program started');
    await h.until(() => frame.evaluate((want) => Number(document.querySelector('.ifz-scrollbar').getAttribute('aria-valuenow')) === want,
                                       f.first), f.what + ': the first layout\'s path difference ' + f.first);
    await tab.evaluate(() => { const e = document.getElementById('f'); e.style.display = 'block'; e.style.width = '1024px'; e.style.height = '749px'; });
    // Laid out for the grown frame first (WebKit resizes it a moment later,
    // and the chart is then built up again from 0 to what it had).
    await h.until(() => frame.evaluate(() => innerWidth === 1024 && innerHeight === 749 &&
                                       Math.round(document.querySelector('canvas.ifz-view').getBoundingClientRect().width) === 516),
                  f.what + ': laid out for the grown frame');
    const want = f.query.includes('400') ? 400 : 200;
    await h.until(() => frame.evaluate((w) => Number(document.querySelector('.ifz-scrollbar').getAttribute('aria-valuenow')) === w,
                                       want), f.what + ': grown, the path difference ' + want);
    s = await frame.evaluate(() => [...document.querySelectorAll('.ifz-scrollbar')].map((x) => Number(x.getAttribute('aria-valuenow'))));
    const lambda = f.query.includes('wavelength') ? 200 : 120;
    h.check(s[0] === want && s[1] === lambda, f.what + ', grown to 1024 x 749: the address\'s values', s);
    const warned = tab.lines.filter((l) => /es gilt/.test(l));
    if (h.ENGINE === 'webkit') h.notPossible(f.what + ': what the console says of a clamped value (WebDriver sees no console)');
    else h.check(f.first < want ? warned.length === 1 && /--path-difference 400 ist größer als das Maximum 292/.test(warned[0])
                           : warned.length === 0,
            f.what + ': a value clamped on the first layout says so, once; one that fits says nothing', tab.lines);
    await tab.close();
  }
}

// A touch screen at a ratio of 1: the screen still shows the desktop's
// window, every pixel; the slider's parts and the spin buttons take touches
// round what they show, 24 x 24 CSS px where there is room; two fingers
// scrolling over a slider turn it a step for every 15 px, as a wheel's notches
// do; no overscroll leaves the page.
async function touch(shared) {
  if (h.cannot('touch')) {
    h.notPossible('a touch screen (the driver\'s touches reach the page as a mouse\'s): its hit areas and two fingers over a slider');
    return;
  }
  const {browser, done} = await h.touchBrowser(shared, work);
  try {
    await touchScreen(browser);
  } finally {
    await done();
  }
}
async function touchScreen(browser) {
  const tab = await browser.newPage();
  watchConsole(tab);
  await h.emulate(tab, {width: 1024, height: 749, screenWidth: 1024, screenHeight: 768, touch: true});
  await h.goto(tab, page + '?mode=multi&slits=3&open=40&path-difference=100');
  await tab.waitForFunction(() => window.interferenzPage && window.interferenzPage.ready, {timeout: 30000});
  await settled(tab, 100);
  h.check(await tab.evaluate(() => matchMedia('(pointer: coarse)').matches), 'the emulated touch screen is a coarse pointer');
  const shown = await screenPicture(tab, 'touch');
  const desktop = exportPicture({mode: 'multi', slits: 3, open: 40, 'path-difference': 100}, {width: 1024, height: 768});
  h.check(h.compare(shown, 0, 0, desktop, 0, 0, shown.width, shown.height) === null,
          'touch: the larger hit areas change no pixel of the screen', h.compare(shown, 0, 0, desktop, 0, 0, shown.width, shown.height));
  // Each part: the element a touch 11 px from its centre, up, down, left and right, lands on.
  const hits = await tab.evaluate(() => {
    const s = document.querySelector('.ifz-scrollbar');
    const parts = {back: s.querySelector('.ifz-back'), forward: s.querySelector('.ifz-forward'), thumb: s.querySelector('.ifz-thumb'),
                   track: s.querySelector('.ifz-track')};
    const out = {};
    // A box of 24 x 24 px in each part's hit area: the arrows' reach out of
    // the slider's ends (the back one's from the page's edge on), the track's
    // and the thumb's lie round their middles.
    for (const [name, el] of Object.entries(parts)) {
      const r = el.getBoundingClientRect();
      const cy = Math.round(r.top + r.height / 2);
      const cx = name === 'back' ? Math.max(12, Math.round(r.right) - 12) : name === 'forward' ? Math.round(r.left) + 12 : name === 'track' ? Math.round(r.left + 3 * r.width / 4)
                                                                                                  : r.left + r.width / 2;
      out[name] = [[-12, -12], [11, -12], [-12, 11], [11, 11]].map(([dx, dy]) => {
        const at = document.elementFromPoint(cx + dx, cy + dy);
        return at === el ? 'same' : (at ? at.className : 'nothing') + '@' + (cx + dx) + ',' + (cy + dy) + '/' + [r.left, r.top, r.width, r.height];
      });
    }
    const up = document.querySelector('.ifz-spinedit .ifz-up'), r = up.getBoundingClientRect();
    // Its reach goes out of the field's right side; left of it the field keeps its text's touches.
    const field = up.parentElement.querySelector('.ifz-field');
    out.spinWidth = [[-11, field], [11, up]].map(([dx, want]) => document.elementFromPoint(r.left + r.width / 2 + dx, r.top + r.height / 2) === want ? 'same' : 'other');
    return out;
  });
  for (const name of ['back', 'forward', 'thumb', 'track']) {
    h.check(hits[name].every((x) => x === 'same'), 'touch: the slider\'s ' + name + ' takes touches in 24 x 24 px', hits[name]);
  }
  h.check(hits.spinWidth.every((x) => x === 'same'), 'touch: a spin button takes a touch 11 px right of its centre, the field one 11 px left of it', hits.spinWidth);
  // Two fingers over the track.
  const track = await tab.$eval('.ifz-scrollbar .ifz-track', (t) => { const r = t.getBoundingClientRect(); return [r.left + r.width / 4, r.top + r.height / 2]; });
  const two = (y) => [{x: track[0], y: track[1] + y, id: 1}, {x: track[0] + 40, y: track[1] + y, id: 2}];
  const hand = h.fingers(tab);
  await hand.start(two(0));
  for (let y = -5; y >= -45; y -= 5) await hand.move(two(y));
  await settled(tab, 103);
  for (let y = -40; y <= -15; y += 5) await hand.move(two(y));
  await hand.end();
  await settled(tab, 101);
  const c = await sliders(tab);
  h.check(c[0].pos === 101, 'two fingers 45 px up over the slider: 3 steps on; 30 px back down: 2 back', c[0]);
  const overscroll = await tab.evaluate(() => [getComputedStyle(document.documentElement).overscrollBehaviorX,
                                               getComputedStyle(document.body).overscrollBehaviorX]);
  h.check(overscroll.every((o) => o === 'none'), 'no overscroll of the page goes back in the history or reloads', overscroll);
  quiet(tab, 'touch: the console stays empty');
  await tab.close();
}

// A web server of the test's own on 127.0.0.1: the page, and pages that
// hold it in a frame, with and without allowing the clipboard.
function serve() {
  const http = require('http');
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://x');
    const frame = (allow) => '<!doctype html><html><body style="margin:0"><iframe id="f" src="http://127.0.0.1:' +
      server.address().port + '/interferenz.html"' + allow + ' width="1024" height="749" style="border:0"></iframe></body></html>';
    const bodies = {'/interferenz.html': () => fs.readFileSync(opt.page), '/plain.html': () => frame(''),
                    '/allowing.html': () => frame(' allow="clipboard-write"')};
    if (!bodies[url.pathname]) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'});
    res.end(bodies[url.pathname]());
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// "Bild kopieren" from the views' menu in frame: whether the picture went to
// the clipboard or the page said that the browser refused it.
async function copyFrom(frame) {
  await frame.waitForFunction(() => window.interferenzPage && window.interferenzPage.ready, {timeout: 30000});
  const chart = await frame.$('canvas.ifz-view');
  await chart.click({button: 'right', offset: {x: 60, y: 60}});
  const copy = await h.until(async () => {
    for (const li of await frame.$$('.interferenz-menu:not([hidden]) li[tabindex]')) {
      if (await li.evaluate((e) => e.textContent.trim() === 'Bild kopieren')) return li;
    }
    return null;
  }, 'the menu with "Bild kopieren"');
  await copy.click();
  return h.until(() => frame.evaluate(() => {
    const d = document.querySelector('dialog.interferenz-warning[open]');
    if (d) return /erlaubt dieser Seite nicht/.test(d.textContent) ? 'refused' : 'another dialog';
    return InterferenzKit.copied ? 'copied' : null;
  }), 'the copy or its refusal');
}

// What the README tells a learning platform: copying needs a secure context
// and, in a frame of another address, the frame's allow="clipboard-write".
async function learningPlatform(browser) {
  if (h.ENGINE !== 'chromium') {
    h.notPossible('copying from a school\'s server and from frames (a name mapped to the test\'s server, the clipboard ' +
                  'granted by origin in a context of its own: Chromium\'s driver alone)');
    return;
  }
  const server = await serve();
  const port = server.address().port;
  try {
    const cases = [
      {what: 'the page from a plain http:// server that is not localhost', url: 'http://school.example:' + port + '/interferenz.html',
       want: 'refused'},
      {what: 'the page from http://localhost', url: 'http://localhost:' + port + '/interferenz.html', want: 'copied'},
      {what: 'a frame of another address without allow', url: 'http://localhost:' + port + '/plain.html', want: 'refused', frame: true},
      {what: 'a frame of another address with allow="clipboard-write"', url: 'http://localhost:' + port + '/allowing.html',
       want: 'copied', frame: true},
    ];
    for (const c of cases) {
      const context = await browser.createBrowserContext();
      const cdp = await browser.target().createCDPSession();
      // Granted where a browser can grant it at all: the secure addresses.
      for (const origin of ['http://localhost:' + port, 'http://127.0.0.1:' + port]) {
        await cdp.send('Browser.setPermission', {permission: {name: 'clipboard-write'}, setting: 'granted', origin,
                                                 browserContextId: context.id});
      }
      const tab = await context.newPage();
      await tab.setViewport({width: 1100, height: 800});
      await tab.goto(c.url);
      const frame = c.frame ? await h.until(async () => { const e = await tab.$('#f'); return e && e.contentFrame(); }, 'the frame')
                            : tab.mainFrame();
      const got = await copyFrom(frame);
      h.check(got === c.want, c.what + ': Bild kopieren is ' + c.want, got);
      await context.close();
    }
  } finally {
    server.close();
  }
}

// Text from the address on the page: a right-to-left override and a zero
// width space are written out, so the program's own sentence reads as it
// should and „sli​ts“ does not pass for a setting's name.
async function addressText(browser) {
  const tab = await browser.newPage();
  await h.goto(tab, page + '?mode=%E2%80%AEitlum&sli%E2%80%8Bts=4');
  // (The page says it has shown the list once the list is whole.)
  await h.until(() => tab.evaluate(() => !!(window.interferenzPage && window.interferenzPage.problems)).catch(() => false),
                'the list of what the address says');
  const items = await tab.$$eval('#interferenz-problems li', (l) => l.map((i) => i.textContent));
  h.check(items.length === 2 && items[0] === '„mode=\\u202Eitlum“ in der Adresse gilt nicht; erlaubt sind grating, single oder multi.' &&
          items[1] === '„sli\\u200Bts“ in der Adresse ist keine Einstellung des Programms.' &&
          !items.join('').includes('\u202E') && !items.join('').includes('\u200B'),
          'the address\'s direction and invisible characters are written out in the message', items);
  await tab.close();
}

// Without JavaScript the page says so, in German and English.
async function withoutScript(browser) {
  const {tab, done} = await h.tabWithoutScript(browser, work);
  try {
    await h.goto(tab, page);
    const text = await tab.$eval('body', (b) => b.innerText);
    h.check(/läuft nur mit JavaScript/.test(text) && /needs JavaScript/.test(text),
            'without JavaScript the page says in German and English that it needs it', text);
  } finally {
    await done();
  }
}

(async () => {
  try {
    await zoomedOut();
    // school.example: a school's server by name, here the test's own.
    const browser = await h.launch(work, {args: h.ENGINE === 'chromium' ? ['--host-resolver-rules=MAP school.example 127.0.0.1'] : []});
    try {
      await withoutScript(browser);
      await addressText(browser);
      await learningPlatform(browser);
      await viewportChanges(browser);
      await touch(browser);
      await startOptions(browser);
    } finally {
      await browser.close();
    }
  } catch (e) {
    h.check(false, 'the test ran to its end', String(e && e.stack || e));
  }
  h.finish();
})();
