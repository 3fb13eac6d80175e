-- Unit invoices of the Leon branch for the delivery desk, dated this month so that the list's
-- default range shows them: the invoiced plan 1003 not delivered yet, plans 1005 and 1006 of
-- the demo salesperson (1005's pass comes with the delivery documents, 1006 delivered), and a
-- cancelled invoice of plan 1007. The used-unit invoices of the catalogue demo get their folios.
INSERT INTO v_unidad (tipovta, numinv1, numinv2, numserie, nummotor, nummod, cvemod, presenta, descpres, cvecext,
                      desccext, cvecint, desccint, estado, localida, transmi, ferecep, totalv, totald) VALUES
  ('N', 1, 950, '3KPA24AD5SE100950', 'G4FG0950', 26, 'RIO', 'L', 'RIO SEDAN LX TM', 'NEG', 'NEGRO',
   'NEG', 'NEGRO', 'F', 1, 'M', current_date - 120, 319900, 292000),
  ('N', 1, 951, '3KPA24AD5SE100951', 'G4FG0951', 26, 'K3', 'E', 'K3 SEDAN EX TA', 'BLA', 'BLANCO NIEVE',
   'NEG', 'NEGRO', 'F', 1, 'A', current_date - 100, 389900, 356000),
  ('N', 1, 952, 'KNDPM3AC5S7100952', 'G4NA0952', 26, 'SPORTAGE', 'X', 'SPORTAGE SXL TA', 'GRI', 'GRIS ACERO',
   'NEG', 'NEGRO', 'F', 1, 'A', current_date - 100, 689900, 629000),
  ('N', 1, 953, '3KPA24AD5SE100953', 'G4FG0953', 26, 'RIO', 'L', 'RIO SEDAN LX TM', 'ROJ', 'ROJO RUBI',
   'NEG', 'NEGRO', 'A', 1, 'M', current_date - 80, 329900, 301000);

INSERT INTO v_zentrolia (numope, nombre, clave, numserie, color, paquete, marca, tipauto, fechaop, tipovta, numinv1,
                         numinv2, nummod, alfmod, localida, agente, plista, status, fvendedor, idprospecto) VALUES
  (1005, 'MARIA JOSE HERNANDEZ RUIZ', '000102', '3KPA24AD5SE100951', 'BLANCO NIEVE', 'K3 SEDAN EX TA', 'KIA',
   'NUEVO', current_date - 40, 'N', 1, 951, 26, 'K3', 1, 12, 389900, 'F', 'LAURA MENDEZ ORTIZ', 31),
  (1006, 'JUAN GARCIA LOPEZ', '000103', 'KNDPM3AC5S7100952', 'GRIS ACERO', 'SPORTAGE SXL TA', 'KIA', 'NUEVO',
   current_date - 45, 'N', 1, 952, 26, 'SPORTAGE', 1, 12, 689900, 'F', 'LAURA MENDEZ ORTIZ', 32),
  (1007, 'LUIS ALBERTO PEREZ MARTINEZ', '000104', '3KPA24AD5SE100953', 'ROJO RUBI', 'RIO SEDAN LX TM', 'KIA',
   'NUEVO', current_date - 50, 'N', 1, 953, 26, 'RIO', 1, 12, 329900, 'F', 'LAURA MENDEZ ORTIZ', 33);
SELECT setval(pg_get_serial_sequence('v_zentrolia', 'numope'), 1007);
UPDATE v_zentrolia SET idprospecto = 32 WHERE numope = 1003;

INSERT INTO v_fact_f (factura, localida, tipovta, numinv1, numinv2, serie, cfd, fecha, status, entregado, fechaentrega,
                      foliofiscal, numplan, fechacan, motivocan, autorizo) VALUES
  (7001, 1, 'N', 1, 950, 'LEO', 'C1D2E3F4', date_trunc('month', current_date)::date, 'F', 'N', NULL,
   'LEO-7001', 1003, NULL, '', ''),
  (7002, 1, 'N', 1, 951, 'LEO', 'A9B8C7D6', date_trunc('month', current_date)::date, 'F', 'N', NULL,
   'LEO-7002', 1005, NULL, '', ''),
  (7003, 1, 'N', 1, 952, 'LEO', 'F1E2D3C4', date_trunc('month', current_date)::date, 'F', 'S',
   date_trunc('month', current_date)::date, 'LEO-7003', 1006, NULL, '', ''),
  (7004, 1, 'N', 1, 953, 'LEO', 'B5C6D7E8', date_trunc('month', current_date)::date, 'C', 'N', NULL,
   'LEO-7004', 1007, date_trunc('month', current_date)::date, 'ERROR EN EL NOMBRE DEL CLIENTE', 'GTEVTAS');
UPDATE v_fact_f SET foliofiscal = serie || '-' || factura WHERE factura IN (8801, 8650);
