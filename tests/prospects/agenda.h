#pragma once
// The agenda's world: ANA's prospects JUAN (folio `juan`), LUISA and PEDRO, each with an open
// process of template 1, and PEDRO's rival MARIO of salesperson 9. On the work date (Friday
// 14/06/2024) JUAN has a pending CONTACTO at 10:00 and a done one, LUISA a cancelled one (her
// pending COTIZACION lies on Thursday 20/06), PEDRO only a done one, and MARIO a pending one.
#include <cstdint>
#include <string>

#include "tests/prospects/fixture.h"

namespace zen::testing {

class Agenda : public Prospectos {
 protected:
  void SetUp() override {
    Prospectos::SetUp();
    catalogosCrm();
    juan = prospecto({.paterno = "PEREZ", .nombre = "JUAN"});
    luisa = prospecto({.paterno = "GOMEZ", .nombre = "LUISA"});
    pedro = prospecto({.paterno = "RUIZ", .nombre = "PEDRO"});
    const auto mario = prospecto({.paterno = "PEREZ", .nombre = "MARIO", .agente = 9, .dato2 = "P09"});
    procesoJuan = proceso({.prospecto = juan});
    procesoLuisa = proceso({.prospecto = luisa});
    const auto procesoPedro = proceso({.prospecto = pedro});
    const auto procesoMario = proceso({.prospecto = mario, .agente = 9});
    pendienteJuan = actividad({.proceso = procesoJuan, .orden = 2, .fecha = "2024-06-14", .hora = "10:00"});
    actividad({.proceso = procesoJuan, .orden = 1, .fecha = "2024-06-14", .hora = "09:00", .status = "R",
               .fechaTer = "2024-06-14", .horaTer = "09:30"});
    actividad({.proceso = procesoLuisa, .orden = 1, .fecha = "2024-06-14", .status = "C", .fechaTer = "2024-06-13"});
    pendienteLuisa = actividad({.proceso = procesoLuisa, .orden = 2, .actividad = 2, .fecha = "2024-06-20",
                                .hora = "17:00", .tipo = "M"});
    actividad({.proceso = procesoPedro, .fecha = "2024-06-14", .status = "R", .fechaTer = "2024-06-14"});
    actividad({.proceso = procesoMario, .fecha = "2024-06-14"});
  }

  // A column of agenda row `agenda`, as text.
  std::string fila(std::int32_t agenda, const std::string& expresion) const {
    return valor("SELECT (" + expresion + ")::text FROM v_agenda WHERE idagenda = " + std::to_string(agenda));
  }
  std::string estadoProceso(std::int32_t proceso) const {
    return valor("SELECT idstatusp::text FROM v_procesoprospeccion WHERE idproceso = " + std::to_string(proceso));
  }

  std::int32_t juan = 0, luisa = 0, pedro = 0;
  std::int32_t procesoJuan = 0, procesoLuisa = 0;
  std::int32_t pendienteJuan = 0, pendienteLuisa = 0;
};

}  // namespace zen::testing
