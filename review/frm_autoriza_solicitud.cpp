/*
 * Lists the credit applications of one status in a grid and changes their status from the toolbar.
 * Picking an option sets the buttons kOpciones allows and reloads the list through
 * carga_solicitudes, which records the list's status and clears the picked row. Clicking or moving
 * in the grid stores the row's application number. Each button asks for confirmation, then
 * CambiaStatus writes the new status only where the recorded status still holds, and the list
 * shown is loaded again.
 */
#include "review/frm_autoriza_solicitud.h"

#include <exception>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// The applications of a status ($1); for "O" with the plan that took each (reference type
// "S"), once per plan.
constexpr const char* kPorStatus =
    "SELECT a.numsol, a.solnomraz || ' ' || a.solapepat || ' ' || a.solapemat AS nombre, a.marca, a.descauto"
    " FROM v_solperfis a WHERE a.status = $1 ORDER BY a.numsol";
// The join gives one row per plan that references the application with type "S", so an application
// taken by two plans appears twice.
constexpr const char* kEnZentrolia =
    "SELECT a.numsol, a.solnomraz || ' ' || a.solapepat || ' ' || a.solapemat AS nombre, a.marca, a.descauto,"
    " b.numope FROM v_solperfis a, v_zentrolia b"
    " WHERE a.status = $1 AND a.numsol = b.numref AND b.tipref = 'S' ORDER BY a.numsol, b.numope";

// Which toolbar buttons each option leaves on: "Autoriza", "Rechaza", "Regresar".
struct Botones {
  const char* status;
  bool autoriza, rechaza, regresar;
};
// Indexed by option number, in the same order as opt_catalogo: 0 "P", 1 "A", 2 "R", 3 "O".
constexpr Botones kOpciones[] = {
    {"P", true, true, false}, {"A", false, true, true}, {"R", false, false, true}, {"O", false, false, false}};

}  // namespace

frm_autoriza_solicitud::frm_autoriza_solicitud() : Form("frm_autoriza_solicitud") {
  Caption("Autorización de Solicitud Financiera");
  KeyPreview(true);
  Width(11000);
  Height(6000);
  grid(7, 6);
  Toolbar1.place(0, 0, 1, 2);
  Toolbar1.addButton("Autoriza", "Autoriza");
  Toolbar1.addButton("Rechaza", "Rechaza");
  // The window opens on "Pendiente", whose entry leaves "Regresar" off.
  Toolbar1.addButton("Regresar", "Regresar").Enabled(false);
  opt_catalogo.add(0, this, "Pendiente").Value(true).place(0, 2);
  opt_catalogo.add(1, this, "Aceptadas").place(0, 3);
  opt_catalogo.add(2, this, "Rechazadas").place(0, 4);
  opt_catalogo.add(3, this, "En Zentrolia").place(0, 5);
  TDBList1.addColumn("Solicitud", kSolicitud)
      .addColumn("Nombre", kNombre)
      .addColumn("Marca", kMarca)
      .addColumn("Vehículo", kVehiculo)
      .addColumn("Zentrolia", kZentrolia)
      .ColumnHeaders(true)
      .place(1, 0, 6, 6);

  opt_catalogo.Click = core::Protegido([this](int index) { Opcion(index); });
  TDBList1.Click = [this] { EligeRenglon(); };
  // Both a click and a row change store the row's application number, so vm_numsol follows
  // keyboard moves too.
  TDBList1.RowChange = [this] { EligeRenglon(); };
  Toolbar1.ButtonClick = core::Protegido([this](forms::ToolbarButton& boton) { Boton(boton.Key()); });
}

void frm_autoriza_solicitud::Form_Load() {
  core::Protegido([this] {
    Publico::CentraForma(*this);
    TDBList1.SplitStyle("Caption");
    // Matches the "Pendiente" option set on at construction.
    carga_solicitudes("P");
  })();
}

void frm_autoriza_solicitud::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode == forms::vbKeyEscape) Unload();
}

void frm_autoriza_solicitud::carga_solicitudes(const std::string& status) {
  // Recorded before the query, so even after a failed load CambiaStatus guards with the status of
  // the option chosen.
  status_ = status;
  // A list filled again has no row picked.
  vm_numsol.clear();
  const bool enZentrolia = status == "O";
  try {
    forms::Hourglass reloj;
    db::Resultset rs =
        Publico::vg_Conexion->openResultset(enZentrolia ? kEnZentrolia : kPorStatus, {status}, db::CursorType::Static);
    std::vector<core::ColumnaLista> columnas{"numsol", {"nombre", db::NullAsEmpty}, {"marca", db::NullAsEmpty},
                                             {"descauto", db::NullAsEmpty}};
    // Only the "O" list reads numope, which fills the "Zentrolia" column.
    if (enZentrolia) columnas.emplace_back("numope");
    core::LlenaLista(*solicitudes_, rs, columnas);
  } catch (const std::exception& error) {
    // On failure the list becomes empty (rows 0 to -1) before the error is shown.
    solicitudes_->ReDim(0, -1, 0, kUltima);
    core::MuestraErrorOcurrido(error);
  }
  // Eight columns whatever the query read; those it did not read stay empty.
  solicitudes_->ReDim(0, solicitudes_->Count(1) - 1, 0, kUltima);
  TDBList1.Array(solicitudes_);
  TDBList1.ReBind();
  TDBList1.Refresh();
}

