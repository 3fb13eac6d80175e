/*
 * Reads, deletes and saves one receivables account row of a_clienc, keyed by customer and
 * portfolio. A single column list drives both the load and the save, and every statement goes
 * through abreCuenta or its own bound parameters on the shared connection.
 */
#include "customers/a_clienc.h"

#include "core/login_state.h"
#include "core/publico.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/forms/msgbox.h"
#include "platform/vb/strings.h"

namespace {

constexpr std::string_view kTituloCartera = "Grupo Brimtal";

using A = a_clienc;

// Every column, in the order a load reads them and a save writes them. Texts read a Null as "",
// debits, credits and balance as 0; a Null anywhere else fails the load there.
const db::Columns<a_clienc> kColumnas{
    {"area", &A::Area, db::NullAsEmpty},
    {"clave", &A::Clave, db::NullAsEmpty},
    {"condpago", &A::condpago},
    {"descto", &A::Descto},
    {"diappago", &A::diappago},
    {"descpp", &A::descpp},
    {"limcre", &A::limcre},
    {"salini", &A::salini},
    {"salact", &A::salact},
    {"debean", &A::debean},
    {"habean", &A::habean},
    {"debe", &A::debe, db::NullAsZero},
    {"haber", &A::haber, db::NullAsZero},
    {"saldo", &A::saldo, db::NullAsZero},
    {"precio", &A::PRECIO, db::NullAsEmpty},
    {"cuenta", &A::cuenta, db::NullAsEmpty},
    {"tipo", &A::Tipo, db::NullAsEmpty},
    {"nota", &A::nota},
    {"interes", &A::interes},
    {"req_ped", &A::req_ped, db::NullAsEmpty},
    {"ctaiva", &A::ctaiva, db::NullAsEmpty},
    {"tipopro", &A::tipopro, db::NullAsEmpty},
    {"consigna", &A::consigna, db::NullAsEmpty},
    {"firma", &A::firma, db::NullAsEmpty},
    {"tipocred", &A::tipocred, db::NullAsEmpty},
    {"vigencia", &A::Vigencia},
};

// Keys are stored without trailing blanks.
db::Resultset abreCuenta(std::string_view clave, std::string_view area, db::CursorType cursor) {
  // Both keys are right-trimmed, so "C01  " finds the row stored as "C01".
  return Publico::vg_Conexion->openResultset("SELECT * FROM a_clienc WHERE clave = $1 AND area = $2",
                                             {vb::RTrim(clave), vb::RTrim(area)}, cursor);
}

}  // namespace

bool a_clienc::Trae(std::string_view strarea, std::string_view strclave) {
  db::Resultset rs =
      abreCuenta(Publico::LimpiaCadena(strclave), Publico::LimpiaCadena(strarea), db::CursorType::ForwardOnly);
  // A missing account resets every property but keeps the keys, so a following Guarda inserts
  // under them.
  if (rs.bof() && rs.eof()) {
    const std::string clave = Clave;
    const std::string area = Area;
    *this = a_clienc{};
    Clave = clave;
    Area = area;
    tipocred = "E";
    Vigencia = vb::Date::noDate1980();
    return false;
  }
  // Reading stops at the first Null that is not allowed, leaving the earlier properties already
  // filled.
  kColumnas.read(rs, *this);
  return true;
}

void a_clienc::elimina() {
  if (Clave.empty()) return;
  const std::int64_t borrados = Publico::vg_Conexion->execute(
      "DELETE FROM a_clienc WHERE clave = $1 AND area = $2", {vb::RTrim(Clave), vb::RTrim(Area)});
  // execute answers the number of rows deleted, so 0 means the account was already gone.
  if (borrados == 0)
    forms::MsgBox("Este registro ya fue eliminado...", forms::vbInformation | forms::vbOKOnly, kTituloCartera);
}

void a_clienc::Guarda() {
  if (Clave.empty()) return;
  // A keyset cursor is opened so the row can be edited in place, or a new one added when none
  // matches.
  db::Resultset rs = abreCuenta(Clave, Area, db::CursorType::Keyset);
  if (rs.bof() && rs.eof())
    rs.addNew();
  else
    rs.edit();
  // Every property, keys included, is written before update sends the row.
  kColumnas.write(*this, rs);
  rs.update();
  rs.close();
}
