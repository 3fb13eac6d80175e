-- The receivables account of one customer in one receivables portfolio (the receivables area's
-- table; the desk reads it). Debits, credits and balance may be NULL (read as 0); every other
-- column is read without a NULL test.
CREATE TABLE a_clienc (
  clave     citext NOT NULL CHECK (char_length(clave) BETWEEN 1 AND 6),  -- customer key
  area      citext NOT NULL CHECK (char_length(area) <= 3),              -- portfolio code
  vigencia  date NOT NULL DEFAULT DATE '1980-01-01',  -- current while on or after the login date
  tipocred  citext NOT NULL DEFAULT '',
  condpago  smallint NOT NULL DEFAULT 0,              -- credit days
  firma     citext NOT NULL DEFAULT '',
  consigna  citext NOT NULL DEFAULT '',
  tipopro   citext NOT NULL DEFAULT '',
  ctaiva    citext NOT NULL DEFAULT '',
  req_ped   citext NOT NULL DEFAULT '',
  tipo      citext NOT NULL DEFAULT '',
  cuenta    citext NOT NULL DEFAULT '',
  precio    citext NOT NULL DEFAULT '',
  interes   numeric(19,4) NOT NULL DEFAULT 0,
  saldo     numeric(19,4) DEFAULT 0,
  haber     numeric(19,4) DEFAULT 0,
  debe      numeric(19,4) DEFAULT 0,
  habean    numeric(19,4) NOT NULL DEFAULT 0,
  debean    numeric(19,4) NOT NULL DEFAULT 0,
  salact    numeric(19,4) NOT NULL DEFAULT 0,
  salini    numeric(19,4) NOT NULL DEFAULT 0,
  limcre    numeric(19,4) NOT NULL DEFAULT 0,
  nota      smallint NOT NULL DEFAULT 0,
  diappago  smallint NOT NULL DEFAULT 0,
  descpp    real NOT NULL DEFAULT 0,
  descto    real NOT NULL DEFAULT 0,
  PRIMARY KEY (clave, area)
);

-- Customer keys and portfolio codes are compared without trailing blanks.
CREATE TRIGGER a_clienc_recorta
  BEFORE INSERT OR UPDATE OF clave, area ON a_clienc
  FOR EACH ROW EXECUTE FUNCTION recorta_usuario('clave', 'area');
