/*
 * The prospect catalogue window: it searches prospects by name and surnames into a five-column
 * list and opens the chosen prospect, or a new one, in the prospect entry window modally. Load
 * empties the list and, unless the title contains "Administración", fills it with traeLike's
 * unfiltered result. A search needs the first two boxes, and after any search the new-prospect
 * button appears. Outside administration, a prospect that belongs to another salesperson is
 * refused and that salesperson is named.
 */
#include "prospects/frm_cat_prospecto.h"

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "platform/vb/strings.h"
#include "prospects/frm_alta_prospecto.h"

namespace {

// The list's columns (traeLike's array).
constexpr int kFolio = 0;
constexpr int kAgente = 4;

// Upper-cases printable keys only; control keys below 32, such as Backspace (8) or Enter (13),
// pass unchanged so editing still works. Example: 'a' (97) becomes 'A' (65).
int Mayuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::UCase(vb::Chr(keyAscii))) : keyAscii; }

}  // namespace

frm_cat_prospecto::frm_cat_prospecto() : Form("frm_cat_prospecto") {
  Caption("Catálogo de Prospectos");
  MDIChild(true);
  KeyPreview(true);
  Width(12000);
  Height(4500);
  grid(1, 1);
  SSPanel1.grid(5, 5).place(0, 0);

  // The asterisks mark the two boxes that Valida_Busqueda requires.
  static constexpr const char* kEtiquetas[] = {"* Nombre", "* A. Paterno", "A. Materno"};
  static constexpr const char* kAyudas[] = {"Nombre completo o las primeras letras",
                                            "A. Paterno Completo o las primeras letras",
                                            "A. Materno Completo o las primeras letras"};
  static constexpr int kLargos[] = {34, 33, 33};
  for (int i = 0; i < 3; ++i) {
    const auto u = static_cast<std::size_t>(i);
    // Row 0 holds the captions and row 1 the boxes, with the two buttons after them in columns 3
    // and 4.
    lbl_catalogos.add(i, SSPanel1, kEtiquetas[u]).place(0, i);
    txt_prospecto.add(i, SSPanel1).MaxLength(kLargos[u]).ToolTipText(kAyudas[u]).place(1, i);
  }
  cmdBuscar.ToolTipText("Busca Prospectos").place(1, 3);
  cmdCancelar.place(1, 4);
  listProspectos.addColumn("Folio")
      .addColumn("Nombre")
      .addColumn("Domicilio")
      .addColumn("Ciudad")
      .addColumn("Agente")
      .ColumnHeaders(true)
      .ToolTipText("Doble Click o Enter Despliega Información del Prospecto")
      .place(2, 0, 2, 5);
  IconNuevo.ToolTipText("Nuevo Prospecto").Visible(false).place(4, 0);
  lbl_Admon.Visible(false).place(4, 2, 1, 3);
  // The three boxes, the buttons, then the list.
  for (int i = 0; i < 3; ++i) txt_prospecto[i].TabIndex(i);
  cmdBuscar.TabIndex(3);
  cmdCancelar.TabIndex(4);
  listProspectos.TabIndex(5);

  txt_prospecto.KeyPress = [](int /*index*/, int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  txt_prospecto.GotFocus = core::Protegido([this](int index) { Vizavaz_var::SeleccionaTexto(txt_prospecto[index]); });
  cmdBuscar.Click = core::Protegido([this] { Busca(); });
  cmdCancelar.Click = core::Protegido([this] {
    Limpia();
    txt_prospecto[0].SetFocus();
  });
  listProspectos.DblClick = core::Protegido([this] { Abre_Prospecto(); });
  // Enter opens the chosen prospect, and setting keyAscii to 0 swallows the key.
  listProspectos.KeyPress = core::Protegido([this](int& keyAscii) {
    if (keyAscii != forms::vbKeyReturn) return;
    keyAscii = 0;
    Abre_Prospecto();
  });
  // A push button: it acts when it goes down and comes up again at once.
  IconNuevo.Click = core::Protegido([this](int value) {
    // A value of 0 is the button coming back up, including the reset on the next line, so
    // returning here keeps NuevoProspecto from running twice.
    if (value == 0) return;
    IconNuevo.Value(false);
    NuevoProspecto();
  });
}

void frm_cat_prospecto::Form_Load() {
  // Each opening starts from an empty list, whatever the last one showed.
  prospectos_ = v_prospecto();
  // Upper bound -1 below lower bound 0 gives zero rows; columns 0..4 match the list's five
  // columns.
  prospectos_.Arreglo()->ReDim(0, -1, 0, 4);
  core::Protegido([this] {
    Publico::CentraForma(*this);
    // Only when the signed-in user's salesperson is found do vg_Agente and the caption change;
    // otherwise both keep their values.
    if (agente_.Trae_usuario(Publico::vg_Usuario)) {
      Publico::vg_Agente = agente_.nume;
      Caption(sTitulo + " - Agente: " + agente_.usuarioV);
    }
    listProspectos.Array(prospectos_.Arreglo());
    if (vb::InStr(1, sTitulo, "Administración", true) == 0) {
      prospectos_.traeLike("", "", "", true);
      listProspectos.ReBind();
    }
    listProspectos.SplitStyle("Caption");
  })();
  // The window is open now, whatever the load could read.
  Publico::vg_VentanaAbierta = true;
}

void frm_cat_prospecto::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  core::Protegido([&] {
    // Setting cancel to 1 keeps the window open, so vg_VentanaAbierta is cleared only on a
    // confirmed exit.
    if (Publico::Aviso("Desea Salir de la Ventana?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) {
      cancel = 1;
      return;
    }
    Publico::vg_VentanaAbierta = false;
  })();
}

void frm_cat_prospecto::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != forms::vbKeyEscape) return;
  // Zeroing keyCode consumes Escape before the window unloads.
  keyCode = 0;
  Unload();
}

