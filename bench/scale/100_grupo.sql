-- Ten years of a group of dealerships, grown on the demo database by bench/make-scale (psql
-- variable :factor; 1 is the full size). Every row is written through the tables' own defaults,
-- checks and triggers; keys follow the demo's, above them. Dates run back from the server's date.
-- Numbers are drawn from a hash of the row's number, so that the same factor makes the same rows.
\set ON_ERROR_STOP on

SELECT greatest(round(1000000 * :factor), 2000)::int AS n_planes,
       greatest(round(200000 * :factor), 400)::int AS n_prospectos,
       greatest(round(250000 * :factor), 500)::int AS n_procesos,
       greatest(round(100000 * :factor), 200)::int AS n_clientes,
       greatest(round(50000 * :factor), 100)::int AS n_unidades,
       greatest(round(200000 * :factor), 400)::int AS n_cotizaciones,
       greatest(round(4000 * :factor), 40)::int AS n_pendientes
\gset

-- A number from 0 to 999,999 drawn from (row, stream).
CREATE FUNCTION pg_temp.h(i bigint, k integer) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT abs(hashint8(i * 131 + k) % 1000000)::integer $$;

CREATE FUNCTION pg_temp.pila(i bigint) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT (ARRAY['JUAN', 'MARÍA', 'JOSÉ', 'LUIS', 'CARLOS', 'ANA', 'JORGE', 'LAURA', 'MIGUEL', 'SOFÍA',
                'PEDRO', 'ELENA', 'RICARDO', 'PATRICIA', 'FERNANDO', 'GABRIELA', 'ALEJANDRO', 'DANIELA',
                'JAVIER', 'VERÓNICA', 'ROBERTO', 'MÓNICA', 'FRANCISCO', 'ADRIANA', 'ANTONIO', 'CLAUDIA',
                'MANUEL', 'LETICIA', 'RAÚL', 'ROSA', 'SERGIO', 'BEATRIZ', 'ARTURO', 'SILVIA', 'HÉCTOR',
                'NORMA', 'ENRIQUE', 'YOLANDA', 'JESÚS', 'LUCÍA', 'JUAN CARLOS', 'MARÍA JOSÉ'])
         [1 + pg_temp.h(i, 1) % 42]
$$;

CREATE FUNCTION pg_temp.apellido(i bigint, k integer) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT (ARRAY['GARCÍA', 'HERNÁNDEZ', 'MARTÍNEZ', 'LÓPEZ', 'GONZÁLEZ', 'PÉREZ', 'RODRÍGUEZ', 'SÁNCHEZ',
                'RAMÍREZ', 'CRUZ', 'FLORES', 'GÓMEZ', 'MORALES', 'VÁZQUEZ', 'JIMÉNEZ', 'REYES', 'DÍAZ',
                'TORRES', 'GUTIÉRREZ', 'RUIZ', 'MENDOZA', 'AGUILAR', 'ORTIZ', 'CASTILLO', 'MORENO',
                'ROMERO', 'ÁLVAREZ', 'CHÁVEZ', 'RIVERA', 'JUÁREZ', 'RAMOS', 'DOMÍNGUEZ', 'HERRERA',
                'MEDINA', 'CASTRO', 'VARGAS', 'GUZMÁN', 'VELÁZQUEZ', 'MUÑOZ', 'ROJAS', 'OROZCO',
                'CONTRERAS', 'SALAZAR', 'LUNA', 'ORTEGA', 'GUERRERO', 'ESTRADA', 'BAUTISTA', 'CORTÉS',
                'SOTO', 'ALVARADO', 'ESPINOZA', 'LARA', 'ÁVILA', 'RÍOS', 'CERVANTES', 'SILVA', 'DELGADO',
                'VEGA', 'NÚÑEZ', 'PEÑA', 'IBARRA', 'O''FARRILL', 'DE LA GARZA'])
         [1 + pg_temp.h(i, k) % 64]
$$;

-- A customer's or prospect's whole name; one in twelve customers is a company.
CREATE FUNCTION pg_temp.persona(i bigint) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT pg_temp.pila(i) || ' ' || pg_temp.apellido(i, 2) || ' ' || pg_temp.apellido(i, 3)
$$;
CREATE FUNCTION pg_temp.empresa(i bigint) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$ SELECT pg_temp.h(i, 4) % 12 = 0 $$;
CREATE FUNCTION pg_temp.razon(i bigint) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN pg_temp.empresa(i)
              THEN (ARRAY['TRANSPORTES', 'CONSTRUCTORA', 'COMERCIALIZADORA', 'SERVICIOS', 'AGRÍCOLA'])
                     [1 + pg_temp.h(i, 5) % 5] || ' ' || pg_temp.apellido(i, 2) || ', S.A. DE C.V.'
              ELSE pg_temp.persona(i) END
