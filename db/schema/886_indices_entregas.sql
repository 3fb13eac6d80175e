-- The delivery list's search by a customer's name or a unit's serial (delivery/
-- frm_lista_facturas_unidades.cpp): the plans found by name through their trigram index lead to
-- their invoices; the units found by serial, through theirs, to their invoices by the unit's key
-- (v_fact_f_unidad).
CREATE INDEX v_fact_f_numplan ON v_fact_f (numplan);
CREATE INDEX v_unidad_numserie_trgm ON v_unidad USING gin (numserie gin_trgm_ops);
CREATE INDEX v_usadas_numserie_trgm ON v_usadas USING gin (numserie gin_trgm_ops);

-- The delivery list of one salesperson: the numbers of his plans, read from the index alone.
CREATE INDEX v_zentrolia_agente_numope ON v_zentrolia (agente, numope);
