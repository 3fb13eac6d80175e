-- The rest of the unit dossier reads two more views of the suite: the documents related to a unit
-- (v_doctosrelacion_unidades: tipodocto "F" invoice, "N" note, "I" financial, "A" cost, "V"
-- voucher, "T" transfer) and the sale invoices of units (v_facturas_unidad). This database holds
-- tables of the same columns in their place, filled by whoever needs their rows (the tests), so
-- that the dossier reads them as it will read the views. Any column may be Null, as the views'
-- may.

CREATE TABLE v_doctosrelacion_unidades (
  tipovta    citext CHECK (char_length(tipovta) <= 1),
  numinv1    smallint,
  numinv2    integer,
  tipodocto  citext CHECK (char_length(tipodocto) <= 1),
  factura    integer,
  fecha      date,
  status     citext CHECK (char_length(status) <= 1),
  nomlocali  citext,
  condpago   citext,
  cvecliente citext,
  nomcliente citext,
  total      numeric(19,4),
  nomagente  citext,
  tipoplan   citext,
  localida   smallint,
  agente     smallint
);
CREATE INDEX v_doctosrelacion_unidades_unidad ON v_doctosrelacion_unidades (tipovta, numinv1, numinv2);

CREATE TABLE v_facturas_unidad (
  numserie     citext,
  cliente      citext,
  clave        citext CHECK (char_length(clave) <= 6),
  localida     smallint,
  agente       smallint,
  tipoplan     citext,
  desctipoplan citext,
  fecha        date,
  factura      integer,
  tipovta      citext CHECK (char_length(tipovta) <= 1),
  numinv1      smallint,
  numinv2      integer,
  nomlocali    citext,
  nomagente    citext,
  status       citext CHECK (char_length(status) <= 1)
);
CREATE INDEX v_facturas_unidad_factura ON v_facturas_unidad (factura, fecha, cliente);
