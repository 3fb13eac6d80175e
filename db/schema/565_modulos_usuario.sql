-- The staff tables of the suite's other modules in which a user of the desk may also hold a row,
-- by his user id: parts salespeople (r_agente, the id in almacen), workshop staff (s_person, the
-- id in clave) and finance operators (f_agente); the cashiers are the core's c_numope. The
-- employee window shows which of them name the employee's user and, when the employee is
-- blocked or leaves, sets the first two to status 'B' (with the user table and v_agente).

CREATE TABLE r_agente (
  almacen citext NOT NULL DEFAULT '' CHECK (char_length(almacen) <= 8),  -- the agent's user id
  status  citext NOT NULL DEFAULT 'A' CHECK (char_length(status) <= 1)
);
CREATE INDEX r_agente_almacen ON r_agente (almacen);
CREATE TRIGGER r_agente_recorta BEFORE INSERT OR UPDATE OF almacen ON r_agente
  FOR EACH ROW EXECUTE FUNCTION recorta_usuario('almacen');

CREATE TABLE s_person (
  clave  citext NOT NULL DEFAULT '' CHECK (char_length(clave) <= 8),  -- the staff member's user id
  status citext NOT NULL DEFAULT 'A' CHECK (char_length(status) <= 1)
);
CREATE INDEX s_person_clave ON s_person (clave);
CREATE TRIGGER s_person_recorta BEFORE INSERT OR UPDATE OF clave ON s_person
  FOR EACH ROW EXECUTE FUNCTION recorta_usuario('clave');

CREATE TABLE f_agente (
  usuario citext NOT NULL DEFAULT '' CHECK (char_length(usuario) <= 8)
);
CREATE TRIGGER f_agente_recorta_usuario BEFORE INSERT OR UPDATE OF usuario ON f_agente
  FOR EACH ROW EXECUTE FUNCTION recorta_usuario();
