// The review window's plan load: the one query of the plan's columns in their fixed order, the
// status rule, the fields filled in order (each value set running its handler), the branch name,
// and the reactions of the header's options, the three lists and the cash check boxes.
#include <string>
#include <vector>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "core/sql_utils.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"
#include "review/frm_cat_plan_cons.h"

namespace {

// The plan's columns, read by position: the fields' positions below are these, from 1.
constexpr const char* kColumnas =
    "SELECT nombre, clave, direccion, ciudad, rfc, cp, tel, numserie, motor, color, modelo, paquete, marca, fief, fich,"
    " banco, cmarca, cmodelo, cnumserie, ctipo, formpago, obs, fgerencia, fvendedor, fcliente, numref, plista, seguro,"
    " gtiaext, enganche, mtofinan, apcred, efectivo, cheque, totpagos, invini, otros, tipope, tipauto, fechaop, tipref,"
    " tipcli, nummod, alfmod, chk01, chk02, chk03, chk04, status, vtaprov, punicam, numdcto1, valdcto1, impdcto1,"
    " numdcto2, valdcto2, impdcto2, numdcto3, valdcto3, impdcto3, contado, fec1erven, plazo, crgcont, localida,"
    " prec_list, imp_cred, n_cred, obscxc, obsvent, referencia, numext, numint, colonia, estado, idprospecto,"
    " c_metodopago, c_usocfdi, agente, revision";
constexpr int kNumColumnas = 80;

// A number column's text as an amount; empty (Null) is 0.
vb::Currency Monto(const std::string& texto) { return vb::Currency::parse(vb::Trim(texto)).value_or(vb::Currency()); }

// A whole-number column read as a number; empty (Null) or not a number is 0.
std::int32_t Entero(const std::string& texto) { return static_cast<std::int32_t>(vb::Val(texto)); }

// The label of a tax authority's code: "code - DESCRIPTION", or nothing without a row.
std::string CatalogoSAT(const char* sql, const std::string& codigo) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql, {codigo}, db::CursorType::Static);
  if (rs.eof()) return {};
  return Publico::ValidaNulo(rs.value(0)) + " - " + vb::UCase(Publico::ValidaNulo(rs.value(1)));
}

}  // namespace

// Loads the plan whose number the plan-number field holds. False when there is none (after its
// message, the field back to 0): the field keeps the focus when a person typed the number, and
// the opening closes the window.
bool frm_cat_plan_cons::Trae_plan() {
  const std::int32_t numope = entero(kPlan);
  if (numope == 0) {
    num_catalogos[kPlan].Enabled(false);
    return true;
  }
  // The row is copied out of the shared cursor before the fill: the handlers the fill runs use
  // the cursor themselves.
  std::vector<std::string> r;
  SQL_utils::AgregaSQL(std::string(kColumnas) + " FROM v_zentrolia WHERE numope = $1");
  SQL_utils::EjecutaSQL("", {numope});
  if (SQL_utils::SiguienteRenglon()) {
    r.reserve(kNumColumnas);
    for (int i = 1; i <= kNumColumnas; ++i) r.push_back(SQL_utils::Campo(i));
    while (SQL_utils::SiguienteRenglon()) {
    }
  }
  if (r.empty()) {
    Publico::Aviso("El Zentrolia no Existe o no eres el propietario.", forms::vbInformation);
    importe(kPlan, vb::Currency());
    return false;
  }
  vm_status = r[48];
  vm_revision = Entero(r[79]);
  AplicaStatus();
  LlenaCampos(r);
  return true;
}

