// SPDX-License-Identifier: GPL-3.0-or-later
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
      windowArea().appendChild(client);
    }
    return client;
  }
  // A caption into el, its accelerator underlined: "&" marks it, "&&" is an
  // ampersand. The accelerator's letter, or '' for none.
  function captionInto(el, text) {
    el.textContent = '';
    var marked = '';
    for (var i = 0; i < text.length; ++i) {
      if (text[i] === '&' && i + 1 < text.length) {
        ++i;
        if (text[i] !== '&' && !marked) {
          var u = document.createElement('u');
          u.textContent = text[i];
          el.appendChild(u);
          marked = text[i];
          continue;
        }
      }
      el.appendChild(document.createTextNode(text[i]));
    }
    return marked;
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
      // Horizontal, as a slider is unless it says otherwise; Orca says the
      // desktop's "slider" without the word.
      el.setAttribute('role', 'slider');
      el.innerHTML = '<div class="ifz-arrow ifz-back"></div><div class="ifz-track"><div class="ifz-thumb"></div></div>' +
                     '<div class="ifz-arrow ifz-forward"></div>';
      c.back = el.children[0];
      c.track = el.children[1];
      c.thumb = c.track.children[0];
      c.forward = el.children[2];
      c.min = 0; c.max = 100; c.pos = 0; c.arrow = 0; c.thumbLeft = 0; c.thumbLength = 0;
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
    // The slider's arrows and thumb where the program puts them.
    placeThumb: function (c) {
      var w = c.width || 0, arrow = c.arrow || 0;
      c.back.style.width = c.forward.style.width = arrow + 'px';
      c.track.style.left = arrow + 'px';
      c.track.style.width = Math.max(0, w - 2 * arrow) + 'px';
      c.thumb.style.left = (c.thumbLeft - arrow) + 'px';
      c.thumb.style.width = c.thumbLength + 'px';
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
      if (!c.named) windowArea().setAttribute('aria-label', text);
    } else if (c.kind === 'radio') {
      captionInto(c.captionEl, text);
    } else if (c.kind === 'button') {
      captionInto(c.el, text);
    } else if (c.kind === 'label') {
      c.el.textContent = text;
    }
  };
  // The focus the program starts with comes once the page has loaded and
  // been shown: a reader that meets the focus before it has heard the page
  // load says nothing of it. The browser tells a reader of the load in one
  // of its next updates after the first frames; a fifth of a second, which
  // nobody notices, is past them.
  var focusAfterLoad = null, loadShown = false, startFocused = [];
  function afterLoadShown() {
    var done = false;
    function focusNow() {
      if (done) return;
      done = true;
      loadShown = true;
      var later = controls[focusAfterLoad];
      focusAfterLoad = null;
      var at = document.activeElement;
      if (later && (!at || at === document.body)) later.focusEl.focus({preventScroll: true});
      startFocused.splice(0).forEach(function (f) { f(); });
    }
    requestAnimationFrame(function () {
      requestAnimationFrame(function () { setTimeout(focusNow, 200); });
    });
    // A page started hidden (a learning platform's closed frame) draws no
    // frames; it starts all the same.
    setTimeout(focusNow, 1500);
  }
  // Runs what waits for the start's focus once it is there.
  kit.afterStartFocus = function (f) { if (loadShown) f(); else startFocused.push(f); };
  if (document.readyState === 'complete') afterLoadShown(); else window.addEventListener('load', afterLoadShown);
  kit.controlFocus = function (id) {
    var c = controls[id];
    if (!c) return;
    if (!loadShown) {
      focusAfterLoad = id;
      return;
    }
    // The first focus leaves the page at its top left, wherever the control is.
    var starting = !(window.interferenzPage && window.interferenzPage.ready);
    if (document.activeElement !== c.focusEl) c.focusEl.focus({preventScroll: starting});
  };
  kit.controlTabIndex = function (id, index) { controls[id].focusEl.tabIndex = index; };
  kit.controlAccessible = function (id, name, description) {
    var c = controls[id];
    // The window is named by its title where it has no name of its own.
    if (c.kind === 'form') c.named = !!name;
    var el = c.kind === 'form' ? windowArea() : c.focusEl;
    if (name) el.setAttribute('aria-label', name);
    else if (c.kind === 'form') el.setAttribute('aria-label', document.title);
    else el.removeAttribute('aria-label');
    describe(el, description);
    if (c.kind === 'paintbox') el.setAttribute('role', 'img');
  };
  // A browser tells a reader of every new description of the focused
  // control, and Orca says it at once, where the desktop says nothing: the
  // views' announcement says it once they are still. So the focused control
  // takes its new description when the focus leaves it.
  function describe(el, description) {
    // A control the focus comes to now is read with the description it has
    // by then.
    if (el === document.activeElement && el !== document.body && !el.focusArriving) {
      el.heldDescription = description || '';
      return;
    }
    delete el.heldDescription;
    if (description) el.setAttribute('aria-description', description); else el.removeAttribute('aria-description');
  }
  // The control the focus came to, and the description a reader said with
  // it: the one it has once the focus's event has been handled. None where
  // the focus came into the window from outside it, since Orca then says the
  // window's description and not the control's.
  var toldWithFocus = null;
  document.addEventListener('focusin', function (e) {
    var el = e.target;
    if (!el || !el.dataset || !el.dataset.ifz) return;
    el.focusArriving = true;
    var from = e.relatedTarget;
    var told = toldWithFocus = from && windowEl && windowEl.contains(from) ? {el: el, description: null} : null;
    setTimeout(function () {
      el.focusArriving = false;
      if (told && toldWithFocus === told) told.description = el.getAttribute('aria-description');
    }, 0);
  }, true);
  // Whether text is what a reader was told with the focus on the control
  // that still has it, with nothing announced since; either way it is then
  // no longer news.
  function toldAsFocusCame(text) {
    var told = toldWithFocus;
    toldWithFocus = null;
    return !!(told && told.description && told.el === document.activeElement && told.description === text);
  }
  document.addEventListener('focusout', function (e) {
    var el = e.target;
    if (el && el.heldDescription !== undefined) {
      var d = el.heldDescription;
      delete el.heldDescription;
      if (d) el.setAttribute('aria-description', d); else el.removeAttribute('aria-description');
    }
  }, true);
  // A label beside a control names it, as on the desktop, where the label's
  // text follows the mode; aria-labelledby comes before the control's own
  // name, which stays for where no label stands.
  kit.controlLabelFor = function (label, target) {
    var l = controls[label];
    var t = target ? controls[target] : null;
    if (l.labelFor) l.labelFor.removeAttribute('aria-labelledby');
    l.labelFor = null;
    if (t) {
      t.focusEl.setAttribute('aria-labelledby', l.el.id);
      l.labelFor = t.focusEl;
    }
  };
  // A slider's range and position, where its parts are [px from its left
  // edge], and the lowest position a reader hears.
  kit.scrollBarState = function (id, min, max, pos, spokenMin, arrow, thumbLeft, thumbLength) {
    var c = controls[id];
    c.min = min; c.max = max; c.pos = pos;
    c.arrow = arrow; c.thumbLeft = thumbLeft; c.thumbLength = thumbLength;
    c.el.setAttribute('aria-valuemin', Math.min(spokenMin, max));
    c.el.setAttribute('aria-valuemax', max);
    // The bare number, as Orca says the desktop's slider: a value text is
    // said instead of it, "1 Pixel" where the desktop says "1".
    c.el.setAttribute('aria-valuenow', pos);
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
    if (typeof f.selectionStart !== 'number') return -1;
    return f.selectionDirection === 'backward' ? f.selectionStart : f.selectionEnd;
  };
  // What of the field's text is selected: its start and end, as start + 65536 * end.
  kit.fieldSelection = function (id) {
    var f = controls[id].field;
    return typeof f.selectionStart === 'number' ? f.selectionStart + 65536 * f.selectionEnd : 0;
  };
  // Whether the keyboard moved the focus last (the desktop then marks the
  // focused button or radio button): a key before the focus came, not a
  // press; the focus coming back from a menu changes nothing.
  kit.keyboardFocus = false;
  // Below a device pixel ratio of 1 (a zoom below 100 %) the program's pixel
  // is one device pixel: the window is laid out for the viewport in device
  // pixels and shown enlarged by 1 / ratio, so that every stroke and caption
  // stays whole. CSS pixels per program pixel:
  kit.scale = function () {
    // Rounded: a browser reports 80 % as the float nearest 0.8, whose inverse
    // would leave every edge a hair off the device pixels.
    var r = window.devicePixelRatio || 1;
    return r < 1 ? Math.round(1e5 / r) / 1e5 : 1;
  };
  // Device pixels per program pixel.
  kit.ratio = function () { return Math.max(1, window.devicePixelRatio || 1); };
  // A length in CSS pixels as the program's pixels.
  kit.toProgram = function (css) { return css / kit.scale(); };
  // The drawing has the desktop's pixels at a device pixel ratio of 1; at
  // others the elements keep their own look, sharp at the screen's pixels.
  kit.drawnLook = function () {
    var on = kit.ratio() === 1;
    clientArea().classList.toggle('ifz-drawn', on);
    if (!on) clientArea().style.backgroundColor = '';
    return on;
  };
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
  kit.fieldSelectAll = function (id) { controls[id].field.select(); };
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
  // The arrows are buttons with names, as the desktop's are.
  kit.spinNames = function (id, up, down) {
    var c = controls[id];
    c.up.setAttribute('role', 'button');
    c.down.setAttribute('role', 'button');
    c.up.setAttribute('aria-label', up);
    c.down.setAttribute('aria-label', down);
  };
  // The controls' drawn look (shown at a ratio of 1 only, so the canvas
  // holds its pixels itself): the region rx, ry, rw x rh of the window round
  // its controls, RGBA bytes at rgba in the program's memory, of which x, y,
  // w x h changed [window px]; whole: the region anew. Outside the region
  // the window is its colour (RGBA bytes as a word): the window's own
  // background, under the canvas.
  kit.lookShow = function (id, rgba, rx, ry, rw, rh, x, y, w, h, whole, colour) {
    var canvas = controls[id].el;
    if (whole || canvas.width !== rw || canvas.height !== rh) {
      clientArea().style.backgroundColor =
        'rgb(' + (colour & 255) + ',' + ((colour >>> 8) & 255) + ',' + ((colour >>> 16) & 255) + ')';
      canvas.width = rw;
      canvas.height = rh;
      var s = canvas.style;
      s.left = rx + 'px';
      s.top = ry + 'px';
      s.width = rw + 'px';
      s.height = rh + 'px';
      x = rx; y = ry; w = rw; h = rh;
    }
    if (w <= 0 || h <= 0) return;
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, rw * rh * 4), rw, rh);
    canvas.getContext('2d').putImageData(image, 0, 0, x - rx, y - ry, w, h);
  };
  // The picture of a view, width x height RGBA bytes at rgba in the
  // program's memory, of which x, y, w x h changed: the whole picture
  // wrapped, not copied, and only the changed rectangle handed to the
  // canvases (putImageData's dirty rectangle).
  kit.viewShowRgba = function (id, rgba, width, height, x, y, w, h) {
    var c = controls[id];
    var canvas = c.el;
    var source = sources[canvas.id];
    var fresh = !source || source.width !== width || source.height !== height;
    if (fresh) {
      source = document.createElement('canvas');
      source.width = width;
      source.height = height;
      sources[canvas.id] = source;
      x = 0; y = 0; w = width; h = height;
    }
    if (w <= 0 || h <= 0) return;
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
    // At a ratio of 1 the view's canvas holds the picture itself (a new
    // picture size sizes it first): the source is brought up to date, from
    // the program's memory, which keeps the picture as shown, only when it
    // is read.
    if (kit.ratio() === 1) {
      if (fresh) {
        canvas.width = width;
        canvas.height = height;
        canvas.style.width = width + 'px';
        canvas.style.height = height + 'px';
      }
      if (canvas.width === width && canvas.height === height) {
        canvas.getContext('2d').putImageData(image, 0, 0, x, y, w, h);
        source.stale = true;
        source.shown = rgba;
        return;
      }
    }
    freshen(canvas);
    source.getContext('2d').putImageData(image, 0, 0, x, y, w, h);
    fitChanged(canvas, image, x, y, w, h);
  };
