// SPDX-License-Identifier: GPL-3.0-or-later
// The model alone, without Qt, for any platform the model builds on (the
// desktop, and WebAssembly through emscripten): the time per phasor step of
// Intensity for four chain lengths, and a checksum of every stored value over
// the table of settings, so that builds can be compared number for number.
// wasm_bench.sh builds and runs it natively and in WebAssembly.
//
//   model_speed [--path x87|portable] [--table-stride N]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/model_setups.hpp"
#include "model/experiment_state.hpp"
#include "model/intensity.hpp"
#include "model/phasor_walk.hpp"

namespace {

// Intensity over the path differences of a full sweep on the widest screen,
// d = 0 to 1892, for the model as State has it [ns]: the fastest of several
// rounds.
double FastestSweepNs(NumberPath path) {
  using Clock = std::chrono::steady_clock;
  double best = 1e30;
  volatile long double sink = 0;
  for (int round = 0; round < 7; ++round) {
    const auto start = Clock::now();
    for (std::int32_t d = 0; d <= 1892; ++d) sink = sink + Intensity(d, path);
    best = std::min(best, std::chrono::duration<double, std::nano>(Clock::now() - start).count());
  }
  return best;
}

double NsPerStep(NumberPath path, int phasors) {
  State = ExperimentState{};
  SetUpModelFor(phasors);
  return FastestSweepNs(path) / (1893.0 * phasors);
}

// The model's part of the End sweep on a 3840 x 2160 screen with three slits
// at 40 %: Intensity for every column, d = 0 to 1892 [ms], the fastest of
// several rounds.
double EndSweepMs(NumberPath path) {
  State = ExperimentState{};
  State.ChainLength = 1422;
  State.PhasorOriginX = 315;
  State.PhasorOriginY = 1004;
  State.ChartScale = 1951;
  State.WavelengthPx = 120;
  State.SlitCount = 3;
  State.WavesPerSlit = 66;
  State.OpenFraction = Float48(40.0L * kOnePercent);
  return FastestSweepNs(path) / 1e6;
}

// FNV-1a over the doubles of Float48 values (exact: they have 40 bits).
struct Checksum {
  std::uint64_t h = 1469598103934665603u;
  void Add(Extended v) {
    const double d = static_cast<double>(v);
    unsigned char bytes[8];
    std::memcpy(bytes, &d, 8);
    for (unsigned char b : bytes) h = (h ^ b) * 1099511628211u;
  }
};

// The three modes with N = 1, 4, 7, 100 and 2, 3, 12, 67 at 1, 30, 40, 60,
// 99 %, the wavelengths 20, 120, 300, on the four screens as the window lays
// them out; every stride-th path difference.
std::uint64_t TableChecksum(NumberPath path, int stride, long& columns) {
  Checksum sum;
  columns = 0;
  for (int screen = 0; screen < 4; ++screen) {
    const int widths[] = {640, 1024, 1920, 3840}, heights[] = {480, 768, 1080, 2160};
    const int w = widths[screen] + 8, h = heights[screen] + 8;
    const int boxWidth = w / 2 - 30, boxHeight = h - 140;
    for (int lambda : {20, 120, 300}) {
      for (int setting = 0; setting < 25; ++setting) {
        State = ExperimentState{};
        State.PhasorOriginX = boxWidth / 6;
        State.PhasorOriginY = boxHeight / 2;
        State.ChainLength = boxWidth - State.PhasorOriginX - State.PhasorOriginX / 2;
        State.ChartScale = boxHeight - 57;
        State.WavelengthPx = lambda;
        if (setting < 4) {
          const int n[] = {1, 4, 7, 100};
          State.SlitCount = n[setting];
          State.WavesPerSlit = 1;
          State.OpenFraction = Float48(0.0L);
        } else if (setting == 4) {
          State.SlitCount = 1;
          State.WavesPerSlit = 50;
          State.OpenFraction = Float48(1.0L);
        } else {
          const int n[] = {2, 3, 12, 67}, percent[] = {1, 30, 40, 60, 99};
          State.SlitCount = n[(setting - 5) / 5];
          State.WavesPerSlit = 200 / State.SlitCount;
          State.OpenFraction = Float48(static_cast<Extended>(percent[(setting - 5) % 5]) * kOnePercent);
        }
        const int max = w / 2 + 16 - 48;
        for (std::int32_t d = 0; d <= max; d += stride) {
          ++columns;
          const auto add = [&](std::int32_t, std::int32_t, Extended, Extended, Extended x1, Extended y1, Extended) {
            sum.Add(x1);
            sum.Add(y1);
          };
          if (path == NumberPath::X87) {
            PhasorWalk<NumberPath::X87>(d, add);
          } else {
            PhasorWalk<NumberPath::Portable>(d, add);
          }
          sum.Add(Intensity(d, path));
        }
      }
    }
  }
  return sum.h;
}

}  // namespace

int main(int argc, char** argv) {
  NumberPath path = kNumberPath;
  int stride = 1;
  for (int k = 1; k + 1 < argc; k += 2) {
    const std::string option = argv[k], value = argv[k + 1];
    if (option == "--path") {
      path = value == "x87" ? NumberPath::X87 : NumberPath::Portable;
    } else if (option == "--table-stride") {
      stride = std::stoi(value);
    } else {
      std::fprintf(stderr, "usage: model_speed [--path x87|portable] [--table-stride N]\n");
      return 2;
    }
  }
  if (path == NumberPath::X87 && !kHasX87Path) {
    std::fprintf(stderr, "this platform has no x87\n");
    return 2;
  }
  std::printf("path: %s\n", path == NumberPath::X87 ? "x87" : "portable");
  for (int phasors : {1, 50, 134, 200}) {
    std::printf("Intensity, %3d phasors: %6.1f ns per phasor step\n", phasors, NsPerStep(path, phasors));
  }
  std::printf("End sweep's Intensity, 3840 x 2160, 3 slits at 40 %%: %.2f ms\n", EndSweepMs(path));
  long columns = 0;
  const std::uint64_t h = TableChecksum(path, stride, columns);
  std::printf("table checksum over %ld columns: %016llx\n", columns, static_cast<unsigned long long>(h));
  return 0;
}
