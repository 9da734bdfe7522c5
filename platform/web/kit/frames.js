// SPDX-License-Identifier: GPL-3.0-or-later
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

