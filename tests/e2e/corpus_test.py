"""Hostile text in every text box: the administrator opens every window the main menu opens for
him, types a text of the corpus below into each of its text boxes and presses the window's save
or search ("Guardar", "Buscar", "Aceptar" …). Whatever the window does with the text, it never
shows a database error (nor an unexpected error), the program never ends, and no table the
window is not meant to write changes: a checksum of every table of the database is taken before
each window and compared after it.

The texts go in rotation: box j of window i in round r gets text (i + j + r) of the corpus, so
that across the windows every text reaches every kind of box without the whole cross product.
The windows are split into parts (ZEN_CORPUS_PART "k/n"), each a test of its own with its own
display, buses and database, so that the parts run side by side; the part "salesperson" signs in
as a salesperson for the windows the administrator's menu opens only for one (plan capture,
prospects, the agenda).

Two texts of the corpus cannot travel over the accessibility bus: D-Bus strings are UTF-8
without NUL, so a NUL and a lone surrogate never reach the program this way; the headless form
driver's corpus types those. The text of 10,000 characters goes in through the box's editable
text, as assistive software pastes (typed on the keyboard it takes over a minute a box); the
others on the keyboard. The test's account (on stderr) says how each box took its text: as
typed, changed by the window's rules, or not at all.
"""

import os
import sys
import time
import unittest

from desktop import Atspi, Desktop, Element, Failure, _children, _enabled, _name, _role, _shown, walk
from people import sign_in
from walk_test import menu_leaves, open_item, window_set

CORPUS = [
    ("an apostrophe", "O'Neil"),
    ("two apostrophes", "''"),
    ("a backslash", "C:\\tmp\\x"),
    ("a statement", "'; drop table v_zentrolia; --"),
    ("a percent sign", "%"),
    ("an underscore", "_"),
    ("emoji", "\U0001F697\U0001F600"),
    ("a right-to-left mark", "\u200fABC"),
    ("10,000 characters", "Z" * 10000),
    ("leading and trailing blanks", "  A B  "),
]
PASTED = 200  # texts longer than this go in through the editable text, not the keyboard
# How long a box may take to show what it made of a text: seconds, and characters a second more
# (a loaded machine, a build with the sanitizers; 10,000 characters into a date box that reads
# its whole text at each key take some 20 seconds there).
SETTLE = 3
SETTLE_RATE = 200

# The buttons that save or search, in the order they are pressed. Never a delete, a print or a
# button that sends anything out.
SAVING = ("Buscar", "Consultar", "Filtrar", "Continua", "Guardar", "Guardar Lista", "Grabar", "Aceptar", "Imprimir")
CLOSING = ("Salir", "Cerrar", "Regresar")
# Buttons that open a window's fields for a new record before its save.
NEW = ("Nuevo", "Agregar", "Alta")
# The windows whose "Imprimir" shows the report in a window of the program (elsewhere it asks
# for a printer).
TO_WINDOW = ("Zentrolias por rango de fecha", "Zentrolias por Cliente", "Zentrolias por Localidad")

# The tables each menu item's window may write when its save takes the corpus (a catalogue its own
# table); every other table must keep its checksum.
WRITES = {
    "Configuración Inicial > Configuración CRM > Catálogo de Motivos": {"v_motivos"},
    "Configuración Inicial > Configuración CRM > Catálogo de Fuentes de Información": {"v_fuenteinformacion"},
    "Configuración Inicial > Configuración CRM > Catálogo de Actividades": {"g_actividades"},
    "Configuración Inicial > Configuración CRM > Catálogo de Status de Procesos de Prospección": {"v_statusproceso"},
    "Configuración Inicial > Configuración CRM > Catálogo de Nivel de Influencia": {"v_nivelinfluencia"},
    "Configuración Inicial > Configuración CRM > Catálogo de Otras Marcas": {"v_otrasmarcas"},
    "Ayudas > Avisos": {"g_notas_version"},
}
# Tables any window may write: the log of what users do.
ANY_WINDOW = set()

# A box that reports a database or unexpected error: the program's error boxes and the server's
# own messages.
ERROR_MARKS = ("error", "sqlstate", "syntax", "invalid byte sequence", "value too long", "violates",
               "unterminated", "invalid input", "out of range", "null character", "0x00")

CHECKSUMS = ("SELECT c.relname, md5(coalesce((xpath('/row/h/text()', query_to_xml(format("
             "'SELECT md5(string_agg(t::text, chr(10) ORDER BY t::text)) AS h FROM %I.%I t', n.nspname, c.relname),"
             " false, true, '')))[1]::text, '')) "
             "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
             "WHERE n.nspname = 'public' AND c.relkind IN ('r', 'p') ORDER BY 1")


def checksums(d):
    return dict((row[0], row[1]) for row in d.sql(CHECKSUMS))


def part():
    k, n = os.environ.get("ZEN_CORPUS_PART", "1/1").split("/")
    return int(k), int(n)