void frm_cat_plan_cons::LlenaCampos(const std::vector<std::string>& r) {
  auto c = [&](int posicion) -> const std::string& { return r[static_cast<std::size_t>(posicion - 1)]; };
  auto checks = [&] {
    for (int i = 0; i <= 3; ++i)
      chk_catalogos[i].Value(Entero(c(45 + i)) == 1 ? forms::vbChecked : forms::vbUnchecked);
  };
  auto texto = [&](int indice, int posicion) { txt_catalogos[indice].Text(c(posicion)); };
  auto numero = [&](int indice, int posicion) { importe(indice, Monto(c(posicion))); };
  auto fecha = [&](forms::DTPicker& caja, int posicion) {
    if (!vb::Trim(c(posicion)).empty()) caja.Value(vb::Variant(vb::CDate(vb::Variant(c(posicion)))));
  };

  checks();
  Publico::BuscaCombo(cmb_movs[0], c(38));
  Publico::BuscaCombo(cmb_movs[1], c(39));
  Publico::BuscaCombo(cmb_movs[2], c(50));
  const std::string tipref = c(41);
  if (tipref == "S") opt_catalogos[0].Value(true);
  if (tipref == "C") opt_catalogos[1].Value(true);
  if (tipref == "M") opt_catalogos[2].Value(true);
  const std::string tipcli = c(42);
  if (tipcli == "C") opt_catalogos[3].Value(true);
  if (tipcli == "P") opt_catalogos[4].Value(true);
  if (tipcli == "O") opt_catalogos[5].Value(true);

  texto(kClave, 2);
  cmb_cliente.Text(c(1));
  for (int posicion = 3; posicion <= 11; ++posicion) texto(posicion - 2, posicion);
  texto(11, 12);
  for (int posicion = 13; posicion <= 25; ++posicion) texto(posicion, posicion);
  texto(27, 71);
  for (int indice = 1; indice <= 12; ++indice) numero(indice, indice + 25);
  numero(kContado, vm_tipo == "P" ? 30 : 61);
  fecha(Fecha[0], 40);
  msk_catalogos.Text(vb::Format(vb::Variant(vb::Trim(vb::Format(vb::Variant(Entero(c(43))), "00") + c(44))),
                                "@@@@@@@@@@@@@@@"));
  checks();

  numero(13, 51);
  for (int indice = 17; indice <= 25; ++indice) numero(indice, indice + 35);
  fecha(Fecha[1], 62);
  num_plazo.Value(vb::Variant(Entero(c(63))));
  cargos.Value(Monto(c(64)));
  numero(kLocalidad, 65);
  numero(28, 66);
  numero(kInteres, 67);
  numero(29, 68);

  txt_credito.Text(c(69));
  txt_observa.Text(c(70));
  for (int posicion = 72; posicion <= 75; ++posicion) texto(posicion - 44, posicion);

  muestra_prospecto_plan(Entero(c(76)));
  {
    db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT tipo FROM v_zentrol WHERE clave = $1",
                                                           {Entero(c(38))}, db::CursorType::Static);
    if (!rs.eof()) vm_tipo = Publico::ValidaNulo(rs.value(0));
  }
  if (!vb::Trim(c(77)).empty()) {
    const std::string metodo = CatalogoSAT(
        "SELECT c_metodopago, descripcion FROM sat_c_metodopago WHERE c_metodopago = $1", vb::Trim(c(77)));
    if (!metodo.empty()) lbl_metodopago.Caption(metodo);
  }
  if (!vb::Trim(c(78)).empty()) {
    const std::string uso =
        CatalogoSAT("SELECT c_usocfdi, descripcion FROM sat_c_usocfdi WHERE c_usocfdi = $1", vb::Trim(c(78)));
    if (!uso.empty()) lbl_usocfdi.Caption(uso);
  }
  agente_.Trae(static_cast<std::int16_t>(Entero(c(79))));
  BuscaUnidad();
  muestra_localidad();
  Trae_Anticipo("S");
  marca_anticipos("E");
  Trae_Anticipo("N");
  marca_anticipos("C");
}

// The branch name of the branch-number field: False after "La localidad no existe." when the
// number has no branch (name emptied, number back to 0; the field keeps the focus when a person
// left it). A number 0 does nothing.
bool frm_cat_plan_cons::muestra_localidad() {
  const vb::Currency numero = importe(kLocalidad);
  if (numero == vb::Currency()) return true;
  bool hay = false;
  SQL_utils::AgregaSQL("SELECT descrip FROM v_locali WHERE clave = $1");
  SQL_utils::EjecutaSQL("", {static_cast<std::int32_t>(numero.raw() / vb::Currency::kScale)});
  while (SQL_utils::SiguienteRenglon()) {
    txt_catalogos[kNombreLocalidad].Text(SQL_utils::Campo(1));
    hay = true;
  }
  if (hay) return true;
  Publico::Aviso("La localidad no existe.", forms::vbInformation);
  txt_catalogos[kNombreLocalidad].Text("");
  importe(kLocalidad, vb::Currency());
  return false;
}

void frm_cat_plan_cons::cmb_movs_Click(int index) {
  if (index == 0) {
    TipoOperacion();
  } else if (index == 1) {
    txt_catalogos[13].Enabled(cmb_movs[1].Text() == "USADO");
    for (int i = kSerie; i <= 13; ++i) txt_catalogos[i].Text("");
    msk_catalogos.Text("");
  }
}

// The operation type's kind decides the cash check boxes and the payment-term fields. The kind is
// read on a result set of its own: the load may be reading the shared cursor.
void frm_cat_plan_cons::TipoOperacion() {
  const std::string texto = cmb_movs[0].Text();
  if (texto.empty()) return;
  {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT tipo FROM v_zentrol WHERE clave = $1",
        {static_cast<std::int32_t>(vb::Val(Publico::TraeCodigo(texto)))}, db::CursorType::Static);
    if (rs.eof()) return;
    vm_tipo = Publico::ValidaNulo(rs.value(0));
  }
  const bool plazos = vm_tipo == "P";
  cmd_catalogos[kFormaPago].Enabled(plazos);
  num_catalogos[kInteres].Enabled(plazos);
  for (int i = 1; i <= 3; ++i) {
    lbl_movs[kLblContado].Visible(plazos);
    chk_catalogos[i].Visible(plazos);
    chk_catalogos[i].Value(forms::vbChecked);
  }
  if (plazos) {
    chk_catalogos[0].Visible(false);
    return;
  }
  for (int i = 17; i <= 26; ++i) importe(i, vb::Currency());
  importe(15, vb::Currency());
  importe(kInteres, vb::Currency());
  num_plazo.Value(vb::Variant(vb::Currency()));
}

// A charge ticked as paid in cash leaves the amount to finance for the cash charges; unticked, it
// goes back.
void frm_cat_plan_cons::chk_catalogos_Click(int index) {
  if (index < 0 || index > 3) return;
  const vb::Currency cargo = importe(kCargoDeCheck[static_cast<std::size_t>(index)]);
  if (chk_catalogos[index].Value() == forms::vbChecked) {
    importe(kFinanciar, importe(kFinanciar) - cargo);
    cargos.Value(monto(cargos) + cargo);
  } else {
    importe(kFinanciar, importe(kFinanciar) + cargo);
    cargos.Value(monto(cargos) - cargo);
  }
}
