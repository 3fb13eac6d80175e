-- Runs of taken six-digit customer keys: every number from `desde` to `hasta` is the key of a
-- customer (six digits, zeros in front). The triggers of procedures/467 keep it as a_client
-- changes; the registration (a_agrega_cliente) finds in it, in one look-up, the first free key
-- after a taken one, however long the run of keys after it. Runs side by side are joined when
-- their keys are written, but for those another open transaction is changing meanwhile: the
-- reading follows such a chain.
CREATE TABLE a_client_tramos (
  desde integer PRIMARY KEY,
  hasta integer NOT NULL CHECK (hasta >= desde)
);
CREATE INDEX a_client_tramos_hasta ON a_client_tramos (hasta);

-- The runs of the keys already there.
INSERT INTO a_client_tramos (desde, hasta)
SELECT min(n), max(n)
  FROM (SELECT n, n - row_number() OVER (ORDER BY n) AS g
          FROM (SELECT clave::text::integer AS n FROM a_client WHERE clave::text ~ '^[0-9]{6}$') k) x
 GROUP BY g;
