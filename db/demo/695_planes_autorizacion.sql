-- The rest of the authorisation road, beside the review's plans (680): a cancelled plan (1008)
-- and a used unit authorised by sales (1009); plan 1005's customer has a current account and a
-- free stamped receipt (5105) the payments window offers; the RIO of plan 1001 and the free K3
-- have their pre-delivery orders invoiced; the cash desk's payment forms. The sales manager
-- (GTEVTAS, DM04) and the credit manager (GTECRED, DM05) both have rights on warehouse 1.
INSERT INTO v_zentrolia (numope, nombre, clave, numserie, color, paquete, marca, tipauto, fechaop, tipovta, numinv1,
                         numinv2, nummod, alfmod, localida, agente, plista, prec_list, status, fvendedor, tipope, tipref,
                         tipcli, vtaprov, invini, seguro, gtiaext, imp_cred, totpagos, enganche, contado, mtofinan,
                         plazo, fec1erven, numdcto1, valdcto1, impdcto1, inumdcto1, ivaldcto1, iimpdcto1, c_metodopago,
                         c_usocfdi, obsvent, obs) VALUES
  (1008, 'ANA TORRES MEJIA', '000104', '3KPA24AD5SE101001', 'BLANCO NIEVE', 'RIO SEDAN LX TM', 'KIA', 'NUEVO',
   current_date - 12, 'N', 1, 1001, 26, 'RIO', 1, 12, 329900, 329900, 'K', 'LAURA MENDEZ ORTIZ', 1, 'M', 'C', 'P',
   329900, 0, 0, 0, 0, 0, 329900, 0, 0, DATE '1980-01-01', 0, 0, 0, 0, 0, 0, 'PUE', 'G03', '',
   'EL CLIENTE DESISTIO DE LA COMPRA'),
  (1009, 'CARLOS HERNANDEZ DIAZ', '000103', 'KNADN512AL5050503', 'BLANCO', 'RIO HATCHBACK 2020', 'KIA', 'USADO',
   current_date - 2, 'U', 2, 503, 0, '', 1, 12, 219000, 219000, 'V', 'LAURA MENDEZ ORTIZ', 1, 'M', 'C', 'P',
   219000, 0, 0, 0, 0, 0, 219000, 0, 0, DATE '1980-01-01', 0, 0, 0, 0, 0, 0, 'PUE', 'G03', '', '');
SELECT setval(pg_get_serial_sequence('v_zentrolia', 'numope'), 1009);
-- The used unit of plan 1009 is taken, as the sales approval leaves it.
UPDATE v_usadas SET estado = 'Z' WHERE numinv1 = 2 AND numinv2 = 503;

-- Plan 1005's customer has a current account in the new-unit portfolio, plan 1009's in the
-- used-unit one.
INSERT INTO a_clienc (clave, area, vigencia, tipocred, condpago, cuenta) VALUES
  ('000102', 'CV', current_date + 365, 'C', 30, '1105-0102'),
  ('000103', 'CU', current_date + 365, 'C', 30, '1106-0103');

-- Receipt 5105 of plan 1005's customer: free, stamped, paid in cash.
INSERT INTO c_movdia (fecha, cajero, operacio, recibo, cliente, importe, observ, refer, anticipoap) VALUES
  (current_date - 6, 1, 5, 5105, '000102', 10000, 'ANTICIPO ADICIONAL', '', 'N');
INSERT INTO c_movdip (fecha, cajero, operacio, partida, movto, importe, refer, tipmov, cartera) VALUES
  (current_date - 6, 1, 5, 1, 'AN', 10000, '', 'AN', 'CV');
INSERT INTO c_movdit (fecha, cajero, operacio, partida, movto, importe, refer, refertarjeta) VALUES
  (current_date - 6, 1, 5, 1, 'EF', 10000, '', '');
INSERT INTO c_antfac (fecha, cajero, operacio, factura, uuid) VALUES
  (current_date - 6, 1, 5, 'A-1204', '9A8B7C6D-5E4F-4A3B-8C2D-1E0F9A8B7C6D');

INSERT INTO c_tppago (clave, descrip) VALUES
  ('EF', 'EFECTIVO'),
  ('CH', 'CHEQUE'),
  ('TC', 'TARJETA DE CREDITO'),
  ('TR', 'TRANSFERENCIA');

INSERT INTO s_ordens (taller, numorden, numserie, tiposerv, status) VALUES
  (1, 7001, '3KPA24AD5SE101001', 'V', 'R'),
  (1, 7002, '3KPA24AD5SE101002', 'V', 'R'),
  (1, 7003, '3KPF24AD7SE101006', 'V', 'R');
