/*
 * Builds a schema "instantanea" holding a copy of every public table and SQL functions that
 * fingerprint a table as the md5 of its rows' texts, sorted. cambiadas compares each public
 * table's fingerprint with its copy's. restaura reloads only the tables that differ, with
 * session_replication_role set to replica for that transaction, so triggers and foreign-key checks
 * do not fire. The constructor must run first, because both methods call functions it creates.
 */
#include "tests/support/instantanea.h"

namespace zen::testing {

namespace {

// The rows of a table as one text, in an order that does not depend on how they are stored.
constexpr const char* kFunciones = R"(
DROP SCHEMA IF EXISTS instantanea CASCADE;
CREATE SCHEMA instantanea;
CREATE FUNCTION instantanea.tablas() RETURNS SETOF text LANGUAGE sql AS $$
  SELECT c.relname::text FROM pg_class c WHERE c.relkind = 'r' AND c.relnamespace = 'public'::regnamespace ORDER BY 1
$$;
CREATE FUNCTION instantanea.huella(esquema text, tabla text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE h text;
BEGIN
  EXECUTE format('SELECT md5(coalesce(string_agg(t::text, E''\n'' ORDER BY t::text), '''')) FROM %I.%I t', esquema, tabla)
    INTO h;
  RETURN h;
END $$;
CREATE FUNCTION instantanea.cambiadas() RETURNS SETOF text LANGUAGE sql AS $$
  SELECT t FROM instantanea.tablas() t
  WHERE instantanea.huella('public', t) IS DISTINCT FROM instantanea.huella('instantanea', t)
$$;
CREATE FUNCTION instantanea.restaura() RETURNS void LANGUAGE plpgsql AS $$
DECLARE t text;
BEGIN
  PERFORM set_config('session_replication_role', 'replica', true);
  FOR t IN SELECT instantanea.cambiadas() LOOP
    EXECUTE format('DELETE FROM public.%1$I; INSERT INTO public.%1$I SELECT * FROM instantanea.%1$I', t);
  END LOOP;
END $$;
DO $$
DECLARE t text;
BEGIN
  FOR t IN SELECT instantanea.tablas() LOOP
    EXECUTE format('CREATE TABLE instantanea.%1$I AS SELECT * FROM public.%1$I', t);
  END LOOP;
END $$;
)";

}  // namespace

// The schema is dropped and rebuilt here, so a second Instantanea on the same database replaces
// the first one's copy, and the first then compares against the newer copy.
Instantanea::Instantanea(const TestDatabase& database) : database_(database) { database_.exec(kFunciones); }

std::string Instantanea::cambiadas() const {
  // string_agg over no rows yields NULL, and value_or turns that into "" when no table changed.
  return database_.scalar("SELECT string_agg(t, ' ' ORDER BY t) FROM instantanea.cambiadas() t").value_or("");
}

void Instantanea::restaura() const { database_.exec("SELECT instantanea.restaura()"); }

}  // namespace zen::testing
