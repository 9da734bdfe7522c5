// SPDX-License-Identifier: GPL-3.0-or-later
// The program's page under a finger, on an emulated phone (390 x 734 CSS px
// of a 390 x 844 screen, ratio 3) and tablet (820 x 1180, ratio 2), with
// real touch input as the browser gets it from a touch screen: swipes
// sideways over the views and the labels leave the page where it is (the
// history has a page before and after it); a swipe up and down scrolls the
// page to its ends and no further; a tap on each control does what a click
// does, also where only its larger hit area is; a finger dragging the thumb
// moves it as the mouse does. The hit areas: each control's at least
// 24 x 24 CSS px where its neighbours leave room, taking no point from
// another, drawing nothing. A touchpad's two-finger scroll over a slider
// (wheel events of a few pixels each) adds up as Qt's scroll bar adds up
// the turns of a wheel.
//   node touch_test.js --page=build-web/interferenz.html --program=build/interferenz [--engine=firefox|webkit]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {execFileSync} = require('child_process');
const h = require('./harness');

const opt = h.options();
const work = opt.work || fs.mkdtempSync(path.join(process.env.TMPDIR || os.tmpdir(), 'interferenz-touch-'));
const page = 'file://' + path.resolve(opt.page);
const DEADLINE = 20000;  // [ms]
const CHROMIUM = h.ENGINE === 'chromium';
const DEVICES = [
  {name: 'phone', width: 390, height: 734, ratio: 3, screenWidth: 390, screenHeight: 844},
  {name: 'tablet', width: 820, height: 1180, ratio: 2, screenWidth: 820, screenHeight: 1180},
];

// The tab as the device's browser shows a page: a touch screen in
// Chromium (a coarse pointer, a mobile viewport); Firefox's driver has only
// the size and the ratio, its touch actions reach the page as touches all
// the same.
async function asDevice(tab, d) {
  if (CHROMIUM) {
    // Kept: the screenshots come from the session that emulates the device.
    const cdp = tab.device = await tab.createCDPSession();
    await cdp.send('Emulation.setDeviceMetricsOverride', {width: d.width, height: d.height, deviceScaleFactor: d.ratio,
      mobile: d.mobile !== false, screenWidth: d.screenWidth, screenHeight: d.screenHeight});
    await cdp.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    return;
  }
  await h.emulate(tab, d);
}

async function ready(tab) {
  await tab.waitForFunction(() => window.interferenzPage && window.interferenzPage.ready, {timeout: DEADLINE});
  await shown(tab);
}
async function shown(tab) {
  await tab.waitForFunction(() => !InterferenzKit.flushQueued, {timeout: DEADLINE});
  await tab.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await tab.waitForFunction(() => !InterferenzKit.flushQueued, {timeout: DEADLINE});
}

// What the student sees of the program's state.
async function state(tab) {
  return tab.evaluate(() => {
    const sliders = [...document.querySelectorAll('.ifz-scrollbar')];
    const fields = [...document.querySelectorAll('.ifz-spinedit')];
    const radios = [...document.querySelectorAll('.ifz-radio')];
    const at = document.activeElement && document.activeElement.closest ? document.activeElement.closest('[data-ifz]') : null;
    return {sliders: sliders.map((s) => Number(s.getAttribute('aria-valuenow'))),
            fields: fields.map((f) => f.querySelector('input').value),
            mode: radios.findIndex((r) => r.classList.contains('ifz-checked')),
            focus: at ? at.dataset.ifz : 'none',
            ended: !!document.getElementById('interferenz-ended')};
  });
}

// A finger's path on the screen (the visual viewport's CSS px) in steps of
// about 10 px; the finger's events reached the page.
async function swipe(tab, from, to) {
  await tab.evaluate(() => {
    window.touchEnds = 0;
    if (!window.countingTouchEnds) document.addEventListener('touchend', () => ++window.touchEnds, true);
    window.countingTouchEnds = true;
  });
  const steps = Math.max(8, Math.round(Math.hypot(to[0] - from[0], to[1] - from[1]) / 10));
  await tab.touchscreen.touchStart(from[0], from[1]);
  for (let i = 1; i <= steps; ++i) {
    await tab.touchscreen.touchMove(from[0] + (to[0] - from[0]) * i / steps, from[1] + (to[1] - from[1]) * i / steps);
  }
  await tab.touchscreen.touchEnd();
  // (A swipe that took the tab to another page finds no count there: the
  // checks after it say where the tab went.)
  await tab.waitForFunction(() => window.touchEnds > 0, {timeout: DEADLINE}).catch(() => {});
  await tab.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

// Where the screen shows the page: the layout's scroll and the visual
// viewport's pan (a phone's window wider than the screen).
async function where(tab) {
  return tab.evaluate(() => ({x: scrollX, y: scrollY, left: visualViewport.pageLeft, top: visualViewport.pageTop,
    right: document.scrollingElement.scrollWidth - visualViewport.width, bottom: document.scrollingElement.scrollHeight - visualViewport.height}));
}

// Where a part of the window lies in the viewport.
async function rectOf(tab, selector, index = 0) {
  return tab.evaluate((s, i) => {
    const r = document.querySelectorAll(s)[i].getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height, x: r.left + r.width / 2, y: r.top + r.height / 2};
  }, selector, index);
}

