/*
 * Tests core::LlenaLista, which copies a resultset into an XArray, a list box or combo box, a list
 * view or a grid. The fixture creates an estado table of three rows, the middle one NULL except
 * for orden, and opens it with a static cursor ordered by orden. Columns are chosen by name,
 * regardless of case, or by zero-based position, each with an optional Null rule and text
 * conversion. A NULL met without a rule raises VB error 94 (invalid use of Null) and leaves the
 * target as it was. Helpers turn arrays, list entries and list view lines into strings for
 * comparison.
 */
#include "core/llena_lista.h"

#include <gtest/gtest.h>

#include "core/login_state.h"
#include "platform/forms/forms.h"
#include "platform/vb/strings.h"
#include "tests/shared/fixture.h"

namespace {

// A form with one control of each kind the filler accepts; the list view has two headers and the
// grid two columns.
class frm_listas : public forms::Form {
 public:
  forms::ListBox lst_estados{this, "lst_estados"};
  forms::ComboBox cmb_estado{this, "cmb_estado", forms::vbComboDropdownList};
  forms::ListView lvw_estados{this, "lvw_estados"};
  forms::Grid grd_estados{this, "grd_estados"};

  frm_listas() : Form("frm_listas") {
    lvw_estados.addColumnHeader("Nombre");
    lvw_estados.addColumnHeader("Clave");
    grd_estados.addColumn("Clave");
    grd_estados.addColumn("Nombre");
  }
};

// Three states; the second has Nulls where the others have values.
constexpr const char* kEstados =
    "CREATE TABLE estado (orden integer, clave integer, nombre text, abrev citext, alta date);"
    "INSERT INTO estado VALUES (1, 14, 'Jalisco', 'JAL', '2024-01-02'), (2, NULL, NULL, NULL, NULL),"
    " (3, 22, 'Querétaro', 'QRO', '2024-03-04')";

class ListFiller : public zen::testing::WindowDatabase {
 protected:
  void SetUp() override {
    WindowDatabase::SetUp();
    database_.exec(kEstados);
  }
  // The text is spliced before ORDER BY, so it must be a whole WHERE clause or empty.
  db::Resultset estados(const std::string& where = "") {
    return Publico::vg_Conexion->openResultset("SELECT * FROM estado " + where + " ORDER BY orden", {},
                                               db::CursorType::Static);
  }
  // Returns the instance the forms layer keeps for frm_listas, so the controls persist across
  // calls within a test.
  frm_listas& ventana() { return forms::get<frm_listas>(); }

  // Each cell as its text; a Null cell reads "Null".
  static std::vector<std::string> celdas(const forms::XArray& a) {
    std::vector<std::string> out;
    for (int r = a.LowerBound(1); r <= a.UpperBound(1); ++r) {
      std::string fila;
      for (int c = a.LowerBound(2); c <= a.UpperBound(2); ++c)
        fila += (c > a.LowerBound(2) ? "|" : "") + (a(r, c).isNull() ? std::string("Null") : a(r, c).toString());
      out.push_back(fila);
    }
    return out;
  }
  // Renders each entry as text=itemdata, e.g. "Jalisco=14".
  static std::vector<std::string> items(const std::vector<forms::ListEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.text + "=" + std::to_string(e.data));
    return out;
  }
  // Reads three columns per item although the view has two headers, so a third subitem shows up in
  // the text.
  static std::vector<std::string> lineas(const forms::ListView& lv) {
    std::vector<std::string> out;
    for (const auto& item : lv.items()) out.push_back(item.column(0) + "|" + item.column(1) + "|" + item.column(2));
    return out;
  }
};

// Runs f and returns the number of the vb::Error it throws, or 0 when it returns normally; other
// exceptions pass through.
int numeroDeError(const std::function<void()>& f) {
  try {
    f();
  } catch (const vb::Error& e) {
    return static_cast<int>(e.number());
  }
  return 0;
}

}  // namespace

