-- The description of a movement type, looked up when read: the view does not hold on to the
-- movement types' table.
CREATE FUNCTION descripcion_tipmov(p_clave text) RETURNS citext
LANGUAGE sql STABLE AS $$ SELECT coalesce((SELECT descrip FROM a_tipmov WHERE clave = $1::citext), '')::citext $$;

-- The cash-desk receipts a plan can take, one row per receipt and movement type: "S" a
-- down payment (a receipt with its invoice in c_antfac), "N" any other receipt of the last 70
-- days. Every receipt of the customer is listed, with its applied flag and the plan that holds it
-- (0 when free): the plan editor offers those that are free or held by its own plan. The
-- dependency is the warehouse of the branch whose cash desk took the receipt. No column is NULL.
CREATE VIEW v_anticipos AS
SELECT CASE WHEN f.operacio IS NULL THEN 'N' ELSE 'S' END::citext            AS anticipo,
       e.cliente,
       coalesce((SELECT l.depcia FROM v_locali l WHERE l.caja = e.cajero ORDER BY l.clave LIMIT 1), 0)::smallint
                                                                             AS depcia,
       e.fecha,
       e.recibo,
       p.movto                                                               AS tipomov,
       descripcion_tipmov(p.movto)                                           AS desctipomov,
       p.importe,
       coalesce((SELECT trim(d.movto) FROM c_movdit d
                 WHERE d.fecha = e.fecha AND d.cajero = e.cajero AND d.operacio = e.operacio
                 ORDER BY d.importe DESC, d.partida LIMIT 1), '')::citext    AS tipopago,
       e.cajero,
       e.observ,
       coalesce(f.factura, '')::citext                                       AS factura,
       coalesce(f.uuid, '')::citext                                          AS uuid,
       e.anticipoap,
       coalesce((SELECT min(a.numope) FROM v_zentrolia_ant a
                 WHERE a.numficha = e.recibo AND a.cajero = e.cajero), 0)    AS numope
FROM c_movdia e
JOIN c_movdip p ON p.fecha = e.fecha AND p.cajero = e.cajero AND p.operacio = e.operacio
LEFT JOIN c_antfac f ON f.fecha = e.fecha AND f.cajero = e.cajero AND f.operacio = e.operacio
WHERE e.importe <> 0
  AND (f.operacio IS NOT NULL OR e.fecha >= current_date - 70);

-- The receipts applied to a plan as down payments ("S") and as other charges ("N"); tipmov is
-- the payment type the receipt was applied with.
CREATE VIEW v_anticipo_ef AS
SELECT numope, clacli, numficha AS numfi, importe, coalesce(tipopago, '')::citext AS tipmov
FROM v_zentrolia_ant WHERE anticipo = 'S';

CREATE VIEW v_anticipo_ch AS
SELECT numope, clacli, numficha AS numfi, importe, coalesce(tipopago, '')::citext AS tipmov
FROM v_zentrolia_ant WHERE anticipo = 'N';
