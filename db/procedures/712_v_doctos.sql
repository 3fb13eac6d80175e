-- A document that a delivery file still names is not deleted: refusal 50020.
CREATE FUNCTION v_doctos_borra() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM v_rdoc_p WHERE numero = OLD.numero) THEN
    RAISE EXCEPTION USING ERRCODE = 'P5020', MESSAGE = '50020';
  END IF;
  RETURN OLD;
END;
$$;
CREATE TRIGGER v_doctos_borra BEFORE DELETE ON v_doctos
  FOR EACH ROW EXECUTE FUNCTION v_doctos_borra();

-- Stores one line of a unit's delivery file from the ten values of the save: line number,
-- document number, description, reference, the unit key, the date, branch and invoice. The line
-- (unit and line number) is inserted or replaced. The description is not kept: the file shows the
-- catalogue's.
CREATE FUNCTION v_ins_rdoc(
  p_partida smallint, p_numero integer, p_descrip text, p_refer text, p_tipovta text, p_numinv1 smallint,
  p_numinv2 integer, p_fepedido date, p_localidad smallint, p_factura integer)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO v_rdoc_p (tipovta, numinv1, numinv2, partida, numero, refer, fepedido, localidad, factura)
  VALUES (p_tipovta, p_numinv1, p_numinv2, p_partida, p_numero, coalesce(p_refer, ''), p_fepedido,
          p_localidad, p_factura)
  ON CONFLICT (tipovta, numinv1, numinv2, partida) DO UPDATE SET
    numero = EXCLUDED.numero, refer = EXCLUDED.refer, fepedido = EXCLUDED.fepedido,
    localidad = EXCLUDED.localidad, factura = EXCLUDED.factura;
END;
$$;
