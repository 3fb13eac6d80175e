-- Demo salespeople, units and sale plans, so that the main window's start-up finds a stale plan
-- of the demo salesperson (VENTAS1) and an expired reservation to release, and version notices.

INSERT INTO v_agente (nume, nombre, base, descuen, iniciale, usuario, promotor, status, alias, mysales) VALUES
  (12, 'LAURA MENDEZ ORTIZ', 'LEON', 0, 'LMO', 'VENTAS1', 'P012', 'A', 'LAURA', ''),
  (15, 'RICARDO SALAS PEÑA', 'LEON', 0, 'RSP', 'RSALAS', 'P015', 'B', 'RICARDO', '');

INSERT INTO v_unidad (tipovta, numinv1, numinv2, numserie, nummotor, nummod, cvemod, presenta, descpres, cvecext,
                      desccext, cvecint, desccint, estado, localida, transmi, ferecep, totalv, totald) VALUES
  ('N', 1, 1001, '3KPA24AD5SE101001', 'G4FG1001', 26, 'RIO', 'L', 'RIO SEDAN LX TM', 'BLA', 'BLANCO NIEVE',
   'NEG', 'NEGRO', 'Z', 1, 'M', current_date - 60, 329900, 301000),
  ('N', 1, 1002, '3KPA24AD5SE101002', 'G4FG1002', 26, 'K3', 'E', 'K3 SEDAN EX TA', 'ROJ', 'ROJO RUBI',
   'NEG', 'NEGRO', 'R', 1, 'A', current_date - 40, 389900, 356000),
  ('N', 1, 1003, 'KNDPM3AC5S7101003', 'G4NA1003', 26, 'SPORTAGE', 'X', 'SPORTAGE SXL TA', 'GRI', 'GRIS ACERO',
   'NEG', 'NEGRO', 'R', 1, 'A', current_date - 20, 689900, 629000);

INSERT INTO v_usadas (numinv1, numinv2, ferecep, descrip1, colext, colint, transmi, numserie, localida, estado,
                      anomod, marca, kilometros, totalv, totald, sumad) VALUES
  (2, 501, current_date - 30, 'FORTE SEDAN 2019', 'AZUL', 'NEGRO', 'M', 'KNAFK411AK5050501', 1, 'Z', 2019,
   'KIA', 68000, 189000, 189000, 150000);

-- Locations and reservations: one reservation expired days ago (released at start-up), one still
-- running, one free unit.
INSERT INTO v_unidade (tipovta, numinv1, numinv2, depcia, agente, fecapart, diasapart, notasapart, prospecto) VALUES
  ('N', 1, 1001, 1, 0, DATE '1980-01-01', 0, '', ''),
  ('N', 1, 1002, 1, 12, current_date - 10, 3, 'APARTADO PARA PRUEBA DE MANEJO', 'P00031'),
  ('N', 1, 1003, 1, 12, current_date - 1, 5, 'CLIENTE CONFIRMA EL VIERNES', 'P00032'),
  ('U', 2, 501, 1, 0, DATE '1980-01-01', 0, '', '');

-- Plans of the demo salesperson: one new-unit plan older than the configured days (stale), a
-- used-unit plan still young, an old plan already invoiced and an old cancelled one.
INSERT INTO v_zentrolia (numope, nombre, clave, numserie, color, paquete, marca, tipauto, fechaop, tipovta, numinv1,
                         numinv2, nummod, alfmod, localida, agente, plista, status, fvendedor) VALUES
  (1001, 'JUAN PEREZ LOPEZ', '000101', '3KPA24AD5SE101001', 'BLANCO NIEVE', 'RIO SEDAN LX TM', 'KIA', 'NUEVO',
   current_date - 25, 'N', 1, 1001, 26, 'RIO', 1, 12, 329900, 'P', 'LAURA MENDEZ ORTIZ'),
  (1002, 'MARIA GONZALEZ RUIZ', '000102', 'KNAFK411AK5050501', 'AZUL', 'FORTE SEDAN 2019', 'KIA', 'USADO',
   current_date - 3, 'U', 2, 501, 0, '', 1, 12, 189000, 'P', 'LAURA MENDEZ ORTIZ'),
  (1003, 'CARLOS HERNANDEZ DIAZ', '000103', '3KPA24AD5SE100950', 'NEGRO', 'RIO SEDAN LX TM', 'KIA', 'NUEVO',
   current_date - 90, 'N', 1, 950, 26, 'RIO', 1, 12, 319900, 'F', 'LAURA MENDEZ ORTIZ'),
  (1004, 'ANA TORRES MEJIA', '000104', '', '', '', '', 'NUEVO', current_date - 70, 'N', 0, 0, 0, '', 1, 12, 0, 'K',
   'LAURA MENDEZ ORTIZ');
SELECT setval(pg_get_serial_sequence('v_zentrolia', 'numope'), 1004);

-- Version notices of the desk: a short notice past its validity (retired at start-up) and a
-- current one.
INSERT INTO g_notas_version (modulo, status, fecha, titulo, observaciones, referencias, vigencia, url) VALUES
  ('D', 'A', current_date - 40, '1.8', 'Ajustes menores de la versión anterior.', '', current_date - 10, ''),
  ('D', 'A', current_date - 5, 'Versión 1.9 de Zentrolia',
   'Consulta de planes vencidos al iniciar y permisos por usuario en el menú principal.', 'Circular 14/2025',
   current_date + 30, '');
