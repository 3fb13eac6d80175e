-- The cash desk's cashiers. Its first row (by cashier number) also holds the address of the
-- company web service's description, read at every call of the service.
CREATE TABLE c_numope (
  numope   smallint PRIMARY KEY,
  desref   citext NOT NULL DEFAULT '',
  urlcfd   text NOT NULL DEFAULT '',
  enviocfd citext NOT NULL DEFAULT '',
  usuario  citext NOT NULL DEFAULT '' CHECK (char_length(usuario) <= 8)
);
