// The plan editor's references: the credit application and the quotation a plan is drawn from.
#include <algorithm>
#include <string>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "plan/frm_cat_plan.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

std::string Texto(const vb::Variant& v) { return Publico::ValidaNulo(v); }
// A null or empty field reads as a zero amount instead of being converted, so a missing figure in
// the application or quotation leaves a zero in its slot.
vb::Currency Monto(const vb::Variant& v) { return v.isNull() || v.isEmpty() ? vb::Currency() : v.toCurrency(); }

}  // namespace

// Fills the customer and amount fields from the credit application numbered in the reference
// field. It returns false, with a message and the focus back on the reference field, when the
// number is zero, no application has it, or its status is not "A"; otherwise it returns true.
bool frm_cat_plan::LeeSolicitud() {
  const auto numero = entero(kReferencia);
  // A zero reference counts as not typed in, and no query runs.
  if (numero == 0) {
    Publico::Aviso("Debe capturar el No. de Solicitud.", forms::vbInformation);
    Enfoca(num_catalogos[kReferencia]);
    return false;
  }
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT solnomraz || ' ' || solapepat || ' ' || solapemat AS nombre, solrfccli,"
      " soldomact || ' ' || solcoldom AS direccion, solciudom || ', ' || soledodom AS ciudad, solcodpos, soltel,"
      " tipoauto, valfact, segfinan, gtiaext, otros, montofinan, cliente, prospect, status"
      " FROM v_solperfis WHERE numsol = $1",
      {numero}, db::CursorType::Static);
  // The reference amount is reset to zero so a number that found nothing is not kept.
  if (rs.eof()) {
    Publico::Aviso("No se encontró la Solicitud.", forms::vbInformation);
    importe(kReferencia, vb::Currency());
    Enfoca(num_catalogos[kReferencia]);
    return false;
  }
  // An application that is not accepted locks the tabs on the customer tab, leaves Procesar
  // enabled and disables Guardar, so nothing can be saved from it.
  if (Texto(rs.value("status")) != "A") {
    Publico::Aviso("La solicitud no ha sido Aceptada, favor de verificar.", forms::vbInformation);
    SSTab1.Enabled(false);
    SSTab1.Tab(kCliente);
    cmd_catalogos[kProcesar].Enabled(true);
    frm_catalogos[0].Enabled(true);
    cmd_catalogos[kGuardar].Enabled(false);
    Enfoca(num_catalogos[kReferencia]);
    return false;
  }
  const std::string cliente = Texto(rs.value("cliente"));
  // A customer number other than "0" selects option 3, which Trae_plan uses for tipcli "C", and
  // puts that number in field 0.
  if (cliente != "0") {
    opt_catalogos[3].Value(true);
    txt_catalogos[0].Text(cliente);
  }
  // A linked prospect only warns and moves the focus; the load goes on, and the application's name
  // is still written into cmb_cliente below.
  if (Texto(rs.value("prospect")) != "0" && !Texto(rs.value("prospect")).empty()) {
    Publico::Aviso("Debe seleccionar la Clave de Cliente Asignada a este Prospecto", forms::vbInformation);
    Enfoca(cmb_cliente);
  }
  cmb_cliente.Text(Texto(rs.value("nombre")));
  txt_catalogos[3].Text(Texto(rs.value("solrfccli")));
  txt_catalogos[1].Text(Texto(rs.value("direccion")));
  txt_catalogos[2].Text(Texto(rs.value("ciudad")));
  txt_catalogos[4].Text(Texto(rs.value("solcodpos")));
  txt_catalogos[5].Text(Texto(rs.value("soltel")));
  Publico::BuscaCombo(cmb_movs[1], Texto(rs.value("tipoauto")));
  // The application's amounts go into slots 2 to 6, the same slots a loaded plan fills from
  // plista, seguro, gtiaext, contado and mtofinan.
  importe(2, Monto(rs.value("valfact")));
  importe(3, Monto(rs.value("segfinan")));
  importe(4, Monto(rs.value("gtiaext")));
  importe(5, Monto(rs.value("otros")));
  importe(6, Monto(rs.value("montofinan")));
  return true;
}

