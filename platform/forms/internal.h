#pragma once
// Internals shared by the runtime's own source files. Not for windows or business code.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/forms/runtime.h"

namespace forms {

class Control;
class Form;
class MDIForm;
class Timer;
class Menu;
class OptionButton;
class SSTab;

int defaultAnswer(int style);

namespace detail {

// A person's action or a timer tick starts a new event.
void beginEvent();

// Raises the runtime error `number` as a vb::Error.
[[noreturn]] void raise(int number, const std::string& description);

struct Runtime {
  static Runtime& get();
  // The windows go first, while the lists they take themselves out of still exist.
  ~Runtime();

  std::map<std::type_index, std::unique_ptr<Form>> instances;
  std::vector<Form*> loaded;      // load order
  std::vector<Form*> modalStack;  // innermost last
  std::vector<Form*> zOrder;      // shown windows, most recently activated last
  Form* active = nullptr;
  MDIForm* mdi = nullptr;
  bool ended = false;
  int screenPointer = 0;
  std::string printer;
  std::vector<Timer*> timers;
  // Counts the events a person or a timer starts; a window whose Load unloaded it is not loaded
  // again by the other touches of the same event.
  std::uint64_t event = 1;

  void activateTop();  // after a window closes: the top modal window, else the last shown
  void reset();
};

// The input model: focus moves, keys, clicks. Shared by the user entry points (user.h) and by
// the controls' own methods.
struct Input {
  static bool alive(const Form& f);
  // `step`: 0 for a move to the target itself, +1 or -1 for Tab or Shift+Tab heading for it.
  static bool moveFocus(Form& f, Control* target, int step = 0);
  static void focusFirst(Form& f);
  static bool tab(Form& f, bool backwards);
  // After a person's action: the active window's focused control, disabled or hidden meanwhile,
  // hands the focus on to its next stop.
  static void settleFocus();
  // A whole key stroke on the window's focused control: KeyDown, KeyPress for the keys that make
  // a character (Enter, Escape, Backspace), KeyUp.
  static bool key(Form& f, int keyCode, int shift);
  // Ctrl+Tab or Ctrl+Page Down (`step` +1), Ctrl+Shift+Tab or Ctrl+Page Up (-1): KeyDown, the
  // page turned when no handler took the key, KeyUp on the control that then has the focus.
  static bool pageKey(Form& f, int keyCode, int shift, int step);
  // The next (or previous) enabled page of the tab control shown as a click on its tab shows it,
  // the focus then on the page's first stop unless the tab's handlers put it elsewhere.
  static void turnPage(Form& f, SSTab& tab, int step);
  // One typed character (UTF-8), with its KeyDown/KeyPress/KeyUp.
  static bool typeChar(Form& f, std::string_view ch);
  static bool click(Control& c);
  static bool dblClick(Control& c);
  static bool focus(Control& c, bool byTab = false);  // a click into it, or tabbing to it
  static bool focusBy(Control& c, bool byTab);
  static bool pressButtonByKey(Control& button);
  static bool accessKey(Form& f, char letter);
  static Control* accessKeyControl(Form& f, char letter);
  // The menu title Alt + the letter reaches where the window has no control of it: on the
  // window's own menu bar, else on the main window's for a window inside it; none when neither
  // has it.
  static Menu* accessKeyMenu(Form& f, char letter);
  static Menu* shortcutMenu(Form& f, int keyCode, int shift);
  static bool clickMenu(Menu& m);
  static Control* keyTarget(Form& f);
  static bool closeBox(Form& f);
  static bool activate(Form& f);
  static bool resize(Form& f, int width, int height, int windowState);
  // An arrow on an option: the focus moves to the previous or next option of its group, which is
  // chosen as by a click.
  static void arrowInGroup(OptionButton& from, bool forward);
  // What became of a stroke's KeyDown: the window went away meanwhile, a handler swallowed the
  // key (code 0), the control's own handling used it, or it is left to the window's rules.
  enum class KeyDown { Gone, Swallowed, Used, Left };
  // KeyDown of a stroke: the window's first when it previews the keys (or no control has the
  // focus), then the control's and, `withDefault`, the control's own handling of the key.
  static KeyDown keyDownPhase(Form& f, Control* c, int keyCode, int shift, bool withDefault);
  // KeyPress and the control's own handling of the character; the character the handlers left
  // (0 when one swallowed it or the window went away).
  static int pressChar(Form& f, Control* c, int keyAscii);
  static void keyUpPhase(Form& f, Control* c, int keyCode, int shift);

  // Raising the focus events of a control.
  static void raiseGotFocus(Control& c);
  static void raiseLostFocus(Control& c);
  static bool raiseValidate(Control& c);  // true when cancelled
  static int raiseKeyPress(Control& c, int keyAscii);
  static int raiseKeyDown(Control& c, int keyCode, int shift);
  static int raiseKeyUp(Control& c, int keyCode, int shift);
  static void raiseMouse(Control& c, bool down, int button, int shift);
  static void userClick(Control& c);
  static void userDblClick(Control& c);
  static bool keyDownDefault(Control& c, int keyCode, int shift);
  static void keyPressDefault(Control& c, int keyAscii);
};

// Timers.
void armTimer(Timer& t);
void disarmTimer(Timer& t);
void armTimersOf(Form& f);
void disarmTimersOf(Form& f);

// UTF-8 helpers: texts are UTF-8, positions and lengths count characters.
std::size_t utf8Length(std::string_view s);
std::size_t utf8Offset(std::string_view s, std::size_t chars);  // byte offset of character `chars`
std::string utf8Mid(std::string_view s, std::size_t start, std::size_t count);
std::vector<std::string> utf8Chars(std::string_view s);
// What an edit control can hold of a pasted or typed text: the NUL characters dropped (a box's
// text ends at none and no database column takes one) and every byte sequence that is not a
// character of well-formed UTF-8 (a lone UTF-16 surrogate as a careless converter writes it, a
// sequence cut short, an overlong form) one replacement character U+FFFD.
std::string editableText(std::string_view s);
// The workstation code of a character (Windows-1252) and back.
int ansiCode(std::string_view ch);
std::string ansiChar(int code);
// Case-insensitive comparison as the list boxes sort (Spanish letters folded).
int compareText(std::string_view a, std::string_view b);
std::string upper(std::string_view s);
// Editing of a one-line or multi-line text with a selection, as a text box does it. Positions
// count characters. Each returns true when the text changed.
struct TextEdit {
  std::string& text;
  int& selStart;
  int& selLength;
  void clamp();
  // Replaces the selection by `s`, cut to what `maxLength` (0: no limit) still allows.
  bool insert(std::string_view s, int maxLength);
  bool backspace();
  bool deleteForward();
  void caret(int position);
  void selectAll();
  // Left, Right, Home and End move the caret (a selection collapses to its near end); false for
  // any other key.
  bool caretKey(int keyCode);
};

// The access key of a caption: the letter after a single "&", upper-cased; 0 when none.
char accessKeyOf(std::string_view caption);

}  // namespace detail
}  // namespace forms
