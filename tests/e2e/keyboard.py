"""The virtual display's keyboard (xdotool) and the focus as the accessibility bus reports it:
what the walks with the keyboard alone press, and how they tell where each key has put the
focus. No pointer and no accessible action here: the bus is only read."""

import re
import subprocess
import time

from gi.repository import GLib

from desktop import Atspi, Failure, _children, _enabled, _name, _role, _shown, walk

# The roles that can hold the focus of a person's keys.
FOCUS_ROLES = {"push button", "toggle button", "check box", "radio button", "text", "password text", "combo box",
               "list", "list box", "table", "tree table", "tree", "page tab", "page tab list", "spin button",
               "date editor", "slider"}
QUIET = 1.5  # seconds a key may take to move the focus before the walk takes it as staying
SETTLE = 0.06  # seconds without another focus change after which the focus has arrived
# What the walk does not look inside for controls: the rows and cells of lists and grids.
LEAVES = {"table", "tree table", "tree", "list", "list box", "combo box", "spin button", "date editor"}


class Keys:
    """The virtual display's keyboard, and the focus as the accessibility bus reports it."""

    def __init__(self, d):
        self.d = d
        self.focused = []  # every object that took the focus since the last key, in order
        self.last = None  # the last object that took the focus
        self.listener = Atspi.EventListener.new(self._focus)
        self.listener.register("object:state-changed:focused")

    def _focus(self, event):
        if event.detail1:
            source = event.source
            try:
                parent = source.get_parent()
            except GLib.Error:  # gone already: a window that closed at once
                parent = None
            if self._left_grid(source, parent):
                return
            # A combo box's edit part stands for the combo box.
            self.last = parent if parent is not None and _role(parent) == "combo box" else source
            self.focused.append(self.last)

    def _left_grid(self, cell, grid):
        """Whether `cell` is the current cell of a grid that a key has just left for another
        control: the Qt view's table tells of its current cell taking the focus once more after
        that control has it (the cell also keeps the focused state). It counts only as the key's
        first news, or after its own grid or a cell of it."""
        if not self.focused or _role(cell) not in ("table cell", ""):
            return False
        before = self.focused[-1]
        try:
            return grid is None or (before != grid and before.get_parent() != grid)
        except GLib.Error:
            return True

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def key(self, *keys):
        self.pump()
        self.focused.clear()
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], env=self.d.env, check=True, timeout=30)

    def type(self, text):
        self.pump()
        self.focused.clear()
        subprocess.run(["xdotool", "type", "--delay", "20", text], env=self.d.env, check=True, timeout=30)

    def moved(self, within=QUIET):
        """The object that has the focus after the last key, once the focus has settled; None
        when it did not move."""
        deadline = time.monotonic() + within
        last, since = None, None
        while time.monotonic() < deadline:
            self.pump()
            if self.focused and self.focused[-1] is not last:
                last, since = self.focused[-1], time.monotonic()
            if last is not None and time.monotonic() - since > SETTLE:
                return last
            time.sleep(0.01)
        return last

    def current(self, controls):
        """What has the focus in a window that has just opened: the last object the bus said took
        it, else the control that says it has it."""
        found = []

        def look():
            self.pump()
            if self.focused and self.focused[-1] in controls:
                found.append(self.focused[-1])
            else:
                found.extend(a for a in controls if a.get_state_set().contains(Atspi.StateType.FOCUSED))
            return bool(found)

        return found[0] if self.d.shows_within(look, 3) else None

    # ---- A person's moves with the keys alone, each waiting on what the bus reports.
    def tab_to(self, window, match, what, back=False):
        """Presses Tab (Shift+Tab when `back`) until the focus is on a control of `window` that
        `match` accepts (no key at all when it is there already); returns that control."""
        self.pump()
        if self.last is not None and match(self.last) and has_focus(self.last):
            return self.last
        passed = []
        for _ in range(len(controls_of(window)) + 2):
            self.key("shift+Tab" if back else "Tab")
            now = self.moved()
            if now is not None and match(now):
                return now
            passed.append(described(now) if now is not None else "nothing")
        raise Failure(self.d.failed(f"{'Shift+Tab' if back else 'Tab'} never reaches {what} in {window.what}; "
                                    f"it goes {', '.join(passed)}"))

    def press(self, window, match, what):
        """Presses a button of `window` (or any control a press acts on) with Alt and its letter
        when it has one no other control on show shares, else reached by Tab and pressed with
        Space."""
        controls = [a for a in controls_of(window) if _enabled(a)]
        button = next((a for a in controls if match(a)), None)
        letter = letter_of(button) if button is not None else None
        if letter and [letter_of(a) for a in controls].count(letter) == 1:
            self.key(f"alt+{letter}")
        else:
            self.tab_to(window, match, what)
            self.key("space")
        self.d.picture(f"press {what}")

    def choose(self, combo, text):
        """Chooses `text` in the drop-down list `combo`, which has the focus, as a person does
        without opening it: its first letter, again until the list shows it (each press goes
        on to the next item with that letter)."""
        items = [a for a in walk(combo, shown_only=False) if _role(a) == "list item"]
        for _ in range(len(items) + 1):
            shown = _name(combo)
            if shown == text:
                self.d.picture(f"choose {text}")
                return
            self.type(text[0])
            self.d.shows_within(lambda: _name(combo) != shown, 3)
        raise Failure(self.d.failed(f"typing {text[0]!r} in {described(combo)} never shows {text!r}"))

    def answer(self, message_start, button):
        """Waits for the message box whose message starts with `message_start`, presses its
        `button` and returns the whole message."""
        box = self.d.box()
        message = " ".join(box.texts())
        if not message.startswith(message_start):
            raise Failure(self.d.failed(f"the box says {message!r}, not {message_start!r}…"))
        self.press(box, named(button, "push button"), f"{button} of the box")
        self.d.wait_until(lambda: not _shown(box.acc) or box.acc.get_index_in_parent() < 0,
                          f"the box {message_start!r} to close")
        return message

    def menu(self, path):
        """Chooses an item of the main window's menu bar by its path ("Zentrolia > Captura"):
        Alt and the menu's letter, then the arrows down to each item (Right into a submenu)
        and Enter."""
        parts = [p.strip() for p in path.split(">")]
        bar = self.d.find("", role="menu bar")
        top = bar.find(parts[0], role=("menu item", "menu"))
        letter = letter_of(top.acc)
        if not letter:
            raise Failure(f"the menu {parts[0]!r} has no letter")
        menu = top.acc
        # One press opens it, whatever the keys before it.
        self.key(f"alt+{letter}")
        self.d.wait_until(lambda: any(_shown(a) for a in _items(menu)),
                          f"Alt+{letter.upper()} to open the menu {parts[0]!r}")
        for i, part in enumerate(parts[1:]):
            items = [a for a in _items(menu) if _enabled(a)]
            item = next((a for a in items if _name(a).split("\t")[0] == part), None)
            if item is None:
                raise Failure(self.d.failed(f"the menu {_name(menu)!r} has no item {part!r}"))
            for _ in range(len(items)):
                if has_focus(item):
                    break
                self.key("Down")
                self.moved()
            else:
                raise Failure(self.d.failed(f"Down never reaches {part!r} in the menu {_name(menu)!r}"))
            if i < len(parts) - 2:
                self.key("Right")
                self.d.wait_until(lambda: any(_shown(a) for a in _items(item)), f"the menu {part!r}")
                menu = item
        self.d.picture(f"menu {path}")
        self.key("Return")


