-- The unit invoices as the delivery invoice list shows them: one row per invoice of v_fact_f,
-- whatever is missing around it (no plan, no salesperson, no branch or no unit row gives empty
-- texts and 0, never a lost invoice). The customer's name is the plan's; the unit is read from
-- the new units or, for sale type "U", from the used units.
CREATE VIEW v_lista_fact_entrega AS
SELECT f.foliofiscal,
       f.fecha,
       coalesce(z.nombre, '')::citext                          AS nomclte,
       f.numplan,
       coalesce(a.nombre, '')::citext                          AS nombrevend,
       coalesce(a.nume, 0)::smallint                           AS numvend,
       coalesce(u.numserie, s.numserie, '')::citext            AS numserie,
       coalesce(u.descpres, s.descrip1, '')::citext            AS descpres,
       coalesce(u.presenta, '')::citext                        AS presenta,
       coalesce(u.desccext, s.colext, '')::citext              AS desccext,
       coalesce(l.descrip, '')::citext                         AS nomlocalidad,
       f.localida,
       f.entregado,
       f.status,
       f.factura,
       f.fechacan,
       f.motivocan,
       f.autorizo,
       f.tipovta,
       f.numinv1,
       f.numinv2
  FROM v_fact_f f
  LEFT JOIN v_zentrolia z ON z.numope = f.numplan
  LEFT JOIN v_agente a ON a.nume = z.agente
  LEFT JOIN v_locali l ON l.clave = f.localida
  LEFT JOIN v_unidad u ON f.tipovta <> 'U' AND u.tipovta = f.tipovta AND u.numinv1 = f.numinv1
                      AND u.numinv2 = f.numinv2
  LEFT JOIN v_usadas s ON f.tipovta = 'U' AND s.numinv1 = f.numinv1 AND s.numinv2 = f.numinv2;
