-- What the new-unit record reads and writes beside v_unidad: the exchange rate of each day, the
-- optional-equipment lines of a unit, and the tables of the suite's workshop and payables modules
-- that the unit checks look at.

-- The exchange rate of a day, for units whose amounts are kept in a foreign currency
-- (v_parame.monpre "S"): their amounts are divided by the rate of their reception date.
CREATE TABLE g_cambiomoneda (
  fecha  date PRIMARY KEY,
  cambio numeric(19,4) NOT NULL DEFAULT 0
);

-- The optional-equipment lines of a new unit, numbered by partida; selec "X" a selected line.
-- A unit's lines go with it.
CREATE TABLE v_uninue (
  tipovta  citext NOT NULL CHECK (char_length(tipovta) <= 1),
  numinv1  smallint NOT NULL,
  numinv2  integer NOT NULL,
  partida  smallint NOT NULL,
  selec    citext NOT NULL DEFAULT '' CHECK (char_length(selec) <= 1),
  codigo   citext NOT NULL DEFAULT '',
  descrip  citext NOT NULL DEFAULT '',
  p_venta  numeric(19,4) NOT NULL DEFAULT 0,
  p_distri numeric(19,4) NOT NULL DEFAULT 0,
  PRIMARY KEY (tipovta, numinv1, numinv2, partida),
  FOREIGN KEY (tipovta, numinv1, numinv2) REFERENCES v_unidad ON DELETE CASCADE
);

-- The workshop's invoices of its service orders: labour by kind and parts.
CREATE TABLE s_fact_f (
  taller   smallint NOT NULL DEFAULT 0,
  numorden integer NOT NULL DEFAULT 0,
  totameca numeric(19,4) NOT NULL DEFAULT 0,
  totamant numeric(19,4) NOT NULL DEFAULT 0,
  totahoja numeric(19,4) NOT NULL DEFAULT 0,
  totapint numeric(19,4) NOT NULL DEFAULT 0,
  totaotrm numeric(19,4) NOT NULL DEFAULT 0,
  totaotrp numeric(19,4) NOT NULL DEFAULT 0,
  totaarco numeric(19,4) NOT NULL DEFAULT 0,
  totavari numeric(19,4) NOT NULL DEFAULT 0,
  totarefa numeric(19,4) NOT NULL DEFAULT 0
);
CREATE INDEX s_fact_f_orden ON s_fact_f (taller, numorden);

-- The additional costs of units (service and purchase orders).
CREATE TABLE v_unidadp (
  tipovta citext NOT NULL CHECK (char_length(tipovta) <= 1),
  numinv1 smallint NOT NULL,
  numinv2 integer NOT NULL,
  costo   numeric(19,4) NOT NULL DEFAULT 0
);
CREATE INDEX v_unidadp_unidad ON v_unidadp (tipovta, numinv1, numinv2);

-- The purchase notes applied to units.
CREATE TABLE v_notcom (
  tipovta citext NOT NULL CHECK (char_length(tipovta) <= 1),
  numinv1 smallint NOT NULL,
  numinv2 integer NOT NULL
);
CREATE INDEX v_notcom_unidad ON v_notcom (tipovta, numinv1, numinv2);
