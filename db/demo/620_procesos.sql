-- Demo sales processes of the demo salesperson (12): an open one of prospect 31 (its first contact
-- done, the rest pending) and an open one of prospect 32, both named by the demo quotations, and
-- a finished one of prospect 31 (won); with their agendas and models of interest. Process 2 has a
-- call planned for the evening of today, so the agenda's first refresh lists it.
INSERT INTO v_procesoprospeccion (idproceso, fechaini, fechater, idgrupo, idagente, idprospecto, idstatusp, idmotivo,
                                  idmarca, idnivel, comentarios) VALUES
  (1, current_date - 12, DATE '1900-01-01', 1, 12, 31, 3, 0, 0, 1, 'INTERESADA EN RIO SEDAN'),
  (2, current_date - 9, DATE '1900-01-01', 1, 12, 32, 1, 0, 0, 2, 'BUSCA AUTO SEMINUEVO'),
  (3, current_date - 60, current_date - 40, 1, 12, 31, 2, 1, 1, 1, 'COMPRO DE CONTADO');
SELECT setval(pg_get_serial_sequence('v_procesoprospeccion', 'idproceso'), 3);

INSERT INTO v_agenda (idproceso, orden, idactividad, fechapro, horapro, fechater, horater, comentarios, status, tipo)
VALUES
  (1, 1, 1, current_date - 12, TIME '10:00', current_date - 12, TIME '10:30', 'VISITO LA AGENCIA', 'R', 'A'),
  (1, 2, 2, current_date - 11, TIME '10:00', current_date - 2, TIME '12:15', 'COTIZACION 1', 'R', 'A'),
  (1, 3, 3, current_date + 1, TIME '10:00', DATE '1900-01-01', TIME '00:00', '', 'P', 'A'),
  (1, 4, 4, current_date + 4, TIME '10:00', DATE '1900-01-01', TIME '00:00', '', 'P', 'A'),
  (2, 1, 1, current_date - 9, TIME '17:00', DATE '1900-01-01', TIME '00:00', '', 'P', 'A'),
  (2, 2, 2, current_date - 8, TIME '17:00', current_date - 1, TIME '11:00', 'COTIZACION 2', 'R', 'A'),
  (2, 3, 1, current_date, TIME '18:00', DATE '1900-01-01', TIME '00:00', 'LLAMAR PARA CITA', 'P', 'M'),
  (3, 1, 1, current_date - 60, TIME '09:00', current_date - 60, TIME '09:20', '', 'R', 'A'),
  (3, 2, 2, current_date - 59, TIME '09:00', current_date - 45, TIME '13:00', '', 'R', 'A'),
  (3, 3, 3, current_date - 57, TIME '09:00', current_date - 40, TIME '16:00', '', 'C', 'A');

-- The new models of interest are of this year (the process editor lists the versions of the years
-- around the server's; db/demo/505 gives the catalogue this year's models).
INSERT INTO v_modelosprospeccion (idproceso, presnume, presalfa, presenta, colorext, status, descripcion, aniomod,
                                  marca, desccolor)
SELECT m.* FROM (SELECT extract(year FROM current_date)::int AS anio) a, LATERAL (VALUES
  (1, anio - 2000, 'RIO', 'L', 'BLA', 'S', 'RIO SEDAN LX TM', anio, 'KIA', 'BLANCO NIEVE'),
  (2, 0, 'USADO', '0', '0', 'S', 'RIO HATCHBACK 2020', 2020, 'KIA', 'GRIS'),
  (3, anio - 2000, 'K3', 'E', 'ROJ', 'S', 'K3 SEDAN EX TA', anio, 'KIA', 'ROJO RUBI')) AS m;
