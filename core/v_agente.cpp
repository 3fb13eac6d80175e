#include "core/v_agente.h"

#include "core/login_state.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

bool v_agente::Trae_usuario(std::string_view usuario) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_agente WHERE usuario = $1 ORDER BY nume LIMIT 1", {vb::RTrim(usuario)},
      db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) {
    Nombre.clear();
    Base.clear();
    Descuen = 0;
    Iniciale.clear();
    usuarioV.clear();
    Promotor.clear();
    Status = "A";
    Alias.clear();
    MySales.clear();
    return false;
  }
  nume = rs.value("nume").toInteger();
  Nombre = Publico::ValidaNulo(rs.value("nombre"));
  Base = Publico::ValidaNulo(rs.value("base"));
  Descuen = static_cast<float>(rs.value("descuen").toDouble());
  Iniciale = Publico::ValidaNulo(rs.value("iniciale"));
  usuarioV = Publico::ValidaNulo(rs.value("usuario"));
  Promotor = Publico::ValidaNulo(rs.value("promotor"));
  Status = Publico::ValidaNulo(rs.value("status"));
  Alias = Publico::ValidaNulo(rs.value("alias"));
  MySales = Publico::ValidaNulo(rs.value("mysales"));
  return true;
}
