// SPDX-License-Identifier: GPL-3.0-or-later
#include <QObject>

#include "platform/call_queue.hpp"

// Defers calls to Qt's event loop by posting them to a context object, whose deletion drops any
// still pending.
class TCallQueueContext : public QObject {};

TCallQueue::TCallQueue() : context_(new TCallQueueContext) {}

TCallQueue::~TCallQueue() { delete context_; }

void TCallQueue::Queue(std::function<void()> call) {
  QMetaObject::invokeMethod(context_, std::move(call), Qt::QueuedConnection);
}
