-- The salespeople of the group sign in: each a user of his own (as the demo's salesperson) with the
-- desk's access to the branches' warehouse, so that the lists by salesperson offer them.
\set ON_ERROR_STOP on

CREATE TEMP TABLE usuarios AS
SELECT p.*, a.usuario AS su_usuario, a.nombre AS su_nombre
FROM g_paswor p CROSS JOIN v_agente a
WHERE p.usuario = 'VENTAS1' AND a.nume >= 100;
UPDATE usuarios SET usuario = su_usuario, nombre = su_nombre;
ALTER TABLE usuarios DROP COLUMN su_usuario, DROP COLUMN su_nombre;
INSERT INTO g_paswor SELECT * FROM usuarios;

INSERT INTO g_accesos (usuario, modulo, almacen, status)
SELECT a.usuario, 'D', l.depcia, 'A'
FROM v_agente a JOIN v_locali l ON l.clave = 1 + (a.nume - 100) % 50
WHERE a.nume >= 100;

-- Each salesperson's promoter code, which his prospects carry in dato2.
UPDATE v_agente SET promotor = 'P' || nume WHERE nume >= 100;

-- The group asks every plan for its prospect: the plan editor shows its prospect picker.
UPDATE v_parame SET reqprospecto = 'S';
