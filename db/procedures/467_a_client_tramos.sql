-- The runs of taken customer keys (a_client_tramos) follow every insert, delete, change of key and
-- truncation of a_client. New keys join the runs just before and after them; a deleted key splits
-- the run it falls in. A run another open transaction is changing is left as it is (SKIP LOCKED):
-- a registration never waits for another desk's save, and the two runs side by side it leaves
-- are read as one.

-- The keys desde..hasta, all taken now, joined to the runs beside them.
CREATE FUNCTION a_client_tramos_une(p_desde integer, p_hasta integer) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_antes integer;
  v_despues integer;
BEGIN
  SELECT desde INTO v_antes FROM a_client_tramos WHERE hasta = p_desde - 1 FOR UPDATE SKIP LOCKED;
  SELECT hasta INTO v_despues FROM a_client_tramos WHERE desde = p_hasta + 1 FOR UPDATE SKIP LOCKED;
  IF v_despues IS NOT NULL THEN
    DELETE FROM a_client_tramos WHERE desde = p_hasta + 1;
  END IF;
  IF v_antes IS NOT NULL THEN
    UPDATE a_client_tramos SET hasta = coalesce(v_despues, p_hasta) WHERE desde = v_antes;
  ELSE
    INSERT INTO a_client_tramos (desde, hasta) VALUES (p_desde, coalesce(v_despues, p_hasta));
  END IF;
END;
$$;

-- The key number k, no longer taken, taken out of its run.
CREATE FUNCTION a_client_tramos_parte(p_numero integer) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_desde integer;
  v_hasta integer;
BEGIN
  DELETE FROM a_client_tramos WHERE desde <= p_numero AND hasta >= p_numero RETURNING desde, hasta INTO v_desde, v_hasta;
  IF FOUND THEN
    INSERT INTO a_client_tramos (desde, hasta) SELECT v_desde, p_numero - 1 WHERE p_numero > v_desde;
    INSERT INTO a_client_tramos (desde, hasta) SELECT p_numero + 1, v_hasta WHERE p_numero < v_hasta;
  END IF;
END;
$$;

-- The number of a six-digit key, or Null.
CREATE FUNCTION a_client_numero(p_clave citext) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_clave::text ~ '^[0-9]{6}$' THEN p_clave::text::integer END
$$;

-- The inserted rows' keys, as a whole statement's: a load of many customers is one run per
-- stretch of consecutive keys.
CREATE FUNCTION a_client_tramos_agrega() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_isla record;
BEGIN
  FOR v_isla IN
    SELECT min(n) AS desde, max(n) AS hasta
      FROM (SELECT n, n - row_number() OVER (ORDER BY n) AS g
              FROM (SELECT DISTINCT a_client_numero(clave) AS n FROM nuevas) k
             WHERE n IS NOT NULL) x
     GROUP BY g
     ORDER BY 1
  LOOP
    PERFORM a_client_tramos_une(v_isla.desde, v_isla.hasta);
  END LOOP;
  RETURN NULL;
END;
$$;

-- A deleted key, or the old key of a changed one, splits its run; the new key of a changed one
-- joins the runs beside it.
CREATE FUNCTION a_client_tramos_cambia() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_viejo integer := a_client_numero(OLD.clave);
  v_nuevo integer;
BEGIN
  IF v_viejo IS NOT NULL THEN
    PERFORM a_client_tramos_parte(v_viejo);
  END IF;
  IF TG_OP = 'UPDATE' THEN
    v_nuevo := a_client_numero(NEW.clave);
    IF v_nuevo IS NOT NULL AND NOT EXISTS (SELECT 1 FROM a_client_tramos WHERE desde <= v_nuevo AND hasta >= v_nuevo) THEN
      PERFORM a_client_tramos_une(v_nuevo, v_nuevo);
    END IF;
  END IF;
  RETURN NULL;
END;
$$;

CREATE FUNCTION a_client_tramos_vacia() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM a_client_tramos;
  RETURN NULL;
END;
$$;

CREATE TRIGGER a_client_tramos_agrega AFTER INSERT ON a_client
  REFERENCING NEW TABLE AS nuevas FOR EACH STATEMENT EXECUTE FUNCTION a_client_tramos_agrega();
CREATE TRIGGER a_client_tramos_quita AFTER DELETE ON a_client
  FOR EACH ROW EXECUTE FUNCTION a_client_tramos_cambia();
CREATE TRIGGER a_client_tramos_cambia AFTER UPDATE OF clave ON a_client
  FOR EACH ROW WHEN (OLD.clave IS DISTINCT FROM NEW.clave) EXECUTE FUNCTION a_client_tramos_cambia();
CREATE TRIGGER a_client_tramos_vacia AFTER TRUNCATE ON a_client
  FOR EACH STATEMENT EXECUTE FUNCTION a_client_tramos_vacia();
