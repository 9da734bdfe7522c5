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
      if (Module._interferenz_controls_changed) Module._interferenz_controls_changed();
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
    // Off the menu now: the browser would move the focus off a hidden item
    // only at its next rendering, and keys until then would go to the menu.
    // Back to the control that had it, straight from the item, so that the
    // control keeps the keyboard's focus look; the page's body cannot take
    // the focus, so from there it is only taken off the item.
    var to = back && m.before && m.before !== document.body && m.before.focus ? m.before : null;
    if (!to && m.el.contains(document.activeElement)) document.activeElement.blur();
    m.el.hidden = true;
    if (to) to.focus();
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
  // The control an element is part of (0 for none).
  function controlOf(el) {
    var at = el && el.closest ? el.closest('[data-ifz]') : null;
    return at ? Number(at.dataset.ifz) : 0;
  }
  kit.listenForInput = function () {
    if (listening) return;
    listening = true;
    document.addEventListener('keydown', function (e) {
      if (e.target.closest && e.target.closest('.interferenz-menu, dialog')) return;
      var menuKey = e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey);
      var kind = menuKey ? KIND.MenuKey : (e.altKey || e.ctrlKey ? KIND.ShortcutKey : KIND.KeyPress);
      if (Module._interferenz_input(kind, e.keyCode, shiftOf(e), controlOf(e.target))) {
        e.preventDefault();
        e.stopPropagation();
      }
    }, true);
    document.addEventListener('mousedown', function (e) {
      if (e.target.closest && e.target.closest('.interferenz-menu, dialog')) return;
      Module._interferenz_input(KIND.MouseButton, 0, shiftOf(e), controlOf(e.target));
    }, true);
    document.addEventListener('wheel', function (e) {
      Module._interferenz_input(KIND.Wheel, 0, shiftOf(e), controlOf(e.target));
    }, {capture: true, passive: true});
  };

  // --- The window and its controls. The page's viewport is the window's
  // client area; every control is an element placed in it at the window's
  // coordinates. What a control looks like is made in one place (look), so
  // that a renderer of the desktop's look can take its place.
  var controls = {};
  var client = null;
  function clientArea() {
    if (!client) {
      client = document.createElement('div');
      client.id = 'interferenz-window';
      client.hidden = true;
      document.body.appendChild(client);
    }
    return client;
  }
  function control(id) { return controls[id]; }
  // The accelerator of a caption: "&" marks it, "&&" is an ampersand.
  function captionInto(el, text) {
    el.textContent = '';
    var marked = false;
    for (var i = 0; i < text.length; ++i) {
      if (text[i] === '&' && i + 1 < text.length) {
        ++i;
        if (text[i] !== '&' && !marked) {
          var u = document.createElement('u');
          u.textContent = text[i];
          el.appendChild(u);
          marked = true;
          continue;
        }
      }
      el.appendChild(document.createTextNode(text[i]));
    }
  }
  var look = {
    form: function () { return clientArea(); },
    paintbox: function (c) {
      var el = document.createElement('canvas');
      el.className = 'ifz-view';
      return el;
    },
    scrollbar: function (c) {
      var el = document.createElement('div');
      el.className = 'ifz-scrollbar';
      el.setAttribute('role', 'slider');
      el.setAttribute('aria-orientation', 'horizontal');
      el.innerHTML = '<div class="ifz-arrow ifz-back"></div><div class="ifz-track"><div class="ifz-thumb"></div></div>' +
                     '<div class="ifz-arrow ifz-forward"></div>';
      c.back = el.children[0];
      c.track = el.children[1];
      c.thumb = c.track.children[0];
      c.forward = el.children[2];
      c.min = 0; c.max = 100; c.pos = 0;
      return el;
    },
    spinedit: function (c) {
      var el = document.createElement('div');
      el.className = 'ifz-spinedit';
      el.innerHTML = '<input class="ifz-field" type="text" inputmode="numeric" autocomplete="off" spellcheck="false">' +
                     '<div class="ifz-spin ifz-up"></div><div class="ifz-spin ifz-down"></div>';
      c.field = el.children[0];
      c.field.setAttribute('role', 'spinbutton');
      c.up = el.children[1];
      c.down = el.children[2];
      c.focusEl = c.field;
      return el;
    },
    button: function (c) {
      var el = document.createElement('button');
      el.className = 'ifz-button';
      el.type = 'button';
      return el;
    },
    radio: function (c) {
      var el = document.createElement('div');
      el.className = 'ifz-radio';
      el.setAttribute('role', 'radio');
      el.setAttribute('aria-checked', 'false');
      el.innerHTML = '<span class="ifz-dot"></span><span class="ifz-caption"></span>';
      c.captionEl = el.children[1];
      return el;
    },
    group: function (c) {
      var el = document.createElement('div');
      el.className = 'ifz-group';
      el.setAttribute('role', 'group');
      return el;
    },
    label: function (c) {
      var el = document.createElement('div');
      el.className = 'ifz-label';
      return el;
    },
    // The controls in the desktop's look, drawn by the program under the
    // elements, which then are see-through and only take input and speak.
    look: function (c) {
      var el = document.createElement('canvas');
      el.className = 'ifz-look';
      el.setAttribute('aria-hidden', 'true');
      return el;
    },
    // The slider's thumb where its position puts it.
    placeThumb: function (c) {
      var w = c.el.offsetWidth || c.width || 0, h = c.height || c.el.offsetHeight || 16;
      var track = Math.max(0, w - 2 * h);
      var range = Math.max(0, c.max - c.min);
      // At least as long as the desktop's style makes a thumb.
      var thumb = Math.min(track, Math.max(26, Math.round(track / (range + 1))));
      var left = range > 0 ? Math.round((track - thumb) * (c.pos - c.min) / range) : 0;
      c.thumbLength = thumb;
      c.trackLength = track;
      c.back.style.width = c.forward.style.width = h + 'px';
      c.track.style.left = h + 'px';
      c.track.style.width = track + 'px';
      c.thumb.style.left = left + 'px';
      c.thumb.style.width = thumb + 'px';
    }
  };
  var KINDS = ['form', 'paintbox', 'scrollbar', 'spinedit', 'button', 'radio', 'group', 'label', 'look'];
  kit.controlCreate = function (kind) {
    var id = nextId++;
    var c = {id: id, kind: KINDS[kind]};
    c.el = look[c.kind](c);
    c.focusEl = c.focusEl || c.el;
    controls[id] = c;
    if (c.kind === 'look') {
      c.el.id = 'ifz-' + id;
      clientArea().prepend(c.el);
    } else if (c.kind !== 'form') {
      c.el.dataset.ifz = id;
      c.el.id = c.el.id || 'ifz-' + id;
      if (c.focusEl !== c.el) c.focusEl.dataset.ifz = id;
      clientArea().appendChild(c.el);
      listen(c);
    }
    return id;
  };
  kit.controlDestroy = function (id) {
    var c = controls[id];
    if (!c) return;
    if (c.kind !== 'form') c.el.remove();
    delete sources[c.el.id];
    delete controls[id];
  };
  kit.controlBounds = function (id, left, top, width, height) {
    var c = controls[id];
    if (c.kind === 'form') return;
    c.left = left; c.top = top; c.width = width; c.height = height;
    var s = c.el.style;
    s.left = left + 'px';
    s.top = top + 'px';
    // A label's size is its text's as the desktop measures it.
    if (c.kind !== 'paintbox') {
      s.width = width + 'px';
      s.height = height + 'px';
    }
    if (c.kind === 'scrollbar') look.placeThumb(c);
    fitClient();
  };
  kit.controlVisible = function (id, on) {
    var c = controls[id];
    if (c.kind === 'form') return;
    c.el.hidden = !on;
    fitClient();
  };
  kit.controlFont = function (id, px) {
    var c = controls[id];
    if (c.kind !== 'form') c.el.style.fontSize = px + 'px';
  };
  kit.controlCaption = function (id, text) {
    var c = controls[id];
    if (c.kind === 'form') {
      document.title = text;
    } else if (c.kind === 'radio') {
      captionInto(c.captionEl, text);
    } else if (c.kind === 'button') {
      captionInto(c.el, text);
    } else if (c.kind === 'label') {
      c.el.textContent = text;
    }
  };
  // A label's size [px], as its text takes it.
  kit.controlMeasure = function (id) {
    var c = controls[id];
    var area = clientArea(), wasHidden = area.hidden;
    area.hidden = false;
    var w = c.el.offsetWidth, h = c.el.offsetHeight;
    area.hidden = wasHidden;
    return [w, h];
  };
  kit.controlFocus = function (id) {
    var c = controls[id];
    if (c && document.activeElement !== c.focusEl) c.focusEl.focus();
  };
  kit.controlTabIndex = function (id, index) { controls[id].focusEl.tabIndex = index; };
  kit.controlAccessible = function (id, name, description) {
    var c = controls[id];
    var el = c.kind === 'form' ? document.body : c.focusEl;
    if (name) el.setAttribute('aria-label', name); else el.removeAttribute('aria-label');
    if (description) el.setAttribute('aria-description', description); else el.removeAttribute('aria-description');
    if (c.kind === 'paintbox') el.setAttribute('role', 'img');
  };
  kit.controlLabelFor = function (label, target) {
    var l = controls[label];
    var t = target ? controls[target] : null;
    if (l.labelFor) l.labelFor.removeAttribute('aria-labelledby');
    l.labelFor = null;
    if (t && !t.focusEl.hasAttribute('aria-label')) {
      t.focusEl.setAttribute('aria-labelledby', l.el.id);
      l.labelFor = t.focusEl;
    }
  };
  kit.scrollBarState = function (id, min, max, pos, unit) {
    var c = controls[id];
    c.min = min; c.max = max; c.pos = pos;
    c.el.setAttribute('aria-valuemin', min);
    c.el.setAttribute('aria-valuemax', max);
    c.el.setAttribute('aria-valuenow', pos);
    if (unit) c.el.setAttribute('aria-valuetext', pos + ' ' + unit); else c.el.removeAttribute('aria-valuetext');
    look.placeThumb(c);
  };
  kit.radioChecked = function (id, on) {
    var c = controls[id];
    c.el.setAttribute('aria-checked', on ? 'true' : 'false');
    c.el.classList.toggle('ifz-checked', !!on);
  };
  kit.fieldText = function (id) { return controls[id].field.value; };
  // Where the field's caret stands (-1: at the end).
  kit.fieldCursor = function (id) {
    var f = controls[id].field;
    return typeof f.selectionStart === 'number' ? f.selectionStart : -1;
  };
  // Whether the keyboard moved the focus last (the desktop then marks the
  // focused button or radio button): a key before the focus came, not a
  // press; the focus coming back from a menu changes nothing.
  kit.keyboardFocus = false;
  // The drawing has the desktop's pixels at a device pixel ratio of 1; at
  // others the elements keep their own look, sharp at the screen's pixels.
  kit.drawnLook = function () {
    var on = (window.devicePixelRatio || 1) === 1;
    clientArea().classList.toggle('ifz-drawn', on);
    return on;
  };
  var keyLast = false;
  document.addEventListener('keydown', function () { keyLast = true; }, true);
  document.addEventListener('pointerdown', function () { keyLast = false; }, true);
  document.addEventListener('mousedown', function () { keyLast = false; }, true);
  document.addEventListener('focusin', function (e) {
    var from = e.relatedTarget;
    if (from && from.closest && from.closest('.interferenz-menu, dialog')) return;
    if (!e.target.closest || !e.target.closest('[data-ifz]')) return;
    kit.keyboardFocus = keyLast;
    if (Module._interferenz_controls_changed) Module._interferenz_controls_changed();
  }, true);
  // A field's caret moves: its drawing follows.
  document.addEventListener('selectionchange', function () {
    var at = document.activeElement;
    if (at && at.classList && at.classList.contains('ifz-field') && Module._interferenz_controls_changed) {
      Module._interferenz_controls_changed();
    }
  });
  // What a screen reader hears of a field: a spin button's value and range.
  kit.fieldValue = function (id, value, min, max) {
    var f = controls[id].field;
    f.setAttribute('aria-valuenow', value);
    if (min !== max) {
      f.setAttribute('aria-valuemin', min);
      f.setAttribute('aria-valuemax', max);
    }
  };
  kit.fieldSetText = function (id, text) { controls[id].field.value = text; };
  // Inserts text where the field's caret is, over what is selected; code 8 is a backspace.
  kit.fieldInsert = function (id, code) {
    var f = controls[id].field;
    var a = f.selectionStart, b = f.selectionEnd;
    if (code === 8) {
      if (a === b && a > 0) --a;
      f.setRangeText('', a, b, 'end');
    } else {
      f.setRangeText(String.fromCharCode(code), a, b, 'end');
    }
  };
  kit.spinNames = function (id, up, down) {
    var c = controls[id];
    c.up.setAttribute('aria-label', up);
    c.down.setAttribute('aria-label', down);
  };
  // The area x, y, w x h of a picture (0xAARRGGBB words at words, stride
  // words a row, width x height) to the view's canvas.
  kit.viewShow = function (id, words, stride, width, height, x, y, w, h) {
    var c = controls[id];
    var source = sources[c.el.id];
    if (!source || source.width !== width || source.height !== height) {
      source = document.createElement('canvas');
      source.width = width;
      source.height = height;
      sources[c.el.id] = source;
      x = 0; y = 0; w = width; h = height;
    }
    if (w <= 0 || h <= 0) return;
    var image = new ImageData(w, h);
    var d = image.data;
    var from = words >> 2;
    for (var row = 0, o = 0; row < h; ++row) {
      var at = from + (y + row) * stride + x;
      for (var col = 0; col < w; ++col, o += 4) {
        var v = HEAPU32[at + col];
        d[o] = (v >>> 16) & 255;
        d[o + 1] = (v >>> 8) & 255;
        d[o + 2] = v & 255;
        d[o + 3] = 255;
      }
    }
    source.getContext('2d').putImageData(image, x, y);
    fit(c.el);
  };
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
  }
  kit.formShow = function () {
    clientArea().hidden = false;
    fitClient();
    for (var id in controls) if (controls[id].kind === 'scrollbar') look.placeThumb(controls[id]);
  };
  kit.viewport = function () { return [window.innerWidth, window.innerHeight]; };
  kit.scrolled = function () { return [Math.round(window.scrollX), Math.round(window.scrollY)]; };
  var viewportWatched = false;
  kit.watchViewport = function () {
    if (viewportWatched) return;
    viewportWatched = true;
    window.addEventListener('resize', function () { Module._interferenz_viewport_changed(); });
  };
  // The end: the page closes where the browser lets it, else it says that the
  // program has ended and offers to start it again.
  kit.formClose = function (ended, again) {
    if (client) client.hidden = true;
    try { window.close(); } catch (e) {}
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
    document.body.appendChild(box);
    b.focus();
    kit.ended = true;
  };

  // The modifiers as TShiftState.
  function shift(e) { return (e.shiftKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.ctrlKey ? 4 : 0); }
  // The character a key types (0 for none); Enter, Esc and Backspace as their control characters.
  function typed(e) {
    if (e.key === 'Enter') return 13;
    if (e.key === 'Escape') return 27;
    if (e.key === 'Backspace') return 8;
    if (e.key.length >= 1 && [...e.key].length === 1) {
      var code = e.key.codePointAt(0);
      return code >= 0x20 && code !== 0x7f ? code : 0;
    }
    return 0;
  }
  // The letter or digit of a key, or the letter held with Alt; 0 for none.
  function letter(e) {
    if ([...e.key].length === 1 && /[\p{L}\p{N}]/u.test(e.key)) return e.key.codePointAt(0);
    if (e.altKey && /^Key[A-Z]$/.test(e.code)) return e.code.charCodeAt(3);
    if (e.altKey && /^Digit[0-9]$/.test(e.code)) return e.code.charCodeAt(5);
    return 0;
  }
  var keysWatched = false;
  function watchKeys() {
    if (keysWatched) return;
    keysWatched = true;
    // Keys not in a menu or a dialog: to the focused control, then the window.
    document.addEventListener('keydown', function (e) {
      if (kit.ended || (e.target.closest && e.target.closest('.interferenz-menu, dialog'))) return;
      var at = e.target.closest ? e.target.closest('[data-ifz]') : null;
      var id = at ? Number(at.dataset.ifz) : 0;
      if (Module._interferenz_key(id, e.keyCode, shift(e), typed(e), letter(e), e.repeat ? 1 : 0)) e.preventDefault();
    });
    document.addEventListener('keyup', function (e) {
      if (kit.ended || (e.target.closest && e.target.closest('.interferenz-menu, dialog'))) return;
      var at = e.target.closest ? e.target.closest('[data-ifz]') : null;
      if (at && Module._interferenz_key_up(Number(at.dataset.ifz), e.keyCode, shift(e))) e.preventDefault();
    });
    // A press where nothing takes the focus leaves it where it is, as on the desktop.
    document.addEventListener('mousedown', function (e) {
      if (e.target.closest && e.target.closest('.interferenz-menu, dialog, #interferenz-ended')) return;
      var at = e.target.closest ? e.target.closest('[data-ifz]') : null;
      var c = at ? controls[Number(at.dataset.ifz)] : null;
      if (!c || ['paintbox', 'label', 'group'].indexOf(c.kind) >= 0) e.preventDefault();
    });
  }
  // Presses that repeat while held, as the desktop's arrow buttons do.
  function repeating(el, step) {
    var timer = null;
    function stop() {
      if (timer) clearTimeout(timer);
      timer = null;
    }
    el.addEventListener('pointerdown', function (e) {
      if (e.button !== 0) return;
      e.preventDefault();
      el.setPointerCapture && el.setPointerCapture(e.pointerId);
      stop();
      if (step(e, true) === false) return;
      (function again(wait) {
        timer = setTimeout(function () {
          if (step(e, false) !== false) again(50);
        }, wait);
      })(400);
    });
    el.addEventListener('pointerup', stop);
    el.addEventListener('pointercancel', stop);
    el.addEventListener('lostpointercapture', stop);
  }
  function listen(c) {
    watchKeys();
    var id = c.id;
    c.focusEl.addEventListener('focus', function () { Module._interferenz_focus(id); });
    if (c.kind === 'button') {
      c.el.addEventListener('click', function () { Module._interferenz_click(id); });
    } else if (c.kind === 'radio') {
      c.el.addEventListener('mousedown', function () { c.el.focus(); });
      c.el.addEventListener('click', function () { Module._interferenz_click(id); });
    } else if (c.kind === 'spinedit') {
      c.field.addEventListener('input', function () { Module._interferenz_field_changed(id); });
      ['keyup', 'mouseup', 'select', 'blur'].forEach(function (type) {
        c.field.addEventListener(type, function () { Module._interferenz_controls_changed(); });
      });
      [c.up, c.down].forEach(function (b) {
        var delta = b === c.up ? 1 : -1;
        repeating(b, function (e, first) {
          if (first) Module._interferenz_spin_pressed(id);
          Module._interferenz_spin_step(id, delta);
        });
      });
    } else if (c.kind === 'scrollbar') {
      c.el.style.touchAction = 'none';
      c.el.addEventListener('pointerdown', function () { if (document.activeElement !== c.el) c.el.focus(); });
      [c.back, c.forward].forEach(function (b) {
        var delta = b === c.back ? -1 : 1;
        repeating(b, function () { Module._interferenz_scroll_step(id, delta); });
      });
      // A press into the track moves the thumb towards the pointer, one step
      // at a time while held, until the thumb is under it.
      repeating(c.track, function (e) {
        if (e.target === c.thumb) return false;
        var x = e.clientX - c.track.getBoundingClientRect().left;
        var left = c.thumb.offsetLeft;
        if (x >= left && x < left + c.thumbLength) return false;
        Module._interferenz_scroll_step(id, x < left ? -1 : 1);
      });
      var grab = null;
      c.thumb.addEventListener('pointerdown', function (e) {
        if (e.button !== 0) return;
        e.preventDefault();
        e.stopPropagation();
        if (document.activeElement !== c.el) c.el.focus();
        c.thumb.setPointerCapture && c.thumb.setPointerCapture(e.pointerId);
        grab = {x: e.clientX, left: c.thumb.offsetLeft};
      });
      c.thumb.addEventListener('pointermove', function (e) {
        if (!grab) return;
        var free = c.trackLength - c.thumbLength;
        if (free <= 0) return;
        var left = Math.max(0, Math.min(free, grab.left + e.clientX - grab.x));
        Module._interferenz_scroll_drag(id, c.min + Math.round(left * (c.max - c.min) / free));
      });
      ['pointerup', 'pointercancel', 'lostpointercapture'].forEach(function (n) {
        c.thumb.addEventListener(n, function () { grab = null; });
      });
    } else if (c.kind === 'paintbox') {
      c.el.addEventListener('contextmenu', function (e) {
        e.preventDefault();
        Module._interferenz_view_menu(id, Math.round(e.clientX), Math.round(e.clientY));
      });
      // A long press on a touch screen asks for the menu too.
      var press = null;
      c.el.addEventListener('pointerdown', function (e) {
        if (e.pointerType !== 'touch') return;
        var x = e.clientX, y = e.clientY;
        press = setTimeout(function () { press = null; Module._interferenz_view_menu(id, Math.round(x), Math.round(y)); }, 600);
      });
      ['pointerup', 'pointercancel', 'pointermove'].forEach(function (n) {
        c.el.addEventListener(n, function (e) {
          if (press && (n !== 'pointermove' || Math.abs(e.movementX) + Math.abs(e.movementY) > 8)) {
            clearTimeout(press);
            press = null;
          }
        });
      });
    }
  }
  return kit;
})();
