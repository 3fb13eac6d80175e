-- Addresses: the states, the postal-code catalogue of the Mexican postal service, the customers'
-- alternative addresses, and the data-capture policies of the windows that take phones and
-- e-mails.

-- The states, named as addresses spell them (windows choose a state by its exact text).
CREATE TABLE g_estados (
  nombre  citext PRIMARY KEY
);

-- One row per settlement (SEPOMEX). A settlement may have no city.
CREATE TABLE g_sepomex (
  codigo     citext NOT NULL DEFAULT '' CHECK (char_length(codigo) <= 5),  -- postal code
  colonia    citext NOT NULL DEFAULT '',
  tipo       citext NOT NULL DEFAULT '',  -- settlement type
  ciudad     citext,
  municipio  citext NOT NULL DEFAULT '',
  estado     citext NOT NULL DEFAULT ''   -- as g_estados.nombre
);
CREATE INDEX g_sepomex_estado ON g_sepomex (estado, codigo);

-- Alternative addresses of a customer (written by other modules of the suite).
CREATE TABLE a_clidir (
  clave       citext NOT NULL CHECK (char_length(clave) BETWEEN 1 AND 6),  -- a_client.clave
  idir        integer NOT NULL,                                             -- address number
  referencia  citext NOT NULL DEFAULT '',  -- name of the address
  direccio    citext NOT NULL DEFAULT '',
  numext      citext NOT NULL DEFAULT '',
  numint      citext NOT NULL DEFAULT '',
  colonia     citext NOT NULL DEFAULT '',
  ciudad      citext NOT NULL DEFAULT '',
  estado      citext NOT NULL DEFAULT '',  -- as g_estados.nombre
  cp          citext NOT NULL DEFAULT '' CHECK (char_length(cp) <= 5),
  fechaalta   timestamp NOT NULL DEFAULT localtimestamp,  -- lists show the newest first
  PRIMARY KEY (clave, idir)
);
CREATE TRIGGER a_clidir_recorta
  BEFORE INSERT OR UPDATE OF clave ON a_clidir
  FOR EACH ROW EXECUTE FUNCTION recorta_usuario('clave');

-- Data-capture policies, one row per module letter ("D" the plan editor, "A" the contacts
-- editor): "S" makes the phone or e-mail required.
CREATE TABLE g_politicas_datos (
  modulo      citext PRIMARY KEY CHECK (char_length(modulo) <= 1),
  reqtelcasa  citext NOT NULL DEFAULT 'N' CHECK (char_length(reqtelcasa) <= 1),
  reqtelofic  citext NOT NULL DEFAULT 'N' CHECK (char_length(reqtelofic) <= 1),
  reqtelcel   citext NOT NULL DEFAULT 'N' CHECK (char_length(reqtelcel) <= 1),
  reqemail    citext NOT NULL DEFAULT 'N' CHECK (char_length(reqemail) <= 1),
  reqtelcel2  citext NOT NULL DEFAULT 'N' CHECK (char_length(reqtelcel2) <= 1),
  reqemail2   citext NOT NULL DEFAULT 'N' CHECK (char_length(reqemail2) <= 1)
);
