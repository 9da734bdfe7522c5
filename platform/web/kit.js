// The kit's page side: what the C++ of platform/web/ asks of the DOM
// (through EM_JS) and what the page hands back to it (through the exported
// functions Module._interferenz_*). Every element it makes lives in the body.
var InterferenzKit = globalThis.InterferenzKit = (function () {
  'use strict';
  var kit = {};
  var nextId = 1;

  // --- Pictures: a <canvas> shows a picture's pixels, each pixel a block of
  // device pixels (crisp at every device pixel ratio), and keeps them for
  // reading back exactly (pixels()).
  var sources = {};
  kit.showPixels = function (canvas, words, width, height) {
    var source = sources[canvas.id];
    if (!source || source.width !== width || source.height !== height) {
      source = document.createElement('canvas');
      source.width = width;
      source.height = height;
      sources[canvas.id] = source;
    }
    var image = new ImageData(width, height);
    var d = image.data;
    for (var i = 0, n = width * height; i < n; ++i) {
      var c = words[i];
      d[4 * i] = (c >>> 16) & 255;
      d[4 * i + 1] = (c >>> 8) & 255;
      d[4 * i + 2] = c & 255;
      d[4 * i + 3] = (c >>> 24) & 255;
    }
    source.getContext('2d').putImageData(image, 0, 0);
    fit(canvas);
  };
  // The canvas in device pixels, each picture pixel a block of them: its
  // backing store has the picture's size times the device pixel ratio, and
  // its CSS size is that store's, so that the browser does not resample it.
  function fit(canvas) {
    var source = sources[canvas.id];
    var ratio = window.devicePixelRatio || 1;
    var w = Math.round(source.width * ratio), hgt = Math.round(source.height * ratio);
    if (canvas.width !== w || canvas.height !== hgt) {
      canvas.width = w;
      canvas.height = hgt;
    }
    canvas.style.width = (w / ratio) + 'px';
    canvas.style.height = (hgt / ratio) + 'px';
    var g = canvas.getContext('2d');
    if (w % source.width === 0 && hgt % source.height === 0) {
      // Whole blocks: the browser's own nearest-pixel scaling is exact.
      g.imageSmoothingEnabled = false;
      g.drawImage(source, 0, 0, w, hgt);
      return;
    }
    // Blocks of unequal size: each device pixel takes the picture pixel its
    // centre lies in, written out here, since the browser's sampling rule
    // for scaled pictures is its own.
    var from = source.getContext('2d').getImageData(0, 0, source.width, source.height).data;
    var to = g.createImageData(w, hgt);
    var d = to.data;
    var columns = new Int32Array(w);
    for (var x = 0; x < w; ++x) columns[x] = Math.min(source.width - 1, Math.floor((x + 0.5) * source.width / w));
    for (var y = 0; y < hgt; ++y) {
      var row = Math.min(source.height - 1, Math.floor((y + 0.5) * source.height / hgt)) * source.width;
      for (var x2 = 0, o = y * w * 4; x2 < w; ++x2, o += 4) {
        var i = (row + columns[x2]) * 4;
        d[o] = from[i];
        d[o + 1] = from[i + 1];
        d[o + 2] = from[i + 2];
        d[o + 3] = from[i + 3];
      }
    }
    g.putImageData(to, 0, 0);
  }
  // Again on another device pixel ratio (a zoom, another screen).
  (function watchRatio() {
    if (typeof matchMedia !== 'function') return;
    matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)').addEventListener('change', function () {
      for (var id in sources) {
        var canvas = document.getElementById(id);
        if (canvas) fit(canvas);
      }
      watchRatio();
    }, {once: true});
  })();
  // The picture a canvas shows, as RGBA bytes (for the tests).
  kit.pixels = function (id) {
    var s = sources[id];
    return s ? {width: s.width, height: s.height,
                data: Array.from(s.getContext('2d').getImageData(0, 0, s.width, s.height).data)} : null;
  };

  // --- Frames and queued calls.
  var framesWanted = false;
  kit.wantFrames = function () {
    if (framesWanted) return;
    framesWanted = true;
    requestAnimationFrame(function frame(now) {
      if (Module._interferenz_frame(now)) {
        requestAnimationFrame(frame);
      } else {
        framesWanted = false;
      }
    });
  };
  kit.queueCall = function (id) { setTimeout(function () { Module._interferenz_run_queued(id); }, 0); };

  // --- Leaving the page: downloads and the clipboard.
  kit.download = function (bytes, name, type) {
    var url = URL.createObjectURL(new Blob([bytes], {type: type}));
    var a = document.createElement('a');
    a.href = url;
    a.download = name;
    a.style.display = 'none';
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
  };
  kit.copyPng = function (bytes) {
    var refused = function () { Module._interferenz_clipboard_refused(); };
    try {
      if (!navigator.clipboard || !window.ClipboardItem) return refused();
      var blob = new Blob([bytes], {type: 'image/png'});
      navigator.clipboard.write([new ClipboardItem({'image/png': blob})]).then(function () {
        kit.copied = (kit.copied || 0) + 1;
      }, refused);
    } catch (e) {
      refused();
    }
  };

  // --- The warning: a modal dialog with one button.
  kit.showWarning = function (caption, text, ok) {
    var dialog = document.createElement('dialog');
    dialog.className = 'interferenz-warning';
    dialog.setAttribute('role', 'alertdialog');
    var title = document.createElement('h2');
    title.id = 'interferenz-warning-' + nextId++;
    title.textContent = caption;
    dialog.setAttribute('aria-labelledby', title.id);
    var body = document.createElement('p');
    body.style.whiteSpace = 'pre-wrap';
    body.textContent = text;
    var button = document.createElement('button');
    button.textContent = ok;
    var before = document.activeElement;
    button.addEventListener('click', function () { dialog.close(); });
    dialog.addEventListener('close', function () {
      dialog.remove();
      if (before && before.focus) before.focus();
    });
    dialog.append(title, body, button);
    document.body.appendChild(dialog);
    dialog.showModal();
    button.focus();
  };

  // --- Menus.
  var menus = {};
  kit.menuCreate = function () {
    var id = nextId++;
    var el = document.createElement('ul');
    el.className = 'interferenz-menu';
    el.setAttribute('role', 'menu');
    el.tabIndex = -1;
    el.hidden = true;
    document.body.appendChild(el);
    var menu = menus[id] = {id: id, el: el, items: {}, before: null};
    el.addEventListener('keydown', function (e) { menuKey(menu, e); });
    el.addEventListener('focusout', function (e) {
      if (!el.hidden && !el.contains(e.relatedTarget)) closeMenu(menu, false);
    });
    return id;
  };
  kit.menuDestroy = function (id) {
    var m = menus[id];
    if (!m) return;
    m.el.remove();
    delete menus[id];
  };
  // "&" marks the accelerator, "&&" is an ampersand.
  function caption(li, text) {
    li.textContent = '';
    li.accessKeyLetter = '';
    for (var i = 0; i < text.length; ++i) {
      if (text[i] === '&' && i + 1 < text.length) {
        ++i;
        if (text[i] !== '&' && !li.accessKeyLetter) {
          var u = document.createElement('u');
          u.textContent = text[i];
          li.appendChild(u);
          li.accessKeyLetter = text[i].toLowerCase();
          continue;
        }
      }
      li.appendChild(document.createTextNode(text[i]));
    }
  }
  kit.menuAdd = function (id, item, text, line) {
    var m = menus[id];
    var li = document.createElement('li');
    if (line) {
      li.setAttribute('role', 'separator');
    } else {
      li.setAttribute('role', 'menuitem');
      li.tabIndex = -1;
      caption(li, text);
      li.addEventListener('click', function () { choose(m, item); });
      li.addEventListener('mousemove', function () { li.focus(); });
    }
    li.dataset.item = item;
    m.items[item] = li;
    m.el.appendChild(li);
  };
  kit.menuSet = function (id, item, text, checkable, checked) {
    var li = menus[id].items[item];
    caption(li, text);
    li.setAttribute('role', checkable ? 'menuitemcheckbox' : 'menuitem');
    if (checkable) li.setAttribute('aria-checked', checked ? 'true' : 'false'); else li.removeAttribute('aria-checked');
  };
  function entries(m) { return Array.from(m.el.querySelectorAll('li[tabindex]')); }
  kit.menuPopup = function (id, x, y) {
    var m = menus[id];
    m.before = document.activeElement;
    m.el.hidden = false;
    // Inside the viewport, as a desktop menu stays on its screen.
    var w = m.el.offsetWidth, h = m.el.offsetHeight;
    m.el.style.left = Math.max(0, Math.min(x, window.innerWidth - w)) + 'px';
    m.el.style.top = Math.max(0, Math.min(y, window.innerHeight - h)) + 'px';
    var first = entries(m)[0];
    (first || m.el).focus();
  };
  function closeMenu(m, back) {
    m.el.hidden = true;
    if (back && m.before && m.before.focus) m.before.focus();
  }
  function choose(m, item) {
    closeMenu(m, true);
    Module._interferenz_menu_chosen(m.id, item);
  }
  function menuKey(m, e) {
    var all = entries(m);
    var at = all.indexOf(document.activeElement);
    var handled = true;
    if (e.key === 'ArrowDown') {
      all[(at + 1) % all.length].focus();
    } else if (e.key === 'ArrowUp') {
      all[(at - 1 + all.length) % all.length].focus();
    } else if (e.key === 'Home') {
      all[0].focus();
    } else if (e.key === 'End') {
      all[all.length - 1].focus();
    } else if (e.key === 'Enter' || e.key === ' ') {
      if (at >= 0) choose(m, Number(all[at].dataset.item));
    } else if (e.key === 'Escape' || e.key === 'Tab') {
      closeMenu(m, true);
    } else {
      var letter = e.key.length === 1 ? e.key.toLowerCase() : '';
      var hit = letter && all.filter(function (li) { return li.accessKeyLetter === letter; })[0];
      if (hit) choose(m, Number(hit.dataset.item)); else handled = false;
    }
    if (handled) {
      e.preventDefault();
      e.stopPropagation();
    }
  }

  // --- Announcements: polite status regions that take no space.
  var regions = {};
  kit.liveRegionCreate = function () {
    var id = nextId++;
    var el = document.createElement('div');
    el.className = 'interferenz-announcement';
    el.setAttribute('role', 'status');
    el.setAttribute('aria-live', 'polite');
    document.body.appendChild(el);
    regions[id] = el;
    return id;
  };
  kit.liveRegionSay = function (id, text) {
    var el = regions[id];
    if (!el) return;
    // The same text again is a new announcement too.
    if (el.textContent === text) el.textContent = '';
    el.textContent = text;
  };
  kit.liveRegionDestroy = function (id) {
    if (regions[id]) regions[id].remove();
    delete regions[id];
  };

  // --- Input before the controls: key codes as the desktop's (a capital
  // letter's code, F1 112, ...), modifiers as TShiftState.
  var listening = false;
  var KIND = {KeyPress: 0, ShortcutKey: 1, MouseButton: 2, Wheel: 3, MenuKey: 4};
  function shiftOf(e) { return (e.shiftKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.ctrlKey ? 4 : 0); }
  kit.listenForInput = function () {
    if (listening) return;
    listening = true;
    document.addEventListener('keydown', function (e) {
      if (e.target.closest && e.target.closest('.interferenz-menu, dialog')) return;
      var menuKey = e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey);
      var kind = menuKey ? KIND.MenuKey : (e.altKey || e.ctrlKey ? KIND.ShortcutKey : KIND.KeyPress);
      if (Module._interferenz_input(kind, e.keyCode, shiftOf(e))) {
        e.preventDefault();
        e.stopPropagation();
      }
    }, true);
    document.addEventListener('mousedown', function (e) {
      if (e.target.closest && e.target.closest('.interferenz-menu, dialog')) return;
      Module._interferenz_input(KIND.MouseButton, 0, shiftOf(e));
    }, true);
    document.addEventListener('wheel', function (e) {
      Module._interferenz_input(KIND.Wheel, 0, shiftOf(e));
    }, {capture: true, passive: true});
  };
  return kit;
})();
