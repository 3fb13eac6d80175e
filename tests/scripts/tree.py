"""A copy of the repository's scripts in a folder of the test's own, with stand-ins for what they
would build or reach, and the processes the scripts leave behind."""

import hashlib
import os
import shutil
import stat
import subprocess
import tempfile

SOURCE = os.environ.get("ZEN_SOURCE_DIR") or os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__))))


def write(path, text, executable=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    if executable:
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


def command_line(pid):
    """The command line of process `pid`, empty once it has ended (a process that has ended and
    is not yet waited for has none)."""
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            return f.read().replace(b"\0", b" ").decode(errors="replace")
    except OSError:
        return ""


class Tree:
    """A tree of the scripts named, copied from the repository, in a fresh folder; `bin` is a
    folder the test puts first on PATH for its stand-ins."""

    def __init__(self, *scripts):
        self.root = os.path.realpath(tempfile.mkdtemp(prefix="zen-scripts-"))
        self.bin = os.path.join(self.root, "fake-bin")
        os.makedirs(self.bin)
        for script in scripts:
            target = os.path.join(self.root, "scripts", script)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copy2(os.path.join(SOURCE, "scripts", script), target)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def tag(self):
        """The part of the names under /tmp that the scripts give this tree."""
        return hashlib.md5(self.root.encode()).hexdigest()[:12]

    def env(self):
        env = dict(os.environ)
        env["PATH"] = self.bin + os.pathsep + env.get("PATH", "/usr/bin:/bin")
        env.pop("CUPS_SERVER", None)
        return env

    def run(self, *args, timeout=180):
        return subprocess.run(list(args), cwd=self.root, env=self.env(), capture_output=True, text=True,
                              timeout=timeout)

    def leftovers(self):
        """The processes whose command line names this tree."""
        found = []
        for entry in os.listdir("/proc"):
            if entry.isdigit() and int(entry) != os.getpid() and self.root in command_line(entry):
                found.append(int(entry))
        return found

    def close(self):
        for pid in self.leftovers():
            try:
                os.kill(pid, 9)
            except ProcessLookupError:
                pass
        shutil.rmtree(self.root, ignore_errors=True)
