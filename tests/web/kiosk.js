// SPDX-License-Identifier: GPL-3.0-or-later
// What the kiosk tests share on their X server (run_web_test.sh --xvfb):
// real keys and clicks (xdotool), the screen read back (ImageMagick's
// import), the browser's window given the keyboard, and the desktop
// program's --export to compare the screen with. Files go to opt.work.
//   const {env, xdotool, screen, exportPicture, focusBrowser} = require('./kiosk').on(opt);
'use strict';
const fs = require('fs');
const path = require('path');
const {execFileSync} = require('child_process');
const h = require('./harness');

function on(opt) {
  const env = Object.assign({}, process.env, {DISPLAY: opt.display});
  const runtime = path.join(opt.work, 'runtime');

  function xdotool(...args) { execFileSync('xdotool', args, {env}); }

  // The whole screen now, kept as screen-N[-name].png.
  let shots = 0;
  function screen(name) {
    const file = path.join(opt.work, 'screen-' + shots++ + (name ? '-' + name : '') + '.png');
    execFileSync('import', ['-window', 'root', '-depth', '8', 'PNG24:' + file], {env});
    return h.readPng(file);
  }

  // The desktop program's picture of its window on a screen of size
  // ('1024x768'), started with settings ({mode: 'multi', slits: 3, ...}).
  let exportCount = 0;
  function exportPicture(settings, size) {
    fs.mkdirSync(runtime, {recursive: true, mode: 0o700});
    const file = path.join(opt.work, 'export-' + exportCount++ + '.png');
    const args = ['--export', file, '--screen', size];
    for (const [name, value] of Object.entries(settings)) args.push('--' + name, String(value));
    execFileSync(opt.program, args, {env: Object.assign({}, process.env,
      {QT_QPA_PLATFORM: 'offscreen', HOME: opt.work, XDG_RUNTIME_DIR: runtime}), stdio: ['ignore', 'ignore', 'pipe']});
    return h.readPng(file);
  }

  // No window manager gives the browser's window the keyboard: the test
  // does, to the engine's last visible window (found by its X class).
  function focusBrowser() {
    const windows = execFileSync('xdotool', ['search', '--onlyvisible', '--class', h.WINDOW_CLASS[h.ENGINE]], {env})
      .toString().trim().split('\n');
    xdotool('windowfocus', '--sync', windows[windows.length - 1]);
  }

  return {env, xdotool, screen, exportPicture, focusBrowser};
}

module.exports = {on};