void frm_autoriza_solicitud::Opcion(int index) {
  // Ignores indexes outside 0 to 3 and an option whose Value is off.
  if (index < 0 || index > 3 || !opt_catalogo[index].Value()) return;
  const Botones& o = kOpciones[index];
  const auto botones = [&] {
    Toolbar1.Buttons("Autoriza").Enabled(o.autoriza);
    Toolbar1.Buttons("Rechaza").Enabled(o.rechaza);
    Toolbar1.Buttons("Regresar").Enabled(o.regresar);
  };
  // For "En Zentrolia" the buttons are set before the load; for the other options, after it.
  if (index == 3) {
    botones();
    carga_solicitudes(o.status);
  } else {
    carga_solicitudes(o.status);
    botones();
  }
}

void frm_autoriza_solicitud::EligeRenglon() {
  const vb::Variant fila = TDBList1.SelectedItem();
  if (fila.isNull()) return;
  // The selected item is used as the row index into solicitudes_, and the kSolicitud cell becomes
  // vm_numsol.
  vm_numsol = Publico::ValidaNulo((*solicitudes_)(fila.toLong(), kSolicitud));
}

void frm_autoriza_solicitud::Boton(const std::string& boton) {
  // Without a picked row no button does anything but show the notice.
  if (vm_numsol.empty()) {
    Publico::Aviso("Debe seleccionar un registro.", forms::vbInformation);
    TDBList1.SetFocus();
    return;
  }
  const auto pregunta = [&](const std::string& texto) {
    return Publico::Aviso(texto + vm_numsol + "?", forms::vbYesNo | forms::vbQuestion) == forms::vbYes;
  };
  if (boton == "Autoriza") {
    if (!pregunta("¿Desea Autorizar la Soicitud No. ")) return;
    // The list then returns to "Pendiente" and is reloaded, whatever CambiaStatus answered.
    CambiaStatus("A", nullptr);
    opt_catalogo[0].Value(true);
    carga_solicitudes("P");
  } else if (boton == "Rechaza") {
    if (!pregunta("¿Desea Rechazar la Soicitud No. ")) return;
    // The reason is upper-cased before CambiaStatus writes it into obs.
    const std::string motivo = vb::UCase(forms::InputBox("Introduce el Motivo del Rechazo.", Publico::kTituloMensajes));
    CambiaStatus("R", &motivo);
    // "Rechaza" is enabled only on "Pendiente" and "Aceptadas", so only those two lists are
    // reloaded.
    if (opt_catalogo[0].Value())
      carga_solicitudes("P");
    else if (opt_catalogo[1].Value())
      carga_solicitudes("A");
  } else if (boton == "Regresar") {
    if (!pregunta("¿Desea Regresar a Pendientes la Soicitud No. ")) return;
    CambiaStatus("P", nullptr);
    // "Regresar" is enabled only on "Aceptadas" and "Rechazadas", so only those two lists are
    // reloaded.
    if (opt_catalogo[1].Value())
      carga_solicitudes("A");
    else if (opt_catalogo[2].Value())
      carga_solicitudes("R");
  }
}

bool frm_autoriza_solicitud::CambiaStatus(const std::string& nuevo, const std::string* motivo) {
  try {
    // vm_numsol holds the text taken from the list's kSolicitud cell and is converted with CLng.
    const std::int32_t numsol = vb::CLng(vb::Variant(vm_numsol));
    // Both updates match status_, so a row whose status changed since the list loaded is left
    // alone.
    const std::int64_t cambiadas =
        motivo ? Publico::vg_Conexion->execute(
                     "UPDATE v_solperfis SET status = $1, obs = $2 WHERE numsol = $3 AND status = $4",
                     {nuevo, *motivo, numsol, status_})
               : Publico::vg_Conexion->execute("UPDATE v_solperfis SET status = $1 WHERE numsol = $2 AND status = $3",
                                               {nuevo, numsol, status_});
    // No row matched, so the application no longer has the status of the list shown.
    if (cambiadas == 0) {
      Publico::Aviso("La Solicitud fue modificada por otro usuario. No se realizó ningún cambio.",
                     forms::vbExclamation);
      return false;
    }
    return true;
  } catch (const std::exception& error) {
    core::MuestraErrorOcurrido(error);
    return false;
  }
}
