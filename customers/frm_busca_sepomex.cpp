/*
 * Implements the postal-code search window. The constructor builds one option button per kOpciones
 * entry and wires the events. Form_Load resets the outputs and fills the states. Busca queries
 * g_sepomex within the chosen state, and Elige copies the picked row into the public fields and
 * closes. The checked option decides, through columna_, which column Busca searches.
 */
#include "customers/frm_busca_sepomex.h"

#include <array>

#include "core/aviso.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "platform/vb/strings.h"

namespace {

// The options and the column each searches.
struct Opcion {
  const char* titulo;
  const char* columna;
};
// Busca splices the column name into the SQL text, so columna_ only ever holds one of these four
// names. An option button's index is its index in this array.
constexpr std::array<Opcion, 4> kOpciones = {
    {{"Colonia", "Colonia"}, {"Código Postal", "Codigo"}, {"Ciudad", "Ciudad"}, {"Municipio o Delegación", "Municipio"}}};

std::string mayusculas(std::string_view texto) { return vb::UCase(texto); }

}  // namespace

frm_busca_sepomex::frm_busca_sepomex() : Form("frm_busca_sepomex") {
  Caption("Buscador Servicio Postal Mexicano (SEPOMEX)");
  Width(10800);
  Height(6000);
  grid(5, 4);
  frm_tipo.grid(1, 4).place(0, 0, 1, 4);
  for (int i = 0; i < static_cast<int>(kOpciones.size()); ++i) opt_tipo.add(i, frm_tipo, kOpciones[i].titulo).place(0, i);
  lbl_criterio.place(1, 0);
  txt_busca.MaxLength(50).place(1, 1);
  lbl_estado.place(2, 0);
  cmb_estado.place(2, 1);
  // A word in place of the button's picture.
  cmd_buscar.Caption("Buscar").ToolTipText("Buscar");
  cmd_buscar.place(1, 2, 2, 1);
  list_sepomex.AllowUpdate(false).AllowAddNew(false).AllowDelete(false).MarqueeStyle(3);
  list_sepomex.addColumn("CP").Width(700);
  list_sepomex.addColumn("Colonia").Width(2600);
  list_sepomex.addColumn("Tipo").Width(1300);
  list_sepomex.addColumn("Ciudad").Width(1900);
  list_sepomex.addColumn("Municipio o Deleg.").Width(1900);
  list_sepomex.addColumn("Estado").Width(1500);
  list_sepomex.place(3, 0, 1, 4);
  lbl_leyenda.place(4, 0, 1, 4);

  opt_tipo.Click = [this](int index) {
    // Only the button that became checked changes the searched column.
    if (opt_tipo[index].Value()) columna_ = kOpciones[static_cast<std::size_t>(index)].columna;
  };
  cmd_buscar.Click = core::Protegido([this] { Busca(); });
  list_sepomex.DblClick = core::Protegido([this] { Elige(); });
  list_sepomex.KeyPress = core::Protegido([this](int& keyAscii) {
    if (keyAscii != forms::vbKeyReturn) return;
    keyAscii = 0;
    Elige();
  });
}

void frm_busca_sepomex::Form_Load() {
  // Protegido wraps the body, and the trailing call runs it at once.
  core::Protegido([this] {
    list_sepomex.SplitStyle("Caption");
    opt_tipo[0].Value(true);
    // Option 0, Colonia, is the default on every opening, whatever was chosen the time before.
    columna_ = kOpciones[0].columna;
    codigo_sepomex.clear();
    ciudad_sepomex.clear();
    municipio_sepomex.clear();
    colonia_sepomex.clear();
    lista_ = std::make_shared<forms::XArray>();
    lista_->ReDim(0, -1, 0, 5);
    list_sepomex.Array(lista_);
    llena_estados();
    // The caller's state is selected only once the list is filled. A name that is not found leaves
    // the first state selected.
    if (!edo_sepomex.empty()) selecciona_estado(edo_sepomex);
  })();
}

void frm_busca_sepomex::llena_estados() {
  forms::Hourglass reloj;
  cmb_estado.Clear();
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT nombre FROM g_estados ORDER BY nombre", {},
                                                         db::CursorType::ForwardOnly);
  core::LlenaLista(cmb_estado, rs, "Nombre");
  // Selecting the first state gives the search a state to filter by, as long as g_estados has
  // rows.
  if (cmb_estado.ListCount() > 0) cmb_estado.ListIndex(0);
}

void frm_busca_sepomex::selecciona_estado(const std::string& estado) {
  const std::string buscado = vb::Trim(estado);
  for (int i = 0; i < cmb_estado.ListCount(); ++i) {
    // The comparison is exact, case included, against the names as stored in g_estados.
    if (cmb_estado.List(i) == buscado) {
      cmb_estado.ListIndex(i);
      return;
    }
  }
}

void frm_busca_sepomex::Busca() {
  const std::string criterio = vb::Trim(txt_busca.Text());
  if (criterio.empty()) {
    Publico::Aviso("Introduzca el criterio de busqueda", forms::vbInformation);
    txt_busca.SetFocus();
    return;
  }
  forms::Hourglass reloj;
  // The column is the chosen option's; the criterion matches anywhere in it.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM g_sepomex WHERE " + columna_ + " LIKE ('%' || $1 || '%')::citext AND estado = $2"
      " ORDER BY codigo, colonia, ciudad",
      {criterio, cmb_estado.Text()}, db::CursorType::ForwardOnly);
  auto resultado = std::make_shared<forms::XArray>();
  resultado->ReDim(0, -1, 0, 5);
  // Every column but Codigo goes through mayusculas. Ciudad reads a Null as "", while the others
  // use db::NullFails.
  core::LlenaLista(*resultado, rs,
                   {{"Codigo", db::NullFails},
                    {"Colonia", db::NullFails, mayusculas},
                    {"Tipo", db::NullFails, mayusculas},
                    {"Ciudad", db::NullAsEmpty, mayusculas},
                    {"Municipio", db::NullFails, mayusculas},
                    {"Estado", db::NullFails, mayusculas}});
  // Unlike the customer search, an empty result still replaces the list, so the grid is cleared
  // before the notice appears.
  lista_ = resultado;
  if (lista_->Count(1) == 0) Publico::Aviso("No Existen Resultados con el Criterio Capturado", forms::vbCritical);
  list_sepomex.Array(lista_);
  list_sepomex.ReBind();
}

void frm_busca_sepomex::Elige() {
  if (!lista_ || lista_->Count(1) == 0) return;
  const vb::Variant marca = list_sepomex.Bookmark();
  if (marca.isNull()) return;
  const int fila = marca.toLong();
  // Columns follow the grid: 0 code, 1 neighbourhood, 2 type, 3 city, 4 municipality, 5 state. The
  // type is not handed back.
  const auto texto = [&](int columna) { return (*lista_)(fila, columna).toString(); };
  codigo_sepomex = texto(0);
  colonia_sepomex = texto(1);
  ciudad_sepomex = texto(3);
  municipio_sepomex = texto(4);
  edo_sepomex = texto(5);
  Unload();
}
