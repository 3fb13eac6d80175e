-- Which customer keys a prospect became: one row per pair, written at a plan's save when the
-- pair is missing, never changed or deleted. Column order is fixed.
CREATE TABLE v_prospec_cliente (
  folioprosp  integer NOT NULL,
  ccliente    citext NOT NULL CHECK (char_length(ccliente) <= 6),
  PRIMARY KEY (folioprosp, ccliente)
);
CREATE INDEX v_prospec_cliente_ccliente ON v_prospec_cliente (ccliente);

CREATE TRIGGER v_prospec_cliente_recorta
  BEFORE INSERT OR UPDATE ON v_prospec_cliente
  FOR EACH ROW EXECUTE FUNCTION recorta_usuario('ccliente');
