// SPDX-License-Identifier: GPL-3.0-or-later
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

