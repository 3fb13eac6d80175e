-- A branch is not deleted while a new unit, a sale order or a used unit names it (the trigger on
-- v_locali, procedures/475): each of those look-ups goes through an index on the branch column.
CREATE INDEX v_unidad_localida ON v_unidad (localida);
CREATE INDEX v_pedido_localida ON v_pedido (localida);
CREATE INDEX v_usadas_localida ON v_usadas (localida);

-- The report of a model's available units lists the units of one model.
CREATE INDEX v_unidad_modelo ON v_unidad (nummod, cvemod);
