-- The sale plan editor's write of a plan: 93 values in the editor's order (see the table
-- below each parameter's column). Value 1 = 0 inserts a new plan with the next number and status
-- "P" and, for a Kia ("K") or Hyundai ("H") company, its pending row in that maker's send log;
-- another number updates that plan while it is still in "P" (refusal 50631 otherwise, 50632 when
-- there is no such plan), leaving its status and the columns other windows keep, and counts up
-- its revision (db/schema/705), so that a manager who read the plan before finds it changed.
-- p_revision, when given, is the revision the editor read when it loaded the plan: a plan whose
-- revision has moved since (another editor's save, an approval, a rejection, a cancellation) is
-- refused with 50633 before anything is written; a new plan ignores it.
-- Value 58 is not stored. Returns one row: the plan's number.
CREATE FUNCTION v_ins_zentrol(
  p_numope integer, p_nombre text, p_clave text, p_direccion text,
  p_ciudad text, p_rfc text, p_cp text, p_tel text,
  p_numserie text, p_motor text, p_color text, p_modelo text,
  p_paquete text, p_marca text, p_fief text, p_fich text,
  p_banco text, p_cmarca text, p_cmodelo text, p_cnumserie text,
  p_ctipo text, p_formpago text, p_obs text, p_fgerencia text,
  p_fvendedor text, p_fcliente text, p_numref integer, p_plista numeric,
  p_seguro numeric, p_gtiaext numeric, p_contado numeric, p_mtofinan numeric,
  p_apcred numeric, p_efectivo numeric, p_cheque numeric, p_totpagos numeric,
  p_invini numeric, p_otros numeric, p_punicam numeric, p_enganche numeric,
  p_numdcto1 integer, p_valdcto1 numeric, p_impdcto1 numeric, p_numdcto2 integer,
  p_valdcto2 numeric, p_impdcto2 numeric, p_numdcto3 integer, p_valdcto3 numeric,
  p_impdcto3 numeric, p_tipope integer, p_tipauto text, p_fechaop date,
  p_fec1erven date, p_tipref text, p_tipcli text, p_nummod integer,
  p_alfmod text, p_sin_uso text, p_chk01 text, p_chk02 text,
  p_chk03 text, p_chk04 text, p_vtaprov text, p_plazo integer,
  p_numinv1 integer, p_numinv2 integer, p_crgcont numeric, p_tipovta text,
  p_localida integer, p_prec_list numeric, p_imp_cred numeric, p_n_cred numeric,
  p_colonia text, p_referencia text, p_agente integer, p_desglosaiva text,
  p_idprospecto integer, p_numext text, p_estado text, p_numint text,
  p_pais text, p_tipocomi text, p_inumdcto1 integer, p_ivaldcto1 numeric,
  p_iimpdcto1 numeric, p_inumdcto2 integer, p_ivaldcto2 numeric, p_iimpdcto2 numeric,
  p_inumdcto3 integer, p_ivaldcto3 numeric, p_iimpdcto3 numeric, p_c_metodopago text,
  p_c_usocfdi text, p_revision integer DEFAULT NULL)
RETURNS TABLE (numope integer)
LANGUAGE plpgsql AS $$
DECLARE
  v_numope integer;
  v_status text;
  v_revision integer;
  v_tipdis text;
BEGIN
  IF coalesce(p_numope, 0) = 0 THEN
    INSERT INTO v_zentrolia (
      nombre, clave, direccion, ciudad, rfc, cp,
      tel, numserie, motor, color, modelo, paquete,
      marca, fief, fich, banco, cmarca, cmodelo,
      cnumserie, ctipo, formpago, obs, fgerencia, fvendedor,
      fcliente, numref, plista, seguro, gtiaext, contado,
      mtofinan, apcred, efectivo, cheque, totpagos, invini,
      otros, punicam, enganche, numdcto1, valdcto1, impdcto1,
      numdcto2, valdcto2, impdcto2, numdcto3, valdcto3, impdcto3,
      tipope, tipauto, fechaop, fec1erven, tipref, tipcli,
      nummod, alfmod, chk01, chk02, chk03, chk04,
      vtaprov, plazo, numinv1, numinv2, crgcont, tipovta,
      localida, prec_list, imp_cred, n_cred, colonia, referencia,
      agente, desglosaiva, idprospecto, numext, estado, numint,
      pais, tipocomi, inumdcto1, ivaldcto1, iimpdcto1, inumdcto2,
      ivaldcto2, iimpdcto2, inumdcto3, ivaldcto3, iimpdcto3, c_metodopago,
      c_usocfdi, status)
    VALUES (
      coalesce(p_nombre, ''), coalesce(p_clave, ''), coalesce(p_direccion, ''), coalesce(p_ciudad, ''),
      coalesce(p_rfc, ''), coalesce(p_cp, ''), coalesce(p_tel, ''), coalesce(p_numserie, ''),
      coalesce(p_motor, ''), coalesce(p_color, ''), coalesce(p_modelo, ''), coalesce(p_paquete, ''),
      coalesce(p_marca, ''), coalesce(p_fief, ''), coalesce(p_fich, ''), coalesce(p_banco, ''),
      coalesce(p_cmarca, ''), coalesce(p_cmodelo, ''), coalesce(p_cnumserie, ''), coalesce(p_ctipo, ''),
      coalesce(p_formpago, ''), coalesce(p_obs, ''), coalesce(p_fgerencia, ''), coalesce(p_fvendedor, ''),
      coalesce(p_fcliente, ''), coalesce(p_numref, 0), coalesce(p_plista, 0), coalesce(p_seguro, 0),
      coalesce(p_gtiaext, 0), coalesce(p_contado, 0), coalesce(p_mtofinan, 0), coalesce(p_apcred, 0),
      coalesce(p_efectivo, 0), coalesce(p_cheque, 0), coalesce(p_totpagos, 0), coalesce(p_invini, 0),
      coalesce(p_otros, 0), coalesce(p_punicam, 0), coalesce(p_enganche, 0), coalesce(p_numdcto1, 0),
      coalesce(p_valdcto1, 0), coalesce(p_impdcto1, 0), coalesce(p_numdcto2, 0), coalesce(p_valdcto2, 0),
      coalesce(p_impdcto2, 0), coalesce(p_numdcto3, 0), coalesce(p_valdcto3, 0), coalesce(p_impdcto3, 0),
      coalesce(p_tipope, 0), coalesce(p_tipauto, ''), coalesce(p_fechaop, current_date), coalesce(p_fec1erven, DATE '1980-01-01'),
      coalesce(p_tipref, ''), coalesce(p_tipcli, ''), coalesce(p_nummod, 0), coalesce(p_alfmod, ''),
      coalesce(p_chk01, ''), coalesce(p_chk02, ''), coalesce(p_chk03, ''), coalesce(p_chk04, ''),
      coalesce(p_vtaprov, ''), coalesce(p_plazo, 0), coalesce(p_numinv1, 0), coalesce(p_numinv2, 0),
      coalesce(p_crgcont, 0), coalesce(p_tipovta, ''), coalesce(p_localida, 0), coalesce(p_prec_list, 0),
      coalesce(p_imp_cred, 0), coalesce(p_n_cred, 0), coalesce(p_colonia, ''), coalesce(p_referencia, ''),
      coalesce(p_agente, 0), coalesce(p_desglosaiva, ''), coalesce(p_idprospecto, 0), coalesce(p_numext, ''),
      coalesce(p_estado, ''), coalesce(p_numint, ''), coalesce(p_pais, ''), coalesce(p_tipocomi, ''),
      coalesce(p_inumdcto1, 0), coalesce(p_ivaldcto1, 0), coalesce(p_iimpdcto1, 0), coalesce(p_inumdcto2, 0),
      coalesce(p_ivaldcto2, 0), coalesce(p_iimpdcto2, 0), coalesce(p_inumdcto3, 0), coalesce(p_ivaldcto3, 0),
      coalesce(p_iimpdcto3, 0), coalesce(p_c_metodopago, ''), coalesce(p_c_usocfdi, ''), 'P')
    RETURNING v_zentrolia.numope INTO v_numope;

    SELECT d.tipdis INTO v_tipdis FROM daempres d WHERE d.compania = 1;
    IF v_tipdis = 'K' THEN
      INSERT INTO v_kia_bitacora_envios (referencia, tipodocto, tipo, enviado)
      VALUES (v_numope, 'P', 'P', 0) ON CONFLICT DO NOTHING;
    ELSIF v_tipdis = 'H' THEN
      INSERT INTO v_hyd_bitacora_envios (referencia, tipodocto, tipo, enviado)
      VALUES (v_numope, 'P', 'P', 0) ON CONFLICT DO NOTHING;
    END IF;
  ELSE
    SELECT z.status, z.revision INTO v_status, v_revision FROM v_zentrolia z WHERE z.numope = p_numope FOR UPDATE;
    IF NOT FOUND THEN
      RAISE EXCEPTION USING ERRCODE = 'P5632', MESSAGE = '50632';
    END IF;
    IF p_revision IS NOT NULL AND v_revision <> p_revision THEN
      RAISE EXCEPTION USING ERRCODE = 'P5633', MESSAGE = '50633';
    END IF;
    IF v_status <> 'P' THEN
      RAISE EXCEPTION USING ERRCODE = 'P5631', MESSAGE = '50631';
    END IF;
    UPDATE v_zentrolia SET
    nombre = coalesce(p_nombre, ''),
    clave = coalesce(p_clave, ''),
    direccion = coalesce(p_direccion, ''),
    ciudad = coalesce(p_ciudad, ''),
    rfc = coalesce(p_rfc, ''),
    cp = coalesce(p_cp, ''),
    tel = coalesce(p_tel, ''),
    numserie = coalesce(p_numserie, ''),
    motor = coalesce(p_motor, ''),
    color = coalesce(p_color, ''),
    modelo = coalesce(p_modelo, ''),
    paquete = coalesce(p_paquete, ''),
    marca = coalesce(p_marca, ''),
    fief = coalesce(p_fief, ''),
    fich = coalesce(p_fich, ''),
    banco = coalesce(p_banco, ''),
    cmarca = coalesce(p_cmarca, ''),
    cmodelo = coalesce(p_cmodelo, ''),
    cnumserie = coalesce(p_cnumserie, ''),
    ctipo = coalesce(p_ctipo, ''),
    formpago = coalesce(p_formpago, ''),
    obs = coalesce(p_obs, ''),
    fgerencia = coalesce(p_fgerencia, ''),
    fvendedor = coalesce(p_fvendedor, ''),
    fcliente = coalesce(p_fcliente, ''),
    numref = coalesce(p_numref, 0),
    plista = coalesce(p_plista, 0),
    seguro = coalesce(p_seguro, 0),
    gtiaext = coalesce(p_gtiaext, 0),
    contado = coalesce(p_contado, 0),
    mtofinan = coalesce(p_mtofinan, 0),
    apcred = coalesce(p_apcred, 0),
    efectivo = coalesce(p_efectivo, 0),
    cheque = coalesce(p_cheque, 0),
    totpagos = coalesce(p_totpagos, 0),
    invini = coalesce(p_invini, 0),
    otros = coalesce(p_otros, 0),
    punicam = coalesce(p_punicam, 0),
    enganche = coalesce(p_enganche, 0),
    numdcto1 = coalesce(p_numdcto1, 0),
    valdcto1 = coalesce(p_valdcto1, 0),
    impdcto1 = coalesce(p_impdcto1, 0),
    numdcto2 = coalesce(p_numdcto2, 0),
    valdcto2 = coalesce(p_valdcto2, 0),
    impdcto2 = coalesce(p_impdcto2, 0),
    numdcto3 = coalesce(p_numdcto3, 0),
    valdcto3 = coalesce(p_valdcto3, 0),
    impdcto3 = coalesce(p_impdcto3, 0),
    tipope = coalesce(p_tipope, 0),
    tipauto = coalesce(p_tipauto, ''),
    fechaop = coalesce(p_fechaop, fechaop),
    fec1erven = coalesce(p_fec1erven, fec1erven),
    tipref = coalesce(p_tipref, ''),
    tipcli = coalesce(p_tipcli, ''),
    nummod = coalesce(p_nummod, 0),
    alfmod = coalesce(p_alfmod, ''),
    chk01 = coalesce(p_chk01, ''),
    chk02 = coalesce(p_chk02, ''),
    chk03 = coalesce(p_chk03, ''),
    chk04 = coalesce(p_chk04, ''),
    vtaprov = coalesce(p_vtaprov, ''),
    plazo = coalesce(p_plazo, 0),
    numinv1 = coalesce(p_numinv1, 0),
    numinv2 = coalesce(p_numinv2, 0),
    crgcont = coalesce(p_crgcont, 0),
    tipovta = coalesce(p_tipovta, ''),
    localida = coalesce(p_localida, 0),
    prec_list = coalesce(p_prec_list, 0),
    imp_cred = coalesce(p_imp_cred, 0),
    n_cred = coalesce(p_n_cred, 0),
    colonia = coalesce(p_colonia, ''),
    referencia = coalesce(p_referencia, ''),
    agente = coalesce(p_agente, 0),
    desglosaiva = coalesce(p_desglosaiva, ''),
    idprospecto = coalesce(p_idprospecto, 0),
    numext = coalesce(p_numext, ''),
    estado = coalesce(p_estado, ''),
    numint = coalesce(p_numint, ''),
    pais = coalesce(p_pais, ''),
    tipocomi = coalesce(p_tipocomi, ''),
    inumdcto1 = coalesce(p_inumdcto1, 0),
    ivaldcto1 = coalesce(p_ivaldcto1, 0),
    iimpdcto1 = coalesce(p_iimpdcto1, 0),
    inumdcto2 = coalesce(p_inumdcto2, 0),
    ivaldcto2 = coalesce(p_ivaldcto2, 0),
    iimpdcto2 = coalesce(p_iimpdcto2, 0),
    inumdcto3 = coalesce(p_inumdcto3, 0),
    ivaldcto3 = coalesce(p_ivaldcto3, 0),
    iimpdcto3 = coalesce(p_iimpdcto3, 0),
    c_metodopago = coalesce(p_c_metodopago, ''),
    c_usocfdi = coalesce(p_c_usocfdi, ''),
    revision = v_zentrolia.revision + 1
    WHERE v_zentrolia.numope = p_numope;
    v_numope := p_numope;
  END IF;
  RETURN QUERY SELECT v_numope;
END;
$$;
