-- The Kia notices still waiting for the gateway (enviado 0): the re-send window lists only
-- these, a handful among every plan ever sent.
CREATE INDEX v_kia_bitacora_envios_pendientes ON v_kia_bitacora_envios (referencia) WHERE enviado = 0;
