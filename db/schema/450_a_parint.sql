-- The receivables interface parameters and the receivables and cash-desk catalogues they name.
-- The receivables and cash-desk modules of the suite own the catalogues; the desk reads them.

-- Receivables portfolios (carteras).
CREATE TABLE a_carter (
  clave    citext PRIMARY KEY CHECK (char_length(clave) <= 3),
  descrip  citext NOT NULL DEFAULT '',
  status   citext NOT NULL DEFAULT 'A' CHECK (char_length(status) <= 1)  -- "A" active
);

-- Receivables movement types.
CREATE TABLE a_tipmov (
  clave    citext PRIMARY KEY,
  descrip  citext NOT NULL DEFAULT ''
);

-- Cash-desk concepts.
CREATE TABLE c_conceptos (
  clave        citext PRIMARY KEY,
  descripcion  citext NOT NULL DEFAULT '',                                -- searched with LIKE
  modulo       citext NOT NULL DEFAULT 'C' CHECK (char_length(modulo) <= 1),  -- "C" cash desk
  status       citext NOT NULL DEFAULT 'A' CHECK (char_length(status) <= 1)   -- "A" active
);

-- One row per key of a module of the suite: module letter ("V" sales, "C" cash desk), unit
-- type, sale type (module "C": the cash-desk concept), sale, payment form (module "V": the
-- operation type's letter) and a branch, cashier or workshop number, mapped to a receivables
-- portfolio and the receivables movement codes. Every look-up compares the six key columns for
-- equality, so none of them holds a Null. The other columns are read as empty when Null.
CREATE TABLE a_parint (
  modulo   citext NOT NULL DEFAULT '' CHECK (char_length(modulo) <= 1),
  tipuni   citext NOT NULL DEFAULT '' CHECK (char_length(tipuni) <= 1),
  tipven   citext NOT NULL DEFAULT '',
  venta    citext NOT NULL DEFAULT '',
  forma    citext NOT NULL DEFAULT '' CHECK (char_length(forma) <= 1),
  almacen  smallint NOT NULL DEFAULT 0,
  cartera  citext DEFAULT '' CHECK (char_length(cartera) <= 3),  -- a_carter.clave
  cargo    citext DEFAULT '',                                    -- a_tipmov.clave of the charge
  pago     citext DEFAULT '',                                    -- a_tipmov.clave of the payment
  nocar    citext DEFAULT '',
  nocre    citext DEFAULT '',
  uniusa   citext DEFAULT '',
  platen   citext DEFAULT '',
  financ   citext DEFAULT '',
  PRIMARY KEY (modulo, tipuni, tipven, venta, forma, almacen)
);

-- The key's texts are stored without trailing blanks, as the look-ups compare them.
CREATE TRIGGER a_parint_recorta
  BEFORE INSERT OR UPDATE OF modulo, tipuni, tipven, venta, forma ON a_parint
  FOR EACH ROW EXECUTE FUNCTION recorta_usuario('modulo', 'tipuni', 'tipven', 'venta', 'forma');
