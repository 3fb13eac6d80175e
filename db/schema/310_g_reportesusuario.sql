-- The report-use log: how often and when each user last ran each report, per folder below the
-- reports root. Written only through ins_reporteusuario.
CREATE TABLE g_reportesusuario (
  usuario   citext NOT NULL CHECK (char_length(usuario) BETWEEN 1 AND 8),
  ruta      citext NOT NULL,      -- folder below the reports root, e.g. "Zentrolia\ESP"
  reporte   citext NOT NULL,      -- report name without extension
  modulo    citext NOT NULL DEFAULT '' CHECK (char_length(modulo) <= 1),
  hits      integer NOT NULL DEFAULT 0,
  ultimouso timestamp NOT NULL DEFAULT localtimestamp,
  PRIMARY KEY (usuario, ruta, reporte)
);
