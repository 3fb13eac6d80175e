-- The SMS gateway of the installation: its service address and the account the prospect contact
-- window logs in with. Only the first row is read. The address may be Null (the gateway client
-- then refuses to start).
CREATE TABLE g_smsservicios (
  url      text DEFAULT '',
  cuenta   citext NOT NULL DEFAULT '',
  usuario  citext NOT NULL DEFAULT '',
  clavesms text NOT NULL DEFAULT ''
);
