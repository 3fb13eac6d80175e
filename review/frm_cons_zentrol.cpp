/*
 * Lets a user sign in with a user name and password, then lists that user's plans for new or used
 * units in one of three states and opens a chosen plan in the review window. Identifica unlocks
 * the list frame only when the user exists, the password matches and the status is "A".
 * consulta_planes builds its query through Consulta, binds the signed-in user as $1 and, apart
 * from "En Proceso", the status letter as $2, and fills vm_lista_, which the grid shows. Clicking
 * the ribbon while it is set empties the list and returns the window to the sign-in fields.
 */
#include "review/frm_cons_zentrol.h"

#include <exception>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"
#include "review/ventana_revision.h"

namespace {

// Indexes of the user and password entries in the txt_Usuario and lbl_Usuario control arrays.
constexpr int kUsuario = 0;
constexpr int kPassword = 1;

// The labels of a plan's status and of its unit's state; any other letter shows nothing.
constexpr const char* kEstatusPlan =
    "CASE P.status WHEN 'F' THEN 'F - FACTURADA' WHEN 'C' THEN 'C - CANCELADA' WHEN 'P' THEN 'P - CON PEDIDO'"
    " WHEN 'V' THEN 'V - AUTORIZADO POR VENTAS' ELSE '' END";
// The unit's state also has 'R' and 'Z' labels, which the plan status has no use for.
constexpr const char* kEstatusUnidad =
    "CASE U.estado WHEN 'F' THEN 'F - FACTURADA' WHEN 'C' THEN 'C - CANCELADA' WHEN 'P' THEN 'P - CON PEDIDO'"
    " WHEN 'R' THEN 'R - RECEPCIONADA' WHEN 'Z' THEN 'Z - APARTADA' ELSE '' END";

}  // namespace

// Builds the list's SQL. "NUEVO" joins the new units; any other type joins the used units, with
// the sale type fixed to 'U'. Status "F" adds the invoice join and its columns. For example,
// status "C" ends in "WHERE P.status = $2 AND A.usuario = $1".
std::string frm_cons_zentrol::Consulta(const std::string& tipo, const std::string& status) {
  const bool facturados = status == "F";
  std::string sql =
      "SELECT P.numope, to_char(P.fechaop, 'DD/MM/YYYY') AS fecha, trim(M.descrip) AS descripmodelo, P.numserie,"
      " P.nombre, E.depcia || ' - ' || D.localizacion AS depcia, " +
      std::string(kEstatusPlan) + " AS estatusplan, " + kEstatusUnidad + " AS estatusunidad";
  // Every status yields the same ten column names, so the one column map in consulta_planes reads
  // them all; those that are not invoiced get empty invoice columns.
  sql += facturados ? ", F.serie || ' - ' || F.cfd AS factura, to_char(F.fecha, 'DD/MM/YYYY') AS fechafac"
                    : ", '' AS factura, '' AS fechafac";
  sql += " FROM v_zentrolia P";
  if (tipo == "NUEVO") {
    sql += " INNER JOIN v_unidad U ON P.numinv2 = U.numinv2 AND P.numinv1 = U.numinv1 AND P.tipovta = U.tipovta"
           " INNER JOIN v_unidade E ON U.numinv2 = E.numinv2 AND U.numinv1 = E.numinv1 AND U.tipovta = E.tipovta";
  } else {
    sql += " INNER JOIN v_usadas U ON P.numinv2 = U.numinv2 AND P.numinv1 = U.numinv1 AND P.tipovta = 'U'"
           " INNER JOIN v_unidade E ON E.numinv2 = U.numinv2 AND E.numinv1 = U.numinv1 AND E.tipovta = 'U'";
  }
  sql += " INNER JOIN v_modelo M ON P.nummod = M.numero AND P.alfmod = M.clave"
         " INNER JOIN o_depcia D ON E.depcia = D.clave"
         " INNER JOIN v_agente A ON P.agente = A.nume";
  // As an inner join, this leaves out any plan without a matching invoice row.
  if (facturados)
    sql += " INNER JOIN v_fact_f F ON P.numinv2 = F.numinv2 AND P.numinv1 = F.numinv1 AND P.tipovta = F.tipovta";
  // "P" means any status other than invoiced or cancelled, and only $1 is bound. Every other
  // letter is compared as $2, while the user stays $1.
  sql += status == "P" ? " WHERE P.status NOT IN ('F', 'C') AND A.usuario = $1"
                       : " WHERE P.status = $2 AND A.usuario = $1";
  sql += " ORDER BY P.fechaop";
  return sql;
}

