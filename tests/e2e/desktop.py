"""The real program on a desktop of its own, driven the way assistive software drives it.

`Desktop` starts a virtual display (Xvfb), a private session bus, the desktop's accessibility
bus and the program built in the same build tree, on a fresh copy of the demo database in the
test cluster, in a working folder that holds the demo installation. It finds what the program
shows by the accessible names the Qt view gives its windows and controls, acts on them with the
mouse and the keyboard of the virtual display (through the accessibility bus's own event
synthesiser), and reads what they show. Every step leaves a picture of the screen under the
build tree's artifacts/e2e/<test>/.

Every wait is bounded: a thing that does not show in time fails the test with a message naming
it, a picture of the screen and the program's tree of accessible objects beside the pictures.
Nothing sleeps for a fixed time; waits poll what the screen shows.
"""

import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def setting(name):
    value = os.environ.get(name)
    if not value:
        raise RuntimeError(f"{name} is not set: run the end-to-end tests through ctest")
    return value


PSQL = "/usr/lib/postgresql/15/bin/psql"
APP_NAME = "Zentrolia"
WAIT = 30.0  # seconds any one thing may take to show (a build with the sanitizers, a busy machine)
TEST_TIME = 480  # seconds a whole test may take on a busy or small machine (ctest stops it at 540)
START_WAIT = 60.0  # the program's start (a build with the sanitizers starts slowly)

# Key names of the keyboard, as X names them.
KEYS = {
    "Enter": 0xFF0D,
    "Escape": 0xFF1B,
    "Tab": 0xFF09,
    "Backspace": 0xFF08,
    "Delete": 0xFFFF,
    "Up": 0xFF52,
    "Down": 0xFF54,
    "Left": 0xFF51,
    "Right": 0xFF53,
    "Home": 0xFF50,
    "End": 0xFF57,
    "F4": 0xFFC1,
    "Space": 0x20,
}

# The roles of what a person operates or reads: the walk over the windows asks a name of each.
CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "text", "password text",
    "combo box", "list", "list box", "table", "tree table", "tree", "page tab", "page tab list",
    "spin button", "label", "panel", "date editor", "menu item", "menu", "tool bar",
}


class Failure(AssertionError):
    pass


def _shown(acc):
    try:
        states = acc.get_state_set()
        return states.contains(Atspi.StateType.SHOWING) and states.contains(Atspi.StateType.VISIBLE)
    except gi.repository.GLib.Error:
        return False


def _enabled(acc):
    try:
        return acc.get_state_set().contains(Atspi.StateType.ENABLED)
    except gi.repository.GLib.Error:
        return False


def _children(acc):
    try:
        n = acc.get_child_count()
    except gi.repository.GLib.Error:
        return []
    out = []
    for i in range(n):
        try:
            c = acc.get_child_at_index(i)
        except gi.repository.GLib.Error:
            continue
        if c is not None:
            out.append(c)
    return out


def _name(acc):
    try:
        return acc.get_name() or ""
    except gi.repository.GLib.Error:
        return ""


def _role(acc):
    try:
        return acc.get_role_name() or ""
    except gi.repository.GLib.Error:
        return ""


def walk(acc, shown_only=True, depth=0, max_depth=40):
    """Every accessible object under `acc` (itself first), depth first, those not shown left
    out with everything under them."""
    if shown_only and depth > 0 and not _shown(acc):
        return
    yield acc
    if depth < max_depth:
        for c in _children(acc):
            yield from walk(c, shown_only, depth + 1, max_depth)


