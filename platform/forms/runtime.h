#pragma once
// Hooks of the forms runtime for the desktops (the Qt one and the headless one).
#include <cstdint>

namespace forms {

// Fires every timer due by the desktop's clock (Desktop::tickMs), earliest first.
void runDueTimers();
// The clock time at which the next timer is due, or -1 when no timer runs.
std::int64_t nextTimerDue();

namespace detail {
// Forgets every window instance (without events), the modal stack, timers and the End flag.
// The test driver calls it so that each test starts from a fresh process state.
void resetRuntime();
}  // namespace detail

}  // namespace forms
