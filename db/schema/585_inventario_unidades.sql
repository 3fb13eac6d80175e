-- The inventory query of the suite's unit windows reads the view v_invunidad, which the suite's
-- inventory module defines over its new and used units and their locations. This database holds
-- a table of the same columns in its place, filled by whoever needs its rows (the tests), so
-- that the query runs as it will over the view. Any column may be Null, as the view's may.
CREATE TABLE v_invunidad (
  estado      citext CHECK (char_length(estado) <= 1),
  tipovta     citext CHECK (char_length(tipovta) <= 1),
  demo        citext CHECK (char_length(demo) <= 1),
  descpres    citext,
  numserie    citext,
  desccext    citext,
  desccint    citext,
  localida    smallint,
  idubicacion smallint,
  ubicacion   citext,
  numinv1     smallint,
  numinv2     integer,
  transmi     citext CHECK (char_length(transmi) <= 1)
);
CREATE INDEX v_invunidad_estado ON v_invunidad (estado, descpres);
