-- Stores an invoice letter from the 13 values of the record, in the table's column order, and
-- returns its number. Folio 0 registers a new letter under the table's next number; a number
-- already held (letters loaded with numbers of their own) moves the numbering past the highest
-- letter, so a new letter never collides. Another folio rewrites that letter. A folio that names
-- no letter is refused and nothing is written.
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
    LOOP
      v_folio := nextval('v_carfac_folio_seq');
      EXIT WHEN NOT EXISTS (SELECT 1 FROM v_carfac WHERE folio = v_folio);
      PERFORM setval('v_carfac_folio_seq', x.m)
         FROM (SELECT max(folio) AS m FROM v_carfac) x
        WHERE x.m > (SELECT s.last_value FROM v_carfac_folio_seq s);
    END LOOP;
    INSERT INTO v_carfac (folio, localidad, factura, tipovta, numinv1, numinv2, cliente, atravez, plazo, entregara,
                          gerente, puesto, y_o)
    VALUES (v_folio, p_localidad, p_factura, p_tipovta, p_numinv1, p_numinv2, p_cliente, p_atravez, p_plazo, p_entregara,
            p_gerente, p_puesto, p_y_o);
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
