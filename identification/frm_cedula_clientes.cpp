/*
 * The chooser works in three stages. The constructor lays out the form and wires the plan box's
 * Validate to RevisaPlan and the Continua button's Click to Continuar, both through
 * core::Protegido. RevisaPlan fills the format list from the customer's person type and caches the
 * plan's unit keys (tipovta_, numinv1_, numinv2_, localida_). Continuar uses those cached keys for
 * its delivered-unit query, so it depends on RevisaPlan having checked the same plan. After its
 * checks, Continuar maps the chosen format to its window through AbreVentana. Every query passes
 * the plan values as bound parameters.
 */
#include "identification/frm_cedula_clientes.h"

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "identification/formatos.h"
#include "identification/frm_cedula_fisica.h"
#include "identification/frm_cedula_fisica_extranjera.h"
#include "identification/frm_cedula_fideicomiso.h"
#include "identification/frm_cedula_moral.h"
#include "identification/frm_cedula_moral_publico.h"
#include "identification/frm_cedula_orginternacional.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// The window of one format: its three inputs set, shown modally; it returns once the window has
// closed.
template <class Ventana>
void Abre(const std::string& cliente, const std::string& tipo, std::int32_t numope) {
  // The three inputs are set on the window instance before Show, so they are in place when the
  // window loads.
  auto& w = forms::instance<Ventana>();
  w.vm_Cliente = cliente;
  w.vm_TipoPers = tipo;
  w.vm_numope = numope;
  // A modal Show returns only after the window closes, so a new round in the chooser starts only
  // then.
  forms::get<Ventana>().Show(forms::vbModal);
}

// Opens the window of format `formato` on the plan.
void AbreVentana(int formato, const std::string& cliente, const std::string& tipo, std::int32_t numope) {
  // The format numbers must match the numero values of Formatos(). Any other number opens nothing.
  switch (formato) {
    case 1: Abre<frm_cedula_moral>(cliente, tipo, numope); break;
    case 2: Abre<frm_cedula_orginternacional>(cliente, tipo, numope); break;
    case 3: Abre<frm_cedula_moral_publico>(cliente, tipo, numope); break;
    case 4: Abre<frm_cedula_fideicomiso>(cliente, tipo, numope); break;
    case 5: Abre<frm_cedula_fisica>(cliente, tipo, numope); break;
    case 6: Abre<frm_cedula_fisica_extranjera>(cliente, tipo, numope); break;
    default: break;
  }
}

}  // namespace

frm_cedula_clientes::frm_cedula_clientes() : Form("frm_cedula_clientes") {
  Caption("Cédula de Clientes");
  Width(8400);
  Height(1800);
  grid(3, 4);
  lbl_numope.Alignment(forms::vbRightJustify).place(0, 0);
  // The box accepts negative numbers down to -99999, but numero() values of 0 or below are treated
  // as no plan.
  txt_numope.Format("#####;#####").MinValue(-99999).MaxValue(99999).place(0, 1);
  lbl_nombre.FontBold(true).place(0, 2, 1, 2);
  lbl_formato.Alignment(forms::vbRightJustify).place(1, 0);
  cbo_formato.Style(forms::vbComboDropdownList).place(1, 1, 1, 3);
  cmd_continuar.place(2, 2);
  cmd_salir.place(2, 3);
  txt_numope.TabIndex(0);
  cbo_formato.TabIndex(1);
  cmd_continuar.TabIndex(2);
  cmd_salir.TabIndex(3);

  // Setting cancel in RevisaPlan keeps the focus in the plan box, following the usual Validate
  // behaviour.
  txt_numope.Validate = core::Protegido([this](bool& cancel) { RevisaPlan(cancel); });
  cmd_continuar.Click = core::Protegido([this] { Continuar(); });
  // Unload still passes through Form_QueryUnload, so Salir also asks for confirmation.
  cmd_salir.Click = [this] { Unload(); };
}

