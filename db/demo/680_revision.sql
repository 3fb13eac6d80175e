-- Plans for the review window and its work lists: one in each status the review meets and of each
-- kind of operation, with the receipts of their customers (the demo's plans 1001 to 1004 are
-- prepared, prepared for a used unit, invoiced and cancelled).
--   1005 authorised by sales ("V"), on payment terms ("2 - CREDITO"), for the K3, with a down
--        payment from receipt 5103, the insurance paid in cash and its payment documents; MySales branch and salesperson (a
--        Kia company's credit review would offer the link; the demo company has no maker).
--   1006 authorised by credit ("C"), through the maker's finance company ("3"), for the SPORTAGE.
--   1007 prepared ("P"), a fleet sale ("5 - FLOTILLA") to the company customer, without a unit.
INSERT INTO v_zentrolia (numope, nombre, clave, direccion, ciudad, rfc, cp, tel, numserie, motor, color, modelo, paquete,
                         marca, fgerencia, fvendedor, fcliente, formpago, obs, plista, seguro, gtiaext, apcred, enganche,
                         contado, mtofinan, efectivo, totpagos, invini, prec_list, imp_cred, crgcont, numdcto1, valdcto1,
                         impdcto1, numdcto2, valdcto2, impdcto2, plazo, fec1erven, tipope, tipauto, fechaop, tipref,
                         tipcli, nummod, alfmod, chk01, chk02, chk03, chk04, vtaprov, tipovta, numinv1, numinv2,
                         localida, agente, idprospecto, numext, numint, colonia, estado, c_metodopago, c_usocfdi, fief,
                         status, obsvent, obscxc)
VALUES
  (1005, 'MARIA GONZALEZ RUIZ', '000102', 'CALLE MADERO', 'LEON', 'GORM-900214-KD2', '37000', '4777220033',
   '3KPA24AD5SE101002', 'G4FG1002', 'ROJO RUBI', '2026', 'E', 'KIA', 'JORGE RAMIREZ SOTO', 'LAURA MENDEZ ORTIZ',
   'MARIA GONZALEZ RUIZ', '24 PAGOS MENSUALES', 'SEGURO DE CONTADO', 389900, 12000, 8000, 3900, 15000, 12000,
   387800, 15000, 15000, 389900, 389900, 1000, 12000, 23, 16120, 370760, 1, 16040, 16040, 24, current_date + 30, 2,
   'NUEVO',
   current_date - 1, 'M', 'C', 26, 'K3', '0', '1', '0', '0', 'P', 'N', 1, 1002, 1, 12, 32, '311', '', 'CENTRO',
   'GUANAJUATO', 'PPD', 'G03', '5103', 'V', 'CLIENTE CON NOMINA', ''),
  (1006, 'CARLOS HERNANDEZ DIAZ', '000103', 'AV. GUANAJUATO', 'SILAO', 'HEDC-780605-PQ7', '36100', '4727110044',
   'KNDPM3AC5S7101003', 'G4NA1003', 'GRIS ACERO', '2026', 'X', 'KIA', 'JORGE RAMIREZ SOTO', 'LAURA MENDEZ ORTIZ',
   'CARLOS HERNANDEZ DIAZ', 'FINANCIERA DE MARCA 36 MESES', '', 689900, 0, 0, 0, 0, 137980, 551920, 0, 0, 689900,
   689900, 0, 0, 0, 0, 0, 0, 0, 0, 0, DATE '1980-01-01', 3, 'NUEVO', current_date - 2, 'M', 'C', 26, 'SPORTAGE', '1',
   '1', '1', '1', 'P', 'N', 1, 1003, 1, 12, 0, '88', '', 'CENTRO', 'GUANAJUATO', 'PUE', 'G03', '', 'C',
   'AUTORIZADO POR VENTAS', 'CARTA DE LA FINANCIERA RECIBIDA'),
  (1007, 'TRANSPORTES DEL BAJIO, S.A. DE C.V.', '000105', 'CARRETERA LEON-SILAO KM 5', 'LEON', 'TBA-050101-AA1',
   '37670', '4777330055', '', '', '', '', '', '', 'JORGE RAMIREZ SOTO', 'LAURA MENDEZ ORTIZ',
   'TRANSPORTES DEL BAJIO', 'CONTADO CONTRA ENTREGA', 'TRES UNIDADES', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
   0, 0, 0, 0, 0, DATE '1980-01-01', 5, 'NUEVO', current_date, 'M', 'C', 0, '', '1', '1', '1', '1', 'D', '', 0, 0,
   1, 12, 0, '', '', 'INDUSTRIAL', 'GUANAJUATO', 'PUE', 'G01', '', 'P', '', '');
SELECT setval(pg_get_serial_sequence('v_zentrolia', 'numope'), 1007);

-- Plan 1005's documents: 386,800.00 of capital and its 1,000.00 of interest in one document, the
-- amount financed in all; its charges (the price, the insurance paid in cash, the warranty, the
-- opening fee and the interest) against the down payment, the cash and the amount financed.
UPDATE v_zentrolia SET inumdcto1 = 1, ivaldcto1 = 1000, iimpdcto1 = 1000 WHERE numope = 1005;

-- The units of the authorised plans are taken ("Z"), as the sales approval leaves them.
UPDATE v_unidad SET estado = 'Z' WHERE numserie IN ('3KPA24AD5SE101002', 'KNDPM3AC5S7101003');

-- Receipt 5103 (000102's down payment) applied to plan 1005.
INSERT INTO v_zentrolia_ant (numope, clacli, partida, numficha, importe, tipopago, cajero, fecha, tipomov, anticipo,
                             concepto)
VALUES (1005, '000102', 1, 5103, 15000, 'CH', 1, current_date - 2, 'AN', 'S', '');
UPDATE c_movdia SET anticipoap = 'S' WHERE cajero = 1 AND recibo = 5103;

-- Another receipt of 000102, still free, offered among the other charges of plan 1005.
INSERT INTO c_movdia (fecha, cajero, operacio, recibo, cliente, importe, observ, refer, anticipoap) VALUES
  (current_date - 1, 1, 4, 5104, '000102', 4200, 'PLACAS', '', 'N');
INSERT INTO c_movdip (fecha, cajero, operacio, partida, movto, importe) VALUES (current_date - 1, 1, 4, 1, 'AN', 4200);
INSERT INTO c_movdit (fecha, cajero, operacio, partida, movto, importe) VALUES (current_date - 1, 1, 4, 1, 'EF', 4200);

-- The K3's branch and salesperson take part in MySales: a Kia company's credit review would offer
-- the link (the demo company reports to no maker, so its review does not).
UPDATE v_locali SET mysales = 'S' WHERE clave = 1;
UPDATE v_agente SET mysales = 'S' WHERE nume = 12;
