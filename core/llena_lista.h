#pragma once
// The list filler: the rows of a result set, from its current row to its last, into a list box or
// combo box (item text and ItemData), a list view (item text and sub-items), a grid's array or a
// plain XArray, one item or array row per result row.
//
//     core::LlenaLista(cmb_estado, rs, "Nombre");
//     core::LlenaLista(cmb_Prospecto, rs, "N_Nombre", "Folio");              // Folio as ItemData
//     core::LlenaLista(lvw_unidades, rs, "Inventario", {"Modelo", {"Color", db::NullAsEmpty}});
//     core::LlenaLista(*arreglo, rs, {"Usuario", {"Nombre", db::NullAsEmpty}, 7});
//
// A column is named (without regard to case) or given by its position from 0; each is looked up
// once, before the first row, and one the result set lacks raises db::Error (Usage) naming it.
// A column's Null takes its rule (db::NullFails, db::NullAsEmpty, db::NullAsZero, db::NullAs{v},
// the same rules as a record's column table); a rule replaces only a Null. Without a rule a Null
// stays Null in an array cell and raises vb::Error 94 as an item's text or ItemData, as the
// runtime's conversions do. Texts are the values' text conversion (CStr), ItemData their CLng.
//
// The target's rows are replaced: a list's items are cleared first, an array is given exactly the
// rows and columns read (no rows for an empty result, its columns kept). Nothing changes when a
// value fails: the error reaches the caller with the target as it was. The result set is left
// after its last row. Each call answers the number of rows filled.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/columns.h"
#include "platform/db/resultset.h"
#include "platform/forms/grid.h"
#include "platform/forms/lists.h"
#include "platform/forms/listview.h"
#include "platform/forms/xarray.h"
#include "platform/vb/variant.h"

namespace core {

// One column of the result set as the list takes it.
class ColumnaLista {
 public:
  // A conversion of the value's text, applied after the rule to every value that is not Null.
  using Conversion = std::function<std::string(std::string_view)>;

  ColumnaLista(const char* nombre) : nombre_(nombre) {}
  ColumnaLista(std::string nombre) : nombre_(std::move(nombre)) {}
  ColumnaLista(int posicion) : posicion_(posicion) {}

  // The column (its name or position) with a rule for its Null, and optionally a conversion.
  class Campo {
   public:
    Campo(const char* nombre) : nombre_(nombre) {}
    Campo(std::string nombre) : nombre_(std::move(nombre)) {}
    Campo(int posicion) : posicion_(posicion) {}

   private:
    friend class ColumnaLista;
    std::string nombre_;
    int posicion_ = -1;
  };
  ColumnaLista(Campo campo, db::NullFailsRule, Conversion conversion = {})
      : ColumnaLista(std::move(campo), Nulo::Falla, {}, std::move(conversion)) {}
  ColumnaLista(Campo campo, db::NullAsEmptyRule, Conversion conversion = {})
      : ColumnaLista(std::move(campo), Nulo::Cambia, vb::Variant(std::string()), std::move(conversion)) {}
  ColumnaLista(Campo campo, db::NullAsZeroRule, Conversion conversion = {})
      : ColumnaLista(std::move(campo), Nulo::Cambia, vb::Variant(0), std::move(conversion)) {}
  template <class T>
    requires std::constructible_from<vb::Variant, T>
  ColumnaLista(Campo campo, db::NullAs<T> regla, Conversion conversion = {})
      : ColumnaLista(std::move(campo), Nulo::Cambia, vb::Variant(regla.value), std::move(conversion)) {}

  // The column's position in the result set (db::Error when it has none).
  int posicion(const db::Resultset& filas) const;
  // The value read, after the rule and the conversion, for an array cell.
  vb::Variant celda(vb::Variant leido) const;
  // The same as a text and as a number.
  std::string texto(const vb::Variant& leido) const;
  std::int32_t numero(const vb::Variant& leido) const;

 private:
  enum class Nulo { Queda, Falla, Cambia };
  ColumnaLista(Campo campo, Nulo nulo, vb::Variant sustituto, Conversion conversion)
      : nombre_(std::move(campo.nombre_)),
        posicion_(campo.posicion_),
        nulo_(nulo),
        sustituto_(std::move(sustituto)),
        conversion_(std::move(conversion)) {}

  std::string nombre_;  // empty: by position
  int posicion_ = -1;
  Nulo nulo_ = Nulo::Queda;
  vb::Variant sustituto_;
  Conversion conversion_;
};

// Items of a list box or combo box: the text of column `texto`, and the ItemData of `dato`.
int LlenaLista(forms::ListBox& lista, db::Resultset& filas, const ColumnaLista& texto);
int LlenaLista(forms::ListBox& lista, db::Resultset& filas, const ColumnaLista& texto, const ColumnaLista& dato);
int LlenaLista(forms::ComboBox& lista, db::Resultset& filas, const ColumnaLista& texto);
int LlenaLista(forms::ComboBox& lista, db::Resultset& filas, const ColumnaLista& texto, const ColumnaLista& dato);
// Lines of a list view: the item's text and its sub-items 1, 2... in order; the headers stay.
int LlenaLista(forms::ListView& lista, db::Resultset& filas, const ColumnaLista& texto,
               const std::vector<ColumnaLista>& subitems = {});
// Rows 0.. of the array, columns 0.. in the order given.
int LlenaLista(forms::XArray& arreglo, db::Resultset& filas, const std::vector<ColumnaLista>& columnas);
// The grid's array (a new one bound when it has none), then ReBind.
int LlenaLista(forms::Grid& grid, db::Resultset& filas, const std::vector<ColumnaLista>& columnas);

}  // namespace core
