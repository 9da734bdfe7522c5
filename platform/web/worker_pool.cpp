// The worker pool in the page: the page has no threads, so the caller does
// every part itself, in order.
#include "platform/worker_pool.hpp"

TWorkerPool::~TWorkerPool() = default;

void TWorkerPool::ForEach(std::int32_t count, const std::function<void(std::int32_t)>& work) {
  for (std::int32_t i = 0; i < count; ++i) work(i);
}

void TWorkerPool::Start() { started_ = true; }
void TWorkerPool::Serve() {}
void TWorkerPool::Take() {}