// Same checks as LeeSolicitud, but a quotation has no status check, so any folio that exists is
// loaded.
bool frm_cat_plan::LeeCotizacion() {
  const auto numero = entero(kReferencia);
  if (numero == 0) {
    Publico::Aviso("Debe capturar el No. de Cotización.", forms::vbInformation);
    Enfoca(num_catalogos[kReferencia]);
    return false;
  }
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT nombre, localidad, direccion, colonia, ciudad, cp, telefono, totalcotizacion, presnume, presalfa,"
      " presenta, tipounidad, idprospecto FROM v_cotiza_e WHERE folio = $1",
      {numero}, db::CursorType::Static);
  if (rs.eof()) {
    Publico::Aviso("No se encontró la Cotización.", forms::vbInformation);
    importe(kReferencia, vb::Currency());
    Enfoca(num_catalogos[kReferencia]);
    return false;
  }
  // Unlike LeeSolicitud, the prospect warning does not move the focus.
  if (Texto(rs.value("idprospecto")) != "0" && !Texto(rs.value("idprospecto")).empty())
    Publico::Aviso("Debe seleccionar la Clave de Cliente Asignada a este Prospecto", forms::vbInformation);
  cmb_cliente.Text(Texto(rs.value("nombre")));
  txt_catalogos[1].Text(Texto(rs.value("direccion")));
  txt_catalogos[27].Text(Texto(rs.value("colonia")));
  txt_catalogos[2].Text(Texto(rs.value("ciudad")));
  txt_catalogos[4].Text(Texto(rs.value("cp")));
  txt_catalogos[5].Text(Texto(rs.value("telefono")));
  importe(2, Monto(rs.value("totalcotizacion")));
  // The model mask is two digits of presnume and then the presalfa code right-aligned in 15
  // characters. For example, presnume 119 and presalfa "ABC" give "19", 12 spaces, then "ABC";
  // presnume 7 gives "07". The code here is not trimmed first, unlike Mascara.
  std::string numeroVersion = std::to_string(static_cast<int>(vb::Val(Texto(rs.value("presnume")))) % 100);
  if (numeroVersion.size() < 2) numeroVersion = "0" + numeroVersion;
  std::string clave = Texto(rs.value("presalfa"));
  if (clave.size() > 15) clave = clave.substr(0, 15);
  msk_catalogos.Text(numeroVersion + std::string(15 - clave.size(), ' ') + clave);
  txt_catalogos[11].Text(Texto(rs.value("presenta")));
  Publico::BuscaCombo(cmb_movs[1], Texto(rs.value("tipounidad")));
  return true;
}

// Refreshes the address fields from whichever reference option is set. Each option is checked on
// its own. The application is found by numsol and the quotation by numcot, and nothing changes
// when no row is found.
void frm_cat_plan::DatosDeReferencia() {
  const auto numero = entero(kReferencia);
  db::Connection& cn = *Publico::vg_Conexion;
  if (opt_catalogos[0].Value()) {
    db::Resultset rs = cn.openResultset(
        "SELECT solrfccli, soldomact || ' ' || solcoldom, solciudom || ', ' || soledodom, solcodpos, soltel"
        " FROM v_solperfis WHERE numsol = $1",
        {numero}, db::CursorType::Static);
    if (!rs.eof()) {
      // R.F.C., Dirección, Ciudad, C.P. and Teléfono.
      const int campos[] = {3, 1, 2, 4, 5};
      for (int i = 0; i < 5; ++i) txt_catalogos[campos[i]].Text(Texto(rs.value(i)));
    }
  }
  if (opt_catalogos[1].Value()) {
    db::Resultset rs = cn.openResultset(
        "SELECT rfc, direccion || ' ' || colonia AS direccion, ciudad, cp, telclien, colonia FROM v_cotiza_e"
        " WHERE numcot = $1", {numero},
        db::CursorType::Static);
    if (!rs.eof()) {
      txt_catalogos[3].Text(Texto(rs.value("rfc")));
      // The address here already has the colonia appended, and the colonia also goes to field 27.
      txt_catalogos[1].Text(Texto(rs.value("direccion")));
      txt_catalogos[2].Text(Texto(rs.value("ciudad")));
      txt_catalogos[4].Text(Texto(rs.value("cp")));
      txt_catalogos[5].Text(Texto(rs.value("telclien")));
      txt_catalogos[27].Text(Texto(rs.value("colonia")));
    }
  }
}
