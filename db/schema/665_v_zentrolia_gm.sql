-- The maker-financing (GMAC/Sofia) data of a plan for one customer: one row per plan and
-- customer key. Nothing in the desk creates the row; the record V_ZentroliaGm lists, reads and
-- writes it. clave only orders the record's list after the columns the caller asks for.
CREATE TABLE v_zentrolia_gm (
  numope          integer NOT NULL,
  clavecli        citext NOT NULL CHECK (char_length(clavecli) <= 6),
  tipocltesofia   citext NOT NULL DEFAULT '',
  subtpocltesofia citext NOT NULL DEFAULT '',
  rfc             citext NOT NULL DEFAULT '',
  numife          citext NOT NULL DEFAULT '',
  idcontacto      integer NOT NULL DEFAULT 0,
  codigocolonia   citext NOT NULL DEFAULT '',
  codigopoblacion citext NOT NULL DEFAULT '',
  estado          citext NOT NULL DEFAULT '',
  tipopago        citext NOT NULL DEFAULT '',
  porcentaje      numeric(19,4) NOT NULL DEFAULT 0,
  mensualidades   smallint NOT NULL DEFAULT 0,
  sofiagmacid     citext NOT NULL DEFAULT '',
  tipoventa       citext NOT NULL DEFAULT '',
  incentivo       citext NOT NULL DEFAULT '',
  fan             citext NOT NULL DEFAULT '',
  idcolonia       integer NOT NULL DEFAULT 0,
  clave           citext NOT NULL DEFAULT '',
  PRIMARY KEY (numope, clavecli)
);
