"""scripts/print-queue with a print server that fails it: whatever it started is stopped and its
folder goes, and it says why."""

import os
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


if __name__ == "__main__":
    unittest.main()
