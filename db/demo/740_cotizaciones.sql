-- The concept catalogue and three demo quotations of the demo salesperson (12) at the Leon branch:
-- a new RIO LX with the floor mats marked for its version and two concepts, a used unit with one
-- equipment line, and an older K3 quotation that was cancelled. The prospects are the demo's
-- first two; their amounts are those the quotation computes at 16 % with the database's
-- base-price and ISAN procedures. The new units are of this year's models (the quotation lists the
-- versions of the years around the server's; db/demo/505 gives the catalogue this year's models).

INSERT INTO v_conadi (clave, descrip, tipo, apli, iva, aplitot) VALUES
  (1, 'PLACAS Y TENENCIA', 'V', 'S', 'N', 'S'),
  (2, 'SEGURO DE AUTO ANUAL', 'V', 'S', 'S', 'S'),
  (3, 'GARANTIA EXTENDIDA 2 AÑOS', 'V', 'S', 'S', 'S'),
  (4, 'INSTALACION DE ACCESORIOS', 'V', 'S', 'S', 'N'),
  (9, 'COMISION POR APERTURA DE CREDITO', 'C', 'N', 'S', 'N');

INSERT INTO v_cotiza_e (folio, localidad, idagente, fecha, vigencia, idprospecto, nombre, direccion, colonia, ciudad,
                        estado, cp, telefono, ivadesgl, status, tipounidad, presnume, presalfa, presenta, color_e,
                        color_i, preciobase, ivaunidad, isanunidad, totalunidad, piva, observaciones, adicionales,
                        ivaadicionales, totaladicional, totalcotizacion, planventa, idproceso, descripeqopcional)
VALUES
  (1, 1, 12, current_date - 2, current_date + 13, 31, 'MARIA JOSE HERNANDEZ RUIZ', 'BLVD. CAMPESTRE 1201',
   'JARDINES DEL MORAL', 'LEON', 'GUANAJUATO', '37160', '4777150011', 'S', 'E', 'N',
   extract(year FROM current_date)::int - 2000, 'RIO', 'L', 'BLA', 'NEG', 284396.55, 45503.45, 5687.93, 335587.93,
   16, 'INCLUYE PRUEBA DE MANEJO', 15775.86, 2524.14, 18300, 353887.93, 1, 1, 'TAPETES ALFOMBRA'),
  (2, 1, 12, current_date - 1, current_date + 6, 32, 'JUAN GARCIA LOPEZ', 'MADERO 455', 'CENTRO', 'LEON',
   'GUANAJUATO', '37000', '4777150022', 'N', 'E', 'U', 0, 'USADO', '0', '0', '0', 188793.10, 30206.90, 0,
   219000, 16, 'RIO HATCHBACK 2020 KILOMETRAJE 42000', 0, 0, 0, 219000, 1, 2, 'RINES DEPORTIVOS 16'),
  (3, 1, 12, current_date - 30, current_date - 15, 31, 'MARIA JOSE HERNANDEZ RUIZ', 'BLVD. CAMPESTRE 1201',
   'JARDINES DEL MORAL', 'LEON', 'GUANAJUATO', '37160', '4777150011', 'S', 'C', 'N',
   extract(year FROM current_date)::int - 2000, 'K3', 'E', 'ROJ', 'NEG', 336120.69, 53779.31, 6722.41, 396622.41,
   16, '', 0, 0, 0, 396622.41, 1, 1, '');
SELECT setval(pg_get_serial_sequence('v_cotiza_e', 'folio'), 3);

INSERT INTO v_cotiza_p (folio, clave_num, clave_alf, present, partida, codigo, descrip, p_venta) VALUES
  (1, extract(year FROM current_date)::int - 2000, 'RIO', 'L', 1, 'TAP', 'TAPETES ALFOMBRA', 1800),
  (2, 0, 'USADO', '0', 1, '0', 'RINES DEPORTIVOS 16', 4500);

INSERT INTO v_cotiza_a (folio, partida, adic, descripcion, total, iva, precio) VALUES
  (1, 1, 1, 'PLACAS Y TENENCIA', 5800, 800, 5000),
  (1, 2, 2, 'SEGURO DE AUTO ANUAL', 12500, 1724.14, 10775.86);
