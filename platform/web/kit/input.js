// SPDX-License-Identifier: GPL-3.0-or-later
  // --- Input: one dispatcher on the document for every key and press, in
  // its capture phase. First the window's input watches and shortcuts
  // (interferenz_input), which may take a key before any control; then the
  // focused control and the window's own keys (interferenz_key). Keys go as
  // the desktop's key codes (keyCodeOf), modifiers as TShiftState.
  var KIND = {KeyPress: 0, ShortcutKey: 1, MouseButton: 2, Wheel: 3, MenuKey: 4};
  // Whether the program watches input (a shortcut or a watch exists), and
  // whether it has controls that take keys and presses.
  var watchingInput = false, watchingControls = false;
  kit.listenForInput = function () { watchingInput = true; };
  // Whether a key came last, not a press (the desktop marks a focus the
  // keyboard gave).
  var keyLast = false;
  function shiftState(e) { return (e.shiftKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.ctrlKey ? 4 : 0); }
  // The control an element is part of (0 for none).
  function controlOf(el) {
    var at = el && el.closest ? el.closest('[data-ifz]') : null;
    return at ? Number(at.dataset.ifz) : 0;
  }
  function inMenuOrDialog(el) { return !!(el && el.closest && el.closest('.interferenz-menu, dialog')); }
  // The desktop's key codes: the classic virtual keys, a letter's or digit's
  // capital character, 0 for a key without one (as the desktop has none for
  // punctuation). With Alt or Ctrl the key's place gives the letter where
  // the layout types another character.
  var NAMED_KEYS = {Backspace: 8, Tab: 9, Enter: 13, Shift: 16, Control: 17, Alt: 18, Escape: 27, ' ': 32,
                    PageUp: 33, PageDown: 34, End: 35, Home: 36, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39,
                    ArrowDown: 40, Delete: 46, ContextMenu: 93};
  function keyCodeOf(e) {
    if (Object.prototype.hasOwnProperty.call(NAMED_KEYS, e.key)) return NAMED_KEYS[e.key];
    var f = /^F([1-9]|1[0-2])$/.exec(e.key);
    if (f) return 111 + Number(f[1]);
    if (/^[a-zA-Z0-9]$/.test(e.key)) return e.key.toUpperCase().charCodeAt(0);
    var place = /^(?:Key([A-Z])|Digit([0-9])|Numpad([0-9]))$/.exec(e.code || '');
    if (place && (e.altKey || e.ctrlKey || place[3])) return (place[1] || place[2] || place[3]).charCodeAt(0);
    return 0;
  }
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
  document.addEventListener('keydown', function (e) {
    keyLast = true;
    if (inMenuOrDialog(e.target)) return;
    var key = keyCodeOf(e), shift = shiftState(e), id = controlOf(e.target);
    if (watchingInput) {
      var menuKey = e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey);
      var kind = menuKey ? KIND.MenuKey : (e.altKey || e.ctrlKey ? KIND.ShortcutKey : KIND.KeyPress);
      if (Module._interferenz_input(kind, key, shift, id)) {
        e.preventDefault();
        e.stopPropagation();
        return;
      }
    }
    // Keys not in a menu or a dialog: to the focused control, then the window.
    if (!watchingControls || kit.ended) return;
    if (Module._interferenz_key(id, key, shift, typed(e), letter(e), e.repeat ? 1 : 0)) e.preventDefault();
  }, true);
  document.addEventListener('keyup', function (e) {
    if (!watchingControls || kit.ended || inMenuOrDialog(e.target)) return;
    var id = controlOf(e.target);
    if (id && Module._interferenz_key_up(id, keyCodeOf(e), shiftState(e))) e.preventDefault();
  }, true);
  document.addEventListener('pointerdown', function () { keyLast = false; }, true);
  document.addEventListener('mousedown', function (e) {
    keyLast = false;
    if (inMenuOrDialog(e.target)) return;
    var id = controlOf(e.target);
    if (watchingInput) Module._interferenz_input(KIND.MouseButton, 0, shiftState(e), id);
    if (!watchingControls || (e.target.closest && e.target.closest('#interferenz-ended'))) return;
    // A press where nothing takes the focus leaves it where it is, as on the desktop.
    var c = id ? controls[id] : null;
    if (!c || ['paintbox', 'label', 'group'].indexOf(c.kind) >= 0) e.preventDefault();
  }, true);
  document.addEventListener('wheel', function (e) {
    if (watchingInput) Module._interferenz_input(KIND.Wheel, 0, shiftState(e), controlOf(e.target));
  }, {capture: true, passive: true});
