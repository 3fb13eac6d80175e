-- The demo prospect entry set-up (free-field captions; the colony, the city, the phone 1 and the
-- source required) and prospects: most of them the demo salesperson's (12, promoter P012), two
-- of the deactivated salesperson's. Prospects 31 and 32 are the ones the demo reservations name.
INSERT INTO v_prospec_config (etiqueta1, etiqueta2, etiqueta3, colonia, ciudad, telefono1, idfuente, sexo)
VALUES ('INE', 'PROMOTOR', 'NOTA', 'S', 'S', 'S', 'S', 'N');

INSERT INTO v_prospecto (folio, apellido_paterno, apellido_materno, nombre_pila, n_nombre, compañia, clave_titulo,
                         cargo, sexo, calle, numext, colonia, delegacion, ciudad, cp, estado, telefono1, telefono2,
                         celular, e_mail, rfc, c_promotor, c_sector, c_status, idfuente, profesio, fechaalta, e_civil,
                         fecha_nac, nomconyu, fnac_cony, dato1, dato2, dato3, fechaactualizado) VALUES
  (31, 'HERNANDEZ', 'RUIZ', 'MARIA JOSE', 'MARIA JOSE HERNANDEZ RUIZ', 'FARMACIAS DEL BAJIO', 'LIC.', 'GERENTE',
   'F', 'BLVD. CAMPESTRE', '1201', 'JARDINES DEL MORAL', 'LEON', 'LEON', '37160', 'GUANAJUATO', '4777150011', '',
   '4771234501', 'mjhernandez@correo.com', 'HERM850312', 12, 'SALUD', 'P', 1, 'QUIMICA', current_date - 12, 'C',
   DATE '1985-03-12', 'JORGE LUNA', DATE '1983-07-01', '', 'P012', 'PRUEBA DE MANEJO', current_date - 12),
  (32, 'GARCIA', 'LOPEZ', 'JUAN', 'JUAN GARCIA LOPEZ', '', '', '', 'M', 'MADERO', '455', 'CENTRO', 'LEON', 'LEON',
   '37000', 'GUANAJUATO', '4777150022', '4777150023', '4771234502', 'juangarcia@correo.com', '', 12, '', 'P', 2,
   'CONTADOR', current_date - 9, 'S', DATE '1990-11-20', '', DATE '1900-01-01', '', 'P012', '', current_date - 9),
  (33, 'PEREZ', 'MARTINEZ', 'LUIS ALBERTO', 'LUIS ALBERTO PEREZ MARTINEZ', 'TRANSPORTES LEON', '', 'CHOFER', 'M',
   'HIDALGO', '88', 'SAN JUAN DE DIOS', 'LEON', 'LEON', '37004', 'GUANAJUATO', '4777150033', '', '4771234503', '', '',
   12, 'TRANSPORTE', 'P', 3, '', current_date - 6, 'C', DATE '1979-05-02', 'ANA ROSAS', DATE '1981-09-15', '', 'P012',
   '', current_date - 6),
  (34, 'RAMOS', '', 'SOFIA', 'SOFIA RAMOS ', '', '', '', 'F', '', '', '', '', 'SILAO', '', 'GUANAJUATO',
   '4727150044', '', '4721234504', 'sofia.ramos@correo.com', '', 12, '', 'P', 4, '', current_date - 3, 'S',
   DATE '1900-01-01', '', DATE '1900-01-01', '', 'P012', '', current_date - 3),
  (35, 'TORRES', 'VEGA', 'MIGUEL', 'MIGUEL TORRES VEGA', '', '', '', 'M', 'LOPEZ MATEOS', '2020', 'LOS PARAISOS',
   'LEON', 'LEON', '37320', 'GUANAJUATO', '4777150055', '', '4771234505', '', '', 12, '', 'P', 1, 'INGENIERO',
   current_date - 1, 'D', DATE '1975-01-30', '', DATE '1900-01-01', '', 'P012', '', current_date - 1),
  (36, 'GARCIA', 'NUÑEZ', 'PATRICIA', 'PATRICIA GARCIA NUÑEZ', '', '', '', 'F', 'INSURGENTES', '10', 'OBREGON',
   'LEON', 'LEON', '37320', 'GUANAJUATO', '4777150066', '', '4771234506', '', '', 15, '', 'P', 2, '',
   current_date - 40, 'S', DATE '1988-08-08', '', DATE '1900-01-01', '', 'P015', '', current_date - 40),
  (37, 'MORALES', 'DIAZ', 'JUAN CARLOS', 'JUAN CARLOS MORALES DIAZ', '', '', '', 'M', 'JUAREZ', '300', 'CENTRO',
   'IRAPUATO', 'IRAPUATO', '36500', 'GUANAJUATO', '4627150077', '', '4621234507', '', '', 15, '', 'P', 1, '',
   current_date - 35, 'C', DATE '1982-02-14', '', DATE '1900-01-01', '', 'P015', '', current_date - 35);
SELECT setval(pg_get_serial_sequence('v_prospecto', 'folio'), 37);
