-- Notices to Kia still waiting for the gateway: plan 1001 (new unit) and the cancellation of
-- plan 1002 (used unit), listed by "Zentrolias Pendientes de Envío".
INSERT INTO v_kia_bitacora_envios (referencia, tipodocto, tipo, enviado) VALUES
  (1001, 'P', 'P', 0),
  (1002, 'P', 'C', 0);
