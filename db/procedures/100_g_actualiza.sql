-- Run by the desk once per login pass with the letter "P", the user id and an empty message.
-- The message comes back empty when there is nothing to tell; otherwise it holds the notices in
-- force for that user (or for everyone), one per line, oldest first.
CREATE FUNCTION g_actualiza(p_tipo text, p_usuario text, INOUT p_mensaje text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
  SELECT coalesce(string_agg(a.mensaje, E'\r\n' ORDER BY a.desde, a.id), '')
    INTO p_mensaje
    FROM g_actualiza_aviso a
   WHERE a.tipo = p_tipo::citext
     AND (a.usuario = '' OR a.usuario = rtrim(coalesce(p_usuario, ''))::citext)
     AND localtimestamp >= a.desde
     AND localtimestamp < a.hasta;
END;
$$;
