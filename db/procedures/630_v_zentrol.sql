-- An operation type that a plan (or a quotation, once that table exists) still names cannot be
-- deleted: refusal 50020.
CREATE FUNCTION v_zentrol_borra() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  usada boolean;
BEGIN
  usada := EXISTS (SELECT 1 FROM v_zentrolia WHERE tipope = OLD.clave);
  IF NOT usada AND to_regclass('v_cotiza_e') IS NOT NULL THEN
    EXECUTE 'SELECT EXISTS (SELECT 1 FROM v_cotiza_e WHERE planventa = $1)' INTO usada USING OLD.clave;
  END IF;
  IF usada THEN
    RAISE EXCEPTION USING ERRCODE = 'P5020', MESSAGE = '50020';
  END IF;
  RETURN OLD;
END;
$$;

CREATE TRIGGER v_zentrol_borra BEFORE DELETE ON v_zentrol
  FOR EACH ROW EXECUTE FUNCTION v_zentrol_borra();
