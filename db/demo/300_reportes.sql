-- Demo report menus: the audit menu DR11 of module "D" with two templates of the reports root's
-- Zentrolia folder and two exports, and a few recent reports of the demo users.

INSERT INTO g_reportes (modulo, menu, status, orden, reporte, descripcion, query) VALUES
  ('D', 'DR11', 'A', 1, 'Vigencia de Cuentas',
   'Cuentas de usuario con la fecha en que vencen su contraseña y su cuenta.', NULL),
  ('D', 'DR11', 'A', 2, 'Modulos y Versiones',
   'Módulos del grupo con la versión que publica cada uno.', NULL),
  ('D', 'DR11', 'A', 3, 'Usuarios en Excel',
   'Usuarios del sistema con su departamento, nivel, correo y vigencia, en una hoja de cálculo.',
   'SELECT usuario AS "Usuario", nombre AS "Nombre", depto AS "Departamento", nivel AS "Nivel",
           email AS "Correo", vigencia AS "Vigencia", status AS "Estado"
      FROM g_paswor
     ORDER BY usuario'),
  ('D', 'DR11', 'A', 4, 'Parametros en Excel',
   'Parámetros del grupo por módulo, en una hoja de cálculo.',
   'SELECT modulo AS "Modulo", numvariable AS "Numero", valornum AS "Valor", valtext AS "Texto",
           status AS "Estado"
      FROM g_parame
     ORDER BY modulo, numvariable'),
  ('D', 'DR11', 'B', 5, 'Bitacora Anterior', 'Reporte dado de baja.', NULL);

INSERT INTO g_reportesusuario (usuario, ruta, reporte, modulo, hits, ultimouso) VALUES
  ('VENTAS1', 'Zentrolia\ESP', 'Usuarios del Sistema', 'D', 4, localtimestamp - interval '2 days'),
  ('VENTAS1', 'zentrolia', 'Usuarios en Excel', 'D', 2, localtimestamp - interval '1 day'),
  ('ADMIN', 'zentrolia', 'Vigencia de Cuentas', 'D', 7, localtimestamp - interval '3 hours'),
  ('ADMIN', 'Zentrolia\ESP', 'Parametros del Sistema', 'D', 3, localtimestamp - interval '5 days'),
  ('ADMIN', 'zentrolia', 'Parametros en Excel', 'D', 1, localtimestamp - interval '6 days');
