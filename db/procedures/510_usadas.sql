-- The used units' reception, deletion and movement log.

-- The reception of a used unit, its 54 values in the record's order (amounts as numbers, dates as
-- 'dd/mm/yyyy' texts). With p_nvo "S" (exactly) the unit is new: it takes the next inventory
-- number that no used unit of p_numinv1 holds, is added with its location row (sale type "U", in
-- the warehouse of its branch), and the number comes back in p_numinv2. Any other p_nvo updates
-- the unit (p_numinv1, p_numinv2); a unit that does not exist is an error. The total is not sent.
CREATE FUNCTION v_graba_recep_usadas(
  p_nvo text, p_numinv1 smallint, INOUT p_numinv2 integer, p_ferecep text, p_numfactu integer,
  p_numremi integer, p_descrip1 text, p_descrip2 text, p_descrip3 text, p_descrip4 text, p_colext text,
  p_colint text, p_tipouni text, p_transmi text, p_nummotor text, p_numserie text, p_localida smallint,
  p_costo numeric, p_precio numeric, p_estado text, p_rfa text, p_iva numeric, p_financ text,
  p_consig text, p_comadic integer, p_adic1 smallint, p_desc1 text, p_pven1 numeric, p_pdis1 numeric,
  p_adic2 smallint, p_desc2 text, p_pven2 numeric, p_pdis2 numeric, p_p_basev numeric,
  p_p_based numeric, p_sumav numeric, p_sumad numeric, p_imptov numeric, p_imptod numeric,
  p_totalv numeric, p_totald numeric, p_piva numeric, p_anomod smallint, p_marca text, p_fechpedi text,
  p_lugapedi text, p_pediment text, p_observac text, p_kilometros integer, p_cvemodconta text,
  p_interior text, p_puertas text, p_responsable text, p_alias text)
LANGUAGE plpgsql AS $$
DECLARE
  v_ferecep  date := to_date(p_ferecep, 'DD/MM/YYYY');
  v_fechpedi date := to_date(p_fechpedi, 'DD/MM/YYYY');
BEGIN
  IF p_nvo = 'S' THEN
    -- When the sequence's next number is taken (by a used unit or a unit's location row), the
    -- first free one after it is found in one reading of the two tables' keys from there (the
    -- first taken number whose successor is free) and the sequence moves there.
    p_numinv2 := nextval('v_usadas_numinv2');
    IF EXISTS (SELECT 1 FROM v_usadas WHERE numinv1 = p_numinv1 AND numinv2 = p_numinv2)
       OR EXISTS (SELECT 1 FROM v_unidade WHERE tipovta = 'U' AND numinv1 = p_numinv1 AND numinv2 = p_numinv2) THEN
      SELECT k.n + 1 INTO p_numinv2
        FROM (SELECT t.n, lead(t.n) OVER (ORDER BY t.n) AS siguiente
                FROM (SELECT numinv2 AS n FROM v_usadas WHERE numinv1 = p_numinv1 AND numinv2 >= p_numinv2
                      UNION
                      SELECT numinv2 FROM v_unidade
                       WHERE tipovta = 'U' AND numinv1 = p_numinv1 AND numinv2 >= p_numinv2) t) k
       WHERE k.siguiente IS DISTINCT FROM k.n + 1
       ORDER BY k.n
       LIMIT 1;
      PERFORM setval('v_usadas_numinv2', p_numinv2) WHERE p_numinv2 > (SELECT s.last_value FROM v_usadas_numinv2 s);
    END IF;
    INSERT INTO v_usadas (numinv1, numinv2, ferecep, numfactu, numremi, descrip1, descrip2, descrip3, descrip4,
                          colext, colint, tipouni, transmi, nummotor, numserie, localida, costo, precio, estado,
                          rfa, iva, financ, consig, comadic, adic1, desc1, pven1, pdis1, adic2, desc2, pven2,
                          pdis2, p_basev, p_based, sumav, sumad, imptov, imptod, totalv, totald, piva, anomod,
                          marca, fechpedi, lugapedi, pediment, observac, kilometros, cvemodconta, interior,
                          puertas, responsable, alias)
    VALUES (p_numinv1, p_numinv2, v_ferecep, p_numfactu, p_numremi, p_descrip1, p_descrip2, p_descrip3,
            p_descrip4, p_colext, p_colint, p_tipouni, p_transmi, p_nummotor, p_numserie, p_localida, p_costo,
            p_precio, p_estado, p_rfa, p_iva, p_financ, p_consig, p_comadic, p_adic1, p_desc1, p_pven1, p_pdis1,
            p_adic2, p_desc2, p_pven2, p_pdis2, p_p_basev, p_p_based, p_sumav, p_sumad, p_imptov, p_imptod,
            p_totalv, p_totald, p_piva, p_anomod, p_marca, v_fechpedi, p_lugapedi, p_pediment, p_observac,
            p_kilometros, p_cvemodconta, p_interior, p_puertas, p_responsable, p_alias);
    INSERT INTO v_unidade (tipovta, numinv1, numinv2, depcia)
    VALUES ('U', p_numinv1, p_numinv2, coalesce((SELECT depcia FROM v_locali WHERE clave = p_localida), 0));
  ELSE
    UPDATE v_usadas
       SET ferecep = v_ferecep, numfactu = p_numfactu, numremi = p_numremi, descrip1 = p_descrip1,
           descrip2 = p_descrip2, descrip3 = p_descrip3, descrip4 = p_descrip4, colext = p_colext,
           colint = p_colint, tipouni = p_tipouni, transmi = p_transmi, nummotor = p_nummotor,
           numserie = p_numserie, localida = p_localida, costo = p_costo, precio = p_precio, estado = p_estado,
           rfa = p_rfa, iva = p_iva, financ = p_financ, consig = p_consig, comadic = p_comadic, adic1 = p_adic1,
           desc1 = p_desc1, pven1 = p_pven1, pdis1 = p_pdis1, adic2 = p_adic2, desc2 = p_desc2, pven2 = p_pven2,
           pdis2 = p_pdis2, p_basev = p_p_basev, p_based = p_p_based, sumav = p_sumav, sumad = p_sumad,
           imptov = p_imptov, imptod = p_imptod, totalv = p_totalv, totald = p_totald, piva = p_piva,
           anomod = p_anomod, marca = p_marca, fechpedi = v_fechpedi, lugapedi = p_lugapedi,
           pediment = p_pediment, observac = p_observac, kilometros = p_kilometros,
           cvemodconta = p_cvemodconta, interior = p_interior, puertas = p_puertas,
           responsable = p_responsable, alias = p_alias
     WHERE numinv1 = p_numinv1 AND numinv2 = p_numinv2;
    IF NOT FOUND THEN
      RAISE EXCEPTION 'No existe la unidad usada %/%', p_numinv1, p_numinv2;
    END IF;
  END IF;
