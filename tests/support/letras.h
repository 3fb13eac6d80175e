#pragma once
// The access letters a person can press in a window as it is now.
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace zen::testing {

// The letters of the controls on show and enabled (buttons, check boxes, options, ribbons,
// labels, frames), each with the captions that mark it: a letter with two captions reaches only
// one of them.
inline std::map<char, std::vector<std::string>> LetrasEnPantalla(const forms::Form& w) {
  std::map<char, std::vector<std::string>> r;
  for (forms::Control* c : w.Controls()) {
    if (!c->effectivelyVisible() || !c->effectivelyEnabled()) continue;
    std::string caption;
    if (auto* b = dynamic_cast<forms::CommandButton*>(c)) caption = b->Caption();
    else if (auto* k = dynamic_cast<forms::CheckBox*>(c)) caption = k->Caption();
    else if (auto* o = dynamic_cast<forms::OptionButton*>(c)) caption = o->Caption();
    else if (auto* cinta = dynamic_cast<forms::Ribbon*>(c)) caption = cinta->Caption();
    else if (auto* l = dynamic_cast<forms::Label*>(c)) caption = l->Caption();
    else if (auto* f = dynamic_cast<forms::Frame*>(c)) caption = f->Caption();
    const auto amp = caption.find('&');
    if (amp != std::string::npos && amp + 1 < caption.size())
      r[static_cast<char>(std::toupper(static_cast<unsigned char>(caption[amp + 1])))].push_back(caption);
  }
  return r;
}

}  // namespace zen::testing
