// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/worker_pool.hpp"

#include <QThread>
#include <algorithm>

// Runs a numbered batch of calls on the calling thread and on one helper for each further core.
// ForEach publishes the batch under the mutex, wakes the helpers, takes parts itself and returns
// once busy_ is back at 0; a helper knows a new batch by its generation_. The threads start with
// the first batch of more than one item, and the destructor stops and joins them.
TWorkerPool::~TWorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void TWorkerPool::Start() {
  started_ = true;
  // The cores this process may run on (taskset and cgroups included).
  const int cores = std::max(1, QThread::idealThreadCount());
  for (int i = 1; i < cores; ++i) threads_.emplace_back([this] { Serve(); });
}

void TWorkerPool::ForEach(std::int32_t count, const std::function<void(std::int32_t)>& work) {
  if (count <= 0) return;
  if (!started_ && count > 1) Start();
  if (threads_.empty() || count == 1) {
    for (std::int32_t i = 0; i < count; ++i) work(i);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    work_ = &work;
    count_ = count;
    // Parts small enough that the takers end close together, large enough
    // that taking one costs little next to it.
    const std::int32_t takers = static_cast<std::int32_t>(threads_.size()) + 1;
    // With 4 takers, 1000 items make parts of 1000 / 32 = 31, and 20 items parts of 1.
    grain_ = std::max<std::int32_t>(1, count / (takers * 8));
    next_ = 0;
    busy_ = static_cast<int>(threads_.size());
    ++generation_;
  }
  wake_.notify_all();
  Take();
  std::unique_lock<std::mutex> lock(mutex_);
  // Waits for every helper, even one that found nothing left, because work_ points to the caller's
  // function and the next batch overwrites the shared counters.
  done_.wait(lock, [this] { return busy_ == 0; });
  work_ = nullptr;
}

void TWorkerPool::Take() {
  for (;;) {
    std::int32_t from, to;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (next_ >= count_) return;
      from = next_;
      to = next_ = std::min(count_, next_ + grain_);
    }
    for (std::int32_t i = from; i < to; ++i) (*work_)(i);
  }
}

void TWorkerPool::Serve() {
  std::uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
    }
    Take();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      --busy_;
    }
    done_.notify_one();
  }
}
