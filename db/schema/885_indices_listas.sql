-- Indexes of the lists and searches over the tables that grow with the business (plans, prospects,
-- customers, unit invoices). Each serves a condition as the program writes it; a change to one of
-- those conditions comes with its index here.
--
-- Searches by a fragment of a name. A citext LIKE is citext's own operator, which no index serves;
-- the programs write it as the ILIKE of the column's text (the same comparison function, so the
-- same rows), which a trigram index on the column serves.

-- Plan administration ("Control de Documentos"), by customer name.
CREATE INDEX v_zentrolia_nombre_trgm ON v_zentrolia USING gin (nombre gin_trgm_ops);

-- The plan editor's customer search by name.
CREATE INDEX a_client_razon_trgm ON a_client USING gin (razon gin_trgm_ops);

-- The prospect list by given name and first surname; the editor's prospect search by full name.
CREATE INDEX v_prospecto_nombre_pila_trgm ON v_prospecto USING gin (nombre_pila gin_trgm_ops);
CREATE INDEX v_prospecto_apellido_paterno_trgm ON v_prospecto USING gin (apellido_paterno gin_trgm_ops);
CREATE INDEX v_prospecto_n_nombre_trgm ON v_prospecto USING gin (n_nombre gin_trgm_ops);

-- The prospects of one salesperson (the plan editor's pickers, the salesperson's own list).
CREATE INDEX v_prospecto_c_promotor ON v_prospecto (c_promotor);

-- The unit invoices of a branch in a period (the delivery list), and of any branch in a period
-- (the administrator's search by name or serial).
CREATE INDEX v_fact_f_localida_fecha ON v_fact_f (localida, fecha);
CREATE INDEX v_fact_f_fecha ON v_fact_f (fecha);

-- The customer checks: the taxpayer id, and the exact name and names as they compare them
-- (trailing blanks and case ignored).
CREATE INDEX a_client_rfc ON a_client (rfc);
CREATE INDEX a_client_razon_exacta ON a_client ((rtrim(razon)::citext));
CREATE INDEX a_client_nombres_exactos
  ON a_client ((rtrim(apepat)::citext), (rtrim(apemat)::citext), (rtrim(nombre)::citext));

