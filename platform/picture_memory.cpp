#include "platform/picture_memory.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {
constexpr std::size_t kLargePage = std::size_t{2} << 20;
// Below this a picture takes at most a few hundred small pages, and rounding
// it up to a large page would waste more than it saves.
constexpr std::size_t kOwnMemoryFrom = std::size_t{1} << 20;

struct Region {
  void* begin;
  std::size_t length;
};

void Release(void* info) {
  auto* region = static_cast<Region*>(info);
  munmap(region->begin, region->length);
  delete region;
}

// length bytes at an address that is a multiple of kLargePage, or nullptr.
void* MapAligned(std::size_t length) {
  const std::size_t reserve = length + kLargePage;
  void* raw = mmap(nullptr, reserve, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto first = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (first + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t end = first + reserve;
  if (aligned > first) munmap(raw, aligned - first);
  if (end > aligned + length) munmap(reinterpret_cast<void*>(aligned + length), end - aligned - length);
  return reinterpret_cast<void*>(aligned);
}
}  // namespace

QImage UnfilledRgb32Image(int w, int h) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  if (bytes < kOwnMemoryFrom) return QImage(w, h, QImage::Format_RGB32);
  const std::size_t length = (bytes + kLargePage - 1) / kLargePage * kLargePage;
  void* memory = MapAligned(length);
  if (!memory) return QImage(w, h, QImage::Format_RGB32);
  // Only advice: where the kernel has no large pages it keeps small ones.
  madvise(memory, length, MADV_HUGEPAGE);
  return QImage(static_cast<uchar*>(memory), w, h, static_cast<qsizetype>(w) * 4, QImage::Format_RGB32, Release,
                new Region{memory, length});
}

bool InPictureMemory(const QImage& image) {
  if (image.isNull()) return false;
  const auto bits = reinterpret_cast<std::uintptr_t>(image.constBits());
  return bits % kLargePage == 0 && image.sizeInBytes() >= static_cast<qsizetype>(kOwnMemoryFrom);
}
