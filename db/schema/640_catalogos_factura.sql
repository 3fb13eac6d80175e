-- The tax authority's catalogues the plan carries on its invoice, and the invoice series.

-- Payment methods (c_MetodoPago); "A" active.
CREATE TABLE sat_c_metodopago (
  c_metodopago  citext PRIMARY KEY CHECK (char_length(c_metodopago) <= 3),
  descripcion   citext NOT NULL DEFAULT '',
  status        citext NOT NULL DEFAULT 'A' CHECK (char_length(status) <= 1)
);

-- Invoice uses (c_UsoCFDI), each offered to natural persons (fisica "S"), legal entities
-- (moral "S") or both; "A" active.
CREATE TABLE sat_c_usocfdi (
  c_usocfdi    citext PRIMARY KEY CHECK (char_length(c_usocfdi) <= 5),
  descripcion  citext NOT NULL DEFAULT '',
  fisica       citext NOT NULL DEFAULT 'N' CHECK (char_length(fisica) <= 1),
  moral        citext NOT NULL DEFAULT 'N' CHECK (char_length(moral) <= 1),
  status       citext NOT NULL DEFAULT 'A' CHECK (char_length(status) <= 1)
);

-- Invoice series (v_locali.seriecfd names one).
CREATE TABLE o_series (
  clave  citext PRIMARY KEY
);
