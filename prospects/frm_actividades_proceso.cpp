/*
 * Implements the activity editor window. The constructor lays out and wires the controls.
 * Form_Load fills the activity list, selects the row's activity, defaults the date and time unless
 * the row is being modified, and locks a row that is not pending. Acepta validates the fields and
 * writes the row into the agenda array of frm_Procesos_Prospeccion. It then sorts and renumbers
 * that array and has the editor show it again. The editor must set TipoAccion, iIndex,
 * iIDActividad, StatusAct and TipoActividad before the window loads.
 */
#include "prospects/frm_actividades_proceso.h"

#include <algorithm>
#include <vector>

#include "core/aviso.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "crm/g_actividad.h"
#include "platform/forms/desktop.h"
#include "platform/vb/strings.h"
#include "prospects/frm_procesos_prospeccion.h"
#include "prospects/v_agenda.h"

namespace {

// Keys below 32, such as Backspace and Enter, pass untouched; printable keys are upper-cased
// through Chr, UCase and Asc, so 'a' (97) becomes 'A' (65).
int Mayuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::UCase(vb::Chr(keyAscii))) : keyAscii; }

// The rows of the agenda by their planned date and time (column 1), earliest first; rows of the
// same moment keep their order. Column 0 then numbers them 1..n.
void Ordena_Y_Renumera(forms::XArray& a) {
  // The column count comes from the second dimension's bounds; columns 0..9 give 10.
  const int columnas = a.UpperBound(2) - a.LowerBound(2) + 1;
  struct Fila {
    vb::Date momento;
    std::vector<vb::Variant> celdas;
  };
  std::vector<Fila> filas;
  for (int r = a.LowerBound(1); r <= a.UpperBound(1); ++r) {
    Fila f;
    // A cell that is not a date sorts with a default-constructed vb::Date.
    f.momento = vb::IsDate(a(r, 1)) ? vb::CDate(a(r, 1)) : vb::Date();
    // Every cell is copied, column 0 included, so the write-back moves whole rows.
    for (int c = 0; c < columnas; ++c) f.celdas.push_back(a(r, a.LowerBound(2) + c));
    filas.push_back(std::move(f));
  }
  // stable_sort keeps rows of equal moment in their current order, which is the only effect an
  // insertion position has once this sort runs.
  std::stable_sort(filas.begin(), filas.end(), [](const Fila& x, const Fila& y) { return x.momento < y.momento; });
  for (std::size_t i = 0; i < filas.size(); ++i) {
    const int r = a.LowerBound(1) + static_cast<int>(i);
    // Rows go back from LowerBound(1) in sorted order, and column 0 is then overwritten with the
    // 1-based position as text: three rows give "1", "2" and "3".
    for (int c = 0; c < columnas; ++c) a(r, a.LowerBound(2) + c) = filas[i].celdas[static_cast<std::size_t>(c)];
    a(r, 0) = vb::Variant(std::to_string(i + 1));
  }
}

}  // namespace

frm_Actividades_Proceso::frm_Actividades_Proceso() : Form("frm_Actividades_Proceso") {
  Caption("Actividad del Proceso de Prospección");
  Width(6600);
  Height(3900);
  grid(6, 4);

  frm_Actividad.grid(4, 4).place(0, 0, 4, 4);
  lbl_Etiqueta_Actividad.place(0, 0);
  cmb_Actividad.ToolTipText("Introduzca el Criterio de Busqueda y Enter").place(0, 1, 1, 3);
  lbl_Etiqueta_Fecha.place(1, 0);
  dteFecha.DisplayFormat("dd/mm/yyyy");
  dteFecha.place(1, 1);
  lbl_Etiqueta_Hora.place(1, 2);
  timeHora.DisplayFormat("hh:mm AM/PM");
  timeHora.place(1, 3);
  lbl_Etiqueta_Comentarios.place(2, 0);
  txt_Comentarios.MaxLength(200).MultiLine(true).place(2, 1, 2, 3);
  lbl_Consulta.Visible(false).FontBold(true);
  lbl_Consulta.place(4, 0, 1, 4);
  cmdAceptar.place(5, 2);
  cmdCancelar.Cancel(true).place(5, 3);

  // The tab order follows this list, so the frame takes 0 and the buttons come last.
  int orden = 0;
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &frm_Actividad, &lbl_Etiqueta_Actividad, &cmb_Actividad, &lbl_Etiqueta_Fecha, &dteFecha, &lbl_Etiqueta_Hora,
           &timeHora, &lbl_Etiqueta_Comentarios, &txt_Comentarios, &cmdAceptar, &cmdCancelar})
    c->TabIndex(orden++);

  // Comments are upper-cased as they are typed.
  txt_Comentarios.KeyPress = [](int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  // A text that is no date becomes the work date as the person leaves the box.
  dteFecha.Validate = core::Protegido([this](bool& /*cancel*/) {
    if (dteFecha.ValueIsNull()) dteFecha.Value(vb::Variant(Publico::vg_FechaServidor.dateOnly()));
  });
  cmdAceptar.Click = core::Protegido([this] { Acepta(); });
  cmdCancelar.Click = core::Protegido([this] { Unload(); });
}