// A point of the layout (client coordinates) where it is on the screen, in
// the CSS px of the visual viewport that touches and the mouse are sent in:
// a phone's browser shows a window wider than itself zoomed out to fit.
async function onScreen(tab, x, y) {
  const v = await tab.evaluate(() => [visualViewport.scale, visualViewport.offsetLeft, visualViewport.offsetTop]);
  return [(x - v[1]) * v[0], (y - v[2]) * v[0]];
}

// The views' pictures as one string, to tell that a chart is unchanged.
async function viewsNow(tab) {
  return tab.evaluate(() => [...document.querySelectorAll('canvas.ifz-view')].map((c) => {
    const p = InterferenzKit.pixels(c.id);
    let sum = 0;
    for (let i = 0; i < p.data.length; ++i) sum = (sum * 31 + p.data[i]) >>> 0;
    return p.width + 'x' + p.height + ':' + sum;
  }).join(' '));
}

// Sideways swipes with a page before and one after the program's in the
// tab's history, after End built the chart: the tab stays on the program,
// the chart as it was. Swipes up scroll the page down to its end and no
// further, swipes down back to its top and no further (no reload). In
// Chromium, the same sideways swipe with the page's overscroll allowed
// again goes back in the history: the swipes are the ones a browser takes
// as its gesture.
async function swipes(browser, d) {
  const tab = await browser.newPage();
  await asDevice(tab, d);
  const before = path.join(work, 'before.html'), after = path.join(work, 'after.html');
  fs.writeFileSync(before, '<!doctype html><title>before</title><p>before</p>');
  fs.writeFileSync(after, '<!doctype html><title>after</title><p>after</p>');
  const url = page + '?mode=multi&slits=3&open=40';
  await h.goto(tab, 'file://' + before);
  await tab.goto(url);
  await ready(tab);
  await tab.goto('file://' + after);
  // Back as the page itself asks for it (Firefox's driver waits for a load
  // that a page from its cache never sends).
  await tab.evaluate(() => setTimeout(() => history.back(), 0));
  await h.until(() => tab.evaluate((u) => location.href === u && !!(window.interferenzPage && window.interferenzPage.ready), url)
    .catch(() => false), 'the program again, back in the history');
  await ready(tab);
  await tab.keyboard.press('End');
  await tab.waitForFunction(() => { const s = document.querySelector('.ifz-scrollbar');
    return Number(s.getAttribute('aria-valuenow')) === Number(s.getAttribute('aria-valuemax')); }, {timeout: DEADLINE});
  await shown(tab);
  let navigations = 0;
  tab.on('framenavigated', (f) => { if (f === tab.mainFrame()) ++navigations; });
  await tab.evaluate(() => { window.stillHere = true; window.scrollTo(0, 0); });
  const start = await state(tab), chart = await viewsNow(tab), length = await tab.evaluate(() => history.length);
  const at = d.name + ': ';
  // Rows on the screen through the chart's middle and through the first label.
  const views = await rectOf(tab, 'canvas.ifz-view');
  const W = d.width;
  const overViews = (await onScreen(tab, views.x, views.y))[1];
  const cases = [
    {what: 'rightward over the views', from: [0.13 * W, overViews], to: [0.9 * W, overViews + 4]},
    {what: 'leftward over the views', from: [0.9 * W, overViews], to: [0.13 * W, overViews + 4]},
    {what: 'rightward over the labels', from: 0, to: 0.45, label: true},
    {what: 'leftward over the labels', from: 0.45, to: 0, label: true},
  ];
  for (const c of cases) {
    if (c.label) {
      // "Anzahl der Spalte" in view, a finger along it from 40 px into it.
      // (Nearer a control the browser gives the touch to the control: its
      // touch adjustment takes a finger 10 px round.)
      const which = await tab.evaluate(() => [...document.querySelectorAll('.ifz-label')].findIndex((l) => l.textContent.startsWith('Anzahl')));
      await tab.evaluate((i) => document.querySelectorAll('.ifz-label')[i].scrollIntoView({block: 'center', inline: 'center'}), which);
      const label = await rectOf(tab, '.ifz-label', which);
      const [x0, y] = await onScreen(tab, label.left + 40, label.y);
      c.from = [Math.min(W - 4, x0 + c.from * W), y];
      c.to = [Math.min(W - 4, x0 + c.to * W), y + 1];
    }
    await swipe(tab, c.from, c.to);
    const seen = await tab.evaluate(() => [window.stillHere === true, location.href, history.length]);
    const w = await where(tab);
    h.check(seen[0] && seen[1] === url && seen[2] === length && navigations === 0,
            at + 'a swipe ' + c.what + ' leaves the tab on the program', {seen, navigations});
    h.check(w.x >= 0 && w.left >= -0.5 && w.left <= w.right + 0.5 && w.top >= -0.5 && w.top <= w.bottom + 0.5,
            at + 'a swipe ' + c.what + ' leaves the page within its extent', w);
    const now = await state(tab);
    h.check(JSON.stringify(now) === JSON.stringify(start) && await viewsNow(tab) === chart,
            at + 'a swipe ' + c.what + ' keeps the chart', {start, now});
  }
  // Up and down over the views, more than the page is long.
  if (!CHROMIUM) {
    h.notPossible('a finger scrolling the page (its driver\'s touch actions scroll no page, a plain long one neither)');
  } else {
    await tab.evaluate(() => document.documentElement.scrollIntoView({block: 'start', inline: 'start'}));
    const x = 0.3 * W, H = d.height;
    for (let i = 0; i < 5; ++i) await swipe(tab, [x, 0.85 * H], [x + 2, 0.15 * H]);
    const downs = await where(tab);
    h.check(downs.bottom > 0 ? Math.abs(downs.top - downs.bottom) < 1 : downs.top === 0 && downs.y === 0,
            at + 'swipes up scroll the page to its end (' + Math.round(downs.bottom) + ' px) and no further', downs);
    for (let i = 0; i < 5; ++i) await swipe(tab, [x, 0.15 * H], [x + 2, 0.85 * H]);
    const ups = await where(tab);
    const still = await tab.evaluate(() => [window.stillHere === true, location.href]);
    h.check(Math.abs(ups.top) < 1 && ups.y === 0 && still[0] && still[1] === url && navigations === 0,
            at + 'swipes down scroll the page to its top and leave it there, not reloaded', {ups, still, navigations});
    h.check(JSON.stringify(await state(tab)) === JSON.stringify(start) && await viewsNow(tab) === chart,
            at + 'after the swipes up and down the chart is as it was');
  }
  if (CHROMIUM) {
    // The control: without the page's overscroll rule the first swipe goes back.
    await tab.evaluate(() => {
      window.scrollTo(0, 0);
      const s = document.createElement('style');
      s.textContent = 'html, body { overscroll-behavior: auto !important; }';
      document.head.appendChild(s);
    });
    const gone = new Promise((resolve) => tab.once('framenavigated', () => resolve(tab.url())));
    // Twice: the first may pan the page back to its left edge.
    await swipe(tab, cases[0].from, cases[0].to).catch(() => {});
    if (!navigations) await swipe(tab, cases[0].from, cases[0].to).catch(() => {});
    const to = await Promise.race([gone, new Promise((r) => setTimeout(() => r('nowhere'), DEADLINE))]);
    h.check(to === 'file://' + before, at + 'control: with overscroll allowed again the same swipe takes the tab back', to);
  }
  await tab.close();
}

