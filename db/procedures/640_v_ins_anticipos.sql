-- Applies one cash-desk receipt to a plan: "S" a down payment, "N" an other charge. A receipt is
-- cashier + receipt number; a plan holds one row per receipt, movement type and kind, so a
-- repeated call (the save of a loaded plan) updates that row instead of adding another. A
-- receipt that another plan holds is refused (50630). The receipt is marked applied in the cash
-- desk (c_movdia.anticipoap "S"; a cancellation of the plan sets it back to "N"). Empty numbers
-- arrive as NULL and are kept so. The receipt's cash-desk rows are locked first, so that two
-- plans applying the same receipt at once run one after the other and the second is refused.
-- The cash desk's cashier is never NULL, so its rows are found with "=" through (cajero, recibo);
-- a plan's receipt rows may hold a NULL cashier, which only a NULL cashier meets, looked up apart.
CREATE FUNCTION v_ins_anticipos(
  p_numope integer, p_clacli text, p_partida integer, p_numficha integer, p_importe numeric,
  p_tipopago text, p_cajero integer, p_fecha text, p_tipomov text, p_observ text, p_anticipo text)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_fecha date;
  v_concepto text;
  v_otro boolean;
BEGIN
  IF p_numficha IS NOT NULL THEN
    PERFORM 1 FROM c_movdia m
    WHERE m.cajero = p_cajero::smallint AND m.recibo = p_numficha
    FOR UPDATE;
    IF p_cajero IS NULL THEN
      v_otro := EXISTS (SELECT 1 FROM v_zentrolia_ant a
                        WHERE a.cajero IS NULL AND a.numficha = p_numficha AND a.numope <> p_numope);
    ELSE
      v_otro := EXISTS (SELECT 1 FROM v_zentrolia_ant a
                        WHERE a.cajero = p_cajero::smallint AND a.numficha = p_numficha
                          AND a.numope <> p_numope);
    END IF;
    IF v_otro THEN
      RAISE EXCEPTION USING ERRCODE = 'P5630', MESSAGE = '50630';
    END IF;
  END IF;

  v_fecha := CASE WHEN trim(coalesce(p_fecha, '')) = '' THEN NULL ELSE p_fecha::date END;
  SELECT t.descrip INTO v_concepto FROM a_tipmov t WHERE t.clave = trim(coalesce(p_tipomov, ''))::citext;

  UPDATE v_zentrolia_ant a SET
    clacli = coalesce(p_clacli, ''), partida = p_partida::smallint, importe = p_importe,
    tipopago = p_tipopago, fecha = v_fecha, observ = coalesce(p_observ, ''),
    concepto = coalesce(v_concepto, '')
  WHERE a.numope = p_numope
    AND a.cajero IS NOT DISTINCT FROM p_cajero::smallint
    AND a.numficha IS NOT DISTINCT FROM p_numficha
    AND a.tipomov IS NOT DISTINCT FROM p_tipomov::citext
    AND a.anticipo = coalesce(p_anticipo, 'S')::citext;
  IF NOT FOUND THEN
    INSERT INTO v_zentrolia_ant (numope, clacli, partida, numficha, importe, tipopago, cajero, fecha,
                                 tipomov, observ, anticipo, concepto)
    VALUES (p_numope, coalesce(p_clacli, ''), p_partida::smallint, p_numficha, p_importe, p_tipopago,
            p_cajero::smallint, v_fecha, p_tipomov, coalesce(p_observ, ''), coalesce(p_anticipo, 'S'),
            coalesce(v_concepto, ''));
  END IF;

  IF p_numficha IS NOT NULL THEN
    UPDATE c_movdia m SET anticipoap = 'S'
    WHERE m.cajero = p_cajero::smallint AND m.recibo = p_numficha;
  END IF;
END;
$$;
