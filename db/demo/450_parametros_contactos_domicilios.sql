-- Demo receivables interface parameters, contacts, states, settlements and alternative
-- addresses, so that the plan windows find the portfolio of a sale and the contacts editor, the
-- postal-code search and the address picker have something to show.

-- Receivables catalogues.
INSERT INTO a_carter (clave, descrip, status) VALUES
  ('CV', 'CLIENTES VEHICULOS NUEVOS', 'A'),
  ('CU', 'CLIENTES VEHICULOS USADOS', 'A'),
  ('CF', 'CLIENTES FLOTILLAS', 'A'),
  ('CS', 'CLIENTES SERVICIO', 'A'),
  ('D01', 'DEUDORES EMPLEADOS', 'A');

INSERT INTO a_tipmov (clave, descrip) VALUES
  ('0', 'SIN MOVIMIENTO'),
  ('FV', 'FACTURA DE VEHICULO'),
  ('FU', 'FACTURA DE USADO'),
  ('AN', 'ANTICIPO'),
  ('AB', 'ABONO'),
  ('NC', 'NOTA DE CREDITO'),
  ('FS', 'FACTURA DE SERVICIO');

INSERT INTO c_conceptos (clave, descripcion, modulo, status) VALUES
  ('ANT', 'ANTICIPO A VEHICULO', 'C', 'A'),
  ('ABO', 'ABONO A CUENTA', 'C', 'A'),
  ('SER', 'PAGO DE SERVICIO', 'C', 'A'),
  ('ENG', 'ENGANCHE DE FINANCIAMIENTO', 'C', 'A'),
  ('APA', 'APARTADO DE UNIDAD', 'C', 'B');

-- Sales (module "V"): every demo branch maps new (N) and used (U) units, by the letter of the
-- operation type (C cash, P payment terms, F financed), to its portfolio.
INSERT INTO a_parint (modulo, tipuni, tipven, venta, forma, almacen, cartera, cargo, pago)
SELECT 'V', u.tipuni, '', '', f.forma, b.almacen,
       CASE WHEN f.forma = 'F' THEN 'CF' WHEN u.tipuni = 'U' THEN 'CU' ELSE 'CV' END,
       CASE WHEN u.tipuni = 'U' THEN 'FU' ELSE 'FV' END, 'AB'
  FROM (VALUES (1), (2)) AS b(almacen),
       (VALUES ('N'), ('U')) AS u(tipuni),
       (VALUES ('C'), ('P'), ('F')) AS f(forma);

-- Cash desk (module "C"): the concepts of cashier 1; a service payment only at cashier 2.
INSERT INTO a_parint (modulo, tipuni, tipven, venta, forma, almacen, cartera, cargo, pago) VALUES
  ('C', '', 'ANT', '', '', 1, 'CV', '', 'AN'),
  ('C', '', 'ABO', '', '', 1, 'CV', '', 'AB'),
  ('C', '', 'ENG', '', '', 1, 'CF', 'FV', 'AN'),
  ('C', '', 'SER', '', '', 2, 'CS', 'FS', 'AB');

-- The states of Mexico, as addresses spell them.
INSERT INTO g_estados (nombre) VALUES
  ('AGUASCALIENTES'), ('BAJA CALIFORNIA'), ('BAJA CALIFORNIA SUR'), ('CAMPECHE'), ('CHIAPAS'),
  ('CHIHUAHUA'), ('CIUDAD DE MÉXICO'), ('COAHUILA'), ('COLIMA'), ('DURANGO'), ('GUANAJUATO'),
  ('GUERRERO'), ('HIDALGO'), ('JALISCO'), ('MÉXICO'), ('MICHOACÁN'), ('MORELOS'), ('NAYARIT'),
  ('NUEVO LEÓN'), ('OAXACA'), ('PUEBLA'), ('QUERÉTARO'), ('QUINTANA ROO'), ('SAN LUIS POTOSÍ'),
  ('SINALOA'), ('SONORA'), ('TABASCO'), ('TAMAULIPAS'), ('TLAXCALA'), ('VERACRUZ'), ('YUCATÁN'),
  ('ZACATECAS');

