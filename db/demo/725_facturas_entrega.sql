-- Unit invoices of the Leon branch for the delivery desk, dated on the first of this month so
-- that the list's default range shows them, one in each delivery state: 7001 not delivered and
-- without a pass, 7002 with a saved pass and its delivery file (in process), 7003 delivered, 7004
-- cancelled. The records' demo invoice 8420 of plan 1003 gets its folio and plan, and the
-- used-unit invoices of the catalogue demo their folios.
INSERT INTO v_unidad (tipovta, numinv1, numinv2, numserie, nummotor, nummod, cvemod, presenta, descpres, cvecext,
                      desccext, cvecint, desccint, estado, localida, transmi, ferecep, totalv, totald) VALUES
  ('N', 1, 951, '3KPA24AD5SE100951', 'G4FG0951', 26, 'K3', 'E', 'K3 SEDAN EX TA', 'BLA', 'BLANCO NIEVE',
   'NEG', 'NEGRO', 'F', 1, 'A', current_date - 100, 389900, 356000),
  ('N', 1, 952, 'KNDPM3AC5S7100952', 'G4NA0952', 26, 'SPORTAGE', 'X', 'SPORTAGE SXL TA', 'GRI', 'GRIS ACERO',
   'NEG', 'NEGRO', 'F', 1, 'A', current_date - 100, 689900, 629000),
  ('N', 1, 953, '3KPA24AD5SE100953', 'G4FG0953', 26, 'RIO', 'L', 'RIO SEDAN LX TM', 'ROJ', 'ROJO RUBI',
   'NEG', 'NEGRO', 'F', 1, 'M', current_date - 80, 329900, 301000),
  ('N', 1, 954, '3KPA24AD5SE100954', 'G4FG0954', 26, 'RIO', 'L', 'RIO SEDAN LX TM', 'GRI', 'GRIS ACERO',
   'NEG', 'NEGRO', 'A', 1, 'M', current_date - 80, 329900, 301000);

INSERT INTO v_zentrolia (numope, nombre, clave, numserie, color, paquete, marca, tipauto, fechaop, tipovta, numinv1,
                         numinv2, nummod, alfmod, localida, agente, plista, status, fvendedor, idprospecto) VALUES
  (1021, 'MARIA JOSE HERNANDEZ RUIZ', '000102', '3KPA24AD5SE100951', 'BLANCO NIEVE', 'K3 SEDAN EX TA', 'KIA',
   'NUEVO', current_date - 40, 'N', 1, 951, 26, 'K3', 1, 12, 389900, 'F', 'LAURA MENDEZ ORTIZ', 31),
  (1022, 'JUAN GARCIA LOPEZ', '000103', 'KNDPM3AC5S7100952', 'GRIS ACERO', 'SPORTAGE SXL TA', 'KIA', 'NUEVO',
   current_date - 45, 'N', 1, 952, 26, 'SPORTAGE', 1, 12, 689900, 'F', 'LAURA MENDEZ ORTIZ', 32),
  (1023, 'ROBERTO SANCHEZ MARTINEZ', '000104', '3KPA24AD5SE100953', 'ROJO RUBI', 'RIO SEDAN LX TM', 'KIA',
   'NUEVO', current_date - 50, 'N', 1, 953, 26, 'RIO', 1, 12, 329900, 'F', 'LAURA MENDEZ ORTIZ', 33),
  (1024, 'ANA TORRES MEJIA', '000104', '3KPA24AD5SE100954', 'GRIS ACERO', 'RIO SEDAN LX TM', 'KIA',
   'NUEVO', current_date - 50, 'N', 1, 954, 26, 'RIO', 1, 12, 329900, 'F', 'LAURA MENDEZ ORTIZ', 0);
SELECT setval(pg_get_serial_sequence('v_zentrolia', 'numope'), 1024);
-- Their operations as the delivery view shows them: 7001 through the maker's finance company,
-- 7002 on credit, the others cash sales.
UPDATE v_zentrolia SET tipope = CASE numope WHEN 1021 THEN 3 WHEN 1022 THEN 2 ELSE 1 END, tipref = 'M', tipcli = 'C',
       contado = plista, prec_list = plista, invini = plista
 WHERE numope BETWEEN 1021 AND 1024;

