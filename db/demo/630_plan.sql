-- The plan editor's catalogues: the operation types (one per letter the editor knows), the tax
-- authority's payment methods and invoice uses, the branches' invoice series and a few cash-desk
-- receipts of the demo customers.
INSERT INTO v_zentrol (clave, descripcion, tipo, dias, cveformapago, cvecondpago, cveleyenda3, tipocomi, vtaprov, alias)
VALUES
  (1, 'CONTADO', 'C', 0, 1, 1, 0, 'N', 'P', 'CONTADO'),
  (2, 'CREDITO', 'P', 30, 2, 2, 0, 'N', 'P', 'CREDITO'),
  (3, 'FINANCIERA DE MARCA', 'B', 0, 2, 3, 0, 'N', 'P', 'FINANCIERA'),
  (4, 'AUTOFINANCIAMIENTO', 'A', 0, 2, 3, 0, 'N', 'P', 'AUTOFIN'),
  (5, 'FLOTILLA', 'O', 0, 1, 1, 0, 'O', 'D', 'FLOTILLA'),
  (6, 'VENTA A FILIALES', 'F', 0, 1, 1, 0, 'F', 'F', 'FILIALES'),
  (7, 'INTERCAMBIO', 'I', 0, 1, 1, 0, 'N', 'D', 'INTERCAMBIO');

INSERT INTO sat_c_metodopago (c_metodopago, descripcion, status) VALUES
  ('PUE', 'PAGO EN UNA SOLA EXHIBICION', 'A'),
  ('PPD', 'PAGO EN PARCIALIDADES O DIFERIDO', 'A');

INSERT INTO sat_c_usocfdi (c_usocfdi, descripcion, fisica, moral, status) VALUES
  ('G01', 'ADQUISICION DE MERCANCIAS', 'S', 'S', 'A'),
  ('G03', 'GASTOS EN GENERAL', 'S', 'S', 'A'),
  ('I04', 'EQUIPO DE TRANSPORTE', 'S', 'S', 'A'),
  ('D01', 'HONORARIOS MEDICOS, DENTALES Y GASTOS HOSPITALARIOS', 'S', 'N', 'A'),
  ('S01', 'SIN EFECTOS FISCALES', 'S', 'S', 'A'),
  ('P01', 'POR DEFINIR', 'S', 'S', 'B');

INSERT INTO o_series (clave) VALUES ('LEO'), ('IRA');

-- Receipts of cashier 1 still free, of the demo's first two customers.
INSERT INTO c_movdia (fecha, cajero, operacio, recibo, cliente, importe, observ, refer, anticipoap) VALUES
  (current_date - 5, 1, 1, 5101, '000101', 20000, 'ANTICIPO RIO', 'RIO LX', 'N'),
  (current_date - 4, 1, 2, 5102, '000101', 3500, 'PLACAS Y TENENCIA', '', 'N'),
  (current_date - 2, 1, 3, 5103, '000102', 15000, 'ANTICIPO FORTE', '', 'N');