// The targets of the window: each slider's arrows, track and thumb, each
// field's input and spin buttons, each radio button, the button.
const TARGETS_IN_PAGE = `(() => {
  const list = [];
  for (const el of document.querySelectorAll('#interferenz-window [data-ifz]')) {
    const id = el.dataset.ifz;
    if (el.classList.contains('ifz-scrollbar')) {
      for (const part of ['back', 'forward', 'track', 'thumb']) list.push({name: 'slider ' + id + ' ' + part, kind: part, el: el.querySelector('.ifz-' + part)});
    } else if (el.classList.contains('ifz-spinedit')) {
      list.push({name: 'field ' + id, kind: 'field', el: el.querySelector('.ifz-field')});
      for (const part of ['up', 'down']) list.push({name: 'field ' + id + ' ' + part, kind: 'spin', el: el.querySelector('.ifz-' + part)});
    } else if (el.classList.contains('ifz-radio')) {
      list.push({name: 'radio ' + id, kind: 'radio', el});
    } else if (el.classList.contains('ifz-button')) {
      list.push({name: 'button ' + id, kind: 'button', el});
    }
  }
  return list;
})()`;

// Which target takes a touch at each CSS pixel round the controls (the page
// scrolled to its end, where they are), and which one is drawn there.
async function hitMap(tab) {
  return tab.evaluate(`(() => {
    window.scrollTo(0, document.scrollingElement.scrollHeight);
    const targets = ${TARGETS_IN_PAGE};
    const rects = targets.map((t) => t.el.getBoundingClientRect());
    const left = Math.max(0, Math.floor(Math.min(...rects.map((r) => r.left))) - 16);
    const top = Math.max(0, Math.floor(Math.min(...rects.map((r) => r.top))) - 16);
    const right = Math.min(innerWidth, Math.ceil(Math.max(...rects.map((r) => r.right))) + 16);
    const bottom = Math.min(innerHeight, Math.ceil(Math.max(...rects.map((r) => r.bottom))) + 16);
    const w = right - left, h = bottom - top;
    const index = new Map(targets.map((t, i) => [t.el, i]));
    const scan = () => {
      const map = new Int16Array(w * h);
      for (let y = 0; y < h; ++y) {
        for (let x = 0; x < w; ++x) {
          let el = document.elementFromPoint(left + x + 0.5, top + y + 0.5);
          while (el && !index.has(el)) el = el.parentElement;
          map[y * w + x] = el ? index.get(el) : -1;
        }
      }
      return Array.from(map);
    };
    const withAreas = scan();
    // What is drawn: the parts' own boxes, a later one over an earlier one.
    const order = targets.map((t, i) => i).sort((a, b) =>
      targets[a].el.compareDocumentPosition(targets[b].el) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1);
    const without = [];
    for (let y = 0; y < h; ++y) {
      for (let x = 0; x < w; ++x) {
        const px = left + x + 0.5, py = top + y + 0.5;
        let on = -1;
        for (const i of order) {
          const r = rects[i];
          if (px >= r.left && px < r.right && py >= r.top && py < r.bottom) on = i;
        }
        without.push(on);
      }
    }
    return {left, top, w, h, withAreas, without,
            targets: targets.map((t, i) => ({name: t.name, kind: t.kind, rect: [rects[i].left - left, rects[i].top - top, rects[i].width, rects[i].height]}))};
  })()`);
}

