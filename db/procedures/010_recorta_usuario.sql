-- The tables made before recorta_usuario() existed trimmed their user ids with a function each;
-- their triggers now run the shared one, and their own functions go.
CREATE OR REPLACE TRIGGER g_paswor_recorta_usuario
  BEFORE INSERT OR UPDATE OF usuario ON g_paswor
  FOR EACH ROW EXECUTE FUNCTION recorta_usuario();
DROP FUNCTION g_paswor_recorta_usuario();

CREATE OR REPLACE TRIGGER g_personal_recorta_usuario
  BEFORE INSERT OR UPDATE OF usuario ON g_personal
  FOR EACH ROW EXECUTE FUNCTION recorta_usuario();
DROP FUNCTION g_personal_recorta_usuario();

CREATE OR REPLACE TRIGGER v_agente_recorta_usuario
  BEFORE INSERT OR UPDATE OF usuario ON v_agente
  FOR EACH ROW EXECUTE FUNCTION recorta_usuario();
DROP FUNCTION v_agente_recorta_usuario();

CREATE OR REPLACE TRIGGER g_autoriza_recorta
  BEFORE INSERT OR UPDATE ON g_autoriza
  FOR EACH ROW EXECUTE FUNCTION recorta_usuario();
DROP FUNCTION g_autoriza_recorta();

-- g_permisos also trims its menu codes: its own function keeps that part alone.
CREATE OR REPLACE TRIGGER g_permisos_recorta_usuario
  BEFORE INSERT OR UPDATE ON g_permisos
  FOR EACH ROW EXECUTE FUNCTION recorta_usuario();
CREATE OR REPLACE FUNCTION g_permisos_recorta() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  NEW.menu := rtrim(NEW.menu);
  RETURN NEW;
END;
$$;
