/*
 * Records a person's access request for the current module and opens its responsibility letter. On
 * loading, the form reads the module's name, the profile list and the responsible person. The two
 * ribbon toggles lead to Limpiar and Guardar. Guardar checks every field, the mail and the RFC,
 * asks for confirmation and then calls GuardaSolicitud, which inserts the row, takes the new id
 * and shows the letter's report for that id. The form is cleared only after a successful save.
 */
#include "core/frm_carta_responsiva.h"

#include "core/aviso.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// These indexes create the two toggles and also tell the click handler which one was pressed.
enum Boton { kLimpiar = 0, kGuardar = 1 };

// Upper-cases a typed character, for example 'a' (97) becomes 'A' (65). A swallowed key (0) and
// codes outside 1 to 255 pass through unchanged.
int Mayuscula(int keyAscii) { return keyAscii > 0 && keyAscii < 256 ? vb::Asc(vb::UCase(vb::Chr(keyAscii))) : keyAscii; }
// The lower-case counterpart of Mayuscula, for example 'A' (65) becomes 'a' (97), with the same
// pass-through for 0 and for codes above 255.
int Minuscula(int keyAscii) { return keyAscii > 0 && keyAscii < 256 ? vb::Asc(vb::LCase(vb::Chr(keyAscii))) : keyAscii; }

}  // namespace

frm_carta_responsiva::frm_carta_responsiva() : Form("frm_carta_responsiva") {
  Caption("Carta Responsiva");
  Width(8400);
  Height(4600);
  grid(11, 4);
  Label1.place(0, 0);
  lbl_Modulo.FontBold(true).place(0, 1, 1, 3);
  Label2.place(1, 0);
  cmb_Perfil.place(1, 1, 1, 3);
  Label3.place(2, 0);
  txt_nombre.MaxLength(100).place(2, 1, 1, 3);
  Label4.place(3, 0);
  txt_puesto.MaxLength(50).place(3, 1, 1, 3);
  Label5.place(4, 0);
  txt_correo.MaxLength(50).place(4, 1, 1, 2);
  Label6.place(4, 3);
  Label7.place(5, 0);
  txt_mensajero.MaxLength(30).place(5, 1, 1, 2);
  Label8.place(5, 3);
  Label11.place(6, 0);
  txt_rfc.MaxLength(15).ToolTipText("Ejemplo: GOMJ-800101-AB1").place(6, 1);
  Label12.place(7, 0);
  txt_sucursal.MaxLength(20).place(7, 1, 1, 2);
  Label9.place(8, 0);
  txt_jefe.MaxLength(100).place(8, 1, 1, 3);
  Label10.place(9, 0);
  lbl_csa.FontBold(true).place(9, 1, 1, 3);
  SSRibbon1.add(kLimpiar, this, "Limpiar").place(10, 2);
  SSRibbon1.add(kGuardar, this, "Guardar").place(10, 3);

  for (forms::TextBox* caja : {&txt_nombre, &txt_puesto, &txt_correo, &txt_mensajero, &txt_jefe, &txt_rfc, &txt_sucursal})
    caja->GotFocus = [caja] { Vizavaz_var::SeleccionaTexto(*caja); };
  // Names, post, boss, RFC and branch are forced to upper case, while the two mail boxes are
  // forced to lower case.
  for (forms::TextBox* caja : {&txt_nombre, &txt_puesto, &txt_jefe, &txt_rfc, &txt_sucursal})
    caja->KeyPress = [](int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  txt_correo.KeyPress = [](int& keyAscii) { keyAscii = Minuscula(keyAscii); };
  // The messenger box holds only the part before the "@mensajero" label shown beside it, so a
  // typed "@" is swallowed by setting the key to 0.
  txt_mensajero.KeyPress = [](int& keyAscii) { keyAscii = keyAscii == '@' ? 0 : Minuscula(keyAscii); };

  // Toggle buttons: each acts as it goes down and is set back up at once.
  SSRibbon1.Click = core::Protegido([this](int index, int value) {
    // Only the press, a non-zero value, acts; a call with value 0 does nothing.
    if (value == 0) return;
    SSRibbon1[index].Value(false);
    if (index == kLimpiar)
      Limpiar();
    else
      Guardar();
  });
}

void frm_carta_responsiva::Form_Load() {
  Publico::CentraForma(*this);
  Publico::vg_VentanaAbierta = true;
  // All three loads share one protected block, so a failure in one skips the ones after it and
  // leaves their captions or list empty.
  core::Protegido([this] {
    trae_modulo();
    llena_perfiles();
    trae_responsable();
  })();
}

void frm_carta_responsiva::Form_QueryUnload(int& cancel, int) {
  // Answering No sets cancel, so the window stays open and vg_VentanaAbierta stays set.
  if (Publico::Aviso("Desea Cerrar la Ventana?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) {
    cancel = 1;
    return;
  }
  Publico::vg_VentanaAbierta = false;
}

void frm_carta_responsiva::trae_modulo() {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT descripcion FROM g_modulos WHERE cve_modulo = $1",
                                                         {Publico::vg_Modulo}, db::CursorType::ForwardOnly);
  // When vg_Modulo has no row, the module caption stays empty.
  if (!rs.eof()) lbl_Modulo.Caption(Publico::ValidaNulo(rs.value("descripcion")));
}

void frm_carta_responsiva::llena_perfiles() {
  cmb_Perfil.Clear();
  // The profiles from "10" on that cover the module, but for the suite's own 70 to 72.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT cve_perfil || ' - ' || descripcion AS perfil FROM g_perfiles"
      " WHERE cve_perfil >= '10' AND modulos LIKE $1 AND cve_perfil NOT IN ('70', '71', '72')"
      " ORDER BY descripcion",
      {"%" + Publico::vg_Modulo + "%"}, db::CursorType::ForwardOnly);
  // The first profile by description is selected. With no rows the index stays at -1, and Guardar
  // then refuses with "Falta Información...".
  if (core::LlenaLista(cmb_Perfil, rs, "perfil") > 0) cmb_Perfil.ListIndex(0);
}

