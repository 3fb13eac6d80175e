#pragma once
// The program's clock on another day for the life of the object, as on a workstation whose clock
// says that day: the day the values layer reads (vb::clockNow), and so the years typed with two
// digits. Headless window tests move the desktop's clock instead (Driver::setNow), which the
// values layer follows.
#include "platform/vb/date.h"

namespace zen::testing {

class MovedClock {
 public:
  explicit MovedClock(vb::Date now) : previous_((now_ = now, vb::setClock(&read))) {}
  ~MovedClock() { vb::setClock(previous_); }
  MovedClock(const MovedClock&) = delete;
  MovedClock& operator=(const MovedClock&) = delete;

 private:
  static vb::Date read() { return now_; }
  static inline vb::Date now_;
  vb::Clock previous_;
};

}  // namespace zen::testing
