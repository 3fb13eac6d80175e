-- The demo's online manuals: two published manuals of this module ("D"), one withdrawn and one of
-- another module, which the window never lists. scripts/run places the file of the newest one in
-- the working folder's Manuales/, so it opens without a server; the other one is fetched from the
-- manuals' FTP server, which scripts/run starts (tests/support/ftp_server.py on 8421).
INSERT INTO bd_corporativo.g_manuales (id_manual, fecha, descripcion, status, modulo, liga) VALUES
  (1, current_date - 10, 'Guía rápida de Zentrolia', 'A', 'D', 'Guia_Rapida_Zentrolia.pdf'),
  (2, current_date - 120, 'Autorización de planes de venta', 'A', 'D', 'Autorizacion_Planes.pdf'),
  (3, current_date - 400, 'Captura de planes (versión anterior)', 'B', 'D', 'Captura_Planes_2.pdf'),
  (4, current_date - 30, 'Manual de Caja', 'A', 'C', 'Manual_Caja.pdf');

INSERT INTO g_manualesconf (servidor, usuario, contrasena) VALUES
  ('127.0.0.1:8421', 'zentrolia', 'clave-ftp');