INSERT INTO v_pedido (pedido, factura, fechpedi, fechafac, tipovta, numinv1, numinv2, status, agente, cliente,
                      pneto, iva, total, localida) VALUES
  (1021, 7001, current_date - 40, date_trunc('month', current_date), 'N', 1, 951, 'F', 12,
   'MARIA JOSE HERNANDEZ RUIZ', 336120.69, 53779.31, 389900, 1),
  (1022, 7002, current_date - 45, date_trunc('month', current_date), 'N', 1, 952, 'F', 12, 'JUAN GARCIA LOPEZ',
   594741.38, 95158.62, 689900, 1),
  (1023, 7003, current_date - 50, date_trunc('month', current_date), 'N', 1, 953, 'F', 12,
   'ROBERTO SANCHEZ MARTINEZ', 284396.55, 45503.45, 329900, 1);

INSERT INTO v_fact_f (factura, localida, tipovta, numinv1, numinv2, serie, cfd, fecha, status, entregado, fechaentrega,
                      foliofiscal, numplan, fechacan, motivocan, autorizo) VALUES
  (7001, 1, 'N', 1, 951, 'LEO', 'C1D2E3F4', date_trunc('month', current_date)::date, 'F', 'N', NULL,
   'LEO-7001', 1021, NULL, '', ''),
  (7002, 1, 'N', 1, 952, 'LEO', 'A9B8C7D6', date_trunc('month', current_date)::date, 'F', 'N', NULL,
   'LEO-7002', 1022, NULL, '', ''),
  (7003, 1, 'N', 1, 953, 'LEO', 'F1E2D3C4', date_trunc('month', current_date)::date, 'F', 'S',
   date_trunc('month', current_date)::date, 'LEO-7003', 1023, NULL, '', ''),
  (7004, 1, 'N', 1, 954, 'LEO', 'B5C6D7E8', date_trunc('month', current_date)::date, 'C', 'N', NULL,
   'LEO-7004', 1024, date_trunc('month', current_date)::date, 'ERROR EN EL NOMBRE DEL CLIENTE', 'GTEVTAS');
UPDATE v_fact_f SET foliofiscal = 'LEO-8420', numplan = 1003 WHERE factura = 8420 AND localida = 1;
UPDATE v_fact_f SET foliofiscal = serie || '-' || factura WHERE factura IN (8801, 8650);

-- The passes of 7002 (saved, awaiting delivery) and 7003 (delivered), with their delivery files.
INSERT INTO v_pasesalida (tipovta, numinv1, numinv2, fechapase, zentrolia, fechaplan, numfac, fechafac, cartafac,
                          numcartafac, seguro, polseguro, manual, pase, tipocred, tipoope, gtecredito, gteventas,
                          idvendedor, status) VALUES
  ('N', 1, 952, current_date, 1022, current_date - 45, 7002, date_trunc('month', current_date), 'X', 1406, 'X',
   884120, 'X', '0', 'F', 'R', 'ELENA TORRES VEGA', 'JORGE RAMIREZ SOTO', 'X', 'P'),
  ('N', 1, 953, date_trunc('month', current_date), 1023, current_date - 50, 7003, date_trunc('month', current_date),
   'X', 1407, 'X', 884121, 'X', 'X', '0', 'C', 'ELENA TORRES VEGA', 'JORGE RAMIREZ SOTO', 'X', 'A');
INSERT INTO v_rdoc_p (tipovta, numinv1, numinv2, partida, numero, refer, fepedido, localidad, factura) VALUES
  ('N', 1, 952, 1, 1, 'LEO-7002', current_date, 1, 7002),
  ('N', 1, 952, 2, 2, '1406', current_date, 1, 7002),
  ('N', 1, 952, 3, 3, '884120', current_date, 1, 7002),
  ('N', 1, 953, 1, 1, 'LEO-7003', date_trunc('month', current_date), 1, 7003),
  ('N', 1, 953, 2, 4, '0', date_trunc('month', current_date), 1, 7003);
