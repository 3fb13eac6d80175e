"""scripts/run on a copy of the tree: `--stop` waits for the demo's peers to end, and a print
queue that cannot start leaves the program to run without it. The build, the database's contents,
the outside services, the print server and the program itself are stood in for; the demo's
PostgreSQL cluster is a real one of the copy's own."""

import os
import subprocess
import time
import unittest

from tree import Tree, command_line, write

PG_BIN = "/usr/lib/postgresql/15/bin"

# A peer of the tree that ends its own way once told to: after a while, or never.
SLOW_PEER = """#!/usr/bin/python3
import os, signal, sys, time
def told(*_):
    if sys.argv[1] == "ignores":
        return
    time.sleep(float(sys.argv[1]))
    sys.exit(0)
signal.signal(signal.SIGTERM, told)
open(sys.argv[2], "w").close()
while True:
    time.sleep(0.05)
"""

# The demo's outside services: they say their port and wait.
PEER = """#!/usr/bin/python3
import sys, time
print("port %s" % sys.argv[2], flush=True)
time.sleep(600)
"""


class StoppingPeers(unittest.TestCase):
    def test_stop_waits_for_the_peers_to_end(self):
        for ending in ("1.5", "ignores"):
            with self.subTest(ending), Tree("run") as tree:
                write(tree.path("tests", "support", "slow_peer.py"), SLOW_PEER, executable=True)
                ready = tree.path("ready")
                peer = subprocess.Popen([tree.path("tests", "support", "slow_peer.py"), ending, ready],
                                        start_new_session=True)
                try:
                    deadline = time.monotonic() + 30
                    while not os.path.exists(ready) and time.monotonic() < deadline:
                        time.sleep(0.05)
                    write(tree.path("var", "peers", "slow.pid"), str(peer.pid))
                    r = tree.run(tree.path("scripts", "run"), "--stop")
                    self.assertEqual(r.returncode, 0, r.stderr)
                    self.assertIsNotNone(peer.poll(), "the peer has ended when --stop returns")
                    self.assertFalse(os.path.exists(tree.path("var", "peers", "slow.pid")))
                finally:
                    if peer.poll() is None:
                        peer.kill()
                    peer.wait()


class WithoutPrintQueue(unittest.TestCase):
    def setUp(self):
        self.tree = Tree("run", "print-queue")
        t = self.tree
        for name in ("setup",):
            write(t.path("scripts", name), "#!/bin/sh\nexit 0\n", executable=True)
        write(os.path.join(t.bin, "cmake"), "#!/bin/sh\nexit 0\n", executable=True)
        # The print server ends as it starts.
        write(os.path.join(t.bin, "cupsd"), "#!/bin/sh\necho 'cupsd: the configuration is refused'\nexit 1\n",
              executable=True)
        write(t.path("build-run", "app", "zentrolia_cfg"), "#!/bin/sh\nexit 0\n", executable=True)
        write(t.path("build-run", "app", "zentrolia"),
              "#!/bin/sh\n{ pwd; printf 'CUPS_SERVER=%s\\n' \"${CUPS_SERVER-}\"; } >started\n", executable=True)
        write(t.path("db", "apply"),
              f"#!/bin/sh\nexec {PG_BIN}/psql -X -q -v ON_ERROR_STOP=1 \"$2\" -c 'CREATE SCHEMA bd_corporativo'\n",
              executable=True)
        write(t.path("db", "demo", "manuales", "Guia_Rapida_Zentrolia.pdf"), "%PDF-1.4\n")
        write(t.path("db", "demo", "importacion", "prospectos.csv"), "")
        for script in ("soap_server.py", "sms_server.py", "ftp_server.py"):
            write(t.path("tests", "support", script), PEER, executable=True)
        os.makedirs(t.path("reports"))

    def tearDown(self):
        t = self.tree
        # What a failed run may have left: its cluster (in the tree's var/, or under /tmp when the
        # database's owner cannot reach the tree) and its print queue.
        for pgdir in (t.path("var", "pg"), f"/tmp/zen-run-{t.tag()}"):
            data = os.path.join(pgdir, "data")
            if os.path.exists(os.path.join(data, "postmaster.pid")):
                stop = [f"{PG_BIN}/pg_ctl", "-D", data, "-m", "immediate", "-w", "stop"]
                if os.getuid() == 0:
                    stop = ["runuser", "-u", "postgres", "--", *stop]
                subprocess.run(stop, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
            if pgdir.startswith("/tmp/"):
                subprocess.run(["rm", "-rf", pgdir], check=False)
        subprocess.run([t.path("scripts", "print-queue"), "stop", f"/tmp/zen-print-{t.tag()}"],
                       env=t.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        t.close()

    def test_the_program_starts_and_the_run_says_why_there_is_no_printer(self):
        t = self.tree
        env = t.env()
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        env["QT_QPA_PLATFORM"] = "offscreen"
        env["XDG_RUNTIME_DIR"] = t.path("runtime")
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        r = subprocess.run([t.path("scripts", "run")], cwd=t.root, env=env, capture_output=True, text=True,
                           timeout=300)
        said = r.stdout + r.stderr
        self.assertEqual(r.returncode, 0, said)
        self.assertIn("print-queue: the print server did not start", r.stderr)
        self.assertIn("the demo's print queue did not start", r.stdout)
        self.assertIn("the program runs without the printer PDF", r.stdout)
        started = t.path("var", "work", "started")
        self.assertTrue(os.path.exists(started), "the program was started\n" + said)
        with open(started) as f:
            self.assertEqual(f.read().splitlines(), [t.path("var", "work"), "CUPS_SERVER="])
        self.assertIn("the demo database has stopped", r.stdout, "the run ended as with the program's end")
        self.assertFalse(os.path.exists(f"/tmp/zen-print-{t.tag()}"), "no print queue left")


if __name__ == "__main__":
    unittest.main()
