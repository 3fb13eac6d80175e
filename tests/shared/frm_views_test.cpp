/*
 * Exercises the quick picker. llena_views fills the ListView of frm_views from a result set, and
 * Publico::ConsultaRapida shows that window modally and answers with the chosen line's first
 * column. QuickPicker opens a fresh database with a desktop driver. llenaCon fills the picker
 * directly, while the ConsultaRapida tests use onModal to queue what to do while the window is
 * shown. vg_ClaveConsulta is set to "anterior" first, so the tests can tell an empty answer apart
 * from the answer left unchanged. vg_ConsultaAbierta is set while the picker is open and is
 * cleared after every way of closing it that is tested here.
 */
#include "core/frm_views.h"

#include <gtest/gtest.h>

#include "core/login_state.h"
#include "tests/shared/fixture.h"

namespace {

class QuickPicker : public zen::testing::WindowDatabase {
 protected:
  db::Resultset consulta(const std::string& sql) {
    // The result set uses a static cursor on the test connection and takes no parameters.
    return Publico::vg_Conexion->openResultset(sql, {}, db::CursorType::Static);
  }
  // Fills the picker as every caller does, and answers what llena said.
  bool llenaCon(const std::string& sql) {
    // The open-picker flag is set before filling, as callers do.
    Publico::vg_ConsultaAbierta = true;
    llena_views lista;
    lista.sourcecontrol(forms::get<frm_views>().ListView1);
    lista.sourcers(consulta(sql));
    return lista.llena();
  }
  // Each header is rendered as "text:width" so that a whole header row can be compared at once.
  static std::vector<std::string> encabezados(const forms::ListView& lv) {
    std::vector<std::string> out;
    for (const auto& h : lv.headers()) out.push_back(h.Text() + ":" + std::to_string(h.Width()));
    return out;
  }
  // Returns the item's columns 0 to columnas - 1 as text.
  static std::vector<std::string> linea(const forms::ListItem& item, int columnas) {
    std::vector<std::string> out;
    for (int c = 0; c < columnas; ++c) out.push_back(item.column(c));
    return out;
  }
};

}  // namespace

// Column widths follow the type: 700 for citext, 900 for double, 1100 for date, time and
// timestamp, 800 for boolean, integer, numeric and char, and 3000 for this text column. Cells show
// doubles with thousands separators and two decimals, dates as dd/mmm/yyyy with Spanish months, a
// midnight timestamp as the date alone, booleans as SI or NO and char(3) with its padding, while
// NULL cells stay empty.
TEST_F(QuickPicker, FormatsEachCellByItsColumnsType) {
  database_.exec(
      "CREATE TABLE muestra (clave citext, monto double precision, fecha date, hora time, momento timestamp,"
      " activo boolean, cantidad integer, importe numeric(19,4), nombre text, codigo char(3), orden int);"
      "INSERT INTO muestra VALUES"
      " ('A1', 1234.5, '2024-03-05', '14:30', '2024-03-05 09:15', true, 7, 12.5, 'CORTO', 'X1', 1),"
      " ('B2', 1234567.891, '2023-12-31', '00:00', '2023-12-31 00:00', false, -3, 0, 'ocho car', NULL, 2),"
      " ('C3', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3)");
  ASSERT_TRUE(llenaCon("SELECT clave, monto, fecha, hora, momento, activo, cantidad, importe, nombre, codigo"
                       " FROM muestra ORDER BY orden"));
  auto& lv = forms::get<frm_views>().ListView1;
  EXPECT_EQ(encabezados(lv), (std::vector<std::string>{"clave:700", "monto:900", "fecha:1100", "hora:1100",
                                                        "momento:1100", "activo:800", "cantidad:800", "importe:800",
                                                        "nombre:3000", "codigo:800"}));
  ASSERT_EQ(lv.ListItemsCount(), 3);
  EXPECT_EQ(linea(lv.ListItems(1), 10),
            (std::vector<std::string>{"A1", " 1,234.50", "05/mar/2024", "14:30", "05/mar/2024 09:15", "SI", "7", "12.5",
                                      "CORTO", "X1 "}));
  EXPECT_EQ(linea(lv.ListItems(2), 10),
            (std::vector<std::string>{"B2", "1,234,567.89", "31/dic/2023", "00:00", "31/dic/2023", "NO", "-3", "0",
                                      "ocho car", ""}));
  EXPECT_EQ(linea(lv.ListItems(3), 10), (std::vector<std::string>{"C3", "", "", "", "", "", "", "", "", ""}));
  EXPECT_TRUE(driver_.boxes().empty());
}

// A text column's width is set by its last non-NULL value. 'largo de' gives 3000 and 'abc' gives
// 800, and the NULL in the third row does not count.
TEST_F(QuickPicker, ATextColumnsWidthFollowsItsLastNonNullValue) {
  ASSERT_TRUE(llenaCon("SELECT * FROM (VALUES (1, 'abc'::text), (2, 'largo de'), (3, NULL)) AS t(n, texto) ORDER BY n"));
  EXPECT_EQ(encabezados(forms::get<frm_views>().ListView1), (std::vector<std::string>{"n:3500", "texto:3000"}));
  // The window is unloaded between the two fills so the second starts with no headers.
  forms::get<frm_views>().Unload();
  ASSERT_TRUE(llenaCon("SELECT * FROM (VALUES (1, 'largo de'::text), (2, 'abc')) AS t(n, texto) ORDER BY n"));
  EXPECT_EQ(encabezados(forms::get<frm_views>().ListView1), (std::vector<std::string>{"n:3500", "texto:800"}));
}

