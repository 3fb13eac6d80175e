-- The plans whose unit is on file: every plan (v_zentrolia) whose serial is that of a new unit
-- (v_unidad) or of a used one (v_usadas), with the plan's customer name. "Control de Documentos"
-- lists only such plans, and its search by a fragment of the name starts here: a common name
-- matches a few tens of thousands of the million plans, spread over the whole table, of which a
-- few hundred have their unit still on file; this table holds only the plans that can be shown
-- (one per unit on file, or a few), and its trigram index finds them among those alone. The
-- triggers of procedures/888 keep it as the plans and the units change.
CREATE TABLE v_zentrolia_archivo (
  numope integer PRIMARY KEY,
  nombre citext NOT NULL
);
CREATE INDEX v_zentrolia_archivo_nombre_trgm ON v_zentrolia_archivo USING gin (nombre gin_trgm_ops);

-- The plans of the units already there.
INSERT INTO v_zentrolia_archivo (numope, nombre)
SELECT p.numope, p.nombre
  FROM v_zentrolia p
 WHERE EXISTS (SELECT 1 FROM v_unidad u WHERE u.numserie = p.numserie)
    OR EXISTS (SELECT 1 FROM v_usadas s WHERE s.numserie = p.numserie);
