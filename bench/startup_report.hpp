#pragma once
// What the two start-up programs print when their first frame is on the
// screen: the wall-clock time of that moment and the process's peak memory.
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

// Peak resident set size of this process so far [KiB], 0 if unknown.
inline long PeakRssKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// One line for startup.sh: first_frame_us=<microseconds since the epoch>
// peak_rss_kib=<KiB>.
inline void ReportFirstFrame() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const long long us = static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
  std::printf("first_frame_us=%lld peak_rss_kib=%ld\n", us, PeakRssKiB());
  std::fflush(stdout);
}
