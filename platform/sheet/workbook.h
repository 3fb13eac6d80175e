#pragma once
// A spreadsheet workbook of one sheet, built cell by cell in memory and written as an .xlsx
// file in one go:
//
//   sheet::Workbook book;
//   book.title("Ventas del mes");
//   sheet::Style heading;
//   heading.fontName = "Arial Black";
//   heading.border = true;
//   book.text(5, 1, "FECHA", heading);
//   sheet::Style date;
//   date.numberFormat = "dd/mm/yyyy";
//   book.date(6, 1, fecha, date);
//   book.save("/tmp/ventas.xlsx");
//
// Rows and columns are numbered from 1, as the spreadsheet shows them (row 1, column 1 is A1).
// A cell written twice keeps the last value and style.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/vb/date.h"

namespace sheet {

// A workbook that cannot be built or written. Nothing is left at the file's place.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest sheet the file format holds.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;
// The longest text one cell holds.
inline constexpr std::size_t kMaxTextLength = 32767;

// Colours as 0xRRGGBB.
inline constexpr std::int32_t kAutomaticColor = -1;
inline constexpr std::int32_t kBlack = 0x000000;

// How a cell looks. Members left at their defaults take the workbook's (Calibri 11, General).
struct Style {
  std::string fontName;
  double fontSize = 0;                   // points; 0: the workbook's
  std::int32_t fontColor = kAutomaticColor;
  bool bold = false;
  bool border = false;                   // a thin continuous line on every side
  std::string numberFormat;              // "#,##0.00", "dd/mm/yyyy", "hh:mm"; empty: General
  bool operator==(const Style&) const = default;
  auto operator<=>(const Style&) const = default;
};

class Workbook {
 public:
  // A workbook with one sheet named `sheetName`.
  explicit Workbook(std::string sheetName = "Hoja1");

  // The document's title (the spreadsheet program's window shows it).
  void title(std::string value) { title_ = std::move(value); }
  const std::string& title() const { return title_; }
  // The style of every cell of the sheet that is not written (a written cell has its own).
  void sheetStyle(Style style) { sheetStyle_ = std::move(style); }

  // Each raises Error for a cell outside the sheet; text() also for a text longer than
  // kMaxTextLength or not valid UTF-8, number() for NaN and infinities.
  void text(int row, int column, std::string_view value, const Style& style = {});
  void number(int row, int column, double value, const Style& style = {});
  // A date (and time) value; give the style a date or time numberFormat to show it as one.
  // Dates before 01/01/1900, which the file format cannot hold, are written as text dd/mm/yyyy.
  void date(int row, int column, vb::Date value, const Style& style = {});
  // A cell without value, with a style of its own.
  void blank(int row, int column, const Style& style);

  // Writes the workbook as an .xlsx file, replacing one that is there. The file appears whole
  // or not at all: a failure raises Error and leaves nothing at `file`.
  void save(const std::filesystem::path& file) const;

  // ---- What was written, for callers that check their own work.
  struct Number {
    double value;
  };
  struct Text {
    std::string value;
  };
  struct Blank {};
  using Value = std::variant<Blank, Text, Number>;
  struct Cell {
    Value value;
    std::size_t style = 0;  // see styleOf
  };
  // The cells written, by (row, column), and the style of one of them.
  const std::map<std::pair<int, int>, Cell>& cells() const { return cells_; }
  const Style& styleOf(const Cell& cell) const { return styles_[cell.style]; }

 private:
  void put(int row, int column, Value value, const Style& style);

  std::string sheetName_;
  std::string title_;
  Style sheetStyle_;
  // Each style once: a sheet holds many cells and few styles.
  std::vector<Style> styles_;
  std::map<Style, std::size_t> styleIndex_;
  std::map<std::pair<int, int>, Cell> cells_;
};

// The date's serial number in the file format (days since 00/01/1900, with that format's
// 29/02/1900); nothing before 01/01/1900.
std::optional<double> serialOf(vb::Date value);

}  // namespace sheet
