-- The assignment of a new unit's inventory number: its model, version, colours, serial,
-- transmission, payment form, remarks, the salesperson it is held for, the reservation and the
-- branch. A unit that is not there yet is added in state "A" (assigned, not yet received) with
-- its location row, in the warehouse of its branch; a known one has these columns rewritten and
-- keeps the others. p_nvo is taken and not used: the key alone tells a new unit. The assignment
-- date comes as a 'dd/mm/yyyy' text.
CREATE FUNCTION v_graba_asigna_nuevos(
  p_nvo text, p_tipovta text, p_numinv1 smallint, p_numinv2 integer, p_feasigna text, p_nummod smallint,
  p_cvemod text, p_presenta text, p_descpres text, p_economi smallint, p_cvecext text, p_desccext text,
  p_cvecint text, p_desccint text, p_numserie text, p_transmi text, p_formapag text, p_observac text,
  p_claven smallint, p_fecapart date, p_taparta text, p_financ text, p_diasinin smallint, p_localida smallint)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_feasigna date := to_date(p_feasigna, 'DD/MM/YYYY');
BEGIN
  UPDATE v_unidad
     SET feasigna = v_feasigna, nummod = p_nummod, cvemod = p_cvemod, presenta = p_presenta,
         descpres = p_descpres, economi = p_economi, cvecext = p_cvecext, desccext = p_desccext,
         cvecint = p_cvecint, desccint = p_desccint, numserie = p_numserie, transmi = p_transmi,
         formapag = p_formapag, observac = p_observac, claven = p_claven, fecapart = p_fecapart,
         taparta = p_taparta, financ = p_financ, diasinin = p_diasinin, localida = p_localida
   WHERE tipovta = p_tipovta::citext AND numinv1 = p_numinv1 AND numinv2 = p_numinv2;
  IF NOT FOUND THEN
    INSERT INTO v_unidad (tipovta, numinv1, numinv2, estado, feasigna, nummod, cvemod, presenta, descpres, economi,
                          cvecext, desccext, cvecint, desccint, numserie, transmi, formapag, observac, claven,
                          fecapart, taparta, financ, diasinin, localida)
    VALUES (p_tipovta, p_numinv1, p_numinv2, 'A', v_feasigna, p_nummod, p_cvemod, p_presenta, p_descpres, p_economi,
            p_cvecext, p_desccext, p_cvecint, p_desccint, p_numserie, p_transmi, p_formapag, p_observac, p_claven,
            p_fecapart, p_taparta, p_financ, p_diasinin, p_localida);
    INSERT INTO v_unidade (tipovta, numinv1, numinv2, depcia)
    VALUES (p_tipovta, p_numinv1, p_numinv2, coalesce((SELECT depcia FROM v_locali WHERE clave = p_localida), 0))
    ON CONFLICT DO NOTHING;
  END IF;
END;
$$;
