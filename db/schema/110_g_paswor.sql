-- The suite's users. The password is the typed password scrambled byte by byte, so it may hold
-- any byte (NUL and apostrophe included): it is bytea and is compared byte for byte.
CREATE TABLE g_paswor (
  usuario    citext PRIMARY KEY CHECK (char_length(usuario) BETWEEN 1 AND 8),
  password   bytea NOT NULL DEFAULT ''::bytea,
  nivel      smallint NOT NULL DEFAULT 0,
  nombre     citext NOT NULL DEFAULT '',
  depto      citext NOT NULL DEFAULT '',
  depcia     citext NOT NULL DEFAULT '',
  telefono   citext NOT NULL DEFAULT '',
  email      citext NOT NULL DEFAULT '',
  perfil     citext NOT NULL DEFAULT '' CHECK (char_length(perfil) <= 2),
  modulos    citext,                                      -- may be NULL: no module
  fecalta    date NOT NULL DEFAULT current_date,          -- the password expires on this date
  vigencia   timestamp NOT NULL DEFAULT (current_date + 30),  -- the account expires on this date
  status     citext NOT NULL DEFAULT 'A' CHECK (char_length(status) <= 1),
  cumpleanos date NOT NULL DEFAULT DATE '1900-01-01',     -- 01/01/1900: no birth date on file
  alias      citext NOT NULL DEFAULT '',
  invitado   citext NOT NULL DEFAULT 'N' CHECK (char_length(invitado) <= 1)
);

-- User ids are compared without trailing blanks: they are stored without them, whoever writes.
CREATE FUNCTION g_paswor_recorta_usuario() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  NEW.usuario := rtrim(NEW.usuario);
  RETURN NEW;
END;
$$;

CREATE TRIGGER g_paswor_recorta_usuario
  BEFORE INSERT OR UPDATE OF usuario ON g_paswor
  FOR EACH ROW EXECUTE FUNCTION g_paswor_recorta_usuario();
