-- The users who may act for an employee: one row per representative. The employee window
-- replaces an employee's rows with its list when the record is saved in personnel mode, and
-- lists them joined to g_paswor for the names. Rows are written positionally, so the column
-- order is fixed.
CREATE TABLE g_accesospersonal (
  clave   integer NOT NULL,                                      -- the employee (g_personal.clave)
  usuario citext NOT NULL CHECK (char_length(usuario) <= 8),     -- the representing user
  PRIMARY KEY (clave, usuario)
);
CREATE TRIGGER g_accesospersonal_recorta_usuario BEFORE INSERT OR UPDATE OF usuario ON g_accesospersonal
  FOR EACH ROW EXECUTE FUNCTION recorta_usuario();
