-- Stores an invoice letter from the 13 values of the record, in the table's column order, and
-- returns its number. Folio 0 registers a new letter under the next number past the highest
-- letter (letters loaded with numbers of their own included) and past every number the table
-- has handed out, so that a deleted letter's number is not given again. Two desks registering at
-- once take their turns: the second waits, holding no number, until the first has committed or
-- rolled back, and then reads its letter. Another folio rewrites that letter. A folio that names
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
    PERFORM pg_advisory_xact_lock(730, 0);
    v_folio := nextval('v_carfac_folio_seq');
    SELECT greatest(v_folio, coalesce(max(folio), 0) + 1) INTO v_folio FROM v_carfac;
    -- Only forward, and only under the lock: the numbering stands at the number handed out.
    IF v_folio > currval('v_carfac_folio_seq') THEN
      PERFORM setval('v_carfac_folio_seq', v_folio);
    END IF;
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
