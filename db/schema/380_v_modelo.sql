-- The vehicle models, per model year: the year's number (year - 2000) and the model's code. The
-- plan administration search joins plans of new units to their model here.
CREATE TABLE v_modelo (
  numero      smallint NOT NULL,
  clave       citext NOT NULL CHECK (char_length(clave) <= 8),
  descrip     citext NOT NULL DEFAULT '',
  marca       citext NOT NULL DEFAULT '',
  tipo        citext NOT NULL DEFAULT '',
  proce       citext NOT NULL DEFAULT '',
  precio      numeric(19,4) NOT NULL DEFAULT 0,
  costo       numeric(19,4) NOT NULL DEFAULT 0,
  capacida    citext NOT NULL DEFAULT '',
  tipocapa    citext NOT NULL DEFAULT '',
  cilindro    smallint NOT NULL DEFAULT 0,
  aplica      citext CHECK (char_length(aplica) <= 1),  -- "S" the new-vehicle tax applies, "N" not; NULL reads as "S"
  combusti    citext NOT NULL DEFAULT '',
  clasific    citext NOT NULL DEFAULT '',
  cvemodconta citext,                                    -- accounting model key; NULL reads as ""
  alias       citext NOT NULL DEFAULT '',
  PRIMARY KEY (numero, clave)
);
