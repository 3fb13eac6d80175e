-- What the delivery desk reads of a unit invoice besides its key, date and state: the fiscal
-- folio shown as the invoice, the sale plan it closes, and the cancellation's date, reason and
-- authoriser (fechacan stays NULL while the invoice is active).
ALTER TABLE v_fact_f
  ADD COLUMN foliofiscal citext NOT NULL DEFAULT '',
  ADD COLUMN numplan     integer NOT NULL DEFAULT 0,
  ADD COLUMN fechacan    date,
  ADD COLUMN motivocan   citext NOT NULL DEFAULT '',
  ADD COLUMN autorizo    citext NOT NULL DEFAULT '';

-- The sales handed over to the outside prospect system (ZUZED) when a delivery is confirmed:
-- one row per invoice, with the unit, the plan's prospect and when it was recorded. The
-- prospect system takes its sales from here.
CREATE TABLE v_ventaszuzed (
  localidad   smallint NOT NULL,
  factura     integer NOT NULL,
  tipovta     citext NOT NULL CHECK (char_length(tipovta) <= 1),
  numinv1     smallint NOT NULL,
  numinv2     integer NOT NULL,
  idprospecto integer NOT NULL,
  fecha       timestamp NOT NULL DEFAULT localtimestamp,
  PRIMARY KEY (factura, localidad)
);
