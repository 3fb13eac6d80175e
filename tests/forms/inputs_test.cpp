// Shaped inputs (masked edit, number, date and time boxes, date picker), the list view, the
// up-down arrows and the toolbar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/testing/driver.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"
#include "tests/support/vb_error.h"

using namespace forms;
using forms::testing::Driver;
using vb::Variant;

namespace {

// Builds a date from year, month and day by dereferencing what vb::Date::fromParts returns. Every
// call in this file passes a real calendar day.
vb::Date date(int y, int m, int d) { return *vb::Date::fromParts(y, m, d); }

// One window with each shaped input. Change handlers append a line to log, so a test can compare
// the exact order and number of events.
class frm_entradas : public Form {
 public:
  // As the first test shows, ? takes a letter, 9 takes a digit, and - and / are literals. That
  // gives 11 input positions, so Text is 13 characters long and ClipText at most 11.
  MaskEdBox msk_movs{this, "msk_movs", "?-99/99999999"};
  // > upper-cases what follows and & takes any character: typing "07abcd" gives "07-ABCD".
  MaskEdBox msk_modelo{this, "msk_modelo", ">99-&&&&"};
  // The elements are added in the constructor with indices 0 to 2, each with its own display
  // format.
  ControlArray<NumberBox> num_catalogos{this, "num_catalogos"};
  DateBox dteVigencia{this, "dteVigencia"};
  TimeBox txt_hora{this, "txt_hora"};
  DTPicker Fecha{this, "Fecha"};
  TextBox txt_otro{this, "txt_otro"};
  std::vector<std::string> log;