class Element:
    """One accessible object of the program: a window, a box, a control, a menu item, a cell."""

    def __init__(self, desktop, acc, what):
        self.desktop = desktop
        self.acc = acc
        self.what = what  # how the test named it, for the messages

    def __repr__(self):
        return self.what

    @property
    def name(self):
        return _name(self.acc)

    @property
    def role(self):
        return _role(self.acc)

    @property
    def enabled(self):
        return _enabled(self.acc)

    @property
    def focused(self):
        try:
            return self.acc.get_state_set().contains(Atspi.StateType.FOCUSED)
        except gi.repository.GLib.Error:
            return False

    @property
    def text(self):
        """What the control shows: a text box's text, else its name (a label's caption, a
        cell's text)."""
        if self.role in ("text", "password text", "combo box"):
            try:
                return Atspi.Text.get_text(self.acc, 0, -1) or ""
            except (gi.repository.GLib.Error, TypeError):
                pass
        return self.name

    def texts(self):
        """The names of every labelled thing shown inside (a box's message, a window's labels)."""
        return [_name(a) for a in walk(self.acc) if a is not self.acc and _role(a) == "label" and _name(a)]

    def centre(self):
        r = self.acc.get_extents(Atspi.CoordType.SCREEN)
        if r.width <= 0 or r.height <= 0:
            raise Failure(f"{self.what} has no place on the screen")
        return r.x + r.width // 2, r.y + r.height // 2

    # ---- Finding inside.
    def find(self, name, role=None, nth=0, wait=WAIT, exact=True):
        return self.desktop.find(name, role=role, within=self, nth=nth, wait=wait, exact=exact)

    def button(self, name, **kw):
        return self.find(name, role="push button", **kw)

    def box(self, name, **kw):
        """A text box, by the name of the label in front of it (or its own)."""
        return self.desktop.find(name, role=("text", "password text"), within=self, **kw)

    def grid(self, name, **kw):
        return self.find(name, role=("table", "tree table", "tree"), **kw)

    def list(self, name, **kw):
        return self.find(name, role=("list", "list box", "tree table", "table"), **kw)

    # ---- Acting.
    def click(self, step=None):
        self.desktop.wait_until(lambda: self.enabled, f"{self.what} enabled")
        x, y = self.centre()
        Atspi.generate_mouse_event(x, y, "b1c")
        self.desktop.picture(step or f"click {self.what}")
        return self

    def double_click(self, step=None):
        self.desktop.wait_until(lambda: self.enabled, f"{self.what} enabled")
        x, y = self.centre()
        Atspi.generate_mouse_event(x, y, "b1d")
        self.desktop.picture(step or f"double click {self.what}")
        return self

    # ---- Assistive software: the control's own actions over the bus, never the pointer.
    def actions(self):
        iface = self.acc.get_action_iface()
        if iface is None:
            return []
        return [iface.get_action_name(i) for i in range(iface.get_n_actions())]

    def act(self, action, step=None):
        """Does the control's accessible action `action` ("Press", "Toggle", "SetFocus",
        "ShowMenu"), as assistive software does over the bus."""
        self.desktop.wait_until(lambda: self.enabled, f"{self.what} enabled")
        names = self.actions()
        if action not in names:
            raise Failure(self.desktop.failed(f"{self.what} offers no {action!r} action (it offers {names})"))
        self.acc.get_action_iface().do_action(names.index(action))
        self.desktop.picture(step or f"{action} {self.what}")
        return self

    def enter(self, text, expect=None, step=None):
        """Moves the focus here by the control's "SetFocus" action, types `text` on the keyboard and
        waits until the box shows `expect` (the text typed unless given)."""
        if not self.focused:
            self.act("SetFocus", step=f"focus {self.what}")
            self.desktop.wait_until(lambda: self.focused, f"the focus in {self.what}")
        self.desktop.type(text)
        want = text if expect is None else expect
        self.desktop.wait_until(lambda: self.text == want, f"{self.what} showing {want!r}",
                                lambda: f"it shows {self.text!r}")
        self.desktop.picture(step or f"type into {self.what}")
        return self

    def focus(self):
        """Puts the focus here as a person would, with a click, and waits until it is here."""
        if not self.focused:
            x, y = self.centre()
            Atspi.generate_mouse_event(x, y, "b1c")
            self.desktop.wait_until(lambda: self.focused, f"the focus in {self.what}")
        return self

    def type(self, text, expect=None, step=None):
        """Clicks into the box, types `text` and waits until the box shows `expect` (the text
        typed, unless the window changes it as it goes)."""
        self.focus()
        self.desktop.type(text)
        want = text if expect is None else expect
        self.desktop.wait_until(lambda: self.text == want, f"{self.what} showing {want!r}",
                                lambda: f"it shows {self.text!r}")
        self.desktop.picture(step or f"type into {self.what}")
        return self

    def press(self, key, step=None):
        self.focus()
        self.desktop.press(key, step=step or f"{key} in {self.what}")
        return self

    # ---- Grids and lists.
    def rows(self):
        """The rows a grid or a list shows, as lists of cell texts (a list's rows have one)."""
        if self.role in ("table", "tree table", "tree"):
            out = []
            for r in range(Atspi.Table.get_n_rows(self.acc)):
                row = []
                for c in range(Atspi.Table.get_n_columns(self.acc)):
                    cell = Atspi.Table.get_accessible_at(self.acc, r, c)
                    row.append(_name(cell) if cell is not None else "")
                out.append(row)
            return out
        return [[_name(c)] for c in _children(self.acc) if _role(c) in ("list item", "table cell")]

    def cell(self, row, col):
        try:
            acc = Atspi.Table.get_accessible_at(self.acc, row, col)
        except (gi.repository.GLib.Error, TypeError):
            acc = None
        if acc is None:
            raise Failure(f"{self.what} has no cell at row {row}, column {col}")
        return Element(self.desktop, acc, f"{self.what} cell ({row}, {col})")

    def row_with(self, text, col=None, wait=WAIT):
        """The index of the first row showing `text` (in column `col`, or anywhere)."""
        found = []

        def look():
            for i, row in enumerate(self.rows()):
                cells = row if col is None else row[col:col + 1]
                if any(c.strip() == text for c in cells):
                    found.append(i)
                    return True
            return False

        self.desktop.wait_until(look, f"a row showing {text!r} in {self.what}",
                                lambda: f"its rows: {self.rows()[:20]}", wait=wait)
        return found[0]

    def item(self, text, wait=WAIT, exact=True):
        """A list's item showing `text`."""
        return self.desktop.find(text, role=("list item", "table cell", "menu item"), within=self, wait=wait,
                                 exact=exact)

    def choose(self, text, step=None, exact=True):
        """Chooses `text` in a list or a combo box with the mouse (`exact` False: the item that
        contains `text`)."""
        if self.role == "combo box":
            # A click that comes while the window is still settling can be lost, and the list then
            # never opens: a person would click again. A second click on an open list closes it, so
            # the list is looked for a while after each click before the next one.
            for attempt in range(3):
                self.click(step=f"open {self.what}")
                last = attempt == 2
                try:
                    popup = self.desktop.find(text, role=("list item", "menu item"), exact=exact,
                                              wait=WAIT if last else WAIT / 3, quiet=not last)
                    break
                except Failure:
                    if last:
                        raise
            popup.click(step=step or f"choose {text!r} in {self.what}")
        else:
            self.item(text, exact=exact).click(step=step or f"choose {text!r} in {self.what}")
        return self


