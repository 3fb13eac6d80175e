-- The cash desk's receipt lines (owned by the cash desk): what each operation of c_movdia was
-- for (its concept lines) and how it was paid (its payment lines), and the invoice of a
-- down-payment receipt.

-- Concept lines of a cash-desk operation: movto is the movement type (a_tipmov.clave).
CREATE TABLE c_movdip (
  fecha     date NOT NULL,
  cajero    smallint NOT NULL,
  operacio  integer NOT NULL,
  partida   smallint NOT NULL DEFAULT 1,
  movto     citext NOT NULL DEFAULT '',
  importe   numeric(19,4) NOT NULL DEFAULT 0,
  refer     citext NOT NULL DEFAULT '',
  tipmov    citext NOT NULL DEFAULT '',
  cartera   citext NOT NULL DEFAULT '' CHECK (char_length(cartera) <= 3),
  PRIMARY KEY (fecha, cajero, operacio, partida)
);

-- Payment lines of a cash-desk operation: movto is the form of payment; the receipt's payment
-- type is the movto of its largest line.
CREATE TABLE c_movdit (
  fecha         date NOT NULL,
  cajero        smallint NOT NULL,
  operacio      integer NOT NULL,
  partida       smallint NOT NULL DEFAULT 1,
  movto         citext NOT NULL DEFAULT '',
  importe       numeric(19,4) NOT NULL DEFAULT 0,
  refer         citext NOT NULL DEFAULT '',
  refertarjeta  citext NOT NULL DEFAULT '',
  PRIMARY KEY (fecha, cajero, operacio, partida)
);

-- The invoice that the cash desk issued for a down-payment receipt: a receipt with a row here
-- is a down payment; uuid stays '' until the invoice is stamped.
CREATE TABLE c_antfac (
  fecha     date NOT NULL,
  cajero    smallint NOT NULL,
  operacio  integer NOT NULL,
  factura   citext NOT NULL DEFAULT '',
  uuid      citext NOT NULL DEFAULT '',
  PRIMARY KEY (fecha, cajero, operacio)
);
