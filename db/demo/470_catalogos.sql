-- Demo branches, warehouses with the demo users' rights, the costs of the received demo units,
-- a unit in a warehouse the salesperson may not take from, a unit not yet received, a free K3 that
-- no plan holds (the one a new plan takes), and a price list valid today for the demo units'
-- models, so that the unit picker and the price picker have something to show.

INSERT INTO o_depcia (clave, localizacion, dealercode) VALUES
  (1, 'LEON', 'K0412'),
  (2, 'IRAPUATO', 'K0413');

-- The group's general manager is the points of sale's legal representative: he signs their
-- contracts for the supplier.
INSERT INTO v_locali (clave, descrip, abre, status, tipoloc, depcia, caja, piva, forma, empresa, gtegral, gtevent,
                      gtecred, gteadmvo, gteusa, mysales, reqprosusadas, seriecfd, correo, representante) VALUES
  (1, 'AUTOMOTRIZ VELQUOR LEON', 'LEON', 'A', 'P', 1, 1, 16, 'I', 1, 'ROBERTO VELA CAMPOS', 'JORGE RAMIREZ SOTO',
   'ELENA TORRES VEGA', 'MONICA LARA PEREZ', 'ARTURO GIL NAVA', 'S', 'N', 'LEO', 'leon@velquor.mx',
   'ROBERTO VELA CAMPOS'),
  (2, 'AUTOMOTRIZ VELQUOR IRAPUATO', 'IRAPUATO', 'A', 'P', 2, 0, 16, 'I', 1, 'ROBERTO VELA CAMPOS',
   'SERGIO OCHOA RIOS', 'ELENA TORRES VEGA', 'MONICA LARA PEREZ', 'ARTURO GIL NAVA', 'N', 'S', 'IRA',
   'irapuato@velquor.mx', 'ROBERTO VELA CAMPOS'),
  (3, 'BODEGA CENTRAL', 'BODEGA', 'A', 'I', 1, 0, 16, 'I', 1, '', '', '', '', '', 'N', 'N', NULL, NULL, '');

-- Every demo user works warehouse 1; the sales manager also Irapuato, and the salesperson's
-- right there was withdrawn.
INSERT INTO g_accesos (usuario, modulo, almacen, status) VALUES
  ('ADMIN', 'D', 1, 'A'),
  ('VENTAS1', 'D', 1, 'A'),
  ('VENTAS1', 'D', 2, 'I'),
  ('GTEVTAS', 'D', 1, 'A'),
  ('GTEVTAS', 'D', 2, 'A'),
  ('GTECRED', 'D', 1, 'A');

-- The received demo units carry their costs.
UPDATE v_unidad SET sumad = totald, suma2d = totald WHERE tipovta = 'N' AND numinv1 = 1 AND estado = 'R';

INSERT INTO v_unidad (tipovta, numinv1, numinv2, numserie, nummotor, nummod, cvemod, presenta, descpres, cvecext,
                      desccext, cvecint, desccint, estado, localida, transmi, ferecep, totalv, totald, sumad,
                      suma2d) VALUES
  ('N', 1, 1004, '3KPA24AD5SE101004', 'G4FG1004', 26, 'RIO', 'L', 'RIO SEDAN LX TM', 'ROJ', 'ROJO RUBI',
   'NEG', 'NEGRO', 'R', 2, 'M', current_date - 15, 329900, 301000, 301000, 301000),
  ('N', 1, 1005, '3KPA24AD5SE101005', '', 26, 'RIO', 'L', 'RIO SEDAN LX TM', 'GRI', 'GRIS ACERO',
   'NEG', 'NEGRO', 'A', 1, 'M', DATE '1980-01-01', 329900, 0, 0, 0),
  ('N', 1, 1006, '3KPF24AD7SE101006', 'G4FG1006', 26, 'K3', 'E', 'K3 SEDAN EX TA', 'BLA', 'BLANCO NIEVE',
   'NEG', 'NEGRO', 'R', 1, 'A', current_date - 8, 389900, 356000, 356000, 356000);
INSERT INTO v_unidade (tipovta, numinv1, numinv2, depcia) VALUES
  ('N', 1, 1004, 2),
  ('N', 1, 1005, 1),
  ('N', 1, 1006, 1);

-- This year's list, valid today, and last year's, inactive.
INSERT INTO v_preclist_e (numlist, referencia, vigini, vigfin, status) VALUES
  (1, 'LP-ANT', make_date(extract(year FROM current_date)::int - 1, 1, 1),
   make_date(extract(year FROM current_date)::int - 1, 12, 31), 'I'),
  (2, 'LP-VIG', current_date - 30, current_date + 60, 'A'),
  (3, 'LP-PROMO', current_date - 5, current_date + 5, 'I');
SELECT setval(pg_get_serial_sequence('v_preclist_e', 'numlist'), 3);

INSERT INTO v_preclist_p (numlist, numero, clave, paquete, plista, pfinanciado, pflotilla, pminimo, punico,
                          ppromocion, pespecial, potro) VALUES
  (2, 26, 'RIO', 'L', 329900, 339900, 319900, 315000, 324900, 309900, 312500, 329900),
  (2, 26, 'K3', 'E', 389900, 399900, 379900, 372000, 384900, 369900, 374500, 389900),
  (2, 26, 'SPORTAGE', 'X', 689900, 704900, 675000, 668000, 684900, 659900, 664500, 689900),
  (3, 26, 'RIO', 'L', 299900, 309900, 294900, 289900, 299900, 289900, 289900, 299900);