void frm_carta_responsiva::trae_responsable() {
  db::Resultset rs =
      Publico::vg_Conexion->openResultset("SELECT resp2 FROM o_responsables", {}, db::CursorType::ForwardOnly);
  // Only the first row of o_responsables is read. Its resp2 becomes the caption that
  // GuardaSolicitud stores as the request's csa.
  if (!rs.eof()) lbl_csa.Caption(Publico::ValidaNulo(rs.value("resp2")));
}

bool frm_carta_responsiva::valida_email(const std::string& texto, bool necesitaPunto) {
  // Only an "@" and, when asked, a "." anywhere are required. For example, "ana@x" fails with
  // necesitaPunto set and passes without it.
  if (texto.find('@') == std::string::npos) return false;
  return !necesitaPunto || texto.find('.') != std::string::npos;
}

void frm_carta_responsiva::Limpiar() {
  // The profile goes back to the first entry rather than to none, so the next request starts with
  // a profile chosen.
  if (cmb_Perfil.ListCount() > 0) cmb_Perfil.ListIndex(0);
  for (forms::TextBox* caja : {&txt_nombre, &txt_puesto, &txt_correo, &txt_mensajero, &txt_jefe, &txt_rfc, &txt_sucursal})
    caja->Text("");
  if (cmb_Perfil.canTakeFocus()) cmb_Perfil.SetFocus();
}

void frm_carta_responsiva::Guardar() {
  // Without a profile there is nothing to ask for.
  if (cmb_Perfil.ListIndex() < 0) {
    Publico::Aviso("Falta Información...", forms::vbInformation);
    if (cmb_Perfil.canTakeFocus()) cmb_Perfil.SetFocus();
    return;
  }
  // The boxes are checked in this order, and a box holding only blanks counts as empty. The first
  // empty one gets the focus.
  for (forms::TextBox* caja : {&txt_nombre, &txt_puesto, &txt_correo, &txt_mensajero, &txt_rfc, &txt_sucursal, &txt_jefe}) {
    if (vb::Trim(caja->Text()).empty()) {
      Publico::Aviso("Falta Información...", forms::vbInformation);
      caja->SetFocus();
      return;
    }
  }
  if (!valida_email(txt_correo.Text(), true)) {
    Publico::Aviso("Formato de Correo Incorrecto", forms::vbCritical);
    txt_correo.SetFocus();
    return;
  }
  // Publico::ValidaRFC decides on its own text. This code only moves the focus to the RFC box when
  // the check fails.
  if (!Publico::ValidaRFC(txt_rfc.Text())) {
    txt_rfc.SetFocus();
    return;
  }
  if (Publico::Aviso("Están Correctos los Datos?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) return;
  // A save that returns false keeps everything typed, so the user can try again without retyping.
  if (GuardaSolicitud()) Limpiar();
}

bool frm_carta_responsiva::GuardaSolicitud() {
  try {
    std::string id;
    {
      forms::Hourglass reloj;
      // Free texts are trimmed and passed through LimpiaCadena, while RFC and branch are only
      // trimmed. The profile is stored as the first two characters of the list text, which is the
      // code that llena_perfiles puts before " - ".
      const auto limpio = [](const std::string& texto) { return Publico::LimpiaCadena(vb::Trim(texto)); };
      // The key of this very insert: another request saved at the same moment has its own.
      db::Resultset rs = Publico::vg_Conexion->openResultset(
          "INSERT INTO g_solicitudpermiso (modulo, perfil, nombre, puesto, correo, mensajero, jefe, csa, fecha,"
          " rfc, sucursal) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11) RETURNING id AS last_id",
          {Publico::vg_Modulo, vb::Left(cmb_Perfil.Text(), 2), limpio(txt_nombre.Text()), limpio(txt_puesto.Text()),
           limpio(txt_correo.Text()), limpio(txt_mensajero.Text()), limpio(txt_jefe.Text()),
           limpio(lbl_csa.Caption()), Publico::vg_FechaServidor.dateOnly(), vb::Trim(txt_rfc.Text()),
           vb::Trim(txt_sucursal.Text())},
          db::CursorType::ForwardOnly);
      // With no row returned there is no id to print the letter for, so the form keeps its data.
      if (rs.eof()) return false;
      id = rs.value("last_id").toString();
    }
    // The letter's report is opened on the new request's id, passed as its ID parameter. The
    // hourglass block has already ended at this point.
    rep.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\contabilidad\\Carta Responsiva.rpt")
        .WindowTitle("Carta Responsiva")
        .Destination(report::ToWindow)
        .WindowState(2)
        .ParameterFields(0, "ID;" + id + ";true");
    rep.Action(1);
    rep.Reset();
    return true;
  } catch (const std::exception& e) {
    core::MuestraErrorOcurrido(e);
    return false;
  }
}
