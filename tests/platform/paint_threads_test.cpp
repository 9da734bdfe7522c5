// Painting the window's controls starts at most one of Qt's helper threads.
// A process of its own, in which nothing has painted before.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QThread>
#include <QThreadPool>
#include <dirent.h>

#include "platform/application.hpp"

namespace {

int ThreadsOfThisProcess() {
  int n = 0;
  if (DIR* tasks = opendir("/proc/self/task")) {
    while (const dirent* e = readdir(tasks)) n += e->d_name[0] != '.';
    closedir(tasks);
  }
  return n;
}

TEST(PaintThreads, AWideScrollBarStartsAtMostOneHelperThread) {
  ASSERT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0);
  InitialisePlatformLook();
  LimitPaintThreads();
  const int before = ThreadsOfThisProcess();
  // The slider of a 3840 pixel wide screen: its half-transparent lines are
  // long enough for Qt to split their fill into many tasks.
  QScrollBar bar(Qt::Horizontal);
  bar.resize(1936, 16);
  QImage picture(bar.size(), QImage::Format_RGB32);
  bar.render(&picture);
  const int after = ThreadsOfThisProcess();
  EXPECT_LE(after - before, 1);
  EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), 1);
}

}  // namespace
