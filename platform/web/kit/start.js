// SPDX-License-Identifier: GPL-3.0-or-later
// The kit's page side: what the C++ of platform/web/ asks of the DOM
// (through EM_JS) and what the page hands back to it (through the exported
// functions Module._interferenz_*). Every element it makes lives in the page's
// main landmark (the body where a page has none), the window's in its dialog.
// The files of kit/ are parts of this one closure, by concern, which the
// build joins in the order platform/web/CMakeLists.txt gives.
/* exported InterferenzKit */
var InterferenzKit = globalThis.InterferenzKit = (function () {
  'use strict';
  var kit = {};
  var nextId = 1;

  function pageMain() { return document.querySelector('main') || document.body; }
  // The window as a reader meets it, as the desktop's frame: named by its
  // title and described by its description, said as the focus first comes
  // into it. Its menus and announcements are inside, so that the focus
  // coming back from a menu comes into no new window.
  var windowEl = null;
  function windowArea() {
    if (!windowEl) {
      windowEl = document.createElement('div');
      windowEl.setAttribute('role', 'dialog');
      pageMain().appendChild(windowEl);
    }
    return windowEl;
  }
