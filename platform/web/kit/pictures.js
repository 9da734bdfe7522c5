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
  // see viewShowRgba) takes the canvas's pixels, before anything reads it.
  function freshen(canvas) {
    var source = sources[canvas.id];
    if (!source || !source.stale) return;
    source.stale = false;
    source.getContext('2d').putImageData(canvas.getContext('2d').getImageData(0, 0, source.width, source.height), 0, 0);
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
  // Only the rectangle x, y, w, h of the picture changed: at a ratio of 1
  // the canvas takes it as the source did, at whole blocks it is scaled
  // alone; otherwise the whole canvas anew.
  function fitChanged(canvas, image, x, y, w, h) {
    var source = sources[canvas.id];
    var ratio = kit.ratio();
    var cw = Math.round(source.width * ratio), ch = Math.round(source.height * ratio);
    if (canvas.width !== cw || canvas.height !== ch || cw % source.width !== 0 || ch % source.height !== 0) {
      fit(canvas);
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
  // The picture a canvas shows, as RGBA bytes (for the tests).
  kit.pixels = function (id) {
    var canvas = document.getElementById(id);
    if (canvas) freshen(canvas);
    var s = sources[id];
    return s ? {width: s.width, height: s.height,
                data: Array.from(s.getContext('2d').getImageData(0, 0, s.width, s.height).data)} : null;
  };