void frm_Actividades_Proceso::Form_Load() {
  // The list is filled before the selection step runs, because Selecta_Actividad searches the
  // combo's items.
  core::Protegido([this] { Llena_Actividades(); })();
  // Only a modification passes an activity; 0 leaves the first item that Llena_Actividades chose.
  if (iIDActividad != 0) core::Protegido([this] { Selecciona_Actividad(); })();
  // Adding or inserting starts from the work date and the desktop clock's time of day. For a
  // modification the editor fills these boxes itself.
  if (TipoAccion != 3) {
    dteFecha.Value(vb::Variant(Publico::vg_FechaServidor.dateOnly()));
    const vb::Date ahora = forms::Now();
    // Only the hour, minute and second are set on a fixed base day; Programada later takes only
    // the time parts from this box.
    timeHora.Value(vb::Variant(*vb::Date::fromParts(1899, 12, 30, ahora.hour(), ahora.minute(), ahora.second())));
  }
  // A modification with no status letter changes no enabled state.
  if (TipoAccion == 3 && !StatusAct.empty()) {
    if (StatusAct != "P") {
      // Done, cancelled or rescheduled: shown only.
      frm_Actividad.Enabled(false);
      lbl_Consulta.Visible(true);
      cmdAceptar.Enabled(false);
    } else {
      frm_Actividad.Enabled(true);
      cmdAceptar.Enabled(true);
      // A row of the template keeps its activity.
      cmb_Actividad.Enabled(TipoActividad == "M");
    }
  }
}

// Reset so that the next open, for example an add, does not reselect the activity of an earlier
// modification.
void frm_Actividades_Proceso::Form_Unload(int& /*cancel*/) { iIDActividad = 0; }

// Fills the combo with activities ordered by Descripcion, each carrying its IDActividad as
// ItemData. The first item is preselected so that an add starts with an activity chosen.
void frm_Actividades_Proceso::Llena_Actividades() {
  cmb_Actividad.Clear();
  G_Actividad actividades;
  db::Resultset rs = actividades.lista("Descripcion");
  core::LlenaLista(cmb_Actividad, rs, {"Descripcion", db::NullAsEmpty}, "IDActividad");
  if (cmb_Actividad.ListCount() > 0) cmb_Actividad.ListIndex(0);
}

void frm_Actividades_Proceso::Selecciona_Actividad() {
  // A linear search by ItemData; the first match is selected.
  for (int i = 0; i < cmb_Actividad.ListCount(); ++i) {
    if (cmb_Actividad.ItemData(i) == iIDActividad) {
      cmb_Actividad.ListIndex(i);
      return;
    }
  }
  // A template row whose activity was retired since keeps it: the list, disabled for it, shows
  // the row's own activity.
  if (TipoAccion != 3 || TipoActividad != "A" || !forms::isLoaded<frm_Procesos_Prospeccion>()) return;
  // Column 2 of the agenda array holds the activity text, which is what Acepta writes there.
  const auto agenda = forms::instance<frm_Procesos_Prospeccion>().oAgenda;
  if (!agenda) return;
  const auto& a = *agenda->Arreglo();
  if (iIndex < a.LowerBound(1) || iIndex > a.UpperBound(1)) return;
  // The appended item carries iIDActividad, so Acepta reads back the same key for the retired
  // activity.
  cmb_Actividad.AddItem(a(iIndex, 2).toString());
  cmb_Actividad.ItemData(cmb_Actividad.NewIndex(), iIDActividad);
  cmb_Actividad.ListIndex(cmb_Actividad.NewIndex());
}

// Joins the date part of dteFecha with the time part of timeHora; a date box on day D and a time
// of 10:30 AM give D at 10:30:00.
std::optional<vb::Date> frm_Actividades_Proceso::Programada() const {
  if (dteFecha.ValueIsNull() || timeHora.ValueIsNull()) return std::nullopt;
  const vb::Date fecha = dteFecha.Value().toDate();
  const vb::Date hora = timeHora.Value().toDate();
  return vb::Date::fromParts(fecha.year(), fecha.month(), fecha.day(), hora.hour(), hora.minute(), hora.second());
}

