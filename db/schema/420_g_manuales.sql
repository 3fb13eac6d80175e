-- The online manuals: the manuals the suite publishes for its modules, kept in the corporate
-- schema, and the FTP server that holds their files. The manuals window lists the published
-- manuals ("A") of its module letter newest first and fetches a file, named by `liga`, from the
-- server's folder "ManualesVelquor".
--
-- The manual rows are written by the suite's publishing, not by this desk: their columns may be
-- Null, and the window refuses to list a row that holds one.
CREATE SCHEMA IF NOT EXISTS bd_corporativo;

CREATE TABLE bd_corporativo.g_manuales (
  id_manual   integer PRIMARY KEY,
  fecha       date,
  descripcion citext,
  status      citext CHECK (char_length(status) <= 1),   -- "A" published
  modulo      citext CHECK (char_length(modulo) <= 1),   -- the module letter ("D")
  liga        citext                                      -- the file name, on the server and locally
);
CREATE INDEX g_manuales_modulo ON bd_corporativo.g_manuales (modulo, status, fecha DESC);

-- The FTP server of the manuals ("host" or "host:port", port 21 when none) and its account. Only
-- the first row is read.
CREATE TABLE g_manualesconf (
  servidor   citext NOT NULL DEFAULT '',
  usuario    citext NOT NULL DEFAULT '',
  contrasena text NOT NULL DEFAULT ''
);
