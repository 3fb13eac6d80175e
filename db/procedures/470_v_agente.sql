-- A salesperson still named by a unit's location and reservation row or by a sale plan is not
-- deleted: the delete is refused with 50014 ("movements in units").
CREATE FUNCTION v_agente_borra() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM v_unidade WHERE agente = OLD.nume)
     OR EXISTS (SELECT 1 FROM v_zentrolia WHERE agente = OLD.nume) THEN
    RAISE EXCEPTION USING ERRCODE = 'P5014', MESSAGE = '50014';
  END IF;
  RETURN OLD;
END;
$$;
CREATE TRIGGER v_agente_borra BEFORE DELETE ON v_agente
  FOR EACH ROW EXECUTE FUNCTION v_agente_borra();
