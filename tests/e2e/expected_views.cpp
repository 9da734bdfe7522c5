// SPDX-License-Identifier: GPL-3.0-or-later
#include "expected_views.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "model/float48.hpp"
#include "model/intensity.hpp"
#include "model/phasor_walk.hpp"
#include "model/round_px.hpp"

namespace {
std::string At(const char* where, int x, int y) {
  return std::string(where) + " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

void Expect(const QImage& screen, QPoint screenPoint, QRgb want, const std::string& where, Problems& problems) {
  const QRgb got = ColourAt(screen, screenPoint);
  if (got != want) problems.Add(where + ": " + ColourName(got) + ", want " + ColourName(want));
}

// Pixel columns of the half-wavelength ticks for wavelength lambda.
std::vector<int> TickColumns(int lambda) {
  std::vector<int> ticks{lambda / 2 + 16, lambda + 16};
  for (long long k = 3; (k * lambda) / 2 < kMaxPathDiff; ++k) ticks.push_back(static_cast<int>((k * lambda) / 2 + 16));
  return ticks;
}

struct Head {
  int baseX;  // the barbs' outer ends lie on this column, rows 316 and 320
  int tipX;
};

// Heads of the inner elementary phasors of the aligned chain, as the arrow
// routine places them: barbs 8 px behind the exact tip, 2 px to either side.
std::vector<Head> InnerHeadsAtZero(const ModelCase& settings) {
  SetUpModel(settings, kChartScale);
  std::vector<Head> heads;
  const std::int32_t n = State.SlitCount * State.WavesPerSlit;
  PhasorWalk(0, [&](std::int32_t i, std::int32_t j, Extended x, Extended y, Extended x1, Extended y1, Extended a) {
    const bool head = a > 15.0L;
    if (!head || i * j == n) return;
    const Extended dx = x1 - x;
    const Extended dy = y1 - y;
    const Extended q = Store48(dx * dx + dy * dy);
    const Extended hx = Store48(std::sqrt(Store48((dx * 4.0L) * dx / q)));
    heads.push_back({RoundPx(Store48(x1 - 4.0L * hx)), RoundPx(x1)});
  });
  return heads;
}
}  // namespace

std::vector<int> ColumnHeights(const ModelCase& settings) {
  SetUpModel(settings, kChartScale);
  std::vector<int> heights;
  for (int x = 0; x <= kMaxPathDiff; ++x) heights.push_back(RoundPx(Intensity(x)));
  return heights;
}

Problems CheckChart(const QImage& screen, const ModelCase& settings, int d, int reached) {
  static std::map<std::tuple<int, int, int, int>, std::vector<int>> cache;
  const auto key = std::make_tuple(static_cast<int>(settings.mode), settings.slits, settings.percent, settings.lambda);
  auto found = cache.find(key);
  if (found == cache.end()) found = cache.emplace(key, ColumnHeights(settings)).first;
  const std::vector<int>& h = found->second;
  const std::vector<int> ticks = TickColumns(settings.lambda);
  auto isTick = [&](int px) { return std::find(ticks.begin(), ticks.end(), px) != ticks.end(); };

  Problems problems;
  const int b = kChartBaseline;
  // Rows 16 .. 602 of columns 6 .. 511: everything between the caption at the
  // top and the tick labels under the axis.
  for (int px = 6; px <= 511; ++px) {
    for (int y = 16; y <= b + 3; ++y) {
      bool black = false;
      if (px == 16 && y >= 5) black = true;                        // vertical axis
      if (y == b) black = true;                                    // horizontal axis
      if (y == b - kChartScale && px >= 12 && px <= 19) black = true;  // intensity tick
      if (isTick(px) && y >= b - 4 && y <= b + 3) black = true;
      const int x = px - 16;
      if (x >= 1 && x <= d && y < b && y >= b - h[x]) black = true;  // column x
      if (x > d && x <= reached && y < b && y >= b - h[x]) black = false;  // erased column x
      // The horizontal axis's head: only the barbs' outer ends are pinned.
      if (px >= 503 && y >= b - 2 && y <= b + 2 && y != b) {
        if (px != 503 || y == b - 1 || y == b + 1) continue;
        black = true;
      }
      Expect(screen, PaintBox1ToScreen(px, y), black ? kBlack : kWhite, At("PaintBox1", px, y), problems);
    }
  }
  return problems;
}

int ChartPathDifference(const QImage& screen, const ModelCase& settings, int reached) {
  const std::vector<int> h = ColumnHeights(settings);
  // The last column that shows leaves the path differences from it up to
  // the next column that would show; a tick standing where a column would
  // is passed over, since none of them fits then.
  int nextShown = kMaxPathDiff + 1;
  for (int x = kMaxPathDiff; x >= 0; --x) {
    const bool shows = x == 0 || (h[x] >= 1 && ColourAt(screen, PaintBox1ToScreen(16 + x, kChartBaseline - 1)) == kBlack);
    if (shows) {
      for (int d = x; d < nextShown; ++d) {
        if (CheckChart(screen, settings, d, reached).Empty()) return d;
      }
    }
    if (x == 0 || h[x] >= 1) nextShown = x;
  }
  return -1;
}

Problems CheckPhasorsAtZero(const QImage& screen, const ModelCase& settings) {
  const std::vector<Head> heads = InnerHeadsAtZero(settings);
  // The resultant's own head, drawn last in red over the last phasor's one.
  const Head resultant{438, 446};
  auto inHead = [&](int x, int y) {
    if (y < kPhasorRow - 2 || y > kPhasorRow + 2 || y == kPhasorRow) return false;
    if (x >= resultant.baseX && x <= resultant.tipX) return true;
    for (const Head& h : heads) {
      if (x >= h.baseX && x <= h.tipX) return true;
    }
    return false;
  };

  Problems problems;
  for (int y = kPhasorRow - 20; y <= kPhasorRow + 20; ++y) {
    for (int x = 60; x <= 470; ++x) {
      if (inHead(x, y)) continue;  // checked below at the barbs' outer ends
      const bool red = y == kPhasorRow && x >= 82 && x <= 446;
      Expect(screen, PaintBox2ToScreen(x, y), red ? kRed : kWhite, At("PaintBox2", x, y), problems);
    }
  }
  for (int y : {kPhasorRow - 2, kPhasorRow + 2}) {
    Expect(screen, PaintBox2ToScreen(resultant.baseX, y), kRed, At("resultant barb PaintBox2", resultant.baseX, y),
           problems);
    for (const Head& h : heads) {
      Expect(screen, PaintBox2ToScreen(h.baseX, y), kBlack, At("phasor barb PaintBox2", h.baseX, y), problems);
    }
  }
  return problems;
}

Problems CheckFields(const QImage& screen, Mode mode) {
  const bool want1 = mode != Mode::SingleSlit;
  const bool want2 = mode == Mode::MultipleSlit;
  const QRgb background = ColourAt(screen, ClientToScreen(kBareBackground.x(), kBareBackground.y()));
  Problems problems;
  auto check = [&](const QRect& field, bool shown, const char* name) {
    if (shown) {
      // Between the digits and the spin buttons the field is white.
      const QPoint inside = ClientToScreen(field.x() + 20, field.y() + field.height() / 2);
      if (ColourAt(screen, inside) != kWhite) problems.Add(std::string(name) + " is not shown");
    } else {
      const QRect r = ClientToScreen(field);
      for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
          if (ColourAt(screen, {x, y}) != background) {
            problems.Add(std::string(name) + " is not hidden: " + ColourName(ColourAt(screen, {x, y})) + " at client (" +
                         std::to_string(x + 4) + ", " + std::to_string(y + 4) + ")");
            return;
          }
        }
      }
    }
  };
  check(kSpinEdit1, want1, "SpinEdit1");
  check(kSpinEdit2, want2, "SpinEdit2");
  return problems;
}

