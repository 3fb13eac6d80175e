-- What the older quotation reports look up. A customer's name typed as a beginning ("GAR%") is
-- searched as lower(razon) LIKE lower(text): for a UTF-8 database that is exactly what citext's
-- case-blind LIKE selects, in a shape a pattern index serves. A quotation is looked up by its
-- older number and salesperson, and a salesperson's quotations by date.
CREATE INDEX a_client_razon_inicio ON a_client (lower(razon::text) text_pattern_ops);
CREATE INDEX v_cotiza_e_numcot ON v_cotiza_e (numcot, vendedor);
CREATE INDEX v_cotiza_e_vendedor_fecha ON v_cotiza_e (vendedor, fecha);
