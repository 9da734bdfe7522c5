// SPDX-License-Identifier: GPL-3.0-or-later
  // Presses that repeat while held, as the desktop's arrow buttons do; a
  // second finger ends them all (a two-finger scroll is no press).
  var pressStops = [];
  // The desktop's repeat of a held press [ms] (kind 0 a slider, 1 a spin button).
  function pressRepeat(kind) {
    return {delay: Module._interferenz_press_repeat(kind, 0), interval: Module._interferenz_press_repeat(kind, 1)};
  }
  function repeating(el, step, repeat) {
    var timer = null;
    function stop() {
      if (timer) clearTimeout(timer);
      timer = null;
    }
    pressStops.push(stop);
    el.addEventListener('pointerdown', function (e) {
      if (e.button !== 0) return;
      e.preventDefault();
      el.setPointerCapture && el.setPointerCapture(e.pointerId);
      stop();
      if (step(e, true) === false) return;
      (function again(wait) {
        timer = setTimeout(function () {
          if (step(e, false) !== false) again(repeat.interval);
        }, wait);
      })(repeat.delay);
    });
    el.addEventListener('pointerup', stop);
    el.addEventListener('pointercancel', stop);
    el.addEventListener('lostpointercapture', stop);
  }
  function listen(c) {
    watchingControls = true;
    var id = c.id;
    c.focusEl.addEventListener('focus', function () { Module._interferenz_focus(id); });
    if (c.kind === 'button') {
      c.el.addEventListener('click', function () { Module._interferenz_click(id); });
    } else if (c.kind === 'radio') {
      c.el.addEventListener('mousedown', function () { c.el.focus(); });
      c.el.addEventListener('click', function () { Module._interferenz_click(id); });
    } else if (c.kind === 'spinedit') {
      c.field.addEventListener('input', function () { Module._interferenz_field_changed(id); });
      // Leaving, the field drops its selection and keeps its caret, as Qt's does.
      c.field.addEventListener('blur', function () {
        var at = kit.fieldCursor(id);
        if (at >= 0) c.field.setSelectionRange(at, at);
      });
      ['keyup', 'mouseup', 'select', 'blur'].forEach(function (type) {
        c.field.addEventListener(type, function () { Module._interferenz_controls_changed(); });
      });
      [c.up, c.down].forEach(function (b) {
        var delta = b === c.up ? 1 : -1;
        repeating(b, function (e, first) {
          if (first) Module._interferenz_spin_pressed(id);
          Module._interferenz_spin_step(id, delta);
        }, pressRepeat(1));
      });
    } else if (c.kind === 'scrollbar') {
      c.el.style.touchAction = 'none';
      // The program knows where the arrows and the thumb are (the picture's
      // own measures): a press and a drag go there as the pointer's column
      // in the program's pixels. A touch on a part's larger hit area (touch
      // screens have them) counts as on that part.
      var held = null;
      var columnOf = function (e) {
        var x = Math.floor(kit.toProgram(e.clientX - c.el.getBoundingClientRect().left));
        if (e.pointerType === 'mouse') return x;
        var inside = function (from, to) { return Math.max(from, Math.min(to, x)); };
        if (e.target === c.back) return inside(0, c.arrow - 1);
        if (e.target === c.forward) return inside(c.width - c.arrow, c.width - 1);
        if (e.target === c.thumb) return inside(c.thumbLeft, c.thumbLeft + c.thumbLength - 1);
        return x;
      };
      var release = function () {
        if (held && held.timer) clearTimeout(held.timer);
        held = null;
      };
      pressStops.push(release);
      c.el.addEventListener('pointerdown', function (e) {
        if (e.button !== 0) return;
        e.preventDefault();
        release();
        if (c.el.setPointerCapture) c.el.setPointerCapture(e.pointerId);
        var press = held = {x: columnOf(e), drag: false, timer: null};
        var taken = Module._interferenz_scroll_press(id, press.x, 1);
        if (taken === 2) press.drag = true;
        if (taken !== 1) return;
        // Held on an arrow or the track: again while held, as the desktop's.
        var repeat = pressRepeat(0);
        (function again(wait) {
          press.timer = setTimeout(function () {
            if (held === press && Module._interferenz_scroll_press(id, press.x, 0) === 1) again(repeat.interval);
          }, wait);
        })(repeat.delay);
      });
      c.el.addEventListener('pointermove', function (e) {
        if (!held) return;
        held.x = Math.floor(kit.toProgram(e.clientX - c.el.getBoundingClientRect().left));
        if (held.drag) Module._interferenz_scroll_drag(id, held.x);
      });
      ['pointerup', 'pointercancel', 'lostpointercapture'].forEach(function (n) { c.el.addEventListener(n, release); });
      // The wheel in the desktop's eighths of a degree (a notch is 120, up
      // positive), as all three engines give it besides the pixels they scroll.
      c.el.addEventListener('wheel', function (e) {
        if (Module._interferenz_scroll_wheel(id, e.wheelDeltaX || 0, e.wheelDeltaY || 0, shiftState(e))) e.preventDefault();
      }, {passive: false});
      // Two fingers scrolling over the slider turn it as the wheel does: a
      // notch for every panPerNotch CSS px the fingers move, up or left towards the end.
      var panPerNotch = 15;
      // The first finger's press, which a second one takes back.
      var pan = null, before = null;
      var fingers = function (e) {
        var t = e.touches;
        return (t[0].clientX + t[1].clientX) / 2 + (t[0].clientY + t[1].clientY) / 2;
      };
      c.el.addEventListener('pointerdown', function (e) {
        if (e.pointerType === 'touch' && e.isPrimary) before = c.pos;
      }, true);
      c.el.addEventListener('touchstart', function (e) {
        pan = e.touches.length === 2 ? {at: fingers(e), left: 0} : null;
        if (!pan) return;
        pressStops.forEach(function (stop) { stop(); });
        if (before !== null && before !== c.pos) Module._interferenz_scroll_to(id, before);
        before = null;
      }, {passive: true});
      c.el.addEventListener('touchmove', function (e) {
        if (!pan || e.touches.length !== 2) return;
        e.preventDefault();
        var now = fingers(e);
        pan.left += pan.at - now;
        pan.at = now;
        var notches = pan.left > 0 ? Math.floor(pan.left / panPerNotch) : Math.ceil(pan.left / panPerNotch);
        if (notches === 0) return;
        pan.left -= notches * panPerNotch;
        // Each a notch of the wheel, down towards the end.
        for (var k = 0; k < Math.abs(notches); ++k) Module._interferenz_scroll_wheel(id, 0, notches > 0 ? -120 : 120, 0);
      }, {passive: false});
      c.el.addEventListener('touchend', function (e) { if (e.touches.length < 2) pan = null; });
    } else if (c.kind === 'paintbox') {
      c.el.addEventListener('contextmenu', function (e) {
        e.preventDefault();
        Module._interferenz_view_menu(id, Math.round(e.clientX), Math.round(e.clientY));
      });
      // A long press on a touch screen asks for the menu too.
      var press = null;
      c.el.addEventListener('pointerdown', function (e) {
        if (e.pointerType !== 'touch') return;
        // A second finger makes it no long press (two fingers scroll).
        if (press) clearTimeout(press);
        press = null;
        if (!e.isPrimary) return;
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