void frm_cedula_clientes::Form_Load() {
  // The flag stays raised while the chooser is loaded and is lowered in Form_Unload.
  Publico::vg_VentanaAbierta = true;
  Publico::CentraForma(*this);
}

void frm_cedula_clientes::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  // Any way of closing asks this question; answering No sets cancel and keeps the chooser open.
  if (Publico::Aviso("Desea Cerrar de la Ventana?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) cancel = 1;
}

void frm_cedula_clientes::Form_Unload(int& /*cancel*/) { Publico::vg_VentanaAbierta = false; }

std::int32_t frm_cedula_clientes::numero() const {
  const vb::Variant valor = txt_numope.Value();
  // An empty box counts as 0, which every caller reads as "no plan".
  return valor.isNull() ? 0 : vb::CLng(valor);
}

void frm_cedula_clientes::Rechaza(const char* mensaje, bool& cancel) {
  Publico::Aviso(mensaje, forms::vbCritical);
  cancel = true;
  // Resetting the box to 0 means a later Continua asks for a plan instead of using the rejected
  // one.
  txt_numope.Value(0);
  lbl_nombre.Caption("");
}

void frm_cedula_clientes::RevisaPlan(bool& cancel) {
  const std::int32_t numope = numero();
  // An empty or zero number leaves the format list and the cached unit keys from the previous plan
  // as they were.
  if (numope <= 0) return;
  // The list is emptied before the lookup, so a rejected plan leaves no formats to choose from.
  cbo_formato.Clear();
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT p.nombre, p.status, p.tipovta, p.numinv1, p.numinv2, p.localida, c.tipopers"
      " FROM v_zentrolia p INNER JOIN a_client c ON p.clave = c.clave WHERE p.numope = $1",
      {numope}, db::CursorType::ForwardOnly);
  // A result that is both at bof and at eof is empty. Both functions return void, so the refusal
  // can be returned directly.
  if (rs.bof() && rs.eof()) return Rechaza("Número de Plan Incorrecto", cancel);
  if (Publico::ValidaNulo(rs.value("status")) == "K") return Rechaza("El Zentrolia está Cancelado", cancel);
  const std::string tipopers = Publico::ValidaNulo(rs.value("tipopers"));
  for (const identification::Formato& f : identification::Formatos()) {
    // The person type must be exactly one character, or no format is offered. For example, "M"
    // matches formats 1 to 4 and "F" matches only 5 and 6.
    if (tipopers.size() != 1 || std::string_view(f.personas).find(tipopers[0]) == std::string_view::npos) continue;
    cbo_formato.AddItem(vb::UCase(f.entrada));
    // NewIndex is the position of the item just added. Continuar reads its item data as the format
    // number.
    cbo_formato.ItemData(cbo_formato.NewIndex(), f.numero);
  }
  // Selecting the first entry keeps ListIndex from staying at -1 whenever there is a format to
  // offer.
  if (cbo_formato.ListCount() > 0) cbo_formato.ListIndex(0);
  lbl_nombre.Caption(Publico::ValidaNulo(rs.value("nombre")));
  tipovta_ = Publico::ValidaNulo(rs.value("tipovta"));
  numinv1_ = static_cast<std::int16_t>(rs.value("numinv1").toInteger());
  numinv2_ = rs.value("numinv2").toLong();
  localida_ = static_cast<std::int16_t>(rs.value("localida").toInteger());
}

