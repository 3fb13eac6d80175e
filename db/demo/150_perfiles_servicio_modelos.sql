-- Demo profiles of the suite (the access request offers the desk's from "10" on), the person who
-- signs access requests as C.S.A., the cash desk's first row with the company web service's
-- address (tests/support/soap_server.py on 8473, which scripts/run starts), the vehicle models of
-- the demo plans.

INSERT INTO g_perfiles (cve_perfil, descripcion, modulos) VALUES
  ('01', 'ADMINISTRADOR DEL SISTEMA', 'ADGSV'),
  ('02', 'GERENTE COMERCIAL', 'D'),
  ('05', 'GERENTE DE CREDITO', 'AD'),
  ('10', 'ASESOR DE VENTAS', 'D'),
  ('12', 'COORDINADOR DE PISO', 'DV'),
  ('15', 'ADMINISTRADOR DE VENTAS', 'D'),
  ('20', 'CAJERO', 'C'),
  ('70', 'SOPORTE DE SISTEMAS', 'ADGSV');

INSERT INTO o_responsables (resp2) VALUES ('MARTA RUIZ HERNANDEZ');

INSERT INTO c_numope (numope, desref, urlcfd, enviocfd, usuario) VALUES
  (1, 'CAJA GENERAL', 'http://127.0.0.1:8473/empresa/?wsdl', 'N', 'CAJA1');

INSERT INTO v_modelo (numero, clave, descrip, marca, tipo, proce, precio, costo) VALUES
  (26, 'RIO', 'RIO SEDAN LX TM', 'KIA', 'AUT', 'NAC', 329900, 301000),
  (26, 'K3', 'K3 SEDAN EX TA', 'KIA', 'AUT', 'NAC', 389900, 356000),
  (26, 'SPORTAGE', 'SPORTAGE SXL TA', 'KIA', 'CAM', 'IMP', 689900, 629000);
