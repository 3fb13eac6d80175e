-- The credit application sheet: salesperson 18 is promoted by the demo salesperson (VENTAS1,
-- number 12), so the sheet opened by VENTAS1 lists her as a promoter and reloads her pending
-- application below, beside the accepted one of db/demo/660: a married applicant, prospect 31 of
-- VENTAS1 (MARIA JOSE HERNANDEZ RUIZ), married, buying a new RIO on 48 months.
INSERT INTO v_agente (nume, nombre, base, descuen, iniciale, usuario, promotor, status, alias, mysales) VALUES
  (18, 'SOFIA RAMOS LEAL', 'LEON', 0, 'SRL', 'SRAMOS', '12', 'A', 'SOFIA', '');

INSERT INTO v_solperfis (
  solnomcon, solpertip, solacrtip, solnomraz, solnumdep, solapepat, solapemat, solsexo, solrfccli, soltel,
  solfecnac, sollugnac, soledociv, solnac, solemail, soldomact, solcoldom, solciudom, soledodom, solcodpos,
  solagndom, solmesdom, soltipcas, solalqmen, solocunomemp, solocudomemp, solocucolemp, solocuedoemp,
  solocuciuemp, solocucpemp, solocupaact, solopuesact, solantiact, soljinmediact, soltelempact, solingact,
  solfrecingact, solbanco, solctabanco, soltipcta, solsalini_01, soldep_01, solret_01, solsalfin_01,
  solsdoprom_01, solresp_01, solntarjeta_01, sollimcred_01, solbanemp_01, soltipcuent_01,
  refnom_01, refpaterno_01, refmaterno_01, refparent_01, refdom_01, reftel_01,
  refnom_02, refpaterno_02, refmaterno_02, refparent_02, refdom_02, reftel_02,
  refnom_03, refpaterno_03, refmaterno_03, refdom_03, reftel_03, reftcono_03,
  conpertip, connomraz, conapepat, conapemat, conrfccli, consexo, confecnac, conocunomemp, conopues, coning,
  confrecing, marca, tipoauto, "año", nummod, alfmod, paquete, valfact, invini, segfinan, montofinan, gtiaext,
  otros, tasa, mensualidad, plazo, tipoplan, solantesgmac, cartacliente, promotor, cliente, prospect,
  descauto, status, fecsol)
VALUES (
  'K-0412-AUTOMOTRIZ VELQUOR DEL BAJIO, S.A. DE C.V.', 'PERSONA FISICA', 'ACREDITADO', 'MARIA JOSE', '2', 'HERNANDEZ',
  'RUIZ', 'Femenino', 'HERM850312QW3', '4777150011', DATE '1985-03-12', 'LEON, GTO.', 'Casado(a) (Mancomunados)',
  'MEXICANA', 'mjh@correo.com', 'CALLE MADERO 340', 'CENTRO', 'LEON', 'GUANAJUATO', 37000, 6, 0, 'PROPIA', 0,
  'CALZADO FINO DEL BAJIO', 'BLVD. TIMOTEO LOZANO 1200', 'LAS JOYAS', 'GUANAJUATO', 'LEON', '37296',
  'ADMINISTRADORA', 'JEFA DE COMPRAS', '8 AÑOS', 'ING. RAUL MORA', '4777889900', 42000, 'Quincdenal',
  'BANORTE', '0123456789', 'CHEQUES', 35000, 42000, 39000, 38000, 36500, 'Titular', '4915 **** **** 2211',
  60000, 'BANORTE', 'CREDITO',
  'ALBERTO', 'HERNANDEZ', 'RUIZ', 'HERMANO', 'CALLE 5 DE MAYO 22, LEON', '4777120011',
  'ROSA', 'RUIZ', 'GARCIA', 'TIA', 'CALLE HIDALGO 8, LEON', '4777130022',
  'IRMA', 'LOPEZ', 'DIAZ', 'AV. LOPEZ MATEOS 510, LEON', '4777140033', '10 AÑOS',
  'PERSONA FISICA', 'JORGE', 'LUNA', 'PONS', 'LUPJ830701AB2', 'Masculino', DATE '1983-07-01', 'TRANSPORTES RUIZ',
  'GERENTE', 38000, 'Mensual', 'KIA', 'NUEVO', extract(year FROM current_date)::smallint, 26, 'RIO', 'L', 329900,
  65980, 9500, 263920, 8000, 0, 13.9, 7150.80, 48, 'TRADICIONAL', 'NO', 'NO', 18, '', 31,
  'RIO SEDAN LX TM', 'P', current_date - 1);
