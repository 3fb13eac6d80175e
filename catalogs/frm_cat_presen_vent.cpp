/*
 * Equipamiento records which optional equipment belongs to a presentation, identified by model
 * year, model code and presentation code. The window has two states. In Selecting, the header is
 * enabled; the year, code and presentation are typed or picked, and each Change handler copies
 * them into lazily created v_presen and v_eqiopc records that the lookups read. Leaving the
 * presentation box loads the model's equipment into the grid, marking the items already linked in
 * v_eqoppre, and switches to Marking: the header is disabled and only the "Sel." column can be
 * edited. Guardar writes every row in one transaction. Escape in Marking goes back to Selecting,
 * and in Selecting it closes the window.
 */
#include "catalogs/frm_cat_presen_vent.h"

#include <exception>
#include <string>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/frm_views.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "core/reloj.h"
#include "platform/db/connection.h"
#include "platform/forms/desktop.h"
#include "platform/vb/strings.h"

namespace {

constexpr int kLimpiar = 1;
constexpr int kGuardar = 2;
// 113 is the key code of F2.
constexpr int kF2 = 113;

// Printable keys, code 32 and up, are upper-cased, and control keys pass through, so 'b' (98)
// becomes 'B' (66).
int Mayuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::UCase(vb::Chr(keyAscii))) : keyAscii; }

// The model year is the two-digit year the boxes and queries use, kept as a 16-bit value like the
// records' Clave_Num.
std::int16_t AnioActual() { return static_cast<std::int16_t>(core::Hoy().year() - 2000); }

}  // namespace

frm_cat_presen_vent::frm_cat_presen_vent() : Form("frm_cat_presen_vent") {
  Caption("Equipamiento");
  MDIChild(true);
  // KeyPreview routes keys to Form_KeyDown before the focused control, which is how Escape works
  // from any box.
  KeyPreview(true);
  Width(8400);
  Height(6600);
  grid(9, 1);

  SSPanel1.grid(1, 6).place(0, 0);
  SSRibbon1.add(kLimpiar, SSPanel1, "Limpiar").ToolTipText("Limpiar").place(0, 0);
  SSRibbon1.add(kGuardar, SSPanel1, "Guardar").ToolTipText("Guardar").place(0, 1);

  cuerpo_.grid(9, 1).place(1, 0, 8, 1);
  encabezado_.grid(3, 6).place(0, 0, 3, 1);
  lbl_movs.add(1, encabezado_, "Clave Modelo").place(0, 0);
  txt_numeros.add(0, encabezado_, "#0;#0").Format("#0;#0").MinValue(-99).MaxValue(99).place(0, 1);
  txt_catalogos.add(0, encabezado_).MaxLength(8).place(0, 2);
  models.place(0, 3, 1, 3);
  // The hidden label shares the combo's cell. It still holds the found model's description, and
  // ConsultaVersiones treats a non-empty caption as "the model was found".
  lbl_ligas.Visible(false).place(0, 3, 1, 3);
  lbl_movs.add(0, encabezado_, "Presentación").place(1, 0);
  txt_catalogos.add(1, encabezado_).MaxLength(1).place(1, 1);
  lbl_movs.add(2, encabezado_, "Descripción").place(2, 0);
  txt_catalogos.add(2, encabezado_).MaxLength(40).place(2, 1, 1, 5);

  TDBGrid1.AllowAddNew(false).AllowDelete(false).AllowUpdate(true).RecordSelectors(false);
  TDBGrid1.addColumn("No.").Locked(true).Width(600);
  TDBGrid1.addColumn("Sel.").CheckBox().Width(600);
  TDBGrid1.addColumn("Cód.").Locked(true).Width(1200);
  TDBGrid1.addColumn("Descripción del Equipo Opcional").Locked(true).Width(4800);
  TDBGrid1.Array(arreglo_);
  TDBGrid1.place(3, 0, 5, 1);
  lbl_movs.add(8, cuerpo_, "F2 Consulta de Catalogos").place(8, 0);

  txt_numeros[0].TabIndex(0);
  txt_catalogos[0].TabIndex(1);
  models.TabIndex(2);
  txt_catalogos[1].TabIndex(3);
  txt_catalogos[2].TabIndex(4);
  TDBGrid1.TabIndex(5);

  // Any change of year empties the code, presentation and description boxes and the model list
  // through CambiaAnio.
  txt_numeros.Change = core::Protegido([this](int /*index*/) { CambiaAnio(); });
  txt_numeros.KeyPress = [](int /*index*/, int& keyAscii) {
    // The minus key is dropped, so a negative year cannot be typed.
    if (keyAscii == '-') keyAscii = 0;
  };
  txt_numeros.KeyDown = core::Protegido([this](int /*index*/, int& keyCode, int /*shift*/) {
    if (keyCode == kF2) ConsultaModelos();
  });
  txt_catalogos.GotFocus = [this](int index) { Vizavaz_var::SeleccionaTexto(txt_catalogos[index]); };
  txt_catalogos.KeyPress = [](int index, int& keyAscii) {
    if (index == 0) {
      keyAscii = Mayuscula(keyAscii);
    } else if (index == 1) {
      // The presentation code is upper-cased first and then filtered against capital letters and
      // digits.
      keyAscii = Vizavaz_var::FiltraTecla("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", Mayuscula(keyAscii));
    }
  };
  txt_catalogos.Change = core::Protegido([this](int index) { CambiaTexto(index); });
  txt_catalogos.KeyDown = core::Protegido([this](int index, int& keyCode, int /*shift*/) {
    if (index == 1 && keyCode == kF2) ConsultaVersiones();
  });
  txt_catalogos.LostFocus = core::Protegido([this](int index) { SaleTexto(index); });
  models.DropDown = core::Protegido([this] { BuscaModelos(); });
  models.Click = core::Protegido([this] {
    // LeeModelo is false when no line is selected or the selected line is empty, and then the
    // focus is left alone.
    if (!LeeModelo()) return;
    // Through the code's box and back, so that leaving it validates the model just taken.
    txt_catalogos[0].SetFocus();
    models.SetFocus();
  });
  SSRibbon1.Click = core::Protegido([this](int index, int value) {
    // A value of 0 is a button going up, including the reset on the next line. Setting a button's
    // Value to true elsewhere (Escape, no equipment, after a save) runs its action through here.
    if (value == 0) return;
    SSRibbon1[index].Value(false);
    if (index == kLimpiar)
      Limpiar();
    else if (index == kGuardar)
      Guardar();
  });
}

