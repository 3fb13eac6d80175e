-- The operation types of a sale plan: cash, credit with payment documents, financed without
-- documents... A plan keeps the key in v_zentrolia.tipope; the letter tipo decides in the plan
-- editor whether a plan carries an amount to finance. The record class reads the columns in
-- this order. A type still named by a plan (or a quotation) cannot be deleted: refusal 50020.
CREATE TABLE v_zentrol (
  clave         smallint PRIMARY KEY CHECK (clave BETWEEN 0 AND 999),
  descripcion   citext,
  tipo          citext NOT NULL DEFAULT '' CHECK (char_length(tipo) <= 1),
  dias          smallint NOT NULL DEFAULT 0,
  cveformapago  smallint NOT NULL DEFAULT 0,
  cvecondpago   smallint NOT NULL DEFAULT 0,
  cveleyenda3   smallint NOT NULL DEFAULT 0,
  tipocomi      citext NOT NULL DEFAULT '' CHECK (char_length(tipocomi) <= 1),
  vtaprov       citext NOT NULL DEFAULT '' CHECK (char_length(vtaprov) <= 1),
  alias         citext NOT NULL DEFAULT ''
);
