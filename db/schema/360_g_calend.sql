-- The suite's closing calendar: per kind, area and day, the day's status, its movements, its
-- closing date and who closed it.
CREATE TABLE g_calend (
  tipo    citext NOT NULL,
  area    smallint NOT NULL CHECK (area BETWEEN 0 AND 255),
  fecha   date NOT NULL,
  status  citext NOT NULL DEFAULT '',
  nmovs   smallint NOT NULL DEFAULT 0,
  fcierre date NOT NULL DEFAULT DATE '1980-01-01',
  usuario citext NOT NULL DEFAULT '' CHECK (char_length(usuario) <= 8),
  PRIMARY KEY (tipo, area, fecha)
);
