// SPDX-License-Identifier: GPL-3.0-or-later
// WebKitGTK for the page's tests: its MiniBrowser through WebKitWebDriver
// (W3C WebDriver over HTTP), behind the few calls of puppeteer's pages that
// the tests make, so that the same tests run in it. One window, reused by
// each new page; keys, clicks and touches as WebDriver actions, which the
// engine dispatches as a person's input. What the protocol has no way to
// observe (console, requests, downloads) the harness names as not possible.
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const net = require('net');

const DRIVER = process.env.INTERFERENZ_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const MINIBROWSER = process.env.INTERFERENZ_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// W3C WebDriver's codes of the keys the tests press.
const KEYS = {
  Enter: '\uE007', Escape: '\uE00C', Tab: '\uE004', Backspace: '\uE003', Home: '\uE011', End: '\uE010',
  PageUp: '\uE00E', PageDown: '\uE00F', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014',
  ArrowDown: '\uE015', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', F10: '\uE03A', Delete: '\uE017',
};
function keyValue(name) {
  if (KEYS[name]) return KEYS[name];
  const m = /^Key([A-Z])$/.exec(name);
  if (m) return m[1].toLowerCase();
  if (name.length === 1) return name;
  throw new Error('no WebDriver key for ' + name);
}

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.listen(0, '127.0.0.1', () => { const p = s.address().port; s.close(() => resolve(p)); });
    s.on('error', reject);
  });
}

// What WebKitWebDriver answers once the page's web process has gone.
const CRASHED = /page crash or hang/;

