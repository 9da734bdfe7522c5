// SPDX-License-Identifier: GPL-3.0-or-later
  // --- Announcements: polite status regions that take no space.
  var regions = {};
  kit.liveRegionCreate = function () {
    var id = nextId++;
    var el = document.createElement('div');
    el.className = 'interferenz-announcement';
    el.setAttribute('role', 'status');
    el.setAttribute('aria-live', 'polite');
    windowArea().appendChild(el);
    regions[id] = el;
    return id;
  };
  kit.liveRegionSay = function (id, text) {
    var el = regions[id];
    if (!el) return;
    // The focused control's description, said as the focus came to it, is
    // not said again.
    if (toldAsFocusCame(text)) return;
    // The same text again is a new announcement too (Orca 43 leaves out a
    // live region's text equal to the one it had last).
    if (el.textContent === text) el.textContent = '';
    el.textContent = text;
  };
  kit.liveRegionDestroy = function (id) {
    if (regions[id]) regions[id].remove();
    delete regions[id];
  };

