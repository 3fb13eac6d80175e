-- Menu permissions and operation rights of the suite's users.
--
-- g_menus: the menu catalogue, one row per permission code of a module's menu. For module "D"
-- the codes are the names of the main window's menu items.
CREATE TABLE g_menus (
  cve_menu    citext PRIMARY KEY,
  descripcion citext NOT NULL DEFAULT '',
  modulo      citext NOT NULL DEFAULT '' CHECK (char_length(modulo) <= 1)
);

-- One row per menu granted to a user; a row without user grants the menu to every user. Rows
-- may repeat. Inserted by position (user, menu): the column order is fixed.
CREATE TABLE g_permisos (
  usuario citext CHECK (char_length(usuario) <= 8),  -- NULL: every user
  menu    citext NOT NULL
);
CREATE INDEX g_permisos_usuario ON g_permisos (usuario, menu);
CREATE INDEX g_permisos_menu ON g_permisos (menu);

-- The template menu lists of the user profiles.
CREATE TABLE g_detallesperf (
  perfil citext NOT NULL CHECK (char_length(perfil) <= 2),
  menu   citext NOT NULL
);
CREATE INDEX g_detallesperf_perfil ON g_detallesperf (perfil);

-- The catalogue of operation rights of each module.
CREATE TABLE g_eventos (
  codigo  smallint NOT NULL,
  descrip citext NOT NULL DEFAULT '',
  modulo  citext NOT NULL DEFAULT '' CHECK (char_length(modulo) <= 1)
);
CREATE INDEX g_eventos_modulo ON g_eventos (modulo, codigo);

-- One row per operation right granted to a user. Inserted by position (code, user, module,
-- reference): the column order is fixed.
CREATE TABLE g_autoriza (
  codigo     smallint NOT NULL,
  usuario    citext CHECK (char_length(usuario) <= 8),  -- NULL: every user, where a reader says so
  modulo     citext NOT NULL DEFAULT '' CHECK (char_length(modulo) <= 1),
  referencia citext NOT NULL DEFAULT ''
);
CREATE INDEX g_autoriza_usuario ON g_autoriza (usuario, codigo);

-- A user's status for one warehouse of one module.
CREATE TABLE g_permisos_almacen (
  modulo  citext NOT NULL CHECK (char_length(modulo) <= 1),
  usuario citext NOT NULL CHECK (char_length(usuario) <= 8),
  almacen smallint NOT NULL,
  status  citext NOT NULL
);
CREATE INDEX g_permisos_almacen_clave ON g_permisos_almacen (modulo, usuario, almacen);

-- User ids and menu codes are compared without trailing blanks: they are stored without them,
-- whoever writes.
CREATE FUNCTION g_permisos_recorta() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  NEW.usuario := rtrim(NEW.usuario);
  NEW.menu := rtrim(NEW.menu);
  RETURN NEW;
END;
$$;
CREATE TRIGGER g_permisos_recorta BEFORE INSERT OR UPDATE ON g_permisos
  FOR EACH ROW EXECUTE FUNCTION g_permisos_recorta();

CREATE FUNCTION g_autoriza_recorta() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  NEW.usuario := rtrim(NEW.usuario);
  RETURN NEW;
END;
$$;
CREATE TRIGGER g_autoriza_recorta BEFORE INSERT OR UPDATE ON g_autoriza
  FOR EACH ROW EXECUTE FUNCTION g_autoriza_recorta();
