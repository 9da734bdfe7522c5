#include "platform/picture_memory.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace {
constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kSmallPage = 4096;
// Below this a picture takes at most a few hundred small pages, and it is not
// worth memory of its own.
constexpr std::size_t kOwnMemoryFrom = std::size_t{1} << 20;
// Address space reserved at a time; only the pages pictures touch take memory.
constexpr std::size_t kRegion = std::size_t{32} << 20;

std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

// length bytes at an address that is a multiple of kLargePage, or nullptr.
void* MapAligned(std::size_t length) {
  const std::size_t reserve = length + kLargePage;
  void* raw = mmap(nullptr, reserve, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto first = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = RoundUp(first, kLargePage);
  const std::uintptr_t end = first + reserve;
  if (aligned > first) munmap(raw, aligned - first);
  if (end > aligned + length) munmap(reinterpret_cast<void*>(aligned + length), end - aligned - length);
  // Only advice: where the kernel has no large pages it keeps small ones.
  madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(aligned);
}

// Pictures are laid one after the other into large reserved regions, so that
// the window's few pictures share large pages instead of each rounding up to
// pages of its own (the kernel clears every page it hands out). Each picture
// gives back exactly its own small pages when its last copy goes.
class Pool {
 public:
  void* Take(std::size_t length) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (length > end_ - next_) {
      // What is left of the region would never be used.
      if (end_ > next_) munmap(reinterpret_cast<void*>(next_), end_ - next_);
      next_ = end_ = 0;
      const std::size_t size = std::max(kRegion, RoundUp(length, kLargePage));
      void* region = MapAligned(size);
      if (!region) return nullptr;
      next_ = reinterpret_cast<std::uintptr_t>(region);
      end_ = next_ + size;
    }
    void* piece = reinterpret_cast<void*>(next_);
    next_ += length;
    return piece;
  }

 private:
  std::mutex mutex_;
  std::uintptr_t next_ = 0, end_ = 0;
};

Pool& Pictures() {
  static Pool* pool = new Pool;  // never destroyed: pictures may outlive main
  return *pool;
}

struct Piece {
  void* begin;
  std::size_t length;
};

void Release(void* info) {
  auto* piece = static_cast<Piece*>(info);
  munmap(piece->begin, piece->length);
  delete piece;
}
}  // namespace

QImage UnfilledRgb32Image(int w, int h) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  if (bytes < kOwnMemoryFrom) return QImage(w, h, QImage::Format_RGB32);
  const std::size_t length = RoundUp(bytes, kSmallPage);
  void* memory = Pictures().Take(length);
  if (!memory) return QImage(w, h, QImage::Format_RGB32);
  return QImage(static_cast<uchar*>(memory), w, h, static_cast<qsizetype>(w) * 4, QImage::Format_RGB32, Release,
                new Piece{memory, length});
}

bool InPictureMemory(const QImage& image) {
  if (image.isNull()) return false;
  const auto bits = reinterpret_cast<std::uintptr_t>(image.constBits());
  return bits % kSmallPage == 0 && image.sizeInBytes() >= static_cast<qsizetype>(kOwnMemoryFrom);
}