void frm_cat_presen_vent::Form_Load() {
  Publico::CentraForma(*this);
  // vg_VentanaAbierta stays true until Form_Unload. vg_ConsultaAbierta starts false so that
  // leaving a box validates it.
  Publico::vg_VentanaAbierta = true;
  Publico::vg_ConsultaAbierta = false;
  core::Protegido([this] { txt_numeros[0].Value(AnioActual()); })();
}

void frm_cat_presen_vent::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != forms::vbKeyEscape) return;
  keyCode = 0;
  // An enabled header means the window is in Selecting, where Escape closes it and
  // Form_QueryUnload asks first.
  if (encabezado_.Enabled()) {
    Unload();
    return;
  }
  // Marking: the marks are dropped and the window goes back to Selecting.
  core::Protegido([this] {
    encabezado_.Enabled(true);
    SSRibbon1[kLimpiar].Value(true);
    VaciaRejilla();
    TDBGrid1.Enabled(false);
    txt_numeros[0].SetFocus();
  })();
}

void frm_cat_presen_vent::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  // Any way of closing asks this question, and No keeps the window open.
  if (Publico::Aviso("Desea Salir de la Ventana?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) cancel = 1;
}

void frm_cat_presen_vent::Form_Unload(int& /*cancel*/) {
  Publico::vg_VentanaAbierta = false;
  // Releases the cursor and the three records; the accessors below create fresh records if the
  // window is used again.
  lista_ = db::Resultset();
  presen_.reset();
  modelo_.reset();
  equipo_.reset();
}

v_presen& frm_cat_presen_vent::presen() {
  // Created on first use, and the same instance is kept until Form_Unload.
  if (!presen_) presen_ = std::make_unique<v_presen>();
  return *presen_;
}
v_modelo& frm_cat_presen_vent::modelo() {
  if (!modelo_) modelo_ = std::make_unique<v_modelo>();
  return *modelo_;
}
v_eqiopc& frm_cat_presen_vent::equipo() {
  if (!equipo_) equipo_ = std::make_unique<v_eqiopc>();
  return *equipo_;
}

std::int16_t frm_cat_presen_vent::Anio() const {
  const vb::Variant v = txt_numeros[0].Value();
  // An empty year box reads as 0.
  return v.isNull() ? std::int16_t{0} : vb::CInt(v);
}

void frm_cat_presen_vent::CambiaAnio() {
  // The year is stored in the record before the boxes that depended on the old year are emptied.
  presen().Clave_Num = Anio();
  for (int i = 0; i < 3; ++i) txt_catalogos[i].Text("");
  lbl_ligas.Caption("");
  models.Clear();
  models.Text("");
}

void frm_cat_presen_vent::CambiaTexto(int index) {
  // The stored values are the LimpiaCadena result, upper-cased.
  const std::string texto = vb::UCase(Publico::LimpiaCadena(txt_catalogos[index].Text()));
  if (index == 0) {
    presen().Clave_Alf = texto;
    // A new model code makes the presentation and description invalid, so both are emptied, along
    // with the found model.
    txt_catalogos[1].Text("");
    txt_catalogos[2].Text("");
    lbl_ligas.Caption("");
    models.Clear();
    models.Text("");
  } else if (index == 1) {
    presen().Present = texto;
    // Both records take the presentation code; v_presen uses it for lookups and v_eqiopc keeps it
    // for saving.
    equipo().Present = texto;
    txt_catalogos[2].Text("");
  } else {
    presen().Descrip = texto;
  }
}

void frm_cat_presen_vent::SaleTexto(int index) {
  // While a quick lookup is open, leaving a box does not validate it.
  if (Publico::vg_ConsultaAbierta) return;
  if (index == 0) {
    if (vb::Trim(txt_catalogos[0].Text()).empty()) return;
    // The lookup uses the year and code that the Change handlers stored in presen(). If found, the
    // description fills the hidden label and the combo text.
    if (modelo().Trae(presen().Clave_Num, presen().Clave_Alf)) {
      lbl_ligas.Caption(modelo().Descrip);
      models.Text(modelo().Descrip);
    } else {
      Vizavaz_var::NoEncontrado(txt_catalogos[0], lbl_ligas);
    }
  } else if (index == 1) {
    // Leaving the presentation box is what loads the equipment grid.
    CargaEquipo();
  }
}

void frm_cat_presen_vent::BuscaModelos() {
  if (models.Text().empty()) {
    models.Clear();
    return;
  }
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT numero, clave, descrip FROM v_modelo WHERE descrip LIKE $1 AND numero = $2 ORDER BY descrip",
      {vb::UCase(Publico::LimpiaCadena(models.Text())) + "%", Anio()}, db::CursorType::Static);
  if (rs.eof()) return;  // nothing found: the list stays as it was
  const std::string buscado = models.Text();
  models.Clear();
  for (; !rs.eof(); rs.moveNext()) {
    // Lines take the form "26-ABC - SEDAN", which is the shape LeeModelo parses.
    models.AddItem(rs.value(0).toString() + "-" + rs.value(1).toString() + " - " +
                   Publico::ValidaNulo(rs.value(2)));
  }
  models.Text(buscado);  // what the person typed stays in the box
}

