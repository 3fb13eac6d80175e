-- Demo installation: company 1, its module version, the sales settings, four users and the
-- seventeen parameter rows the desk reads. The company reports to no maker (its distributor
-- letter, "G" from 575_importacion.sql, names no maker): its approvals and cancellations send no
-- notice, though the gateway rows stay.

INSERT INTO daempres (no_dist, compania, razonsoc, direccio, ciudad, cp, telefono, fax, tipdis,
                      codact, rfc, fecact, consclien, asigcvecli, colonia, sitioweb, correo, estado,
                      numext, numint)
VALUES ('K-0412', 1, 'AUTOMOTRIZ VELQUOR DEL BAJIO, S.A. DE C.V.', 'AV. JUAREZ', 'LEON', '37000',
        '4777123400', '4777123401', '', '1', 'AVB9805121K3', DATE '2024-01-02', 1, 'A', 'CENTRO',
        'www.velquor.mx', 'soporte@velquor.mx', 'GUANAJUATO', '1450', 'B');

INSERT INTO g_modulos (cve_modulo, descripcion, version) VALUES ('D', 'VENTAS ZENTROLIA', '1.0.0');

INSERT INTO v_parame (intcxp, reqprospecto, ivacpra, monpre, carfac) VALUES ('N', 'N', 'N', 'N', 1);

-- Passwords are stored scrambled with the password key. The demo passwords are:
--   ADMIN admin123 (administrador), VENTAS1 ventas1 (vendedor), GTEVTAS gerente1 (gerente comercial), GTECRED credito1 (gerente de credito)
-- (the run command prints the line above; each user signs in through the installation's own account)
INSERT INTO g_paswor (usuario, password, nivel, nombre, depto, depcia, telefono, email, perfil,
                      modulos, fecalta, vigencia, status, cumpleanos, alias, invitado)
VALUES
  ('ADMIN',   '\x352b213f2f7f776b'::bytea, 1, 'ADMINISTRADOR DE VENTAS', 'SISTEMAS', 'ADMINISTRADOR',
   '4777123410', 'admin@velquor.mx', '01', 'ADGS', current_date + 120, current_date + 45, 'A',
   DATE '1980-03-15', 'ADMIN', 'S'),
  ('VENTAS1', '\x222a2222203d74'::bytea, 5, 'LAURA MENDEZ ORTIZ', 'VENTAS', 'ASESOR DE VENTAS',
   '4777123411', 'laura.mendez@velquor.mx', '10', 'D', current_date + 120, current_date + 45, 'A',
   DATE '1992-07-04', 'LAURA', 'S'),
  ('GTEVTAS', '\x332a3e332f3a2069'::bytea, 3, 'JORGE RAMIREZ SOTO', 'VENTAS', 'GERENTE COMERCIAL',
   '4777123412', 'jorge.ramirez@velquor.mx', '02', 'D', current_date + 120, current_date + 45, 'A',
   DATE '1978-11-21', 'JORGE', 'S'),
  ('GTECRED', '\x373d2932283a2a69'::bytea, 3, 'ELENA TORRES VEGA', 'CREDITO', 'GERENTE DE CREDITO',
   '4777123413', 'elena.torres@velquor.mx', '05', 'AD', current_date + 120, current_date + 45, 'A',
   DATE '1985-02-09', 'ELENA', 'S');

INSERT INTO g_parame (modulo, numvariable, valornum, valtext, status) VALUES
  ('A', 1,  0,    'N', 'A'),                                   -- customer e-mail required
  ('D', 2,  0,    '', 'A'),
  ('D', 3,  0,    'http://127.0.0.1:8470/zentrolia/', 'A'),    -- new versions
  ('D', 4,  5000, '', 'A'),                                    -- minimum down payment
  ('D', 5,  0,    'S', 'A'),                                   -- trade-in from the used-unit picker
  ('D', 6,  30,   '', 'A'),                                    -- days a prospect stays valid
  ('D', 7,  0,    'S', 'A'),                                   -- "Actualizar Datos del Cliente"
  ('D', 8,  5,    '', 'A'),                                    -- days an invoiced used unit is offered
  ('D', 9,  15,   '', 'A'),                                    -- days after which open plans expire
  ('G', 1,  0,    'XAXX-010101-000', 'A'),                     -- generic RFC
  ('G', 4,  0,    'auditoria@velquor.mx', 'A'),                -- audit e-mail recipients
  ('G', 5,  0,    'http://127.0.0.1:8471/gateway?wsdl', 'A'),  -- makers' gateway
  ('G', 7,  0,    'N', 'A'),                                   -- send to Hyundai
  ('G', 10, 0,    'http://127.0.0.1:8471/ordenes?wsdl', 'A'),  -- Kia service orders
  ('G', 11, 0,    'http://127.0.0.1:8472/rfc', 'A'),           -- RFC page checked by hand
  ('G', 14, 0,    'N', 'A'),                                   -- SAT registry check switched off
  ('S', 12, 0,    'N', 'A');                                   -- repair orders to Hyundai
