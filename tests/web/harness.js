// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests share: Debian's Chromium (over CDP) or Firefox ESR
// (over WebDriver BiDi) through puppeteer-core, which downloads no browser,
// chosen by --engine=chromium|firefox; in a scratch folder of the test's own;
// what the engines' drivers do differently (screen and viewport, downloads,
// the clipboard's permission) in one place; waiting with deadlines; PNG
// files read exactly; pictures compared pixel for pixel.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');

const CHROMIUM = process.env.INTERFERENZ_CHROMIUM || '/usr/bin/chromium';
const FIREFOX = process.env.INTERFERENZ_FIREFOX || '/usr/bin/firefox-esr';

// Command-line options --name=value.
function options() {
  const out = {};
  for (const a of process.argv.slice(2)) {
    const m = /^--([^=]+)=(.*)$/.exec(a);
    if (m) out[m[1]] = m[2];
  }
  return out;
}

// The engine the test runs in (--engine=..., Chromium unless said).
const ENGINE = options().engine || 'chromium';
if (!['chromium', 'firefox', 'webkit'].includes(ENGINE)) throw new Error('unknown engine ' + ENGINE);
const ENGINES = {chromium: 'Chromium', firefox: 'Firefox', webkit: 'WebKit'};
// The X class of each engine's windows (for xdotool).
const WINDOW_CLASS = {chromium: 'chromium', firefox: 'firefox', webkit: 'MiniBrowser'};

// What an engine's driver cannot send at all.
const CANNOT = {
  // Its emulated ratio changes the media queries' answers but fires no
  // change event, as a zoom does.
  chromium: ['a change of the device pixel ratio'],
  firefox: ['the Menu key'],
  // WebKitWebDriver releases the right button as the left one: the page
  // then gets a left click, and WebKit takes the right button as held.
  // Its touch actions reach the page as a mouse's.
  // Shift+Tab comes from it as an "Unidentified" key. WebKit zooms the
  // page without changing its device pixel ratio (Safari's too).
  webkit: ['the Menu key', 'a device pixel ratio', 'a change of the device pixel ratio', 'a clip of a screenshot',
           'a right click', 'touch', 'Shift+Tab', 'a zoom as the device pixel ratio'],
};
function cannot(what) {
  return CANNOT[ENGINE].includes(what);
}

// Where the engine's driver cannot do what a check needs: the check says so
// by name, and is neither passed nor failed.
const impossible = [];
function notPossible(what) {
  if (impossible.includes(what)) return;
  console.log('not possible in ' + ENGINES[ENGINE] + ': ' + what);
  impossible.push(what);
}

// The views' menu by a right click at (x, y); where the driver cannot
// right-click, by Shift+F10 (the menu of the focused view, or the chart's).
// False where neither can be had: Shift+F10 in a value field is the field's.
async function openMenu(tab, x, y) {
  if (cannot('a right click')) {
    if (await tab.evaluate(() => document.activeElement && document.activeElement.tagName === 'INPUT')) {
      notPossible('the views\' menu while a value field has the focus (no right click; Shift+F10 is the field\'s)');
      return false;
    }
    notPossible('a right click (WebKitWebDriver releases the right button as the left one): the menu by Shift+F10');
    await tab.keyboard.down('Shift');
    await tab.keyboard.press('F10');
    await tab.keyboard.up('Shift');
    return true;
  }
  await tab.mouse.click(x, y, {button: 'right'});
  return true;
}

// The browser for the page: headless unless a display is given; a profile in
// work, nothing of the user's. Chromium as root runs without its sandbox,
// which needs user namespaces that root's processes do not get.
// WebKit's MiniBrowser has no headless mode: it goes on the test's X server
// (run_web_test.sh --xvfb, --display=:N).
async function launch(work, how = {}) {
  if (ENGINE === 'webkit') return require('./webkit').launch(work, Object.assign({display: options().display}, how));
  return ENGINE === 'firefox' ? launchFirefox(work, how) : launchChromium(work, how);
}

