-- The report menus of the suite: per module letter and menu code, the reports a menu lists.
-- An entry with an empty (or NULL) query runs the template named by reporte from the module's
-- folder under the reports root; an entry with a query exports the query's rows to a workbook.
-- Stored queries are PostgreSQL SQL.
CREATE TABLE g_reportes (
  modulo      citext NOT NULL CHECK (char_length(modulo) <= 1),
  menu        citext NOT NULL,
  status      citext NOT NULL DEFAULT 'A' CHECK (char_length(status) <= 1),  -- "A" active
  orden       smallint NOT NULL DEFAULT 0,
  reporte     citext NOT NULL,   -- template file name without extension; the window title
  descripcion text NOT NULL DEFAULT '',
  query       text,              -- may be NULL: a template report
  PRIMARY KEY (modulo, menu, reporte)
);

CREATE INDEX g_reportes_reporte ON g_reportes (reporte);
