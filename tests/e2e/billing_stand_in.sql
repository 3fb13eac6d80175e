-- Stand-in for the billing module, which lives outside this program: it invoices the unit of a
-- plan authorised by credit, the way the delivery desk finds such an invoice afterwards.
--
--   psql -v numope=<plan> -f billing_stand_in.sql
--
-- In one transaction: the plan's unit invoice (v_fact_f, the next invoice number of the plan's
-- branch, its series, dated today, not delivered, with the fiscal folio and the plan the
-- delivery list shows), the unit's sale order with that invoice (v_pedido, read by the exit pass
-- and the delivery papers) as the plan has it: the customer with his address, taxpayer id and
-- phone, the plan's operation as the payment condition, its down payment and the amount paid on
-- delivery; the unit "F" invoiced and the plan "F". A plan that is not "C" or has no unit
-- invoices nothing and fails. Prints the invoice number and its fiscal folio.
\set ON_ERROR_STOP 1
BEGIN;

SELECT z.numope, z.localida, z.tipovta, z.numinv1, z.numinv2, z.agente, z.nombre, z.clave, z.plista, z.nummod,
       z.alfmod, z.paquete, coalesce(l.seriecfd, '') AS serie, coalesce(l.piva, 16) AS piva,
       concat_ws(' ', z.direccion, nullif(z.numext, ''), nullif(z.numint, '')) AS direcli1, z.colonia AS direcli2,
       z.ciudad AS ciuclien, z.tel AS telclien, z.rfc, z.cp, coalesce(o.descripcion, '') AS condpago,
       z.efectivo AS anticipo, z.contado, z.tipocomi, z.vtaprov, z.desglosaiva AS ivadesgl, z.banco
  FROM v_zentrolia z LEFT JOIN v_locali l ON l.clave = z.localida LEFT JOIN v_zentrol o ON o.clave = z.tipope
 WHERE z.numope = :numope AND z.status = 'C' AND z.numinv2 <> 0 \gset plan_

SELECT coalesce(max(factura), 0) + 1 AS factura FROM v_fact_f WHERE localida = :plan_localida \gset

INSERT INTO v_fact_f (factura, localida, tipovta, numinv1, numinv2, serie, cfd, fecha, status, entregado, foliofiscal,
                      numplan)
VALUES (:factura, :plan_localida, :'plan_tipovta', :plan_numinv1, :plan_numinv2, :'plan_serie',
        upper(substr(md5(:'plan_serie' || :factura), 1, 8)), current_date, 'F', 'N', :'plan_serie' || '-' || :factura,
        :plan_numope);

INSERT INTO v_pedido (pedido, ordenvta, factura, presnume, presalfa, presenta, fechpedi, fechafac, tipovta, numinv1,
                      numinv2, status, agente, cliente, clacli, direcli1, direcli2, ciuclien, telclien, rfc, cp,
                      condpago, anticipo, contado, tipocomi, vtaprov, ivadesgl, banco, pneto, piva, iva, total,
                      localida)
VALUES (:plan_numope, :plan_numope, :factura, :plan_nummod, :'plan_alfmod', :'plan_paquete', current_date,
        localtimestamp, :'plan_tipovta', :plan_numinv1, :plan_numinv2, 'F', :plan_agente, :'plan_nombre',
        :'plan_clave', :'plan_direcli1', :'plan_direcli2', :'plan_ciuclien', :'plan_telclien', :'plan_rfc',
        :'plan_cp', :'plan_condpago', :plan_anticipo, :plan_contado, :'plan_tipocomi', :'plan_vtaprov',
        :'plan_ivadesgl', :'plan_banco', round(:plan_plista / (1 + :plan_piva / 100.0), 2), :plan_piva,
        :plan_plista - round(:plan_plista / (1 + :plan_piva / 100.0), 2), :plan_plista, :plan_localida);

UPDATE v_unidad SET estado = 'F'
 WHERE :'plan_tipovta' <> 'U' AND tipovta = :'plan_tipovta' AND numinv1 = :plan_numinv1 AND numinv2 = :plan_numinv2;
UPDATE v_usadas SET estado = 'F'
 WHERE :'plan_tipovta' = 'U' AND numinv1 = :plan_numinv1 AND numinv2 = :plan_numinv2;
UPDATE v_zentrolia SET status = 'F' WHERE numope = :plan_numope;

COMMIT;
\echo :factura :plan_serie-:factura