void frm_cat_prospecto::Limpia() {
  for (int i = 0; i < 3; ++i) txt_prospecto[i].Text("");
  prospectos_.Arreglo()->ReDim(0, -1, 0, 4);
  listProspectos.Array(prospectos_.Arreglo());
  listProspectos.ReBind();
  // Hiding the button again means a new prospect can only be started after a search.
  IconNuevo.Visible(false);
}

bool frm_cat_prospecto::Valida_Busqueda() {
  // Only boxes 0 and 1 (name and paternal surname) are checked; the maternal surname may stay
  // empty.
  for (int i = 0; i < 2; ++i) {
    if (vb::Trim(txt_prospecto[i].Text()).empty()) {
      Publico::Aviso("Falta Información...", forms::vbInformation);
      txt_prospecto[i].SetFocus();
      return false;
    }
  }
  return true;
}

void frm_cat_prospecto::Busca() {
  if (!Valida_Busqueda()) return;
  {
    forms::Hourglass espera;
    // Only the maternal surname is trimmed; the first two go to traeLike as typed.
    if (prospectos_.traeLike(txt_prospecto[0].Text(), txt_prospecto[1].Text(), vb::Trim(txt_prospecto[2].Text()),
                             false)) {
      listProspectos.Array(prospectos_.Arreglo());
      listProspectos.ReBind();
      listProspectos.Row(0);
      listProspectos.SetFocus();
    } else {
      Publico::Aviso("No Existen Prospectos con el criterio de busqueda Seleccionado...", forms::vbInformation);
      txt_prospecto[0].SetFocus();
    }
  }
  // Shown whether or not the search found anything, so a prospect that was not found can be
  // created from the typed names.
  IconNuevo.Visible(true);
}

void frm_cat_prospecto::Abre_Prospecto() {
  const auto arreglo = prospectos_.Arreglo();
  // SelectedItem holds the row index into the array; an empty list or no selection does nothing.
  if (arreglo->Count(1) == 0 || listProspectos.SelectedItem().isNull()) return;
  const int fila = listProspectos.SelectedItem().toInteger();
  const std::int32_t folio = vb::CLng((*arreglo)(fila, kFolio));
  const std::int16_t agente = vb::CInt((*arreglo)(fila, kAgente));
  if (folio == 0) return;

  auto& alta = forms::instance<frm_alta_Prospecto>();
  if (EnAdministracion()) {
    alta.AdministraProspecto = true;
  } else {
    // If the owning salesperson's record cannot be read, the prospect still opens, as a
    // non-administered one.
    if (agente != Publico::vg_Agente) {
      v_agente dueño;
      if (dueño.Trae(agente)) {
        Publico::Aviso("El Prospecto ya esta Asignado\r\nal Agente: " + dueño.Nombre, forms::vbExclamation);
        listProspectos.SetFocus();
        return;
      }
    }
    alta.AdministraProspecto = false;
  }
  alta.FolioProspecto = folio;
  alta.Show(forms::vbModal);
}

void frm_cat_prospecto::NuevoProspecto() {
  auto& alta = forms::instance<frm_alta_Prospecto>();
  alta.AdministraProspecto = EnAdministracion();
  alta.FolioProspecto = 0;
  // The entry window loads here, before the names go in, so its load does not clear them.
  alta.txt_generales[0].Text(txt_prospecto[1].Text());
  alta.txt_generales[1].Text(txt_prospecto[2].Text());
  alta.txt_generales[2].Text(txt_prospecto[0].Text());
  alta.Show(forms::vbModal);
}