class Driver {
  constructor(base, child) { this.base = base; this.child = child; this.recent = []; this.crashed = null; }
  async call(method, path, body) {
    // The last calls, to say what the page was doing if its process goes.
    const what = method + ' ' + path.replace(/^\/session\/[^/]+/, '') +
                 (body && body.script ? ' ' + body.script.replace(/^.*?\.then\(\(\) => /, '').slice(0, 80) :
                  body && body.url ? ' ' + body.url.slice(-80) : '');
    this.recent = this.recent.slice(-5).concat([what]);
    const r = await fetch(this.base + path, {method, headers: {'content-type': 'application/json'},
                                             body: body === undefined ? undefined : JSON.stringify(body)});
    const json = await r.json();
    if (r.ok) return json.value;
    const text = JSON.stringify(json.value).slice(0, 500);
    if (!this.crashed && CRASHED.test(text)) this.crashed = this.recent.join(' | ');
    // Every call after that fails for the same reason, said by name.
    if (this.crashed) throw new Error('WebKit\'s web process crashed or hung (WebKitWebDriver ended the session); its last calls: ' + this.crashed);
    throw new Error('WebDriver ' + method + ' ' + path + ': ' + text);
  }
}

// The function or expression, called in the page with args; its promise
// awaited; the outcome as JSON.
function script(fn, args) {
  const body = typeof fn === 'function' ? '(' + fn.toString() + ')' : '(() => (' + fn + '))';
  return {script: 'const done = arguments[arguments.length - 1];' +
                  'Promise.resolve().then(() => ' + body + '.apply(null, ' + JSON.stringify(args) + '))' +
                  '.then((v) => done({value: v === undefined ? null : v}), (e) => done({error: String(e && e.stack || e)}));',
          args: []};
}

class Element {
  constructor(page, index, selector) { this.page = page; this.index = index; this.selector = selector; }
  async boundingBox() {
    return this.page.evaluate((s, i) => {
      const r = document.querySelectorAll(s)[i].getBoundingClientRect();
      return {x: r.left, y: r.top, width: r.width, height: r.height};
    }, this.selector, this.index);
  }
  // The frame the element holds: its scripts run with WebDriver's current
  // frame switched to it, and back to the top.
  contentFrame() {
    const page = this.page, selector = this.selector, index = this.index;
    return {
      async evaluate(fn, ...args) {
        const list = await page.call('POST', '/elements', {using: 'css selector', value: selector});
        await page.call('POST', '/frame', {id: list[index]});
        try {
          return await page.evaluate(fn, ...args);
        } finally {
          await page.call('POST', '/frame', {id: null});
        }
      },
    };
  }
  async click(options = {}) {
    const b = await this.boundingBox();
    await this.page.mouse.click(b.x + b.width / 2, b.y + b.height / 2, options);
  }
}

class Mouse {
  constructor(page) { this.page = page; this.x = 0; this.y = 0; this.buttons = 0; }
  pointer(actions, type = 'mouse') {
    return this.page.actions([{type: 'pointer', id: type, parameters: {pointerType: type}, actions}]);
  }
  async move(x, y, {steps = 1} = {}) {
    const list = [this.here()];
    for (let i = 1; i <= steps; ++i) {
      list.push({type: 'pointerMove', duration: 0, origin: 'viewport',
                 x: Math.round(this.x + (x - this.x) * i / steps), y: Math.round(this.y + (y - this.y) * i / steps)});
    }
    this.x = x; this.y = y;
    await this.pointer(list);
  }
  // (Where the pointer is, again: a reset input state forgets it.)
  here() {
    return {type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(this.x), y: Math.round(this.y)};
  }
  async down({button = 'left'} = {}) {
    await this.pointer([this.here(), {type: 'pointerDown', button: button === 'right' ? 2 : 0}]);
  }
  async up({button = 'left'} = {}) {
    await this.pointer([this.here(), {type: 'pointerUp', button: button === 'right' ? 2 : 0}]);
  }
  // A notch of the wheel over where the pointer is.
  async wheel({deltaX = 0, deltaY = 0} = {}) {
    await this.page.actions([{type: 'wheel', id: 'wheel', actions: [{type: 'scroll', duration: 0, origin: 'viewport',
      x: Math.round(this.x), y: Math.round(this.y), deltaX, deltaY}]}]);
  }
  async click(x, y, {button = 'left', count = 1, clickCount} = {}) {
    const b = button === 'right' ? 2 : 0;
    const list = [{type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(x), y: Math.round(y)}];
    for (let i = 0; i < (clickCount || count); ++i) list.push({type: 'pointerDown', button: b}, {type: 'pointerUp', button: b});
    this.x = x; this.y = y;
    await this.pointer(list);
  }
}

class Touchscreen {
  constructor(page) { this.page = page; }
  touch(actions) {
    return this.page.actions([{type: 'pointer', id: 'finger', parameters: {pointerType: 'touch'}, actions}]);
  }
  touchStart(x, y) {
    return this.touch([{type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(x), y: Math.round(y)},
                       {type: 'pointerDown', button: 0}]);
  }
  touchMove(x, y) {
    return this.touch([{type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(x), y: Math.round(y)}]);
  }
  touchEnd() { return this.touch([{type: 'pointerUp', button: 0}]); }
}

// A key put down waits for the next key action, so that a modifier and
// the key it modifies reach the engine in one sequence (WebKit forgets a
// modifier between two).
class Keyboard {
  constructor(page) { this.page = page; this.waiting = []; }
  keys(actions) {
    const list = this.waiting.concat(actions);
    this.waiting = [];
    return this.page.actions([{type: 'key', id: 'keyboard', actions: list}]);
  }
  async down(name) { this.waiting.push({type: 'keyDown', value: keyValue(name)}); }
  up(name) { return this.keys([{type: 'keyUp', value: keyValue(name)}]); }
  press(name) { return this.keys([{type: 'keyDown', value: keyValue(name)}, {type: 'keyUp', value: keyValue(name)}]); }
  type(text) {
    const list = [];
    for (const ch of text) list.push({type: 'keyDown', value: ch}, {type: 'keyUp', value: ch});
    return this.keys(list);
  }
}

class Page {
  constructor(browser) {
    this.browserObject = browser;
    this.session = browser.session;
    this.driver = browser.driver;
    this.mouse = new Mouse(this);
    this.keyboard = new Keyboard(this);
    this.touchscreen = new Touchscreen(this);
    this.closed = false;
    this.held = new Set();
  }
  browser() { return this.browserObject; }
  on() {}  // console and network events: WebDriver classic has none
  call(method, path, body) { return this.driver.call(method, '/session/' + this.session + path, body); }
  async actions(list) {
    // Keys and buttons stay down between calls until released, as
    // puppeteer's down() and up() have them; once none is down, the
    // driver's input state is reset (WebKit sends no pointer events after
    // some sequences otherwise).
    await this.call('POST', '/actions', {actions: list});
    for (const source of list) {
      for (const a of source.actions) {
        const name = source.id + ':' + (a.value || a.button);
        if (a.type === 'keyDown' || a.type === 'pointerDown') this.held.add(name);
        if (a.type === 'keyUp' || a.type === 'pointerUp') this.held.delete(name);
      }
    }
    if (this.held.size === 0) await this.call('DELETE', '/actions');
  }
  async goto(url) { await this.call('POST', '/url', {url}); }
  async url() { return this.call('GET', '/url'); }
  async evaluate(fn, ...args) {
    const out = await this.call('POST', '/execute/async', script(fn, args));
    if (out && out.error) throw new Error('in the page: ' + out.error);
    return out ? out.value : null;
  }
  async waitForFunction(fn, {timeout = 30000} = {}, ...args) {
    const end = Date.now() + timeout;
    for (;;) {
      let value = null;
      try { value = await this.evaluate(fn, ...args); } catch (e) { if (Date.now() > end) throw e; }
      if (value) return {jsonValue: async () => value};
      if (Date.now() > end) throw new Error('TimeoutError: waiting for ' + String(fn).slice(0, 120));
      await new Promise((r) => setTimeout(r, 25));
    }
  }
  async waitForNavigation() {}
  async $$(selector) {
    const n = await this.evaluate((s) => document.querySelectorAll(s).length, selector);
    return Array.from({length: n}, (_, i) => new Element(this, i, selector));
  }
  async $(selector) { return (await this.$$(selector))[0] || null; }
  async $eval(selector, fn, ...args) {
    return this.evaluate(`(${fn.toString()})(document.querySelector(${JSON.stringify(selector)}), ...${JSON.stringify(args)})`);
  }
  async $$eval(selector, fn, ...args) {
    return this.evaluate(`(${fn.toString()})([...document.querySelectorAll(${JSON.stringify(selector)})], ...${JSON.stringify(args)})`);
  }
  async click(selector, options) {
    const e = await this.$(selector);
    if (!e) throw new Error('no element ' + selector);
    await e.click(options);
  }
  async bringToFront() {}
  // The page's area, once the page answers (while the window is resized,
  // WebKitWebDriver at times cannot read a script's result).
  async pageArea() {
    const end = Date.now() + 20000;
    for (;;) {
      try {
        return await this.evaluate(() => [innerWidth, innerHeight]);
      } catch (e) {
        if (Date.now() > end) throw e;
        await new Promise((r) => setTimeout(r, 50));
      }
    }
  }
  // The page area once it has the size of a window of rect: the driver
  // answers when the window has it, the page takes it a moment later (on a
  // loaded machine, after a read of the old one). What it has after 10 s
  // otherwise.
  async pageAreaOf(rect) {
    const chrome = this.browserObject.chrome;
    if (!chrome) return this.pageArea();
    const want = [rect.width - chrome[0], rect.height - chrome[1]];
    const end = Date.now() + 10000;
    for (;;) {
      const seen = await this.pageArea();
      if ((seen[0] === want[0] && seen[1] === want[1]) || Date.now() > end) return seen;
      await new Promise((r) => setTimeout(r, 25));
    }
  }
  // The viewport: the window sized so that its page area is width x height.
  async setViewport({width, height, deviceScaleFactor = 1}) {
    if (deviceScaleFactor !== 1) throw new Error('WebKitWebDriver cannot set a device pixel ratio');
    const chrome = this.browserObject.chrome || [0, 0];
    let [w, h] = [width + chrome[0], height + chrome[1]];
    let seen = null;
    for (let i = 0; i < 4; ++i) {
      seen = await this.pageAreaOf(await this.call('POST', '/window/rect', {x: 0, y: 0, width: w, height: h}));
      if (seen[0] === width && seen[1] === height) return;
      w += width - seen[0];
      h += height - seen[1];
    }
    const e = new Error('the window does not take a page area of ' + width + ' x ' + height + ' (at most ' + seen.join(' x ') + ')');
    e.pageArea = seen;
    throw e;
  }
  async screenshot({path, clip} = {}) {
    if (clip) throw new Error('WebKitWebDriver takes only whole screenshots');
    const png = Buffer.from(await this.call('GET', '/screenshot'), 'base64');
    if (path) fs.writeFileSync(path, png);
    return png;
  }
  async close() {
    this.closed = true;
    await this.call('POST', '/url', {url: 'about:blank'});
  }
}

class Browser {
  constructor(driver, session) { this.driver = driver; this.session = session; this.page = null; }
  async newPage() { this.page = new Page(this); return this.page; }
  async pages() { return this.page && !this.page.closed ? [this.page] : []; }
  async close() {
    try { await this.driver.call('DELETE', '/session/' + this.session); } catch (e) { /* gone already */ }
    this.driver.child.kill();
    await new Promise((r) => { if (this.driver.child.exitCode !== null) r(); else this.driver.child.on('exit', r); });
  }
}

// WebKitWebDriver on a free port of its own, and a MiniBrowser session on
// display; HOME and the downloads in work.
async function launch(work, {display, script = true}) {
  if (!display) throw new Error('WebKit needs an X display (run_web_test.sh --xvfb)');
  const port = await freePort();
  const env = Object.assign({}, process.env, {DISPLAY: display, HOME: work, XDG_DOWNLOAD_DIR: work});
  const child = spawn(DRIVER, ['--port=' + port, '--host=127.0.0.1'], {env, stdio: ['ignore', 'ignore', 'inherit']});
  const driver = new Driver('http://127.0.0.1:' + port, child);
  const end = Date.now() + 20000;
  for (;;) {
    try { await driver.call('GET', '/status'); break; } catch (e) {
      if (Date.now() > end || child.exitCode !== null) throw new Error('WebKitWebDriver did not start: ' + e.message);
      await new Promise((r) => setTimeout(r, 50));
    }
  }
  const s = await driver.call('POST', '/session', {capabilities: {alwaysMatch: {
    'webkitgtk:browserOptions': {binary: MINIBROWSER, args: ['--automation'].concat(script ? [] : ['--enable-javascript=false'])}}}});
  const browser = new Browser(driver, s.sessionId);
  // The window's size beyond its page area (MiniBrowser's toolbar), from
  // the window as it opened, nothing resizing it.
  const base = '/session/' + s.sessionId;
  // (None without JavaScript: each size is then read as it comes.)
  browser.chrome = null;
  if (script) {
    const rect = await driver.call('GET', base + '/window/rect');
    const area = await driver.call('POST', base + '/execute/sync', {script: 'return [innerWidth, innerHeight];', args: []});
    browser.chrome = [rect.width - area[0], rect.height - area[1]];
  }
  return browser;
}

module.exports = {launch};
