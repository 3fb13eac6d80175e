-- The unit dossier reads views that the suite's inventory and payables modules define: the
-- general data of a unit (v_datosgeneralesunidad), its purchase (v_datoscompras_unidades) and the
-- payables documents of that purchase (v_datoscartera_unidad). This database holds tables of the
-- same columns in their place, filled by whoever needs their rows (the tests), so that the
-- dossier reads them as it will read the views. Beside the key, any column may be Null, as the
-- views' may.

CREATE TABLE v_datosgeneralesunidad (
  tipovta         citext NOT NULL CHECK (char_length(tipovta) <= 1),
  numinv1         smallint NOT NULL,
  numinv2         integer NOT NULL,
  feasigna        date,
  ferecep         date,
  descpres        citext,
  desccext        citext,
  desccint        citext,
  transmi         citext CHECK (char_length(transmi) <= 1),
  nummotor        citext,
  numserie        citext,
  nomlocali       citext,
  estado          citext CHECK (char_length(estado) <= 1),
  marca           citext,
  tipounidad      citext,
  tipouni         citext,
  procedencia     citext,
  capacida        citext,
  tipocapaci      citext,
  cilindro        smallint,
  apliisan        citext,
  combustible     citext,
  clasific        citext,
  puertas         citext,
  interior        citext,
  descripmodconta citext,
  observac        text,
  ubicacion       citext,
  cveisan         citext,
  costoadic       numeric(19,4)
);
CREATE INDEX v_datosgeneralesunidad_unidad ON v_datosgeneralesunidad (tipovta, numinv1, numinv2);

CREATE TABLE v_datoscompras_unidades (
  tipovta           citext NOT NULL CHECK (char_length(tipovta) <= 1),
  numinv1           smallint NOT NULL,
  numinv2           integer NOT NULL,
  financiera        citext,
  preciobase        numeric(19,4),
  eq_opcional       numeric(19,4),
  sumad             numeric(19,4),
  acondicionamiento numeric(19,4),
  traslado          numeric(19,4),
  adic1 smallint, adic2 smallint, adic3 smallint, adic4 smallint, adic5 smallint,
  desc1 citext, desc2 citext, desc3 citext, desc4 citext, desc5 citext,
  pdis1 numeric(19,4), pdis2 numeric(19,4), pdis3 numeric(19,4), pdis4 numeric(19,4), pdis5 numeric(19,4),
  subtotal          numeric(19,4),
  piva              numeric(19,4),
  iva               numeric(19,4),
  total             numeric(19,4),
  tipoadq           citext,
  fechacompra       date
);
CREATE INDEX v_datoscompras_unidades_unidad ON v_datoscompras_unidades (tipovta, numinv1, numinv2);

-- Status "P" paid, "C" cancelled, "0" pending.
CREATE TABLE v_datoscartera_unidad (
  tipovta      citext NOT NULL CHECK (char_length(tipovta) <= 1),
  numinv1      smallint NOT NULL,
  numinv2      integer NOT NULL,
  serie        citext,
  cartera      citext,
  tipomov      citext,
  docto        citext,
  alfdoc       citext,
  totalpartida numeric(19,4),
  vencimto     date,
  pagado       numeric(19,4),
  status       citext CHECK (char_length(status) <= 1),
  fecha        date,
  totaimporte  numeric(19,4)
);
CREATE INDEX v_datoscartera_unidad_unidad ON v_datoscartera_unidad (tipovta, numinv1, numinv2);

-- The payments of payables documents, by the document they pay (cartera, movtipo, referencia,
-- docalf, serie) and the paying document (tipomov, docto, alfdoc).
CREATE TABLE p_abonos (
  cartera    citext NOT NULL DEFAULT '' CHECK (char_length(cartera) <= 3),
  movtipo    citext NOT NULL DEFAULT '',
  referencia integer NOT NULL DEFAULT 0,
  docalf     citext NOT NULL DEFAULT '',
  serie      citext NOT NULL DEFAULT '',
  tipomov    citext NOT NULL DEFAULT '',
  docto      citext NOT NULL DEFAULT '',
  alfdoc     citext NOT NULL DEFAULT '',
  fecha      date NOT NULL DEFAULT DATE '1980-01-01',
  pago       numeric(19,4) NOT NULL DEFAULT 0
);
CREATE INDEX p_abonos_documento ON p_abonos (cartera, movtipo, referencia, docalf, serie);
