-- Account keys (customer and portfolio) are compared without trailing blanks: they are stored
-- without them, whoever writes.
CREATE FUNCTION a_clienc_recorta() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  NEW.clave := rtrim(NEW.clave);
  NEW.area := rtrim(NEW.area);
  RETURN NEW;
END;
$$;

CREATE TRIGGER a_clienc_recorta
  BEFORE INSERT OR UPDATE OF clave, area ON a_clienc
  FOR EACH ROW EXECUTE FUNCTION a_clienc_recorta();