// Firefox's downloads go to one folder of the test's, without asking; each
// download is looked for under its own name there (see allowDownloads).
// A browser of its own at a device pixel ratio (below 1: zoomed out) in a
// window of that size (device pixels), its own viewport; with touch, a touch
// screen; with script false, JavaScript off (Firefox's, in its profile).
async function launchFirefox(work, {display, args = [], headless = true, ratio, window, touch = false, script = true} = {}) {
  const profile = fs.mkdtempSync(path.join(work, 'profile-'));
  // Headless Firefox's window and screen: larger than every viewport the
  // tests emulate (its content process crashes now and then when a
  // viewport outgrows the window).
  const size = window ? [window.width, window.height] : [2000, 1400];
  const env = Object.assign({}, process.env, {HOME: work, MOZ_HEADLESS_WIDTH: String(size[0]), MOZ_HEADLESS_HEIGHT: String(size[1])});
  if (display) env.DISPLAY = display;
  const prefs = {};
  if (ratio) prefs['layout.css.devPixelsPerPx'] = String(ratio);
  // A touch screen, the primary pointer coarse.
  if (touch) Object.assign(prefs, {'dom.w3c_touch_events.enabled': 1, 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1});
  if (!script) prefs['javascript.enabled'] = false;
  const browser = await puppeteer.launch({browser: 'firefox', executablePath: FIREFOX, headless: headless ? true : false,
    userDataDir: profile, args: headless ? ['--window-size=' + size.join(','), ...args] : args, env,
    defaultViewport: headless && !window ? {width: 1024, height: 749} : null, protocolTimeout: 60000,
    extraPrefsFirefox: Object.assign(prefs, {
      'browser.download.folderList': 2, 'browser.download.useDownloadDir': true,
      'browser.download.dir': fs.mkdtempSync(path.join(work, 'downloads-')),
      'browser.download.always_ask_before_handling_new_types': false,
      'browser.download.alwaysOpenPanel': false, 'browser.download.start_downloads_in_tmp_dir': false,
      'browser.download.manager.addToRecentDocs': false, 'browser.shell.checkDefaultBrowser': false, 'datareporting.policy.dataSubmissionEnabled': false,
      'toolkit.telemetry.reportingpolicy.firstRun': false, 'browser.aboutwelcome.enabled': false,
    })});
  return browser;
}

