/*
 * Implements the customer search window. The constructor lays out the controls and wires their
 * events. Busca runs the prefix query into a fresh array and binds it; Elige copies the current
 * row's key into Clave and closes. BuscaCliente shows the window modally and reads Clave once it
 * returns, and Form_Load empties Clave on each opening.
 */
#include "customers/frm_busca_cliente.h"

#include "core/aviso.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// The typed text as the beginning of a LIKE pattern: its own %, _ and \ match themselves.
std::string prefijo(std::string_view texto) {
  std::string patron;
  for (char c : texto) {
    // Backslash is PostgreSQL's default LIKE escape, so "50%" becomes the pattern "50\%%" and
    // matches only names that begin with "50%".
    if (c == '%' || c == '_' || c == '\\') patron += '\\';
    patron += c;
  }
  return patron + "%";
}

}  // namespace

frm_busca_cliente::frm_busca_cliente() : Form("frm_busca_cliente") {
  Caption("Búsqueda de Clientes");
  Width(7200);
  Height(5400);
  grid(4, 4);
  lbl_nombre.place(0, 0);
  txt_nombre.MaxLength(60).place(0, 1, 1, 3);
  list_clientes.addColumn("Clave").addColumn("Nombre").ColumnHeaders(true).place(1, 0, 1, 4);
  lbl_leyenda.place(2, 0, 1, 4);
  cmd_aceptar.place(3, 2);
  cmd_cancelar.Cancel(true).place(3, 3);
  txt_nombre.TabIndex(0);
  list_clientes.TabIndex(1);
  cmd_aceptar.TabIndex(2);
  cmd_cancelar.TabIndex(3);

  txt_nombre.KeyPress = core::Protegido([this](int& keyAscii) {
    if (keyAscii == forms::vbKeyReturn) {
      // Zeroing the key keeps the Enter from reaching the text box.
      keyAscii = 0;
      Busca();
      return;
    }
    // Printable codes are turned to capitals, so the name is always typed in upper case.
    if (keyAscii >= 32 && keyAscii <= 255) keyAscii = vb::Asc(vb::UCase(vb::Chr(keyAscii)));
  });
  list_clientes.DblClick = core::Protegido([this] { Elige(); });
  cmd_aceptar.Click = core::Protegido([this] { Elige(); });
  cmd_cancelar.Click = [this] { Unload(); };
}

void frm_busca_cliente::Form_Load() {
  Clave.clear();
  list_clientes.SplitStyle("Caption");
  lista_ = std::make_shared<forms::XArray>();
  lista_->ReDim(0, -1, 0, 1);
  list_clientes.Array(lista_);
}

// The customers whose name begins with the typed text, by name, through the name index; when
// none does, the list stays as it was.
void frm_busca_cliente::Busca() {
  const std::string nombre = vb::Trim(txt_nombre.Text());
  if (nombre.empty()) return;
  forms::Hourglass reloj;
  db::Resultset rs = Publico::vg_Conexion->openResultset(
kConsulta, {prefijo(nombre)}, db::CursorType::ForwardOnly);
  auto resultado = std::make_shared<forms::XArray>();
  resultado->ReDim(0, -1, 0, 1);
  // The new array replaces the bound one only when it has rows, so a search without matches keeps
  // the previous results on screen.
  if (core::LlenaLista(*resultado, rs, {"clave", "razon"}) == 0) return;
  lista_ = resultado;
  list_clientes.Array(lista_);
  list_clientes.ReBind();
}

// The current customer is the pick; without one nothing happens.
void frm_busca_cliente::Elige() {
  const vb::Variant marca = list_clientes.Bookmark();
  // A Null bookmark means there is no current row. The count test stops indexing into an array
  // with no rows.
  if (marca.isNull() || lista_->Count(1) == 0) return;
  // Column 0 holds clave, in the order Busca gave LlenaLista.
  Clave = (*lista_)(marca.toLong(), 0).toString();
  Unload();
}

namespace customers {

std::optional<std::string> BuscaCliente(std::string_view tag) {
  forms::instance<frm_busca_cliente>().Tag(std::string(tag));
  frm_busca_cliente& busqueda = forms::get<frm_busca_cliente>();
  busqueda.Show(forms::vbModal);
  if (busqueda.Clave.empty()) return std::nullopt;
  return busqueda.Clave;
}

}  // namespace customers