class Desktop:
    """The program on its own desktop and database. Use as a context manager."""

    def __init__(self, test_name):
        self.test_name = test_name
        self.source = setting("ZEN_SOURCE_DIR")
        self.program = setting("ZEN_PROGRAM")
        self.cfg_tool = setting("ZEN_CFG_TOOL")
        self.cluster = setting("ZEN_TEST_PG_DIR")
        self.port = setting("ZEN_TEST_PG_PORT")
        self.artifacts = os.path.join(setting("ZEN_ARTIFACTS_DIR"), "e2e", test_name)
        self.steps = 0
        self.procs = []  # started here, stopped in reverse order
        self.tmp = None
        self.cups = None  # the print server's folder, when the test has one
        self.database = None
        self.app = None
        self.program_proc = None

    # ---- Start and stop.
    def __enter__(self):
        # Whatever hangs, the test ends before ctest's own limit, and a test stopped from outside
        # still stops what it started (the display, the buses and the program have sessions of
        # their own and would outlive it).
        def out_of_time(signum, frame):
            raise Failure(f"the test ran longer than its {TEST_TIME} s")

        def stopped(signum, frame):
            raise SystemExit(f"stopped by signal {signum}")

        signal.signal(signal.SIGALRM, out_of_time)
        signal.signal(signal.SIGTERM, stopped)
        signal.alarm(TEST_TIME)
        try:
            self.start()
        except BaseException:
            signal.alarm(0)
            self.stop()
            raise
        return self

    def __exit__(self, kind, value, tb):
        signal.alarm(0)
        if kind is not None:
            self.failed(f"{kind.__name__}: {value}")
        self.stop()
        return False

    def start(self):
        shutil.rmtree(self.artifacts, ignore_errors=True)
        os.makedirs(self.artifacts)
        self.tmp = tempfile.mkdtemp(prefix="zen-e2e-")
        self.make_database()
        self.env = self.start_desktop()
        self.start_program()

    def _spawn(self, args, **kw):
        p = subprocess.Popen(args, start_new_session=True, **kw)
        self.procs.append(p)
        return p

    def start_desktop(self):
        # The display: Xvfb picks a free number itself and tells it. It never resets: by default an X
        # server starts over when its last client leaves (the first to come and go is the
        # accessibility bus's launcher), and a program connecting meanwhile is turned away.
        read, write = os.pipe()
        with open(os.path.join(self.artifacts, "xvfb.log"), "w") as log:
            self.xvfb = self._spawn(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                                     "-nolisten", "tcp", "-noreset"],
                                    pass_fds=(write,), stdout=log, stderr=subprocess.STDOUT)
        os.close(write)
        number = self._read_line(read, "the virtual display's number")
        os.close(read)
        self.display = ":" + number
        self._wait_for_display()
        env = dict(os.environ)
        env["DISPLAY"] = ":" + number
        runtime = os.path.join(self.tmp, "runtime")
        os.mkdir(runtime, 0o700)
        env["XDG_RUNTIME_DIR"] = runtime
        env["HOME"] = self.tmp
        env["XDG_DOCUMENTS_DIR"] = os.path.join(self.tmp, "documentos")
        os.mkdir(env["XDG_DOCUMENTS_DIR"])
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env.pop("AT_SPI_BUS_ADDRESS", None)
        # A private session bus, and the accessibility bus it launches.
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                          env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line(bus.stdout.fileno(), "the session bus's address")
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # This process talks to the same buses.
        for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[key] = env[key]
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        Atspi.init()
        Atspi.set_timeout(5000, 30000)
        return env

    def _display_takes_connections(self):
        return subprocess.run(["xdpyinfo", "-display", self.display], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0

    def _wait_for_display(self):
        """The display is used only once a client gets through to it: on a loaded machine, with
        other virtual displays coming and going beside it, the number can come before the server
        takes connections."""
        deadline = time.monotonic() + WAIT
        while not self._display_takes_connections():
            if self.xvfb.poll() is not None:
                raise Failure(f"the virtual display {self.display} ended with status {self.xvfb.returncode}; "
                              f"its output is in {os.path.join(self.artifacts, 'xvfb.log')}")
            if time.monotonic() > deadline:
                raise Failure(f"the virtual display {self.display} took no connection within {WAIT:.0f} s")
            time.sleep(0.2)

    def _read_line(self, fd, what):
        deadline = time.monotonic() + WAIT
        data = b""
        while not data.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failure(f"{what} did not come within {WAIT:.0f} s")
            ready, _, _ = select.select([fd], [], [], left)
            if ready:
                chunk = os.read(fd, 256)
                if not chunk:
                    raise Failure(f"{what} never came: the process ended")
                data += chunk
        return data.decode().strip()

    def make_database(self):
        """A fresh database from the cluster's template with the demo data, and the service and
        installation naming it; the installation's account is a login role named like it."""
        # The installation's field for the database takes 15 characters.
        self.database = "e2e_" + os.urandom(5).hex()
        self.psql_admin(f"CREATE DATABASE {self.database} TEMPLATE zen_template STRATEGY = FILE_COPY")
        for name in sorted(os.listdir(os.path.join(self.source, "db", "demo"))):
            if name.endswith(".sql"):
                self._psql(self.conninfo(self.database), ["--single-transaction", "-f",
                                                          os.path.join(self.source, "db", "demo", name)])
        self.service = "zentrolia_e2e"
        self.sql("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'zentrolia_e2e') THEN "
                 "CREATE ROLE zentrolia_e2e LOGIN IN ROLE pg_read_all_data, pg_write_all_data; END IF; "
                 "EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$")
        with open(os.path.join(self.tmp, "pg_service.conf"), "w") as f:
            f.write(f"[{self.service}]\nhost={self.cluster}\nport={self.port}\ndbname={self.database}\n")
        self.work = os.path.join(self.tmp, "work")
        os.mkdir(self.work)
        reports = os.path.join(self.source, "reports")
        if len(reports) > 50:  # the installation's field is short
            os.symlink(reports, os.path.join(self.work, "reportes"))
            reports = "reportes"
        subprocess.run([self.cfg_tool, os.path.join(self.work, "DEMO.CFG"), self.service, "", self.database,
                        reports], check=True)

    def conninfo(self, database):
        return f"host={self.cluster} port={self.port} user=postgres dbname={database} connect_timeout=10"

    def _psql(self, conninfo, args):
        r = subprocess.run([PSQL, "-X", "-q", "-v", "ON_ERROR_STOP=1", "-d", conninfo, *args],
                           capture_output=True, text=True, timeout=120)
        if r.returncode != 0:
            raise Failure(f"psql failed: {r.stderr.strip()}")
        return r.stdout

    def psql_admin(self, statement):
        return self._psql(self.conninfo("postgres"), ["-c", statement])

    def sql(self, statement):
        """Runs `statement` on the test's database; the rows it reads, each a list of texts."""
        out = self._psql(self.conninfo(self.database), ["-t", "-A", "-F", "\t", "-c", statement])
        return [line.split("\t") for line in out.splitlines() if line != ""]

    def sql_file(self, path, **variables):
        """Runs the psql script `path` on the test's database with the psql variables given; the
        lines it prints."""
        args = []
        for name, value in variables.items():
            args += ["-v", f"{name}={value}"]
        out = self._psql(self.conninfo(self.database), [*args, "-t", "-A", "-f", path])
        return [line for line in out.splitlines() if line != ""]

    def value(self, statement):
        rows = self.sql(statement)
        return rows[0][0] if rows else None

    def start_printer(self, name="PDF"):
        """The demo's print queue (scripts/print-queue: a print server of the test's own on a socket
        of its own, no network) with one printer, `name`, the default, which keeps every job as a
        PDF file; the program started after this prints through it. The folder of those files."""
        # The server hands jobs to its filters as an unprivileged user: its folder must be reachable
        # by that user.
        self.cups = tempfile.mkdtemp(prefix="zen-cups-")
        os.chmod(self.cups, 0o755)
        output = os.path.join(self.cups, "impresiones")
        r = subprocess.run([os.path.join(self.source, "scripts", "print-queue"), "start",
                            os.path.join(self.cups, "queue"), output, name],
                           capture_output=True, text=True, timeout=60)
        if r.returncode != 0:
            raise Failure(f"the print queue did not start: {r.stderr.strip()}")
        self.env["CUPS_SERVER"] = r.stdout.strip()
        return output

    def printed_files(self, folder):
        """The PDF files the print queue has written into `folder`, in the order of their jobs."""
        names = [n for n in os.listdir(folder) if n.endswith(".pdf") and n.split("-")[0].isdigit()]
        return [os.path.join(folder, n) for n in sorted(names, key=lambda n: int(n.split("-")[0]))]

    def printed_jobs(self, name="PDF"):
        """The jobs the print server has finished for printer `name`."""
        r = subprocess.run(["lpstat", "-W", "completed", "-o", name], env=self.env, capture_output=True, text=True,
                           timeout=30)
        return [line.split()[0] for line in r.stdout.splitlines() if line.strip()]

    def start_program(self):
        try:
            self._start_program()
        except Failure:
            # A program the display turned away at its start is started once more, as a person
            # would, if the display takes connections again (seen with two whole suites side by
            # side); any other end of the program stays a failure.
            if not self._turned_away_by_display():
                raise
            self._wait_for_display()
            os.replace(self.log_path, os.path.join(self.artifacts, "program-turned-away.log"))
            print(f"the display {self.display} turned the program away; starting it again", flush=True)
            self._start_program()

    def _turned_away_by_display(self):
        if self.program_proc is None or self.program_proc.poll() is None:
            return False
        with open(self.log_path, errors="replace") as log:
            return "could not connect to display" in log.read()

    def _start_program(self):
        env = dict(self.env)
        env["PGSERVICEFILE"] = os.path.join(self.tmp, "pg_service.conf")
        env["QT_QPA_PLATFORM"] = "xcb"
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_ACCESSIBILITY"] = "1"
        env["LSAN_OPTIONS"] = "suppressions=" + os.path.join(self.source, "tests", "support", "lsan.supp")
        self.log_path = os.path.join(self.artifacts, "program.log")
        with open(self.log_path, "w") as log:
            self.program_proc = self._spawn([self.program], cwd=self.work, env=env, stdout=log,
                                            stderr=subprocess.STDOUT)

        def found():
            self.check_alive()
            desktop = Atspi.get_desktop(0)
            for a in _children(desktop):
                try:
                    if a.get_process_id() == self.program_proc.pid:
                        self.app = a
                        return True
                except gi.repository.GLib.Error:
                    pass
            return False

        self.wait_until(found, "the program on the accessibility bus", wait=START_WAIT)

    def wait_for_end(self, what):
        """Waits until the program has ended by itself; its exit status."""
        proc = self.program_proc
        self.program_proc = None  # its end is no failure now
        try:
            self.wait_until(lambda: proc.poll() is not None, what)
        except Failure:
            self.program_proc = proc
            raise
        self.app = None
        return proc.returncode

    def check_alive(self):
        if self.program_proc is not None and self.program_proc.poll() is not None:
            raise Failure(f"the program ended (exit status {self.program_proc.returncode}); "
                          f"its output is in {self.log_path}")

    def stop(self):
        if self.program_proc is not None and self.program_proc.poll() is None:
            os.killpg(self.program_proc.pid, signal.SIGTERM)
        for p in reversed(self.procs):
            try:
                if p.poll() is None:
                    os.killpg(p.pid, signal.SIGTERM)
                p.wait(timeout=10)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                try:
                    os.killpg(p.pid, signal.SIGKILL)
                    p.wait(timeout=10)
                except (ProcessLookupError, subprocess.TimeoutExpired):
                    pass
            if p.stdout is not None:
                p.stdout.close()
        self.procs = []
        if self.database:
            try:
                self.psql_admin(f"DROP DATABASE IF EXISTS {self.database} WITH (FORCE)")
            except Failure:
                pass
            self.database = None
        if self.tmp:
            shutil.rmtree(self.tmp, ignore_errors=True)
            self.tmp = None
        if self.cups:
            subprocess.run([os.path.join(self.source, "scripts", "print-queue"), "stop",
                            os.path.join(self.cups, "queue")], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=60)
            shutil.rmtree(self.cups, ignore_errors=True)
            self.cups = None

    # ---- Waiting, pictures, failures.
    def shows_within(self, condition, wait):
        """True once `condition` holds, False when `wait` seconds pass first: for what may or may
        not come (a window after a box)."""
        try:
            self.wait_until(condition, "", wait=wait, quiet=True)
            return True
        except Failure:
            return False

    def wait_until(self, condition, what, detail=None, wait=WAIT, quiet=False):
        deadline = time.monotonic() + wait
        delay = 0.02
        while True:
            if self.program_proc is not None:
                self.check_alive()
            try:
                if condition():
                    return
            except gi.repository.GLib.Error:
                pass  # the object went while it was read: ask again
            if time.monotonic() > deadline:
                if quiet:
                    raise Failure(what)
                more = ""
                if detail is not None:
                    try:
                        more = "; " + detail()
                    except Exception as e:  # noqa: BLE001 - the detail is a courtesy
                        more = f"; ({e})"
                raise Failure(self.failed(f"waited {wait:.0f} s for {what}{more}"))
            time.sleep(delay)
            delay = min(delay * 2, 0.2)

    def picture(self, step):
        self.steps += 1
        slug = re.sub(r"[^A-Za-z0-9]+", "-", step).strip("-")[:60]
        path = os.path.join(self.artifacts, f"{self.steps:02d}-{slug}.png")
        subprocess.run(["import", "-display", self.env["DISPLAY"], "-window", "root", path],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
        return path

    def failed(self, message):
        """Keeps a picture and the program's tree for a failure; the message, naming them."""
        try:
            pic = self.picture("failed")
        except Exception:  # noqa: BLE001
            pic = "(no picture)"
        tree = os.path.join(self.artifacts, "tree.txt")
        try:
            with open(tree, "w") as f:
                f.write(self.describe())
        except Exception as e:  # noqa: BLE001
            tree = f"(no tree: {e})"
        return f"{message}\n  picture: {pic}\n  tree: {tree}\n  program output: {getattr(self, 'log_path', '')}"

    def describe(self, root=None):
        lines = []
        root = root or self.app
        if root is None:
            return "(the program is not on the accessibility bus)\n"

        def one(acc, depth):
            if depth > 0 and not _shown(acc):
                return
            state = "" if _enabled(acc) else " (disabled)"
            lines.append(f"{'  ' * depth}[{_role(acc)}] {_name(acc)!r}{state}")
            for c in _children(acc):
                one(c, depth + 1)

        one(root, 0)
        return "\n".join(lines) + "\n"

    # ---- Finding.
    def windows(self):
        """The program's windows on the screen, front first as the desktop lists them."""
        return [Element(self, a, f"window {_name(a)!r}") for a in _children(self.app) if _shown(a)]

    def window(self, caption, wait=WAIT):
        """The window (a window of its own, a dialog, or a window inside the main one) titled
        `caption`."""
        found = []

        def look():
            for a in walk(self.app, max_depth=6):
                if _role(a) in ("frame", "dialog", "window", "filler", "internal frame", "alert") and \
                        _name(a) == caption and a is not self.app:
                    found.append(a)
                    return True
            return False

        self.wait_until(look, f"the window {caption!r}",
                        lambda: "windows shown: " + ", ".join(repr(w.name) for w in self.windows()), wait=wait)
        return Element(self, found[0], f"window {caption!r}")

    def find(self, name, role=None, within=None, nth=0, wait=WAIT, exact=True, quiet=False):
        roles = (role,) if isinstance(role, str) else role
        root = within.acc if within is not None else self.app
        found = []

        def matches(a):
            role = _role(a)
            if roles is not None and role not in roles:
                return False
            names = [_name(a).split("\t")[0]]  # a menu item's name ends with its shortcut key
            if role == "combo box":  # named by the text it shows; what it is for is its description
                names.append(a.get_description() or "")
            return any((n == name if exact else name in n) for n in names)

        def look():
            hits = [a for a in walk(root) if a is not root and matches(a)]
            if len(hits) > nth:
                found.append(hits[nth])
                return True
            return False

        kind = "/".join(roles) if roles else "anything"
        where = within.what if within is not None else "the program"
        self.wait_until(look, f"{kind} named {name!r} in {where}", wait=wait, quiet=quiet)
        return Element(self, found[0], f"{kind} {name!r}")

    def box(self, wait=WAIT):
        """The message box in front (the program's boxes are titled "Velquor"), once it shows."""
        found = []

        def look():
            for a in _children(self.app):
                if _shown(a) and _role(a) in ("alert", "dialog") and _name(a) == "Velquor":
                    found.append(a)
                    return True
            return False

        self.wait_until(look, "a message box", lambda: "windows shown: " + ", ".join(
            f"{w.role} {w.name!r}" for w in self.windows()), wait=wait)
        box = Element(self, found[0], "the message box")
        self.picture("box " + " ".join(box.texts())[:40])
        return box

    def answer(self, message_start, button):
        """Waits for the box whose message starts with `message_start`, clicks `button` in it
        and returns the whole message."""
        box = self.box()
        message = " ".join(box.texts())
        if not message.startswith(message_start):
            raise Failure(self.failed(f"the box says {message!r}, not {message_start!r}…"))
        box.button(button).click(step=f"answer {button}")
        self.wait_until(lambda: not _shown(box.acc) or box.acc.get_index_in_parent() < 0,
                        f"the box {message_start!r} to close")
        return message

    def menu(self, path):
        """Opens a menu item of the main window by its path ("Zentrolia > Captura")."""
        parts = [p.strip() for p in path.split(">")]
        bar = self.find("", role="menu bar")
        item = None
        for part in parts:
            item = (item or bar).find(part, role=("menu item", "menu"))
            item.click(step=f"menu {part}")
        return item

    def menu_by_actions(self, path):
        """Chooses a menu item of the main window by its path with the items' own actions, as
        assistive software does: each menu opened by its "ShowMenu", the item pressed."""
        parts = [p.strip() for p in path.split(">")]
        item = self.find("", role="menu bar")
        for i, part in enumerate(parts):
            item = item.find(part, role=("menu item", "menu"))
            last = i == len(parts) - 1
            item.act("Press" if last else "ShowMenu", step=f"menu {part}")
        return item

    def open_menus(self):
        """The menus shown on the screen (none once an item has been chosen)."""
        return [_name(a) for w in _children(self.app) for a in walk(w)
                if _role(a) in ("popup menu", "menu") and _shown(a) and _role(a.get_parent()) != "menu bar"
                and _role(a) == "popup menu"]

    def menu_items(self, title):
        """The items of a top-level menu of the main window: (name, enabled) pairs."""
        top = self.find(title, role=("menu", "menu item"))
        out = []
        for a in _children(top.acc):
            if _role(a) in ("menu item", "menu") and _name(a):
                out.append((_name(a), _enabled(a), _role(a) == "menu"))
        return out

    def close(self, window):
        """Closes `window` with its close box, as a person would (the window may refuse)."""
        parent = window.acc.get_parent()
        if parent is not None and parent.get_role_name() == "application":
            caption = re.escape(window.name)
            r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.program_proc.pid),
                                "--name", f"^{caption}$"], env=self.env, capture_output=True, text=True,
                               timeout=30)
            ids = [int(x) for x in r.stdout.split()]
            if not ids:
                raise Failure(self.failed(f"{window.what} has no window on the display"))
            for wid in ids:
                _send_close(self.env["DISPLAY"], wid)
        else:
            # A window inside the main one draws its own close box at the right of its title bar.
            r = window.acc.get_extents(Atspi.CoordType.SCREEN)
            Atspi.generate_mouse_event(r.x + r.width - 12, r.y + 12, "b1c")
        self.picture(f"close {window.what}")

    # ---- The keyboard.
    def type(self, text):
        Atspi.generate_keyboard_event(0, text, Atspi.KeySynthType.STRING)

    def press(self, key, step=None):
        Atspi.generate_keyboard_event(KEYS[key], None, Atspi.KeySynthType.PRESSRELEASE | Atspi.KeySynthType.SYM)
        self.picture(step or f"press {key}")


# ---- The close box of a window of its own, as a window manager works it: the desktop asks the
# window to close (WM_DELETE_WINDOW) and the program decides.
def _send_close(display_name, window_id):
    import ctypes
    import ctypes.util

    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    dpy = x11.XOpenDisplay(display_name.encode())
    if not dpy:
        raise Failure(f"cannot open the display {display_name}")
    try:
        ev = Event()
        ev.xclient.type = 33  # ClientMessage
        ev.xclient.window = window_id
        ev.xclient.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
        ev.xclient.format = 32
        ev.xclient.data[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
        ev.xclient.data[1] = 0  # CurrentTime
        x11.XSendEvent(dpy, window_id, 0, 0, ctypes.byref(ev))
        x11.XFlush(dpy)
    finally:
        x11.XCloseDisplay(dpy)