bool frm_cat_presen_vent::LeeModelo() {
  if (models.ListCount() == 0 || models.ListIndex() < 0) return false;
  Publico::vg_Cadena = models.List(models.ListIndex());
  if (Publico::vg_Cadena.empty()) return false;
  // The year before the first "-", the code up to the next one.
  const std::size_t guion = Publico::vg_Cadena.find('-');
  const std::string anio = vb::Trim(Publico::vg_Cadena.substr(0, guion));
  std::string resto = guion == std::string::npos ? std::string() : Publico::vg_Cadena.substr(guion + 1);
  Publico::vg_Parte = vb::Trim(resto.substr(0, resto.find('-')));
  // For "26-ABC - SEDAN", guion is 2, so vg_Posicion is 3, the 1-based position of the first "-",
  // and vg_Parte is "ABC"; with no "-" it is 0.
  Publico::vg_Posicion = static_cast<std::int16_t>(guion == std::string::npos ? 0 : guion + 1);
  // The year is written before the code, because the year's Change handler empties the code box.
  txt_numeros[0].Value(vb::Val(anio));
  txt_catalogos[0].Text(Publico::vg_Parte);
  return true;
}

void frm_cat_presen_vent::ConsultaModelos() {
  // F2 in the year box opens the quick lookup of models, ordered by numero.
  Publico::ConsultaRapida(modelo().lista("numero"));
}

void frm_cat_presen_vent::ConsultaVersiones() {
  // It runs only after a model code has been found, that is, when lbl_ligas has a caption.
  if (vb::Trim(lbl_ligas.Caption()).empty()) return;
  Publico::ConsultaRapida(presen().Consulta(Anio(), vb::Trim(txt_catalogos[0].Text())));
}

