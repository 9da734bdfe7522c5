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

