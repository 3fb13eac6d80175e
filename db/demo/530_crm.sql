-- Demo sources of information of prospects: four active ones and one no longer offered.
INSERT INTO v_fuenteinformacion (idfuente, descripcion, status) VALUES
  (1, 'VISITA A PISO', 'A'),
  (2, 'PAGINA WEB', 'A'),
  (3, 'REDES SOCIALES', 'A'),
  (4, 'RECOMENDACION', 'A'),
  (5, 'PERIODICO', 'B');
SELECT setval(pg_get_serial_sequence('v_fuenteinformacion', 'idfuente'), 5);