// The largest height of a box w wide, and the largest width of one h high,
// all of whose points are target i's.
function largest(map, i, w, h) {
  const W = map.w, H = map.h, sum = new Int32Array((W + 1) * (H + 1));
  for (let y = 0; y < H; ++y) {
    for (let x = 0; x < W; ++x) {
      sum[(y + 1) * (W + 1) + x + 1] = (map.withAreas[y * W + x] === i ? 1 : 0) + sum[y * (W + 1) + x + 1] +
        sum[(y + 1) * (W + 1) + x] - sum[y * (W + 1) + x];
    }
  }
  const full = (x, y, bw, bh) => sum[(y + bh) * (W + 1) + x + bw] - sum[y * (W + 1) + x + bw] - sum[(y + bh) * (W + 1) + x] +
    sum[y * (W + 1) + x] === bw * bh;
  const fits = (bw, bh) => {
    for (let y = 0; y + bh <= H; ++y) for (let x = 0; x + bw <= W; ++x) if (full(x, y, bw, bh)) return true;
    return false;
  };
  let height = 0, width = 0;
  while (height < H && fits(w, height + 1)) ++height;
  while (width < W && fits(width + 1, h)) ++width;
  return {height, width};
}

function taken(map) {
  // Nothing taken from another: every point where a target is drawn is that
  // target's; only the back arrow reaches 2 px over the track, where a touch
  // on the track would step back as well (between the page's edge and the
  // track there are 22 px).
  const out = [];
  const reach = (k, from, to) => {
    const a = map.targets[from], b = map.targets[to];
    return a.kind === 'track' && b.kind === 'back' && a.name.split(' ')[1] === b.name.split(' ')[1] &&
      k % map.w < b.rect[0] + b.rect[2] + 2;
  };
  // (Points a pixel from a drawn edge are left out: there the browser's hit
  // test and the boxes' edges may differ by that pixel.)
  const inside = (k) => {
    const x = k % map.w, y = Math.floor(k / map.w);
    for (let dy = -1; dy <= 1; ++dy) {
      for (let dx = -1; dx <= 1; ++dx) {
        if (x + dx < 0 || x + dx >= map.w || y + dy < 0 || y + dy >= map.h || map.without[k + dy * map.w + dx] !== map.without[k]) return false;
      }
    }
    return true;
  };
  for (let k = 0; k < map.without.length; ++k) {
    if (map.without[k] >= 0 && map.withAreas[k] !== map.without[k] && inside(k) && !reach(k, map.without[k], map.withAreas[k])) {
      out.push(map.targets[map.without[k]].name + ' at ' + [k % map.w, Math.floor(k / map.w)] + ' to ' +
                 (map.withAreas[k] >= 0 ? map.targets[map.withAreas[k]].name : 'nothing'));
    }
  }
  return out;
}

// Puts the hit areas out of the way (the test's own class), to see what the
// window is without them.
async function withoutHitAreasRule(tab) {
  await tab.evaluate(() => {
    const s = document.createElement('style');
    s.textContent = '#interferenz-window.test-no-hit-areas *::before { display: none !important; }';
    document.head.appendChild(s);
  });
}

