// The workbook writer, read back with a spreadsheet reader.
#include "platform/sheet/workbook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "tests/reports/reports_fixture.h"

namespace {

namespace fs = std::filesystem;
using reportstest::leeLibro;

// Dereferences what fromParts returns without a check, so the tests pass it only real dates.
vb::Date fecha(int y, int m, int d, int hh = 0, int mm = 0) { return *vb::Date::fromParts(y, m, d, hh, mm); }

// A style of the given font size and number format, and its variations.
sheet::Style estilo(double tamano = 0, std::string formato = {}) {
  sheet::Style s;
  s.fontSize = tamano;
  s.numberFormat = std::move(formato);
  return s;
}
sheet::Style encabezado() {
  sheet::Style s = estilo(8);
  s.fontName = "Arial Black";
  s.fontColor = sheet::kBlack;
  return s;
}
// Takes the style by value, so the caller's copy is unchanged. Since negrita defaults to false, it
// also clears any bold the style had.
sheet::Style conBorde(sheet::Style s, bool negrita = false) {
  s.border = true;
  s.bold = negrita;
  return s;
}

TEST(Workbook, WritesValuesStylesAndTitleThatAReaderFinds) {
  reporttest::TempFolder carpeta;
  sheet::Workbook libro;
  libro.title("Ventas de Junio");
  // The sheet's default style gives 8-point text, which B5 reads back as 8.0.
  libro.sheetStyle(estilo(8));
  // The first argument is the row and the second the column: text(5, 2) is read as B5, and column
  // 28 is AB (26 letters, then AA = 27, AB = 28).
  libro.text(1, 1, "Agencia Juárez", encabezado());
  libro.text(5, 2, "IMPORTE", conBorde(estilo(8), true));
  libro.number(6, 2, 1234.5, estilo(8, "#,##0.00"));
  libro.date(6, 1, fecha(2018, 12, 25), estilo(0, "dd/mm/yyyy"));
  // Serial 0.5 with no day part is noon, which the reader reports as a time of 12:00:00.
  libro.date(6, 3, vb::Date::fromSerial(0.5), estilo(0, "hh:mm"));
  libro.text(6, 4, "con\ttabulador");
  libro.blank(7, 1, conBorde(estilo()));
  libro.text(7, 28, "AB");
  // A1 now holds the number 7 with no style, so the reader reports Calibri, not the header's Arial
  // Black.
  libro.number(1, 1, 7);  // a cell written twice keeps the last value and style

  const fs::path archivo = carpeta.path() / "ventas.xlsx";
  libro.save(archivo);
  auto leido = leeLibro(archivo);
  ASSERT_EQ(leido.hojas, 1) << leido.salida;
  EXPECT_EQ(leido.titulo, "Ventas de Junio");
  EXPECT_EQ(leido["A1"].clase, "number");
  EXPECT_EQ(leido["A1"].valor, "7.0");
  EXPECT_EQ(leido["A1"].letra, "Calibri");
  EXPECT_EQ(leido["B5"].valor, "IMPORTE");
  EXPECT_EQ(leido["B5"].bordes, "thin/thin/thin/thin");
  EXPECT_EQ(leido["B5"].tamano, "8.0");
  EXPECT_EQ(leido["B6"].valor, "1234.5");
  EXPECT_EQ(leido["B6"].formato, "#,##0.00");
  EXPECT_EQ(leido["A6"].clase, "date");
  EXPECT_EQ(leido["A6"].valor, "25/12/2018 00:00:00");
  EXPECT_EQ(leido["A6"].formato, "dd/mm/yyyy");
  EXPECT_EQ(leido["C6"].clase, "time");
  EXPECT_EQ(leido["C6"].valor, "12:00:00");
  EXPECT_EQ(leido["D6"].valor, "con\ttabulador");
  EXPECT_EQ(leido["A7"].clase, "none");
  EXPECT_EQ(leido["A7"].bordes, "thin/thin/thin/thin");
  EXPECT_EQ(leido["AB7"].valor, "AB");
}

// Row 0 is refused, so rows start at 1. No refused write adds a cell, which leaves only the write
// at the maximum row, column and length.
TEST(Workbook, RefusesWhatTheFileFormatCannotHold) {
  sheet::Workbook libro;
  EXPECT_THROW(libro.text(0, 1, "x"), sheet::Error);
  EXPECT_THROW(libro.number(1, sheet::kMaxColumns + 1, 1), sheet::Error);
  EXPECT_THROW(libro.number(sheet::kMaxRows + 1, 1, 1), sheet::Error);
  EXPECT_THROW(libro.text(1, 1, std::string(sheet::kMaxTextLength + 1, 'a')), sheet::Error);
  // The single byte \xe9 is not valid UTF-8.
  EXPECT_THROW(libro.text(1, 1, "caf\xe9"), sheet::Error) << "not UTF-8";
  EXPECT_THROW(libro.number(1, 1, std::numeric_limits<double>::quiet_NaN()), sheet::Error);
  EXPECT_THROW(libro.number(1, 1, -std::numeric_limits<double>::infinity()), sheet::Error);
  EXPECT_NO_THROW(libro.text(sheet::kMaxRows, sheet::kMaxColumns, std::string(sheet::kMaxTextLength, 'a')));
  EXPECT_TRUE(libro.cells().size() == 1u);
}

TEST(Workbook, AFailedSaveLeavesNothingAndASaveReplacesTheFile) {
  reporttest::TempFolder carpeta;
  sheet::Workbook libro;
  libro.text(1, 1, "uno");
  // Saving into a folder that does not exist throws and leaves nothing in the folder.
  EXPECT_THROW(libro.save(carpeta.path() / "no-existe" / "libro.xlsx"), sheet::Error);
  EXPECT_TRUE(carpeta.files().empty());

  const fs::path archivo = carpeta.write("libro.xlsx", "no es un libro");
  // Overwrites a file that is not a workbook; no partial file may remain beside it.
  libro.save(archivo);
  EXPECT_EQ(leeLibro(archivo)["A1"].valor, "uno");
  EXPECT_EQ(carpeta.files().size(), 1u) << "no partial file stays beside it";
}

TEST(Workbook, DatesBecomeTheFileFormatsSerialNumbers) {
  struct Caso {
    vb::Date fecha;
    std::optional<double> serial;
  };
  // Day 1 is 1900-01-01. 28 February is 59 but 1 March is 61, skipping 60, which the format keeps
  // for a 29 February 1900. 18:00 adds 0.75, and dates before 1900 have no serial.
  const Caso casos[] = {
      {fecha(1900, 1, 1), 1},   {fecha(1900, 2, 28), 59},     {fecha(1900, 3, 1), 61},
      {fecha(2018, 12, 25), 43459}, {fecha(2024, 6, 14, 18, 0), 45457.75},
      {vb::Date::fromSerial(0.25), 0.25},  // a time of day alone
      {fecha(1899, 12, 31), std::nullopt},  {fecha(1800, 5, 1), std::nullopt},
  };
  for (const Caso& c : casos) EXPECT_EQ(sheet::serialOf(c.fecha), c.serial) << c.fecha.toString();

  reporttest::TempFolder carpeta;
  sheet::Workbook libro;
  // A date with no serial is stored as text in the style's format, so 1850-07-04 reads back as the
  // string 04/07/1850.
  libro.date(1, 1, fecha(1850, 7, 4), estilo(0, "dd/mm/yyyy"));
  libro.save(carpeta.path() / "viejo.xlsx");
  auto leido = leeLibro(carpeta.path() / "viejo.xlsx");
  EXPECT_EQ(leido["A1"].clase, "str");
  EXPECT_EQ(leido["A1"].valor, "04/07/1850");
}

}  // namespace
