#pragma once
// Input boxes for shaped values: the masked edit box, the date picker, and the number, date and
// time input boxes.
//
// Number, date and time boxes hold a Value (Null when empty) and show it through DisplayFormat
// when they do not have the focus (Format while they do): "#####" shows nothing for 0,
// "#,###,##0.00" shows 1,234.50. The first character typed after the box takes the focus replaces
// its whole text; each edit updates Value and raises Change.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"
#include "platform/vb/date.h"
#include "platform/vb/variant.h"

namespace forms {

// The boxes whose selection lies in the text they show (mask, number, date and time boxes):
// SelStart and SelLength stay inside that text.
template <class D, class S>
class ShownTextBox : public EditBox<D, S> {
 public:
  int SelStart() const;
  D& SelStart(int v);  // moves the caret; nothing is selected
  int SelLength() const;
  D& SelLength(int v);

 protected:
  using EditBox<D, S>::EditBox;
  // The text the box shows now.
  virtual std::string shown() const = 0;
};

// ---- MaskEdBox (and the TDBMask-style mask box).
struct MaskPosition {
  enum class Type { Literal, Digit, Letter, AlphaNumeric, Any };
  Type type = Type::Literal;
  std::string literal;  // for literals
  bool optional = false;
  int caseConversion = 0;  // +1 upper, -1 lower
};
struct MaskState {
  std::string mask;
  std::vector<MaskPosition> positions;
  std::vector<std::string> cells;  // one per position: the character held, "" when empty
  std::string plain;               // the text when there is no mask
  std::string promptChar = "_";
  bool promptInclude = true;
  std::string format;
  int maxLength = 0;
  int selStart = 0;
  int selLength = 0;
  bool locked = false;
};
// Mask characters: # digit, 9 digit or blank, ? letter, A letter or digit, a letter, digit or
// blank, & any character, C any character or blank, > upper case and < lower case for what
// follows, \ makes the next character a literal; every other character is a literal.
class MaskEdBox : public ShownTextBox<MaskEdBox, MaskState>, public EditEvents {
 public:
  using Events = EditEvents;
  MaskEdBox(Host host, std::string name, std::string mask = {});

  const std::string& Mask() const;
  MaskEdBox& Mask(std::string v);  // empties the box
  // The text with its literals, and the prompt character in each empty position.
  std::string Text() const;
  // Fills the positions in order as typing would ("" empties); vb::Error 380 when it does not fit.
  MaskEdBox& Text(std::string_view v);
  // What was typed, without literals and empty positions.
  std::string ClipText() const;
  const std::string& PromptChar() const;
  MaskEdBox& PromptChar(std::string v);
  bool PromptInclude() const;
  MaskEdBox& PromptInclude(bool v);
  const std::string& Format() const;
  MaskEdBox& Format(std::string v);
  int MaxLength() const;
  MaskEdBox& MaxLength(int v);
  std::string SelText() const;
  bool Locked() const;
  MaskEdBox& Locked(bool v);
  // The clip text as a value (the mask boxes' Value).
  vb::Variant Value() const { return vb::Variant(ClipText()); }
  bool paste(std::string_view text);

 protected:
  bool keyDownDefault(int keyCode, int shift) override;
  void keyPressDefault(int keyAscii) override;
  void focusArrived(bool byTab) override;

 private:
  std::string shown() const override;
  bool accepts(const MaskPosition& p, std::string& ch) const;
  int nextInput(int from) const;
  bool put(const std::string& ch);
  void edited(const std::string& before);
};
using MaskBox = MaskEdBox;

// ---- DTPicker.
enum DTPickerFormat : int { dtpLongDate = 0, dtpShortDate = 1, dtpTime = 2, dtpCustom = 3 };
struct DTPickerState {
  vb::Variant value;  // a date, or Null when the check box is cleared
  vb::Date minDate;
  vb::Date maxDate;
  bool checkBox = false;
  int format = dtpShortDate;
  std::string customFormat;
  bool upDown = false;
};
struct DTPickerEvents : FocusEvents {
  Event<> Change;
  Event<> Click;
  Event<> CloseUp;
  Event<> DropDown;
};
class DTPicker : public Widget<DTPicker, DTPickerState>, public DTPickerEvents {
 public:
  using Events = DTPickerEvents;
  DTPicker(Host host, std::string name);

  // The date, or Null when CheckBox is on and the box is cleared.
  vb::Variant Value() const;
  // Raises Change when it changes; vb::Error 380 outside MinDate..MaxDate, or Null without CheckBox.
  DTPicker& Value(const vb::Variant& v);
  vb::Date MinDate() const;
  DTPicker& MinDate(vb::Date v);
  vb::Date MaxDate() const;
  DTPicker& MaxDate(vb::Date v);
  bool CheckBox() const;
  DTPicker& CheckBox(bool v);
  int Format() const;
  DTPicker& Format(int v);
  // Custom format in the picker's own letters: d, dd, ddd, dddd, M, MM, MMM, MMMM, yy, yyyy,
  // h, hh, H, HH, m, mm, s, ss, tt.
  const std::string& CustomFormat() const;
  DTPicker& CustomFormat(std::string v);
  int Year() const;
  int Month() const;
  int Day() const;
  // The value as the picker shows it.
  std::string Text() const;
  bool focusable() const override { return true; }
  // The person picks a date (or clears the check box with Null): false when outside the range.
  bool pick(const vb::Variant& v);

