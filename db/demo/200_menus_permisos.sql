-- Demo menu catalogue of the desk (module "D"), the users' menu permissions, the catalogue of
-- operation rights and a few granted rights.

INSERT INTO g_menus (cve_menu, descripcion, modulo) VALUES
  ('DC01', 'Catálogo de Agentes', 'D'),
  ('DC02', 'Catálogo de Modelos', 'D'),
  ('DC03', 'Catálogo de Colores', 'D'),
  ('DC04', 'Equipamiento de Unidades', 'D'),
  ('DC05', 'Lista de Precios', 'D'),
  ('DC06', 'Catálogo de Motivos', 'D'),
  ('DC07', 'Catálogo de Actividades', 'D'),
  ('DC08', 'Catálogo de Nivel de Influencia', 'D'),
  ('DC09', 'Catálogo de Fuentes de Información', 'D'),
  ('DC10', 'Catálogo de Status de Procesos de Prospección', 'D'),
  ('DC11', 'Catálogo de Otras Marcas', 'D'),
  ('DC12', 'Configuración de Grupos de Actividades', 'D'),
  ('DM02', 'Captura de Zentrolia', 'D'),
  ('DM03', 'Cancelación del Zentrolia', 'D'),
  ('DM04', 'Autorización Gerencia Comercial', 'D'),
  ('DM05', 'Autorización Gerencia de Crédito', 'D'),
  ('DM06', 'Catálogo de Prospectos', 'D'),
  ('DM07', 'Control de Documentos', 'D'),
  ('DM08', 'Pase de Salida y Ficha de Entrega', 'D'),
  ('DM09', 'Administración de Prospectos', 'D'),
  ('DM10', 'Agenda', 'D'),
  ('DM11', 'Consulta de Zentrolia', 'D'),
  ('DM12', 'Cédula de Clientes - Asesor', 'D'),
  ('DM13', 'Entrega de Unidades - Asesor', 'D'),
  ('DM14', 'Entrega de Unidades - Administrador de Ventas', 'D'),
  ('DM15', 'Zentrolias Pendientes de Envío', 'D'),
  ('DM16', 'Cédula de Clientes - Administrador de Ventas', 'D'),
  ('DR05', 'Impresión del Zentrolia', 'D'),
  ('DR06', 'Reporte de Zentrolia x Fecha', 'D'),
  ('DR07', 'Reporte de Zentrolia por Cliente', 'D'),
  ('DR09', 'Reportes Adicionales', 'D'),
  ('DR10', 'Reporte de Zentrolia x Localidad', 'D'),
  ('DR11', 'Reportes Auditoría', 'D'),
  ('I006', 'CRM', 'D'),
  ('MisReportes', 'Mis Reportes', 'D'),
  ('AC01', 'Catálogo de Clientes', 'A'),
  ('AM01', 'Movimientos de Cartera', 'A');

-- "Mis Reportes" for everybody (a row without user).
INSERT INTO g_permisos (usuario, menu) VALUES (NULL, 'MisReportes');

-- The administrator holds every menu of the desk.
INSERT INTO g_permisos (usuario, menu) SELECT 'ADMIN', cve_menu FROM g_menus WHERE modulo = 'D';

-- The salesperson: capture and follow-up of his plans, the CRM, identification and delivery as
-- advisor, his reports; no catalogues, no authorisation.
INSERT INTO g_permisos (usuario, menu) VALUES
  ('VENTAS1', 'DC05'), ('VENTAS1', 'I006'), ('VENTAS1', 'DM06'), ('VENTAS1', 'DM09'), ('VENTAS1', 'DM10'),
  ('VENTAS1', 'DM02'), ('VENTAS1', 'DM11'), ('VENTAS1', 'DR05'), ('VENTAS1', 'DM03'), ('VENTAS1', 'DR06'),
  ('VENTAS1', 'DM12'), ('VENTAS1', 'DM13'), ('VENTAS1', 'DR09');

-- The sales manager: catalogues, sales authorisation, the sales administrator's items, reports.
INSERT INTO g_permisos (usuario, menu) VALUES
  ('GTEVTAS', 'DC01'), ('GTEVTAS', 'DC02'), ('GTEVTAS', 'DC03'), ('GTEVTAS', 'DC04'), ('GTEVTAS', 'DC05'),
  ('GTEVTAS', 'DC06'), ('GTEVTAS', 'DC07'), ('GTEVTAS', 'DC08'), ('GTEVTAS', 'DC09'), ('GTEVTAS', 'DC10'),
  ('GTEVTAS', 'DC11'), ('GTEVTAS', 'DC12'), ('GTEVTAS', 'I006'), ('GTEVTAS', 'DM09'), ('GTEVTAS', 'DM11'),
  ('GTEVTAS', 'DM04'), ('GTEVTAS', 'DM15'), ('GTEVTAS', 'DM14'), ('GTEVTAS', 'DM16'), ('GTEVTAS', 'DM07'),
  ('GTEVTAS', 'DR06'), ('GTEVTAS', 'DR07'), ('GTEVTAS', 'DR09'), ('GTEVTAS', 'DR10'), ('GTEVTAS', 'DR11');

-- The credit manager: credit authorisation and the plan reports.
INSERT INTO g_permisos (usuario, menu) VALUES
  ('GTECRED', 'DM05'), ('GTECRED', 'DM11'), ('GTECRED', 'DR06'), ('GTECRED', 'DR07'), ('GTECRED', 'DR09'),
  ('GTECRED', 'DR10'), ('GTECRED', 'DR11'), ('GTECRED', 'AC01'), ('GTECRED', 'AM01');

-- Profiles' template menus.
INSERT INTO g_detallesperf (perfil, menu) VALUES
  ('10', 'DM02'), ('10', 'DM03'), ('10', 'DM06'), ('10', 'DM09'), ('10', 'DM10'), ('10', 'DM11'), ('10', 'I006'),
  ('02', 'DM04'), ('02', 'DM11'), ('02', 'DR06'), ('02', 'DR07'), ('02', 'DR10'),
  ('05', 'DM05'), ('05', 'DM11'), ('05', 'DR06');

-- Operation rights of the desk and who holds them.
INSERT INTO g_eventos (codigo, descrip, modulo) VALUES
  (341, 'ENVIO DE SMS A PROSPECTOS', 'D'),
  (348, 'VENTA DE USADO BAJO COSTO (CREDITO)', 'D'),
  (911, 'CAMBIO DE DATOS DE PERSONAL', 'D'),
  (990, 'ALTA DE USUARIOS', 'D'),
  (991, 'CAMBIO DE USUARIOS', 'D'),
  (992, 'BAJA DE PERSONAL', 'D'),
  (994, 'VENTA DE USADO BAJO COSTO (VENTAS)', 'D'),
  (1100, 'PLAN SIN RECIBOS DE CAJA', 'D');

INSERT INTO g_autoriza (codigo, usuario, modulo, referencia) VALUES
  (994, 'GTEVTAS', 'D', ''),
  (341, 'GTEVTAS', 'D', ''),
  (341, 'VENTAS1', 'D', ''),
  (348, 'GTECRED', 'D', ''),
  (1100, 'GTEVTAS', 'D', '');