frm_cons_zentrol::frm_cons_zentrol() : Form("frm_cons_zentrol") {
  Caption("Consulta de Zentrolia");
  Width(13000);
  Height(6600);
  grid(10, 6);
  SSPanel1.grid(1, 6).place(0, 0, 1, 6);
  SSRibbon1.place(0, 0);
  frm_Usuario.grid(1, 4).place(1, 0, 1, 6);
  lbl_Usuario.add(kUsuario, frm_Usuario, "Usuario:").place(0, 0);
  txt_Usuario.add(kUsuario, frm_Usuario).MaxLength(8).place(0, 1);
  lbl_Usuario.add(kPassword, frm_Usuario, "Password:").place(0, 2);
  txt_Usuario.add(kPassword, frm_Usuario)
      .MaxLength(16)
      .PasswordChar("*")
      .ToolTipText("Presione ENTER para Realizar la Búsqueda")
      .place(0, 3);
  // The list frame stays disabled until Identifica accepts the user.
  frm_Lista.grid(7, 6).Enabled(false);
  frm_Lista.place(2, 0, 7, 6);
  Label1.place(0, 0);
  cmb_Tipo.place(0, 1);
  cmb_Tipo.AddItem("NUEVO");
  cmb_Tipo.AddItem("USADO");
  opt_opcion.add(0, frm_Lista, "En Proceso").place(0, 2);
  opt_opcion.add(1, frm_Lista, "Facturados").place(0, 3);
  opt_opcion.add(2, frm_Lista, "Cancelados").place(0, 4);
  cmd_buscar.place(0, 5);
  // The column constants are the indexes of vm_lista_'s second dimension; kFechaFac is the last
  // one, and every ReDim uses it.
  lst_plan.addColumn("No.Plan", kNumope)
      .addColumn("Fecha", kFecha)
      .addColumn("Modelo", kModelo)
      .addColumn("NumSerie", kSerie)
      .addColumn("Cliente", kCliente)
      .addColumn("Depcia", kDepcia)
      .addColumn("Estatus Plan", kStatusPlan)
      .addColumn("Estatus Unidad", kStatusUnidad)
      .addColumn("Factura CFD", kFactura)
      .addColumn("FechaFac", kFechaFac)
      .ColumnHeaders(true)
      .place(1, 0, 6, 6);
  lbl_leyenda.place(9, 0, 1, 4);
  cmd_salir.place(9, 5);

  txt_Usuario.GotFocus = [this](int index) { Vizavaz_var::SeleccionaTexto(txt_Usuario[index]); };
  // In the user entry each key from 1 to 255 is turned to upper case, so 'a' becomes 'A'. In the
  // password entry only Enter matters: it is swallowed (set to 0) and runs Identifica.
  txt_Usuario.KeyPress = core::Protegido([this](int index, int& keyAscii) {
    if (index == kUsuario) {
      if (keyAscii > 0 && keyAscii < 256) keyAscii = vb::Asc(vb::UCase(vb::Chr(keyAscii)));
      return;
    }
    if (keyAscii != forms::vbKeyReturn) return;
    keyAscii = 0;
    Identifica();
  });
  // Option 0 maps to "P", 1 to "F" and 2 to "C"; any other index leaves the status unchanged.
  opt_opcion.Click = [this](int index) {
    const char* letras[] = {"P", "F", "C"};
    if (index >= 0 && index <= 2) vm_status_ = letras[index];
  };
  cmd_buscar.Click = core::Protegido([this] { consulta_planes(cmb_Tipo.Text()); });
  lst_plan.DblClick = core::Protegido([this] { AbrePlan(); });
  lst_plan.KeyPress = core::Protegido([this](int& keyAscii) {
    if (keyAscii == forms::vbKeyReturn) AbrePlan();
  });
  // Only a nonzero value resets the window, so the Value(false) that Limpia sets does nothing if
  // it raises this click again.
  SSRibbon1.Click = [this](int valor) {
    if (valor != 0) Limpia();
  };
  cmd_salir.Click = [this] { Unload(); };
}

void frm_cons_zentrol::Form_Load() {
  Publico::CentraForma(*this);
  lst_plan.SplitStyle("Caption");
  // A row bound of -1 gives a list with no rows and columns 0 to kFechaFac.
  vm_lista_->ReDim(0, -1, 0, kFechaFac);
  lst_plan.Array(vm_lista_);
  cmb_Tipo.ListIndex(0);
  opt_opcion[0].Value(true);
  // Set directly as well, since setting the option may not raise its click at load.
  vm_status_ = "P";
}

