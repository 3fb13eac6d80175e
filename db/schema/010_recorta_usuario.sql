-- User ids, customer keys and the like are compared without trailing blanks, so every table that
-- holds one stores it without them, whoever writes: its BEFORE INSERT OR UPDATE trigger runs
-- this function, which trims the columns named as the trigger's arguments, or the column
-- `usuario` when it names none. Tables created after this file name it in their own trigger:
--
--   CREATE TRIGGER t_recorta_usuario BEFORE INSERT OR UPDATE OF usuario ON t
--     FOR EACH ROW EXECUTE FUNCTION recorta_usuario();
--   CREATE TRIGGER t_recorta BEFORE INSERT OR UPDATE OF clave, rfc, usuario ON t
--     FOR EACH ROW EXECUTE FUNCTION recorta_usuario('clave', 'rfc', 'usuario');
--
-- A name that is not a column of the table refuses the write.
CREATE FUNCTION recorta_usuario() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  fila jsonb;
  recortadas jsonb := '{}';
  columna text;
BEGIN
  IF TG_NARGS = 0 THEN
    NEW.usuario := rtrim(NEW.usuario);
    RETURN NEW;
  END IF;
  fila := to_jsonb(NEW);
  FOREACH columna IN ARRAY TG_ARGV LOOP
    IF NOT fila ? columna THEN
      RAISE EXCEPTION 'recorta_usuario: la tabla % no tiene la columna %', TG_TABLE_NAME, columna;
    END IF;
    recortadas := recortadas || jsonb_build_object(columna, rtrim(fila ->> columna));
  END LOOP;
  RETURN jsonb_populate_record(NEW, recortadas);
END;
$$;