 protected:
  bool keyDownDefault(int keyCode, int shift) override;
  void userClick() override;
};

// What the number, date and time boxes share: a value shown through DisplayFormat, and edited
// as a text shown through Format while the box has the focus.
struct ValueBoxState {
  vb::Variant value;
  std::string format;         // while editing
  std::string displayFormat;  // otherwise
  bool readOnly = false;
  std::string editText;
  bool editing = false;
  bool fresh = false;  // the box has just taken the focus: the first key typed replaces the text
  int selStart = 0;
  int selLength = 0;
};
template <class D, class S>
class ValueBox : public ShownTextBox<D, S> {
 protected:
  using ShownTextBox<D, S>::ShownTextBox;
  // The box took the focus: `text` is edited, all of it selected.
  void beginEdit(std::string text);
  // The first key typed after the box took the focus empties it.
  void dropFreshText();
  // Left, Right, Home and End move the caret in the text being edited; false for other keys.
  bool caretKey(int keyCode);
};

// ---- NumberBox (TDBNumber).
// The value is the amount exactly as typed or set: a number whose value has at most four
// decimals is held as a Currency ("1,500.10" is 1500.1 to the last digit, and so are sums and
// products of it through Currency); one with more decimals, or beyond Currency's range
// (±922,337,203,685,477.5807), is held as a Double, rounded as Doubles are. A Currency set by
// code is kept as it is; Doubles and whole numbers set by code are held as Currency when their
// shortest decimal form has at most four decimals.
struct NumberBoxState : ValueBoxState {  // the value: a Currency, a Double, or Null
  double minValue = -99999999999.0;
  double maxValue = 99999999999.0;
  int alignment = vbRightJustify;
};
class NumberBox : public ValueBox<NumberBox, NumberBoxState>, public EditEvents {
 public:
  using Events = EditEvents;
  NumberBox(Host host, std::string name, std::string displayFormat = {});

  // A Currency or a Double (see above), or Null when the box is empty.
  vb::Variant Value() const;
  // Raises Change when it changes; vb::Error 380 outside MinValue..MaxValue. A text is read as
  // Val reads it ("12abc" is 12).
  NumberBox& Value(const vb::Variant& v);
  bool ValueIsNull() const;
  NumberBox& ValueIsNull(bool v);
  std::string Text() const;
  // Reads the number from the text, thousands commas, dollar signs and blanks ignored
  // ("1,500.00", "$25", " -7 ", "" for Null).
  NumberBox& Text(std::string_view v);
  const std::string& Format() const;
  NumberBox& Format(std::string v);
  const std::string& DisplayFormat() const;
  NumberBox& DisplayFormat(std::string v);
  double MinValue() const;
  NumberBox& MinValue(double v);
  double MaxValue() const;
  NumberBox& MaxValue(double v);
  bool ReadOnly() const;
  NumberBox& ReadOnly(bool v);
  int Alignment() const;
  NumberBox& Alignment(int v);

 protected:
  void onGotFocus() override;
  void onLostFocus() override;
  bool keyDownDefault(int keyCode, int shift) override;
  void keyPressDefault(int keyAscii) override;
  void focusArrived(bool byTab) override;

 private:
  std::string shown() const override;
  void store(vb::Variant v);
  void editedText();
};

// ---- DateBox (TDBDate) and TimeBox (TDBTime).
struct DateBoxState : ValueBoxState {  // the value: a date (or time), or Null
  std::optional<vb::Date> minDate;
  std::optional<vb::Date> maxDate;
  std::string invalidText;  // text that is no date, kept until replaced
};
template <class D>
class DateWidget : public ValueBox<D, DateBoxState> {
 public:
  vb::Variant Value() const;
  D& Value(const vb::Variant& v);  // a date, a text that reads as one, or Null; Change when it changes
  bool ValueIsNull() const;
  std::string Text() const;
  // A text that reads as a date sets the value; any other text is kept and the value is Null.
  D& Text(std::string_view v);
  const std::string& Format() const;
  D& Format(std::string v);
  const std::string& DisplayFormat() const;
  D& DisplayFormat(std::string v);
  bool ReadOnly() const;
  D& ReadOnly(bool v);
  // The range a value must lie in: from code, vb::Error 380 outside it; typed, a date outside it
  // counts as no date.
  D& MinDate(vb::Date v);
  D& MaxDate(vb::Date v);

 protected:
  // `format`: the format of the text while the box has the focus; the box starts empty (Null).
  DateWidget(Host host, std::string name, Kind kind, std::string format);
  bool inRange(const vb::Variant& v) const;
  void onGotFocus() override;
  void onLostFocus() override;
  bool keyDownDefault(int keyCode, int shift) override;
  void keyPressDefault(int keyAscii) override;
  void focusArrived(bool byTab) override;
  // Reads a typed text as a value: a Date, or Null.
  virtual vb::Variant parse(std::string_view text) const = 0;

 private:
  std::string shown() const override;
  void store(vb::Variant v, std::string invalidText);
};

class DateBox : public DateWidget<DateBox>, public EditEvents {
 public:
  using Events = EditEvents;
  DateBox(Host host, std::string name, std::string format = "dd/mm/yyyy");

 protected:
  vb::Variant parse(std::string_view text) const override;
};

class TimeBox : public DateWidget<TimeBox>, public EditEvents {
 public:
  using Events = EditEvents;
  TimeBox(Host host, std::string name, std::string format = "hh:mm");

 protected:
  vb::Variant parse(std::string_view text) const override;
};

extern template class DateWidget<DateBox>;
extern template class DateWidget<TimeBox>;

// Reads "14:30", "2:30 PM", "14:30:15" as a time of day; nothing when it is not one.
std::optional<vb::Date> parseTimeOfDay(std::string_view text);

}  // namespace forms
