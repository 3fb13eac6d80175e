#pragma once
// For code that shows boxes but no window: installs the headless desktop while it lives, which
// records every box and answers each with its default button.
#include <memory>
#include <vector>

#include "platform/forms/desktop.h"
#include "platform/forms/headless.h"

namespace zen::testing {

using ShownBox = forms::RecordedBox;

class RecordedBoxes {
 public:
  RecordedBoxes() {
    auto headless = std::make_unique<forms::HeadlessDesktop>();
    desktop_ = headless.get();
    previous_ = forms::installDesktop(std::move(headless));
  }
  ~RecordedBoxes() { forms::installDesktop(std::move(previous_)); }
  RecordedBoxes(const RecordedBoxes&) = delete;
  RecordedBoxes& operator=(const RecordedBoxes&) = delete;

  const std::vector<ShownBox>& shown() const { return desktop_->boxes(); }

 private:
  forms::HeadlessDesktop* desktop_;
  std::unique_ptr<forms::Desktop> previous_;
};

}  // namespace zen::testing