async function screenshot(tab, name) {
  await tab.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const {data} = await tab.device.send('Page.captureScreenshot', {format: 'png'});
  const file = path.join(work, 'screen-' + name + '.png');
  fs.writeFileSync(file, Buffer.from(data, 'base64'));
  return h.readPng(file);
}

function exportPicture(settings, screen) {
  const file = path.join(work, 'export.png');
  const runtime = path.join(work, 'runtime');
  fs.mkdirSync(runtime, {recursive: true, mode: 0o700});
  const args = ['--export', file, '--screen', screen.width + 'x' + screen.height];
  for (const [name, value] of Object.entries(settings)) args.push('--' + name, String(value));
  execFileSync(opt.program, args, {env: Object.assign({}, process.env,
    {QT_QPA_PLATFORM: 'offscreen', HOME: work, XDG_RUNTIME_DIR: runtime}), stdio: ['ignore', 'ignore', 'pipe']});
  return h.readPng(file);
}

// At least 24 x 24 CSS px where the neighbours leave room: the arrows, the
// thumb, the track, the fields and the button. The spin buttons stand one
// over the other in the field's 26 px, the radio buttons 22 px apart: they
// have 24 px of width and all the height there is, together without a gap.
const ROOM = {back: [24, 24], forward: [24, 24], track: [24, 24], thumb: [24, 24], field: [24, 24], button: [24, 24],
              spin: [24, 13], radio: [24, 22]};
async function hitAreas(browser, d) {
  const tab = await browser.newPage();
  await asDevice(tab, d);
  const query = '?mode=multi&slits=3&open=40&path-difference=100';
  await tab.goto(page + query);
  await ready(tab);
  await withoutHitAreasRule(tab);
  const where = d.name + ' (ratio ' + d.ratio + '): ';
  h.check(await tab.evaluate(() => matchMedia('(pointer: coarse)').matches), where + 'the emulated touch screen is a coarse pointer');
  const map = await hitMap(tab);
  h.check(taken(map).length === 0, where + 'no hit area takes a point of another control', taken(map).slice(0, 5));
  const sizes = {};
  map.targets.forEach((t, i) => {
    const room = ROOM[t.kind];
    const got = largest(map, i, room[0], room[1]);
    sizes[t.name] = got;
    h.check(got.height >= room[1] && got.width >= room[0],
            where + t.name + ' takes touches in ' + room[0] + ' x ' + room[1] + ' CSS px', {got, drawn: t.rect});
  });
  // No gap: along each slider's middle row its parts from end to end, down
  // each field's spin buttons from its top to its bottom, down the radio
  // buttons' dots from the first to the last.
  const at = (x, y) => map.withAreas[Math.round(y) * map.w + Math.round(x)];
  const run = (points) => points.filter((p) => at(p[0], p[1]) < 0).map((p) => p.map(Math.round));
  const rectsOf = (prefix) => map.targets.map((t, i) => [t, i]).filter(([t]) => t.name.startsWith(prefix));
  for (const [t] of rectsOf('slider').filter(([t]) => t.kind === 'back')) {
    const id = t.name.split(' ')[1];
    const fwd = map.targets.find((u) => u.name === 'slider ' + id + ' forward');
    const y = t.rect[1] + t.rect[3] / 2, points = [];
    for (let x = t.rect[0]; x < fwd.rect[0] + fwd.rect[2]; ++x) points.push([x, y]);
    h.check(run(points).length === 0, where + 'slider ' + id + ': its parts take every point of its row', run(points).slice(0, 3));
  }
  for (const [t] of rectsOf('field').filter(([t]) => t.kind === 'field')) {
    const up = map.targets.find((u) => u.name === t.name + ' up'), down = map.targets.find((u) => u.name === t.name + ' down');
    const x = up.rect[0] + up.rect[2] / 2, points = [];
    for (let y = up.rect[1] - 1; y < down.rect[1] + down.rect[3] + 1; ++y) points.push([x, y]);
    h.check(run(points).length === 0 && sizes[up.name].height + sizes[down.name].height >= Math.round(t.rect[3]),
            where + t.name + ': the spin buttons share the field\'s height without a gap', [run(points), sizes[up.name], sizes[down.name]]);
  }
  const radios = rectsOf('radio').map(([t]) => t);
  const points = [];
  for (let y = radios[0].rect[1]; y < radios[radios.length - 1].rect[1] + radios[radios.length - 1].rect[3]; ++y) points.push([radios[0].rect[0] + 5, y]);
  h.check(run(points).length === 0, where + 'the radio buttons take every point from the first one\'s top to the last one\'s bottom',
          run(points).slice(0, 3));
  console.log('# ' + where + 'hit areas (height of a box 24 wide, width of one as high as the room): ' +
              Object.entries(sizes).map(([n, s]) => n + ' ' + s.width + 'x' + s.height).join(', '));
  // The thumb at the start, by the back arrow, and at the end, by the forward one.
  for (const [key, to] of [['Home', 0], ['End', null]]) {
    await tab.keyboard.press(key);
    await tab.waitForFunction((want) => { const s = document.querySelector('.ifz-scrollbar');
      return Number(s.getAttribute('aria-valuenow')) === (want === null ? Number(s.getAttribute('aria-valuemax')) : want); },
    {timeout: DEADLINE}, to);
    await shown(tab);
    const there = await hitMap(tab);
    h.check(taken(there).length === 0, where + 'the thumb at the ' + (to === 0 ? 'start' : 'end') + ': no hit area takes a point of another',
            taken(there).slice(0, 5));
  }
  await tab.goto(page + query);
  await ready(tab);
  await withoutHitAreasRule(tab);
  // The hit areas draw nothing: the screen over the controls (a phone's
  // shows part of the window) with them and without them.
  if (d.ratio > 1) await tab.evaluate(() => document.querySelector('.ifz-group').scrollIntoView({block: 'center', inline: 'center'}));
  const drawn = await screenshot(tab, d.name + '-hit-areas');
  await tab.evaluate(() => document.getElementById('interferenz-window').classList.add('test-no-hit-areas'));
  const bare = await screenshot(tab, d.name + '-bare');
  h.check(drawn.width === bare.width && drawn.width === Math.round(d.width * d.ratio) &&
          h.compare(drawn, 0, 0, bare, 0, 0, drawn.width, drawn.height) === null,
          where + 'the screen with the hit areas is the screen without them, every device pixel',
          [drawn.width, h.compare(drawn, 0, 0, bare, 0, 0, drawn.width, drawn.height)]);
  if (d.ratio === 1) {
    const desktop = exportPicture({mode: 'multi', slits: 3, open: 40, 'path-difference': 100},
                                  {width: d.screenWidth, height: d.screenHeight});
    await tab.evaluate(() => document.getElementById('interferenz-window').classList.remove('test-no-hit-areas'));
    const again = await screenshot(tab, d.name + '-against-export');
    const diff = h.compare(again, 0, 0, desktop, 0, 0, again.width, again.height);
    h.check(diff === null, where + 'the screen with the hit areas is the desktop\'s --export, pixel for pixel', diff);
  }
  await tab.close();
}

