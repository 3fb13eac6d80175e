"""The administrator opens every window the main menu opens for him, and every control those
windows show carries an accessible name: a screen reader, or any assistive tool, can tell each
of them. The test lists every control found without one."""

import sys
import time
import unittest

import desktop
from desktop import Desktop, Element, Failure, CONTROL_ROLES, _children, _enabled, _name, _role, _shown, walk
from people import re_identify, sign_in

REIDENTIFY = "Introduzca Usuario y Contraseña"
# Roles that are parts of the desktop's own furniture, not of a window's controls: the window's
# client areas, the MDI area, scroll bars, the cells of lists and grids (their text is their name,
# and an empty cell is no control).
NOT_CONTROLS = {"filler", "layered pane", "scroll pane", "scroll bar", "table cell", "list item",
                "table column header", "table row header", "column header", "row header", "separator",
                "viewport", "unknown", "tool tip", "popup menu"}


def menu_leaves(d):
    """Every item of the main window's menus: (path, enabled), leaves only, menu order."""
    bar = d.find("", role="menu bar")
    leaves = []
    for top in _children(bar.acc):
        title = _name(top)
        if title == "Salir":
            continue

        def items(node, path):
            for c in _children(node):
                if _role(c) == "popup menu":
                    items(c, path)
                elif _role(c) in ("menu item", "menu"):
                    name = _name(c).split("\t")[0]
                    if any(_role(g) == "popup menu" for g in _children(c)):
                        items(c, path + [name])
                    elif name:
                        leaves.append((" > ".join(path + [name]), _enabled(c)))

        items(top, [title])
    return leaves


def unnamed_controls(window):
    """The controls of `window` without an accessible name, each as its role and the names of
    the objects it sits in."""
    out = []

    def visit(acc, chain, after):
        role = _role(acc)
        name = _name(acc).strip()
        # The corner of a grid with record selectors, where its two headers meet, is no control.
        corner = role == "panel" and chain and _role(acc.get_parent()) in ("table", "tree table") and \
            acc.get_child_count() == 0
        if role in CONTROL_ROLES and role not in NOT_CONTROLS and not name and not corner:
            where = " / ".join(c for c in chain[1:] if c) or "the window"
            out.append(f"{role} in {where}" + (f", after {after}" if after else ""))
        previous = ""
        for c in _children(acc):
            if _shown(c):
                visit(c, chain + [name], previous)
                if _name(c).strip():
                    previous = f"{_role(c)} {_name(c).strip()!r}"

    visit(window.acc, [], "")
    return out


class Walk(unittest.TestCase):
    def test_every_window_of_the_menu_names_every_control(self):
        with Desktop("walk") as d:
            sign_in(d, "ADMIN", "admin123")
            main = d.windows()[0]
            leaves = menu_leaves(d)
            enabled = [path for path, on in leaves if on]
            self.assertIn("Zentrolia > Captura", enabled, f"the administrator's menu: {leaves}")

            started = time.monotonic()
            problems = []
            seen = []
            for path in enabled:
                print(f"{time.monotonic() - started:6.1f} s  {path}", file=sys.stderr)
                opened = open_item(d, path)
                for what in opened:
                    if isinstance(what, str):
                        seen.append(f"{path}: {what}")
                        continue
                    seen.append(f"{path}: window {what.name!r}")
                    if not what.name.strip():
                        problems.append(f"{path}: a window without a caption")
                    for u in unnamed_controls(what):
                        problems.append(f"{path}: window {what.name!r}: {u}")
                close_all_but(d, main)
            print("\n".join(seen), file=sys.stderr)
            self.assertFalse(problems, "controls without an accessible name:\n  " + "\n  ".join(problems))


def window_set(d):
    """The windows on the screen: those of their own and those inside the main window."""
    out = []
    for a in _children(d.app):
        # Menus and tips that come and go are no windows.
        if not _shown(a) or _role(a) not in ("frame", "dialog", "alert", "filler"):
            continue
        out.append(a)
        for pane in walk(a, max_depth=3):
            if _role(pane) == "layered pane":  # the main window's area of windows
                out.extend(w for w in _children(pane) if _shown(w) and _role(w) in ("frame", "internal frame"))
    return out


def open_item(d, path, user="ADMIN", password="admin123"):
    """Chooses the menu item and follows what it opens (re-identification as `user` included):
    the new windows as Elements and the boxes' messages as texts."""
    before = window_set(d)
    d.menu(path)
    found = []
    wait = desktop.WAIT
    while True:
        new = []

        def changed():
            new[:] = [a for a in window_set(d) if a not in before]
            return bool(new)

        if not d.shows_within(changed, wait):
            if not found:
                found.append("nothing")
            return found
        acc = new[0]
        if _name(acc) == REIDENTIFY:
            re_identify(d, user, password)
            d.wait_until(lambda: acc not in window_set(d), "the re-identification to close")
            wait = desktop.WAIT
        elif _name(acc) == "Velquor":
            box = Element(d, acc, "the message box")
            found.append(f"box {' '.join(box.texts())!r}")
            buttons = [a for a in walk(acc) if _role(a) == "push button"]
            Element(d, buttons[0], "the box's first button").click()
            d.wait_until(lambda: acc not in window_set(d), "the box to close")
            wait = 3  # a window may follow the box
        else:
            window = Element(d, acc, f"window {_name(acc)!r}")
            d.picture(f"{path} {window.name}")
            found.append(window)
            return found


# The buttons that leave a window (the keyboard walk presses them last).
CLOSING = ("Salir", "Cerrar", "Regresar", "Cancelar")


def close_above(d, kept, box_button=0):
    """Closes every window on the screen but those `kept`, front first, as a person would: its
    closing button when it has one, else its close box; a message box (one a close asks, or one
    that came) is answered with its button `box_button` (0 the first, -1 the last)."""
    for _ in range(10):
        others = [a for a in window_set(d) if a not in kept]
        if not others:
            return
        acc = others[-1]
        buttons = [a for a in walk(acc) if _role(a) == "push button" and _enabled(a)]
        if _name(acc) == "Velquor":
            # "Desea Cerrar la Ventana?" and the like.
            answer = buttons[box_button]
            Element(d, answer, f"{_name(answer)!r} of the box").click()
        else:
            closing = [b for b in buttons if _name(b) in CLOSING]
            if closing:
                Element(d, closing[0], f"{_name(closing[0])!r} of window {_name(acc)!r}").click()
            else:
                d.close(Element(d, acc, f"window {_name(acc)!r}"))
        d.wait_until(lambda: acc not in window_set(d) or any(_name(a) == "Velquor" and a != acc for a in window_set(d)),
                     f"the window {_name(acc)!r} to close")
    raise Failure(d.failed("the windows would not close"))


def close_all_but(d, main):
    """Closes every window but the main one; a box a close asks is answered with its first button."""
    close_above(d, [main.acc])


if __name__ == "__main__":
    unittest.main()