$$;
CREATE FUNCTION pg_temp.clave_cliente(c bigint) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT lpad((1000 + c)::text, 6, '0') $$;

-- ---- 50 branches, 500 salespeople (ten a branch), their sign-ins.
INSERT INTO v_locali (clave, descrip, abre, status, caja, depcia, empresa, tipoloc, piva, forma, gtevent, gtecred)
SELECT b, 'AUTOMOTRIZ VELQUOR SUCURSAL ' || b, 'S' || b, 'A', b, l.depcia, l.empresa, 'P', l.piva, l.forma,
       l.gtevent, l.gtecred
FROM generate_series(4, 50) b CROSS JOIN (SELECT * FROM v_locali WHERE clave = 1) l;

INSERT INTO v_agente (nume, nombre, base, iniciale, usuario, status, alias)
SELECT 100 + a, pg_temp.persona(5000000 + a), 'S', 'AG' || a, 'AGT' || a, CASE WHEN a % 25 = 0 THEN 'B' ELSE 'A' END,
       'AGT' || a
FROM generate_series(0, 499) a;

-- The salesperson of plan (or prospect) i, and his branch.
CREATE FUNCTION pg_temp.agente(i bigint) RETURNS smallint
LANGUAGE sql IMMUTABLE AS $$ SELECT (100 + pg_temp.h(i, 6) % 500)::smallint $$;
CREATE FUNCTION pg_temp.sucursal(agente smallint) RETURNS smallint
LANGUAGE sql IMMUTABLE AS $$ SELECT (1 + (agente - 100) % 50)::smallint $$;

-- ---- Customers: keys 001001 on, registered over ten years.
INSERT INTO a_client (clave, razon, apepat, apemat, nombre, rfc, tipopers, fecalt, direccio, ciudad, estado, cp,
                      colonia, telcasa, email, usuario, stat, pais)
SELECT pg_temp.clave_cliente(c), pg_temp.razon(c),
       CASE WHEN pg_temp.empresa(c) THEN '' ELSE pg_temp.apellido(c, 2) END,
       CASE WHEN pg_temp.empresa(c) THEN '' ELSE pg_temp.apellido(c, 3) END,
       CASE WHEN pg_temp.empresa(c) THEN '' ELSE pg_temp.pila(c) END,
       upper(substr(translate(pg_temp.apellido(c, 2), 'ÁÉÍÓÚÑ'' ', 'AEIOUXXX'), 1, 2)
             || substr(translate(pg_temp.apellido(c, 3), 'ÁÉÍÓÚÑ'' ', 'AEIOUXXX'), 1, 1)
             || substr(translate(pg_temp.pila(c), 'ÁÉÍÓÚÑ ', 'AEIOUXX'), 1, CASE WHEN pg_temp.empresa(c) THEN 0 ELSE 1 END))
         || to_char(date '1950-01-01' + pg_temp.h(c, 7) % 18000, 'YYMMDD') || lpad((c % 1000)::text, 3, '0'),
       CASE WHEN pg_temp.empresa(c) THEN 'M' ELSE 'F' END,
       current_date - (3650 - c * 3650 / :n_clientes)::int,
       'CALLE ' || (1 + c % 400) || ' NUM ' || (1 + c % 97), 'LEON', 'GUANAJUATO', lpad((37000 + c % 999)::text, 5, '0'),
       'CENTRO', '477' || lpad((c % 10000000)::text, 7, '0'), 'cliente' || c || '@correo.mx', 'VENTAS1', 'A', 'MEXICO'
FROM generate_series(1, :n_clientes) c;

-- ---- Prospects: folios 100001 on, each of a salesperson, registered over ten years.
INSERT INTO v_prospecto (folio, apellido_paterno, apellido_materno, nombre_pila, n_nombre, sexo, calle, colonia,
                         ciudad, cp, estado, telefono1, celular, e_mail, c_promotor, c_status, idfuente, fechaalta,
                         dato2, fechaactualizado)
