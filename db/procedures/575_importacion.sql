-- The stored procedures of the text import (the import window calls the one of the company's
-- distributor letter, one call per row of the file, its values by position).

-- Letter "N": one article of the TOP list.
CREATE FUNCTION importa_tops_n(p_articulo text)
RETURNS void
LANGUAGE sql AS $$
  INSERT INTO r_tops (articulo) VALUES (p_articulo);
$$;

-- Letter "G": one prospect of the file. A stand-in for the suite's own procedure, whose work is
-- not documented: it takes v_prospecto's columns 2 to 35 in their order (n_nombre, the fourth,
-- is rebuilt from the three name parts instead of taken) and updates the prospect of the same
-- three name parts and salesperson, or else adds one. A new prospect is dated today, comes from
-- no information source (0), has status "P" unless the file gives one, and carries the
-- salesperson's promoter code in dato2, so that his lists show it. An empty text arrives as NULL
-- and is kept as the empty text; the name parts are trimmed. The look-up by name is served by
-- v_prospecto_nombres.
CREATE FUNCTION v_ins_prospecto_g(
  p_apellido_paterno text, p_apellido_materno text, p_nombre_pila text, p_n_nombre text,
  p_compania text, p_clave_titulo text, p_cargo text, p_sexo text, p_calle text, p_numext text,
  p_colonia text, p_delegacion text, p_ciudad text, p_cp text, p_estado text, p_telefono1 text,
  p_telefono2 text, p_celular text, p_e_mail text, p_rfc text, p_calle_trabajo text,
  p_numext_trabajo text, p_colonia_trabajo text, p_delegacion_trabajo text, p_ciudad_trabajo text,
  p_cp_trabajo text, p_estado_trabajo text, p_telefono1_trabajo text, p_telefono2_trabajo text,
  p_fax_trabajo text, p_e_mail_trabajo text, p_c_promotor smallint, p_c_sector text, p_c_status text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
  v_paterno citext := trim(coalesce(p_apellido_paterno, ''));
  v_materno citext := trim(coalesce(p_apellido_materno, ''));
  v_pila citext := trim(coalesce(p_nombre_pila, ''));
  v_promotor smallint := coalesce(p_c_promotor, 0);
  v_folio integer;
BEGIN
  SELECT folio INTO v_folio FROM v_prospecto
  WHERE apellido_paterno = v_paterno AND apellido_materno = v_materno AND nombre_pila = v_pila
    AND c_promotor = v_promotor
  ORDER BY folio
  LIMIT 1
  FOR UPDATE;
  IF v_folio IS NULL THEN
    INSERT INTO v_prospecto (apellido_paterno, apellido_materno, nombre_pila, c_promotor, c_status, idfuente,
                             fechaalta, fecha_nac, fnac_cony, dato2, fechaactualizado)
    VALUES (v_paterno, v_materno, v_pila, v_promotor, coalesce(p_c_status, 'P'), 0, current_date,
            DATE '1900-01-01', DATE '1900-01-01',
            coalesce((SELECT promotor FROM v_agente WHERE nume = v_promotor), ''), current_date)
    RETURNING folio INTO v_folio;
  END IF;
  UPDATE v_prospecto SET
    n_nombre = v_pila || ' ' || v_paterno || ' ' || v_materno,
    compañia = coalesce(p_compania, ''), clave_titulo = coalesce(p_clave_titulo, ''),
    cargo = coalesce(p_cargo, ''), sexo = coalesce(p_sexo, ''), calle = coalesce(p_calle, ''),
    numext = coalesce(p_numext, ''), colonia = coalesce(p_colonia, ''),
    delegacion = coalesce(p_delegacion, ''), ciudad = coalesce(p_ciudad, ''), cp = coalesce(p_cp, ''),
    estado = coalesce(p_estado, ''), telefono1 = coalesce(p_telefono1, ''),
    telefono2 = coalesce(p_telefono2, ''), celular = coalesce(p_celular, ''),
    e_mail = coalesce(p_e_mail, ''), rfc = coalesce(p_rfc, ''),
    calle_trabajo = coalesce(p_calle_trabajo, ''), numext_trabajo = coalesce(p_numext_trabajo, ''),
    colonia_trabajo = coalesce(p_colonia_trabajo, ''),
    delegacion_trabajo = coalesce(p_delegacion_trabajo, ''),
    ciudad_trabajo = coalesce(p_ciudad_trabajo, ''), cp_trabajo = coalesce(p_cp_trabajo, ''),
    estado_trabajo = coalesce(p_estado_trabajo, ''),
    telefono1_trabajo = coalesce(p_telefono1_trabajo, ''),
    telefono2_trabajo = coalesce(p_telefono2_trabajo, ''), fax_trabajo = coalesce(p_fax_trabajo, ''),
    e_mail_trabajo = coalesce(p_e_mail_trabajo, ''), c_sector = coalesce(p_c_sector, ''),
    c_status = coalesce(p_c_status, c_status),
    fechaactualizado = current_date
  WHERE folio = v_folio;
  RETURN v_folio;
END;
$$;
