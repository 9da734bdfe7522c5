// SPDX-License-Identifier: GPL-3.0-or-later
// The program's page as standard audits judge it, served from a web server
// of this test's own on 127.0.0.1 as a learning platform serves it:
// axe-core (the WCAG 2.0, 2.1 and 2.2 A and AA rules and its best
// practices) finds no violation at 1024 x 749 and on a phone's 390 x 844 at
// a device pixel ratio of 3 with touch, at the start, with the views' menu
// open and on the page for bad start options; Lighthouse, with its desktop
// and its mobile preset, scores accessibility, best practices and SEO 100.
// The English page is English, title and heading included. Both audits come
// from npm (package-lock.json) and run in Debian's Chromium (axe-core in
// Firefox ESR too); nothing leaves the machine.
//   node audit_test.js --page=build-web/interferenz.html [--work=DIR] [--engine=chromium|firefox]
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const {execFile} = require('child_process');
const h = require('./harness');

const opt = h.options();
const work = opt.work || fs.mkdtempSync(path.join(process.env.TMPDIR || os.tmpdir(), 'interferenz-audit-'));
const AXE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];
const LIGHTHOUSE = path.join(path.dirname(require.resolve('lighthouse/package.json')), 'cli', 'index.js');
const CATEGORIES = ['accessibility', 'best-practices', 'seo'];

// The page, and nothing else, under /interferenz.html; every request is
// counted, so that one for anything else (a favicon.ico) shows.
function serve() {
  const page = fs.readFileSync(opt.page);
  const asked = [];
  const server = http.createServer((req, res) => {
    asked.push(req.url);
    if (req.url.split('?')[0] === '/interferenz.html') {
      res.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'});
      res.end(page);
    } else {
      res.writeHead(404, {'Content-Type': 'text/plain'});
      res.end('not here');
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    server.asked = asked;
    server.url = 'http://127.0.0.1:' + server.address().port + '/interferenz.html';
    resolve(server);
  }));
}

const SCREENS = [
  {name: '1024 x 749', width: 1024, height: 749, ratio: 1, mobile: false},
  {name: '390 x 844, ratio 3, touch', width: 390, height: 844, ratio: 3, mobile: true},
];

async function openAt(browser, url, screen) {
  const tab = await browser.newPage();
  const errors = [];
  tab.on('pageerror', (e) => errors.push(String(e)));
  tab.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  // (Firefox's touch screen comes with its browser: see axeChecks.)
  await h.emulate(tab, {width: screen.width, height: screen.height, ratio: screen.ratio, mobile: screen.mobile,
                        touch: screen.mobile});
  await tab.goto(url);
  await tab.waitForFunction(() => window.interferenzPage && (window.interferenzPage.ready || window.interferenzPage.problems),
                            {timeout: 30000});
  tab.errors = errors;
  return tab;
}

// axe-core's violations on the page as it is now: rule, impact, and where.
async function violations(tab) {
  if (!await tab.evaluate(() => !!window.axe)) await tab.addScriptTag({content: AXE});
  const found = await tab.evaluate((tags) => window.axe.run(document, {runOnly: {type: 'tag', values: tags}})
    .then((r) => r.violations.map((v) => ({rule: v.id, impact: v.impact,
                                           where: v.nodes.slice(0, 3).map((n) => n.target.join(' '))}))), TAGS);
  return found;
}

async function axeChecks(shared, server) {
  for (const screen of SCREENS) {
    const {browser, done} = screen.mobile ? await h.touchBrowser(shared, work) : {browser: shared, done: async () => {}};
    try {
      await axeAt(browser, server, screen);
    } finally {
      await done();
    }
  }
}
async function axeAt(browser, server, screen) {
  {
    const tab = await openAt(browser, server.url, screen);
    h.check((await violations(tab)).length === 0, 'axe, ' + screen.name + ', at the start: no violation',
            await violations(tab));
    // The views' menu as the keyboard opens it on the focused slider.
    await tab.keyboard.down('Shift');
    await tab.keyboard.press('F10');
    await tab.keyboard.up('Shift');
    await h.until(() => tab.evaluate(() => !!document.querySelector('.interferenz-menu:not([hidden])')), 'the menu');
    h.check((await violations(tab)).length === 0, 'axe, ' + screen.name + ', with the menu open: no violation',
            await violations(tab));
    await tab.keyboard.press('Escape');
    await tab.close();

    const bad = await openAt(browser, server.url + '?lang=en&open=0', screen);
    h.check(await bad.evaluate(() => !!window.interferenzPage.problems), screen.name + ': ?open=0 shows the bad start options');
    h.check((await violations(bad)).length === 0, 'axe, ' + screen.name + ', bad start options: no violation',
            await violations(bad));
    h.check(bad.errors.length === 0, screen.name + ': no script error', bad.errors);
    await bad.close();
  }
}

