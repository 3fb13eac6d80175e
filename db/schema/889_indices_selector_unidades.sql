-- The unit picker of the plan editor (catalogs/frm_ver_unidad.cpp) by a model's description. It
-- lists only the units in stock (neither invoiced nor cancelled), so each index holds those units
-- alone: the units sold over the years, most of the table, stay out of it, and a model's fragment
-- finds the stock of that model among the stock only. The picker's condition names the state as
-- the index does (`estado NOT IN ('F', 'C')`), which is how the planner knows the index serves it.
-- Its search by serial reads the serials' trigram indexes of db/schema/886.
CREATE INDEX v_unidad_descpres_existencia_trgm ON v_unidad USING gin (descpres gin_trgm_ops)
  WHERE estado NOT IN ('F', 'C');
CREATE INDEX v_usadas_descrip1_existencia_trgm ON v_usadas USING gin (descrip1 gin_trgm_ops)
  WHERE estado NOT IN ('F', 'C');
