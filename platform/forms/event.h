#pragma once
// An event of a control or window: one handler, assigned by the window that owns the control.
//
// The handler may take the control's index first (for control arrays) or not:
//     cmd_aceptar.Click = [this] { Unload(); };
//     txt_catalogos.KeyPress = [this](int index, int& keyAscii) { ... };
// A control outside an array passes -1 as its index.
#include <functional>
#include <type_traits>
#include <utility>

namespace forms {

template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  template <class F>
    requires(std::is_invocable_v<F&, int, Args...> || std::is_invocable_v<F&, Args...>)
  Event& operator=(F&& f) {
    if constexpr (std::is_invocable_v<F&, int, Args...>) {
      fn_ = std::forward<F>(f);
    } else {
      fn_ = [g = std::forward<F>(f)](int, Args... args) mutable { g(std::forward<Args>(args)...); };
    }
    return *this;
  }
  Event& operator=(std::nullptr_t) {
    fn_ = nullptr;
    return *this;
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }

  // Runs the handler, if any. A copy is run so that a handler may replace itself.
  void operator()(int index, Args... args) const {
    if (!fn_) return;
    auto copy = fn_;
    copy(index, std::forward<Args>(args)...);
  }

 private:
  std::function<void(int, Args...)> fn_;
};

}  // namespace forms