SELECT 100000 + p, pg_temp.apellido(2000000 + p, 2), pg_temp.apellido(2000000 + p, 3), pg_temp.pila(2000000 + p),
       pg_temp.persona(2000000 + p), CASE WHEN p % 2 = 0 THEN 'F' ELSE 'M' END, 'CALLE ' || (1 + p % 300), 'CENTRO',
       'LEON', '37000', 'GUANAJUATO', '477' || lpad((p % 10000000)::text, 7, '0'), lpad((p % 10000000)::text, 10, '5'),
       'prospecto' || p || '@correo.mx', pg_temp.agente(2000000 + p), 'P', 1 + p % 4,
       current_date - (3650 - p::bigint * 3650 / :n_prospectos)::int, 'P' || pg_temp.agente(2000000 + p),
       current_date - (3650 - p::bigint * 3650 / :n_prospectos)::int
FROM generate_series(1, :n_prospectos) p;
SELECT setval(pg_get_serial_sequence('v_prospecto', 'folio'), (SELECT max(folio) FROM v_prospecto));

-- ---- Sales processes (one a prospect, a second for the first quarter), four agenda rows each.
INSERT INTO v_procesoprospeccion (idproceso, fechaini, fechater, idgrupo, idagente, idprospecto, idstatusp, idmotivo,
                                  idmarca, idnivel, comentarios)
SELECT 1000 + k, x.alta + (k / :n_prospectos) * 30,
       CASE WHEN x.alta < current_date - 120 THEN x.alta + 60 ELSE DATE '1900-01-01' END,
       1, x.c_promotor, x.folio,
       CASE WHEN x.alta < current_date - 120 THEN 2 ELSE 1 + pg_temp.h(k, 8) % 5 END,
       CASE WHEN x.alta < current_date - 120 THEN 1 ELSE 0 END, 0, 1 + k % 3, 'SEGUIMIENTO DE PISO'
FROM generate_series(0, :n_procesos - 1) k
CROSS JOIN LATERAL (SELECT folio, c_promotor, least(fechaalta, current_date - 30 * (k / :n_prospectos)) AS alta
                    FROM v_prospecto WHERE folio = 100001 + k % :n_prospectos) x;
SELECT setval(pg_get_serial_sequence('v_procesoprospeccion', 'idproceso'), (SELECT max(idproceso) FROM v_procesoprospeccion));

INSERT INTO v_agenda (idproceso, orden, idactividad, fechapro, horapro, fechater, horater, comentarios, status, tipo)
SELECT p.idproceso, o, o, p.fechaini + 7 * (o - 1), TIME '10:00',
       CASE WHEN p.fechaini + 7 * (o - 1) < current_date THEN p.fechaini + 7 * (o - 1) ELSE DATE '1900-01-01' END,
       TIME '10:30', CASE WHEN p.fechaini + 7 * (o - 1) < current_date THEN 'ATENDIDO' END,
       CASE WHEN p.fechaini + 7 * (o - 1) < current_date THEN 'R' ELSE 'P' END, 'A'
FROM v_procesoprospeccion p CROSS JOIN generate_series(1, 4) o
WHERE p.idproceso > 1000;

-- ---- Plans: numbers 100001 on, one every few minutes over ten years, the newest last. Most are
-- invoiced ("F") or cancelled ("K"); the newest few thousand wait for the sales approval ("P"), for
-- the credit approval ("V") or for their invoice ("C").
-- One in five sells a used unit. Each plan sells a unit of its own, numbered as the plan (new:
-- 1-number, used: 2-number).
CREATE TEMP TABLE plan_g AS
SELECT g, 100000 + g AS numope,
       current_date - ((:n_planes - g)::bigint * 3650 / :n_planes)::int AS fechaop,
       CASE WHEN g > :n_planes - :n_pendientes THEN (ARRAY['P', 'V', 'C'])[1 + g % 3]
            WHEN pg_temp.h(g, 9) % 1000 < 718 THEN 'F' ELSE 'K' END AS status,
       CASE WHEN pg_temp.h(g, 10) % 5 = 0 THEN 'U' ELSE 'N' END AS tipovta,
       1 + pg_temp.h(g, 11) % :n_clientes AS cliente,
       pg_temp.agente(g) AS agente,
       CASE WHEN pg_temp.h(g, 12) % 10 < 6 THEN 100001 + pg_temp.h(g, 13) % :n_prospectos ELSE 0 END AS prospecto
FROM generate_series(1, :n_planes) g;

