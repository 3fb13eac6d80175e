-- The personnel catalogue of the demo: the group's companies, departments, contract types, leave
-- reasons, categories, cost centres and portfolios the employee window lists; the employee
-- records of the demo's staff; an employee registered without a user; and a regular user who
-- has no employee record yet, so that his first sign-in shows the registration.

INSERT INTO g_empresas (clave, nombre, status, nomina) VALUES
  (1, 'AUTOMOTRIZ VELQUOR DEL BAJIO', 'A', 'N'),
  (2, 'VELQUOR SEMINUEVOS', 'A', 'N'),
  (4, 'SERVICIOS ADMINISTRATIVOS VELQUOR', 'A', 'N'),
  (7, 'NOMINAS INTEGRALES DEL CENTRO', 'A', 'S'),
  (9, 'AUTOMOTRIZ VELQUOR CELAYA', 'B', 'N');

INSERT INTO g_areas (clave, nombre, status) VALUES
  (1, 'DIRECCION GENERAL', 'A'),
  (2, 'ADMINISTRACION', 'A'),
  (3, 'SISTEMAS', 'A'),
  (5, 'VENTAS', 'A'),
  (6, 'CREDITO Y COBRANZA', 'A'),
  (8, 'SEMINUEVOS', 'A'),
  (12, 'FLOTILLAS', 'B');

INSERT INTO g_contratospersonal (clave, nombre, status) VALUES
  (1, 'TIEMPO INDETERMINADO', 'A'),
  (2, 'TIEMPO DETERMINADO', 'A'),
  (3, 'PERIODO DE PRUEBA', 'A'),
  (4, 'HONORARIOS', 'B');

INSERT INTO g_motivosbajapersonal (clave, descripcion, status) VALUES
  ('01', 'RENUNCIA VOLUNTARIA', 'A'),
  ('02', 'TERMINO DE CONTRATO', 'A'),
  ('03', 'RESCISION', 'A'),
  ('04', 'JUBILACION', 'A'),
  ('05', 'ABANDONO DE EMPLEO', 'B');

INSERT INTO g_categorias (clave, descripcion) VALUES
  ('A', 'ADMINISTRATIVO'),
  ('G', 'GERENCIAL'),
  ('O', 'OPERATIVO'),
  ('V', 'VENTAS');

INSERT INTO o_ccostos (clave, nombre) VALUES
  ('0100', 'DIRECCION GENERAL'),
  ('0200', 'ADMINISTRACION'),
  ('0310', 'VENTAS AUTOS NUEVOS'),
  ('0320', 'VENTAS SEMINUEVOS');

-- The portfolios of the employees' debts, beside the receivables' own (the list offers every
-- "D" portfolio and the active "C" ones).
INSERT INTO a_carter (clave, descrip, status) VALUES
  ('DG', 'DEUDORES GASTOS NO DEDUCIBLES', 'A'),
  ('DX', 'DEUDORES DIVERSOS', 'B');

-- The demo's staff, each tied to his user; and an employee the personnel office registered
-- without a user, whom the new user below finds by his surnames and may take over.
INSERT INTO g_personal (fullname, nombres, appaterno, apmaterno, prefijo, fecnac, sexo, rfc, empresa, sucursal,
                        depto, puesto, email1, extension, direccion, colonia, ciudad, estado, cp, telefonopart,
                        celularpersonal, contrato, empnomina, fechaingreso, fechamovto, fecharegistro, status,
                        usuario, categoria)
VALUES
  ('LAURA MENDEZ ORTIZ', 'LAURA', 'MENDEZ', 'ORTIZ', 'LIC.', DATE '1992-07-04', 'F', 'MEOL920704', 1, 'LEON',
   5, 'ASESOR DE VENTAS', 'laura.mendez@velquor.mx', '211', 'CALLE HIDALGO 412', 'CENTRO', 'LEON DE LOS ALDAMA',
   'GUANAJUATO', '37000', '4777123411', '4771230011', 1, 1, DATE '2019-02-11', DATE '2023-01-09',
   DATE '2019-02-11', 'A', 'VENTAS1', 'V'),
  ('JORGE RAMIREZ SOTO', 'JORGE', 'RAMIREZ', 'SOTO', 'ING.', DATE '1978-11-21', 'M', 'RASJ781121', 1, 'LEON',
   5, 'GERENTE COMERCIAL', 'jorge.ramirez@velquor.mx', '200', 'PASEO DE LOS INSURGENTES 1520', 'LAS AGUILAS',
   'LEON DE LOS ALDAMA', 'GUANAJUATO', '37270', '4777123412', '4771230012', 1, 1, DATE '2012-06-01',
   DATE '2020-03-02', DATE '2012-06-01', 'A', 'GTEVTAS', 'G'),
  ('RICARDO SALAS MORA', 'RICARDO', 'SALAS', 'MORA', '', DATE '1996-05-18', 'M', 'SAMR960518', 1, 'LEON',
   5, 'ASESOR DE VENTAS', '', '', 'AV. MIGUEL ALEMAN 905', 'SAN MIGUEL', 'LEON DE LOS ALDAMA', 'GUANAJUATO',
   '37390', '4777001188', '4771239901', 3, 1, DATE '2024-05-06', DATE '2024-05-06', DATE '2024-05-06', 'A', '',
   'V');

-- A regular user (not a guest) without an employee record: his first sign-in shows the
-- registration in the catalogue. The demo passwords are:
--   ASESOR2 asesor2 (asesor nuevo, sin registro en el catalogo de personal)
INSERT INTO g_paswor (usuario, password, nivel, nombre, depto, depcia, telefono, email, perfil, modulos, fecalta,
                      vigencia, status, cumpleanos, alias, invitado)
VALUES ('ASESOR2', '\x353c29252e3c77'::bytea, 5, 'RICARDO SALAS MORA', '', '', '', '', '10', 'D', current_date + 120,
        current_date + 45, 'A', DATE '1900-01-01', '', 'N');
INSERT INTO g_accesos (usuario, modulo, almacen, status) VALUES ('ASESOR2', 'D', 1, 'A');

-- The salesperson is also a customer of the group (the debtor data of her record), and her
-- manager may act for her.
INSERT INTO a_client (clave, razon, direccio, ciudad, cp, fecalt, rfc, telcasa, fech_nac, fech_mat, sexo, fnac_con,
                      empre_cl, stat, tipopers, carapli, opcom_alf1, tipocliente, prefijo, estado, colonia, apepat,
                      apemat, nombre)
VALUES ('000110', 'LAURA MENDEZ ORTIZ', 'CALLE HIDALGO 412', 'LEON', '37000', current_date - 400, 'MEOL920704',
        '4777123411', DATE '1992-07-04', DATE '1800-01-01', 'F', DATE '1800-01-01', 'AUTOMOTRIZ VELQUOR DEL BAJIO',
        'A', 'F', 'DG', 'GTEVTAS', 'P', 'LIC.', 'GUANAJUATO', 'CENTRO', 'MENDEZ', 'ORTIZ', 'LAURA');
UPDATE g_personal SET cliente = '000110', representado = 'S', cartera = 'DG'
 WHERE usuario = 'VENTAS1';
INSERT INTO g_accesospersonal SELECT clave, 'GTEVTAS' FROM g_personal WHERE usuario = 'VENTAS1';