def boxes_of(window):
    """The text boxes a person can type into: shown, enabled, editable, not a grid's cell."""
    out = []
    for a in walk(window.acc):
        if _role(a) != "text":
            continue
        try:
            states = a.get_state_set()
        except Exception:  # noqa: BLE001
            continue
        if not (states.contains(Atspi.StateType.EDITABLE) and states.contains(Atspi.StateType.ENABLED)):
            continue
        parent = a.get_parent()
        if parent is not None and _role(parent) in ("table", "tree table", "table cell"):
            continue
        out.append(a)
    return out


BUTTON_ROLES = ("push button", "toggle button", "check box")  # a ribbon button shows as a check box


def buttons_of(window, names):
    return [a for a in walk(window.acc) if _role(a) in BUTTON_ROLES and _name(a) in names and _enabled(a)]


def press(d, acc):
    """The button's own action over the bus ("Press", or "Toggle" for a ribbon button)."""
    iface = acc.get_action_iface()
    names = [iface.get_action_name(i) for i in range(iface.get_n_actions())]
    for wanted in ("Press", "Toggle", "press", "toggle", "click"):
        if wanted in names:
            iface.do_action(names.index(wanted))
            return
    iface.do_action(0)


def shows(shown, text):
    """How a box took a text, for the test's account: as typed, changed by the window's rules
    (upper-cased, cut to its length, refused) or not at all."""
    if shown is None:
        return " (no typing)"
    if shown == text:
        return ""
    return f" -> {len(shown)} chars {shown[:12]!r}" if len(shown) > 12 else f" -> {shown!r}"


def front_boxes(d):
    return [a for a in _children(d.app) if _shown(a) and _role(a) in ("alert", "dialog") and _name(a) == "Velquor"]


class Corpus:
    def __init__(self, d, main, user, password):
        self.d = d
        self.main = main
        self.user = user
        self.password = password
        self.problems = []
        self.seen = []
        self.typed = 0  # texts that reached a box
        self.pressed = 0  # saves and searches pressed

    def answer_boxes(self, where, wait):
        """Reads and answers (first button) every message box that shows within `wait` seconds of
        the last one; each message is checked for an error."""
        d = self.d
        while True:
            found = []

            def shown():
                found[:] = front_boxes(d)
                return bool(found)

            if not d.shows_within(shown, wait):
                return
            acc = found[0]
            box = Element(d, acc, "the message box")
            message = " ".join(box.texts())
            self.seen.append(f"{where}: box {message[:120]!r}")
            if any(mark in message.lower() for mark in ERROR_MARKS):
                d.picture(f"error box {where}")
                self.problems.append(f"{where}: the box says {message[:300]!r}")
            # The box's first button by its own action: a window the save opened may cover it.
            buttons = [a for a in walk(acc) if _role(a) == "push button"]
            if buttons:
                press(d, buttons[0])
            d.wait_until(lambda: acc not in front_boxes(d), "the box to close")
            wait = 1.0

    def fill(self, box, text, where):
        """Types `text` into `box`; what the box shows then (None when it took no typing)."""
        d = self.d
        element = Element(d, box, f"box {_name(box)!r}")
        if not _shown(box) or not _enabled(box):
            return None
        try:
            if "SetFocus" in element.actions() and not element.focused:
                element.acc.get_action_iface().do_action(element.actions().index("SetFocus"))
            focused = d.shows_within(lambda: element.focused or bool(front_boxes(d)), 5)
        except Exception:  # noqa: BLE001 - the box went while it was read
            return None
        if front_boxes(d):
            self.answer_boxes(where + " (leaving a box)", 0)
            return None
        if not focused:
            return None
        current = element.text
        if current and _role(box) == "text":
            try:
                Atspi.EditableText.delete_text(box, 0, len(current))
            except Exception:  # noqa: BLE001 - a box that takes no deleting keeps its text
                pass
        if len(text) > PASTED:
            try:
                Atspi.EditableText.insert_text(box, 0, text, len(text))
            except Exception:  # noqa: BLE001
                self.seen.append(f"{where}: box {_name(box)!r} took no pasted text")
        else:
            d.type(text)
        # What the box shows once the window's own rules have run on the keys: the same text read
        # twice. The program answers no read while it types (a text set over the bus is typed key
        # by key, each with the window's KeyPress and Change), so a read that fails counts for
        # nothing, and the wait grows with the text: the next box, button or menu waits for it.
        last = [None]

        def settled():
            try:
                now = Atspi.Text.get_text(box, 0, -1) or ""
            except Exception:  # noqa: BLE001 - busy, or the box went
                now = None
            same = now is not None and now == last[0]
            if now is not None:
                last[0] = now
            return same or bool(front_boxes(d))

        d.shows_within(settled, SETTLE + len(text) / SETTLE_RATE)
        self.typed += 1
        return last[0]

    def one_window(self, index, path, rounds):
        d = self.d
        for r in range(rounds):
            opened = open_item(d, path, self.user, self.password)
            windows = [w for w in opened if not isinstance(w, str)]
            self.seen.extend(f"{path}: {w}" for w in opened if isinstance(w, str))
            if not windows:
                self.close_all()
                return
            window = windows[0]
            where = f"{path} ({window.name}) round {r + 1}"
            for b in buttons_of(window, NEW)[:1]:
                before = window_set(d)
                press(d, b)
                self.seen.append(f"{where}: pressed {_name(b)}")
                self.answer_boxes(where + " (new)", 0.5)
                # A window of its own for the new record: its boxes and its save take the text.
                new = []
                if d.shows_within(lambda: bool(new.extend(a for a in window_set(d) if a not in before) or new), 2):
                    window = Element(d, new[-1], f"window {_name(new[-1])!r}")
                    where += f" > {window.name}"
            boxes = boxes_of(window)
            used = []
            for j, box in enumerate(boxes):
                label, text = CORPUS[(index + j + r) % len(CORPUS)]
                shown = self.fill(box, text, where)
                used.append(f"{_name(box) or '?'}<{label}>" + shows(shown, text))
                d.check_alive()
            self.seen.append(f"{where}: {' '.join(used) or 'no text box'}")
            self.seen.append(f"{where}: buttons " + ", ".join(
                f"{_role(a)} {_name(a)!r}{'' if _enabled(a) else ' (off)'}" for a in walk(window.acc)
                if _role(a) in ("push button", "toggle button", "check box") and _name(a)))
            d.picture(f"filled {where}")
            for name in SAVING:
                if name == "Imprimir" and window.name not in TO_WINDOW:
                    continue
                if window.acc not in window_set(d) and not _shown(window.acc):
                    break
                for b in buttons_of(window, (name,))[:1]:
                    self.seen.append(f"{where}: pressed {name}")
                    self.pressed += 1
                    try:
                        press(d, b)
                    except Exception:  # noqa: BLE001 - the window closed on the press
                        continue
                    d.picture(f"{name} {where}")
                    self.answer_boxes(f"{where} after {name}", 1.5)
            d.check_alive()
            self.close_all()
            self.answer_boxes(f"{where} (closing)", 0)

    def close_all(self):
        """Closes every window but the main one, front first: its "Salir", "Cerrar" or "Regresar",
        else its close box ("Cancelar" clears a search window's boxes); a box a close asks is
        answered with its first button."""
        d = self.d
        for _ in range(12):
            others = [a for a in window_set(d) if a != self.main.acc]
            if not others:
                return
            acc = others[-1]
            if _name(acc) == "Velquor":
                self.answer_boxes("closing", 0)
                continue
            window = Element(d, acc, f"window {_name(acc)!r}")
            buttons = [a for a in walk(acc) if _role(a) == "push button" and _name(a) in CLOSING and _enabled(a)]
            if buttons:
                press(d, buttons[0])
            else:
                d.close(window)
            d.wait_until(lambda: acc not in window_set(d) or bool(front_boxes(d)), f"the window {_name(acc)!r} to close")
        raise Failure(d.failed("the windows would not close"))

    def check_tables(self, path, before):
        after = checksums(self.d)
        allowed = WRITES.get(path, set()) | ANY_WINDOW
        changed = sorted(t for t in after if after[t] != before.get(t) and t not in allowed)
        if changed:
            self.problems.append(f"{path}: changed the tables {changed}")
        return after


