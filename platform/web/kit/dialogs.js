// SPDX-License-Identifier: GPL-3.0-or-later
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
    pageMain().appendChild(dialog);
    dialog.showModal();
    button.focus();
  };

