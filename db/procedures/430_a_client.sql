-- Registers a new customer: the 52 values are the columns of a_client in table order, less the
-- key and the previous key; the four dates come as 'dd/mm/yyyy' texts. The key is the next
-- number of a_client_clave_seq not yet taken, six digits wide, and is what the function returns.
CREATE FUNCTION a_agrega_cliente(
  p_razon text, p_abrev text, p_direccio text, p_ciudad text, p_cp text, p_represen text,
  p_puesto text, p_fecalt text, p_rfc text, p_telofic text, p_fax text, p_zona text,
  p_telcasa text, p_e_civil text, p_fech_nac text, p_fech_mat text, p_sexo text,
  p_nomconyu text, p_fnac_con text, p_empre_cl text, p_dom_emp text, p_giro_emp text,
  p_profesio text, p_stat text, p_tipopers text, p_aval text, p_carapli text,
  p_opcom_num1 integer, p_opcom_alf1 text, p_opcom_pre1 text, p_agente text, p_prefijo text,
  p_estado text, p_colonia text, p_apepat text, p_apemat text, p_nombre text, p_autcre text,
  p_calexp text, p_nivmoro integer, p_numfirmas integer, p_numext text, p_numint text,
  p_pais text, p_telcel text, p_email text, p_tarjeta text, p_usuario text,
  p_tipocliente text, p_adenda text, p_notas text, p_seguimiento text)
RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
  v_numero integer;
  v_libre integer;
  v_clave text;
BEGIN
  -- Keys written by other means (a save under a key of its own) are skipped, not reused. When the
  -- sequence's next number is taken, the run of taken keys it falls in (a_client_tramos, kept by
  -- the table's triggers; with the runs that follow it without a gap) ends just before the first
  -- free one, and the sequence moves there.
  -- A key another registration takes meanwhile makes the insert do nothing, and the search runs
  -- again. Keys have six digits: once the sequence has given 999999, or every key from its number
  -- up to 999999 is taken, the registration is refused with a message that says so (never a key
  -- cut to six digits, nor a free key further down taken behind the other keys' backs).
  LOOP
    BEGIN
      v_numero := nextval('a_client_clave_seq');
    EXCEPTION WHEN sequence_generator_limit_exceeded THEN
      v_numero := 1000000;
    END;
    WITH RECURSIVE cadena AS (
      SELECT t.hasta
        FROM (SELECT desde, hasta FROM a_client_tramos WHERE desde <= v_numero ORDER BY desde DESC LIMIT 1) t
       WHERE t.hasta >= v_numero
      UNION ALL
      SELECT t.hasta FROM cadena c JOIN a_client_tramos t ON t.desde = c.hasta + 1)
    SELECT max(hasta) + 1 INTO v_libre FROM cadena;
    IF v_libre IS NOT NULL THEN
      v_numero := v_libre;
    END IF;
    IF v_numero > 999999 THEN
      RAISE EXCEPTION 'No quedan claves de cliente libres: están ocupadas todas las claves hasta la 999999'
        USING ERRCODE = 'sequence_generator_limit_exceeded';
    END IF;
    IF v_libre IS NOT NULL THEN
      PERFORM setval('a_client_clave_seq', v_numero)
        WHERE v_numero > (SELECT s.last_value FROM a_client_clave_seq s);
    END IF;
    v_clave := lpad(v_numero::text, 6, '0');

    INSERT INTO a_client (clave, razon, abrev, direccio, ciudad, cp, represen, puesto, fecalt, rfc,
                          telofic, fax, zona, telcasa, e_civil, fech_nac, fech_mat, sexo, nomconyu,
                          fnac_con, empre_cl, dom_emp, giro_emp, profesio, stat, tipopers, aval,
                          carapli, opcom_num1, opcom_alf1, opcom_pre1, agente, prefijo, estado,
                          colonia, apepat, apemat, nombre, autcre, calexp, nivmoro, numfirmas,
                          numext, numint, pais, telcel, email, tarjeta, usuario, tipocliente,
                          adenda, notas, seguimiento)
    VALUES (v_clave, p_razon, p_abrev, p_direccio, p_ciudad, p_cp, p_represen, p_puesto,
            to_date(p_fecalt, 'DD/MM/YYYY'), p_rfc, p_telofic, p_fax, p_zona, p_telcasa, p_e_civil,
            to_date(p_fech_nac, 'DD/MM/YYYY'), to_date(p_fech_mat, 'DD/MM/YYYY'), p_sexo,
            p_nomconyu, to_date(p_fnac_con, 'DD/MM/YYYY'), p_empre_cl, p_dom_emp, p_giro_emp,
            p_profesio, p_stat, p_tipopers, p_aval, p_carapli, p_opcom_num1, p_opcom_alf1,
            p_opcom_pre1, p_agente, p_prefijo, p_estado, p_colonia, p_apepat, p_apemat, p_nombre,
            p_autcre, p_calexp, p_nivmoro, p_numfirmas, p_numext, p_numint, p_pais, p_telcel,
            p_email, p_tarjeta, p_usuario, p_tipocliente, p_adenda, p_notas, p_seguimiento)
    ON CONFLICT (clave) DO NOTHING;
    EXIT WHEN FOUND;
  END LOOP;
  RETURN v_clave;
END;
$$;

-- Writes a customer's address, phones and e-mail: the twelve columns the customer save leaves
-- to this function. The letter, the area and the closing number are the callers' ("D", the
-- area, 1) and change nothing here. A key without a customer is refused.
CREATE FUNCTION g_actual_datos_cliente(
  p_tipo text, p_area integer, p_clave text, p_direccio text, p_numext text, p_numint text,
  p_colonia text, p_ciudad text, p_estado text, p_pais text, p_cp text, p_telofic text,
  p_telcasa text, p_telcel text, p_email text, p_usuario text, p_ip text, p_num integer)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE a_client
     SET direccio = p_direccio, numext = p_numext, numint = p_numint, colonia = p_colonia,
         ciudad = p_ciudad, estado = p_estado, pais = p_pais, cp = p_cp, telofic = p_telofic,
         telcasa = p_telcasa, telcel = p_telcel, email = p_email
   WHERE clave = rtrim(p_clave)::citext;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'No existe el cliente %', p_clave;
  END IF;
END;
$$;
