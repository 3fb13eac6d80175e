-- Salespeople, each tied to a program user. SELECT * readers take the first two columns by
-- position (number, name): the column order is fixed.
CREATE TABLE v_agente (
  nume     smallint PRIMARY KEY,                   -- 0: not configured as a salesperson
  nombre   citext NOT NULL DEFAULT '',
  base     citext NOT NULL DEFAULT '',
  descuen  real NOT NULL DEFAULT 0,
  iniciale citext NOT NULL DEFAULT '',
  usuario  citext NOT NULL DEFAULT '' CHECK (char_length(usuario) <= 8),
  promotor citext NOT NULL DEFAULT '',
  status   citext NOT NULL DEFAULT 'A' CHECK (char_length(status) <= 1),  -- "A" active, "B" deactivated
  alias    citext NOT NULL DEFAULT '',
  mysales  citext NOT NULL DEFAULT ''
);
CREATE INDEX v_agente_usuario ON v_agente (usuario);

CREATE FUNCTION v_agente_recorta_usuario() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  NEW.usuario := rtrim(NEW.usuario);
  RETURN NEW;
END;
$$;
CREATE TRIGGER v_agente_recorta_usuario BEFORE INSERT OR UPDATE OF usuario ON v_agente
  FOR EACH ROW EXECUTE FUNCTION v_agente_recorta_usuario();