  frm_entradas() : Form("frm_entradas") {
    num_catalogos.add(0, this, "#######");
    num_catalogos.add(1, this, "#####");
    // The section after the semicolon formats negatives. Because it matches the first section,
    // -1234.5 shows as "1,234.50", with no sign.
    num_catalogos.add(2, this, "#,###,##0.00;#,###,##0.00");
    // This caps only element 2. Assigning 1000000 raises error 380, and a typed seventh integer
    // digit is refused.
    num_catalogos[2].MaxValue(999999.99);
    // With this lower bound, a 2019 date raises 380 when assigned and cannot be picked.
    Fecha.MinDate(date(2020, 1, 1));
    msk_movs.Change = [this] { log.push_back("msk " + msk_movs.Text()); };
    // The index says which element of the array changed.
    num_catalogos.Change = [this](int index) { log.push_back("num " + std::to_string(index)); };
    // On leaving the box, a text that is not a date is replaced by 10/05/2024. An invalid entry
    // therefore ends up as that working date, not as an empty box.
    dteVigencia.Validate = [this](bool&) {
      if (!vb::IsDate(Variant(dteVigencia.Text()))) dteVigencia.Value(Variant(date(2024, 5, 10)));
    };
    Fecha.Change = [this] { log.push_back("Fecha " + Fecha.Text()); };
  }
};

TEST(MaskEdBox, TextHasItsLiteralsAndClipTextWhatWasTyped) {
  Driver d;
  auto& w = get<frm_entradas>();
  w.Show();
  // An empty box shows the prompt character _ in each input position, with the literals in place.
  EXPECT_EQ(w.msk_movs.Text(), "_-__/________");
  ASSERT_TRUE(d.type(w.msk_movs, "N0512345678"));
  EXPECT_EQ(w.msk_movs.Text(), "N-05/12345678");
  EXPECT_EQ(w.msk_movs.ClipText(), "N0512345678");
  // Eleven characters were typed into 11 positions, so 11 entries.
  EXPECT_EQ(w.log.size(), 11u);  // one Change per accepted character
  d.retype(w.msk_movs, "7x");    // a digit cannot go where a letter goes: refused
  // The refused "7" leaves the box as retype set it, and "x" then fills the first position.
  EXPECT_EQ(w.msk_movs.Text(), "x-__/________");
  EXPECT_GT(d.desktop().beeps, 0);
  w.msk_movs.Text("U-01/00012345");
  EXPECT_EQ(w.msk_movs.ClipText(), "U0100012345");
  // Letters where the mask wants digits make the assignment fail with 380.
  EXPECT_VB_ERROR(w.msk_movs.Text("U-XX/1"), 380);
  w.msk_movs.Text("");
  EXPECT_EQ(w.msk_movs.ClipText(), "");
  // Changing the prompt character redraws every empty position with it.
  w.msk_movs.PromptChar(" ");
  EXPECT_EQ(w.msk_movs.Text(), " -  /        ");
}

TEST(MaskEdBox, CaseConversionAndAssigningWithoutTheLiterals) {
  Driver d;
  auto& w = get<frm_entradas>();
  w.Show();
  d.type(w.msk_modelo, "07abcd");
  EXPECT_EQ(w.msk_modelo.Text(), "07-ABCD");
  w.msk_modelo.Text("05xyz");  // the literal is skipped when the text does not carry it
  // The five characters fill the input positions in order: 0 and 5, then X, Y and Z in the first
  // three & slots. The fourth slot keeps its prompt.
  EXPECT_EQ(w.msk_modelo.Text(), "05-XYZ_");
  // Position 6 is just after the Z in "05-XYZ_", so the backspace below clears the Z and leaves
  // the caret at 5.
  w.msk_modelo.SelStart(6);
  d.type(w.msk_modelo, "\b");  // backspace clears the position before the caret
  EXPECT_EQ(w.msk_modelo.ClipText(), "05XY");
  EXPECT_EQ(w.msk_modelo.SelStart(), 5);
  d.retype(w.msk_modelo, "\b");  // with all selected, backspace empties the box
  EXPECT_EQ(w.msk_modelo.Text(), "__-____");
}

// Each case assigns a Value from code, then checks the formatted Text and that Value reads back
// unchanged.
TEST(NumberBox, DisplayFormatsShowTheValue) {
  struct Case {
    int index;
    double value;
    const char* shown;
  };
  const Case cases[] = {
      {0, 0, ""},                // "#######": nothing for 0
      {1, 0, ""},                // "#####"
      {1, 25, "25"},
      {2, 1234.5, "1,234.50"},   // "#,###,##0.00"
      {2, -1234.5, "1,234.50"},  // the negative section shows no sign
      {2, 0, "0.00"},
  };
  // The window is not shown here, so no element has the focus and Text is always the formatted
  // form.
  Driver d;
  auto& w = get<frm_entradas>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    w.num_catalogos[c.index].Value(Variant(c.value));
    EXPECT_EQ(w.num_catalogos[c.index].Text(), c.shown);
    EXPECT_EQ(w.num_catalogos[c.index].Value().toDouble(), c.value);
  }
}

TEST(NumberBox, ValueFromCodeRaisesChangeOnlyWhenItChangesAndRespectsTheRange) {
  Driver d;
  auto& w = get<frm_entradas>();
  // The log below holds one entry, and only the move to 12 changes the value. So neither assigning
  // 0 nor setting the same 12 again as text raises Change.
  w.num_catalogos[0].Value(Variant(0));
  w.num_catalogos[0].Value(Variant(12));
  w.num_catalogos[0].Text("12");
  EXPECT_EQ(w.log, (std::vector<std::string>{"num 0"}));
  // An empty text makes the value Null rather than 0.
  w.num_catalogos[0].Text("");
  EXPECT_TRUE(w.num_catalogos[0].ValueIsNull());
  EXPECT_EQ(w.num_catalogos[0].Text(), "");
  // The currency sign and thousands separators are accepted when the text is read back into a
  // number.
  w.num_catalogos[2].Text("$1,500.25");
  EXPECT_DOUBLE_EQ(w.num_catalogos[2].Value().toDouble(), 1500.25);
  // 1000000 is above MaxValue 999999.99, so the assignment fails with 380.
  EXPECT_VB_ERROR(w.num_catalogos[2].Value(Variant(1000000)), 380);
}