void frm_cat_presen_vent::CargaEquipo() {
  if (vb::Trim(txt_catalogos[0].Text()).empty()) {
    txt_catalogos[0].SetFocus();
    return;
  }
  if (txt_catalogos[1].Text().empty()) return;
  forms::Hourglass reloj;
  v_presen& p = presen();
  // An unknown presentation shows a message and sends the focus back to its box, and the window
  // stays in Selecting.
  if (!p.Trae(p.Clave_Num, p.Clave_Alf, p.Present)) {
    Publico::Aviso("La Presentación No Existe.", forms::vbInformation);
    txt_catalogos[1].SetFocus();
    return;
  }
  encabezado_.Caption("Existe");
  txt_catalogos[2].Text(p.Descrip);
  lista_ = db::Resultset();
  // The old cursor is released before the new list is opened.
  lista_ = equipo().lista(p.Clave_Num, p.Clave_Alf);
  const auto n = static_cast<int>(lista_.rowCount());
  if (n > 0) {
    encabezado_.Enabled(false);
    // The array gets n rows (0 to n-1) and four columns matching the grid; for 3 items, rows 0 to
    // 2.
    arreglo_->ReDim(0, n - 1, 0, 3);
    const std::string clave = vb::Trim(txt_catalogos[0].Text());
    const std::string version = vb::Trim(txt_catalogos[1].Text());
    for (int r = 0; r < n; ++r, lista_.moveNext()) {
      const std::string codigo = Publico::ValidaNulo(lista_.value("codigo"));
      // One query per item: the item is marked when v_eqoppre links it to this year, code and
      // presentation. A marked item stores -1 in the check-box column, an unmarked one 0.
      const bool marcado = !Publico::vg_Conexion
                                ->openResultset(
                                    "SELECT 1 FROM v_eqoppre WHERE clave_num = $1 AND clave_alf = $2"
                                    " AND present = $3 AND cve_eqopc = $4",
                                    {Anio(), clave, version, vb::Trim(codigo)}, db::CursorType::ForwardOnly)
                                .eof();
      (*arreglo_)(r, 0) = vb::Variant(lista_.value("partida").toString());
      (*arreglo_)(r, 1) = vb::Variant(marcado ? -1 : 0);
      (*arreglo_)(r, 2) = vb::Variant(codigo);
      (*arreglo_)(r, 3) = vb::Variant(Publico::ValidaNulo(lista_.value("descrip")));
    }
    TDBGrid1.Array(arreglo_);
    TDBGrid1.ReBind();
    TDBGrid1.Enabled(true);
    TDBGrid1.SetFocus();
  } else {
    Publico::Aviso("Primero debe dar de Alta el Equipo Opcional para Continuar...", forms::vbInformation);
    // With no equipment, the grid is emptied and the window is cleared through the Limpiar button.
    VaciaRejilla();
    SSRibbon1[kLimpiar].Value(true);
  }
  txt_catalogos[2].Text(p.Descrip);
}

void frm_cat_presen_vent::VaciaRejilla() {
  // An upper bound of -1 means zero rows, which Guardar reads as nothing to save.
  arreglo_->ReDim(0, -1, 0, 3);
  TDBGrid1.Array(arreglo_);
  TDBGrid1.ReBind();
}

void frm_cat_presen_vent::Limpiar() {
  Vizavaz_var::LimpiaControles(3, txt_catalogos[0], txt_catalogos, 0);
  Vizavaz_var::LimpiaControles(1, txt_numeros[0], txt_numeros, 0);
  lbl_ligas.Caption("");
  models.Clear();
  models.Text("");
  encabezado_.Caption("");
  // After the boxes are cleared, the year goes back to the current model year.
  txt_numeros[0].Value(AnioActual());
  if (!encabezado_.Enabled()) encabezado_.Enabled(true);
  TDBGrid1.Enabled(false);
  VaciaRejilla();
  TDBGrid1.Refresh();
  txt_numeros[0].SetFocus();
}

void frm_cat_presen_vent::Guardar() {
  // An empty grid means nothing is saved.
  if (arreglo_->UpperBound(1) == -1) return;
  // Update pushes the grid's pending check-box edit into arreglo_ before the rows are read.
  TDBGrid1.Update();
  v_eqiopc& e = equipo();
  e.Clave_Num = presen().Clave_Num;
  e.Clave_Alf = presen().Clave_Alf;
  {
    forms::Hourglass reloj;
    // Every row's mark together: a refused one leaves every mark as it was and the grid as it is.
    try {
      db::Transaction t(*Publico::vg_Conexion);
      for (int r = 0; r <= arreglo_->UpperBound(1); ++r) {
        e.Partida = vb::CInt((*arreglo_)(r, 0));
        e.codigo = (*arreglo_)(r, 2).toString();
        e.Descrip = (*arreglo_)(r, 3).toString();
        // Any non-zero mark, such as -1 from the check box, is saved as "X"; an unmarked row is
        // saved as an empty string.
        e.sel1 = (*arreglo_)(r, 1).toLong() != 0 ? "X" : "";
        e.ACTUALIZA_EQUIPO();
      }
      t.commit();
    } catch (const std::exception& error) {
      // After the error is shown the window stays in Marking with the user's marks.
      core::MuestraErrorOcurrido(error);
      return;
    }
  }
  // A successful save clears the window through the Limpiar button and returns it to Selecting.
  SSRibbon1[kLimpiar].Value(true);
}
