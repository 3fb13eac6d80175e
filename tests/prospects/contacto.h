#pragma once
// The world of contacting a prospect: the signed-in desk (tests/support/desk.h) with USER1 signed
// in, who is salesperson 5 ("JUAN") and holds the SMS right 341; the work date is Friday
// 15/03/2024 and the workstation's clock says 15/03/2024 11:20. The three contact media are the
// activities 5 SMS, 6 EMAIL and 7 LLAMADA TELEFONICA. Prospects, processes and agenda rows are
// inserted with their own keys by the builders below.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/vb/date.h"
#include "tests/support/desk.h"

namespace zen::testing {

// A prospect as v_prospecto holds it.
struct ProspectoContacto {
  std::int32_t folio = 42;
  std::string nombre = "LUCIA RAMOS SOTO";
  std::string celular = "4771234567";
  std::string email = "";
  std::string telefono1 = "4777001100";
  std::string telefono2 = "";
};

class Contacto : public Desk {
 protected:
  Contacto() {
    usuario_.id = "USER1";
    usuario_.password = "user1";
    usuario_.derechos = {341};
    fechaServidor_ = *vb::Date::fromParts(2024, 3, 15);
  }
  void SetUp() override {
    Desk::SetUp();
    agente({.nume = 5, .nombre = "JUAN", .usuario = "USER1", .promotor = "P05"});
    Publico::vg_Agente = 5;
    driver_.setNow(*vb::Date::fromParts(2024, 3, 15, 11, 20));
    exec("INSERT INTO g_actividades (idactividad, descripcion) VALUES (1, 'PRIMER CONTACTO'), (5, 'SMS'),"
         " (6, 'EMAIL'), (7, 'LLAMADA TELEFONICA')");
  }

  void prospecto(const ProspectoContacto& p) {
    sql("INSERT INTO v_prospecto (folio, n_nombre, nombre_pila, celular, e_mail, telefono1, telefono2, c_promotor)"
        " VALUES ($1, $2, $2, $3, $4, $5, $6, 5)",
        {p.folio, p.nombre, p.celular, p.email, p.telefono1, p.telefono2});
  }
  // Process `id` of prospect `folio`, with `filas` agenda rows (Orden 1 to filas).
  void proceso(std::int32_t id, std::int32_t folio, int filas = 0) {
    sql("INSERT INTO v_procesoprospeccion (idproceso, fechaini, idgrupo, idagente, idprospecto, idstatusp)"
        " VALUES ($1, DATE '2024-03-01', 1, 5, $2, 1)",
        {id, folio});
    for (int i = 1; i <= filas; ++i)
      sql("INSERT INTO v_agenda (idproceso, orden, idactividad, fechapro) VALUES ($1, $2, 1, DATE '2024-03-01')",
          {id, static_cast<std::int16_t>(i)});
  }
  // The row of the agenda that the contact left: "status|tipo|activity|planned|done|Orden|comments".
  std::string agendaManual(std::int32_t proceso) const {
    return valor("SELECT string_agg(status || '|' || tipo || '|' || idactividad || '|' || to_char(fechapro, 'DD/MM/YYYY')"
                 " || '|' || to_char(fechater, 'DD/MM/YYYY') || '|' || orden || '|' || comentarios, ';')"
                 " FROM v_agenda WHERE tipo = 'M' AND idproceso = " +
                 std::to_string(proceso));
  }
  // The contact log, one "value|value|..." per row by id, the server's date left out.
  std::string bitacora() const {
    return valor("SELECT string_agg(concat_ws('|', modulo, ccliente, nombre, usuario, numero, medio, mensaje,"
                 " resultado, telmail, observaciones), ';' ORDER BY id) FROM g_bitacorapv");
  }
};

}  // namespace zen::testing
