-- The catalogue of the documents a dealership hands over or collects: type "E" those handed over
-- at a unit's delivery, status "A" active (anything else blocked). The catalogue's description is
-- the one a delivery file shows.
CREATE TABLE v_doctos (
  numero     smallint PRIMARY KEY,
  descrip    citext,
  tipo       citext NOT NULL DEFAULT '' CHECK (char_length(tipo) <= 1),
  requerido  citext NOT NULL DEFAULT '',
  status     citext NOT NULL DEFAULT 'A' CHECK (char_length(status) <= 1)
);

-- The lines of a unit's delivery file, numbered from 1 by their position at the last save, each
-- naming a document of the catalogue with a reference, and the date, branch and invoice the save
-- was made with. No description is kept here: the load joins the catalogue's (and reads it as
-- plain descrip, so this table must not have a column of that name).
CREATE TABLE v_rdoc_p (
  tipovta    citext NOT NULL CHECK (char_length(tipovta) <= 1),
  numinv1    smallint NOT NULL,
  numinv2    integer NOT NULL,
  partida    smallint NOT NULL,
  numero     smallint NOT NULL,
  refer      citext NOT NULL DEFAULT '',
  fepedido   date NOT NULL DEFAULT current_date,
  localidad  smallint NOT NULL DEFAULT 0,
  factura    integer NOT NULL DEFAULT 0,
  PRIMARY KEY (tipovta, numinv1, numinv2, partida)
);
CREATE INDEX v_rdoc_p_numero ON v_rdoc_p (numero);
