#pragma once
// A checker built as a library of its own, in the shape of the report engine's column check: a
// member function whose local lambdas reach a [[noreturn]] member that throws. The test program
// that catches what it throws is another library's code, as a window is for the engine.
#include <stdexcept>
#include <string>
#include <vector>

namespace unwindprobe {

class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Checker {
 public:
  explicit Checker(std::vector<std::string> known);
  // Throws Fault naming the first name of `rows` that is not known.
  void check(const std::vector<std::vector<std::string>>& rows) const;

 private:
  [[noreturn]] void fault(const std::string& what) const;
  std::vector<std::string> known_;
};

}  // namespace unwindprobe
