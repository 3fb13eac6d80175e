-- Credit applications beside the accepted one (660): a pending one, a rejected one with its
-- reason and one already taken by the invoiced plan 1003 as its reference; and the
-- maker-financing data of plan 1001.
INSERT INTO v_solperfis (solnomraz, solapepat, solapemat, marca, descauto, cliente, status, obs, fecsol) VALUES
  ('MARIA', 'GONZALEZ', 'RUIZ', 'KIA', 'FORTE SEDAN 2019', '000102', 'P', '', current_date - 2),
  ('ANA', 'TORRES', 'MEJIA', 'KIA', 'RIO SEDAN LX TM', '000104', 'R', 'INGRESOS NO COMPROBADOS', current_date - 20),
  ('CARLOS', 'HERNANDEZ', 'DIAZ', 'KIA', 'RIO SEDAN LX TM', '000103', 'O', '', current_date - 95);

UPDATE v_zentrolia SET tipref = 'S', numref = (SELECT numsol FROM v_solperfis WHERE status = 'O' AND cliente = '000103')
 WHERE numope = 1003;

INSERT INTO v_zentrolia_gm (numope, clavecli, tipocltesofia, subtpocltesofia, rfc, numife, idcontacto, codigocolonia,
                            codigopoblacion, estado, tipopago, porcentaje, mensualidades, sofiagmacid, tipoventa,
                            incentivo, fan, idcolonia)
VALUES (1001, '000101', 'PF', '01', 'PELJ850314AB1', '0123456789012', 1, '0457', '020', 'GTO', 'M', 20.0000, 36,
        'SG-1001', 'N', 'BONO', 'F01', 457);
