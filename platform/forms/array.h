#pragma once
// Control arrays: several controls of one kind under one name, told apart by their index, with one
// set of handlers that receive the index.
//
//     forms::ControlArray<forms::TextBox> txt_catalogos{this, "txt_catalogos"};
//     ...
//     txt_catalogos.add(0, frm_catalogos[1]).MaxLength(6).place(2, 1);
//     txt_catalogos.KeyPress = [this](int index, int& keyAscii) { ... };
//
// Elements are created at design time with add(); load() and unload() create and remove elements
// while the window runs (the original's Load/Unload of an array element). Elements created by
// load() disappear when the window unloads.
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

namespace detail {
struct ArrayHook {
  virtual ~ArrayHook() = default;
  virtual void dropRuntimeElements() = 0;

 protected:
  static void link(Control& c, int index, const void* events) {
    c.index_ = index;
    c.arrayEvents_ = events;
  }
  static void registerWith(Form& form, ArrayHook* hook);
  static void unregisterFrom(Form& form, ArrayHook* hook);
  static void retire(Control& c);  // takes an unloaded element out of its window's lists
  static void touchForm(Form& form);
  static bool designing(const Form& form);
  [[noreturn]] static void missing(const std::string& name, int index);
  [[noreturn]] static void cannotUnloadDesignElement(const std::string& name, int index);
  static void prepareLoaded(Control& c, const Control& model);
};
}  // namespace detail

template <class T>
class ControlArray : public T::Events, private detail::ArrayHook {
 public:
  ControlArray(Form* form, std::string name) : form_(form), name_(std::move(name)) {
    registerWith(*form_, this);
  }
  // Creates the elements `indexes` at once, all on `host`.
  ControlArray(typename T::HostType host, std::string name, std::initializer_list<int> indexes)
      : ControlArray(host.form(), std::move(name)) {
    for (int i : indexes) add(i, host);
  }
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;
  ~ControlArray() override {
    if (form_) unregisterFrom(*form_, this);
  }

  const std::string& Name() const { return name_; }

  // Creates element `index` on `host` (a window, container or tab page; a menu for menu arrays);
  // further arguments go to the element's constructor after the name (a caption, usually).
  using HostType = typename T::HostType;
  template <class... A>
  T& add(int index, HostType host, A&&... args) {
    if (items_.count(index)) throw std::logic_error(name_ + ": element " + std::to_string(index) + " exists");
    auto element = std::make_unique<T>(host, name_, std::forward<A>(args)...);
    link(*element, index, static_cast<const typename T::Events*>(this));
    factories_[index] = [host](const std::string& name) { return std::make_unique<T>(host, name); };
    if (designing(*form_)) designIndexes_.insert(index);
    T& ref = *element;
    items_[index] = std::move(element);
    return ref;
  }

  T& operator[](int index) const { return at(index); }
  T& operator()(int index) const { return at(index); }
  T& at(int index) const {
    auto it = items_.find(index);
    if (it == items_.end()) missing(name_, index);
    return *it->second;
  }
  bool exists(int index) const { return items_.count(index) != 0; }
  int Count() const { return static_cast<int>(items_.size()); }
  int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }

  // Load: a new element with the properties of the lowest element, hidden (menu items keep
  // their visibility). Loads the window when it is not loaded.
  T& load(int index) {
    touchForm(*form_);
    if (items_.empty()) missing(name_, index);
    if (items_.count(index)) throw std::logic_error(name_ + ": element " + std::to_string(index) + " exists");
    const auto& model = items_.begin();
    auto element = factories_[model->first](name_);
    link(*element, index, static_cast<const typename T::Events*>(this));
    prepareLoaded(*element, *model->second);
    factories_[index] = factories_[model->first];
    T& ref = *element;
    items_[index] = std::move(element);
    return ref;
  }
  // Unload of an element made by load(); design elements cannot be unloaded.
  void unload(int index) {
    auto it = items_.find(index);
    if (it == items_.end()) missing(name_, index);
    if (designIndexes_.count(index)) cannotUnloadDesignElement(name_, index);
    retire(*it->second);
    graveyard_.push_back(std::move(it->second));
    items_.erase(it);
  }

  class iterator {
   public:
    using Base = typename std::map<int, std::unique_ptr<T>>::const_iterator;
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;
    iterator() = default;
    explicit iterator(Base b) : b_(b) {}
    T& operator*() const { return *b_->second; }
    T* operator->() const { return b_->second.get(); }
    iterator& operator++() {
      ++b_;
      return *this;
    }
    iterator operator++(int) {
      auto copy = *this;
      ++b_;
      return copy;
    }
    bool operator==(const iterator& o) const { return b_ == o.b_; }

   private:
    Base b_;
  };
  iterator begin() const { return iterator(items_.begin()); }
  iterator end() const { return iterator(items_.end()); }
  std::vector<int> indexes() const {
    std::vector<int> out;
    for (const auto& [i, e] : items_) out.push_back(i);
    return out;
  }

 private:
  void dropRuntimeElements() override {
    for (auto it = items_.begin(); it != items_.end();) {
      if (designIndexes_.count(it->first)) {
        ++it;
        continue;
      }
      retire(*it->second);
      graveyard_.push_back(std::move(it->second));
      factories_.erase(it->first);
      it = items_.erase(it);
    }
  }

  Form* form_;
  std::string name_;
  std::map<int, std::unique_ptr<T>> items_;
  std::map<int, std::function<std::unique_ptr<T>(const std::string&)>> factories_;
  std::set<int> designIndexes_;
  // Elements unloaded while the window runs are kept until the array goes, so that an element
  // may unload itself from its own handler.
  std::vector<std::unique_ptr<T>> graveyard_;
};

}  // namespace forms
