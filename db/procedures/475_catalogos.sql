-- The catalogue maintenance procedures: the prices of a list, the agent catalogue, the optional
-- equipment marks of a version; and the branch's refusals.

-- The eight prices of a list, model and version: the row is made when missing, otherwise its
-- eight amounts are replaced (a null amount stays null).
CREATE FUNCTION v_ins_precio(p_numlist integer, p_numero integer, p_clave text, p_paquete text,
                             p_lista numeric, p_financiado numeric, p_flotilla numeric, p_minimo numeric,
                             p_unico numeric, p_promocion numeric, p_especial numeric, p_otro numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO v_preclist_p (numlist, numero, clave, paquete, plista, pfinanciado, pflotilla, pminimo, punico,
                            ppromocion, pespecial, potro)
  VALUES (p_numlist, p_numero::smallint, trim(p_clave), trim(p_paquete), p_lista, p_financiado, p_flotilla,
          p_minimo, p_unico, p_promocion, p_especial, p_otro)
  ON CONFLICT (numlist, numero, clave, paquete) DO UPDATE
    SET plista = EXCLUDED.plista, pfinanciado = EXCLUDED.pfinanciado, pflotilla = EXCLUDED.pflotilla,
        pminimo = EXCLUDED.pminimo, punico = EXCLUDED.punico, ppromocion = EXCLUDED.ppromocion,
        pespecial = EXCLUDED.pespecial, potro = EXCLUDED.potro;
END;
$$;

-- Stores the agent's full name under its key (made when missing, renamed otherwise).
CREATE FUNCTION d_ins_agente(p_cveage text, p_nombre text)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO d_catage (cveage, nombre) VALUES (coalesce(p_cveage, ''), coalesce(p_nombre, ''))
  ON CONFLICT (cveage) DO UPDATE SET nombre = EXCLUDED.nombre;
END;
$$;

-- The mark of one optional-equipment item for one version: "X" makes it (once), anything else
-- removes it. The description is passed along and not kept.
CREATE FUNCTION v_actualiza_eqoppre(p_clave_num integer, p_clave_alf text, p_present text, p_codigo text,
                                    p_descrip text, p_marca text)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF coalesce(p_marca, '') = 'X' THEN
    INSERT INTO v_eqoppre (clave_num, clave_alf, present, cve_eqopc)
    VALUES (p_clave_num::smallint, p_clave_alf, p_present, p_codigo)
    ON CONFLICT DO NOTHING;
  ELSE
    DELETE FROM v_eqoppre
     WHERE clave_num = p_clave_num AND clave_alf = p_clave_alf::citext AND present = p_present::citext
       AND cve_eqopc = p_codigo::citext;
  END IF;
END;
$$;

-- A branch is not deleted while a new unit (50010), a sale order (50011) or a used unit (50012)
-- names it, tested in that order (each through its index on localida, schema/887).
CREATE FUNCTION v_locali_borra() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM v_unidad WHERE localida = OLD.clave) THEN
    RAISE EXCEPTION USING ERRCODE = 'P5010', MESSAGE = '50010';
  END IF;
  IF EXISTS (SELECT 1 FROM v_pedido WHERE localida = OLD.clave) THEN
    RAISE EXCEPTION USING ERRCODE = 'P5011', MESSAGE = '50011';
  END IF;
  IF EXISTS (SELECT 1 FROM v_usadas WHERE localida = OLD.clave) THEN
    RAISE EXCEPTION USING ERRCODE = 'P5012', MESSAGE = '50012';
  END IF;
  RETURN OLD;
END;
$$;
CREATE TRIGGER v_locali_borra BEFORE DELETE ON v_locali
  FOR EACH ROW EXECUTE FUNCTION v_locali_borra();
