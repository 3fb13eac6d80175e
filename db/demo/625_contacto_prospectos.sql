-- The demo's contact with prospects: the SMS templates of the desk (module "D"; one of another
-- module and one retired, neither listed), the contact log and the notes of prospect 31 (one note
-- deleted), and the customer key prospect 31 became.
INSERT INTO g_tiposegpv (clave, descripcion, mensaje, maxlen, modulo, status) VALUES
  (1, 'RECORDATORIO', 'LE RECORDAMOS SU CITA DE PRUEBA DE MANEJO EN AUTOMOTRIZ DEMO', 160, 'D', 'A'),
  (2, 'AGRADECIMIENTO', 'GRACIAS POR SU VISITA A AUTOMOTRIZ DEMO', 120, 'D', 'A'),
  (3, 'SERVICIO', 'SU UNIDAD ESTA LISTA', 80, 'S', 'A'),
  (4, 'PROMOCION', 'PROMOCION DEL MES', 100, 'D', 'B');
SELECT setval(pg_get_serial_sequence('g_tiposegpv', 'clave'), 4);

INSERT INTO g_bitacorapv (modulo, ccliente, nombre, fecha, usuario, numero, medio, mensaje, resultado, telmail,
                          observaciones) VALUES
  ('D', 'P00031', 'MARIA JOSE HERNANDEZ RUIZ', current_date - 11 + TIME '09:40', 'VENTAS1', 0, 'S',
   'LE RECORDAMOS SU CITA DE PRUEBA DE MANEJO EN AUTOMOTRIZ DEMO', 'Mensaje SMS Enviado Correctamente',
   '4771234501', ''),
  ('D', 'P00031', 'MARIA JOSE HERNANDEZ RUIZ', current_date - 5 + TIME '12:05', 'VENTAS1', 0, 'S',
   'LLAMADA TELEFONICA', 'LLAMADA REALIZADA', '4777150011', ''),
  ('D', 'P00031', 'MARIA JOSE HERNANDEZ RUIZ', current_date - 2 + TIME '16:30', 'GTEVTAS', 0, 'E',
   'ENVIO DE COTIZACION', 'ENVIADO', 'mjhernandez@correo.com', '');

INSERT INTO v_prospec_notas (folio, fecha, usuario, nota, ultcambio, tipo, status) VALUES
  (31, current_date - 12, 'VENTAS1', 'PREFIERE QUE LA CONTACTEN POR LA TARDE', current_date - 12, 'P', 'A'),
  (31, current_date - 10, 'VENTAS1', 'PIDIO COTIZAR TAMBIEN EL K3', current_date - 8, 'G', 'A'),
  (31, current_date - 6, 'VENTAS1', 'NOTA DUPLICADA', current_date - 6, 'G', 'B'),
  (31, current_date - 3, 'GTEVTAS', 'SE QUEJO DEL TIEMPO DE ESPERA EN LA AGENCIA', current_date - 3, 'Q', 'A');

INSERT INTO v_prospec_cliente (folioprosp, ccliente) VALUES (31, '000105');
