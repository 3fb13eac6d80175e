#pragma once
// The runtime services every window relies on, behind one interface with two implementations:
// the Qt desktop of the program and the headless desktop of the tests.
#include <memory>
#include <string>
#include <string_view>

namespace forms {

class Desktop {
 public:
  virtual ~Desktop() = default;

  // A message box; `title` is never empty here (the caller has applied the program's title).
  virtual int messageBox(std::string_view prompt, int style, std::string_view title) = 0;
  virtual std::string inputBox(std::string_view prompt, std::string_view title,
                               std::string_view defaultText) = 0;
};

// The installed desktop. Until one is installed a headless desktop that answers every box
// with its default button is used, so that nothing blocks waiting for a person.
Desktop& desktop();
// Installs `d` and returns the previous one.
std::unique_ptr<Desktop> installDesktop(std::unique_ptr<Desktop> d);

}  // namespace forms