TEST(NumberBox, TypingReplacesTheShownValueAndUpdatesValueAsItGoes) {
  Driver d;
  auto& w = get<frm_entradas>();
  w.Show();
  w.num_catalogos[2].Value(Variant(80));
  w.log.clear();
  ASSERT_TRUE(d.type(w.num_catalogos[2], "1500.5"));
  EXPECT_EQ(w.num_catalogos[2].Text(), "1500.5");  // while it has the focus, the edit as typed
  EXPECT_DOUBLE_EQ(w.num_catalogos[2].Value().toDouble(), 1500.5);
  // Six characters typed into "1500.5", six Change entries.
  EXPECT_EQ(w.log.size(), 6u);
  d.retype(w.num_catalogos[2], "1234567");  // past MaxValue: the last key is refused
  // After "123456" the next digit would make 1234567, which is above 999999.99, so only that key
  // is refused.
  EXPECT_DOUBLE_EQ(w.num_catalogos[2].Value().toDouble(), 123456);
  EXPECT_GT(d.desktop().beeps, 0);
  // Once the focus leaves, Text shows the display format again.
  d.focus(w.txt_otro);
  EXPECT_EQ(w.num_catalogos[2].Text(), "123,456.00");
  d.retype(w.num_catalogos[2], "abc-7");  // only digits, point and minus
  // Letters are refused, the minus is kept, and the value is -7. The negative section then shows
  // "7.00", with no sign.
  EXPECT_DOUBLE_EQ(w.num_catalogos[2].Value().toDouble(), -7);
  d.focus(w.txt_otro);
  EXPECT_EQ(w.num_catalogos[2].Text(), "7.00");
}

TEST(DateBox, AValidTextSetsTheValueAndAnyOtherTextIsKeptForValidation) {
  Driver d;
  auto& w = get<frm_entradas>();
  w.Show();
  EXPECT_TRUE(w.dteVigencia.ValueIsNull());
  // The text is read as day/month/year: 14 June 2024.
  w.dteVigencia.Text("14/06/2024");
  EXPECT_EQ(w.dteVigencia.Value().toDate(), date(2024, 6, 14));
  EXPECT_EQ(w.dteVigencia.Text(), "14/06/2024");
  // 31 February is no date, so the value goes Null while the typed text stays for Validate to see.
  d.retype(w.dteVigencia, "31/02/2024");
  EXPECT_TRUE(w.dteVigencia.ValueIsNull());
  EXPECT_EQ(w.dteVigencia.Text(), "31/02/2024");
  d.focus(w.txt_otro);  // its Validate puts the working date
  EXPECT_EQ(w.dteVigencia.Value().toDate(), date(2024, 5, 10));
  EXPECT_EQ(w.dteVigencia.Text(), "10/05/2024");
  w.dteVigencia.MinDate(date(2024, 1, 1));
  EXPECT_VB_ERROR(w.dteVigencia.Value(Variant(date(2023, 12, 31))), 380);
  // A date before MinDate is treated like an invalid one: Null, with no error raised.
  d.retype(w.dteVigencia, "31/12/2023");  // typed outside the range: no date
  EXPECT_TRUE(w.dteVigencia.ValueIsNull());
  d.type(w.txt_hora, "2:30 PM");
  // A 12-hour entry is stored as a day fraction: 2:30 PM is 14.5 of 24 hours. After the focus
  // leaves it shows in 24-hour form.
  EXPECT_NEAR(w.txt_hora.Value().toDate().serial(), 14.5 / 24, 1e-9);
  d.focus(w.txt_otro);
  EXPECT_EQ(w.txt_hora.Text(), "14:30");
}