CREATE FUNCTION pg_temp.serie(tipovta text, g bigint) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN tipovta = 'U' THEN 'KNADN512AL' ELSE (ARRAY['3KPA24AD5S', 'KNDPM3AC5S', '3KPF24AD9R'])[1 + g % 3] END
         || lpad(g::text, 7, '0')
$$;

INSERT INTO v_zentrolia (numope, nombre, clave, direccion, ciudad, rfc, cp, tel, numserie, motor, color, modelo, paquete,
                         marca, nummod, alfmod, tipovta, numinv1, numinv2, localida, agente, idprospecto, status, fechaop,
                         tipope, plista, contado, totpagos, enganche, tipcli, c_metodopago, c_usocfdi, estado, pais)
SELECT p.numope, c.razon, c.clave, c.direccio, c.ciudad, c.rfc, c.cp, c.telcasa, pg_temp.serie(p.tipovta, p.g),
       'M' || p.g, (ARRAY['BLANCO', 'NEGRO', 'ROJO', 'GRIS', 'AZUL'])[1 + p.g % 5],
       CASE WHEN p.tipovta = 'U' THEN 'FORTE' ELSE m.descrip END, CASE WHEN p.tipovta = 'U' THEN '' ELSE 'LX' END,
       'KIA', CASE WHEN p.tipovta = 'U' THEN 0 ELSE m.numero END, CASE WHEN p.tipovta = 'U' THEN '' ELSE m.clave END,
       p.tipovta, CASE WHEN p.tipovta = 'U' THEN 2 ELSE 1 END, p.numope, pg_temp.sucursal(p.agente), p.agente, p.prospecto,
       p.status, p.fechaop, 1 + p.g % 3, 350000 + p.g % 200000, 350000 + p.g % 200000, 50000, 50000, 'F', 'PUE', 'G01',
       'GUANAJUATO', 'MEXICO'
FROM plan_g p
JOIN a_client c ON c.clave = pg_temp.clave_cliente(p.cliente)
JOIN (SELECT row_number() OVER (ORDER BY clave) - 1 AS n, numero, clave, descrip FROM v_modelo) m ON m.n = p.g % 3;
SELECT setval(pg_get_serial_sequence('v_zentrolia', 'numope'), (SELECT max(numope) FROM v_zentrolia));

-- ---- Units: those of the newest plans (new ones in v_unidad, used ones in v_usadas), sold but
-- for the still open plans'.
INSERT INTO v_unidad (tipovta, numinv1, numinv2, numserie, nummotor, nummod, cvemod, presenta, descpres, cvecext,
                      desccext, cvecint, desccint, estado, localida, transmi, ferecep, fepedido, feventa, feasigna,
                      numfactu, p_basev, totalv, piva)
SELECT 'N', 1, z.numinv2, z.numserie, z.motor, z.nummod, z.alfmod, 'L', z.modelo, 'BLA', z.color, 'NEG', 'NEGRO',
       CASE WHEN z.status = 'F' THEN 'F' WHEN z.status = 'K' THEN 'A' ELSE 'R' END, z.localida, 'M',
       z.fechaop - 30, z.fechaop - 60, CASE WHEN z.status = 'F' THEN z.fechaop + 7 ELSE DATE '1980-01-01' END,
       z.fechaop, CASE WHEN z.status = 'F' THEN z.numope ELSE 0 END, z.plista, z.plista, 16
FROM v_zentrolia z
WHERE z.numope > 100000 + :n_planes - :n_unidades AND z.tipovta = 'N';

INSERT INTO v_usadas (numinv1, numinv2, ferecep, descrip1, colext, colint, tipouni, transmi, nummotor, numserie, localida,
                      costo)
SELECT 2, z.numinv2, z.fechaop - 30, 'FORTE SEDAN ' || (2015 + z.numinv2 % 9), z.color, 'NEGRO', 'A', 'M', z.motor,
       z.numserie, z.localida, 180000
FROM v_zentrolia z
WHERE z.numope > 100000 + :n_planes - :n_unidades AND z.tipovta = 'U';

-- ---- Unit invoices: one for each invoiced plan, a week after it; one in fifty cancelled.
-- Delivered a month on but for the last month's.
INSERT INTO v_fact_f (factura, localida, tipovta, numinv1, numinv2, serie, cfd, fecha, status, entregado, fechaentrega,
                      foliofiscal, numplan, fechacan, motivocan, autorizo)
