-- Warehouses (dependencies) of the group, and the users' rights on them per module. A unit lies
-- in the warehouse v_unidade.depcia; a branch has its warehouse v_locali.depcia.
CREATE TABLE o_depcia (
  clave        smallint PRIMARY KEY,
  localizacion citext NOT NULL DEFAULT '',  -- the place's name
  dealercode   citext NOT NULL DEFAULT ''   -- the maker's dealer code of the warehouse
);

-- One row per user, module letter and warehouse; the desk reads module "D". Status "A" active.
CREATE TABLE g_accesos (
  usuario citext NOT NULL CHECK (char_length(usuario) <= 8),
  modulo  citext NOT NULL CHECK (char_length(modulo) <= 1),
  almacen smallint NOT NULL,
  status  citext NOT NULL DEFAULT 'A' CHECK (char_length(status) <= 1),
  PRIMARY KEY (usuario, modulo, almacen)
);
CREATE INDEX g_accesos_almacen ON g_accesos (almacen, modulo);
CREATE TRIGGER g_accesos_recorta_usuario BEFORE INSERT OR UPDATE OF usuario ON g_accesos
  FOR EACH ROW EXECUTE FUNCTION recorta_usuario();
