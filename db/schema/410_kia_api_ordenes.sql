-- The maker Kia's service-order interface, as the service module keeps it: the accounts of the
-- interface, its user names, the maker's service orders and the workshop appointments they may
-- come from. Other modules of the suite fill these tables; the desk only reads them.

-- The interface's service accounts; the desk reads the token of the installation's own account
-- (services::kCuentaServicioKia).
CREATE TABLE kia_api_users (
  email       citext PRIMARY KEY,
  accesstoken text NOT NULL DEFAULT ''
);

-- The interface's user names; the first row of type "A" is the one sent.
CREATE TABLE kia_api_usersinfomedia (
  tipo     citext NOT NULL DEFAULT 'A' CHECK (char_length(tipo) <= 1),
  username citext NOT NULL DEFAULT ''
);
CREATE INDEX kia_api_usersinfomedia_tipo ON kia_api_usersinfomedia (tipo);

-- The maker's service orders: the service's id, the dealer-side key ("O" + service order
-- number, or "C" + the appointment's folio) and the workshop as decimal text.
CREATE TABLE kia_api_orden (
  id         integer PRIMARY KEY,
  externalid citext NOT NULL DEFAULT '',
  workshopid citext NOT NULL DEFAULT ''
);
CREATE INDEX kia_api_orden_externalid ON kia_api_orden (externalid, workshopid);

-- Workshop appointments: the appointment's folio (Null while it has none), the service order
-- it opened and the workshop.
CREATE TABLE s_citas (
  folio    integer,
  numorden integer NOT NULL DEFAULT 0,
  taller   smallint NOT NULL DEFAULT 0
);
CREATE INDEX s_citas_orden ON s_citas (numorden, taller);
