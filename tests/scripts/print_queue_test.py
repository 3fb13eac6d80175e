"""scripts/print-queue with a print server that fails it: whatever it started is stopped and its
folder goes, and it says why; and its stop, which ends the server outright only while it is
still there."""

import os
import subprocess
import unittest

from tree import Tree, command_line, write

# Print servers that fail: (what, the server's program, what print-queue says).
FAILING_SERVERS = [
    ("one that ends at once", "print('cupsd: the configuration is refused', flush=True)\nsys.exit(1)",
     "the print server did not start"),
    ("one whose socket never comes", "time.sleep(600)", "the print server's socket did not come within 30 s"),
]


class FailingServer(unittest.TestCase):
    def test_a_server_that_fails_is_not_left_running(self):
        for what, body, said in FAILING_SERVERS:
            with self.subTest(what), Tree("print-queue") as tree:
                started = tree.path("cupsd.started")
                write(os.path.join(tree.bin, "cupsd"),
                      "#!/usr/bin/python3\nimport os, sys, time\n"
                      f"open({started!r}, 'w').write(str(os.getpid()))\n{body}\n", executable=True)
                queue = tree.path("queue")
                r = tree.run(tree.path("scripts", "print-queue"), "start", queue, tree.path("out"), "PDF")
                self.assertNotEqual(r.returncode, 0, r.stdout)
                self.assertIn(said, r.stderr)
                self.assertEqual(r.stdout, "", "no server address")
                with open(started) as f:
                    pid = f.read()
                self.assertNotIn(tree.bin, command_line(pid), "the server is stopped")
                self.assertFalse(os.path.exists(queue), "its folder is gone")


# A server that listens on the socket its configuration names, and on TERM ends or not.
SERVER = """#!/usr/bin/python3
import os, signal, socket, sys, time
open({started!r}, "w").write(str(os.getpid()))
signal.signal(signal.SIGTERM, {on_term})
conf = sys.argv[sys.argv.index("-c") + 1]
listen = next(line.split()[1] for line in open(conf) if line.startswith("Listen "))
s = socket.socket(socket.AF_UNIX)
s.bind(listen)
s.listen()
while True:
    time.sleep(1)
"""

# The script's own kill (a shell builtin) with each call written down first, as the script makes
# it, and whether the process it names was there to take it.
KILL_LOG = """kill() {
  local target="${!#}" there=ended
  builtin kill -0 "$target" 2>/dev/null && there=alive
  printf '%s %s\\n' "$*" "$there" >>"$ZEN_KILL_LOG"
  builtin kill "$@"
}
"""

# Servers told to stop: (what, what the server does on TERM, whether it is sent KILL).
STOPPED_SERVERS = [
    ("one that ends on TERM", "lambda *_: sys.exit(0)", False),
    ("one that ignores TERM", "signal.SIG_IGN", True),
]


class StoppingTheServer(unittest.TestCase):
    def test_kill_goes_only_to_a_server_still_there(self):
        for what, on_term, killed in STOPPED_SERVERS:
            with self.subTest(what), Tree("print-queue") as tree:
                started = tree.path("cupsd.started")
                write(os.path.join(tree.bin, "cupsd"), SERVER.format(started=started, on_term=on_term),
                      executable=True)
                write(os.path.join(tree.bin, "lpadmin"), "#!/bin/sh\nexit 0\n", executable=True)
                queue = tree.path("queue")
                r = tree.run(tree.path("scripts", "print-queue"), "start", queue, tree.path("out"), "PDF")
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertEqual(r.stdout.strip(), os.path.join(queue, "cups.sock"))
                with open(started) as f:
                    pid = f.read()

                log = tree.path("kill.log")
                write(tree.path("kill.sh"), KILL_LOG)
                env = tree.env()
                env.update(BASH_ENV=tree.path("kill.sh"), ZEN_KILL_LOG=log)
                r = subprocess.run([tree.path("scripts", "print-queue"), "stop", queue], cwd=tree.root, env=env,
                                   capture_output=True, text=True, timeout=60)
                self.assertEqual(r.returncode, 0, r.stderr)
                with open(log) as f:
                    calls = f.read().splitlines()
                self.assertIn(f"{pid} alive", calls, "TERM first")
                sent_kill = [c for c in calls if c.startswith(("-9 ", "-KILL ", "-SIGKILL ", "-s KILL ", "-s 9 "))]
                self.assertEqual(sent_kill, [f"-9 {pid} alive"] if killed else [])
                self.assertNotIn(tree.bin, command_line(pid), "the server has ended")
                self.assertFalse(os.path.exists(queue), "its folder is gone")


if __name__ == "__main__":
    unittest.main()
