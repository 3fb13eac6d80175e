-- The text import: its menu item "Importar Prospectos", held by the administrator, and company 1's
-- distributor letter "G", with which the import loads prospects (the letters of the makers'
-- notices are "K" and "H", so the demo company still notifies no maker). The run command puts a
-- sample prospect file in the working folder (db/demo/importacion/prospectos.csv).
INSERT INTO g_menus (cve_menu, descripcion, modulo) VALUES ('mnu_importar', 'Importar Prospectos', 'D');
INSERT INTO g_permisos (usuario, menu) VALUES ('ADMIN', 'mnu_importar');

UPDATE daempres SET tipdis = 'G' WHERE compania = 1;
