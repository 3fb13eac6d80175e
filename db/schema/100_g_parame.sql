-- Settings of the whole suite, addressed by module letter and number. Other modules and the
-- administrators maintain the rows; the desk only reads them.
CREATE TABLE g_parame (
  modulo      citext NOT NULL CHECK (char_length(modulo) <= 1),
  numvariable integer NOT NULL,
  valornum    numeric(19,4),  -- days, or an amount of money (row D 4); may be NULL
  valtext     text,           -- a flag compared exactly, an address, an RFC, e-mail recipients; may be NULL
  status      citext NOT NULL DEFAULT 'A' CHECK (char_length(status) <= 1),
  -- One row per setting: every reader takes the first row of its key, and row D 9 is read as a
  -- scalar sub-query.
  PRIMARY KEY (modulo, numvariable)
);
