-- Demo customers: the natural persons of the demo plans, a legal entity, and the receivables
-- accounts the plan windows read (credit days and validity).

INSERT INTO a_client (clave, razon, abrev, direccio, ciudad, cp, fecalt, rfc, telofic, telcasa, e_civil,
                      fech_nac, sexo, profesio, stat, tipopers, carapli, opcom_alf1, opcom_pre1, prefijo,
                      estado, colonia, apepat, apemat, nombre, numext, numint, pais, telcel, email,
                      usuario, tipocliente, seguimiento)
VALUES
  ('000101', 'JUAN PEREZ LOPEZ', 'JPEREZ', 'BLVD. ADOLFO LOPEZ MATEOS', 'LEON', '37150', DATE '2023-05-12',
   'PELJ-850314-AB1', '', '4777001122', 'C', DATE '1985-03-14', 'M', 'INGENIERO', 'A', 'F', 'CV', 'VENTAS1',
   'P', 'ING.', 'GUANAJUATO', 'JARDINES DEL MORAL', 'PEREZ', 'LOPEZ', 'JUAN', '2105', '4', 'MEXICO',
   '4771002233', 'juan.perez@correo.mx', 'VENTAS1', 'P', 'S'),
  ('000102', 'MARIA GONZALEZ RUIZ', 'MGONZALEZ', 'CALLE MADERO', 'LEON', '37000', DATE '2024-01-20',
   'GORM-900722-KJ3', '', '4777112233', 'S', DATE '1990-07-22', 'F', 'CONTADORA', 'A', 'E', 'CV', 'VENTAS1',
   'P', 'C.P.', 'GUANAJUATO', 'CENTRO', 'GONZALEZ', 'RUIZ', 'MARIA', '318', '', 'MEXICO', '4771223344',
   'maria.gonzalez@correo.mx', 'VENTAS1', 'P', 'S'),
  ('000103', 'CARLOS HERNANDEZ DIAZ', 'CHERNANDEZ', 'AV. GUANAJUATO', 'SILAO', '36100', DATE '2022-11-03',
   'HEDC-780910-QW2', '4727001100', '4727334455', 'C', DATE '1978-09-10', 'M', 'COMERCIANTE', 'A', 'F', 'CV',
   'GTEVTAS', 'P', 'SR.', 'GUANAJUATO', 'CENTRO', 'HERNANDEZ', 'DIAZ', 'CARLOS', '77', '', 'MEXICO',
   '4721445566', 'carlos.hdz@correo.mx', 'GTEVTAS', 'P', 'N'),
  ('000104', 'ANA TORRES MEJIA', 'ATORRES', 'PASEO DEL MORAL', 'LEON', '37160', DATE '2024-06-01',
   'TOMA-950205-LL7', '', '4777556677', 'S', DATE '1995-02-05', 'F', 'ARQUITECTA', 'A', 'F', 'CV', 'VENTAS1',
   'P', 'ARQ.', 'GUANAJUATO', 'LOMAS DEL CAMPESTRE', 'TORRES', 'MEJIA', 'ANA', '1020', 'B', 'MEXICO',
   '4771667788', 'ana.torres@correo.mx', 'VENTAS1', 'P', 'S'),
  ('000105', 'TRANSPORTES DEL BAJIO, S.A. DE C.V.', 'TRANSBAJIO', 'CARRETERA LEON-SILAO KM 5', 'LEON', '37670',
   DATE '2021-08-16', 'TBA-010816-9X4', '4777889900', '', '', DATE '1980-01-01', '', '', 'A', 'M', 'CF',
   'GTEVTAS', 'P', '', 'GUANAJUATO', 'PARQUE INDUSTRIAL', '', '', '', 'S/N', '', 'MEXICO', '4771990011',
   'compras@transbajio.mx', 'GTEVTAS', 'P', 'S');

UPDATE a_client SET represen = 'ROBERTO NUÑEZ CASTRO', puesto = 'GERENTE DE COMPRAS', empre_cl = '',
                    numfirmas = 2
 WHERE clave = '000105';

-- The registration hands out keys after the demo's.
SELECT setval('a_client_clave_seq', 105);

-- Receivables accounts: the company's fleet account has credit days and is current; Juan
-- Perez's expired last year.
INSERT INTO a_clienc (clave, area, vigencia, tipocred, condpago, cuenta, saldo, haber, debe, limcre, salact,
                      salini, descto, diappago)
VALUES
  ('000105', 'CF', current_date + 180, 'C', 30, '1105-0105', 125000, 375000, 500000, 1500000, 125000, 0, 2.5, 15),
  ('000101', 'CV', current_date - 365, 'E', 15, '1105-0101', 0, 0, 0, 0, 0, 0, 0, 0);
