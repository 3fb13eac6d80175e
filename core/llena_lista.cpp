/*
 * Copies result-set rows into list boxes, combo boxes, list views, arrays and grids. A
 * ColumnaLista names a column by name or position, and says whether a Null or Empty cell is kept,
 * raises an error or is replaced by a substitute, with an optional text conversion after that.
 * Every overload reads its rows through recorre and collects them all before touching the target.
 * The Grid overload fills the grid's array through the XArray overload.
 */
#include "core/llena_lista.h"

#include <memory>
#include <utility>
#include <vector>

namespace core {

int ColumnaLista::posicion(const db::Resultset& filas) const {
  // A name, when given, takes precedence over the position.
  return nombre_.empty() ? db::requireColumn(filas, posicion_) : db::requireColumn(filas, nombre_);
}

vb::Variant ColumnaLista::celda(vb::Variant leido) const {
  // Null and Empty are treated alike. Queda returns the cell without conversion; otherwise the
  // substitute replaces it and is converted like a read value.
  if (leido.isNull() || leido.isEmpty()) {
    if (nulo_ == Nulo::Queda) return leido;
    if (nulo_ == Nulo::Falla) return vb::Variant(leido.toString());  // CStr of a Null raises vb::Error 94
    leido = sustituto_;
  }
  // The conversion works on text, so a numeric cell comes out as a text Variant.
  if (conversion_) return vb::Variant(conversion_(leido.toString()));
  return leido;
}

std::string ColumnaLista::texto(const vb::Variant& leido) const { return celda(leido).toString(); }

std::int32_t ColumnaLista::numero(const vb::Variant& leido) const { return celda(leido).toLong(); }

namespace {

// Every row from the current one to the last, the columns looked up once: `fila` is called on
// each row with the positions, in the order of the columns given.
template <class Fila>
int recorre(db::Resultset& filas, const std::vector<const ColumnaLista*>& columnas, Fila fila) {
  std::vector<int> posiciones;
  posiciones.reserve(columnas.size());
  // Positions are looked up once, before any row, so a missing column fails before anything is
  // read.
  for (const ColumnaLista* c : columnas) posiciones.push_back(c->posicion(filas));
  int leidas = 0;
  // Reading starts at the current row rather than the first, and leaves the set at its end.
  for (; !filas.eof(); filas.moveNext(), ++leidas) fila(posiciones);
  return leidas;
}

template <class Lista>
int llenaItems(Lista& lista, db::Resultset& filas, const ColumnaLista& texto, const ColumnaLista* dato) {
  std::vector<std::pair<std::string, std::int32_t>> items;
  std::vector<const ColumnaLista*> columnas{&texto};
  if (dato) columnas.push_back(dato);
  recorre(filas, columnas, [&](const std::vector<int>& at) {
    items.emplace_back(texto.texto(filas.value(at[0])), dato ? dato->numero(filas.value(at[1])) : 0);
  });
  // The list is cleared only after every row was read, so a read failure leaves it untouched.
  lista.Clear();
  for (auto& [t, d] : items) {
    lista.AddItem(std::move(t));
    if (dato) lista.ItemData(lista.NewIndex(), d);
  }
  return static_cast<int>(items.size());
}

}  // namespace

int LlenaLista(forms::ListBox& lista, db::Resultset& filas, const ColumnaLista& texto) {
  return llenaItems(lista, filas, texto, nullptr);
}

int LlenaLista(forms::ListBox& lista, db::Resultset& filas, const ColumnaLista& texto, const ColumnaLista& dato) {
  return llenaItems(lista, filas, texto, &dato);
}

int LlenaLista(forms::ComboBox& lista, db::Resultset& filas, const ColumnaLista& texto) {
  return llenaItems(lista, filas, texto, nullptr);
}

int LlenaLista(forms::ComboBox& lista, db::Resultset& filas, const ColumnaLista& texto, const ColumnaLista& dato) {
  return llenaItems(lista, filas, texto, &dato);
}

int LlenaLista(forms::ListView& lista, db::Resultset& filas, const ColumnaLista& texto,
               const std::vector<ColumnaLista>& subitems) {
  std::vector<const ColumnaLista*> columnas{&texto};
  for (const ColumnaLista& c : subitems) columnas.push_back(&c);
  std::vector<std::vector<std::string>> lineas;
  recorre(filas, columnas, [&](const std::vector<int>& at) {
    std::vector<std::string>& linea = lineas.emplace_back();
    for (std::size_t i = 0; i < columnas.size(); ++i) linea.push_back(columnas[i]->texto(filas.value(at[i])));
  });
  lista.ListItemsClear();
  for (auto& linea : lineas) {
    forms::ListItem& item = lista.addItem(std::move(linea[0]));
    for (std::size_t i = 1; i < linea.size(); ++i) item.SubItems(static_cast<int>(i), std::move(linea[i]));
  }
  return static_cast<int>(lineas.size());
}

int LlenaLista(forms::XArray& arreglo, db::Resultset& filas, const std::vector<ColumnaLista>& columnas) {
  std::vector<const ColumnaLista*> cs;
  for (const ColumnaLista& c : columnas) cs.push_back(&c);
  std::vector<vb::Variant> celdas;
  const int n = recorre(filas, cs, [&](const std::vector<int>& at) {
    for (std::size_t i = 0; i < cs.size(); ++i) celdas.push_back(cs[i]->celda(filas.value(at[i])));
  });
  const int ancho = static_cast<int>(cs.size());
  // Cells are stored row by row: with 3 columns, row 1 column 0 takes cell 3 of the collected
  // vector.
  arreglo.ReDim(0, n - 1, 0, ancho - 1);
  auto celda = celdas.begin();
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < ancho; ++c) arreglo(r, c) = std::move(*celda++);
  return n;
}

int LlenaLista(forms::Grid& grid, db::Resultset& filas, const std::vector<ColumnaLista>& columnas) {
  std::shared_ptr<forms::XArray> arreglo = grid.Array();
  // A grid without an array gets a new one, attached only after it is filled. ReBind then shows
  // the new rows.
  const bool nuevo = !arreglo;
  if (nuevo) arreglo = std::make_shared<forms::XArray>();
  const int n = LlenaLista(*arreglo, filas, columnas);
  if (nuevo) grid.Array(arreglo);
  grid.ReBind();
  return n;
}

}  // namespace core