async function launchChromium(work, {display, args = [], headless = true, ratio, window} = {}) {
  const profile = fs.mkdtempSync(path.join(work, 'profile-'));
  const flags = ['--no-first-run', '--no-default-browser-check', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--password-store=basic', ...args];
  if (ratio) flags.push('--force-device-scale-factor=' + ratio);
  // (Chromium's window size is in CSS pixels.)
  if (window) flags.push('--window-size=' + Math.round(window.width / (ratio || 1)) + ',' + Math.round(window.height / (ratio || 1)));
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const env = Object.assign({}, process.env, {HOME: work});
  if (display) env.DISPLAY = display;
  // No bar over the page saying that a test drives it, or which flags it has.
  if (!headless) flags.push('--test-type');
  return puppeteer.launch({executablePath: CHROMIUM, ignoreDefaultArgs: ['--enable-automation'], headless: headless ? true : false, userDataDir: profile,
                           args: flags, env, defaultViewport: headless && !window ? {width: 1024, height: 749} : null,
                           protocolTimeout: 60000});
}

// No errors on the page's console, where the driver can see it.
function noErrors(tab, what) {
  if (ENGINE === 'webkit') notPossible(what + ' (WebDriver sees no console)');
  else check(tab.errors.length === 0, what, tab.errors);
}

// The page asked for nothing but itself, where the driver sees requests.
function nothingOutside(tab, what) {
  if (ENGINE === 'webkit') {
    notPossible(what + ' (WebDriver sees no requests)');
    return;
  }
  const outside = tab.requests.filter((u) => !/^(file|data|blob):/.test(u));
  check(outside.length === 0, what, outside);
}

// The browsing context's id of a tab, for the BiDi commands puppeteer has
// no call for.
function contextOf(tab) {
  return tab.mainFrame()._id;
}

// The tab's viewport in CSS pixels at a device pixel ratio, on a screen of
// its own size: the desktop's window on that screen.
// With mobile, as a phone's or tablet's browser lays pages out (Chromium's
// alone); with touch, a touch screen where the driver can have one in an
// open browser (Chromium's; Firefox's by launch(work, {touch: true})).
// Where the engine's window cannot be that small, the test goes on at the
// smallest it can be, and says so.
async function emulate(tab, {width, height, ratio = 1, screenWidth = width, screenHeight = height, mobile = false, touch = false}) {
  if (ENGINE === 'webkit') {
    // Only the window's size: the screen is the X server's.
    if (ratio !== 1) notPossible('a device pixel ratio of ' + ratio + ' (checked at 1)');
    try {
      await tab.setViewport({width, height});
    } catch (e) {
      if (!e.pageArea || e.pageArea[0] < width || e.pageArea[1] < height) throw e;
      notPossible('a viewport of ' + width + ' x ' + height + ' (MiniBrowser\'s window with its toolbar is wider): checked at ' +
                  e.pageArea.join(' x '));
    }
    return;
  }
  if (ENGINE === 'firefox') {
    if (mobile) notPossible('a mobile browser\'s layout (Chromium\'s emulation alone): the viewport, ratio and screen of the device');
    // The screen first: the page lays out anew on the viewport's resize,
    // bounded by the screen it then has.
    await tab.browser().connection.send('emulation.setScreenSettingsOverride',
      {screenArea: {width: screenWidth, height: screenHeight}, contexts: [contextOf(tab)]});
    await tab.setViewport({width, height, deviceScaleFactor: ratio});
    return;
  }
  const cdp = await tab.createCDPSession();
  await cdp.send('Emulation.setDeviceMetricsOverride', {width, height, deviceScaleFactor: ratio, mobile,
                                                        screenWidth, screenHeight});
  if (touch) await cdp.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
}

// Fingers on the tab's touch screen: start, move (each point {x, y, id})
// and end, as Chromium's touch events or as one WebDriver BiDi touch
// pointer per finger in Firefox.
function fingers(tab) {
  if (ENGINE === 'chromium') {
    let cdp = null;
    const send = async (type, touchPoints) => {
      cdp = cdp || await tab.createCDPSession();
      await cdp.send('Input.dispatchTouchEvent', {type, touchPoints});
    };
    return {start: (p) => send('touchStart', p), move: (p) => send('touchMove', p), end: () => send('touchEnd', [])};
  }
  let down = [];
  const perform = (actions) => tab.browser().connection.send('input.performActions', {context: contextOf(tab), actions});
  const finger = (id, actions) => ({type: 'pointer', id: 'finger' + id, parameters: {pointerType: 'touch'}, actions});
  const to = (p) => ({type: 'pointerMove', x: Math.round(p.x), y: Math.round(p.y)});
  return {
    start: (points) => {
      down = points.map((p) => p.id);
      return perform(points.map((p) => finger(p.id, [to(p), {type: 'pointerDown', button: 0}])));
    },
    move: (points) => perform(points.map((p) => finger(p.id, [to(p)]))),
    end: () => perform(down.map((id) => finger(id, [{type: 'pointerUp', button: 0}]))),
  };
}

// The browser for a touch screen: Firefox has one only from its start
// (then a browser of its own, closed by done()).
async function touchBrowser(browser, work) {
  if (ENGINE !== 'firefox') return {browser, done: async () => {}};
  const own = await launch(work, {touch: true});
  return {browser: own, done: () => own.close()};
}

// A tab with JavaScript off: Chromium's by its driver, the others' in a
// browser of their own started without it (closed by done()).
async function tabWithoutScript(browser, work) {
  if (ENGINE === 'chromium') {
    const tab = await browser.newPage();
    await tab.setJavaScriptEnabled(false);
    return {tab, done: () => tab.close()};
  }
  const own = await launch(work, {script: false});
  const tab = (await own.pages())[0] || await own.newPage();
  return {tab, done: () => own.close()};
}

// The viewport as the screen shows it, in device pixels, into file.
async function screenshot(tab, file) {
  if (ENGINE === 'chromium') {
    // (puppeteer's own screenshot keeps to its emulated viewport.)
    const cdp = await tab.createCDPSession();
    const {data} = await cdp.send('Page.captureScreenshot', {format: 'png'});
    await cdp.detach();
    fs.writeFileSync(file, Buffer.from(data, 'base64'));
  } else {
    await tab.screenshot({path: file});
  }
  return readPng(file);
}

// Downloads of the tab go into folder, without asking.
// WebKitWebDriver has no say over downloads: there the page's hand-over
// (InterferenzKit.download) is caught, and downloaded() writes its bytes
// into the folder.
async function allowDownloads(tab, folder) {
  if (ENGINE === 'webkit') {
    notPossible('a download into a folder (checked: the file the page hands the browser to save)');
    await tab.evaluate(() => {
      window.handedOver = {};
      InterferenzKit.download = (bytes, name) => {
        let text = '';
        for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        window.handedOver[name] = btoa(text);
      };
    });
    return false;
  }
  if (ENGINE === 'firefox') {
    await tab.browser().connection.send('browser.setDownloadBehavior',
      {downloadBehavior: {type: 'allowed', destinationFolder: folder}});
    return true;
  }
  const cdp = await tab.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: folder});
  return true;
}

