// XArray, the grid bound to it and the lists bound to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/testing/driver.h"
#include "platform/vb/error.h"
#include "tests/support/vb_error.h"

using namespace forms;
using forms::testing::Driver;
using vb::Variant;

namespace {

// ---- XArray.

TEST(XArray, RowsZeroToMinusOneMeanNoRowsAndReDimKeepsValues) {
  // Rows 0 to -1 give zero rows, while columns 0 to 12 give 13; the rows can then grow one ReDim
  // at a time.
  XArray a;
  a.ReDim(0, -1, 0, 12);
  EXPECT_EQ(a.Count(1), 0);
  EXPECT_EQ(a.UpperBound(1), -1);
  EXPECT_EQ(a.Count(2), 13);
  for (int r = 0; r < 3; ++r) {
    // Each pass raises the upper row bound by one (-1→0→1→2) and keeps the cells already set, so
    // three passes leave three rows.
    a.ReDim(0, a.UpperBound(1) + 1, 0, 12);
    a(r, 0) = r + 1;
    a(r, 3) = "fila " + std::to_string(r);
  }
  EXPECT_EQ(a.Count(1), 3);
  EXPECT_EQ(a(2, 0).toLong(), 3);
  EXPECT_EQ(a(0, 3).toString(), "fila 0");
  // A cell never assigned reads as Empty.
  EXPECT_TRUE(a(1, 12).isEmpty());
  // Moving to rows 1..2 and columns 0..1 keeps row 1's value 2; row 0 and column 2 now fall
  // outside and raise error 9.
  a.ReDim(1, 2, 0, 1);  // bounds move: values at positions still inside stay
  EXPECT_EQ(a(1, 0).toLong(), 2);
  EXPECT_EQ(a.LowerBound(1), 1);
  EXPECT_VB_ERROR(a(0, 0), 9);
  EXPECT_VB_ERROR(a(1, 2), 9);
  // An upper bound of -1 below a lower bound of 0 means empty, but -2 is refused.
  EXPECT_VB_ERROR(a.ReDim(0, -2, 0, 1), 9);
  // Clear drops every row but keeps the two columns.
  a.Clear();
  EXPECT_EQ(a.Count(1), 0);
  EXPECT_EQ(a.Count(2), 2);
}

TEST(XArray, InsertAndDeleteRowsAndColumns) {
  XArray a(0, 2, 0, 1);
  for (int r = 0; r <= 2; ++r) a(r, 0) = r;
  // Inserts an empty row at 1 and shifts rows 1 and 2 down, giving 0, Empty, 1, 2; inserting at
  // index 4, equal to the count, appends.
  a.Insert(1, 1);
  EXPECT_EQ(a.Count(1), 4);
  EXPECT_TRUE(a(1, 0).isEmpty());
  EXPECT_EQ(a(2, 0).toLong(), 1);
  a.Insert(1, 4);  // append
  EXPECT_EQ(a.Count(1), 5);
  // Removes two rows starting at 0 from 0, Empty, 1, 2, Empty, leaving 1, 2, Empty; the later
  // Delete(1, 2, 2) asks for two rows where only row 2 remains.
  a.Delete(1, 0, 2);
  EXPECT_EQ(a.Count(1), 3);
  EXPECT_EQ(a(0, 0).toLong(), 1);
  // A new column 0 pushes the old column 0 to 1, and Delete(2, 0) brings it back.
  a.Insert(2, 0);
  EXPECT_EQ(a.Count(2), 3);
  EXPECT_EQ(a(0, 1).toLong(), 1);
  a.Delete(2, 0);
  EXPECT_EQ(a(1, 0).toLong(), 2);
  EXPECT_VB_ERROR(a.Delete(1, 2, 2), 9);
}

TEST(XArray, QuickSortByTypeOrderAndSeveralKeys) {
  XArray a(0, 4, 0, 1);
  const std::vector<std::pair<std::string, int>> rows = {{"10", 1}, {"9", 2}, {"b", 1}, {"A", 2}, {"100", 1}};
  for (int r = 0; r < 5; ++r) {
    a(r, 0) = rows[static_cast<std::size_t>(r)].first;
    a(r, 1) = rows[static_cast<std::size_t>(r)].second;
  }
  auto column0 = [&] {
    std::vector<std::string> out;
    for (int r = 0; r < 5; ++r) out.push_back(a(r, 0).toString());
    return out;
  };
  // Case-sensitive order puts digits before capitals before lower case; case-insensitive order
  // gives the same result here, because "A" and "b" still differ by letter.
  a.QuickSort(0, 4, 0, XOrder::Ascending, XType::StringCaseSensitive);
  EXPECT_EQ(column0(), (std::vector<std::string>{"10", "100", "9", "A", "b"}));
  a.QuickSort(0, 4, 0, XOrder::Ascending, XType::String);
  EXPECT_EQ(column0(), (std::vector<std::string>{"10", "100", "9", "A", "b"}));
  // Sorts only rows 0..2 by numeric value, descending: 100, 10, 9; rows 3 and 4 stay put.
  a.QuickSort(0, 2, 0, XOrder::Descending, XType::Number);  // only the first three rows
  EXPECT_EQ(column0(), (std::vector<std::string>{"100", "10", "9", "A", "b"}));
  // By column 1 ascending, then column 0 descending: the 1s ("100", "10", "b") become b, 100, 10,
  // and the 2s ("9", "A") become A, 9.
  a.QuickSort(0, 4, {XSortKey{1, XOrder::Ascending, XType::Number}, XSortKey{0, XOrder::Descending, XType::String}});
  EXPECT_EQ(column0(), (std::vector<std::string>{"b", "100", "10", "A", "9"}));
  // "a" is found at row 3, which holds "A", so this search ignores case; -1 means no match.
  EXPECT_EQ(a.Find(0, 0, Variant("a")), 3);
  EXPECT_EQ(a.Find(0, 0, Variant("zz")), -1);
}

// ---- The grid: the delivery file of the exit pass.

class frm_expediente : public Form {
 public:
  // Shared with the grid through Array(), so code here reads what the grid writes, and the grid
  // shows what code changes.
  std::shared_ptr<XArray> Arreglo = std::make_shared<XArray>();
  Grid TDBGrid1{this, "TDBGrid1"};
  Ribbon rib_guardar{this, "rib_guardar", "Guardar"};
  TextBox txt_otro{this, "txt_otro"};
  std::vector<std::string> log;

