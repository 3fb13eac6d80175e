-- The unit invoices written by the billing module, keyed by invoice number and branch: status "F"
-- active, anything else cancelled; entregado "S" once the unit was delivered. The identification
-- format chooser refuses a plan whose unit was invoiced and delivered. The catalogues' files may
-- create the table first, the same way; then this file leaves it as it is.
CREATE TABLE IF NOT EXISTS v_fact_f (
  factura      integer NOT NULL,
  localida     smallint NOT NULL,
  tipovta      citext NOT NULL CHECK (char_length(tipovta) <= 1),
  numinv1      smallint NOT NULL,
  numinv2      integer NOT NULL,
  serie        citext NOT NULL DEFAULT '',
  cfd          citext NOT NULL DEFAULT '',
  fecha        date NOT NULL DEFAULT DATE '1980-01-01',
  status       citext NOT NULL DEFAULT 'F' CHECK (char_length(status) <= 1),
  entregado    citext NOT NULL DEFAULT 'N' CHECK (char_length(entregado) <= 1),  -- "S" delivered
  fechaentrega date,                                                             -- NULL until delivered
  PRIMARY KEY (factura, localida)
);
CREATE INDEX IF NOT EXISTS v_fact_f_unidad ON v_fact_f (tipovta, numinv1, numinv2);
