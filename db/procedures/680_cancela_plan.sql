-- Cancels plan p_numope while it still has status p_status (and, when given, the revision
-- p_revision, db/schema/705), all in the caller's transaction:
-- status "K" (its remarks kept), its cash-desk receipts released (c_movdia.anticipoap "N"), its
-- applied receipts dropped, its MySales link "K" and its send-log rows of the company's maker
-- (company 1: "K" Kia; "H" Hyundai while G 7 is "S") turned into a pending cancellation
-- (enviado 0, tipo "C"). A plan already cancelled or invoiced is never touched. Returns whether it
-- cancelled: false when the plan is missing or another user changed its status meanwhile. The
-- maker is not called from here; the re-send window sends the pending cancellation.
CREATE FUNCTION cancela_plan(p_numope integer, p_status text, p_revision integer DEFAULT NULL)
RETURNS boolean
LANGUAGE plpgsql AS $$
DECLARE
  v_filas integer;
  v_tipdis text;
BEGIN
  IF p_status IS NULL OR upper(trim(p_status)) IN ('K', 'F') THEN
    RETURN false;
  END IF;

  UPDATE v_zentrolia z SET status = 'K', revision = z.revision + 1
  WHERE z.numope = p_numope AND z.status = trim(p_status)::citext AND z.status NOT IN ('K', 'F')
    AND (p_revision IS NULL OR z.revision = p_revision);
  GET DIAGNOSTICS v_filas = ROW_COUNT;
  IF v_filas = 0 THEN
    RETURN false;
  END IF;

  UPDATE c_movdia c SET anticipoap = 'N'
  FROM v_zentrolia_ant v
  WHERE c.cajero = v.cajero AND c.recibo = v.numficha AND v.numope = p_numope;
  DELETE FROM v_zentrolia_ant v WHERE v.numope = p_numope;
  UPDATE kia_api_mspo m SET status = 'K' WHERE m.numope = p_numope;

  SELECT e.tipdis INTO v_tipdis FROM daempres e WHERE e.compania = 1;
  IF v_tipdis = 'K' THEN
    UPDATE v_kia_bitacora_envios b SET enviado = 0, tipo = 'C'
    WHERE b.referencia = p_numope AND b.tipodocto = 'P';
  ELSIF v_tipdis = 'H' AND EXISTS (
          SELECT 1 FROM g_parame g WHERE g.modulo = 'G' AND g.numvariable = 7 AND g.valtext = 'S') THEN
    UPDATE v_hyd_bitacora_envios b SET enviado = 0, tipo = 'C'
    WHERE b.referencia = p_numope AND b.tipodocto = 'P';
  END IF;
  RETURN true;
END $$;
