-- The suite's modules with the version each one publishes. Rows are inserted by position, so
-- the column order is fixed.
CREATE TABLE g_modulos (
  cve_modulo  citext PRIMARY KEY CHECK (char_length(cve_modulo) <= 1),
  descripcion citext NOT NULL DEFAULT '',
  version     citext NOT NULL DEFAULT ''  -- "major.minor.revision"
);