void frm_cedula_clientes::Continuar() {
  const std::int32_t numope = numero();
  if (numope <= 0) {
    Publico::Aviso("Capture el Zentrolia", forms::vbInformation);
    txt_numope.SetFocus();
    return;
  }
  db::Connection& cn = *Publico::vg_Conexion;
  std::string clave, tipopers;
  {
    // Because of the inner join with the agent table, a plan whose agent has no matching row is
    // also refused as an incorrect plan number.
    db::Resultset rs = cn.openResultset(
        "SELECT p.clave, c.tipopers, a.usuario AS usuarioplan FROM v_zentrolia p"
        " INNER JOIN a_client c ON p.clave = c.clave INNER JOIN v_agente a ON p.agente = a.nume"
        " WHERE p.numope = $1",
        {numope}, db::CursorType::ForwardOnly);
    if (rs.bof() && rs.eof()) {
      Publico::Aviso("Número de Plan Incorrecto", forms::vbCritical);
      txt_numope.SetFocus();
      return;
    }
    // A salesperson without a user id owns no plan in particular: his plans pass.
    const std::string usuarioPlan = Publico::ValidaNulo(rs.value("usuarioplan"));
    // Only a salesperson (actor 1) is checked, and the comparison ignores case.
    if (vm_Actor == 1 && !usuarioPlan.empty() && vb::UCase(usuarioPlan) != vb::UCase(Publico::vg_Usuario)) {
      Publico::Aviso("El Número de Plan No le Pertenece al Usuario Conectado", forms::vbCritical);
      txt_numope.SetFocus();
      return;
    }
    clave = Publico::ValidaNulo(rs.value("clave"));
    tipopers = Publico::ValidaNulo(rs.value("tipopers"));
  }
  // With nothing selected the format is 0. BuscaFormato(0) then yields nullptr, so Continuar ends
  // without opening anything.
  const int formato = cbo_formato.ListIndex() < 0 ? 0 : cbo_formato.ItemData(cbo_formato.ListIndex());
  {
    // This looks for a stored principal row, that is, a row whose kind is not one of the dependent
    // kinds "A" or "B". If the plan's stored format differs from the chosen one, the choice is
    // refused. For example, a stored 5 with 6 chosen shows "Persona Física Mexicana o Extranjera".
    db::Resultset rs = cn.openResultset(
        "SELECT tipoformato FROM v_cedulaclientes WHERE numope = $1 AND tipocli::text NOT IN ('A', 'B')"
        " ORDER BY tipocli LIMIT 1",
        {numope}, db::CursorType::ForwardOnly);
    if (!(rs.bof() && rs.eof())) {
      const int guardado = rs.value(0).toInteger();
      if (guardado != formato) {
        const identification::Formato* f = identification::BuscaFormato(guardado);
        // If the stored number is not a known format, the message ends without a name.
        Publico::Aviso(std::string("Ya existe una Cédula para el Plan Seleccionado de Tipo: \r\n") +
                           (f ? f->nombreCorto : ""),
                       forms::vbCritical);
        txt_numope.SetFocus();
        return;
      }
    }
  }
  {
    // The unit keys come from the last RevisaPlan, and only the first invoice by number is looked
    // at. The refusal needs both status "F" and entregado "S", and unlike the other refusals it
    // leaves the focus where it is.
    db::Resultset rs = cn.openResultset(
        "SELECT status, entregado FROM v_fact_f WHERE numinv2 = $1 AND numinv1 = $2 AND tipovta = $3 AND localida = $4"
        " ORDER BY factura LIMIT 1",
        {numinv2_, numinv1_, tipovta_, localida_}, db::CursorType::ForwardOnly);
    if (!(rs.bof() && rs.eof()) && Publico::ValidaNulo(rs.value("status")) == "F" &&
        Publico::ValidaNulo(rs.value("entregado")) == "S") {
      Publico::Aviso("La Unidad ya fue Entregada. No proceden cambios", forms::vbCritical);
      return;
    }
  }
  const identification::Formato* elegido = identification::BuscaFormato(formato);
  if (!elegido) return;
  // The kind handed over is the format's own, or else the customer's person type. Format 5
  // therefore passes "F" even for an "E" customer, and format 1 passes the customer's "M".
  AbreVentana(formato, clave, elegido->tipo ? elegido->tipo : tipopers, numope);
}
