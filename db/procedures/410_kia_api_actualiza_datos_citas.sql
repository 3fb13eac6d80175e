-- Run by the Kia service-order client before it saves an appointment's order to the maker
-- again: service order number, workshop. The service module brings the appointment's data up to
-- date here; this installation's stand-in writes nothing and returns nothing. A dealership's
-- database may replace it (CREATE OR REPLACE with the same two parameters).
CREATE FUNCTION kia_api_actualiza_datos_citas(p_numorden integer, p_taller smallint)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  NULL;
END;
$$;
