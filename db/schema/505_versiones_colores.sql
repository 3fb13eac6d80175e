-- What hangs from a model (v_modelo: numero + clave): its versions ("presentaciones"), its
-- exterior and interior colours, its optional-equipment items and which items each version
-- carries. The item table is read by position (SELECT * in the table's order): its column order
-- is fixed.

-- The versions of a model, keyed by the model and the one-character version code.
CREATE TABLE v_presen (
  clave_num smallint NOT NULL,
  clave_alf citext NOT NULL CHECK (char_length(clave_alf) <= 8),
  present   citext NOT NULL CHECK (char_length(present) <= 1),
  descrip   citext NOT NULL DEFAULT '' CHECK (char_length(descrip) <= 40),
  abrev1    citext NOT NULL DEFAULT '',
  abrev2    citext NOT NULL DEFAULT '',
  num_id    smallint NOT NULL DEFAULT 0,
  puertas   smallint NOT NULL DEFAULT 0,
  economi   smallint NOT NULL DEFAULT 0,
  costo     double precision NOT NULL DEFAULT 0,
  venta     double precision NOT NULL DEFAULT 0,  -- the sale price the plan editor takes, with cents
  interior  citext NOT NULL DEFAULT '',
  PRIMARY KEY (clave_num, clave_alf, present)
);
CREATE INDEX v_presen_descrip ON v_presen (descrip);

-- The colours of a model: tipo "E" exterior, "I" interior, each with its three-character key.
CREATE TABLE v_colore (
  nummod  smallint NOT NULL,
  cvemod  citext NOT NULL CHECK (char_length(cvemod) <= 8),
  tipo    citext NOT NULL CHECK (char_length(tipo) <= 1),
  clave   citext NOT NULL CHECK (char_length(clave) <= 3),
  descrip citext NOT NULL DEFAULT '',
  cve2    citext NOT NULL DEFAULT '',
  PRIMARY KEY (nummod, cvemod, tipo, clave)
);

-- The optional-equipment items of a model, numbered by partida. sel1 = "X" marks an item for
-- the new-unit record; the other marks are carried as stored.
CREATE TABLE v_eqiopc (
  clave_num smallint NOT NULL,
  clave_alf citext NOT NULL CHECK (char_length(clave_alf) <= 8),
  partida   smallint NOT NULL,
  codigo    citext NOT NULL DEFAULT '',
  descrip   citext NOT NULL DEFAULT '',
  p_venta   numeric(19,4) NOT NULL DEFAULT 0,
  p_distr   numeric(19,4) NOT NULL DEFAULT 0,
  sel1  citext NOT NULL DEFAULT '', sel2  citext NOT NULL DEFAULT '', sel3  citext NOT NULL DEFAULT '',
  sel4  citext NOT NULL DEFAULT '', sel5  citext NOT NULL DEFAULT '', sel6  citext NOT NULL DEFAULT '',
  sel7  citext NOT NULL DEFAULT '', sel8  citext NOT NULL DEFAULT '', sel9  citext NOT NULL DEFAULT '',
  sel10 citext NOT NULL DEFAULT '', sel11 citext NOT NULL DEFAULT '', sel12 citext NOT NULL DEFAULT '',
  sel13 citext NOT NULL DEFAULT '', sel14 citext NOT NULL DEFAULT '', sel15 citext NOT NULL DEFAULT '',
  sel16 citext NOT NULL DEFAULT '', sel17 citext NOT NULL DEFAULT '', sel18 citext NOT NULL DEFAULT '',
  sel19 citext NOT NULL DEFAULT '', sel20 citext NOT NULL DEFAULT '',
  PRIMARY KEY (clave_num, clave_alf, partida)
);

-- The marks: one row for each item (by its codigo) that a version carries.
CREATE TABLE v_eqoppre (
  clave_num smallint NOT NULL,
  clave_alf citext NOT NULL CHECK (char_length(clave_alf) <= 8),
  present   citext NOT NULL CHECK (char_length(present) <= 1),
  cve_eqopc citext NOT NULL,
  PRIMARY KEY (clave_num, clave_alf, present, cve_eqopc)
);
