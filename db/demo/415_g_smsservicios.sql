-- The demo's SMS gateway account, at a loopback address (tests/support/sms_server.py on 8474,
-- which scripts/run starts).
INSERT INTO g_smsservicios (url, cuenta, usuario, clavesms) VALUES
  ('http://127.0.0.1:8474/sms/gateway', 'VELQUOR', 'ZENTROLIA', 'sms-demo');
