-- The suite's user profiles: a code, its name and the module letters it covers. The access
-- request offers the profiles of the desk's module; the module catalogue refuses to delete a
-- module that a profile still names.
CREATE TABLE g_perfiles (
  cve_perfil  citext PRIMARY KEY CHECK (char_length(cve_perfil) <= 2),
  descripcion citext NOT NULL DEFAULT '',
  modulos     citext NOT NULL DEFAULT ''
);