// A tap on each control against a click of the mouse at its middle, each
// on the page just opened: the same state after both. Where the control has
// a larger hit area, the tap is at its edge, outside what is drawn.
const TAPS = [
  {what: 'the path difference slider\'s back arrow', selector: '.ifz-scrollbar .ifz-back', grow: [-1, 0]},
  {what: 'the path difference slider\'s forward arrow', selector: '.ifz-scrollbar .ifz-forward', grow: [1, 0]},
  {what: 'the path difference slider\'s track', selector: '.ifz-scrollbar .ifz-track', along: 0.75, grow: [0, 1]},
  {what: 'the path difference slider\'s thumb', selector: '.ifz-scrollbar .ifz-thumb', grow: [0, -1], focus: '.ifz-scrollbar'},
  {what: 'the wavelength slider\'s forward arrow', selector: '.ifz-scrollbar .ifz-forward', index: 1, grow: [1, 0]},
  {what: 'the slits field\'s up button', selector: '.ifz-spinedit .ifz-up', grow: [1, 0]},
  {what: 'the slits field\'s down button', selector: '.ifz-spinedit .ifz-down', grow: [1, 0]},
  {what: 'the open fraction field\'s up button', selector: '.ifz-spinedit .ifz-up', index: 1, grow: [1, 0]},
  {what: 'the slits field', selector: '.ifz-spinedit .ifz-field'},
  {what: 'the radio button "Einzelspalt"', selector: '.ifz-radio', index: 1, grow: [0, 1]},
  {what: 'the radio button "Ideales Gitter"', selector: '.ifz-radio', index: 0},
  {what: 'the button "Ende"', selector: '.ifz-button'},
];
async function taps(browser, d) {
  const tab = await browser.newPage();
  await asDevice(tab, d);
  const query = '?mode=multi&slits=3&open=40&path-difference=100';
  const where = d.name + ': ';
  const fresh = async (c) => {
    await h.goto(tab, page + query);
    await ready(tab);
    // Where a tap changes nothing but the focus, the focus elsewhere first.
    if (c && c.focus) await tab.evaluate((f) => document.querySelectorAll(f)[1].focus({preventScroll: true}), c.focus);
    await tab.evaluate((sel, i) => {
      if (sel) document.querySelectorAll(sel)[i].scrollIntoView({block: 'center', inline: 'center'});
      window.clicks = 0;
      document.addEventListener('click', () => ++window.clicks, true);
    }, c ? c.selector : '.ifz-scrollbar .ifz-thumb', c ? c.index || 0 : 0);
  };
  for (const c of TAPS) {
    await fresh(c);
    const r = await rectOf(tab, c.selector, c.index || 0);
    const x = c.along ? r.left + r.width * c.along : r.x;
    // Out to the hit area's edge, found as elementFromPoint finds it.
    const tapAt = await tab.evaluate((s, i, x0, y0, grow) => {
      const el = document.querySelectorAll(s)[i];
      const inside = (x, y) => { let e = document.elementFromPoint(x, y); while (e && e !== el) e = e.parentElement; return !!e; };
      let x = x0, y = y0;
      if (grow) while (inside(x + grow[0], y + grow[1]) && Math.abs(x - x0) + Math.abs(y - y0) < 40) { x += grow[0]; y += grow[1]; }
      // Halfway from the drawn edge to the hit area's (the browser's touch
      // adjustment may give a touch at the very edge to a neighbour).
      const r = el.getBoundingClientRect();
      if (grow && grow[0] < 0 && x < r.left) x = (x + r.left) / 2;
      if (grow && grow[0] > 0 && x > r.right) x = (x + r.right) / 2;
      if (grow && grow[1] < 0 && y < r.top) y = (y + r.top) / 2;
      if (grow && grow[1] > 0 && y > r.bottom) y = (y + r.bottom) / 2;
      return [x, y];
    }, c.selector, c.index || 0, x, r.y, h.ENGINE === 'chromium' ? c.grow || null : null);
    const tapOn = await onScreen(tab, tapAt[0], tapAt[1]);
    await tab.touchscreen.tap(tapOn[0], tapOn[1]);
    await tab.waitForFunction(() => window.clicks > 0, {timeout: DEADLINE});
    await shown(tab);
    const tapped = await state(tab);
    await fresh(c);
    const start = await state(tab);
    // Measured again on this page: a page opened again where the last one
    // was scrolled may be told of the browser's wider viewport as it starts,
    // and lay its window out taller for it.
    const again = await rectOf(tab, c.selector, c.index || 0);
    const clickOn = await onScreen(tab, c.along ? again.left + again.width * c.along : again.x, again.y);
    await tab.mouse.click(clickOn[0], clickOn[1]);
    await tab.waitForFunction(() => window.clicks > 0, {timeout: DEADLINE});
    await shown(tab);
    const clicked = await state(tab);
    const outside = tapAt[0] < r.left || tapAt[0] >= r.left + r.width || tapAt[1] < r.top || tapAt[1] >= r.top + r.height;
    h.check(JSON.stringify(tapped) === JSON.stringify(clicked) && JSON.stringify(clicked) !== JSON.stringify(start),
            where + 'a tap on ' + c.what + (outside ? ' (at ' + tapAt.map((v, k) => Math.round(v - [r.left, r.top][k])) +
            ' of its ' + Math.round(r.width) + ' x ' + Math.round(r.height) + ' px)' : '') + ' does what a click does',
            {start, tapped, clicked});
  }
  // A finger dragging the thumb, and the mouse on the same path.
  const dragged = [];
  for (const how of ['finger', 'mouse']) {
    await fresh();
    const r = await rectOf(tab, '.ifz-scrollbar .ifz-thumb');
    const path = [];
    for (let i = 0; i <= 8; ++i) path.push(await onScreen(tab, r.x + 9 * i, r.y + (i % 3)));
    if (how === 'finger') {
      await tab.touchscreen.touchStart(path[0][0], path[0][1]);
      for (const p of path.slice(1)) await tab.touchscreen.touchMove(p[0], p[1]);
      await tab.touchscreen.touchEnd();
    } else {
      await tab.mouse.move(path[0][0], path[0][1]);
      await tab.mouse.down();
      for (const p of path.slice(1)) await tab.mouse.move(p[0], p[1]);
      await tab.mouse.up();
    }
    await tab.waitForFunction(() => Number(document.querySelector('.ifz-scrollbar').getAttribute('aria-valuenow')) !== 100,
                              {timeout: DEADLINE}).catch(() => {});
    await shown(tab);
    dragged.push(await state(tab));
  }
  h.check(JSON.stringify(dragged[0]) === JSON.stringify(dragged[1]) && dragged[0].sliders[0] > 160,
          where + 'a finger dragging the thumb 72 px moves it as the mouse does, from 100 to ' + dragged[1].sliders[0], dragged);
  await tab.close();
}