// The checks run in this order: a time is present, the moment is strictly later than the desktop
// clock, and the day is not a Sunday. A missing date makes Programada empty and is reported as an
// incorrect date.
bool frm_Actividades_Proceso::Valida_Fecha() {
  if (timeHora.ValueIsNull()) {
    Publico::Aviso("Falta Información", forms::vbInformation);
    timeHora.SetFocus();
    return false;
  }
  const std::optional<vb::Date> programada = Programada();
  if (!programada || *programada <= forms::Now()) {
    Publico::Aviso("La Fecha de Programación es incorrecta...", forms::vbCritical);
    dteFecha.SetFocus();
    return false;
  }
  // With VB's default first day, Weekday returns 1 for Sunday.
  if (vb::Weekday(programada->dateOnly()) == 1) {
    Publico::Aviso("El dia Seleccionado es Domingo. Introduzca una Fecha Válida...", forms::vbCritical);
    dteFecha.SetFocus();
    return false;
  }
  return true;
}

// The checks run in this order: an activity is chosen, the moment is valid, a comment is present,
// and the person confirms. Any refusal returns with the window left open.
void frm_Actividades_Proceso::Acepta() {
  if (cmb_Actividad.ListIndex() < 0) {
    Publico::Aviso("Seleccione la Actividad", forms::vbInformation);
    if (cmb_Actividad.canTakeFocus()) cmb_Actividad.SetFocus();
    return;
  }
  if (!Valida_Fecha()) return;
  if (vb::Trim(txt_Comentarios.Text()).empty()) {
    Publico::Aviso("Falta Información...", forms::vbInformation);
    txt_Comentarios.SetFocus();
    return;
  }
  if (Publico::Aviso("Estan Correctos los Datos?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) {
    cmdAceptar.SetFocus();
    return;
  }
  // If the editor has no agenda, nothing is written and this window stays open.
  auto& editor = forms::instance<frm_Procesos_Prospeccion>();
  if (!editor.oAgenda) return;
  auto& a = *editor.oAgenda->Arreglo();
  // Valida_Fecha has already shown that Programada has a value.
  const vb::Date programada = *Programada();
  // The sort later reads this column back through IsDate and CDate.
  const std::string inicio = V_Agenda::FechaHora(programada.dateOnly(), programada);
  const std::string actividad = cmb_Actividad.Text();
  const std::int32_t clave = cmb_Actividad.ItemData(cmb_Actividad.ListIndex());
  const std::string comentarios = vb::Trim(txt_Comentarios.Text());
  // A modification rewrites only the moment, the activity, its key (column 7) and the comment; the
  // other columns of the row keep their values. An out-of-range iIndex writes nothing.
  if (TipoAccion == 3) {
    if (iIndex < a.LowerBound(1) || iIndex > a.UpperBound(1)) return;
    a(iIndex, 1) = vb::Variant(inicio);
    a(iIndex, 2) = vb::Variant(actividad);
    a(iIndex, 7) = vb::Variant(clave);
    a(iIndex, 5) = vb::Variant(comentarios);
  } else {
    // Makes sure columns 0..9 exist before column 9 is written.
    if (a.UpperBound(2) < 9) a.ReDim(0, a.UpperBound(1), 0, 9);
    int r = 0;
    // An insert goes in at iIndex through Insert on the row dimension. An insert whose iIndex is
    // out of range falls through to an append.
    if (TipoAccion == 2 && iIndex >= a.LowerBound(1) && iIndex <= a.UpperBound(1)) {
      a.Insert(1, iIndex);
      r = iIndex;
    } else {
      // An append uses row 0 in an empty array, otherwise one past the last row: rows 0..4 give r
      // = 5, and the array is redimensioned to 0..5.
      r = a.Count(1) == 0 ? 0 : a.UpperBound(1) + 1;
      a.ReDim(0, r, 0, 9);
    }
    a(r, 1) = vb::Variant(inicio);
    a(r, 2) = vb::Variant(actividad);
    // A new row always starts pending, with this fixed term text and 0 in columns 6 and 8. Column
    // 9 is "M", the origin Form_Load later checks to allow changing the activity.
    a(r, 3) = vb::Variant(std::string("01/01/1900 12:00:00 AM"));
    a(r, 4) = vb::Variant(std::string("P - PENDIENTE"));
    a(r, 5) = vb::Variant(comentarios);
    a(r, 6) = vb::Variant(0);
    a(r, 7) = vb::Variant(clave);
    a(r, 8) = vb::Variant(0);
    a(r, 9) = vb::Variant(std::string("M"));
  }
  // The sort runs after either branch, so an inserted or modified row moves to its place by moment
  // and column 0 is renumbered.
  Ordena_Y_Renumera(a);
  editor.ModificoDetalles = true;
  editor.Muestra_Lista();
  Unload();
}
