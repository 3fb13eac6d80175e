-- What the authorisation road reads beside the plan: the workshop's service orders (owned by
-- the service module; the sales approval looks for the unit's pre-delivery order) and the cash
-- desk's payment forms (owned by the cash desk). The MySales links (kia_api_mspo) are the
-- gateway's (400).

-- Workshop service orders. tiposerv "V" pre-delivery; status "P"/"T" pending, "R" invoiced.
CREATE TABLE s_ordens (
  taller    smallint NOT NULL DEFAULT 0,
  numorden  integer NOT NULL DEFAULT 0,
  numserie  citext NOT NULL DEFAULT '' CHECK (char_length(numserie) <= 19),
  tiposerv  citext NOT NULL DEFAULT '' CHECK (char_length(tiposerv) <= 1),
  status    citext NOT NULL DEFAULT 'P' CHECK (char_length(status) <= 1),
  PRIMARY KEY (taller, numorden)
);
CREATE INDEX s_ordens_numserie ON s_ordens (numserie, tiposerv);

-- The cash desk's payment forms (c_movdit.movto).
CREATE TABLE c_tppago (
  clave    citext PRIMARY KEY,
  descrip  citext NOT NULL DEFAULT ''
);
