-- Plans along the authorisation road, for the sales manager (GTEVTAS, DM04) and the credit
-- manager (GTECRED, DM05), both with rights on warehouse 1: besides the prepared plans 1001 (new)
-- and 1002 (used), a credit plan of the K3 authorised by sales with its payment terms and an
-- applied down payment (1005), a used unit authorised by sales (1008), a cash plan authorised by
-- credit (1006) and a cancelled plan (1007). The RIO of plan 1001 has its pre-delivery order
-- invoiced; the cash desk's payment forms; a free stamped receipt of plan 1005's customer.
INSERT INTO v_zentrolia (numope, nombre, clave, numserie, color, paquete, marca, tipauto, fechaop, tipovta, numinv1,
                         numinv2, nummod, alfmod, localida, agente, plista, prec_list, status, fvendedor, tipope, tipref,
                         tipcli, vtaprov, invini, seguro, gtiaext, imp_cred, totpagos, enganche, contado, mtofinan,
                         plazo, fec1erven, numdcto1, valdcto1, impdcto1, inumdcto1, ivaldcto1, iimpdcto1, c_metodopago,
                         c_usocfdi, obsvent, obs) VALUES
  (1005, 'MARIA GONZALEZ RUIZ', '000102', '3KPA24AD5SE101002', 'ROJO RUBI', 'K3 SEDAN EX TA', 'KIA', 'NUEVO',
   current_date - 1, 'N', 1, 1002, 26, 'K3', 1, 12, 389900, 389900, 'V', 'LAURA MENDEZ ORTIZ', 2, 'M', 'C', 'P',
   389900, 12000, 8000, 46800, 79900, 79900, 0, 376800, 36, current_date + 30, 30, 11000, 330000, 36, 1300, 46800,
   'PPD', 'G03', '', ''),
  (1006, 'ANA TORRES MEJIA', '000104', 'KNDPM3AC5S7101003', 'GRIS ACERO', 'SPORTAGE SXL TA', 'KIA', 'NUEVO',
   current_date - 6, 'N', 1, 1003, 26, 'SPORTAGE', 1, 12, 689900, 689900, 'C', 'LAURA MENDEZ ORTIZ', 1, 'M', 'C', 'P',
   689900, 0, 0, 0, 0, 0, 689900, 0, 0, DATE '1980-01-01', 0, 0, 0, 0, 0, 0, 'PUE', 'G03', '', ''),
  (1007, 'ROSA CAMPOS LUNA', '000105', '3KPA24AD5SE101001', 'BLANCO NIEVE', 'RIO SEDAN LX TM', 'KIA', 'NUEVO',
   current_date - 12, 'N', 1, 1001, 26, 'RIO', 1, 12, 329900, 329900, 'K', 'LAURA MENDEZ ORTIZ', 1, 'M', 'C', 'P',
   329900, 0, 0, 0, 0, 0, 329900, 0, 0, DATE '1980-01-01', 0, 0, 0, 0, 0, 0, 'PUE', 'G03', '',
   'EL CLIENTE DESISTIO DE LA COMPRA'),
  (1008, 'CARLOS HERNANDEZ DIAZ', '000103', 'KNADN512AL5050503', 'BLANCO', 'RIO HATCHBACK 2020', 'KIA', 'USADO',
   current_date - 2, 'U', 2, 503, 0, '', 1, 12, 219000, 219000, 'V', 'LAURA MENDEZ ORTIZ', 1, 'M', 'C', 'P',
   219000, 0, 0, 0, 0, 0, 219000, 0, 0, DATE '1980-01-01', 0, 0, 0, 0, 0, 0, 'PUE', 'G03', '', '');
SELECT setval(pg_get_serial_sequence('v_zentrolia', 'numope'), 1008);

-- Plan 1005's customer has a current account in the new-unit portfolio.
INSERT INTO a_clienc (clave, area, vigencia, tipocred, condpago, cuenta) VALUES
  ('000102', 'CV', current_date + 365, 'C', 30, '1105-0102');

-- Receipts of plan 1005's customer: 5104 its applied down payment, 5105 a free one, stamped.
INSERT INTO c_movdia (fecha, cajero, operacio, recibo, cliente, importe, observ, refer, anticipoap) VALUES
  (current_date - 3, 1, 4, 5104, '000102', 79900, 'ENGANCHE K3', 'K3 EX', 'S'),
  (current_date - 6, 1, 5, 5105, '000102', 10000, 'ANTICIPO ADICIONAL', '', 'N');
INSERT INTO c_movdip (fecha, cajero, operacio, partida, movto, importe, refer, tipmov, cartera) VALUES
  (current_date - 3, 1, 4, 1, 'AN', 79900, '1005', 'AN', 'CV'),
  (current_date - 6, 1, 5, 1, 'AN', 10000, '', 'AN', 'CV');
INSERT INTO c_movdit (fecha, cajero, operacio, partida, movto, importe, refer, refertarjeta) VALUES
  (current_date - 3, 1, 4, 1, 'TC', 50000, 'BANORTE', '4152-XXXX-XXXX-0087'),
  (current_date - 3, 1, 4, 2, 'EF', 29900, '', ''),
  (current_date - 6, 1, 5, 1, 'EF', 10000, '', '');
INSERT INTO c_antfac (fecha, cajero, operacio, factura, uuid) VALUES
  (current_date - 3, 1, 4, 'A-1203', '0B7E6C1A-2D3F-4E5A-9B8C-7D6E5F4A3B2C'),
  (current_date - 6, 1, 5, 'A-1204', '9A8B7C6D-5E4F-4A3B-8C2D-1E0F9A8B7C6D');
INSERT INTO v_zentrolia_ant (numope, clacli, partida, numficha, importe, tipopago, cajero, fecha, tipomov, observ,
                             anticipo, concepto) VALUES
  (1005, '000102', 1, 5104, 79900, 'TC', 1, current_date - 3, 'AN', 'ENGANCHE K3', 'S', 'ANTICIPO');

INSERT INTO c_tppago (clave, descrip) VALUES
  ('EF', 'EFECTIVO'),
  ('CH', 'CHEQUE'),
  ('TC', 'TARJETA DE CREDITO'),
  ('TR', 'TRANSFERENCIA');

INSERT INTO s_ordens (taller, numorden, numserie, tiposerv, status) VALUES
  (1, 7001, '3KPA24AD5SE101001', 'V', 'R'),
  (1, 7002, '3KPA24AD5SE101002', 'V', 'R');
