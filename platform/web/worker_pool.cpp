// SPDX-License-Identifier: GPL-3.0-or-later
// The worker pool in the page: the page has no threads, so the caller does
// every part itself, in order.
#include "platform/worker_pool.hpp"

TWorkerPool::~TWorkerPool() = default;

void TWorkerPool::ForEach(std::int32_t count, const std::function<void(std::int32_t)>& work) {
  for (std::int32_t i = 0; i < count; ++i) work(i);
}

void TWorkerPool::Start() { started_ = true; }
void TWorkerPool::Serve() {}
// The shared job's bookkeeping is for threads, which the page has none of.
void TWorkerPool::Take() {
  static_cast<void>(work_), static_cast<void>(count_), static_cast<void>(grain_), static_cast<void>(next_);
  static_cast<void>(generation_), static_cast<void>(busy_), static_cast<void>(stopping_);
}
