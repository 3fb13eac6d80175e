#!/usr/bin/python3
"""The FTP server of the tests (python3-pyftpdlib) on the loopback interface.

    /usr/bin/python3 ftp_server.py FOLDER [PORT]

Listens on 127.0.0.1 on PORT (a free port when none is given) and prints "port N" once it
accepts sessions. Serves FOLDER/raiz as "/" to the user "zentrolia" with the password
"clave-ftp", who may read, write, delete and remove folders. A file whose name starts with
"cortado" is sent cut off: its first half, then the data connection closes, as a transfer
broken on the way.
"""

import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

FOLDER = sys.argv[1]
logging.disable(logging.CRITICAL)


class Cortado:
    """A file read up to its half."""

    def __init__(self, f):
        self._f = f
        self.name = f.name
        self._left = os.fstat(f.fileno()).st_size // 2

    @property
    def closed(self):
        return self._f.closed

    def read(self, n=-1):
        if self._left <= 0:
            return b""
        data = self._f.read(min(n if n >= 0 else self._left, self._left))
        self._left -= len(data)
        return data

    def seek(self, *args):
        return self._f.seek(*args)

    def close(self):
        self._f.close()


class Archivos(AbstractedFS):
    def open(self, filename, mode):
        f = super().open(filename, mode)
        if "r" in mode and os.path.basename(filename).startswith("cortado"):
            return Cortado(f)
        return f


class Sesion(FTPHandler):
    abstracted_fs = Archivos
    use_sendfile = False
    timeout = 60
    auth_failed_timeout = 0.1  # a wrong password is told at once


def main():
    root = os.path.join(FOLDER, "raiz")
    os.makedirs(root, exist_ok=True)
    authorizer = DummyAuthorizer()
    authorizer.add_user("zentrolia", "clave-ftp", root, perm="elradfmwMT")
    Sesion.authorizer = authorizer
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    server = FTPServer(("127.0.0.1", port), Sesion)
    print("port %d" % server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