// A touchpad's two-finger scroll over the slider: wheel events of a few
// pixels each, as the engine makes them (Chromium: a smooth scroll of the
// mouse's kind; Firefox: its driver's wheel actions of 1 px). The page
// hands each on as an angle in eighths of a degree, as the engine gives it;
// Qt's scroll bar turns three lines of a step each per notch of 120 and
// keeps what is less than a step for the next turn (its wheel rule's table
// test checks small turns against QScrollBar), so the slider ends at
// 100 + floor(3 x angles / 120) — one whole notch in one event stays a step.
async function touchpad(browser) {
  const tab = await browser.newPage();
  await h.emulate(tab, {width: 1024, height: 749, screenWidth: 1024, screenHeight: 768});
  for (const distance of [40, 120, 200]) {
    await h.goto(tab, page + '?mode=multi&path-difference=100');
    await ready(tab);
    await tab.evaluate(() => {
      window.angles = [];
      document.addEventListener('wheel', (e) => window.angles.push([e.deltaY, e.deltaMode, e.wheelDeltaY]), true);
    });
    const r = await rectOf(tab, '.ifz-scrollbar .ifz-track');
    const x = r.left + r.width * 0.75;
    if (CHROMIUM) {
      const cdp = await tab.createCDPSession();
      await cdp.send('Input.synthesizeScrollGesture', {x: Math.round(x), y: Math.round(r.y), yDistance: -distance,
                                                      gestureSourceType: 'mouse', speed: 400, preventFling: true});
      await cdp.detach();
    } else {
      await tab.mouse.move(x, r.y);
      for (let i = 0; i < distance / 4; ++i) await tab.mouse.wheel({deltaY: 4});
    }
    const events = await h.until(async () => {
      const a = await tab.evaluate(() => window.angles);
      return a.reduce((s, e) => s + e[0], 0) >= distance ? a : null;
    }, 'wheel events for ' + distance + ' px');
    await shown(tab);
    const sum = events.reduce((s, e) => s + e[2], 0);
    const small = events.every((e) => e[1] === 0 && e[2] < 0 && -e[2] < 40);
    const want = 100 + Math.floor(3 * -sum / 120);
    const seen = (await state(tab)).sliders[0];
    h.check(small && events.length > 2 && seen === want,
            'a touchpad\'s scroll of ' + distance + ' px in ' + events.length + ' wheel events of a few pixels (' + -sum +
            ' eighths of a degree): ' + want + ', as Qt\'s scroll bar', {events: events.slice(0, 6), seen, want});
  }
  await tab.close();
}

