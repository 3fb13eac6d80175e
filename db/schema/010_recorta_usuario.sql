-- User ids are compared without trailing blanks, so every table that holds one stores it without
-- them, whoever writes: its BEFORE INSERT OR UPDATE trigger runs this function, which trims the
-- row's column `usuario`. Tables created after this file name it in their own trigger:
--
--   CREATE TRIGGER t_recorta_usuario BEFORE INSERT OR UPDATE OF usuario ON t
--     FOR EACH ROW EXECUTE FUNCTION recorta_usuario();
CREATE FUNCTION recorta_usuario() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  NEW.usuario := rtrim(NEW.usuario);
  RETURN NEW;
END;
$$;
