// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the model and of the heaviest single event, next to the cost of the
// sines and cosines they cannot avoid. Everything runs in one process, so the
// ratios printed at the end compare figures from the same machine and moment.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/experiment_state.hpp"
#include "bench/model_setups.hpp"
#include "model/intensity.hpp"
#include "platform/application.hpp"
#include "platform/radio_button.hpp"
#include "platform/scroll_bar.hpp"
#include "platform/spin_edit.hpp"
#include "tests/support/form_fixture.hpp"
#include "window/unit1.hpp"

namespace {

constexpr int kPhasors = 200;  // the multiple slit with N = 2: 2 x 100

// ---- the model alone -------------------------------------------------------

void BM_Intensity(benchmark::State& st) {
  const ExperimentState saved = State;
  SetUpModelFor(static_cast<int>(st.range(0)));
  // The path differences of a full sweep on the widest screen, one per call.
  std::int32_t d = 0;
  for (auto _ : st) {
    benchmark::DoNotOptimize(Intensity(d));
    if (++d > 1892) d = 0;
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
  State = saved;
}

// The same in the portable extended format, which the browser computes in
// (and a build with INTERFERENZ_PORTABLE_EXTENDED=ON everywhere).
void BM_PortableIntensity(benchmark::State& st) {
  const ExperimentState saved = State;
  SetUpModelFor(static_cast<int>(st.range(0)));
  std::int32_t d = 0;
  for (auto _ : st) {
    benchmark::DoNotOptimize(Intensity(d, NumberPath::Portable));
    if (++d > 1892) d = 0;
  }
  st.SetItemsProcessed(st.iterations() * st.range(0));
  State = saved;
}

// ---- the floor: the processor's own sine and cosine ------------------------

// The phases the walk hands over in the multiple slit with N = 2, M = 100,
// p = 0.25 and lambda = 120 for path difference `column`: 99 steps within a
// slit, one to the next slit, twice.
struct Phases {
  long double withinSlit, toNextSlit;
  explicit Phases(int column) {
    const long double dTwoPi = static_cast<long double>(column) * kTwoPi;
    withinSlit = 0.25L * dTwoPi / (99.0L * 120.0L);
    toNextSlit = 0.75L * dTwoPi / 120.0L;
  }
};

void BM_FloorFsincos(benchmark::State& st) {
  const int columns = static_cast<int>(st.range(0));
  for (auto _ : st) {
    long double sumSin = 0, sumCos = 0;
    for (int c = 0; c < columns; ++c) {
      const Phases steps(c);
      long double phi = 0;
      for (int slit = 0; slit < 2; ++slit) {
        for (int j = 1; j <= kPhasors / 2; ++j) {
          long double s, co;
          __asm__("fsincos" : "=t"(co), "=u"(s) : "0"(phi));
          // Additions off the critical path keep both results alive.
          sumSin += s;
          sumCos += co;
          phi += j < kPhasors / 2 ? steps.withinSlit : steps.toNextSlit;
        }
      }
    }
    benchmark::DoNotOptimize(sumSin);
    benchmark::DoNotOptimize(sumCos);
  }
  st.SetItemsProcessed(st.iterations() * columns * kPhasors);
}

void BM_LibmSinlCosl(benchmark::State& st) {
  const int columns = static_cast<int>(st.range(0));
  for (auto _ : st) {
    long double sumSin = 0, sumCos = 0;
    for (int c = 0; c < columns; ++c) {
      const Phases steps(c);
      long double phi = 0;
      for (int slit = 0; slit < 2; ++slit) {
        for (int j = 1; j <= kPhasors / 2; ++j) {
          sumSin += sinl(phi);
          sumCos += cosl(phi);
          phi += j < kPhasors / 2 ? steps.withinSlit : steps.toNextSlit;
        }
      }
    }
    benchmark::DoNotOptimize(sumSin);
    benchmark::DoNotOptimize(sumCos);
  }
  st.SetItemsProcessed(st.iterations() * columns * kPhasors);
}

// ---- the heaviest event: End in the multiple slit with N = 2 ---------------

// The real window on the current platform, laid out for a given screen, in the
// multiple-slit mode with two slits and drawn once.
class BenchWindow {
 public:
  BenchWindow(int screenWidth, int screenHeight)
      : form_(screenWidth, screenHeight), width_(screenWidth), height_(screenHeight) {
    Form1->SpinEdit1->SetValue(2);
    Form1->RadioButton3->SetChecked(true);
    RedrawAll();
    QApplication::processEvents();
  }
  bool Is(int w, int h) const { return w == width_ && h == height_; }

 private:
  FormUnderTest form_;
  int width_, height_;
};

std::unique_ptr<BenchWindow>& CurrentWindow() {
  static std::unique_ptr<BenchWindow> window;
  return window;
}

void UseWindow(int w, int h) {
  auto& window = CurrentWindow();
  if (window && window->Is(w, h)) return;
  window.reset();
  window = std::make_unique<BenchWindow>(w, h);
}

void BM_EndSweep(benchmark::State& st, int screenWidth, int screenHeight) {
  UseWindow(screenWidth, screenHeight);
  TScrollBar& bar = *Form1->ScrollBar1;
  if (State.SlitCount != 2 || State.WavesPerSlit != 100) {
    st.SkipWithError("the window is not in the multiple slit with two slits");
    return;
  }
  for (auto _ : st) {
    st.PauseTiming();
    bar.SetPosition(0);
    QApplication::processEvents();  // the repaint that follows every event
    st.ResumeTiming();
    bar.SetPosition(bar.Max());  // ScrollBar1Change -> UpdatePlot
  }
  st.counters["columns"] = bar.Max() + 1;
  st.SetItemsProcessed(st.iterations() * (bar.Max() + 1) * kPhasors);
}

// ---- the summary -----------------------------------------------------------

// Prints the usual table and keeps each benchmark's real time per iteration
// [ns] for the ratios: of the single run, or the median and the fastest
// repetition when there are repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      std::string name = r.run_name.str();
      if (const auto cut = name.find("/real_time"); cut != std::string::npos) name.erase(cut);
      const double ns = r.real_accumulated_time * 1e9 / static_cast<double>(r.iterations);
      if (r.run_type == Run::RT_Aggregate) {
        if (r.aggregate_name == "median") median_[name] = r.GetAdjustedRealTime() * Scale(r.time_unit);
        if (r.aggregate_name == "min") min_[name] = r.GetAdjustedRealTime() * Scale(r.time_unit);
      } else {
        last_[name] = ns;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  double Ns(const std::string& name, bool fastest = false) const {
    if (fastest) {
      if (auto it = min_.find(name); it != min_.end()) return it->second;
    }
    if (auto it = median_.find(name); it != median_.end()) return it->second;
    if (auto it = last_.find(name); it != last_.end()) return it->second;
    return 0;
  }

  void PrintRatios() const {
    const bool repeated = !median_.empty();
    std::printf("\nRatios of real times (%s):\n", repeated ? "median | fastest repetition" : "single runs");
    Ratio("End sweep 3840x2160 / floor, 1893 columns (goal <= 1.5)", "EndSweep/3840x2160",
          "Floor/fsincos/columns:1893");
    Ratio("End sweep 1024x768 / floor, 485 columns", "EndSweep/1024x768", "Floor/fsincos/columns:485");
    Ratio("libm sinl+cosl / floor, 1893 columns", "Libm/sinl+cosl/columns:1893",
          "Floor/fsincos/columns:1893");
    // One Intensity call against the floor's share of one column: 200 fsincos.
    for (const char* n : {"1", "50", "134", "200"}) {
      const std::string name = std::string("Intensity/phasors:") + n;
      const double perColumn = Ns("Floor/fsincos/columns:1893") / 1893.0;
      if (Ns(name) <= 0 || perColumn <= 0) continue;
      std::printf("  %-58s %7.3f", ("Intensity, " + std::string(n) + " phasors / 200 fsincos").c_str(),
                  Ns(name) / perColumn);
      if (repeated) std::printf(" | %7.3f", Ns(name, true) / (Ns("Floor/fsincos/columns:1893", true) / 1893.0));
      std::printf("  (%.0f ns)\n", Ns(name));
    }
    // The portable format against this build's own path (x87 unless the build
    // asks for the portable one), and its cost per phasor step.
    for (const char* n : {"1", "50", "134", "200"}) {
      const std::string own = std::string("Intensity/phasors:") + n;
      const std::string portable = std::string("PortableIntensity/phasors:") + n;
      if (Ns(own) <= 0 || Ns(portable) <= 0) continue;
      std::printf("  %-58s %7.3f", ("Portable / own Intensity, " + std::string(n) + " phasors").c_str(),
                  Ns(portable) / Ns(own));
      if (repeated) std::printf(" | %7.3f", Ns(portable, true) / Ns(own, true));
      std::printf("  (%.1f ns per phasor step against %.1f)\n", Ns(portable) / std::stod(n), Ns(own) / std::stod(n));
    }
  }

 private:
  static double Scale(benchmark::TimeUnit u) {
    switch (u) {
      case benchmark::kSecond: return 1e9;
      case benchmark::kMillisecond: return 1e6;
      case benchmark::kMicrosecond: return 1e3;
      default: return 1;
    }
  }
  void Ratio(const char* what, const std::string& a, const std::string& b) const {
    const double x = Ns(a), y = Ns(b);
    if (x <= 0 || y <= 0) return;
    std::printf("  %-58s %7.3f", what, x / y);
    if (!median_.empty()) std::printf(" | %7.3f", Ns(a, true) / Ns(b, true));
    std::printf("  (%.3f ms / %.3f ms)\n", x / 1e6, y / 1e6);
  }

  std::map<std::string, double> median_;
  std::map<std::string, double> min_;
  std::map<std::string, double> last_;
};

// Real time throughout, and the fastest repetition next to the median: on a
// busy machine the fastest run is the one least disturbed.
benchmark::internal::Benchmark* Configure(benchmark::internal::Benchmark* b) {
  return b->UseRealTime()->ComputeStatistics("min", [](const std::vector<double>& v) {
    return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TApplication application(argc, argv);
  Configure(benchmark::RegisterBenchmark("Floor/fsincos", BM_FloorFsincos))
      ->ArgName("columns")->Arg(1893)->Arg(485)->Unit(benchmark::kMillisecond);
  Configure(benchmark::RegisterBenchmark("Libm/sinl+cosl", BM_LibmSinlCosl))
      ->ArgName("columns")->Arg(1893)->Unit(benchmark::kMillisecond);
  Configure(benchmark::RegisterBenchmark("Intensity", BM_Intensity))
      ->ArgName("phasors")->Arg(1)->Arg(50)->Arg(134)->Arg(200);
  Configure(benchmark::RegisterBenchmark("PortableIntensity", BM_PortableIntensity))
      ->ArgName("phasors")->Arg(1)->Arg(50)->Arg(134)->Arg(200);
  Configure(benchmark::RegisterBenchmark("EndSweep/3840x2160", BM_EndSweep, 3840, 2160))
      ->Unit(benchmark::kMillisecond);
  Configure(benchmark::RegisterBenchmark("EndSweep/1024x768", BM_EndSweep, 1024, 768))
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  CurrentWindow().reset();
  benchmark::Shutdown();
  return 0;
}
