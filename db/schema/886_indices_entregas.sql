-- The delivery list's search by a customer's name or a unit's serial (delivery/
-- frm_lista_facturas_unidades.cpp): the plans found by name through their trigram index lead to
-- their invoices; the units found by serial, through theirs, to their invoices by the unit's key
-- (v_fact_f_unidad).
CREATE INDEX v_fact_f_numplan ON v_fact_f (numplan);
CREATE INDEX v_unidad_numserie_trgm ON v_unidad USING gin (numserie gin_trgm_ops);
CREATE INDEX v_usadas_numserie_trgm ON v_usadas USING gin (numserie gin_trgm_ops);

-- The delivery list of one salesperson: the numbers of his plans, read from the index alone.
CREATE INDEX v_zentrolia_agente_numope ON v_zentrolia (agente, numope);

-- The lists read a few hundred or thousand of the unit invoices and units through their indexes
-- and join the rest. A plan that starts parallel workers for them (a parallel scan of the
-- invoices' pages or of the units) costs more to start and gather than it saves, and on a busy
-- server many times more: the delivery list of a branch over twelve months took 200-500 ms so,
-- 40-70 ms without. Their scans stay in the one process.
ALTER TABLE v_fact_f SET (parallel_workers = 0);
ALTER TABLE v_unidad SET (parallel_workers = 0);