// A year typed with two digits is the one ending in them nearest the workstation's day.
TEST(DateBox, AYearTypedWithTwoDigitsIsTheOneNearestTheWorkstationsDay) {
  struct Case {
    vb::Date today;
    const char* typed;
    vb::Date read;
  };
  // The cases mark where the century flips. On 15/03/2026, 45 reads as 2045 and 46 as 1946. On
  // 30/06/2095, 14 reads as 2114 and 46 as 2046.
  const std::vector<Case> cases = {
      {date(2026, 3, 15), "15/03/30", date(2030, 3, 15)}, {date(2026, 3, 15), "15/03/45", date(2045, 3, 15)},
      {date(2026, 3, 15), "15/03/46", date(1946, 3, 15)}, {date(2026, 3, 15), "1/1/00", date(2000, 1, 1)},
      {date(2095, 6, 30), "15/03/14", date(2114, 3, 15)}, {date(2095, 6, 30), "15/03/46", date(2046, 3, 15)},
  };
  Driver d;
  auto& w = get<frm_entradas>();
  w.Show();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " on " + c.today.toString());
    // Sets the day the driver reports as today, which the two-digit reading depends on.
    d.setNow(c.today);
    ASSERT_TRUE(d.retype(w.dteVigencia, c.typed));
    EXPECT_EQ(w.dteVigencia.Value().toDate(), c.read);
    d.focus(w.txt_otro);
    // Once the focus leaves, the date shows with a four-digit year.
    EXPECT_EQ(w.dteVigencia.Text(), vb::Format(Variant(c.read), "dd/mm/yyyy"));
  }
}

TEST(DTPicker, ValueWithinItsRangeAndNullOnlyWithItsCheckBox) {
  Driver d;
  auto& w = get<frm_entradas>();
  w.Show();
  w.Fecha.Value(Variant(date(2024, 3, 1)));
  // Text defaults to dd/mm/yyyy.
  EXPECT_EQ(w.Fecha.Text(), "01/03/2024");
  EXPECT_EQ(w.Fecha.Month(), 3);
  EXPECT_VB_ERROR(w.Fecha.Value(Variant(date(2019, 12, 31))), 380);
  // Null is refused while CheckBox is off.
  EXPECT_VB_ERROR(w.Fecha.Value(Variant(vb::Null)), 380);
  d.cannotPickDate(w.Fecha, Variant(date(2019, 1, 1)));
  ASSERT_TRUE(d.pickDate(w.Fecha, Variant(date(2024, 3, 2))));
  // With the check box on, picking Null empties the value, and the log then records an empty Text.
  w.Fecha.CheckBox(true);
  d.pickDate(w.Fecha, Variant(vb::Null));
  EXPECT_TRUE(w.Fecha.Value().isNull());
  // The MMM part gives a lower-case month abbreviation, as the last log entry shows:
  // "14/jun/2024".
  w.Fecha.Format(dtpCustom).CustomFormat("dd/MMM/yyyy");
  w.Fecha.Value(Variant(date(2024, 6, 14)));
  // The failed assignments and the refused pick add no entries. Only the two assignments that took
  // and the two picks are logged.
  EXPECT_EQ(w.log, (std::vector<std::string>{"Fecha 01/03/2024", "Fecha 02/03/2024", "Fecha ", "Fecha 14/jun/2024"}));
}