// The file name, once it has been downloaded into folder (its bytes).
async function downloadedFile(tab, folder, name) {
  const file = path.join(folder, name);
  if (ENGINE === 'webkit') {
    const data = await until(() => tab.evaluate((n) => window.handedOver && window.handedOver[n] || null, name),
                             'the file handed over');
    fs.writeFileSync(file, Buffer.from(data, 'base64'));
  }
  return until(() => { try { return fs.statSync(file).size > 0 ? fs.readFileSync(file) : null; } catch (e) { return null; } },
               'the download of ' + name);
}

// The PNG name, once it has been downloaded whole into folder.
async function downloaded(tab, folder, name) {
  await downloadedFile(tab, folder, name);
  const file = path.join(folder, name);
  return until(() => { try { return readPng(file); } catch (e) { return null; } }, 'the whole download');
}

// The page's permission to write to the clipboard: 'granted' or 'denied'.
// Where the engine's driver cannot set it, says so and gives false.
async function clipboardPermission(tab, setting) {
  if (ENGINE === 'webkit') {
    notPossible((setting === 'granted' ? 'to grant' : 'to refuse') + ' the page the clipboard (WebDriver has no permissions)');
    return false;
  }
  if (ENGINE === 'firefox') {
    // BiDi sets permissions by origin, and a page from file:// has none;
    // Firefox lets a page write to the clipboard on the user's click
    // without a grant, so only the refusal cannot be had.
    if (setting === 'granted') return true;
    notPossible('to refuse the page the clipboard (a page from file:// has no origin to refuse it for)');
    return false;
  }
  const cdp = await tab.createCDPSession();
  await cdp.send('Browser.setPermission', {permission: {name: 'clipboard-write'}, setting});
  return true;
}

// The picture a canvas shows (InterferenzKit.pixels), the bytes handed
// over as base64: megabytes as an array of numbers are too much for
// WebDriver BiDi's serialisation.
const PICTURE_IN_PAGE = `(id) => {
  const p = InterferenzKit.pixels(id);
  if (!p) return null;
  let text = '';
  for (let i = 0; i < p.data.length; i += 0x8000) text += String.fromCharCode.apply(null, p.data.slice(i, i + 0x8000));
  return {width: p.width, height: p.height, data: btoa(text)};
}`;
function unpack(p) {
  return p && Object.assign(p, {data: new Uint8Array(Buffer.from(p.data, 'base64'))});
}
async function picture(tab, id) {
  return unpack(await tab.evaluate(`(${PICTURE_IN_PAGE})(${JSON.stringify(id)})`));
}

// The program's views' pictures, with where each canvas lies in the
// document (scroll false: in the viewport).
async function views(tab, {scroll = true} = {}) {
  const list = await tab.evaluate(`[...document.querySelectorAll('canvas.ifz-view')].map((c) => {
    const r = c.getBoundingClientRect();
    return Object.assign((${PICTURE_IN_PAGE})(c.id), {id: c.id,
      left: Math.round(r.left + (${scroll} ? scrollX : 0)), top: Math.round(r.top + (${scroll} ? scrollY : 0))});
  })`);
  return list.map(unpack);
}

// A tab opened with address, as a double click or a link into a new tab
// opens it: one entry in its history. WebKitWebDriver has one window per
// session, which starts on a blank page that stays in its history: there a
// new session's window, with two.
async function openDirectly(browser, address, work) {
  if (ENGINE === 'webkit') {
    notPossible('a tab opened directly, with one entry in its history (WebKitWebDriver\'s window starts on a blank page): ' +
                'a new window with two');
    const own = await launch(work);
    const tab = await own.newPage();
    await tab.goto(address);
    tab.ownBrowser = own;
    tab.entriesWhenOpened = 2;
    return tab;
  }
  let tab;
  if (ENGINE === 'firefox') {
    tab = await browser.newPage();
    await tab.goto(address);
  } else {
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Target.createTarget', {url: address});
    tab = await (await browser.waitForTarget((t) => t.url() === address, {timeout: 20000})).page();
  }
  tab.entriesWhenOpened = 1;
  return tab;
}
// Whether such a tab is still open.
async function isOpen(tab) {
  if (ENGINE === 'webkit') return tab.call('GET', '/window').then(() => true, () => false);
  return !tab.isClosed() && (await tab.browser().pages()).includes(tab);
}
async function closeDirectly(tab) {
  if (tab.ownBrowser) await tab.ownBrowser.close();
  else await tab.close();
}

// The tab goes to url as a tab that has shown a page before: Firefox lets
// a script close a tab with one page in its history, and the program's Ende
// closes the page where the browser lets it; the tests see what it says.
async function goto(tab, url) {
  // (The page's folder: Firefox refuses data: pages at the top.)
  if (ENGINE === 'firefox') await tab.goto(url.slice(0, url.lastIndexOf('/') + 1));
  return tab.goto(url);
}

