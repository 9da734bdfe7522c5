// SPDX-License-Identifier: GPL-3.0-or-later
// TWorkerPool: every part of a job runs exactly once, on as many threads as
// there are cores to spare, and the job is done when ForEach returns.
#include "platform/worker_pool.hpp"

#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

class Counts : public ::testing::TestWithParam<int> {};

TEST_P(Counts, EveryIndexRunsOnceBeforeForEachReturns) {
  TWorkerPool pool;
  const int count = GetParam();
  // Several jobs in a row on the same threads.
  for (int round = 0; round < 20; ++round) {
    std::unique_ptr<std::atomic<int>[]> calls(new std::atomic<int>[static_cast<std::size_t>(count) + 1]());
    pool.ForEach(count, [&](std::int32_t i) {
      ASSERT_GE(i, 0);
      ASSERT_LT(i, count);
      calls[static_cast<std::size_t>(i)].fetch_add(1);
    });
    for (int i = 0; i < count; ++i) ASSERT_EQ(calls[static_cast<std::size_t>(i)].load(), 1) << "index " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(WorkerPool, Counts, ::testing::Values(0, 1, 2, 3, 17, 1893, 100000));

TEST(WorkerPool, UsesTheCoresThereAreAndStartsNothingForLess) {
  TWorkerPool pool;
  pool.ForEach(1, [](std::int32_t) {});
  EXPECT_EQ(pool.Threads(), 0) << "a job of one part needs no thread";
  std::mutex m;
  std::set<std::thread::id> seen;
  pool.ForEach(2000, [&](std::int32_t) {
    // Long enough parts that more than one thread takes some.
    volatile double x = 0;
    for (int k = 0; k < 2000; ++k) x = x + k;
    std::lock_guard<std::mutex> lock(m);
    seen.insert(std::this_thread::get_id());
  });
  const int cores = std::max(1, QThread::idealThreadCount());
  EXPECT_EQ(pool.Threads(), cores - 1);
  EXPECT_LE(static_cast<int>(seen.size()), cores);
  EXPECT_TRUE(seen.count(std::this_thread::get_id())) << "the caller takes parts too";
}

}  // namespace
