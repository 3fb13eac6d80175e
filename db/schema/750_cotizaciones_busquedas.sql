-- What the older quotation reports look up. A customer's name typed as a beginning ("GAR%") is
-- searched as lower(razon) LIKE lower(text) (for a UTF-8 database exactly what citext's case-blind
-- LIKE selects), served by the customers' name index a_client_razon_prefijo (db/schema/465). A
-- quotation is looked up by its older number and salesperson, and a salesperson's quotations by
-- date.
CREATE INDEX v_cotiza_e_numcot ON v_cotiza_e (numcot, vendedor);
CREATE INDEX v_cotiza_e_vendedor_fecha ON v_cotiza_e (vendedor, fecha);