-- Settlements of the demo's cities; the rural ones of Silao have no city.
INSERT INTO g_sepomex (codigo, colonia, tipo, ciudad, municipio, estado) VALUES
  ('37000', 'León de los Aldama Centro', 'Colonia', 'León de los Aldama', 'León', 'GUANAJUATO'),
  ('37150', 'Jardines del Moral', 'Fraccionamiento', 'León de los Aldama', 'León', 'GUANAJUATO'),
  ('37157', 'Valle del Moral', 'Fraccionamiento', 'León de los Aldama', 'León', 'GUANAJUATO'),
  ('37160', 'Lomas del Campestre', 'Fraccionamiento', 'León de los Aldama', 'León', 'GUANAJUATO'),
  ('37450', 'San Juan Bosco', 'Barrio', 'León de los Aldama', 'León', 'GUANAJUATO'),
  ('37545', 'Los Olivos', 'Colonia', 'León de los Aldama', 'León', 'GUANAJUATO'),
  ('37670', 'Parque Industrial Delta', 'Zona industrial', 'León de los Aldama', 'León', 'GUANAJUATO'),
  ('36100', 'Silao Centro', 'Colonia', 'Silao de la Victoria', 'Silao de la Victoria', 'GUANAJUATO'),
  ('36270', 'Nápoles', 'Ranchería', NULL, 'Silao de la Victoria', 'GUANAJUATO'),
  ('36275', 'Los Rodríguez', 'Ejido', NULL, 'Silao de la Victoria', 'GUANAJUATO'),
  ('36500', 'Irapuato Centro', 'Colonia', 'Irapuato', 'Irapuato', 'GUANAJUATO'),
  ('36547', 'Villas de Irapuato', 'Fraccionamiento', 'Irapuato', 'Irapuato', 'GUANAJUATO'),
  ('44100', 'Guadalajara Centro', 'Colonia', 'Guadalajara', 'Guadalajara', 'JALISCO'),
  ('45050', 'Jardines Universidad', 'Colonia', 'Zapopan', 'Zapopan', 'JALISCO'),
  ('76000', 'Querétaro Centro', 'Colonia', 'Santiago de Querétaro', 'Querétaro', 'QUERÉTARO');

-- The contacts editor's policy: a mobile phone and an e-mail, unless the contact gave none.
INSERT INTO g_politicas_datos (modulo, reqtelcasa, reqtelofic, reqtelcel, reqemail, reqtelcel2, reqemail2)
VALUES ('A', 'N', 'N', 'S', 'S', 'N', 'N');

-- Contacts: each natural person is his own principal contact; the company has its purchasing
-- manager as principal and two more people, one of them blocked.
INSERT INTO a_contacto (idcliente, prefijo, nombrecompleto, nombre, appaterno, apmaterno, telefonocasa,
                        telefonooficina, telefonocelular1, email1, relacion, fecharegistro, ultact,
                        usuarioregistro, usuarioultact, status, calle, numext, numint, colonia, cp, ciudad,
                        estado, pais, seguimiento, fecnacimto, sexo, telprincipal)
SELECT c.clave, c.prefijo, c.nombre || ' ' || c.apepat || ' ' || c.apemat, c.nombre, c.apepat, c.apemat,
       c.telcasa, c.telofic, c.telcel, c.email, 'TITULAR', c.fecalt, c.fecalt, c.usuario, c.usuario, 'P',
       c.direccio, c.numext, c.numint, c.colonia, c.cp, c.ciudad, c.estado, c.pais, c.seguimiento, c.fech_nac,
       c.sexo, 'M'
  FROM a_client c
 WHERE c.tipopers <> 'M'
 ORDER BY c.clave;

INSERT INTO a_contacto (idcliente, prefijo, nombrecompleto, nombre, appaterno, apmaterno, telefonooficina,
                        telefonocelular1, telefonocelular2, email1, email2, relacion, fecharegistro, ultact,
                        usuarioregistro, usuarioultact, status, calle, numext, colonia, cp, ciudad, estado, pais,
                        seguimiento, fecnacimto, sexo, telprincipal)