// The English page: its language, title and heading, for bad start options
// (no window yet) and for the program.
async function englishChecks(browser, server) {
  const bad = await openAt(browser, server.url + '?lang=en&open=0', SCREENS[0]);
  const said = await bad.evaluate(() => ({lang: document.documentElement.lang, title: document.title,
                                          heading: (document.querySelector('h1') || {}).textContent}));
  h.check(said.lang === 'en' && said.title === 'Interference at grating and slit' && said.heading === said.title,
          'the English page for bad start options has an English title and heading', said);
  await bad.close();
  const tab = await openAt(browser, server.url + '?lang=en', SCREENS[0]);
  const run = await tab.evaluate(() => ({lang: document.documentElement.lang, title: document.title,
                                         heading: (document.querySelector('h1') || {}).textContent}));
  h.check(run.lang === 'en' && run.title.startsWith('Interference at grating and slit') &&
          run.heading === 'Interference at grating and slit', 'the English program has an English title and heading', run);
  await tab.close();
}

// Lighthouse in a Chromium of its own, headless, with a profile in work.
function lighthouse(url, preset) {
  const out = path.join(work, 'lighthouse-' + preset + '.json');
  const args = [LIGHTHOUSE, url, '--quiet', '--output=json', '--output-path=' + out,
                '--only-categories=' + CATEGORIES.join(','), '--max-wait-for-load=60000',
                '--chrome-flags=--headless=new --no-first-run --disable-background-networking --disable-component-update' +
                (process.getuid && process.getuid() === 0 ? ' --no-sandbox' : '')];
  if (preset === 'desktop') args.push('--preset=desktop');
  const env = Object.assign({}, process.env, {CHROME_PATH: h.CHROMIUM, HOME: work, TMPDIR: work});
  return new Promise((resolve) => {
    execFile(process.execPath, args, {env, timeout: 180000, maxBuffer: 1 << 24}, (error, stdout, stderr) => {
      if (error) {
        h.check(false, 'Lighthouse (' + preset + ') ran', String(stderr).slice(-2000));
        return resolve(null);
      }
      resolve(JSON.parse(fs.readFileSync(out, 'utf8')));
    });
  });
}

async function lighthouseChecks(server) {
  if (h.ENGINE !== 'chromium') {
    h.notPossible('Lighthouse (it audits in Chromium alone)');
    return;
  }
  for (const preset of ['desktop', 'mobile']) {
    const report = await lighthouse(server.url, preset);
    if (!report) continue;
    for (const category of CATEGORIES) {
      const c = report.categories[category];
      const failed = c.auditRefs.filter((r) => r.weight > 0).map((r) => report.audits[r.id])
        .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode !== 'informative' &&
                       a.scoreDisplayMode !== 'manual' && a.scoreDisplayMode !== 'notApplicable')
        .map((a) => a.id + ': ' + a.title);
      h.check(c.score === 1, 'Lighthouse ' + preset + ': ' + category + ' 100 (' + Math.round(c.score * 100) + ')', failed);
    }
  }
}

(async () => {
  const server = await serve();
  let browser = null;
  try {
    browser = await h.launch(work);
    await axeChecks(browser, server);
    await englishChecks(browser, server);
    await browser.close();
    browser = null;
    // Lighthouse itself asks for /robots.txt; the page asks for nothing.
    const others = server.asked.filter((u) => u.split('?')[0] !== '/interferenz.html');
    h.check(others.length === 0, 'the page asks the server for nothing but itself', others);
    await lighthouseChecks(server);
  } catch (e) {
    h.check(false, 'the audits ran', String(e && e.stack || e));
  } finally {
    if (browser) await browser.close();
    server.close();
  }
  h.finish();
})();
