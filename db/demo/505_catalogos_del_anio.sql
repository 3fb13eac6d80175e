-- The catalogue windows open on the current model year (the server's year minus 2000): when that
-- is not the demo models' year, the demo models, versions, colours and optional equipment with its
-- marks are given that year as well, so that the model, colour and equipment windows have rows.
DO $$
DECLARE
  anio smallint := (extract(year FROM current_date)::int - 2000)::smallint;
BEGIN
  IF anio = 26 THEN
    RETURN;
  END IF;
  INSERT INTO v_modelo (numero, clave, descrip, marca, tipo, proce, precio, costo, capacida, tipocapa, cilindro,
                        aplica, combusti, clasific, cvemodconta, alias)
  SELECT anio, clave, descrip, marca, tipo, proce, precio, costo, capacida, tipocapa, cilindro, aplica, combusti,
         clasific, cvemodconta, alias
    FROM v_modelo WHERE numero = 26 ON CONFLICT DO NOTHING;
  INSERT INTO v_presen (clave_num, clave_alf, present, descrip, abrev1, abrev2, num_id, puertas, economi, costo,
                        venta, interior)
  SELECT anio, clave_alf, present, descrip, abrev1, abrev2, num_id, puertas, economi, costo, venta, interior
    FROM v_presen WHERE clave_num = 26 ON CONFLICT DO NOTHING;
  INSERT INTO v_colore (nummod, cvemod, tipo, clave, descrip, cve2)
  SELECT anio, cvemod, tipo, clave, descrip, cve2 FROM v_colore WHERE nummod = 26 ON CONFLICT DO NOTHING;
  INSERT INTO v_eqiopc (clave_num, clave_alf, partida, codigo, descrip, p_venta, p_distr, sel1)
  SELECT anio, clave_alf, partida, codigo, descrip, p_venta, p_distr, sel1
    FROM v_eqiopc WHERE clave_num = 26 ON CONFLICT DO NOTHING;
  INSERT INTO v_eqoppre (clave_num, clave_alf, present, cve_eqopc)
  SELECT anio, clave_alf, present, cve_eqopc FROM v_eqoppre WHERE clave_num = 26 ON CONFLICT DO NOTHING;
END;
$$;