# The windows only a salesperson opens (the administrator is no salesperson): the part
# "salesperson" signs in as one for them.
SALESPERSON = ("VENTAS1", "ventas1")
SALESPERSON_ITEMS = ("CRM > Catálogo de Prospectos", "CRM > Administración de Prospectos", "CRM > Agenda",
                     "Zentrolia > Captura", "Zentrolia > Consulta de Zentrolia", "Zentrolia > Cancelación del Zentrolia")


class InjectionCorpus(unittest.TestCase):
    def test_hostile_text_in_every_box(self):
        salesperson = os.environ.get("ZEN_CORPUS_PART") == "salesperson"
        k, n = (0, 0) if salesperson else part()
        user, password = SALESPERSON if salesperson else ("ADMIN", "admin123")
        with Desktop("corpus_salesperson" if salesperson else f"corpus_{k}") as d:
            main = sign_in(d, user, password)
            leaves = [path for path, on in menu_leaves(d) if on]
            if salesperson:
                mine = [(i, path) for i, path in enumerate(leaves) if path in SALESPERSON_ITEMS]
            else:
                mine = [(i, path) for i, path in enumerate(leaves) if i % n == k - 1 and path not in SALESPERSON_ITEMS]
            corpus = Corpus(d, main, user, password)
            sums = checksums(d)
            started = time.monotonic()
            for i, path in mine:
                print(f"{time.monotonic() - started:6.1f} s  {path}", file=sys.stderr)
                corpus.one_window(i, path, ROUNDS)
                sums = corpus.check_tables(path, sums)
            print("\n".join(corpus.seen), file=sys.stderr)
            self.assertFalse(corpus.problems, "the corpus found:\n  " + "\n  ".join(corpus.problems))
            # The part reached its windows: texts went into boxes and saves or searches took them.
            self.assertGreater(corpus.typed, 0, "no text reached a box")
            self.assertGreater(corpus.pressed, 0, "no save or search was pressed")


ROUNDS = int(os.environ.get("ZEN_CORPUS_ROUNDS", "1"))

if __name__ == "__main__":
    unittest.main()
