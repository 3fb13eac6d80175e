-- The closing calendar's two procedures.
--
-- trae_gcalend lists the days of a period (both ends included), by day, kind and area. The
-- database keeps no catalogue of kinds, so a kind is its own description.
CREATE FUNCTION trae_gcalend(p_inicio date, p_fin date)
RETURNS TABLE (tipo citext, descrip citext, area smallint, fecha date, nmovs smallint, status citext,
               fcierre date, usuario citext)
LANGUAGE sql STABLE AS $$
  SELECT c.tipo, c.tipo, c.area, c.fecha, c.nmovs, c.status, c.fcierre, c.usuario
    FROM g_calend c
   WHERE c.fecha BETWEEN p_inicio AND p_fin
   ORDER BY c.fecha, c.tipo, c.area;
$$;

-- actualiza_gcalend applies an operation to one day of one kind and area: the operation text is
-- the day's new status, and the day records the closing date (today) and the user. A day not
-- yet in the calendar is added.
CREATE FUNCTION actualiza_gcalend(p_tipo text, p_area smallint, p_fecha text, p_operacion text, p_usuario text)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO g_calend AS c (tipo, area, fecha, status, fcierre, usuario)
  VALUES (btrim(p_tipo), p_area, to_date(p_fecha, 'DD/MM/YYYY'), coalesce(p_operacion, ''), current_date,
          upper(rtrim(coalesce(p_usuario, ''))))
  ON CONFLICT ON CONSTRAINT g_calend_pkey DO UPDATE
     SET status = EXCLUDED.status,
         fcierre = EXCLUDED.fcierre,
         usuario = EXCLUDED.usuario;
END;
$$;