// A single column gets one header exactly as wide as the list.
TEST_F(QuickPicker, OneColumnGivesOneHeaderAsWideAsTheList) {
  ASSERT_TRUE(llenaCon("SELECT 'uno'::text AS clave UNION ALL SELECT 'dos'"));
  auto& lv = forms::get<frm_views>().ListView1;
  EXPECT_EQ(encabezados(lv), (std::vector<std::string>{"clave:" + std::to_string(lv.Width())}));
  EXPECT_EQ(lv.ListItemsCount(), 2);
}

TEST_F(QuickPicker, ADoubleClickAnswersTheLinesFirstColumnAsListed) {
  database_.exec("CREATE TABLE versiones (clave double precision, nombre text);"
                 "INSERT INTO versiones VALUES (1234.5, 'SEDAN'), (7, 'HATCHBACK')");
  Publico::vg_ClaveConsulta = "anterior";
  bool abiertaDentro = false;
  driver_.onModal<frm_views>([&](frm_views& w) {
    // This is read inside the modal handler to show that the flag is set while the window is
    // shown.
    abiertaDentro = Publico::vg_ConsultaAbierta;
    EXPECT_EQ(w.Caption(), "Consultas Rápidas");
    EXPECT_EQ(w.ListView1.ListItems(1).SubItems(1), "SEDAN");
    ASSERT_TRUE(driver_.dblClickItem(w.ListView1, 1));
  });
  EXPECT_EQ(Publico::ConsultaRapida(consulta("SELECT clave, nombre FROM versiones ORDER BY nombre DESC")), "1234.5");
  EXPECT_TRUE(abiertaDentro);
  EXPECT_FALSE(Publico::vg_ConsultaAbierta);
  EXPECT_FALSE(forms::isLoaded<frm_views>());
}

// Escape answers empty even after a line was clicked, and a double-click that lands on no line
// answers empty as well. Both replace "anterior".
TEST_F(QuickPicker, EscapeAndADoubleClickOnNoLineAnswerTheEmptyText) {
  const std::string sql = "SELECT 'A'::text AS clave UNION ALL SELECT 'B'";
  Publico::vg_ClaveConsulta = "anterior";
  driver_.onModal<frm_views>([&](frm_views& w) {
    ASSERT_TRUE(driver_.clickItem(w.ListView1, 2));
    ASSERT_TRUE(driver_.pressEscape(w));
  });
  EXPECT_EQ(Publico::ConsultaRapida(consulta(sql)), "");
  EXPECT_FALSE(Publico::vg_ConsultaAbierta);

  // The previous answer is set again so that the second case alone proves the empty answer.
  Publico::vg_ClaveConsulta = "anterior";
  driver_.onModal<frm_views>([&](frm_views& w) { ASSERT_TRUE(driver_.dblClick(w.ListView1)); });
  EXPECT_EQ(Publico::ConsultaRapida(consulta(sql)), "");
  EXPECT_FALSE(Publico::vg_ConsultaAbierta);
}

// An empty result still opens the picker, with no headers and no items. Filled directly, the same
// query makes llena return false without showing a box.
TEST_F(QuickPicker, AnEmptyResultOpensAnEmptyPickerThatEscapeCloses) {
  Publico::vg_ClaveConsulta = "anterior";
  driver_.onModal<frm_views>([&](frm_views& w) {
    EXPECT_EQ(w.ListView1.ColumnHeadersCount(), 0);
    EXPECT_EQ(w.ListView1.ListItemsCount(), 0);
    ASSERT_TRUE(driver_.pressEscape(w));
  });
  EXPECT_EQ(Publico::ConsultaRapida(consulta("SELECT 1 AS n WHERE false")), "");
  EXPECT_FALSE(forms::isLoaded<frm_views>());

  EXPECT_FALSE(llenaCon("SELECT 1 AS n WHERE false"));
  EXPECT_TRUE(driver_.boxes().empty());
}

// Closing the window by other means than Escape or a choice leaves vg_ClaveConsulta as it was, and
// the flag is still cleared.
TEST_F(QuickPicker, ClosingItOtherwiseKeepsThePreviousAnswer) {
  Publico::vg_ClaveConsulta = "anterior";
  driver_.onModal<frm_views>([&](frm_views& w) { ASSERT_TRUE(driver_.close(w)); });
  EXPECT_EQ(Publico::ConsultaRapida(consulta("SELECT 'A'::text")), "anterior");
  EXPECT_FALSE(Publico::vg_ConsultaAbierta);
}

// Filling stops at the third row, whose first column is NULL, and llena returns false. The two
// earlier lines stay, and one box with OK only and no icon is shown, answered by the queued vbOK.
// The mouse pointer is back at 0 afterwards.
TEST_F(QuickPicker, AFailureWhileFillingIsShownAndKeepsTheLinesSoFar) {
  driver_.answer(forms::vbOK);
  EXPECT_FALSE(llenaCon("SELECT * FROM (VALUES (1, 'uno'::text), (2, NULL), (NULL, 'tres')) AS t(n, texto) ORDER BY n NULLS LAST"));
  ASSERT_EQ(driver_.boxes().size(), 1u);
  EXPECT_EQ(driver_.lastBox().title, "Zentrolia");
  EXPECT_EQ(driver_.lastBox().icon, 0);
  EXPECT_EQ(driver_.lastBox().buttons, forms::vbOKOnly);
  EXPECT_FALSE(driver_.lastBox().prompt.empty());
  EXPECT_EQ(forms::get<frm_views>().ListView1.ListItemsCount(), 2);
  EXPECT_EQ(driver_.mousePointer(), 0);
}
