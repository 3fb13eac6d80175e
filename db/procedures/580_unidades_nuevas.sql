-- The reception of a new unit and its optional equipment.

-- The reception data of a new unit: reception date, sale order, invoice and delivery note, import
-- declaration (number, date, place), engine and serial numbers, branch, and the other reception
-- fields. A unit that is not there yet is added (its other columns take their defaults) with its
-- location row, in the warehouse of its branch.
CREATE FUNCTION v_ins_recep_nueva_a(
  p_tipovta text, p_numinv1 smallint, p_numinv2 integer, p_ferecep date, p_ordenvta integer,
  p_numfactu integer, p_numremi integer, p_pediment text, p_nummotor text, p_numserie text,
  p_localida smallint, p_fechpedi date, p_lugapedi text, p_legaliza text, p_folio text, p_motorn text)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE v_unidad
     SET ferecep = p_ferecep, ordenvta = p_ordenvta, numfactu = p_numfactu, numremi = p_numremi,
         pediment = p_pediment, nummotor = p_nummotor, numserie = p_numserie, localida = p_localida,
         fechpedi = p_fechpedi, lugapedi = p_lugapedi, legaliza = p_legaliza, folio = p_folio,
         motorn = p_motorn
   WHERE tipovta = p_tipovta::citext AND numinv1 = p_numinv1 AND numinv2 = p_numinv2;
  IF NOT FOUND THEN
    INSERT INTO v_unidad (tipovta, numinv1, numinv2, ferecep, ordenvta, numfactu, numremi, pediment, nummotor,
                          numserie, localida, fechpedi, lugapedi, legaliza, folio, motorn)
    VALUES (p_tipovta, p_numinv1, p_numinv2, p_ferecep, p_ordenvta, p_numfactu, p_numremi, p_pediment,
            p_nummotor, p_numserie, p_localida, p_fechpedi, p_lugapedi, p_legaliza, p_folio, p_motorn);
    INSERT INTO v_unidade (tipovta, numinv1, numinv2, depcia)
    VALUES (p_tipovta, p_numinv1, p_numinv2, coalesce((SELECT depcia FROM v_locali WHERE clave = p_localida), 0))
    ON CONFLICT DO NOTHING;
  END IF;
END;
$$;

-- The price build-up of a new unit on the sale and the dealer side (base prices, equipment, the
-- six additional concepts, taxes and totals) with its model, version, colours, reception date and
-- state; the amounts come in cents. A unit that is not there yet is added (its other columns take
-- their defaults). The only writer of the sixth concept.
CREATE FUNCTION v_ins_recep_nueva_b(
  p_tipovta text, p_numinv1 smallint, p_numinv2 integer, p_p_basev numeric, p_p_based numeric,
  p_e_opciv numeric, p_e_opcid numeric, p_sumav numeric, p_sumad numeric, p_acondicv numeric,
  p_acondicd numeric, p_trasladv numeric, p_imptov numeric, p_imptod numeric, p_adic1 smallint,
  p_adic2 smallint, p_adic3 smallint, p_adic4 smallint, p_adic5 smallint, p_adic6 smallint, p_desc1 text,
  p_desc2 text, p_desc3 text, p_desc4 text, p_desc5 text, p_desc6 text, p_pven1 numeric, p_pven2 numeric,
  p_pven3 numeric, p_pven4 numeric, p_pven5 numeric, p_pven6 numeric, p_pdis1 numeric, p_pdis2 numeric,
  p_pdis3 numeric, p_pdis4 numeric, p_pdis5 numeric, p_pdis6 numeric, p_suma2v numeric, p_suma2d numeric,
  p_impto2v numeric, p_impto2d numeric, p_totalv numeric, p_totald numeric, p_nummod smallint,
  p_cvemod text, p_presenta text, p_cvecext text, p_ferecep date, p_cvecint text, p_estado text,
  p_trasladd numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO v_unidad (tipovta, numinv1, numinv2)
  VALUES (p_tipovta, p_numinv1, p_numinv2)
  ON CONFLICT DO NOTHING;
  UPDATE v_unidad
     SET p_basev = p_p_basev, p_based = p_p_based, e_opciv = p_e_opciv, e_opcid = p_e_opcid, sumav = p_sumav,
         sumad = p_sumad, acondicv = p_acondicv, acondicd = p_acondicd, trasladv = p_trasladv,
         imptov = p_imptov, imptod = p_imptod, adic1 = p_adic1, adic2 = p_adic2, adic3 = p_adic3,
         adic4 = p_adic4, adic5 = p_adic5, adic6 = p_adic6, desc1 = p_desc1, desc2 = p_desc2, desc3 = p_desc3,
         desc4 = p_desc4, desc5 = p_desc5, desc6 = p_desc6, pven1 = p_pven1, pven2 = p_pven2, pven3 = p_pven3,
         pven4 = p_pven4, pven5 = p_pven5, pven6 = p_pven6, pdis1 = p_pdis1, pdis2 = p_pdis2, pdis3 = p_pdis3,
         pdis4 = p_pdis4, pdis5 = p_pdis5, pdis6 = p_pdis6, suma2v = p_suma2v, suma2d = p_suma2d,
         impto2v = p_impto2v, impto2d = p_impto2d, totalv = p_totalv, totald = p_totald, nummod = p_nummod,
         cvemod = p_cvemod, presenta = p_presenta, cvecext = p_cvecext, ferecep = p_ferecep,
         cvecint = p_cvecint, estado = p_estado, trasladd = p_trasladd
   WHERE tipovta = p_tipovta::citext AND numinv1 = p_numinv1 AND numinv2 = p_numinv2;
END;
$$;

-- One optional-equipment line of a new unit, by its line number: added, or replaced when the
-- unit already has that line. The unit must exist.
CREATE FUNCTION v_ins_equipoop(
  p_tipovta text, p_numinv1 smallint, p_numinv2 integer, p_partida smallint, p_selec text, p_codigo text,
  p_descrip text, p_p_venta numeric, p_p_distri numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO v_uninue (tipovta, numinv1, numinv2, partida, selec, codigo, descrip, p_venta, p_distri)
  VALUES (p_tipovta, p_numinv1, p_numinv2, p_partida, p_selec, p_codigo, p_descrip, p_p_venta, p_p_distri)
  ON CONFLICT (tipovta, numinv1, numinv2, partida) DO UPDATE
     SET selec = EXCLUDED.selec, codigo = EXCLUDED.codigo, descrip = EXCLUDED.descrip,
         p_venta = EXCLUDED.p_venta, p_distri = EXCLUDED.p_distri;
END;
$$;

-- The equipment totals of a new unit, as the record computes them from its selected lines: the
-- equipment amounts, and the subtotals as base price plus equipment on each side. The amounts come
-- in cents.
CREATE FUNCTION v_actualiza_tots_unidad(
  p_tipovta text, p_numinv1 smallint, p_numinv2 integer, p_p_basev numeric, p_p_based numeric,
  p_e_opciv numeric, p_e_opcid numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE v_unidad
     SET e_opciv = p_e_opciv, e_opcid = p_e_opcid, sumav = p_p_basev + p_e_opciv, sumad = p_p_based + p_e_opcid
   WHERE tipovta = p_tipovta::citext AND numinv1 = p_numinv1 AND numinv2 = p_numinv2;
END;
$$;
