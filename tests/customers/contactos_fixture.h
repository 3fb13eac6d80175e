#pragma once
// The signed-in desk with what the contact windows read besides the customer: contact persons,
// the states, settlements of the postal-code catalogue and the data-capture policy. Builders
// insert through bound parameters; their defaults are the demo's first customer as his own
// principal contact.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "tests/support/desk.h"

namespace zen::testing {

// A contact person (a_contacto); the full name is built from the names.
struct Contacto {
  std::int32_t id = 0;  // 0: the database assigns it
  std::string cliente = "000101";
  std::string status = "P";
  std::string prefijo = "ING.";
  std::string nombre = "JUAN";
  std::string appaterno = "PEREZ";
  std::string apmaterno = "LOPEZ";
  std::string relacion = "TITULAR";
  std::string telefonocasa = "4777001122";
  std::string telefonooficina = "";
  std::string telefonocelular1 = "4771002233";
  std::string telefonocelular2 = "";
  std::string email1 = "juan.perez@correo.mx";
  std::string email2 = "";
  std::string calle = "BLVD. ADOLFO LOPEZ MATEOS";
  std::string numext = "2105";
  std::string numint = "4";
  std::string colonia = "JARDINES DEL MORAL";
  std::string cp = "37150";
  std::string ciudad = "LEON";
  std::string estado = "GUANAJUATO";
  std::string pais = "MEXICO";
  std::string sexo = "M";
  std::string fecnacimto = "1985-03-14";
  std::string seguimiento = "S";
  std::string telprincipal = "M";
  std::string tarjeta = "";
  std::string usuario = "VENTAS1";  // registered and last changed by
  std::string fecha = "2023-05-12";  // registered and last changed on
};

// A settlement of the postal-code catalogue (g_sepomex); no city: Null.
struct Asentamiento {
  std::string codigo = "37150";
  std::string colonia = "Jardines del Moral";
  std::string tipo = "Fraccionamiento";
  std::optional<std::string> ciudad = "León de los Aldama";
  std::string municipio = "León";
  std::string estado = "GUANAJUATO";
};

class ContactosDesk : public Desk {
 protected:
  std::int32_t contacto(const Contacto& c) {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "INSERT INTO a_contacto (idcontacto, idcliente, status, prefijo, nombrecompleto, nombre, appaterno,"
        " apmaterno, relacion, telefonocasa, telefonooficina, telefonocelular1, telefonocelular2, email1, email2,"
        " calle, numext, numint, colonia, cp, ciudad, estado, pais, sexo, fecnacimto, seguimiento, telprincipal,"
        " tarjeta, usuarioregistro, usuarioultact, fecharegistro, ultact)"
        " VALUES (coalesce($1, nextval(pg_get_serial_sequence('a_contacto', 'idcontacto'))::integer), $2, $3, $4,"
        " $5 || ' ' || $6 || ' ' || $7, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18, $19, $20,"
        " $21, $22, $23, $24::date, $25, $26, $27, $28, $28, $29::date, $29::date) RETURNING idcontacto",
        {c.id == 0 ? vb::Variant(vb::Null) : vb::Variant(c.id), c.cliente, c.status, c.prefijo, c.nombre,
         c.appaterno, c.apmaterno, c.relacion, c.telefonocasa, c.telefonooficina, c.telefonocelular1,
         c.telefonocelular2, c.email1, c.email2, c.calle, c.numext, c.numint, c.colonia, c.cp, c.ciudad, c.estado,
         c.pais, c.sexo, c.fecnacimto, c.seguimiento, c.telprincipal, c.tarjeta, c.usuario, c.fecha});
    return rs.value(0).toLong();
  }
  void estados(std::initializer_list<const char*> nombres) {
    for (const char* n : nombres) Publico::vg_Conexion->execute("INSERT INTO g_estados (nombre) VALUES ($1)", {n});
  }
  void asentamiento(const Asentamiento& a) {
    Publico::vg_Conexion->execute(
        "INSERT INTO g_sepomex (codigo, colonia, tipo, ciudad, municipio, estado) VALUES ($1, $2, $3, $4, $5, $6)",
        {a.codigo, a.colonia, a.tipo, a.ciudad ? vb::Variant(*a.ciudad) : vb::Variant(vb::Null), a.municipio,
         a.estado});
  }
  // The data-capture policy of the contacts editor: "S" for the fields it requires.
  void politica(const std::string& reqtelofic, const std::string& reqtelcasa = "N",
                const std::string& reqtelcel = "N", const std::string& reqtelcel2 = "N",
                const std::string& reqemail = "N", const std::string& reqemail2 = "N") {
    Publico::vg_Conexion->execute(
        "INSERT INTO g_politicas_datos (modulo, reqtelofic, reqtelcasa, reqtelcel, reqtelcel2, reqemail, reqemail2)"
        " VALUES ('A', $1, $2, $3, $4, $5, $6)",
        {reqtelofic, reqtelcasa, reqtelcel, reqtelcel2, reqemail, reqemail2});
  }
  // Makes every later write of `tabla` that matches `condicion` (on NEW) fail, as a refusing
  // database would.
  void rechaza(const std::string& tabla, const std::string& condicion) {
    database_.exec("CREATE FUNCTION prueba_rechaza() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF " + condicion +
                   " THEN RAISE EXCEPTION 'escritura rechazada'; END IF; RETURN NEW; END $$");
    database_.exec("CREATE TRIGGER prueba_rechaza BEFORE INSERT OR UPDATE ON " + tabla +
                   " FOR EACH ROW EXECUTE FUNCTION prueba_rechaza()");
  }
  // The contacts of a customer as "id status name" lines, by key.
  std::string contactos(const std::string& cliente) const {
    return valor("SELECT coalesce(string_agg(idcontacto || ' ' || status || ' ' || nombrecompleto, E'\\n'"
                 " ORDER BY idcontacto), '') FROM a_contacto WHERE idcliente = '" + cliente + "'");
  }
};

}  // namespace zen::testing