// The page from file://, once it has drawn its first frame.
async function open(browser, page, query = '') {
  const tab = (await browser.pages())[0] || await browser.newPage();
  const errors = [], requests = [];
  tab.on('request', (r) => requests.push(r.url()));
  tab.on('pageerror', (e) => errors.push(String(e)));
  tab.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await goto(tab, 'file://' + path.resolve(page) + query);
  await tab.waitForFunction(() => window.interferenzProof && window.interferenzProof.ready, {timeout: 30000});
  // The page in front, with the keyboard, as a window the user just opened.
  await tab.bringToFront();
  tab.errors = errors;
  tab.requests = requests;
  return tab;
}

// Polls what() until it is true, or fails after ms.
async function until(what, description, ms = 20000) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await what();
    if (value) return value;
    if (Date.now() > end) throw new Error('gave up waiting for ' + description);
    await new Promise((r) => setTimeout(r, 25));
  }
}

// A PNG's pixels as RGBA rows (8-bit RGB or RGBA, not interlaced).
function readPng(file) {
  const data = fs.readFileSync(file);
  let at = 8;
  let width = 0, height = 0, type = 0;
  const idat = [];
  while (at < data.length) {
    const n = data.readUInt32BE(at);
    const kind = data.toString('ascii', at + 4, at + 8);
    const body = data.subarray(at + 8, at + 8 + n);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      type = body[9];
      if (body[8] !== 8 || body[12] !== 0 || (type !== 2 && type !== 6)) throw new Error(file + ': unsupported PNG');
    } else if (kind === 'IDAT') {
      idat.push(body);
    }
    at += 12 + n;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const bpp = type === 6 ? 4 : 3;
  const stride = width * bpp;
  const rows = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= bpp ? rows[y * stride + i - bpp] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + i] : 0;
      const c = i >= bpp && y > 0 ? rows[(y - 1) * stride + i - bpp] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      rows[y * stride + i] = v & 255;
    }
  }
  const out = new Uint8Array(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    out[4 * i] = rows[i * bpp];
    out[4 * i + 1] = rows[i * bpp + 1];
    out[4 * i + 2] = rows[i * bpp + 2];
    out[4 * i + 3] = bpp === 4 ? rows[i * bpp + 3] : 255;
  }
  // The file's size [bytes] beside its pixels.
  return {width, height, data: out, bytes: data.length};
}

// 0xRRGGBB of a picture's pixel.
function pixel(p, x, y) {
  const i = 4 * (y * p.width + x);
  return (p.data[i] << 16) | (p.data[i + 1] << 8) | p.data[i + 2];
}

// How the rectangle r of picture a, at (ax, ay) in it, differs from b at
// (bx, by): null when every pixel is the same, else the count and the first.
function compare(a, ax, ay, b, bx, by, w, h) {
  let wrong = 0, first = null;
  for (let y = 0; y < h; ++y) {
    for (let x = 0; x < w; ++x) {
      const pa = pixel(a, ax + x, ay + y), pb = pixel(b, bx + x, by + y);
      if (pa !== pb && wrong++ === 0) first = {x, y, got: pa.toString(16), want: pb.toString(16)};
    }
  }
  return wrong ? {wrong, first} : null;
}

// Whether the rectangle is the same in both, stopping at the first difference.
function same(a, ax, ay, b, bx, by, w, h) {
  for (let y = 0; y < h; ++y) {
    for (let x = 0; x < w; ++x) {
      if (pixel(a, ax + x, ay + y) !== pixel(b, bx + x, by + y)) return false;
    }
  }
  return true;
}

// One line per check; the process fails if any failed.
const failures = [];
function check(ok, what, detail) {
  console.log((ok ? 'ok      ' : 'FAILED  ') + what + (ok || detail === undefined ? '' : ': ' + JSON.stringify(detail)));
  if (!ok) failures.push(what);
  return ok;
}
function finish() {
  if (impossible.length) console.log(impossible.length + ' check(s) not possible in ' + ENGINES[ENGINE]);
  if (failures.length) {
    console.log(failures.length + ' check(s) failed');
    process.exitCode = 1;
  }
}

module.exports = {options, launch, open, goto, screenshot, fingers, touchBrowser, tabWithoutScript, openDirectly, isOpen, closeDirectly, until, cannot, openMenu, noErrors, nothingOutside, views, picture, readPng, pixel, compare, same, check, finish, notPossible, emulate,
                  allowDownloads, downloaded, downloadedFile, clipboardPermission, ENGINE, ENGINES, WINDOW_CLASS, CHROMIUM, FIREFOX};