END;
$$;

-- Whether a unit may be deleted: it exists, its state is none of Z (reserved), P (closed sale
-- order) and F (invoiced), compared exactly, and no live payables charge names it.
CREATE FUNCTION v_unidad_eliminable(p_tipovta text, p_numinv1 smallint, p_numinv2 integer)
RETURNS boolean
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_estado text;
BEGIN
  IF p_tipovta = 'U' THEN
    SELECT estado INTO v_estado FROM v_usadas WHERE numinv1 = p_numinv1 AND numinv2 = p_numinv2;
  ELSE
    SELECT estado INTO v_estado FROM v_unidad
     WHERE tipovta = p_tipovta::citext AND numinv1 = p_numinv1 AND numinv2 = p_numinv2;
  END IF;
  IF NOT FOUND OR v_estado IN ('Z', 'P', 'F') THEN
    RETURN false;
  END IF;
  RETURN NOT EXISTS (SELECT 1 FROM p_cargos
                      WHERE tipovta = p_tipovta::citext AND numinv1 = p_numinv1 AND numinv2 = p_numinv2
                        AND status <> 'C');
END;
$$;

-- Deletes a unit and its location row, or refuses: the message comes back empty when the unit
-- went, "No se puede Eliminar la Unidad" when it stays.
CREATE FUNCTION v_borra_unidad(p_tipovta text, p_numinv1 smallint, p_numinv2 integer)
RETURNS text
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT v_unidad_eliminable(p_tipovta, p_numinv1, p_numinv2) THEN
    RETURN 'No se puede Eliminar la Unidad';
  END IF;
  IF p_tipovta = 'U' THEN
    DELETE FROM v_usadas WHERE numinv1 = p_numinv1 AND numinv2 = p_numinv2;
  ELSE
    DELETE FROM v_unidad WHERE tipovta = p_tipovta::citext AND numinv1 = p_numinv1 AND numinv2 = p_numinv2;
  END IF;
  DELETE FROM v_unidade WHERE tipovta = p_tipovta::citext AND numinv1 = p_numinv1 AND numinv2 = p_numinv2;
  RETURN '';
END;
$$;

-- The used unit (p_numinv1, p_numinv2), deleted or refused; the answer comes back in p_mensaje.
CREATE FUNCTION v_elimina_unidad_usada(p_numinv1 smallint, p_numinv2 integer, INOUT p_mensaje text)
LANGUAGE plpgsql AS $$
BEGIN
  p_mensaje := v_borra_unidad('U', p_numinv1, p_numinv2);
END;
$$;

-- A unit of any kind (sale type "U" a used unit, another a new one), deleted or refused; the
-- answer comes back in p_mensaje. The model, version, colour, reception date, user and reason
-- are received with the request.
CREATE FUNCTION v_elimina_unidad(
  p_tipovta text, p_numinv1 smallint, p_numinv2 integer, p_estado text, p_nummod smallint, p_cvemod text,
  p_presenta text, p_cvecext text, p_ferecep text, p_usuario text, p_motivo text, INOUT p_mensaje text)
LANGUAGE plpgsql AS $$
BEGIN
  p_mensaje := v_borra_unidad(p_tipovta, p_numinv1, p_numinv2);
END;
$$;

-- One line of a unit's movement log.
CREATE FUNCTION v_guarda_kardex(p_tipovta text, p_numinv1 smallint, p_numinv2 integer, p_movto text,
                                p_usuario text)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO v_kardex (tipovta, numinv1, numinv2, movto, usuario)
  VALUES (p_tipovta, p_numinv1, p_numinv2, p_movto, p_usuario);
END;
$$;
