#pragma once
// A test at the Qt screen: the Qt desktop installed on a fresh runtime, and the means to act on
// widgets from inside the event loops the program runs (a modal window's, a box's).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/forms/forms.h"
#include "platform/forms/runtime.h"
#include "platform/qtview/qt_desktop.h"
#include "tests/support/qt_wait.h"

namespace zen::testing {

class Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::detail::resetRuntime();
    auto d = std::make_unique<qtview::QtDesktop>();
    qt_ = d.get();
    previous_ = forms::installDesktop(std::move(d));
  }
  void TearDown() override {
    processPendingEvents();
    restore();
  }
  // The previous desktop back (the views go with the Qt desktop) and the runtime fresh, without
  // letting Qt's pending events through first.
  void restore() {
    forms::installDesktop(std::move(previous_));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    forms::detail::resetRuntime();
  }

  qtview::QtDesktop& qt() { return *qt_; }
  QWidget* windowOf(const forms::Form& f) { return qt_->windowOf(f); }
  template <class W = QWidget>
  W* widgetOf(const forms::Control& c) {
    return qobject_cast<W*>(qt_->widgetOf(c));
  }

  // Processes Qt's events until `condition` holds (tests/support/qt_wait.h).
  [[nodiscard]] static ::testing::AssertionResult waitFor(const std::function<bool()>& condition, int ms = 5000) {
    return zen::testing::waitFor(condition, ms);
  }

  // Runs `step` as soon as `ready` holds, from inside whatever loop runs then. When it never
  // holds the test fails and the program is ended, so that no loop waits for ever.
  void whenReady(std::function<bool()> ready, std::function<void()> step, int timeoutMs = 5000) {
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [=] {
      if (ready()) {
        timer->stop();
        timer->deleteLater();
        delete clock;
        step();
      } else if (clock->elapsed() > timeoutMs) {
        timer->stop();
        timer->deleteLater();
        delete clock;
        ADD_FAILURE() << "what the test waited for never came";
        try {
          forms::End();
        } catch (const forms::EndOfProcess&) {
        }
      }
    });
    timer->start(5);
  }

  // Program code run as the desktop runs an event handler.
  void run(const std::function<void()>& code) { qt_->run(code); }

 private:
  qtview::QtDesktop* qt_ = nullptr;
  std::unique_ptr<forms::Desktop> previous_;
};

}  // namespace zen::testing
