#pragma once
// A process-wide object created on first use and released on demand; the next use after a
// release creates a fresh object. This is how the shared connection and the company record
// behave: a use of the connection after a failed login finds a new, unopened connection.
#include <memory>

namespace core {

template <class T>
class Lazy {
 public:
  T& operator*() { return get(); }
  T* operator->() { return &get(); }
  T& get() {
    if (!object_) object_ = std::make_unique<T>();
    return *object_;
  }
  // Whether an object exists now (without creating one).
  bool exists() const { return object_ != nullptr; }
  // Releases the object; the next use creates a new one.
  void reset() { object_.reset(); }

 private:
  std::unique_ptr<T> object_;
};

}  // namespace core
