-- Saves a support request and returns its number: number 0 adds a new request dated today; any
-- other number updates that request (its dates stay; an answer given for the first time dates
-- the answer today), or adds it under that number when it does not exist.
CREATE FUNCTION g_ins_soporte(p_numsolicitud integer, p_usuario text, p_numip text, p_agencia text,
                              p_solicitante text, p_depto text, p_modulo text, p_solicitud text,
                              p_status text, p_asesor text, p_respuesta text, p_observaciones text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
  v_numero integer;
BEGIN
  IF coalesce(p_numsolicitud, 0) <> 0 THEN
    UPDATE g_soporte s
       SET usuario = coalesce(p_usuario, ''), numip = coalesce(p_numip, ''), agencia = coalesce(p_agencia, ''),
           solicitante = coalesce(p_solicitante, ''), depto = coalesce(p_depto, ''),
           modulo = coalesce(p_modulo, ''), solicitud = coalesce(p_solicitud, ''),
           status = coalesce(p_status, ''), asesor = coalesce(p_asesor, ''),
           fecharesp = CASE WHEN s.respuesta = '' AND coalesce(p_respuesta, '') <> '' THEN current_date
                            ELSE s.fecharesp END,
           respuesta = coalesce(p_respuesta, ''), observaciones = coalesce(p_observaciones, '')
     WHERE s.numsolicitud = p_numsolicitud
    RETURNING s.numsolicitud INTO v_numero;
    IF FOUND THEN
      RETURN v_numero;
    END IF;
  END IF;
  INSERT INTO g_soporte (numsolicitud, usuario, numip, agencia, solicitante, depto, modulo, solicitud,
                         status, asesor, respuesta, observaciones)
  VALUES (CASE WHEN coalesce(p_numsolicitud, 0) <> 0 THEN p_numsolicitud
               ELSE nextval(pg_get_serial_sequence('g_soporte', 'numsolicitud')) END,
          coalesce(p_usuario, ''), coalesce(p_numip, ''), coalesce(p_agencia, ''), coalesce(p_solicitante, ''),
          coalesce(p_depto, ''), coalesce(p_modulo, ''), coalesce(p_solicitud, ''),
          coalesce(nullif(p_status, ''), 'P'), coalesce(p_asesor, ''), coalesce(p_respuesta, ''),
          coalesce(p_observaciones, ''))
  RETURNING numsolicitud INTO v_numero;
  IF coalesce(p_numsolicitud, 0) <> 0 THEN
    -- Numbers given later go on after the highest one taken.
    PERFORM setval(pg_get_serial_sequence('g_soporte', 'numsolicitud'), (SELECT max(numsolicitud) FROM g_soporte));
  END IF;
  RETURN v_numero;
END;
$$;
