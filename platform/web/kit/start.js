// SPDX-License-Identifier: GPL-3.0-or-later
// The kit's page side: what the C++ of platform/web/ asks of the DOM
// (through EM_JS) and what the page hands back to it (through the exported
// functions Module._interferenz_*). Every element it makes lives in the page's
// main landmark (the body where a page has none).
// The files of kit/ are parts of this one closure, by concern, which the
// build joins in the order platform/web/CMakeLists.txt gives.
/* exported InterferenzKit */
var InterferenzKit = globalThis.InterferenzKit = (function () {
  'use strict';
  var kit = {};
  var nextId = 1;

  function pageMain() { return document.querySelector('main') || document.body; }
