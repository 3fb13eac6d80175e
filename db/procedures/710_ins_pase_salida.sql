-- Stores the exit pass of a unit from the 29 values of the record, in its order: the unit key,
-- the pass date, plan and plan date, invoice and invoice date (dates as "dd/mm/yyyy" text), the
-- checklist with its document numbers, the operation and credit kinds, the managers, the
-- verifications and the status. One statement: a unit without a pass gets one, numbered by the
-- database; a unit with a pass has every column rewritten and keeps its folio.
CREATE FUNCTION ins_pase_salida(
  p_tipovta text, p_numinv1 smallint, p_numinv2 integer, p_fechapase text, p_zentrolia integer,
  p_fechaplan text, p_numfac integer, p_fechafac text, p_cartafac text, p_numcartafac integer,
  p_seguro text, p_polseguro integer, p_gtiaext text, p_numgtiaext integer, p_contrato text,
  p_numcontrato integer, p_manual text, p_pase text, p_tipocred text, p_tipoope text,
  p_gtecredito text, p_gteventas text, p_engcompleto text, p_comxapert text, p_deposito text,
  p_idvendedor text, p_idfinanciero text, p_idgteventas text, p_status text)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO v_pasesalida AS p (tipovta, numinv1, numinv2, fechapase, zentrolia, fechaplan, numfac, fechafac,
                                 cartafac, numcartafac, seguro, polseguro, gtiaext, numgtiaext, contrato,
                                 numcontrato, manual, pase, tipocred, tipoope, gtecredito, gteventas,
                                 engcompleto, comxapert, deposito, idvendedor, idfinanciero, idgteventas, status)
  VALUES (p_tipovta, p_numinv1, p_numinv2, to_date(p_fechapase, 'DD/MM/YYYY'), p_zentrolia,
          to_date(p_fechaplan, 'DD/MM/YYYY'), p_numfac, to_date(p_fechafac, 'DD/MM/YYYY'), p_cartafac,
          p_numcartafac, p_seguro, p_polseguro, p_gtiaext, p_numgtiaext, p_contrato, p_numcontrato, p_manual,
          p_pase, p_tipocred, p_tipoope, p_gtecredito, p_gteventas, p_engcompleto, p_comxapert, p_deposito,
          p_idvendedor, p_idfinanciero, p_idgteventas, p_status)
  ON CONFLICT (tipovta, numinv1, numinv2) DO UPDATE SET
    fechapase = EXCLUDED.fechapase, zentrolia = EXCLUDED.zentrolia, fechaplan = EXCLUDED.fechaplan,
    numfac = EXCLUDED.numfac, fechafac = EXCLUDED.fechafac, cartafac = EXCLUDED.cartafac,
    numcartafac = EXCLUDED.numcartafac, seguro = EXCLUDED.seguro, polseguro = EXCLUDED.polseguro,
    gtiaext = EXCLUDED.gtiaext, numgtiaext = EXCLUDED.numgtiaext, contrato = EXCLUDED.contrato,
    numcontrato = EXCLUDED.numcontrato, manual = EXCLUDED.manual, pase = EXCLUDED.pase,
    tipocred = EXCLUDED.tipocred, tipoope = EXCLUDED.tipoope, gtecredito = EXCLUDED.gtecredito,
    gteventas = EXCLUDED.gteventas, engcompleto = EXCLUDED.engcompleto, comxapert = EXCLUDED.comxapert,
    deposito = EXCLUDED.deposito, idvendedor = EXCLUDED.idvendedor, idfinanciero = EXCLUDED.idfinanciero,
    idgteventas = EXCLUDED.idgteventas, status = EXCLUDED.status;
END;
$$;
