// SPDX-License-Identifier: GPL-3.0-or-later
  // --- Pictures: a <canvas> shows a picture's pixels, each pixel a block of
  // device pixels (crisp at every device pixel ratio), and keeps them for
  // reading back exactly (pixels()).
  var sources = {};
  // The area x, y, w x h of a width x height picture, whose 0xAARRGGBB
  // words are in words from index at on, stride a row, to canvas (a new
  // picture size shows the whole picture); opaque: every pixel opaque,
  // whatever its word says.
  function showArea(canvas, words, at, stride, width, height, x, y, w, h, opaque) {
    var source = sources[canvas.id];
    if (!source || source.width !== width || source.height !== height) {
      source = document.createElement('canvas');
      source.width = width;
      source.height = height;
      sources[canvas.id] = source;
      x = 0; y = 0; w = width; h = height;
    }
    if (w <= 0 || h <= 0) return;
    var image = new ImageData(w, h);
    var d = image.data;
    for (var row = 0, o = 0; row < h; ++row) {
      var from = at + (y + row) * stride + x;
      for (var col = 0; col < w; ++col, o += 4) {
        var v = words[from + col];
        d[o] = (v >>> 16) & 255;
        d[o + 1] = (v >>> 8) & 255;
        d[o + 2] = v & 255;
        d[o + 3] = opaque ? 255 : (v >>> 24) & 255;
      }
    }
    source.getContext('2d').putImageData(image, x, y);
    fit(canvas);
  }
  // A whole picture (words in a typed array, row after row) to canvas.
  kit.showPixels = function (canvas, words, width, height) {
    showArea(canvas, words, 0, width, width, height, 0, 0, width, height, false);
  };
  // A source behind its canvas (which took the picture at a ratio of 1,
  // see viewShowRgba) takes the picture the canvas shows, before anything
  // reads it: from the program's memory, where it stays as shown (reading
  // the canvas back would be slower).
  function freshen(canvas) {
    var source = sources[canvas.id];
    if (!source || !source.stale) return;
    source.stale = false;
    var n = source.width * source.height * 4;
    source.getContext('2d').putImageData(
      new ImageData(new Uint8ClampedArray(HEAPU8.buffer, source.shown, n), source.width, source.height), 0, 0);
  }
  // The canvas in device pixels, each picture pixel a block of them: its
  // backing store has the picture's size times the device pixel ratio, and
  // its CSS size is that store's, so that the browser does not resample it.
  function fit(canvas) {
    freshen(canvas);
    var source = sources[canvas.id];
    var ratio = kit.ratio();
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
    scaleArea(canvas, source, 0, 0, source.width, source.height);
  }
  // Which picture pixel each device pixel of a length of to device pixels
  // takes, for a picture length of from: the one its centre lies in.
  function centres(from, to) {
    var at = new Int32Array(to);
    for (var x = 0; x < to; ++x) at[x] = Math.min(from - 1, Math.floor((x + 0.5) * from / to));
    return at;
  }
  // The device pixels [first, end) that take picture pixels [from, to).
  function spanOf(at, from, to) {
    var first = 0;
    while (first < at.length && at[first] < from) ++first;
    var end = first;
    while (end < at.length && at[end] < to) ++end;
    return [first, end];
  }
  // Blocks of unequal size: each device pixel takes the picture pixel its
  // centre lies in, written out here, since the browser's sampling rule for
  // scaled pictures is its own; only the device pixels that show the
  // picture's rectangle x, y, w x h.
  function scaleArea(canvas, source, x, y, w, h) {
    var cw = canvas.width, ch = canvas.height;
    var columns = centres(source.width, cw), rows = centres(source.height, ch);
    var across = spanOf(columns, x, x + w), down = spanOf(rows, y, y + h);
    var dw = across[1] - across[0], dh = down[1] - down[0];
    if (dw <= 0 || dh <= 0) return;
    var from = source.getContext('2d').getImageData(x, y, w, h).data;
    var g = canvas.getContext('2d');
    var to = g.createImageData(dw, dh);
    var d = to.data;
    for (var r = 0, o = 0; r < dh; ++r) {
      var row = (rows[down[0] + r] - y) * w;
      for (var k = 0; k < dw; ++k, o += 4) {
        var i = (row + columns[across[0] + k] - x) * 4;
        d[o] = from[i];
        d[o + 1] = from[i + 1];
        d[o + 2] = from[i + 2];
        d[o + 3] = from[i + 3];
      }
    }
    g.putImageData(to, across[0], down[0]);
  }
  // Only the rectangle x, y, w, h of the picture changed: at a ratio of 1
  // the canvas takes it as the source did, otherwise it is scaled alone; a
  // canvas of another size is drawn anew whole.
  function fitChanged(canvas, image, x, y, w, h) {
    var source = sources[canvas.id];
    var ratio = kit.ratio();
    var cw = Math.round(source.width * ratio), ch = Math.round(source.height * ratio);
    if (canvas.width !== cw || canvas.height !== ch) {
      fit(canvas);
      return;
    }
    if (cw % source.width !== 0 || ch % source.height !== 0) {
      scaleArea(canvas, source, x, y, w, h);
      return;
    }
    var g = canvas.getContext('2d');
    if (cw === source.width && ch === source.height) {
      g.putImageData(image, 0, 0, x, y, w, h);
      return;
    }
    var k = cw / source.width;
    g.imageSmoothingEnabled = false;
    g.drawImage(source, x, y, w, h, x * k, y * k, w * k, h * k);
  }
  // Again on another device pixel ratio (a zoom, another screen).
  (function watchRatio() {
    if (typeof matchMedia !== 'function') return;
    matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)').addEventListener('change', function () {
      for (var id in sources) {
        var canvas = document.getElementById(id);
        if (canvas) fit(canvas);
      }
      // Below a ratio of 1 the layout is for the viewport in device pixels.
      if (Module._interferenz_viewport_changed) Module._interferenz_viewport_changed();
      if (Module._interferenz_controls_changed) Module._interferenz_controls_changed();
      watchRatio();
    }, {once: true});
  })();
  // The picture a canvas shows, as RGBA bytes (for the tests): read from
  // the canvas itself where it holds the picture (at a ratio of 1).
  kit.pixels = function (id) {
    var canvas = document.getElementById(id);
    var s = sources[id];
    if (!s) return null;
    var from = s.stale && canvas && canvas.width === s.width && canvas.height === s.height ? canvas : s;
    if (from === s && canvas) freshen(canvas);
    return {width: s.width, height: s.height,
            data: Array.from(from.getContext('2d').getImageData(0, 0, s.width, s.height).data)};
  };

