-- Demo CRM catalogues: the activities (2 the quotation, and the three contact media), the finish
-- reasons of both kinds, the influence levels, the brands (1 the dealership's own), the process
-- statuses (1 initial, 2 finished, the others reached along the template) and one template.
INSERT INTO g_actividades (idactividad, descripcion, tipo, status) VALUES
  (1, 'PRIMER CONTACTO', 'V', 'A'),
  (2, 'COTIZACION', 'V', 'A'),
  (3, 'PRUEBA DE MANEJO', 'V', 'A'),
  (4, 'SEGUIMIENTO', 'V', 'A'),
  (5, 'SMS', 'V', 'A'),
  (6, 'EMAIL', 'V', 'A'),
  (7, 'LLAMADA TELEFONICA', 'V', 'A'),
  (8, 'VISITA A DOMICILIO', 'V', 'B');
SELECT setval(pg_get_serial_sequence('g_actividades', 'idactividad'), 8);

INSERT INTO v_motivos (idmotivo, descripcion, tipo, status) VALUES
  (1, 'COMPRA DE CONTADO', 'V', 'A'),
  (2, 'COMPRA A CREDITO', 'V', 'A'),
  (3, 'PRECIO', 'C', 'A'),
  (4, 'COMPRO OTRA MARCA', 'C', 'A'),
  (5, 'NO CALIFICO AL CREDITO', 'C', 'A');
SELECT setval(pg_get_serial_sequence('v_motivos', 'idmotivo'), 5);

INSERT INTO v_nivelinfluencia (idnivel, descripcion, status) VALUES
  (1, 'ALTO', 'A'),
  (2, 'MEDIO', 'A'),
  (3, 'BAJO', 'A');
SELECT setval(pg_get_serial_sequence('v_nivelinfluencia', 'idnivel'), 3);

INSERT INTO v_otrasmarcas (idmarca, descripcion, status) VALUES
  (1, 'KIA', 'A'),
  (2, 'NISSAN', 'A'),
  (3, 'VOLKSWAGEN', 'A'),
  (4, 'CHEVROLET', 'A');
SELECT setval(pg_get_serial_sequence('v_otrasmarcas', 'idmarca'), 4);

INSERT INTO v_statusproceso (idstatusp, descripcion, status) VALUES
  (1, 'INICIAL', 'A'),
  (2, 'FINALIZADO', 'A'),
  (3, 'CONTACTADO', 'A'),
  (4, 'COTIZADO', 'A'),
  (5, 'EN NEGOCIACION', 'A');
SELECT setval(pg_get_serial_sequence('v_statusproceso', 'idstatusp'), 5);

INSERT INTO v_grupoactividades (idgrupo, descripcion, notas, status) VALUES
  (1, 'VENTA DE PISO', 'PROSPECTO QUE VISITA LA AGENCIA', 'A'),
  (2, 'CAMPANA TELEFONICA', 'YA NO SE OFRECE', 'B');
SELECT setval(pg_get_serial_sequence('v_grupoactividades', 'idgrupo'), 2);

INSERT INTO v_grupoactividades_det (idgrupo, idactividad, idstatusp, tiempo, orden) VALUES
  (1, 1, 3, 0, 1),
  (1, 2, 4, 1, 2),
  (1, 3, 5, 2, 3),
  (1, 4, 5, 3, 4),
  (2, 7, 3, 0, 1);
