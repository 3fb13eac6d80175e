-- Records one run of a report: the user's row for the report and its folder counts one more use
-- and takes the module letter and the server's time as its last use. Values are stored without
-- trailing blanks, since user ids, folders and names are compared that way.
CREATE FUNCTION ins_reporteusuario(p_usuario text, p_modulo text, p_ruta text, p_reporte text)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO g_reportesusuario AS r (usuario, ruta, reporte, modulo, hits, ultimouso)
  VALUES (rtrim(p_usuario), rtrim(p_ruta), rtrim(p_reporte), rtrim(coalesce(p_modulo, '')), 1,
          localtimestamp)
  ON CONFLICT (usuario, ruta, reporte) DO UPDATE
     SET hits = r.hits + 1,
         modulo = EXCLUDED.modulo,
         ultimouso = EXCLUDED.ultimouso;
END;
$$;
