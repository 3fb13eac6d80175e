-- The model catalogue's refusals and its price update.
--
-- A model is not deleted while its versions (50001), colours (50002) or optional-equipment items
-- (50003) remain; a version not while a new unit names it (50005); a colour not while a new unit
-- of its model carries it, as exterior colour for kind "E" and as interior colour for "I" (50009).
CREATE FUNCTION v_modelo_borra() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM v_presen WHERE clave_num = OLD.numero AND clave_alf = OLD.clave) THEN
    RAISE EXCEPTION USING ERRCODE = 'P5001', MESSAGE = '50001';
  END IF;
  IF EXISTS (SELECT 1 FROM v_colore WHERE nummod = OLD.numero AND cvemod = OLD.clave) THEN
    RAISE EXCEPTION USING ERRCODE = 'P5002', MESSAGE = '50002';
  END IF;
  IF EXISTS (SELECT 1 FROM v_eqiopc WHERE clave_num = OLD.numero AND clave_alf = OLD.clave) THEN
    RAISE EXCEPTION USING ERRCODE = 'P5003', MESSAGE = '50003';
  END IF;
  RETURN OLD;
END;
$$;
CREATE TRIGGER v_modelo_borra BEFORE DELETE ON v_modelo
  FOR EACH ROW EXECUTE FUNCTION v_modelo_borra();

CREATE FUNCTION v_presen_borra() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM v_unidad
              WHERE nummod = OLD.clave_num AND cvemod = OLD.clave_alf AND presenta = OLD.present) THEN
    RAISE EXCEPTION USING ERRCODE = 'P5005', MESSAGE = '50005';
  END IF;
  RETURN OLD;
END;
$$;
CREATE TRIGGER v_presen_borra BEFORE DELETE ON v_presen
  FOR EACH ROW EXECUTE FUNCTION v_presen_borra();

CREATE FUNCTION v_colore_borra() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM v_unidad
              WHERE nummod = OLD.nummod AND cvemod = OLD.cvemod
                AND ((OLD.tipo = 'E' AND cvecext = OLD.clave) OR (OLD.tipo = 'I' AND cvecint = OLD.clave))) THEN
    RAISE EXCEPTION USING ERRCODE = 'P5009', MESSAGE = '50009';
  END IF;
  RETURN OLD;
END;
$$;
CREATE TRIGGER v_colore_borra BEFORE DELETE ON v_colore
  FOR EACH ROW EXECUTE FUNCTION v_colore_borra();

-- The model's cost and price become the two amounts given.
CREATE FUNCTION v_actualiza_precios_modelo(p_numero smallint, p_clave text, p_costo numeric, p_venta numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE v_modelo SET costo = p_costo, precio = p_venta
   WHERE numero = p_numero AND clave = p_clave::citext;
END;
$$;
