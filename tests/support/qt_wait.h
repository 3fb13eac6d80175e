#pragma once
// Waiting at the Qt screen for what a test expects instead of sleeping a fixed time: Qt's events
// are processed until the condition holds.
//
//     window->close();
//     ASSERT_TRUE(zen::testing::waitFor([&] { return !w.isLoaded(); }));
//
// On time out the result fails and says how long it waited (gtest adds the condition's text).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <functional>

namespace zen::testing {

// Lets Qt deliver what is pending now (posted events, timers due, deferred deletes), waiting for
// nothing more.
inline void processPendingEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

[[nodiscard]] inline ::testing::AssertionResult waitFor(const std::function<bool()>& condition, int timeoutMs = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > timeoutMs)
      return ::testing::AssertionFailure() << "the condition still did not hold after " << timeoutMs
                                           << " ms of processing Qt's events";
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zen::testing
