// SPDX-License-Identifier: GPL-3.0-or-later
  // The page scrolls where the controls reach beyond the viewport.
  function fitClient() {
    if (!client) return;
    var right = 0, bottom = 0;
    for (var id in controls) {
      var c = controls[id];
      if (c.kind === 'form' || c.el.hidden || c.left === undefined) continue;
      right = Math.max(right, c.left + (c.kind === 'label' ? c.el.offsetWidth : c.width));
      bottom = Math.max(bottom, c.top + (c.kind === 'label' ? c.el.offsetHeight : c.height));
    }
    client.style.width = right + 'px';
    client.style.height = bottom + 'px';
    var s = kit.scale();
    client.style.zoom = s === 1 ? '' : String(s);
  }
  kit.formShow = function () {
    clientArea().hidden = false;
    fitClient();
    for (var id in controls) if (controls[id].kind === 'scrollbar') look.placeThumb(controls[id]);
  };
  // In the program's pixels.
  function inProgram(css) { return Math.floor(kit.toProgram(css) + 0.001); }
  kit.viewport = function () { return [inProgram(window.innerWidth), inProgram(window.innerHeight)]; };
  kit.scrolled = function () { return [Math.round(kit.toProgram(window.scrollX)), Math.round(kit.toProgram(window.scrollY))]; };
  var viewportWatched = false;
  kit.watchViewport = function () {
    if (viewportWatched) return;
    viewportWatched = true;
    window.addEventListener('resize', function () { Module._interferenz_viewport_changed(); });
  };
  // The end: the page says that the program has ended and offers to start
  // it again; it never closes the browser's tab, whatever the browser allows.
  kit.formClose = function (ended, again) {
    if (client) client.hidden = true;
    var box = document.createElement('div');
    box.id = 'interferenz-ended';
    box.setAttribute('role', 'alert');
    var p = document.createElement('p');
    p.textContent = ended;
    var b = document.createElement('button');
    b.type = 'button';
    b.textContent = again;
    b.addEventListener('click', function () { location.reload(); });
    box.append(p, b);
    pageMain().appendChild(box);
    b.focus();
    kit.ended = true;
  };

