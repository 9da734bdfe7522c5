// SPDX-License-Identifier: GPL-3.0-or-later
  // --- Menus.
  var menus = {};
  kit.menuCreate = function () {
    var id = nextId++;
    var el = document.createElement('ul');
    el.className = 'interferenz-menu';
    el.setAttribute('role', 'menu');
    el.tabIndex = -1;
    el.hidden = true;
    windowArea().appendChild(el);
    var menu = menus[id] = {id: id, el: el, items: {}, before: null};
    el.addEventListener('keydown', function (e) { menuKey(menu, e); });
    el.addEventListener('focusout', function (e) {
      if (!el.hidden && !el.contains(e.relatedTarget)) closeMenu(menu, false);
    });
    return id;
  };
  // Keys pressed while an open menu waits for its focus are the menu's.
  window.addEventListener('keydown', function (e) {
    for (var id in menus) {
      var m = menus[id];
      if (m.el.hidden || m.el.contains(document.activeElement)) continue;
      focusFirst(m);
      menuKey(m, e);
      return;
    }
  }, true);
  kit.menuDestroy = function (id) {
    var m = menus[id];
    if (!m) return;
    m.el.remove();
    delete menus[id];
  };
  // The item's caption, and the letter that chooses it.
  function caption(li, text) { li.accessKeyLetter = captionInto(li, text).toLowerCase(); }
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
    // The first item has the focus, as on the desktop: Enter runs it, Down
    // goes to the second. It comes once the menu has been shown, else a
    // reader says the menu twice.
    requestAnimationFrame(function () {
      requestAnimationFrame(function () {
        if (!m.el.hidden && !m.el.contains(document.activeElement)) focusFirst(m);
      });
    });
  };
  function focusFirst(m) {
    var first = entries(m)[0];
    (first || m.el).focus();
  }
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
      all[(at < 0 ? all.length - 1 : at - 1 + all.length) % all.length].focus();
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