// Two fingers on a touch screen: a pan that starts on the views scrolls the
// page and moves no slider (a page scrolls where it is touched); one that
// starts on a slider turns it as the wheel does (the slider takes every
// touch on it, one finger's drag as two fingers' pan).
async function twoFingers(browser, d) {
  const tab = await browser.newPage();
  await asDevice(tab, d);
  await tab.goto(page + '?mode=multi&slits=3&open=40&path-difference=100');
  await ready(tab);
  const start = await state(tab);
  const views = await rectOf(tab, 'canvas.ifz-view');
  const [x, y] = await onScreen(tab, views.x, views.y);
  const two = (dy) => [{x, y: y + dy, id: 1}, {x: x + 60, y: y + dy, id: 2}];
  const send = (type, touchPoints) => tab.device.send('Input.dispatchTouchEvent', {type, touchPoints});
  await send('touchStart', two(0));
  for (let dy = -10; dy >= -200; dy -= 10) await send('touchMove', two(dy));
  await send('touchEnd', []);
  await tab.waitForFunction(() => visualViewport.pageTop > 0 || scrollY > 0, {timeout: DEADLINE}).catch(() => {});
  // A second on the page's clock after the fingers lifted, past a long
  // press's time (600 ms): two fingers open no menu of the views.
  await tab.waitForFunction((t) => performance.now() > t + 1000, {timeout: DEADLINE}, await tab.evaluate(() => performance.now()));
  await shown(tab);
  const w = await where(tab);
  h.check((w.top > 0 || w.y > 0) && JSON.stringify(await state(tab)) === JSON.stringify(start),
          d.name + ': two fingers moving up over the views scroll the page and move no slider', {w, start, now: await state(tab)});
  await tab.close();
}

(async () => {
  try {
    if (h.cannot('touch')) {
      h.notPossible('touch (its driver\'s touch actions reach the page as a mouse\'s): swipes, taps, a finger\'s drag, hit areas');
      h.notPossible('a touchpad\'s wheel events of a few pixels (its driver sends each wheel action as a turn and the same turn back)');
      h.finish();
      return;
    }
    const browser = await h.launch(work);
    try {
      for (const d of DEVICES) {
        if (CHROMIUM) {
          await hitAreas(browser, d);
        } else {
          h.notPossible('a touch screen\'s coarse pointer (its driver emulates none), so the hit areas');
        }
        await swipes(browser, d);
        await taps(browser, d);
        if (CHROMIUM && d.name === 'phone') await twoFingers(browser, d);
      }
      if (CHROMIUM) await hitAreas(browser, {name: 'touch screen', width: 1024, height: 749, ratio: 1, screenWidth: 1024, screenHeight: 768, mobile: false});
      await touchpad(browser);
    } finally {
      await browser.close();
    }
  } catch (e) {
    h.check(false, 'the test ran to its end', String(e && e.stack || e));
  }
  h.finish();
})();
