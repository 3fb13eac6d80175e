#pragma once
// Records every message box shown while it lives, answering each with OK.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/desktop.h"
#include "platform/forms/msgbox.h"

namespace zen::testing {

struct ShownBox {
  std::string prompt;
  int style = 0;
  std::string title;
};

class RecordedBoxes {
 public:
  RecordedBoxes() {
    auto recorder = std::make_unique<Recorder>(shown_);
    previous_ = forms::installDesktop(std::move(recorder));
  }
  ~RecordedBoxes() { forms::installDesktop(std::move(previous_)); }
  RecordedBoxes(const RecordedBoxes&) = delete;
  RecordedBoxes& operator=(const RecordedBoxes&) = delete;

  const std::vector<ShownBox>& shown() const { return shown_; }

 private:
  class Recorder final : public forms::Desktop {
   public:
    explicit Recorder(std::vector<ShownBox>& shown) : shown_(shown) {}
    int messageBox(std::string_view prompt, int style, std::string_view title) override {
      shown_.push_back({std::string(prompt), style, std::string(title)});
      return forms::vbOK;
    }
    std::string inputBox(std::string_view, std::string_view, std::string_view d) override { return std::string(d); }

   private:
    std::vector<ShownBox>& shown_;
  };

  std::vector<ShownBox> shown_;
  std::unique_ptr<forms::Desktop> previous_;
};

}  // namespace zen::testing
