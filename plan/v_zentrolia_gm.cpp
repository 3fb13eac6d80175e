/*
 * Maps one GM financing row to v_zentrolia_gm, keyed by plan number and customer together, through
 * a single column table shared by reading, writing and ordering. lista returns all rows, Trae
 * loads one pair, and Guarda inserts or updates the pair. Trae passes database errors to its
 * caller, while Guarda shows them and returns nothing.
 */
#include "plan/v_zentrolia_gm.h"

#include <exception>

#include "core/aviso.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"

namespace {

const db::Columns<V_ZentroliaGm> kColumnas{
    {"numope", &V_ZentroliaGm::Numope},
    {"clavecli", &V_ZentroliaGm::ClaveCli, db::NullAsEmpty},
    {"tipocltesofia", &V_ZentroliaGm::TipoClteSofia, db::NullAsEmpty},
    {"subtpocltesofia", &V_ZentroliaGm::SubtpoClteSofia, db::NullAsEmpty},
    {"rfc", &V_ZentroliaGm::RFC, db::NullAsEmpty},
    {"numife", &V_ZentroliaGm::NumIfe, db::NullAsEmpty},
    {"idcontacto", &V_ZentroliaGm::IDContacto, db::NullAsZero},
    {"codigocolonia", &V_ZentroliaGm::CodigoColonia, db::NullAsEmpty},
    {"codigopoblacion", &V_ZentroliaGm::CodigoPoblacion, db::NullAsEmpty},
    {"estado", &V_ZentroliaGm::Estado, db::NullAsEmpty},
    {"tipopago", &V_ZentroliaGm::TipoPago, db::NullAsEmpty},
    {"porcentaje", &V_ZentroliaGm::Porcentaje, db::NullAsZero},
    {"mensualidades", &V_ZentroliaGm::Mensualidades, db::NullAsZero},
    {"sofiagmacid", &V_ZentroliaGm::SofiaGmacID, db::NullAsEmpty},
    {"tipoventa", &V_ZentroliaGm::TipoVenta, db::NullAsEmpty},
    {"incentivo", &V_ZentroliaGm::Incentivo, db::NullAsEmpty},
    {"fan", &V_ZentroliaGm::Fan, db::NullAsEmpty},
    {"idcolonia", &V_ZentroliaGm::IDColonia, db::NullAsZero},
};

constexpr const char* kPorClave = "SELECT * FROM v_zentrolia_gm WHERE numope = $1 AND clavecli = $2";

}  // namespace

db::Resultset V_ZentroliaGm::lista(const std::string& orden) {
  // After the requested order, rows are further ordered by clave.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_zentrolia_gm ORDER BY " +
          kColumnas.orderBy(orden, "V_Zentrolia_GM", db::OrderForm::ColumnsWithDirection) + ", clave",
      {}, db::CursorType::Static);
  // As with the other lists, moving last and first makes the row count known before the caller
  // reads.
  if (!rs.eof()) {
    rs.moveLast();
    rs.moveFirst();
  }
  return rs;
}

bool V_ZentroliaGm::Trae(std::int32_t numope, const std::string& claveCli) {
  // There is no catch here, so a failed query reaches the caller.
  db::Resultset rs = Publico::vg_Conexion->openResultset(kPorClave, {numope, claveCli}, db::CursorType::ForwardOnly);
  if (!(rs.bof() && rs.eof())) {
    kColumnas.read(rs, *this);
    return true;
  }
  // Not found clears every loaded field except the two key fields, Numope and ClaveCli.
  for (std::string* texto : {&TipoClteSofia, &SubtpoClteSofia, &RFC, &NumIfe, &CodigoColonia, &CodigoPoblacion,
                             &Estado, &TipoPago, &SofiaGmacID, &TipoVenta, &Incentivo, &Fan})
    texto->clear();
  IDContacto = 0;
  Porcentaje = vb::Currency();
  Mensualidades = 0;
  IDColonia = 0;
  return false;
}

void V_ZentroliaGm::Guarda() {
  try {
    // A record with Numope 0 is never written.
    if (Numope == 0) return;
    db::Resultset rs = Publico::vg_Conexion->openResultset(kPorClave, {Numope, ClaveCli}, db::CursorType::Keyset);
    if (rs.bof() && rs.eof())
      rs.addNew();
    else
      rs.edit();
    kColumnas.write(*this, rs);
    rs.update();
  } catch (const std::exception& error) {
    Publico::Aviso("Ocurrió el siguiente Error:" + core::DescripcionError(error), forms::vbCritical);
  }
}
