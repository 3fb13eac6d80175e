"""The administrator works every window his menu opens with the keyboard alone: Tab goes round
every control and Shift+Tab back, the focus never resting on a control that is disabled or not
showing and coming back to where it started; a date typed into each date picker as dd/mm/yyyy
and as ddmmyyyy reads back as typed; and Alt with each button's letter presses that button. The
keys come from the virtual display's keyboard (xdotool); what has the focus, and what each
control shows, is read over the accessibility bus."""

import datetime
import re
import sys
import time
import unittest

import desktop
from desktop import Desktop, Element, _enabled, _name, _role
from keyboard import Keys, controls_of, dead, described, letter_of, text_of
from people import sign_in
from walk_test import CLOSING, close_above, close_all_but, menu_leaves, open_item, window_set

# The buttons whose letter the walk does not press: they write, print or send, by window (the
# menu's path) and caption. A button of a window not named here is pressed.
NOT_PRESSED = {
    "Configuración Inicial > Catálogo de Modelos": ("Imprimir",),
    "Configuración Inicial > Catálogo de Colores": ("Imprimir",),
    "Configuración Inicial > Importar Prospectos": ("Importar",),
    "Zentrolia > Impresión del Zentrolia": ("Imprimir",),
    "Zentrolia > Reporte de Zentrolia x Fecha": ("Imprimir",),
    "Zentrolia > Reporte de Zentrolia por Cliente": ("Imprimir",),
    "Zentrolia > Reporte de Zentrolia x Localidad": ("Imprimir",),
}

# Windows whose own rule sends the focus back on the way round: Tab comes back to a stop it has
# passed, not to where it started, and the round ends there.
OWN_ROUNDS = {
    "Configuración Inicial > Equipamiento de Unidades":
        "leaving Presentación with no model's code sends the focus back to the code",
}
DATE = re.compile(r"^(\d\d)/(\d\d)/(\d{4})$")


