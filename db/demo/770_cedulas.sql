-- The identification record of the demo salesperson's plan 1001: Juan Perez, a natural person
-- (format 5), saved some days ago with his documents collated and no beneficial owner. Plan 1002
-- (Maria Gonzalez, a natural person with business activity) has none yet.
INSERT INTO v_cedulaclientes (numope, tipocli, tipoformato, cvecli, fecha, nombre, appat, apmat, razonsoc, fechanac,
                              lugarnac, paisnacim, nacionalidad, statusmigra, rfc, curp, idfiscal, actividad, tipodoc,
                              numfolio, autemisora, fecha_const, calle, numext, numint, colonia, delegacion, ciudad,
                              estado, pais, cp, telpart, extension, telcel, email, identificacion, certificadocons,
                              copiacurp, comprobante, copiarfc, otros, cedulasat, poderlegal, otros_especifica,
                              beneficiario, observaciones, motivosinrfc)
VALUES
  (1001, 'F', 5, '000101', current_date - 20, 'JUAN', 'PEREZ', 'LOPEZ', 'JUAN PEREZ LOPEZ', DATE '1985-03-14',
   '', 'MEXICO', 'MEXICANA', '', 'PELJ-850314-AB1', 'PELJ850314HGTRPN09', '', 'INGENIERO',
   'CREDENCIAL PARA VOTAR', '1234567890123', 'INSTITUTO NACIONAL ELECTORAL', DATE '1980-01-01',
   'BLVD. ADOLFO LOPEZ MATEOS', '2105', '4', 'JARDINES DEL MORAL', 'LEON', 'LEON', 'GUANAJUATO', 'MEXICO',
   '37150', '4777001122', '', '4771002233', 'juan.perez@correo.mx', 'S', 'N', 'S', 'S', 'S', 'N', 'N', 'N', '',
   'N', 'CLIENTE RECURRENTE', '');
