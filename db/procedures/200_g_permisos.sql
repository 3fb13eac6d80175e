-- The audit log's writer: one row of g_bitacoras, at once, in the caller's transaction state.
-- The user id is stored without trailing blanks.
CREATE FUNCTION g_ins_bitacoras(p_descrip citext, p_numevento smallint, p_usuario citext, p_ipadd citext,
                                p_tipo citext, p_ref citext)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO g_bitacoras (descrip, numevento, usuario, ipadd, tipo, ref)
  VALUES (coalesce(p_descrip, ''), coalesce(p_numevento, 0), coalesce(rtrim(p_usuario), ''),
          coalesce(p_ipadd, ''), coalesce(p_tipo, ''), coalesce(left(p_ref, 100), ''));
END;
$$;

-- The menus of a module with the user's grant: one row per menu code, menu NULL when neither a
-- row of the user nor a row without user grants it.
CREATE FUNCTION g_traepermisosusuario(p_usuario citext, p_modulo citext)
RETURNS TABLE (menu citext, cve_menu citext, descripcion citext)
LANGUAGE sql STABLE AS $$
  SELECT DISTINCT d.menu, m.cve_menu, m.descripcion
    FROM g_permisos d
    RIGHT OUTER JOIN g_menus m
      ON d.menu = m.cve_menu AND (d.usuario IS NULL OR d.usuario = rtrim(p_usuario))
   WHERE m.modulo = p_modulo
   ORDER BY m.cve_menu;
$$;
