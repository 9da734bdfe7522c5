// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCallQueue: work for later, once the event being handled is done.
#include <functional>

class TCallQueueContext;

class TCallQueue {
 public:
  TCallQueue();
  // Calls still queued are dropped.
  ~TCallQueue();
  TCallQueue(const TCallQueue&) = delete;
  TCallQueue& operator=(const TCallQueue&) = delete;

  // Runs call after the current event, on the user-interface thread.
  void Queue(std::function<void()> call);

 private:
  TCallQueueContext* context_;  // the backend's
};
