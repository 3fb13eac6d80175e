-- The cash desk's receipts (owned by the cash desk) and the receipts applied to a plan.

-- Receipt lines of the cash desk. A receipt is identified by cashier and receipt number;
-- anticipoap is "S" once the receipt is applied to a document, "N" while it is free.
CREATE TABLE c_movdia (
  fecha       date NOT NULL,
  cajero      smallint NOT NULL,
  operacio    integer NOT NULL,
  recibo      integer NOT NULL DEFAULT 0,
  cliente     citext NOT NULL DEFAULT '' CHECK (char_length(cliente) <= 6),
  importe     numeric(19,4) NOT NULL DEFAULT 0,
  observ      text NOT NULL DEFAULT '',
  refer       citext NOT NULL DEFAULT '',
  anticipoap  citext NOT NULL DEFAULT 'N' CHECK (char_length(anticipoap) <= 1),
  PRIMARY KEY (fecha, cajero, operacio)
);
CREATE INDEX c_movdia_recibo ON c_movdia (cajero, recibo);
CREATE INDEX c_movdia_cliente ON c_movdia (cliente);

-- The receipts applied to a plan, one row per receipt and movement type: "S" down payments,
-- "N" other charges. Written only through V_Ins_Anticipos; deleted in a block by plan.
-- A receipt number or amount the window had no value for is kept as NULL.
CREATE TABLE v_zentrolia_ant (
  numope    integer NOT NULL,
  clacli    citext NOT NULL DEFAULT '' CHECK (char_length(clacli) <= 6),
  partida   smallint,
  numficha  integer,
  importe   numeric(19,4),
  tipopago  citext,
  cajero    smallint,
  fecha     date,
  tipomov   citext,
  observ    text NOT NULL DEFAULT '',
  anticipo  citext NOT NULL DEFAULT 'S' CHECK (char_length(anticipo) <= 1),
  concepto  citext NOT NULL DEFAULT ''  -- a_tipmov.descrip of tipomov
);
CREATE INDEX v_zentrolia_ant_numope ON v_zentrolia_ant (numope);
CREATE INDEX v_zentrolia_ant_recibo ON v_zentrolia_ant (cajero, numficha);
