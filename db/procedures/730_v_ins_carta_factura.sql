-- Stores an invoice letter from the 13 values of the record, in the table's column order, and
-- returns its number. Folio 0 registers a new letter numbered by the table; another folio
-- rewrites that letter. A folio that names no letter is refused and nothing is written.
CREATE FUNCTION v_ins_carta_factura(
  p_folio integer, p_localidad smallint, p_factura integer, p_tipovta text, p_numinv1 smallint,
  p_numinv2 integer, p_cliente text, p_atravez text, p_plazo smallint, p_entregara text, p_gerente text,
  p_puesto text, p_y_o text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
  v_folio integer;
BEGIN
  IF p_folio = 0 THEN
    INSERT INTO v_carfac (localidad, factura, tipovta, numinv1, numinv2, cliente, atravez, plazo, entregara,
                          gerente, puesto, y_o)
    VALUES (p_localidad, p_factura, p_tipovta, p_numinv1, p_numinv2, p_cliente, p_atravez, p_plazo, p_entregara,
            p_gerente, p_puesto, p_y_o)
    RETURNING folio INTO v_folio;
    RETURN v_folio;
  END IF;
  UPDATE v_carfac SET localidad = p_localidad, factura = p_factura, tipovta = p_tipovta, numinv1 = p_numinv1,
                      numinv2 = p_numinv2, cliente = p_cliente, atravez = p_atravez, plazo = p_plazo,
                      entregara = p_entregara, gerente = p_gerente, puesto = p_puesto, y_o = p_y_o
   WHERE folio = p_folio;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'No existe la Carta Factura No. %', p_folio USING ERRCODE = 'no_data_found';
  END IF;
  RETURN p_folio;
END;
$$;
