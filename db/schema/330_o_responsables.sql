-- Responsible persons of the organisation; the first row's resp2 signs access requests as the
-- "C.S.A.".
CREATE TABLE o_responsables (
  resp2 citext NOT NULL DEFAULT ''
);
