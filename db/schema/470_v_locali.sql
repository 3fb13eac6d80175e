-- Branches (points of sale) of the dealership group, keyed by the branch number clave. The
-- columns stand in the record's order (SELECT * hands them on in this order); the ones marked
-- nullable may hold Null, which the record reads as the empty text.
CREATE TABLE v_locali (
  mysales       citext NOT NULL DEFAULT '' CHECK (char_length(mysales) <= 1),  -- "S": MySales link
  escriturap    citext DEFAULT '',                                              -- nullable
  expedienteu   citext DEFAULT '',                                              -- nullable
  expedienten   citext DEFAULT '',                                              -- nullable
  npoder        citext NOT NULL DEFAULT '',
  fechausado    date NOT NULL DEFAULT DATE '1980-01-01',
  aprobausado   citext DEFAULT '',                                              -- nullable
  fechanuevo    date NOT NULL DEFAULT DATE '1980-01-01',
  aprobanuevo   citext DEFAULT '',                                              -- nullable
  credencial    citext DEFAULT '',                                              -- nullable
  correo        citext DEFAULT '',                                              -- nullable
  representante citext DEFAULT '',                                              -- nullable
  empresa       smallint NOT NULL DEFAULT 0,
  reqprosusadas citext NOT NULL DEFAULT 'N' CHECK (char_length(reqprosusadas) <= 1),
  grupobon      smallint NOT NULL DEFAULT 0,
  numcopias     smallint NOT NULL DEFAULT 0,
  status        citext NOT NULL DEFAULT 'A' CHECK (char_length(status) <= 1),  -- "A" active, else blocked
  serieant      citext DEFAULT '',                                              -- nullable
  seriencr      citext DEFAULT '',                                              -- nullable
  seriecfd      citext DEFAULT '',                                              -- nullable
  depcia        smallint NOT NULL DEFAULT 0,   -- the branch's warehouse (o_depcia.clave)
  caja          smallint NOT NULL DEFAULT 0,   -- cash desk; 0 none
  carfac        integer NOT NULL DEFAULT 0,
  numope        integer NOT NULL DEFAULT 0,
  iesp          double precision NOT NULL DEFAULT 0,
  piva          double precision NOT NULL DEFAULT 0,  -- VAT in percent
  forma         citext NOT NULL DEFAULT 'I' CHECK (char_length(forma) <= 1),
  notagast      integer NOT NULL DEFAULT 0,
  notacarg      integer NOT NULL DEFAULT 0,
  notacred      integer NOT NULL DEFAULT 0,
  facturas      integer NOT NULL DEFAULT 0,
  abre          citext DEFAULT '',                                              -- nullable
  descrip       citext DEFAULT '',                                              -- nullable
  clave         smallint PRIMARY KEY,
  gtegral       citext NOT NULL DEFAULT '',
  gtevent       citext NOT NULL DEFAULT '',
  gtecred       citext NOT NULL DEFAULT '',
  gteadmvo      citext NOT NULL DEFAULT '',
  tipoloc       citext NOT NULL DEFAULT 'P' CHECK (char_length(tipoloc) <= 1),  -- "I": not a point of sale
  gteusa        citext NOT NULL DEFAULT ''
);