  frm_expediente() : Form("frm_expediente") {
    TDBGrid1.addColumn("");
    TDBGrid1.addColumn("Núm.");
    // Column 2 is locked for typing; only BeforeColUpdate fills it.
    TDBGrid1.addColumn("Documento").Locked(true);
    TDBGrid1.addColumn("No. de Referencia");
    TDBGrid1.AllowAddNew(true).AllowDelete(true);
    // For column 1, an empty text passes; "99" empties the cell and sets cancel; any other number
    // fills column 2, for example "5" gives "Documento 5".
    TDBGrid1.BeforeColUpdate = [this](int col, const Variant& old, int& cancel) {
      log.push_back("BeforeColUpdate " + std::to_string(col) + " old=" + old.toString() + " new=" +
                    TDBGrid1.Columns(col).Text());
      if (col != 1) return;
      const std::string n = TDBGrid1.Columns(1).Text();
      if (n.empty()) return;
      if (n == "99") {  // not in the catalogue: the cell is emptied and the change refused
        MsgBox("Clave de Documento Inválido...", vbCritical, "Velquor");
        TDBGrid1.Columns(1).Value("");
        cancel = 1;
        return;
      }
      TDBGrid1.Columns(2).Value("Documento " + n);
    };
    TDBGrid1.AfterColUpdate = [this](int col) { log.push_back("AfterColUpdate " + std::to_string(col)); };
    // Refuses to write a row whose column 1 is empty, which keeps a half-typed new row pending.
    TDBGrid1.BeforeUpdate = [this](int& cancel) {
      log.push_back("BeforeUpdate");
      if (TDBGrid1.Columns(1).Text().empty()) cancel = 1;
    };
    // Writes the row count into column 0 of the last array row, for example 3 after the third row
    // is appended.
    TDBGrid1.AfterUpdate = [this] {
      log.push_back("AfterUpdate");
      (*Arreglo)(Arreglo->UpperBound(1), 0) = Arreglo->Count(1);
    };
    TDBGrid1.BeforeInsert = [this](int&) { log.push_back("BeforeInsert"); };
    TDBGrid1.AfterInsert = [this] { log.push_back("AfterInsert"); };
    TDBGrid1.RowColChange = [this](const Variant& lastRow, int lastCol) {
      // lastRow is Null when there was no previous row, logged as "none".
      log.push_back("RowColChange from " + (lastRow.isNull() ? std::string("none") : lastRow.toString()) + "," +
                    std::to_string(lastCol));
    };
    TDBGrid1.DblClick = [this] { log.push_back("DblClick " + TDBGrid1.Columns(2).Text()); };
  }
  void Form_Load() override {
    Arreglo->ReDim(0, 1, 0, 3);
    for (int r = 0; r < 2; ++r) {
      (*Arreglo)(r, 0) = r + 1;
      (*Arreglo)(r, 1) = r + 1;
      (*Arreglo)(r, 2) = "Documento " + std::to_string(r + 1);
      (*Arreglo)(r, 3) = "0";
    }
    // Bound after the array is filled; the first test reads the grid before Show and expects the
    // binding already in place.
    TDBGrid1.Array(Arreglo);
  }
};

TEST(Grid, BindingShowsTheArrayFromItsFirstRow) {
  Driver d;
  auto& w = get<frm_expediente>();
  EXPECT_EQ(w.TDBGrid1.Row(), 0);
  EXPECT_EQ(w.TDBGrid1.Bookmark().toLong(), 0);
  EXPECT_EQ(w.TDBGrid1.Columns(2).Text(), "Documento 1");
  EXPECT_EQ(w.TDBGrid1.Columns(2).CellText(Variant(1)), "Documento 2");
  EXPECT_EQ(w.TDBGrid1.ApproxCount(), 2);
  // With the array emptied and rebound, there is no current row: Row is -1 and Bookmark and Value
  // are Null.
  w.Arreglo->ReDim(0, -1, 0, 3);
  w.TDBGrid1.ReBind();
  EXPECT_EQ(w.TDBGrid1.Row(), -1);
  EXPECT_TRUE(w.TDBGrid1.Bookmark().isNull());
  EXPECT_TRUE(w.TDBGrid1.Columns(1).Value().isNull());
}

TEST(Grid, RefreshKeepsTheCurrentRowAndReBindGoesBackToTheFirst) {
  Driver d;
  auto& w = get<frm_expediente>();
  w.Show();
  d.clickCell(w.TDBGrid1, 1, 3);
  (*w.Arreglo)(1, 3) = "cambiado por código";
  // Refresh keeps row 1 and shows the change made by code; after the array shrinks to one row, it
  // pulls the row back to 0.
  w.TDBGrid1.Refresh();
  EXPECT_EQ(w.TDBGrid1.Row(), 1);
  EXPECT_EQ(w.TDBGrid1.Columns(3).Text(), "cambiado por código");
  w.Arreglo->ReDim(0, 0, 0, 3);  // the array shrank under the grid
  w.TDBGrid1.Refresh();
  EXPECT_EQ(w.TDBGrid1.Row(), 0);
  w.TDBGrid1.ReBind();
  EXPECT_EQ(w.TDBGrid1.Row(), 0);
  EXPECT_EQ(w.TDBGrid1.Columns(1).Caption(), "Núm.");
}

TEST(Grid, EditingACellRaisesBeforeAndAfterColUpdateAndTheRowIsWrittenWhenLeft) {
  Driver d;
  auto& w = get<frm_expediente>();
  w.Show();
  ASSERT_TRUE(d.editCell(w.TDBGrid1, 0, 1, "5"));
  // RowColChange comes first because editCell moves to cell (0,1) from (0,0) before typing.
  EXPECT_EQ(w.log, (std::vector<std::string>{"RowColChange from 0,0", "BeforeColUpdate 1 old=1 new=5", "AfterColUpdate 1"}));
  EXPECT_TRUE(w.TDBGrid1.DataChanged());
  EXPECT_EQ((*w.Arreglo)(0, 1).toLong(), 1);  // the array keeps the old value until the row is left
  EXPECT_EQ(w.TDBGrid1.Columns(2).Text(), "Documento 5");
  w.log.clear();
  ASSERT_TRUE(d.clickCell(w.TDBGrid1, 1, 3));
  // Leaving row 0 writes it (BeforeUpdate, AfterUpdate) before the row change is reported.
  EXPECT_EQ(w.log, (std::vector<std::string>{"BeforeUpdate", "AfterUpdate", "RowColChange from 0,1"}));
  EXPECT_EQ((*w.Arreglo)(0, 1).toString(), "5");
  EXPECT_EQ((*w.Arreglo)(0, 2).toString(), "Documento 5");
}

TEST(Grid, ACancelledCellKeepsTheGridInEditMode) {
  Driver d;
  auto& w = get<frm_expediente>();
  w.Show();
  // Queues the answer to the message box that BeforeColUpdate shows for "99".
  d.answer(vbOK, "Clave de Documento Inválido...");
  d.editCell(w.TDBGrid1, 1, 1, "99");
  EXPECT_TRUE(w.TDBGrid1.EditActive());
  EXPECT_EQ(w.TDBGrid1.Columns(1).Text(), "");
  // A ribbon takes no focus: the save finds the grid still editing.
  d.click(w.rib_guardar);
  EXPECT_TRUE(w.TDBGrid1.EditActive());
  // Leaving the row is refused: it has no document number.
  EXPECT_FALSE(d.clickCell(w.TDBGrid1, 0, 1));
  EXPECT_EQ(w.TDBGrid1.Row(), 1);
  // Escape drops the edit; the array was never touched.
  d.press(w, vbKeyEscape);
  EXPECT_FALSE(w.TDBGrid1.EditActive());
  EXPECT_EQ((*w.Arreglo)(1, 1).toLong(), 2);
}

TEST(Grid, ANewLineTypedOnTheAddNewRowIsAppended) {
  Driver d;
  auto& w = get<frm_expediente>();
  w.Show();
  // Row 2 equals the row count, so editing it fills the add-new row; the array does not grow until
  // the row is written.
  ASSERT_TRUE(d.editCell(w.TDBGrid1, 2, 1, "7"));
  ASSERT_TRUE(d.editCell(w.TDBGrid1, 2, 3, "REF-7"));
  EXPECT_EQ(w.Arreglo->Count(1), 2);
  w.log.clear();
  w.TDBGrid1.Update();  // the pending row written on demand
  // Writing the new row appends it; AfterUpdate then sets its column 0 to the new count, 3.
  EXPECT_EQ(w.log, (std::vector<std::string>{"BeforeUpdate", "AfterUpdate", "AfterInsert"}));
  ASSERT_EQ(w.Arreglo->Count(1), 3);
  EXPECT_EQ((*w.Arreglo)(2, 0).toLong(), 3);
  EXPECT_EQ((*w.Arreglo)(2, 2).toString(), "Documento 7");
  EXPECT_EQ((*w.Arreglo)(2, 3).toString(), "REF-7");
  EXPECT_EQ(w.TDBGrid1.Bookmark().toLong(), 2);
}

TEST(Grid, ARowRefusedByBeforeUpdateStaysPending) {
  Driver d;
  auto& w = get<frm_expediente>();
  w.Show();
  // Column 1 stays empty, so BeforeUpdate refuses each attempt to write the row.
  d.editCell(w.TDBGrid1, 2, 3, "sin número");
  w.TDBGrid1.Update();
  EXPECT_EQ(w.Arreglo->Count(1), 2);
  EXPECT_TRUE(w.TDBGrid1.DataChanged());
  d.focus(w.txt_otro);  // leaving the grid tries again, and is refused again
  EXPECT_EQ(w.Arreglo->Count(1), 2);
}

TEST(Grid, LockedColumnsRefuseTypingAndKeyPressSeesTheKeys) {
  Driver d;
  auto& w = get<frm_expediente>();
  w.Show();
  std::vector<int> keys;
  w.TDBGrid1.KeyPress = [&](int& k) {
    keys.push_back(k);
    if (k == 'x') k = 0;
  };
  // Typing into locked column 2 is refused, yet its keys still reach KeyPress.
  d.cannotEditCell(w.TDBGrid1, 0, 2, "abc");
  EXPECT_FALSE(w.TDBGrid1.DataChanged());
  EXPECT_EQ(w.TDBGrid1.Columns(2).Text(), "Documento 1");
  d.editCell(w.TDBGrid1, 0, 3, "axb");
  // KeyPress turns 'x' into 0, which swallows it; the single 13 at the end of the keys comes from
  // the accepted edit.
  EXPECT_EQ(w.TDBGrid1.Columns(3).Text(), "ab");
  EXPECT_EQ(keys, (std::vector<int>{'a', 'b', 'c', 'a', 'x', 'b', 13}));
}

TEST(Grid, DoubleClickOnACell) {
  Driver d;
  auto& w = get<frm_expediente>();
  w.Show();
  d.dblClickCell(w.TDBGrid1, 1, 0);
  // DblClick reads column 2 of the row just double-clicked, row 1.
  EXPECT_EQ(w.log.back(), "DblClick Documento 2");
}

TEST(Grid, DeletingRowsOneAtATime) {
  Driver d;
  auto& w = get<frm_expediente>();
  w.Show();
  int error = 0;
  // Setting response to 0 is expected to stop the grid's own message box, which the next test
  // shows appearing when no handler is set.
  w.TDBGrid1.Error = [&](int number, int& response) {
    error = number;
    response = 0;
  };
  // Deleting two rows at once is refused with error 6159, and both rows remain; deleting row 1
  // alone leaves row 0's "Documento 1".
  EXPECT_FALSE(d.deleteRows(w.TDBGrid1, {0, 1}));
  EXPECT_EQ(error, 6159);
  EXPECT_EQ(w.Arreglo->Count(1), 2);
  ASSERT_TRUE(d.deleteRows(w.TDBGrid1, {1}));
  EXPECT_EQ(w.Arreglo->Count(1), 1);
  EXPECT_EQ((*w.Arreglo)(0, 2).toString(), "Documento 1");
}

TEST(Grid, TheGridsOwnMessageWhenTheErrorIsNotHandled) {
  Driver d;
  auto& w = get<frm_expediente>();
  w.Show();
  d.answer(vbOK);
  EXPECT_FALSE(d.deleteRows(w.TDBGrid1, {0, 1}));
  EXPECT_EQ(d.lastBox().icon, vbExclamation);
}

class frm_equipo : public Form {
 public:
  std::shared_ptr<XArray> equipo = std::make_shared<XArray>(0, 1, 0, 4);
  Grid GridEqOpcional{this, "GridEqOpcional"};
  std::vector<std::string> log;
  frm_equipo() : Form("frm_equipo") {
    GridEqOpcional.addColumn("No.").Locked(true);
    // A check-box column holds -1 when ticked and 0 when cleared.
    GridEqOpcional.addColumn("Sel.").CheckBox();
    GridEqOpcional.addColumn("Cód.").Locked(true);
    GridEqOpcional.addColumn("Descripción del Equipo Opcional").Locked(true);
    // 12500.5 is shown as "12,500.50".
    GridEqOpcional.addColumn("Precio").Locked(true).NumberFormat("#,##0.00");
    GridEqOpcional.BeforeColUpdate = [this](int col, const Variant& old, int&) {
      log.push_back("col " + std::to_string(col) + " from " + old.toString() + " to " +
                    GridEqOpcional.Columns(col).Value().toString());
    };
  }
  void Form_Load() override {
    (*equipo)(0, 1) = 0;
    (*equipo)(0, 4) = 12500.5;
    (*equipo)(1, 1) = -1;
    GridEqOpcional.Array(equipo);
  }
};

TEST(Grid, CheckBoxColumnsHoldMinusOneWhenTicked) {
  Driver d;
  auto& w = get<frm_equipo>();
  w.Show();
  EXPECT_EQ(w.GridEqOpcional.Columns(4).Text(), "12,500.50");
  // Row 0 goes from 0 to -1; moving to row 1 writes row 0, and Update writes row 1, whose tick
  // goes from -1 to 0.
  ASSERT_TRUE(d.toggleCell(w.GridEqOpcional, 0, 1));
  ASSERT_TRUE(d.toggleCell(w.GridEqOpcional, 1, 1));  // moving rows writes the first
  w.GridEqOpcional.Update();
  EXPECT_EQ((*w.equipo)(0, 1).toLong(), -1);
  EXPECT_EQ((*w.equipo)(1, 1).toLong(), 0);
  EXPECT_EQ(w.log, (std::vector<std::string>{"col 1 from 0 to -1", "col 1 from -1 to 0"}));
}

// ---- Lists bound to arrays.

class frm_reportes : public Form {
 public:
  std::shared_ptr<XArray> lista = std::make_shared<XArray>(0, 2, 0, 1);
  DataList TDBList1{this, "TDBList1"};
  DataCombo cmb_empresa{this, "cmb_empresa", 2};
  TextBox txt_descripcion{this, "txt_descripcion"};
  std::vector<std::string> log;
  frm_reportes() : Form("frm_reportes") {
    TDBList1.addColumn("Reportes");
    // Copies column 1 of the new current row into the description; Row(0) in Form_Load triggers it
    // before Show.
    TDBList1.RowChange = [this] { txt_descripcion.Text(TDBList1.ColumnValue(1).toString()); };
    TDBList1.DblClick = [this] { log.push_back("run " + TDBList1.Text()); };
    cmb_empresa.RowChange = [this] { log.push_back("empresa " + cmb_empresa.BoundText()); };
  }
  void Form_Load() override {
    const char* names[] = {"Ventas", "Unidades", "Clientes"};
    for (int r = 0; r < 3; ++r) {
      (*lista)(r, 0) = names[r];
      (*lista)(r, 1) = std::string("Reporte de ") + names[r];
    }
    TDBList1.Array(lista);
    TDBList1.Row(0);
    cmb_empresa.Array(lista);
    // The combo shows column 1 and is bound by column 0, so BoundText("Unidades") selects that row
    // and shows "Reporte de Unidades".
    cmb_empresa.ListField(1);
    cmb_empresa.BoundColumn(0);
  }
};

TEST(DataLists, TheCurrentRowFollowsCodeAndPerson) {
  Driver d;
  auto& w = get<frm_reportes>();
  EXPECT_EQ(w.txt_descripcion.Text(), "Reporte de Ventas");
  w.Show();
  d.choose(w.TDBList1, 2);
  EXPECT_EQ(w.txt_descripcion.Text(), "Reporte de Clientes");
  EXPECT_EQ(w.TDBList1.SelectedItem().toLong(), 2);
  d.dblClick(w.TDBList1);
  EXPECT_EQ(w.log.back(), "run Clientes");
  w.cmb_empresa.BoundText("Unidades");
  EXPECT_EQ(w.cmb_empresa.Text(), "Reporte de Unidades");
  EXPECT_EQ(w.log.back(), "empresa Unidades");
  // Setting Text directly is refused with error 383.
  EXPECT_VB_ERROR(w.cmb_empresa.Text("Otro"), 383);
  // A bound value with no matching row leaves no selected item.
  w.cmb_empresa.BoundText("no existe");
  EXPECT_TRUE(w.cmb_empresa.SelectedItem().isNull());
}

TEST(DataLists, ColumnsShowSideBySideUnderTheirCaptionsWhenAsked) {
  Driver d;
  auto& w = get<frm_reportes>();
  EXPECT_FALSE(w.TDBList1.ColumnHeaders());
  // The second argument picks the array column, so display column 1 shows field 1 and display
  // column 2 shows field 0.
  w.TDBList1.addColumn("Descripción", 1).addColumn("Clave", 0).ColumnHeaders(true).ColumnVisible(1, false);
  EXPECT_EQ(w.TDBList1.cellText(2, 0), "Clientes");
  EXPECT_EQ(w.TDBList1.cellText(2, 1), "Reporte de Clientes");  // its data field, not its position
  EXPECT_EQ(w.TDBList1.cellText(2, 2), "Clientes");
  // A row past the last one reads as an empty string.
  EXPECT_EQ(w.TDBList1.cellText(3, 0), "");
  EXPECT_FALSE(w.TDBList1.ColumnVisible(1));
  EXPECT_TRUE(w.TDBList1.ColumnVisible(2));
  // Only display columns 0..2 exist, so column 3 raises error 381.
  EXPECT_VB_ERROR(w.TDBList1.ColumnVisible(3, false), 381);
}

}  // namespace