VALUES
  ('000105', 'LIC.', 'ROBERTO NUÑEZ CASTRO', 'ROBERTO', 'NUÑEZ', 'CASTRO', '4777889900', '4771990011', '',
   'compras@transbajio.mx', 'rnunez@transbajio.mx', 'GERENTE DE COMPRAS', DATE '2021-08-16', DATE '2024-03-02',
   'GTEVTAS', 'GTEVTAS', 'P', 'CARRETERA LEON-SILAO KM 5', 'S/N', 'PARQUE INDUSTRIAL DELTA', '37670', 'LEON',
   'GUANAJUATO', 'MEXICO', 'S', DATE '1976-11-04', 'M', 'O'),
  ('000105', 'C.P.', 'SILVIA ROJAS MEDINA', 'SILVIA', 'ROJAS', 'MEDINA', '4777889901', '4771990022',
   '4771990023', 'pagos@transbajio.mx', '', 'CUENTAS POR PAGAR', DATE '2022-02-10', DATE '2022-02-10',
   'GTEVTAS', 'GTEVTAS', 'A', 'CARRETERA LEON-SILAO KM 5', 'S/N', 'PARQUE INDUSTRIAL DELTA', '37670', 'LEON',
   'GUANAJUATO', 'MEXICO', 'N', DATE '1988-06-21', 'F', 'M'),
  ('000105', 'ING.', 'HECTOR LUNA PAREDES', 'HECTOR', 'LUNA', 'PAREDES', '4777889902', '4771990033', '',
   'hluna@transbajio.mx', '', 'JEFE DE FLOTILLA (YA NO LABORA)', DATE '2021-08-16', DATE '2023-09-30',
   'GTEVTAS', 'GTEVTAS', 'B', 'CARRETERA LEON-SILAO KM 5', 'S/N', 'PARQUE INDUSTRIAL DELTA', '37670', 'LEON',
   'GUANAJUATO', 'MEXICO', 'N', DATE '1980-01-01', 'M', 'M'),
  ('000101', 'SRA.', 'LUCIA RAMOS DE PEREZ', 'LUCIA', 'RAMOS', 'DE PEREZ', '', '4771002299', '',
   'lucia.ramos@correo.mx', '', 'ESPOSA', DATE '2023-05-12', DATE '2023-05-12', 'VENTAS1', 'VENTAS1', 'A',
   'BLVD. ADOLFO LOPEZ MATEOS', '2105', 'JARDINES DEL MORAL', '37150', 'LEON', 'GUANAJUATO', 'MEXICO', 'S',
   DATE '1987-10-09', 'F', 'M');

-- Alternative addresses: a delivery address and the office of Juan Perez, the company's two
-- warehouses and María González's parents' home (its state written in another case, so the
-- plan editor finds no state for it).
INSERT INTO a_clidir (clave, idir, referencia, direccio, numext, numint, colonia, ciudad, estado, cp, fechaalta)
VALUES
  ('000101', 1, 'OFICINA', 'AV. LOPEZ MATEOS', '1102', 'PISO 3', 'LEON DE LOS ALDAMA CENTRO', 'LEON', 'GUANAJUATO',
   '37000', TIMESTAMP '2023-06-01 10:15:00'),
  ('000101', 2, 'CASA DE PLAYA', 'CALLE DEL MAR', '14', '', 'JARDINES UNIVERSIDAD', 'ZAPOPAN', 'JALISCO', '45050',
   TIMESTAMP '2024-11-20 17:40:00'),
  ('000105', 1, 'ALMACEN LEON', 'CARRETERA LEON-SILAO KM 5', 'S/N', 'NAVE 2', 'PARQUE INDUSTRIAL DELTA', 'LEON',
   'GUANAJUATO', '37670', TIMESTAMP '2021-08-16 09:00:00'),
  ('000105', 2, 'ALMACEN IRAPUATO', 'BLVD. DIAZ ORDAZ', '3300', '', 'VILLAS DE IRAPUATO', 'IRAPUATO',
   'GUANAJUATO', '36547', TIMESTAMP '2023-02-14 12:30:00'),
  ('000102', 1, 'CASA DE SUS PADRES', 'CALLE HIDALGO', '45', '', 'QUERETARO CENTRO', 'QUERETARO', 'Querétaro',
   '76000', TIMESTAMP '2024-03-08 08:00:00');