TEST_F(ListFiller, AnArrayTakesEachColumnByNameOrPositionWithItsNullRule) {
  struct Case {
    const char* nombre;
    std::vector<core::ColumnaLista> columnas;
    std::vector<std::string> celdas;  // empty: vb::Error 94, the array as it was
  };
  // Positions count from 0 (3 is abrev, 0 is orden), and dates print day first: 2024-01-02 reads
  // "02/01/2024".
  const Case cases[] = {
      {"by name, Null stays Null",
       {"nombre", "CLAVE"},
       {"Jalisco|14", "Null|Null", "Querétaro|22"}},
      {"by position, in the order given",
       {3, 2, 0},
       {"JAL|Jalisco|1", "Null|Null|2", "QRO|Querétaro|3"}},
      {"Null as empty text, as zero, as a default",
       {{"nombre", db::NullAsEmpty}, {"clave", db::NullAsZero}, {"abrev", db::NullAs{"N/D"}}},
       {"Jalisco|14|JAL", "|0|N/D", "Querétaro|22|QRO"}},
      {"a date's no-date value",
       {{"alta", db::NullAs{vb::Date::noDate1980()}}},
       {"02/01/2024", "01/01/1980", "04/03/2024"}},
      {"a conversion of the text after the rule",
       {{"nombre", db::NullAs{"sin nombre"}, vb::UCase}},
       {"JALISCO", "SIN NOMBRE", "QUERÉTARO"}},
      {"a Null refused", {"orden", {"nombre", db::NullFails}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nombre);
    // The one-cell "antes" array shows whether a failed fill touches the target: the last case
    // fails only on the second row, after the first was read, yet the array still holds just
    // "antes".
    forms::XArray arreglo(0, 0, 0, 0);
    arreglo(0, 0) = "antes";
    db::Resultset rs = estados();
    if (c.celdas.empty()) {
      EXPECT_EQ(numeroDeError([&] { core::LlenaLista(arreglo, rs, c.columnas); }), 94);
      EXPECT_EQ(celdas(arreglo), std::vector<std::string>{"antes"});
    } else {
      // Returns the number of rows copied and leaves the resultset at eof.
      EXPECT_EQ(core::LlenaLista(arreglo, rs, c.columnas), 3);
      EXPECT_EQ(celdas(arreglo), c.celdas);
      EXPECT_TRUE(rs.eof());
    }
  }
}

TEST_F(ListFiller, AnEmptyResultLeavesNoRowsAndAMissingColumnIsNamed) {
  forms::XArray arreglo(0, 4, 0, 0);
  db::Resultset vacio = estados("WHERE false");
  // An empty result leaves zero rows but still sizes the second dimension to the two columns asked
  // for.
  EXPECT_EQ(core::LlenaLista(arreglo, vacio, {"clave", "nombre"}), 0);
  EXPECT_EQ(arreglo.Count(1), 0);
  EXPECT_EQ(arreglo.Count(2), 2);

  struct Case {
    core::ColumnaLista columna;
    const char* mensaje;
  };
  // A name not in the table, or a position outside 0..4 for its five columns, raises a usage
  // db::Error whose text names the column; the target keeps its one original row.
  const Case faltantes[] = {{"capital", "'capital'"}, {5, "número 5"}, {-1, "número -1"}};
  for (const Case& c : faltantes) {
    SCOPED_TRACE(c.mensaje);
    db::Resultset rs = estados();
    forms::XArray otro(0, 0, 0, 0);
    try {
      core::LlenaLista(otro, rs, {"clave", c.columna});
      ADD_FAILURE() << "a missing column was filled";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.kind(), db::ErrorKind::Usage);
      EXPECT_NE(e.description().find(c.mensaje), std::string::npos) << e.description();
    }
    EXPECT_EQ(otro.Count(1), 1);
  }
}

