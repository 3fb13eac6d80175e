-- Delivery: the catalogue of delivery documents (one blocked, one of another use) and the
-- invoiced plan 1003 of CARLOS HERNANDEZ DIAZ, a credit sale ("2 - CREDITO") of a new RIO LX with
-- its unit, invoice 8420 of the Leon branch, its sale order and two invoiced receipts the plan
-- holds: 4101 in cash as down payment, 4102 by cheque as other charge. The unit has no exit pass
-- nor delivery file yet.
INSERT INTO v_doctos (numero, descrip, tipo, requerido, status) VALUES
  (1, 'FACTURA ORIGINAL', 'E', 'S', 'A'),
  (2, 'CARTA FACTURA', 'E', 'S', 'A'),
  (3, 'POLIZA DE SEGURO', 'E', 'N', 'A'),
  (4, 'MANUAL DEL PROPIETARIO', 'E', 'N', 'A'),
  (5, 'TARJETA DE CIRCULACION', 'E', 'N', 'B'),
  (6, 'ACTA CONSTITUTIVA', 'X', 'N', 'A');

INSERT INTO v_unidad (tipovta, numinv1, numinv2, numserie, nummotor, nummod, cvemod, presenta, descpres, cvecext,
                      desccext, cvecint, desccint, estado, localida, transmi, ferecep, totalv, totald) VALUES
  ('N', 1, 950, '3KPA24AD5SE100950', 'G4FG0950', 26, 'RIO', 'L', 'RIO SEDAN LX TM', 'NEG', 'NEGRO',
   'NEG', 'NEGRO', 'F', 1, 'M', current_date - 150, 319900, 291000);
INSERT INTO v_unidade (tipovta, numinv1, numinv2, depcia, agente, fecapart, diasapart, notasapart, prospecto) VALUES
  ('N', 1, 950, 1, 0, DATE '1980-01-01', 0, '', '');

UPDATE v_zentrolia SET
  direccion = 'AV. GUANAJUATO 410', ciudad = 'SILAO', rfc = 'HEDC-790512-QW2', cp = '36100', tel = '4727220011',
  numext = '410', numint = '', colonia = 'CENTRO', estado = 'GUANAJUATO', vtaprov = 'P',
  motor = 'G4FG0950', modelo = '2026', paquete = 'L', nummod = 26, alfmod = 'RIO',
  tipope = 2, tipref = 'C', numref = 0, tipcli = 'C', idprospecto = 33,
  plista = 319900, prec_list = 319900, seguro = 12500, gtiaext = 8000, apcred = 3200, otros = 0,
  chk01 = '0', chk02 = '1', chk03 = '0', chk04 = '1', enganche = 75000, contado = 0, mtofinan = 268600,
  imp_cred = 42000, n_cred = 310600, efectivo = 50000, cheque = 25000, totpagos = 75000, invini = 343600,
  crgcont = 0, punicam = 0, banco = 'BANCO DEL BAJIO', fief = '4101', fich = '4102',
  formpago = 'ENGANCHE DE 75,000.00 Y 36 PAGOS MENSUALES CON FINANCIERA DE MARCA.',
  obs = 'EL CLIENTE RECOGE LA UNIDAD EN LA AGENCIA.', referencia = 'REF-1003',
  fgerencia = 'JORGE RAMIREZ SOTO', fcliente = 'CARLOS HERNANDEZ DIAZ',
  obsvent = 'UNIDAD LAVADA Y CON TANQUE LLENO.', obscxc = 'CREDITO AUTORIZADO POR LA FINANCIERA.'
 WHERE numope = 1003;

INSERT INTO v_fact_f (factura, localida, tipovta, numinv1, numinv2, serie, cfd, fecha, status) VALUES
  (8420, 1, 'N', 1, 950, 'LEO', 'C9D8E7F6', current_date - 85, 'F');

INSERT INTO v_pedido (pedido, ordenvta, factura, presnume, presalfa, presenta, fechpedi, fechafac, tipocomi, tipovta,
                      numinv1, numinv2, status, agente, condpago, observac, cliente, direcli1, direcli2, ciuclien,
                      telclien, p_basev, descuent, pneto, imptov, piva, iva, total, localida, statuspe, vendedo1,
                      comvend1, ivadesgl, vtaprov, rfc, clacli, banco, cp, firma)
VALUES (1003, 1003, 8420, 26, 'RIO', 'L', current_date - 88, current_date - 85 + time '12:40', 'N', 'N', 1, 950,
        'F', 12, 'CREDITO', 'CREDITO CON FINANCIERA DE MARCA', 'CARLOS HERNANDEZ DIAZ', 'AV. GUANAJUATO 410',
        'CENTRO', 'SILAO', '4727220011', 275775.86, 0, 275775.86, 0, 16, 44124.14, 319900, 1, 'C', 12,
        3199, 'S', 'P', 'HEDC-790512-QW2', '000103', 'BANCO DEL BAJIO', '36100', '');

INSERT INTO c_movdia (fecha, cajero, operacio, recibo, cliente, importe, observ, refer, anticipoap) VALUES
  (current_date - 100, 1, 41, 4101, '000103', 50000, 'ENGANCHE RIO', 'RIO LX', 'S'),
  (current_date - 95, 1, 42, 4102, '000103', 25000, 'SEGURO Y APERTURA', 'RIO LX', 'S');
INSERT INTO c_movdip (fecha, cajero, operacio, partida, movto, importe) VALUES
  (current_date - 100, 1, 41, 1, 'AN', 50000),
  (current_date - 95, 1, 42, 1, 'AN', 25000);
INSERT INTO c_movdit (fecha, cajero, operacio, partida, movto, importe) VALUES
  (current_date - 100, 1, 41, 1, 'EF', 50000),
  (current_date - 95, 1, 42, 1, 'CH', 25000);
INSERT INTO c_antfac (fecha, cajero, operacio, factura, uuid) VALUES
  (current_date - 100, 1, 41, 'A-1101', '1A2B3C4D-5E6F-4A7B-8C9D-0E1F2A3B4C5D'),
  (current_date - 95, 1, 42, 'A-1102', '2B3C4D5E-6F7A-4B8C-9D0E-1F2A3B4C5D6E');
INSERT INTO v_zentrolia_ant (numope, clacli, partida, numficha, importe, tipopago, cajero, fecha, tipomov, observ,
                             anticipo, concepto) VALUES
  (1003, '000103', 1, 4101, 50000, 'EF', 1, current_date - 100, 'AN', 'ENGANCHE RIO', 'S', 'ANTICIPO'),
  (1003, '000103', 1, 4102, 25000, 'CH', 1, current_date - 95, 'AN', 'SEGURO Y APERTURA', 'N', 'ANTICIPO');