class frm_vista : public Form {
 public:
  ListView ListView1{this, "ListView1"};
  UpDown updn{this, "updn"};
  TextBox txt_plazo{this, "txt_plazo"};
  Toolbar tbr{this, "tbr"};
  std::vector<std::string> log;
  frm_vista() : Form("frm_vista") {
    ListView1.addColumnHeader("Clave", 800);
    ListView1.addColumnHeader("Nombre", 3000);
    // The setters chain. txt_plazo shows the value, which steps by 12 between 0 and 60.
    updn.Min(0).Max(60).Increment(12).BuddyControl(&txt_plazo);
    tbr.addButton("nuevo", "Nuevo");
    // A tbrCheck button toggles, so its Value alternates 1 and 0 between clicks. The separator
    // cannot be clicked.
    tbr.addButton("negritas", "N", tbrCheck);
    tbr.addButton("sep", "", tbrSeparator);
    ListView1.ItemClick = [this](ListItem& item) { log.push_back("ItemClick " + item.Text()); };
    ListView1.DblClick = [this] {
      ListItem* s = ListView1.SelectedItem();
      // SubItems(1) is the second column, Nombre. With nothing selected, "none" is logged.
      log.push_back("DblClick " + (s ? s->SubItems(1) : std::string("none")));
    };
    ListView1.ColumnClick = [this](ColumnHeader& h) {
      // ColumnHeader.Index counts from 1 and SortKey from 0, so a click on column 2 sorts by
      // Nombre.
      ListView1.SortKey(h.Index() - 1);
      ListView1.Sorted(true);
    };
    updn.Change = [this] { log.push_back("updn " + std::to_string(updn.Value())); };
    tbr.ButtonClick = [this](ToolbarButton& b) { log.push_back("button " + b.Key() + " " + std::to_string(b.Value())); };
  }
  void Form_Load() override {
    const char* rows[][2] = {{"3", "ZAPATA"}, {"1", "ALVAREZ"}, {"2", "MORALES"}};
    // The rows are added out of key order, so the sort in the test visibly reorders them. Tag
    // repeats the key.
    for (auto& r : rows) ListView1.addItem(r[0]).SubItems(1, r[1]).Tag(r[0]);
  }
};

TEST(ListView, ItemsWithSubItemsClickSortAndSelect) {
  Driver d;
  auto& w = get<frm_vista>();
  w.Show();
  ASSERT_EQ(w.ListView1.ListItemsCount(), 3);
  // ListItems counts from 1, and before any sort the items keep the order they were added in.
  EXPECT_EQ(w.ListView1.ListItems(1).SubItems(1), "ZAPATA");
  EXPECT_EQ(w.ListView1.SelectedItem(), nullptr);
  // Item 2 is "1"/ALVAREZ. A double click logs ItemClick and then DblClick.
  d.dblClickItem(w.ListView1, 2);
  EXPECT_EQ(w.log, (std::vector<std::string>{"ItemClick 1", "DblClick ALVAREZ"}));
  d.clickColumnHeader(w.ListView1, 2);
  // Sorted by Nombre: ALVAREZ, MORALES, ZAPATA, which puts item "3" last.
  EXPECT_EQ(w.ListView1.ListItems(1).SubItems(1), "ALVAREZ");
  EXPECT_EQ(w.ListView1.ListItems(3).Text(), "3");
  EXPECT_EQ(w.ListView1.SelectedItem()->Index(), 1);  // the selection follows its item
  w.ListView1.ListItemsClear();
  EXPECT_EQ(w.ListView1.SelectedItem(), nullptr);
  // Once the list is cleared, any index raises 35600.
  EXPECT_VB_ERROR(w.ListView1.ListItems(1), 35600);
}

TEST(UpDownAndToolbar, ArrowsStepTheBuddyAndButtonsReportTheirKey) {
  Driver d;
  auto& w = get<frm_vista>();
  w.Show();
  d.clickUpDown(w.updn, true);
  d.clickUpDown(w.updn, true);
  d.clickUpDown(w.updn, false);
  // The clicks go up, up, down: 12, 24, 12.
  EXPECT_EQ(w.txt_plazo.Text(), "12");
  // A value set from code also raises Change, which logs "updn 60".
  w.updn.Value(60);
  d.clickUpDown(w.updn, true);  // at the top without Wrap
  EXPECT_EQ(w.updn.Value(), 60);
  d.clickButton(w.tbr, "nuevo");
  d.clickButton(w.tbr, "negritas");
  d.clickButton(w.tbr, "negritas");
  d.cannotClickButton(w.tbr, "sep");
  EXPECT_EQ(w.log, (std::vector<std::string>{"updn 12", "updn 24", "updn 12", "updn 60", "button nuevo 0",
                                             "button negritas 1", "button negritas 0"}));
}

}  // namespace
