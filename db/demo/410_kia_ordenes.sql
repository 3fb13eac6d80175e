-- The Kia service-order interface of the demo installation: its service account (the address
-- services::kCuentaServicioKia names) with a token beside another dealership's account, the
-- user name of type "A", an appointment of workshop 2 with its service order, and the maker's
-- two orders of that workshop: one opened at the counter, one from the appointment.
INSERT INTO kia_api_users (email, accesstoken) VALUES
  ('ordenes.kia@velquor.mx', 'KIA-DEMO-7f3c9a21e4b8'),
  ('servicio@otra-agencia.mx', 'KIA-OTRA-0000');

INSERT INTO kia_api_usersinfomedia (tipo, username) VALUES
  ('B', 'VELQUOR.CONSULTA'),
  ('A', 'VELQUOR.TALLER');

INSERT INTO s_citas (folio, numorden, taller) VALUES
  (3107, 5502, 2);

INSERT INTO kia_api_orden (id, externalid, workshopid) VALUES
  (880101, 'O5501', '2'),
  (880102, 'C3107', '2');