def _items(menu):
    """The items of a menu of the menu bar or of a submenu, in their order."""
    out = []
    for c in _children(menu):
        if _role(c) == "popup menu":
            out.extend(_items(c))
        elif _role(c) in ("menu item", "menu"):
            out.append(c)
    return out


def has_focus(acc):
    try:
        return acc.get_state_set().contains(Atspi.StateType.FOCUSED)
    except GLib.Error:
        return False


def named(name, role=None):
    """A match for Keys.tab_to: the control named `name` (a combo box, which shows what it holds,
    also by what it is for), of the role given."""
    def match(acc):
        if role is not None and _role(acc) not in ((role,) if isinstance(role, str) else role):
            return False
        return name == _name(acc) or (_role(acc) == "combo box" and name == (acc.get_description() or ""))
    return match


def described(acc):
    return f"{_role(acc)} {_name(acc)!r}"


def dead(acc):
    """Why a control cannot hold the focus (disabled, not showing), or None."""
    if not _enabled(acc):
        return "disabled"
    if not _shown(acc):
        return "not showing"
    return None


def controls_of(window):
    """The controls the window shows that could take the focus, not looking inside lists, grids,
    combo boxes and pickers (an edit part inside one stands for it)."""
    out = []

    def visit(acc):
        for c in _children(acc):
            if not _shown(c):
                continue
            role = _role(c)
            if role in FOCUS_ROLES:
                out.append(c)
            if role in LEAVES:
                out.extend(g for g in walk(c) if g is not c and _role(g) in ("text", "spin button"))
            else:
                visit(c)

    visit(window.acc)
    return out


def letter_of(acc):
    """The letter Alt presses a button with (its caption's marked letter), or None."""
    try:
        action = acc.get_action_iface()
        binding = (action.get_key_binding(0) if action is not None else "") or ""
    except (GLib.Error, TypeError):
        return None
    m = re.search(r"alt[>+]\s*([0-9a-z])", binding, re.IGNORECASE)
    return m.group(1).lower() if m else None


def text_of(acc):
    try:
        return Atspi.Text.get_text(acc, 0, -1) or ""
    except (GLib.Error, TypeError):
        return _name(acc)