class Walk:
    def __init__(self, d, keys, path, window, problems, log):
        self.d, self.keys, self.path, self.window = d, keys, path, window
        self.problems, self.log = problems, log
        self.pickers = []
        self.controls = controls_of(window)

    def problem(self, what):
        self.problems.append(f"{self.path} ({self.window.name}): {what}")

    def gone(self):
        return self.window.acc not in window_set(self.d)

    def boxes_above(self, kept):
        return [a for a in window_set(self.d) if a not in kept]

    # ---- Tab round and back.
    def tab_round(self):
        start = self.keys.current(self.controls)
        if start is None:
            self.problem("the window opened with the focus on none of its controls")
            return
        bound = sum(1 for a in self.controls if _enabled(a)) + 2
        forward = [start]
        kept = window_set(self.d)
        for _ in range(bound):
            self.keys.key("Tab")
            now = self.keys.moved()
            if self.boxes_above(kept):
                self.problem(f"Tab from {described(forward[-1])} brought a box: "
                             f"{' '.join(Element(self.d, self.boxes_above(kept)[0], 'box').texts())!r}")
                self.settle(kept, last_button=True)
                return
            if now is None:
                if len(forward) > 1 or bound > 3:
                    self.problem(f"Tab stays on {described(forward[-1])}")
                else:
                    self.log.append(f"{self.path}: one stop, {described(start)}")
                return
            why = dead(now)
            if why:
                self.problem(f"Tab rests on {described(now)}, {why}")
            if _role(now) in ("spin button", "date editor") and DATE.match(text_of(now)) and now not in self.pickers:
                self.pickers.append(now)
                self.typed_dates(now)
            if now is start:
                break
            if now in forward and self.path in OWN_ROUNDS:
                self.log.append(f"{self.path}: Tab goes round from {described(now)}: {OWN_ROUNDS[self.path]}")
                return
            forward.append(now)
        else:
            self.problem(f"Tab never comes back to {described(start)} (stops: "
                         f"{', '.join(described(a) for a in forward)})")
            return
        backward = [start]
        for _ in range(len(forward)):
            self.keys.key("shift+Tab")
            now = self.keys.moved()
            if now is None:
                self.problem(f"Shift+Tab stays on {described(backward[-1])}")
                return
            why = dead(now)
            if why:
                self.problem(f"Shift+Tab rests on {described(now)}, {why}")
            backward.append(now)
        want = [start] + forward[:0:-1] + [start]
        if backward != want:
            self.problem("Shift+Tab goes " + " < ".join(described(a) for a in backward) +
                         ", Tab went " + " > ".join(described(a) for a in forward + [start]))
        self.log.append(f"{self.path}: {len(forward)} stops, {len(self.pickers)} date pickers")

    # ---- Dates typed into a picker, reached by Tab: its first part, the day, is selected.
    def typed_dates(self, picker):
        shown = DATE.match(text_of(picker))
        day = datetime.date(int(shown[3]), int(shown[2]), int(shown[1]))
        step = datetime.timedelta(days=41)
        first, second = (day - step, day - 2 * step) if day.year >= 2000 else (day + step, day + 2 * step)
        for date, typed in ((first, first.strftime("%d/%m/%Y")), (second, second.strftime("%d%m%Y"))):
            if date is second:
                # Back into the picker with Tab, its day selected again.
                self.keys.key("shift+Tab")
                self.keys.moved()
                self.keys.key("Tab")
                if self.keys.moved() is not picker:
                    self.problem(f"Shift+Tab and Tab from {described(picker)} do not come back to it")
                    return
            self.keys.type(typed)
            want = date.strftime("%d/%m/%Y")
            if not self.d.shows_within(lambda: text_of(picker) == want, 3):
                self.problem(f"the date picker {_name(picker)!r} typed {typed!r} reads {text_of(picker)!r}")

    # ---- The buttons' letters.
    def letters(self):
        buttons = [a for a in self.controls if _role(a) == "push button" and _enabled(a)]
        by_letter = {}
        for b in buttons:
            letter = letter_of(b)
            if letter:
                by_letter.setdefault(letter, []).append(b)
        for letter, same in by_letter.items():
            if len(same) > 1:
                self.problem(f"Alt+{letter.upper()} marks " + ", ".join(repr(_name(b)) for b in same))
        skipped = NOT_PRESSED.get(self.path, ())
        pressed = []
        for letter, same in by_letter.items():
            name = _name(same[0])
            if name in skipped:
                self.log.append(f"{self.path}: not pressed: {name!r} (Alt+{letter.upper()})")
            else:
                pressed.append((letter, same[0]))
        pressed.sort(key=lambda p: _name(p[1]) in CLOSING)
        for letter, button in pressed:
            if self.gone():
                return
            self.press(letter, button)

    def press(self, letter, button):
        name = _name(button)
        kept = window_set(self.d)
        self.keys.key(f"alt+{letter}")

        def shows():
            self.keys.pump()
            return button in self.keys.focused or self.gone() or bool(self.boxes_above(kept))

        if not self.d.shows_within(shows, 5):
            self.problem(f"Alt+{letter.upper()} does not press {name!r}")
            return
        self.log.append(f"{self.path}: Alt+{letter.upper()} pressed {name!r}")
        self.settle(kept, last_button=name not in CLOSING)
        if name in CLOSING and not self.d.shows_within(self.gone, desktop.WAIT):
            self.problem(f"Alt+{letter.upper()} on {name!r} leaves the window open")

    def settle(self, kept, last_button):
        """Closes what a key brought above the window: a box answered with its last button (its
        "No" or "Cancelar"), or with its first where the window is being left; another window
        closed."""
        close_above(self.d, kept, -1 if last_button else 0)


class KeyboardWalk(unittest.TestCase):
    def test_every_window_of_the_menu_with_the_keyboard(self):
        with Desktop("keys") as d:
            sign_in(d, "ADMIN", "admin123")
            main = d.windows()[0]
            keys = Keys(d)
            enabled = [path for path, on in menu_leaves(d) if on]
            started = time.monotonic()
            problems, log = [], []
            for path in enabled:
                print(f"{time.monotonic() - started:6.1f} s  {path}", file=sys.stderr)
                for what in open_item(d, path):
                    if isinstance(what, str):
                        log.append(f"{path}: {what}")
                        continue
                    w = Walk(d, keys, path, what, problems, log)
                    w.tab_round()
                    if not w.gone():
                        w.letters()
                close_all_but(d, main)
            print(f"{time.monotonic() - started:6.1f} s  done", file=sys.stderr)
            print("\n".join(log), file=sys.stderr)
            self.assertFalse(problems, "with the keyboard alone:\n  " + "\n  ".join(problems))


if __name__ == "__main__":
    unittest.main()
