#include "platform/forms/testing/driver.h"

#include <gtest/gtest.h>

#include "platform/forms/internal.h"
#include "platform/forms/runtime.h"

namespace forms::testing {

Driver::Driver() {
  detail::resetRuntime();
  auto headless = std::make_unique<HeadlessDesktop>();
  desktop_ = headless.get();
  desktop_->onProblem = [this](const std::string& text) { fail(text); };
  desktop_->onModal = [this](Form& f) { runModal(f); };
  desktop_->onWait = [this] { runWait(); };
  previous_ = installDesktop(std::move(headless));
}

Driver::~Driver() {
  if (desktop_->pendingAnswers() > 0) {
    fail(std::to_string(desktop_->pendingAnswers()) + " message box answer(s) were queued but no box asked for them");
  }
  if (desktop_->pendingInputs() > 0) {
    fail(std::to_string(desktop_->pendingInputs()) + " input box answer(s) were queued but no box asked for them");
  }
  for (const auto& [type, scripts] : scripts_) {
    for (const auto& s : scripts) {
      if (!s.always) fail(std::string("a modal script for ") + type.name() + " never ran: the window was not shown modally");
    }
  }
  if (!waitActions_.empty()) {
    fail(std::to_string(waitActions_.size()) + " action(s) were queued for waits the program never made");
  }
  desktop_->onProblem = nullptr;
  desktop_->onModal = nullptr;
  desktop_->onWait = nullptr;
  detail::resetRuntime();
  installDesktop(std::move(previous_));
}

void Driver::fail(const std::string& message) const { ADD_FAILURE() << "[forms driver] " << message; }

Driver& Driver::answer(int button) {
  desktop_->queueAnswer(button);
  return *this;
}

Driver& Driver::answer(int button, std::string prompt) {
  desktop_->queueAnswer(button, std::move(prompt));
  return *this;
}

Driver& Driver::input(std::string text) {
  desktop_->queueInput(std::move(text));
  return *this;
}

Driver& Driver::cancelInput() {
  desktop_->queueInput(std::nullopt);
  return *this;
}

const RecordedBox& Driver::lastBox() const {
  static const RecordedBox none;
  if (desktop_->boxes().empty()) {
    fail("no message box was shown");
    return none;
  }
  return desktop_->boxes().back();
}

bool Driver::sawBox(std::string_view prompt) const {
  for (const auto& b : desktop_->boxes()) {
    if (b.prompt == prompt) return true;
  }
  return false;
}

void Driver::runModal(Form& f) {
  auto it = scripts_.find(f.type());
  if (it == scripts_.end() || it->second.empty()) {
    fail("the window " + f.Name() + " was shown modally with no script for it (use onModal)");
    f.Hide();
    return;
  }
  Script script = it->second.front();
  if (!script.always) it->second.erase(it->second.begin());
  script.run(f);
  if (!endCalled() && f.isLoaded() && f.isShown()) {
    fail("the modal script for " + f.Name() + " left the window open");
    f.Hide();
  }
}

Driver& Driver::onWait(std::function<void()> action) {
  waitActions_.push_back(std::move(action));
  return *this;
}

void Driver::runWait() {
  // Waits in a row with nothing for the person to do before the program counts as stuck.
  constexpr int kIdleWaitsAllowed = 1000;
  ++waits_;
  if (waitActions_.empty()) {
    if (++idleWaits_ < kIdleWaitsAllowed) return;
    fail("the program keeps waiting for the person with nothing left for him to do (use onWait)");
    End();
  }
  idleWaits_ = 0;
  auto action = std::move(waitActions_.front());
  waitActions_.pop_front();
  action();
}

// End unwinds to the outermost action (an action may run inside a modal script of another).
bool Driver::act(const std::function<bool()>& action) {
  if (endCalled()) return false;
  struct Depth {
    int& d;
    explicit Depth(int& x) : d(++x) {}
    ~Depth() { --d; }
  } depth(depth_);
  try {
    return action();
  } catch (const EndOfProcess&) {
    if (depth_ > 1) throw;
    return true;
  }
}

void Driver::run(const std::function<void()>& code) {
  detail::beginEvent();
  act([&] {
    code();
    return true;
  });
}

bool Driver::selectAll(Control& c) {
  switch (c.kind()) {
    case Kind::TextBox: {
      auto& t = static_cast<TextBox&>(c);
      t.SelStart(0);
      t.SelLength(static_cast<int>(detail::utf8Length(t.Text())));
      return true;
    }
    case Kind::ComboBox: {
      auto& cb = static_cast<ComboBox&>(c);
      cb.SelStart(0);
      cb.SelLength(static_cast<int>(detail::utf8Length(cb.Text())));
      return true;
    }
    case Kind::MaskEdBox: {
      auto& m = static_cast<MaskEdBox&>(c);
      m.SelStart(0);
      m.SelLength(static_cast<int>(detail::utf8Length(m.Text())));
      return true;
    }
    case Kind::NumberBox: {
      auto& n = static_cast<NumberBox&>(c);
      n.SelStart(0);
      n.SelLength(static_cast<int>(detail::utf8Length(n.Text())));
      return true;
    }
    case Kind::DateBox: {
      auto& n = static_cast<DateBox&>(c);
      n.SelStart(0);
      n.SelLength(static_cast<int>(detail::utf8Length(n.Text())));
      return true;
    }
    case Kind::TimeBox: {
      auto& n = static_cast<TimeBox&>(c);
      n.SelStart(0);
      n.SelLength(static_cast<int>(detail::utf8Length(n.Text())));
      return true;
    }
    default: return false;
  }
}

bool Driver::type(Control& c, std::string_view text) {
  return act([&] { return user::type(c, text); });
}

bool Driver::retype(Control& c, std::string_view text) {
  return act([&] {
    if (!user::focus(c) && !c.hasFocus()) return false;
    selectAll(c);
    return user::typeKeys(c.Parent(), text);
  });
}

bool Driver::clear(Control& c) {
  return act([&] {
    if (!user::focus(c) && !c.hasFocus()) return false;
    selectAll(c);
    return user::key(c.Parent(), vbKeyDelete);
  });
}

bool Driver::paste(Control& c, std::string_view text) {
  return act([&] { return user::paste(c, text); });
}

bool Driver::press(Form& f, int keyCode, int shift) {
  return act([&] { return user::key(f, keyCode, shift); });
}

bool Driver::press(Control& c, int keyCode, int shift) {
  return act([&] {
    if (!c.hasFocus() && !user::focus(c)) return false;
    return user::key(c.Parent(), keyCode, shift);
  });
}

bool Driver::accessKey(Form& f, char letter) {
  return act([&] { return user::accessKey(f, letter); });
}

bool Driver::focus(Control& c) {
  return act([&] { return user::focus(c); });
}
bool Driver::click(Control& c) {
  return act([&] { return user::click(c); });
}
bool Driver::dblClick(Control& c) {
  return act([&] { return user::dblClick(c); });
}

bool Driver::check(CheckBox& c, bool ticked) {
  return act([&] {
    if (c.Parent().isLoaded() && c.Value() == (ticked ? vbChecked : vbUnchecked)) return true;
    return user::click(c);
  });
}

bool Driver::choose(ComboBox& c, std::string_view item) {
  return act([&] {
    const int i = c.Parent().isLoaded() ? c.find(item) : -1;
    if (i < 0) {
      fail("the combo box " + c.qualifiedName() + " has no item \"" + std::string(item) + "\"");
      return false;
    }
    return user::choose(c, i);
  });
}

bool Driver::choose(ComboBox& c, int index) {
  return act([&] { return user::choose(c, index); });
}

bool Driver::choose(ListBox& c, std::string_view item) {
  return act([&] {
    const int i = c.Parent().isLoaded() ? c.find(item) : -1;
    if (i < 0) {
      fail("the list box " + c.qualifiedName() + " has no item \"" + std::string(item) + "\"");
      return false;
    }
    return user::choose(c, i);
  });
}

bool Driver::choose(ListBox& c, int index, int shift) {
  return act([&] { return user::choose(c, index, shift); });
}
bool Driver::choose(DataList& c, int row) {
  return act([&] { return user::choose(c, row); });
}
bool Driver::choose(DataCombo& c, int row) {
  return act([&] { return user::choose(c, row); });
}
bool Driver::selectTab(SSTab& t, int index) {
  return act([&] { return user::selectTab(t, index); });
}
bool Driver::clickMenu(Menu& m) {
  return act([&] { return user::clickMenu(m); });
}
bool Driver::close(Form& f) {
  return act([&] { return user::closeBox(f); });
}
bool Driver::activate(Form& f) {
  return act([&] { return user::activate(f); });
}
bool Driver::resize(Form& f, int width, int height) {
  return act([&] { return user::resize(f, width, height); });
}
bool Driver::clickItem(ListView& lv, int index) {
  return act([&] { return user::clickListItem(lv, index); });
}
bool Driver::dblClickItem(ListView& lv, int index) {
  return act([&] { return user::dblClickListItem(lv, index); });
}
bool Driver::clickColumnHeader(ListView& lv, int index) {
  return act([&] { return user::clickColumnHeader(lv, index); });
}

bool Driver::clickButton(Toolbar& tb, std::string_view key) {
  return act([&] {
    for (auto& b : tb.buttons()) {
      if (b.Key() == key) return user::clickToolbarButton(tb, const_cast<ToolbarButton&>(b));
    }
    fail("the toolbar " + tb.qualifiedName() + " has no button \"" + std::string(key) + "\"");
    return false;
  });
}

bool Driver::clickUpDown(UpDown& ud, bool up) {
  return act([&] { return user::clickUpDown(ud, up); });
}
bool Driver::pickDate(DTPicker& dtp, const vb::Variant& value) {
  return act([&] { return user::pickDate(dtp, value); });
}
bool Driver::clickCell(Grid& g, int row, int col) {
  return act([&] { return user::gridClickCell(g, row, col); });
}
bool Driver::dblClickCell(Grid& g, int row, int col) {
  return act([&] { return user::gridDblClickCell(g, row, col); });
}
bool Driver::editCell(Grid& g, int row, int col, std::string_view text) {
  return act([&] { return user::gridEditCell(g, row, col, text); });
}
bool Driver::toggleCell(Grid& g, int row, int col) {
  return act([&] { return user::gridToggleCell(g, row, col); });
}
bool Driver::deleteRows(Grid& g, const std::vector<int>& bookmarks) {
  return act([&] { return user::gridDeleteRows(g, bookmarks); });
}

void Driver::advance(std::int64_t ms) {
  act([&] {
    desktop_->advance(ms);
    return true;
  });
}

bool Driver::ended() const { return processEnded(); }
bool Driver::endCalled() const { return forms::endCalled(); }

}  // namespace forms::testing
