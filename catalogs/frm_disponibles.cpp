/*
 * Prints the available units of one model. The year box and code box keep the window's v_modelo up
 * to date as they change. The combo is filled by a search on the start of a description within the
 * typed year. Choosing a line from it writes the year and code back into the boxes, and leaving
 * the code box checks the code. "&Imprimir" passes the year text and the trimmed code to the
 * report as they stand.
 */
#include "catalogs/frm_disponibles.h"

#include <string>

#include "core/formas.h"
#include "core/frm_views.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

constexpr int kF2 = 113;

// Uppercases printable keys; codes below 32, such as backspace, pass through unchanged.
int Mayuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::UCase(vb::Chr(keyAscii))) : keyAscii; }

}  // namespace

frm_disponibles::frm_disponibles() : Form("frm_disponibles") {
  Caption("Unidades disponibles por modelo");
  MDIChild(true);
  Width(6600);
  Height(2400);
  grid(3, 6);
  lbl_catalogos.add(0, this, "Mod.").place(0, 0);
  txt_numeros.add(0, this, "#0;#0").Format("#0;#0").MinValue(-99).MaxValue(99).place(0, 1);
  lbl_catalogos.add(1, this, "Clave").place(0, 2);
  txt_catalogos.add(0, this).MaxLength(8).place(0, 3);
  lbl_catalogos.add(2, this, "Descripción").place(1, 0);
  models.place(1, 1, 1, 5);
  lbl_ligas.Visible(false).place(2, 0);
  cmd_catalogo.add(0, this, "&Imprimir").Default(true).place(2, 4);
  cmd_catalogo.add(1, this, "&Cancelar").Cancel(true).place(2, 5);

  // An empty year counts as 0. The list is cleared because its lines came from a search within the
  // previous year.
  txt_numeros.Change = core::Protegido([this](int /*index*/) {
    const vb::Variant v = txt_numeros[0].Value();
    modelo().Numero = v.isNull() ? std::int16_t{0} : vb::CInt(v);
    models.Clear();
  });
  // Swallowing the '-' key keeps typed years non-negative, even though the box's range reaches
  // -99.
  txt_numeros.KeyPress = [](int /*index*/, int& keyAscii) {
    if (keyAscii == '-') keyAscii = 0;
  };
  txt_numeros.KeyDown = core::Protegido([](int /*index*/, int& keyCode, int /*shift*/) {
    // Uses a fresh v_modelo, so the model this window is tracking is not touched by the lookup.
    if (keyCode == kF2) Publico::ConsultaRapida(v_modelo().lista("numero"));
  });
  txt_catalogos.KeyPress = [](int /*index*/, int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  txt_catalogos.Change = [this](int /*index*/) { modelo().Clave = vb::Trim(txt_catalogos[0].Text()); };
  txt_catalogos.LostFocus = core::Protegido([this](int /*index*/) { SaleClave(); });
  models.DropDown = core::Protegido([this] { BuscaModelos(); });
  // Focus passes through the code box so that its LostFocus runs SaleClave on the code just filled
  // in, then returns to the combo.
  models.Click = core::Protegido([this] {
    if (!LeeModelo()) return;
    txt_catalogos[0].SetFocus();
    models.SetFocus();
  });
  cmd_catalogo.Click = core::Protegido([this](int index) {
    if (index == 0)
      Imprime();
    else
      Unload();
  });
}

void frm_disponibles::Form_Load() { Publico::CentraForma(*this); }

// Drops the model when the window unloads; modelo() builds a new one on its next use.
void frm_disponibles::Form_Unload(int& /*cancel*/) { modelo_.reset(); }

v_modelo& frm_disponibles::modelo() {
  if (!modelo_) modelo_ = std::make_unique<v_modelo>();
  return *modelo_;
}

// Trae runs on Numero and Clave as the Change handlers last set them. A code that is not found
// empties the list.
void frm_disponibles::SaleClave() {
  if (vb::Trim(txt_catalogos[0].Text()).empty()) return;
  v_modelo& m = modelo();
  if (m.Trae(m.Numero, m.Clave)) {
    models.Text(m.Descrip);
  } else {
    Vizavaz_var::NoEncontrado(txt_catalogos[0], lbl_ligas);
    models.Clear();
  }
}

void frm_disponibles::BuscaModelos() {
  // An empty description clears the list instead of searching everything.
  if (models.Text().empty()) {
    models.Clear();
    return;
  }
  const vb::Variant anio = txt_numeros[0].Value();
  // Matches descriptions starting with the typed text, uppercased, within the typed year; an empty
  // year searches year 0.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT numero, clave, descrip FROM v_modelo WHERE descrip LIKE $1 AND numero = $2 ORDER BY descrip",
      {vb::UCase(Publico::LimpiaCadena(models.Text())) + "%", anio.isNull() ? vb::Variant(0) : anio},
      db::CursorType::Static);
  if (rs.eof()) return;  // nothing found: the list keeps what it had
  const std::string buscado = models.Text();
  models.Clear();
  for (; !rs.eof(); rs.moveNext()) {
    models.AddItem(rs.value(0).toString() + "-" + rs.value(1).toString() + " - " +
                   Publico::ValidaNulo(rs.value(2)));
  }
  models.Text(buscado);  // what the person typed stays in the box
}

bool frm_disponibles::LeeModelo() {
  // Splits at the first '-': "19-ABC12345 - SEDAN" gives year "19", then the rest up to the next
  // '-' trimmed to "ABC12345", with vg_Posicion 3. A line with no '-' yields an empty code. The
  // pieces are also left in the shared Publico globals.
  if (models.ListCount() == 0 || models.ListIndex() < 0) return false;
  Publico::vg_Cadena = models.List(models.ListIndex());
  const std::size_t guion = Publico::vg_Cadena.find('-');
  const std::string anio = vb::Trim(Publico::vg_Cadena.substr(0, guion));
  const std::string resto = guion == std::string::npos ? std::string() : Publico::vg_Cadena.substr(guion + 1);
  Publico::vg_Parte = vb::Trim(resto.substr(0, resto.find('-')));
  Publico::vg_Posicion = static_cast<std::int16_t>(guion == std::string::npos ? 0 : guion + 1);
  txt_numeros[0].Value(vb::Val(anio));
  txt_catalogos[0].Text(Publico::vg_Parte);
  return true;
}

void frm_disponibles::Imprime() {
  // Each parameter is written as "name;value;true". The year goes in as the box shows it.
  rep.Reset();
  rep.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\Reporte de Unidades Disponibles.rpt");
  rep.ParameterFields(0, "NUMMOD;" + txt_numeros[0].Text() + ";true");
  rep.ParameterFields(1, "ALFMOD;" + vb::Trim(txt_catalogos[0].Text()) + ";true");
  rep.Destination(report::ToWindow);
  rep.PrintReport();
}
