// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TWorkerPool: the cores of the machine for work whose parts are independent.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class TWorkerPool {
 public:
  // Starts no thread yet: the first ForEach that can use them starts them,
  // one fewer than the cores the program may run on (none on one core).
  TWorkerPool() = default;
  ~TWorkerPool();
  TWorkerPool(const TWorkerPool&) = delete;
  TWorkerPool& operator=(const TWorkerPool&) = delete;

  // Calls work(i) once for every i in [0, count), on the calling thread and
  // the pool's threads together, and returns when every call has returned.
  // The calls run in no particular order: each must touch only what is its
  // own, and read only what nobody writes until ForEach returns.
  void ForEach(std::int32_t count, const std::function<void(std::int32_t)>& work);

  // The threads that ForEach uses besides the caller.
  int Threads() const { return static_cast<int>(threads_.size()); }

 private:
  void Start();
  void Serve();
  // Takes parts of the current job until none is left.
  void Take();

  std::vector<std::thread> threads_;
  bool started_ = false;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  // The current job, guarded by mutex_.
  const std::function<void(std::int32_t)>* work_ = nullptr;
  std::int32_t count_ = 0;
  std::int32_t grain_ = 1;
  std::int32_t next_ = 0;
  std::uint64_t generation_ = 0;
  int busy_ = 0;
  bool stopping_ = false;
};