TEST_F(ListFiller, ListAndComboItemsCarryTheirItemDataAndReplaceWhatTheListHeld) {
  frm_listas& w = ventana();
  w.lst_estados.Sorted(true).AddItem("viejo");
  db::Resultset rs = estados("WHERE clave IS NOT NULL");
  // The old item is replaced, and each item's data comes from the second column given.
  EXPECT_EQ(core::LlenaLista(w.lst_estados, rs, "nombre", "clave"), 2);
  EXPECT_EQ(items(w.lst_estados.entries()), (std::vector<std::string>{"Jalisco=14", "Querétaro=22"}));

  // Sorted, each item keeps its own number.
  db::Resultset desc = Publico::vg_Conexion->openResultset(
      "SELECT * FROM estado WHERE clave IS NOT NULL ORDER BY orden DESC", {}, db::CursorType::Static);
  // With Sorted on, the descending query still lists items alphabetically, and each keeps its own
  // number, so the data follows the item rather than its index.
  core::LlenaLista(w.lst_estados, desc, 2, 1);
  EXPECT_EQ(items(w.lst_estados.entries()), (std::vector<std::string>{"Jalisco=14", "Querétaro=22"}));

  // A combo by position, text only; the Null row needs a rule for its text and for its number.
  w.cmb_estado.AddItem("viejo");
  w.cmb_estado.ListIndex(0);
  db::Resultset todos = estados();
  // The NULL row has no text rule, so error 94 is raised and the combo keeps "viejo".
  EXPECT_EQ(numeroDeError([&] { core::LlenaLista(w.cmb_estado, todos, 3); }), 94);
  EXPECT_EQ(items(w.cmb_estado.entries()), std::vector<std::string>{"viejo=0"});
  db::Resultset sinNumero = estados();
  // The text now has a rule, but the item-data column does not, so the NULL row still fails.
  EXPECT_EQ(numeroDeError([&] { core::LlenaLista(w.cmb_estado, sinNumero, {3, db::NullAsEmpty}, "clave"); }), 94);
  db::Resultset conReglas = estados();
  // With both rules, the NULL row gives empty text with data -1; three items replace the old one,
  // and the selection is cleared to -1.
  EXPECT_EQ(core::LlenaLista(w.cmb_estado, conReglas, {3, db::NullAsEmpty}, {"clave", db::NullAs{-1}}), 3);
  EXPECT_EQ(items(w.cmb_estado.entries()), (std::vector<std::string>{"JAL=14", "=-1", "QRO=22"}));
  EXPECT_EQ(w.cmb_estado.ListIndex(), -1);
}

TEST_F(ListFiller, AListViewGetsOneLinePerRowUnderItsOwnHeaders) {
  frm_listas& w = ventana();
  w.lvw_estados.addItem("viejo");
  db::Resultset rs = estados();
  // The first spec fills the item text and the list fills the subitems; a NULL date takes the
  // rule's text, and other dates print day first.
  EXPECT_EQ(core::LlenaLista(w.lvw_estados, rs, {"nombre", db::NullAsEmpty},
                             {{"clave", db::NullAsZero}, {"alta", db::NullAs{"sin fecha"}}}),
            3);
  EXPECT_EQ(lineas(w.lvw_estados),
            (std::vector<std::string>{"Jalisco|14|02/01/2024", "|0|sin fecha", "Querétaro|22|04/03/2024"}));
  // The view's own two headers stay; the filler adds none for the extra subitem.
  EXPECT_EQ(w.lvw_estados.ColumnHeadersCount(), 2);

  db::Resultset vacio = estados("WHERE false");
  // An empty result clears the previous lines and returns 0.
  EXPECT_EQ(core::LlenaLista(w.lvw_estados, vacio, "nombre"), 0);
  EXPECT_EQ(w.lvw_estados.ListItemsCount(), 0);
}

TEST_F(ListFiller, AGridShowsTheRowsFromTheFirst) {
  frm_listas& w = ventana();
  // Showing the form lets the grid report the text of its current row.
  w.Show();
  // A grid without an array gets one.
  db::Resultset rs = estados("WHERE clave IS NOT NULL");
  EXPECT_EQ(core::LlenaLista(w.grd_estados, rs, {"clave", "nombre"}), 2);
  const std::shared_ptr<forms::XArray> arreglo = w.grd_estados.Array();
  ASSERT_NE(arreglo, nullptr);
  EXPECT_EQ(celdas(*arreglo), (std::vector<std::string>{"14|Jalisco", "22|Querétaro"}));
  EXPECT_EQ(w.grd_estados.Columns(1).Text(), "Jalisco");

  // The grid's own array is filled again, and the grid goes back to the first row.
  w.grd_estados.Row(1);
  EXPECT_EQ(w.grd_estados.Columns(1).Text(), "Querétaro");
  db::Resultset otra = estados("WHERE orden > 2");
  EXPECT_EQ(core::LlenaLista(w.grd_estados, otra, {"clave", "nombre"}), 1);
  // The refill reuses the grid's array object rather than creating a new one.
  EXPECT_EQ(w.grd_estados.Array(), arreglo);
  EXPECT_EQ(celdas(*arreglo), std::vector<std::string>{"22|Querétaro"});
  EXPECT_EQ(w.grd_estados.Columns(1).Text(), "Querétaro");
  EXPECT_EQ(w.grd_estados.Row(), 0);
}
