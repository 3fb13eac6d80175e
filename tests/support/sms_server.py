#!/usr/bin/python3
"""The SMS gateway double of the tests: an HTTP server on the loopback interface.

    /usr/bin/python3 sms_server.py FOLDER [PORT]

Listens on 127.0.0.1 on PORT (a free port when none is given) and prints "port N" once it
accepts requests. Every POST is written to FOLDER/requests as one line: the path, the
Content-Type header and the body, each percent-encoded (urllib.parse.quote, safe=""), separated
by single blanks. The answer is the text of FOLDER/reply.<cmd> (the form's cmd field, as
decoded), else FOLDER/reply, else "<body/>". An answer whose first line is "!sleep SECONDS"
waits that long, then answers the lines after it.
"""

import os
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

FOLDER = sys.argv[1]
_lock = threading.Lock()


def reply_for(cmd):
    for name in ("reply." + cmd, "reply"):
        try:
            with open(os.path.join(FOLDER, name), encoding="utf-8") as f:
                return f.read()
        except (FileNotFoundError, OSError):
            pass
    return "<body/>"


class Handler(BaseHTTPRequestHandler):
    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length).decode("utf-8", "replace")
        line = " ".join(urllib.parse.quote(v, safe="") for v in
                        (self.path, self.headers.get("Content-Type") or "", body))
        with _lock:
            with open(os.path.join(FOLDER, "requests"), "a", encoding="utf-8") as f:
                f.write(line + "\n")
        cmd = urllib.parse.parse_qs(body, keep_blank_values=True).get("cmd", [""])[0]
        text = reply_for(cmd)
        if text.startswith("!sleep "):
            first, _, text = text.partition("\n")
            time.sleep(float(first.split()[1]))
        data = text.encode("utf-8")
        try:
            self.send_response(200)
            self.send_header("Content-Type", "text/xml; charset=utf-8")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client gave up waiting

    def log_message(self, *args):
        pass


def main():
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    server = ThreadingHTTPServer(("127.0.0.1", port), Handler)
    server.daemon_threads = True
    print("port %d" % server.server_port, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
