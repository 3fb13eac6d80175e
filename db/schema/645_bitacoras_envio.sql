-- The makers' send logs: the plans (and their cancellations) waiting to be sent to Kia or
-- Hyundai (enviado 0) or sent (1). tipodocto "P" sale plan; tipo "P" the plan, "C" its
-- cancellation. A new plan of a Kia ("K") or Hyundai ("H") company gets its pending row.
CREATE TABLE v_kia_bitacora_envios (
  referencia  integer NOT NULL,
  tipodocto   citext NOT NULL DEFAULT 'P' CHECK (char_length(tipodocto) <= 1),
  tipo        citext NOT NULL DEFAULT 'P' CHECK (char_length(tipo) <= 1),
  enviado     smallint NOT NULL DEFAULT 0,
  PRIMARY KEY (referencia, tipodocto)
);

CREATE TABLE v_hyd_bitacora_envios (
  referencia  integer NOT NULL,
  tipodocto   citext NOT NULL DEFAULT 'P' CHECK (char_length(tipodocto) <= 1),
  tipo        citext NOT NULL DEFAULT 'P' CHECK (char_length(tipo) <= 1),
  enviado     smallint NOT NULL DEFAULT 0,
  PRIMARY KEY (referencia, tipodocto)
);
