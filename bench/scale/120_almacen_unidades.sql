-- Where each unit lies: its branch's warehouse, as the managers' approval lists read it.
\set ON_ERROR_STOP on

INSERT INTO v_unidade (tipovta, numinv1, numinv2, depcia)
SELECT u.tipovta, u.numinv1, u.numinv2, l.depcia
FROM v_unidad u JOIN v_locali l ON l.clave = u.localida
WHERE u.numinv2 > 100000;

INSERT INTO v_unidade (tipovta, numinv1, numinv2, depcia)
SELECT 'U', s.numinv1, s.numinv2, l.depcia
FROM v_usadas s JOIN v_locali l ON l.clave = s.localida
WHERE s.numinv2 > 100000;
