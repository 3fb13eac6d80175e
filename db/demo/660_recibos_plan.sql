-- The lines of the demo receipts (630_plan.sql): 5101 a down payment of the RIO with its stamped
-- invoice, 5102 an other charge, 5103 a down payment whose invoice is not stamped yet; and an
-- accepted credit application of the first demo customer, for a credit plan drawn from it.
INSERT INTO c_movdip (fecha, cajero, operacio, partida, movto, importe) VALUES
  (current_date - 5, 1, 1, 1, 'AN', 20000),
  (current_date - 4, 1, 2, 1, 'AN', 3500),
  (current_date - 2, 1, 3, 1, 'AN', 15000);

INSERT INTO c_movdit (fecha, cajero, operacio, partida, movto, importe) VALUES
  (current_date - 5, 1, 1, 1, 'EF', 20000),
  (current_date - 4, 1, 2, 1, 'TC', 3500),
  (current_date - 2, 1, 3, 1, 'CH', 15000);

INSERT INTO c_antfac (fecha, cajero, operacio, factura, uuid) VALUES
  (current_date - 5, 1, 1, 'A-1201', '6F1C2D3E-4B5A-4C6D-8E7F-901A2B3C4D5E'),
  (current_date - 2, 1, 3, 'A-1202', '');

INSERT INTO v_solperfis (solnomraz, solapepat, solapemat, solrfccli, soldomact, solcoldom, solciudom, soledodom,
                         solcodpos, soltel, tipoauto, valfact, segfinan, gtiaext, otros, montofinan, plazo, promotor,
                         cliente, status, fecsol)
VALUES ('JUAN', 'PEREZ', 'LOPEZ', 'PELJ850314AB1', 'BLVD. ADOLFO LOPEZ MATEOS 2105', 'JARDINES DEL MORAL', 'LEON',
        'GUANAJUATO', 37150, '4777001122', 'NUEVO', 389900, 12000, 8000, 77980, 311920, 36, 12, '000101', 'A',
        current_date - 3);

-- The demo salesperson's prepared plan 1001 as the editor saves one: a cash sale ("1 - CONTADO")
-- without reference, its price paid on delivery, with the invoice's payment method and use.
UPDATE v_zentrolia SET tipope = 1, tipref = 'M', tipcli = 'C', contado = 329900, prec_list = 329900, invini = 329900,
                       vtaprov = 'P', c_metodopago = 'PUE', c_usocfdi = 'G03', chk01 = '1', chk02 = '1', chk03 = '1'
 WHERE numope = 1001;
