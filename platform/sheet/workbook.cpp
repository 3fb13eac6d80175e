/*
 * Builds a one-sheet workbook in memory and writes it with libxlsxwriter. Cells live in a map
 * keyed by (row, column), and each distinct Style is stored once in styles_, with styleIndex_
 * giving its position. text, number, date and blank validate their input and go through put. save
 * writes a hidden, randomly named file beside the target, making one lxw_format per distinct style
 * through Formats. It then closes the library workbook and renames the file over the target. Any
 * failure deletes the partial file and rethrows.
 */
#include "platform/sheet/workbook.h"

#include <xlsxwriter.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <system_error>
#include <vector>

namespace sheet {

namespace fs = std::filesystem;

namespace {

// The name of a cell as the spreadsheet shows it ("A1", "AB12").
std::string cellName(int row, int column) {
  std::string letters;
  // Letters count from 1 with no zero digit: column 28 gives (27 % 26) = 1 → 'B', then c = 27 / 26
  // = 1 gives 'A', so "AB".
  for (int c = column; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  return letters + std::to_string(row);
}

void checkPlace(int row, int column) {
  if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
    throw Error("La celda (" + std::to_string(row) + ", " + std::to_string(column) + ") está fuera de la hoja");
}

bool validUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    if (c < 0x80)
      extra = 0;
    else if ((c & 0xE0) == 0xC0 && c >= 0xC2)
      extra = 1;
    else if ((c & 0xF0) == 0xE0)
      extra = 2;
    else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
      extra = 3;
    else
      return false;
    // The lead byte plus its continuation bytes must fit: a three-byte lead (extra 2) that is
    // second to last fails.
    if (s.size() - i <= extra) return false;
    for (std::size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}

// A name for the file while it is being written, beside the file itself.
fs::path partialName(const fs::path& file) {
  std::random_device random;
  // Staying in the target's own folder makes the final rename a move within one directory.
  return file.parent_path() / ("." + file.filename().string() + ".parcial-" + std::to_string(random()));
}

struct WorkbookCloser {
  void operator()(lxw_workbook* wb) const {
    // Closing also writes the file, so a workbook dropped on an error path still leaves a partial
    // file for discard to delete.
    if (wb) workbook_close(wb);
  }
};

// The workbook's formats: one per style, made when first used.
class Formats {
 public:
  explicit Formats(lxw_workbook* wb) : wb_(wb) {}

  lxw_format* of(const Style& style) {
    // The default style uses no format at all: cells take the workbook's own.
    if (style == Style{}) return nullptr;
    auto it = made_.find(style);
    if (it != made_.end()) return it->second;
    lxw_format* f = workbook_add_format(wb_);
    if (!f) throw Error("Sin memoria para el formato de una celda");
    if (!style.fontName.empty()) format_set_font_name(f, style.fontName.c_str());
    if (style.fontSize > 0) format_set_font_size(f, style.fontSize);
    // Black is passed as the library's LXW_COLOR_BLACK constant rather than the raw value kBlack.
    if (style.fontColor != kAutomaticColor)
      format_set_font_color(f, style.fontColor == kBlack ? static_cast<lxw_color_t>(LXW_COLOR_BLACK)
                                                         : static_cast<lxw_color_t>(style.fontColor));
    if (style.bold) format_set_bold(f);
    if (style.border) format_set_border(f, LXW_BORDER_THIN);
    if (!style.numberFormat.empty()) format_set_num_format(f, style.numberFormat.c_str());
    made_.emplace(style, f);
    return f;
  }

 private:
  lxw_workbook* wb_;
  std::map<Style, lxw_format*> made_;
};

void check(lxw_error e, int row, int column) {
  if (e != LXW_NO_ERROR) throw Error("No se pudo escribir la celda " + cellName(row, column) + ": " + lxw_strerror(e));
}

}  // namespace

std::optional<double> serialOf(vb::Date value) {
  const double serial = value.serial();
  // The file format counts a 29/02/1900 that vb::Date does not have, so from serial 61 on both
  // agree, while serials 2 to 60 shift down by one: 2 becomes 1 and 60 becomes 59.
  if (serial >= 61) return serial;             // from 01/03/1900 both count alike
  if (serial >= 2) return serial - 1;          // 01/01/1900 is day 1 of the file format
  if (serial >= 0 && serial < 1) return serial;  // a time of day alone
  // Serials from 1 up to 2, and negative ones, have no place in the file format and give nothing.
  return std::nullopt;
}

Workbook::Workbook(std::string sheetName) : sheetName_(std::move(sheetName)) {}

void Workbook::put(int row, int column, Value value, const Style& style) {
  checkPlace(row, column);
  // A style already seen reuses its index; a new one is appended at index styles_.size().
  auto [it, added] = styleIndex_.try_emplace(style, styles_.size());
  if (added) styles_.push_back(style);
  // Writing a cell again replaces its value and style.
  cells_[{row, column}] = Cell{std::move(value), it->second};
}

void Workbook::text(int row, int column, std::string_view value, const Style& style) {
  checkPlace(row, column);
  // The length is counted in bytes, not characters.
  if (value.size() > kMaxTextLength)
    throw Error("El texto de la celda " + cellName(row, column) + " pasa de " + std::to_string(kMaxTextLength) +
                " caracteres");
  if (!validUtf8(value)) throw Error("El texto de la celda " + cellName(row, column) + " no es UTF-8");
  put(row, column, Text{std::string(value)}, style);
}

void Workbook::number(int row, int column, double value, const Style& style) {
  if (!std::isfinite(value)) throw Error("La celda " + cellName(row, column) + " no admite el valor " + std::to_string(value));
  put(row, column, Number{value}, style);
}

void Workbook::date(int row, int column, vb::Date value, const Style& style) {
  if (auto serial = serialOf(value))
    number(row, column, *serial, style);
  else
    text(row, column, value.dateOnly().toString(), style);
}

void Workbook::blank(int row, int column, const Style& style) { put(row, column, Blank{}, style); }

void Workbook::save(const fs::path& file) const {
  const fs::path partial = partialName(file);
  auto discard = [&] {
    std::error_code ec;
    fs::remove(partial, ec);
  };
  try {
    lxw_workbook_options options{};
    // The sheet is built fully in memory, and zip64 lets the file pass the plain zip size limits.
    options.constant_memory = LXW_FALSE;
    options.use_zip64 = LXW_TRUE;
    std::unique_ptr<lxw_workbook, WorkbookCloser> wb(workbook_new_opt(partial.string().c_str(), &options));
    if (!wb) throw Error("No se pudo crear el libro " + file.string());
    lxw_worksheet* ws = workbook_add_worksheet(wb.get(), sheetName_.empty() ? nullptr : sheetName_.c_str());
    if (!ws) throw Error("No se pudo crear la hoja " + sheetName_);

    lxw_doc_properties properties{};
    // The copy gives the library a writable buffer for title.
    std::string title = title_;
    properties.title = title.data();
    if (!title_.empty() && workbook_set_properties(wb.get(), &properties) != LXW_NO_ERROR)
      throw Error("No se pudo poner el título del libro");

    Formats formats(wb.get());
    if (!(sheetStyle_ == Style{})) {
      constexpr double kStandardWidth = 8.43;
      // Setting a default format on every column gives unwritten cells the sheet style; 8.43 is
      // the spreadsheet's standard column width.
      worksheet_set_column(ws, 0, kMaxColumns - 1, kStandardWidth, formats.of(sheetStyle_));
    }
    std::vector<lxw_format*> byIndex;
    byIndex.reserve(styles_.size());
    // byIndex follows styles_ order, so Cell::style indexes it directly.
    for (const Style& style : styles_) byIndex.push_back(formats.of(style));
    for (const auto& [place, cell] : cells_) {
      const auto row = static_cast<lxw_row_t>(place.first - 1);
      const auto col = static_cast<lxw_col_t>(place.second - 1);
      lxw_format* f = byIndex[cell.style];
      lxw_error e = LXW_NO_ERROR;
      if (const auto* t = std::get_if<Text>(&cell.value)) {
        // An empty text is a blank cell to the file format.
        e = t->value.empty() ? worksheet_write_blank(ws, row, col, f) : worksheet_write_string(ws, row, col, t->value.c_str(), f);
      } else if (const auto* n = std::get_if<Number>(&cell.value)) {
        e = worksheet_write_number(ws, row, col, n->value, f);
      } else {
        e = worksheet_write_blank(ws, row, col, f);
      }
      check(e, place.first, place.second);
    }

    // Releasing first keeps the deleter from closing the workbook a second time; this close is
    // where the file is written.
    lxw_error closed = workbook_close(wb.release());
    if (closed != LXW_NO_ERROR)
      throw Error("No se pudo escribir el libro " + file.string() + ": " + lxw_strerror(closed));
    std::error_code ec;
    // rename replaces a file already at the target.
    fs::rename(partial, file, ec);
    if (ec) throw Error("No se pudo escribir el libro " + file.string() + ": " + ec.message());
  } catch (...) {
    // An exception before the release has already closed the workbook while unwinding, so the
    // partial file exists and is removed; an error code on removal is ignored.
    discard();
    throw;
  }
}

}  // namespace sheet