Problems CheckSame(const QImage& screen, const QImage& reference, const QRect& client, const std::string& what) {
  Problems problems;
  const QRect r = ClientToScreen(client);
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      const QRgb got = ColourAt(screen, {x, y});
      const QRgb want = ColourAt(reference, {x, y});
      if (got != want) {
        problems.Add(what + " at client (" + std::to_string(x + 4) + ", " + std::to_string(y + 4) +
                     "): " + ColourName(got) + ", was " + ColourName(want));
      }
    }
  }
  return problems;
}

Problems CheckDifferent(const QImage& screen, const QImage& reference, const QRect& client, const std::string& what) {
  Problems problems;
  if (CheckSame(screen, reference, client, what).Empty()) problems.Add(what + " has not changed");
  return problems;
}

bool HasInk(const QImage& screen, const QRect& client) {
  const QRect r = ClientToScreen(client);
  const QRgb background = ColourAt(screen, r.topLeft());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      if (ColourAt(screen, {x, y}) != background) return true;
    }
  }
  return false;
}

std::string InkMask(const QImage& screen, const QRect& client) {
  const QRect r = ClientToScreen(client);
  // Black text over its background: more than half covered is ink, on any
  // background.
  const int background = qGray(screen.pixel(r.topLeft()));
  auto dark = [&](int x, int y) { return 2 * qGray(screen.pixel(x, y)) < background; };
  QRect box;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      if (dark(x, y)) box |= QRect(x, y, 1, 1);
    }
  }
  std::string rows;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) rows += dark(x, y) ? '#' : '.';
    rows += '\n';
  }
  return rows;
}