SELECT z.numope, z.localida, z.tipovta, z.numinv1, z.numinv2, 'S' || z.localida, md5(z.numope::text),
       least(z.fechaop + 7, current_date),
       CASE WHEN z.numope % 50 = 0 THEN 'C' ELSE 'F' END,
       CASE WHEN z.fechaop + 7 < current_date - 30 AND z.numope % 50 <> 0 THEN 'S' ELSE 'N' END,
       CASE WHEN z.fechaop + 7 < current_date - 30 AND z.numope % 50 <> 0 THEN z.fechaop + 10 END,
       'S' || z.localida || '-' || z.numope, z.numope,
       CASE WHEN z.numope % 50 = 0 THEN least(z.fechaop + 9, current_date) END,
       CASE WHEN z.numope % 50 = 0 THEN 'ERROR EN EL NOMBRE DEL CLIENTE' ELSE '' END,
       CASE WHEN z.numope % 50 = 0 THEN 'GTEVTAS' ELSE '' END
FROM v_zentrolia z
WHERE z.numope > 100000 AND z.status = 'F';

-- Exit passes: every delivered unit's, and half the units invoiced in the last month.
INSERT INTO v_pasesalida (tipovta, numinv1, numinv2, fechapase, zentrolia, fechaplan, numfac, fechafac, tipocred,
                          tipoope, gtecredito, gteventas, status)
SELECT f.tipovta, f.numinv1, f.numinv2, coalesce(f.fechaentrega, f.fecha), f.numplan, z.fechaop, f.factura, f.fecha, 'F',
       'R', 'ELENA TORRES VEGA', 'JORGE RAMIREZ SOTO', CASE WHEN f.entregado = 'S' THEN 'A' ELSE 'P' END
FROM v_fact_f f JOIN v_zentrolia z ON z.numope = f.numplan
WHERE f.numplan > 100000 AND f.status = 'F' AND (f.entregado = 'S' OR f.factura % 2 = 0);

-- ---- Cash desk: each plan's down payment, a receipt of its branch's cash desk two days before the
-- plan, applied to it (but for the cancelled plans', given back to the cash desk).
INSERT INTO c_movdia (fecha, cajero, operacio, recibo, cliente, importe, observ, refer, anticipoap)
SELECT z.fechaop - 2, z.localida, z.numope, z.numope, z.clave, z.enganche, 'ANTICIPO ' || z.modelo, '',
       CASE WHEN z.status = 'K' THEN 'N' ELSE 'S' END
FROM v_zentrolia z
WHERE z.numope > 100000;

INSERT INTO v_zentrolia_ant (numope, clacli, partida, numficha, importe, tipopago, cajero, fecha, tipomov, observ,
                             anticipo, concepto)
SELECT z.numope, z.clave, 1, z.numope, z.enganche, 'EF', z.localida, z.fechaop - 2, 'AN', '', 'S', 'ANTICIPO'
FROM v_zentrolia z
WHERE z.numope > 100000 AND z.status <> 'K';

-- ---- Quotations: folios 1001 on, over ten years, to prospects of the salesperson.
INSERT INTO v_cotiza_e (folio, localidad, idagente, fecha, vigencia, idprospecto, nombre, direccion, colonia, ciudad,
                        estado, cp, telefono, status, tipounidad, presnume, presalfa, presenta, color_e, preciobase,
                        totalunidad, totalcotizacion, piva, planventa, idproceso)
SELECT 1000 + q, pg_temp.sucursal(p.c_promotor), p.c_promotor, d.fecha, d.fecha + 15, p.folio, p.n_nombre, p.calle,
       p.colonia, p.ciudad, p.estado, p.cp, p.telefono1, CASE WHEN d.fecha < current_date - 15 THEN 'C' ELSE 'E' END,
       'N', m.numero, m.clave, 'L', 'BLA', 300000, 348000, 348000, 16, 1, 0
FROM generate_series(1, :n_cotizaciones) q
CROSS JOIN LATERAL (SELECT current_date - (3650 - q::bigint * 3650 / :n_cotizaciones)::int AS fecha) d
JOIN v_prospecto p ON p.folio = 100001 + pg_temp.h(q, 14) % :n_prospectos
JOIN (SELECT row_number() OVER (ORDER BY clave) - 1 AS n, numero, clave FROM v_modelo) m ON m.n = q % 3;
SELECT setval(pg_get_serial_sequence('v_cotiza_e', 'folio'), (SELECT max(folio) FROM v_cotiza_e));
