-- The lists of the personnel catalogue that the employee window offers: the group's companies
-- (employers and payroll services; not daempres, the desk's own company), departments, leave
-- reasons, contract types, employee categories and cost centres. Each list item the window
-- builds starts with the key, so the keys are short: numeric keys of up to three digits, text
-- keys of the width given.

CREATE TABLE g_empresas (
  clave  smallint PRIMARY KEY CHECK (clave BETWEEN 0 AND 999),  -- matched with daempres.codact
  nombre citext NOT NULL DEFAULT '',
  status citext NOT NULL DEFAULT 'A' CHECK (char_length(status) <= 1),  -- "A" active
  nomina citext NOT NULL DEFAULT 'N' CHECK (char_length(nomina) <= 1)   -- "S": a payroll-only company
);

CREATE TABLE g_areas (
  clave  smallint PRIMARY KEY CHECK (clave BETWEEN 0 AND 999),  -- g_personal.depto
  nombre citext NOT NULL DEFAULT '',                             -- copied to g_paswor.depto
  status citext NOT NULL DEFAULT 'A' CHECK (char_length(status) <= 1)
);

CREATE TABLE g_motivosbajapersonal (
  clave       citext PRIMARY KEY CHECK (char_length(clave) <= 2),  -- g_personal.motivobaja
  descripcion citext NOT NULL DEFAULT '',
  status      citext NOT NULL DEFAULT 'A' CHECK (char_length(status) <= 1)
);

CREATE TABLE g_contratospersonal (
  clave  smallint PRIMARY KEY CHECK (clave BETWEEN 0 AND 999),  -- g_personal.contrato
  nombre citext NOT NULL DEFAULT '',
  status citext NOT NULL DEFAULT 'A' CHECK (char_length(status) <= 1)
);

CREATE TABLE g_categorias (
  clave       citext PRIMARY KEY CHECK (char_length(clave) <= 1),  -- g_personal.categoria
  descripcion citext NOT NULL DEFAULT ''
);

CREATE TABLE o_ccostos (
  clave  citext PRIMARY KEY CHECK (char_length(clave) <= 4),  -- g_personal.ccostos
  nombre citext NOT NULL DEFAULT ''
);
