-- The plans whose unit is on file (v_zentrolia_archivo, schema/888) follow every insert, delete,
-- change of number, name or serial and truncation of the plans, and every insert, delete, change
-- of serial and truncation of the new and used units.
--
-- A unit put on file and a plan written with its serial by two desks at the same time must not
-- miss each other (each reading the other's table before the other commits). Their writes take a
-- lock on the serial (by the bucket of its hash, so that a load of thousands of serials takes at
-- most 1024 locks): shared for a plan, so that plans never wait for one another, exclusive for a
-- unit. The second to come waits until the first commits, and then reads what the first wrote.

-- Takes the locks of the serials' buckets, in their order.
CREATE FUNCTION v_zentrolia_archivo_bloquea(p_series citext[], p_unidad boolean) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_cubeta integer;
BEGIN
  FOR v_cubeta IN SELECT DISTINCT hashtext(lower(s::text)) & 1023 FROM unnest(p_series) s ORDER BY 1 LOOP
    IF p_unidad THEN
      PERFORM pg_advisory_xact_lock(888, v_cubeta);
    ELSE
      PERFORM pg_advisory_xact_lock_shared(888, v_cubeta);
    END IF;
  END LOOP;
END;
$$;

-- The plans of the serials given, read again: in the table if their unit is on file, out if not.
CREATE FUNCTION v_zentrolia_archivo_series(p_series citext[]) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM v_zentrolia_archivo_bloquea(p_series, true);
  DELETE FROM v_zentrolia_archivo a
   USING v_zentrolia p
   WHERE a.numope = p.numope
     AND p.numserie = ANY (p_series)
     AND NOT EXISTS (SELECT 1 FROM v_unidad u WHERE u.numserie = p.numserie)
     AND NOT EXISTS (SELECT 1 FROM v_usadas s WHERE s.numserie = p.numserie);
  INSERT INTO v_zentrolia_archivo (numope, nombre)
  SELECT p.numope, p.nombre
    FROM v_zentrolia p
   WHERE p.numserie = ANY (p_series)
     AND (EXISTS (SELECT 1 FROM v_unidad u WHERE u.numserie = p.numserie)
          OR EXISTS (SELECT 1 FROM v_usadas s WHERE s.numserie = p.numserie))
  ON CONFLICT (numope) DO NOTHING;
END;
$$;

-- Plans inserted or deleted, as a whole statement's (a load of many plans reads the units once).
CREATE FUNCTION v_zentrolia_archivo_planes() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'INSERT' THEN
    PERFORM v_zentrolia_archivo_bloquea(ARRAY(SELECT numserie FROM nuevas), false);
    INSERT INTO v_zentrolia_archivo (numope, nombre)
    SELECT n.numope, n.nombre
      FROM nuevas n
     WHERE EXISTS (SELECT 1 FROM v_unidad u WHERE u.numserie = n.numserie)
        OR EXISTS (SELECT 1 FROM v_usadas s WHERE s.numserie = n.numserie);
  ELSE
    PERFORM v_zentrolia_archivo_bloquea(ARRAY(SELECT numserie FROM viejas), false);
    DELETE FROM v_zentrolia_archivo WHERE numope IN (SELECT numope FROM viejas);
  END IF;
  RETURN NULL;
END;
$$;

-- A plan whose number, name or serial changed: the rows of its old and new numbers are read again
-- from the plans as the statement left them (a statement that renumbers plans into each other's
-- numbers leaves each number to the plan that has it now).
CREATE FUNCTION v_zentrolia_archivo_plan() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM v_zentrolia_archivo_bloquea(ARRAY[OLD.numserie, NEW.numserie], false);
  DELETE FROM v_zentrolia_archivo a
   WHERE a.numope IN (OLD.numope, NEW.numope)
     AND NOT EXISTS (SELECT 1 FROM v_zentrolia p
                      WHERE p.numope = a.numope
                        AND (EXISTS (SELECT 1 FROM v_unidad u WHERE u.numserie = p.numserie)
                             OR EXISTS (SELECT 1 FROM v_usadas s WHERE s.numserie = p.numserie)));
  INSERT INTO v_zentrolia_archivo (numope, nombre)
  SELECT p.numope, p.nombre
    FROM v_zentrolia p
   WHERE p.numope IN (OLD.numope, NEW.numope)
     AND (EXISTS (SELECT 1 FROM v_unidad u WHERE u.numserie = p.numserie)
          OR EXISTS (SELECT 1 FROM v_usadas s WHERE s.numserie = p.numserie))
  ON CONFLICT (numope) DO UPDATE SET nombre = EXCLUDED.nombre;
  RETURN NULL;
END;
$$;

-- Units inserted, deleted or given another serial: the plans of their serials, old and new.
CREATE FUNCTION v_zentrolia_archivo_unidades() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'INSERT' THEN
    PERFORM v_zentrolia_archivo_series(ARRAY(SELECT DISTINCT numserie FROM nuevas));
  ELSIF TG_OP = 'DELETE' THEN
    PERFORM v_zentrolia_archivo_series(ARRAY(SELECT DISTINCT numserie FROM viejas));
  ELSE
    PERFORM v_zentrolia_archivo_series(ARRAY[OLD.numserie, NEW.numserie]);
  END IF;
  RETURN NULL;
END;
$$;

-- A truncation: of the plans empties the table; of the units takes out the plans of those gone.
CREATE FUNCTION v_zentrolia_archivo_vacia() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_TABLE_NAME = 'v_zentrolia' THEN
    DELETE FROM v_zentrolia_archivo;
  ELSE
    DELETE FROM v_zentrolia_archivo a
     WHERE NOT EXISTS (SELECT 1 FROM v_zentrolia p
                        WHERE p.numope = a.numope
                          AND (EXISTS (SELECT 1 FROM v_unidad u WHERE u.numserie = p.numserie)
                               OR EXISTS (SELECT 1 FROM v_usadas s WHERE s.numserie = p.numserie)));
  END IF;
  RETURN NULL;
END;
$$;

CREATE TRIGGER v_zentrolia_archivo_agrega AFTER INSERT ON v_zentrolia
  REFERENCING NEW TABLE AS nuevas FOR EACH STATEMENT EXECUTE FUNCTION v_zentrolia_archivo_planes();
CREATE TRIGGER v_zentrolia_archivo_quita AFTER DELETE ON v_zentrolia
  REFERENCING OLD TABLE AS viejas FOR EACH STATEMENT EXECUTE FUNCTION v_zentrolia_archivo_planes();
CREATE TRIGGER v_zentrolia_archivo_cambia AFTER UPDATE OF numope, nombre, numserie ON v_zentrolia
  FOR EACH ROW WHEN (OLD.numope <> NEW.numope OR OLD.nombre::text <> NEW.nombre::text
                     OR OLD.numserie::text <> NEW.numserie::text)
  EXECUTE FUNCTION v_zentrolia_archivo_plan();
CREATE TRIGGER v_zentrolia_archivo_vacia AFTER TRUNCATE ON v_zentrolia
  FOR EACH STATEMENT EXECUTE FUNCTION v_zentrolia_archivo_vacia();

CREATE TRIGGER v_zentrolia_archivo_agrega AFTER INSERT ON v_unidad
  REFERENCING NEW TABLE AS nuevas FOR EACH STATEMENT EXECUTE FUNCTION v_zentrolia_archivo_unidades();
CREATE TRIGGER v_zentrolia_archivo_quita AFTER DELETE ON v_unidad
  REFERENCING OLD TABLE AS viejas FOR EACH STATEMENT EXECUTE FUNCTION v_zentrolia_archivo_unidades();
CREATE TRIGGER v_zentrolia_archivo_cambia AFTER UPDATE OF numserie ON v_unidad
  FOR EACH ROW WHEN (OLD.numserie::text <> NEW.numserie::text) EXECUTE FUNCTION v_zentrolia_archivo_unidades();
CREATE TRIGGER v_zentrolia_archivo_vacia AFTER TRUNCATE ON v_unidad
  FOR EACH STATEMENT EXECUTE FUNCTION v_zentrolia_archivo_vacia();

CREATE TRIGGER v_zentrolia_archivo_agrega AFTER INSERT ON v_usadas
  REFERENCING NEW TABLE AS nuevas FOR EACH STATEMENT EXECUTE FUNCTION v_zentrolia_archivo_unidades();
CREATE TRIGGER v_zentrolia_archivo_quita AFTER DELETE ON v_usadas
  REFERENCING OLD TABLE AS viejas FOR EACH STATEMENT EXECUTE FUNCTION v_zentrolia_archivo_unidades();
CREATE TRIGGER v_zentrolia_archivo_cambia AFTER UPDATE OF numserie ON v_usadas
  FOR EACH ROW WHEN (OLD.numserie::text <> NEW.numserie::text) EXECUTE FUNCTION v_zentrolia_archivo_unidades();
CREATE TRIGGER v_zentrolia_archivo_vacia AFTER TRUNCATE ON v_usadas
  FOR EACH STATEMENT EXECUTE FUNCTION v_zentrolia_archivo_vacia();
