-- The catalogue behind the demo units: their models' data, versions, colours and optional equipment;
-- and more used units, so that the used-unit picker has a list: one that plan 1009 takes (695), one
-- invoiced yesterday (still offered for the configured days, with its charge in payables), one
-- invoiced a month ago and one whose purchase was cancelled (never offered).

-- The demo models (their price and cost come with the demo plans) get the rest of their data.
UPDATE v_modelo SET capacida = '5', tipocapa = 'PASAJEROS', cilindro = 4, aplica = 'S', combusti = 'GASOLINA',
                    clasific = 'SUBCOMPACTO', cvemodconta = 'RIO', alias = 'RIO'
 WHERE numero = 26 AND clave = 'RIO';
UPDATE v_modelo SET capacida = '5', tipocapa = 'PASAJEROS', cilindro = 4, aplica = 'S', combusti = 'GASOLINA',
                    clasific = 'COMPACTO', cvemodconta = 'K3', alias = 'K3'
 WHERE numero = 26 AND clave = 'K3';
UPDATE v_modelo SET capacida = '5', tipocapa = 'PASAJEROS', cilindro = 4, aplica = 'N', combusti = 'GASOLINA',
                    clasific = 'SUV', cvemodconta = 'SPORTAGE', alias = 'SPORTAGE'
 WHERE numero = 26 AND clave = 'SPORTAGE';

INSERT INTO v_presen (clave_num, clave_alf, present, descrip, abrev1, abrev2, num_id, puertas, economi, costo, venta,
                      interior) VALUES
  (26, 'RIO', 'L', 'RIO SEDAN LX TM', 'LX', 'TM', 1, 4, 0, 301000, 329900, 'TELA'),
  (26, 'RIO', 'S', 'RIO SEDAN EX TA', 'EX', 'TA', 2, 4, 0, 321000, 351900, 'TELA'),
  (26, 'K3', 'E', 'K3 SEDAN EX TA', 'EX', 'TA', 1, 4, 0, 356000, 389900, 'PIEL'),
  (26, 'SPORTAGE', 'X', 'SPORTAGE SXL TA', 'SXL', 'TA', 1, 5, 0, 629000, 689900, 'PIEL');

INSERT INTO v_colore (nummod, cvemod, tipo, clave, descrip, cve2) VALUES
  (26, 'RIO', 'E', 'BLA', 'BLANCO NIEVE', 'UD'),
  (26, 'RIO', 'E', 'ROJ', 'ROJO RUBI', 'R4R'),
  (26, 'RIO', 'E', 'GRI', 'GRIS ACERO', 'KLG'),
  (26, 'RIO', 'I', 'NEG', 'NEGRO', 'WK'),
  (26, 'K3', 'E', 'ROJ', 'ROJO RUBI', 'R4R'),
  (26, 'K3', 'I', 'NEG', 'NEGRO', 'WK'),
  (26, 'SPORTAGE', 'E', 'GRI', 'GRIS ACERO', 'KLG'),
  (26, 'SPORTAGE', 'I', 'NEG', 'NEGRO', 'WK');

INSERT INTO v_eqiopc (clave_num, clave_alf, partida, codigo, descrip, p_venta, p_distr, sel1) VALUES
  (26, 'RIO', 1, 'TAP', 'TAPETES ALFOMBRA', 1800, 1100, 'X'),
  (26, 'RIO', 2, 'QCO', 'QUEMACOCOS ELECTRICO', 14500, 11200, ''),
  (26, 'SPORTAGE', 1, 'EST', 'ESTRIBOS LATERALES', 9800, 7400, 'X');
INSERT INTO v_eqoppre (clave_num, clave_alf, present, cve_eqopc) VALUES
  (26, 'RIO', 'L', 'TAP'),
  (26, 'RIO', 'S', 'TAP'),
  (26, 'RIO', 'S', 'QCO'),
  (26, 'SPORTAGE', 'X', 'EST');

INSERT INTO v_usadas (numinv1, numinv2, ferecep, descrip1, colext, colint, transmi, numserie, nummotor, localida,
                      estado, anomod, marca, kilometros, totalv, totald, sumad, p_basev, p_based) VALUES
  (2, 502, current_date - 45, 'FORTE SEDAN 2018', 'ROJO', 'NEGRO', 'A', 'KNAFK411AK5050502', 'G4NA0502', 1, 'F',
   2018, 'KIA', 91000, 172000, 168500, 140000, 172000, 140000),
  (2, 503, current_date - 12, 'RIO HATCHBACK 2020', 'BLANCO', 'GRIS', 'M', 'KNADN512AL5050503', 'G4LC0503', 1, 'R',
   2020, 'KIA', 42000, 219000, 214500, 185000, 219000, 185000),
  (2, 504, current_date - 90, 'SPORTAGE LX 2017', 'GRIS', 'NEGRO', 'A', 'KNAPM81AAH5050504', 'G4KD0504', 1, 'F',
   2017, 'KIA', 120000, 245000, 239000, 205000, 245000, 205000),
  (2, 505, current_date - 20, 'SORENTO EX 2016', 'NEGRO', 'NEGRO', 'A', 'KNAKU811AG5050505', 'G4KE0505', 2, 'C',
   2016, 'KIA', 150000, 260000, 255000, 0, 260000, 0);
INSERT INTO v_unidade (tipovta, numinv1, numinv2, depcia) VALUES
  ('U', 2, 502, 1),
  ('U', 2, 503, 1),
  ('U', 2, 504, 1),
  ('U', 2, 505, 2);
SELECT setval('v_usadas_numinv2', (SELECT max(numinv2) FROM v_usadas));

INSERT INTO v_fact_f (factura, localida, tipovta, numinv1, numinv2, serie, cfd, fecha, status) VALUES
  (8801, 1, 'U', 2, 502, 'LEO', 'A1B2C3D4', current_date - 1, 'F'),
  (8650, 1, 'U', 2, 504, 'LEO', 'E5F6A7B8', current_date - 30, 'F');

INSERT INTO p_cargos (tipovta, numinv1, numinv2, status) VALUES
  ('U', 2, 502, 'A'),
  ('U', 2, 503, 'C');

INSERT INTO v_kardex (tipovta, numinv1, numinv2, movto, usuario, fecha) VALUES
  ('U', 2, 502, 'RECEPCION', 'GTEVTAS', current_date - 45),
  ('U', 2, 502, 'FACTURA', 'GTEVTAS', current_date - 1),
  ('U', 2, 503, 'RECEPCION', 'GTEVTAS', current_date - 12);