void frm_cons_zentrol::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  // Answering No cancels the close.
  if (Publico::Aviso("Desea Salir de la Ventana?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) cancel = 1;
}

void frm_cons_zentrol::Form_Unload(int& /*cancel*/) {
  vm_lista_->ReDim(0, -1, 0, kFechaFac);
  usuario_.reset();
}

// The checks run in order: user name, then password, then the user record. Each failure puts the
// focus back in the field to correct.
void frm_cons_zentrol::Identifica() {
  const std::string id = vb::Trim(txt_Usuario[kUsuario].Text());
  if (id.empty()) {
    Publico::Aviso("Capture el Usuario", forms::vbInformation);
    txt_Usuario[kUsuario].SetFocus();
    return;
  }
  const std::string password = vb::Trim(txt_Usuario[kPassword].Text());
  // An empty password returns without any message.
  if (password.empty()) return;
  vm_usuario_ = id;
  // One user object is created and reused for every later attempt.
  if (!usuario_) usuario_ = std::make_unique<g_usuarios>();
  if (!usuario_->Trae(vm_usuario_)) {
    Publico::Aviso("El Usuario no Existe...", forms::vbCritical);
    txt_Usuario[kUsuario].SetFocus();
    return;
  }
  // The password is checked before the status: a blocked user with a wrong password is told so.
  if (Publico::EncriptaPassword(password) != usuario_->password) {
    Publico::Aviso("Contraseña Incorrecta", forms::vbCritical);
    txt_Usuario[kPassword].SetFocus();
    return;
  }
  // Only status "A" passes; any other value blocks the sign-in.
  if (usuario_->Status != "A") {
    Publico::Aviso("El Usuario esta Bloqueado, consulta a Soporte Técnico", forms::vbInformation);
    txt_Usuario[kUsuario].SetFocus();
    return;
  }
  // On success the sign-in frame locks and the list frame unlocks; Limpia reverses this.
  frm_Lista.Enabled(true);
  frm_Usuario.Enabled(false);
  cmb_Tipo.SetFocus();
}

void frm_cons_zentrol::consulta_planes(const std::string& tipo) {
  // Emptied first, so a failure or a search with no rows shows an empty grid.
  vm_lista_->ReDim(0, -1, 0, kFechaFac);
  int filas = 0;
  try {
    forms::Hourglass reloj;
    // The bound values follow Consulta: only the user for "P", and the user then the status
    // otherwise.
    db::Resultset rs = Publico::vg_Conexion->openResultset(Consulta(tipo, vm_status_),
                                                           vm_status_ == "P" ? db::Params{Publico::vg_Usuario}
                                                                             : db::Params{Publico::vg_Usuario, vm_status_},
                                                           db::CursorType::ForwardOnly);
    // Only numope gets the explicit text conversion; the other columns use the default reading,
    // with Null as empty.
    const auto texto = [](std::string_view valor) { return std::string(valor); };
    filas = core::LlenaLista(*vm_lista_, rs,
                             {{"numope", db::NullAsEmpty, texto},
                              {"fecha", db::NullAsEmpty},
                              {"descripmodelo", db::NullAsEmpty},
                              {"numserie", db::NullAsEmpty},
                              {"nombre", db::NullAsEmpty},
                              {"depcia", db::NullAsEmpty},
                              {"estatusplan", db::NullAsEmpty},
                              {"estatusunidad", db::NullAsEmpty},
                              {"factura", db::NullAsEmpty},
                              {"fechafac", db::NullAsEmpty}});
  } catch (const forms::EndOfProcess&) {
    // The end-of-process signal is passed on rather than shown as an error message.
    throw;
  } catch (const std::exception& error) {
    // On any other error the grid is rebound to an empty list before the error is shown.
    vm_lista_->ReDim(0, -1, 0, kFechaFac);
    lst_plan.Array(vm_lista_);
    lst_plan.ReBind();
    core::MuestraErrorOcurrido(error);
    return;
  }
  // With no rows the message is shown, and the grid is still rebound to the empty list.
  if (filas == 0) {
    Publico::Aviso("No se encontraron Zentrolias con el Status Seleccionado", forms::vbInformation);
    cmd_buscar.SetFocus();
  }
  lst_plan.Array(vm_lista_);
  lst_plan.ReBind();
}

void frm_cons_zentrol::AbrePlan() {
  // Nothing happens when the count of the list's first dimension is zero.
  if (vm_lista_->Count(1) == 0) return;
  const vb::Variant fila = lst_plan.SelectedItem();
  // With no selection, row 0 is opened.
  const int r = fila.isNull() ? 0 : fila.toLong();
  // Only the plan number is passed; the serial, sale type and origin go as empty text.
  review::VentanaRevision::Muestra(
      {.Numope = vb::CLng((*vm_lista_)(r, kNumope)), .NumSerie = "", .vm_tipovta = "", .vm_origen = ""});
}

// Returns to the sign-in state: the ribbon is unset, the list emptied, both entries cleared and
// the type reset to its first item.
void frm_cons_zentrol::Limpia() {
  SSRibbon1.Value(false);
  vm_lista_->ReDim(0, -1, 0, kFechaFac);
  lst_plan.Array(vm_lista_);
  lst_plan.ReBind();
  frm_Lista.Enabled(false);
  frm_Usuario.Enabled(true);
  txt_Usuario[kUsuario].Text("");
  txt_Usuario[kPassword].Text("");
  cmb_Tipo.ListIndex(0);
  txt_Usuario[kUsuario].SetFocus();
}
