#pragma once
// Definitions of plain properties for the runtime's source files: a getter that loads the window
// when touched and a setter that stores, tells the observers and returns the control.
#define ZEN_PROP(Class, Get, Set, Name, field, what) \
  Get Class::Name() const {                          \
    touch();                                         \
    return s_.field;                                 \
  }                                                  \
  Class& Class::Name(Set v) {                        \
    touch();                                         \
    if (!(s_.field == v)) {                          \
      s_.field = std::move(v);                       \
      changed(what);                                 \
    }                                                \
    return *this;                                    \
  }
