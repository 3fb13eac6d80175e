#pragma once
// Text files read as tables, each described by the "schema.ini" of its folder (found whatever
// the case of its name), as the desk's import windows read the files they are given.
//
// The schema file holds one section per file, named after the file ("[ImpTop_N.txt]", the case
// of the name ignored), with these keys (every other key is ignored):
//
//   Format=CSVDelimited | TabDelimited | Delimited(c) | FixedLength     (CSVDelimited when absent)
//   ColNameHeader=True | False        the first line holds the column names (False when absent)
//   CharacterSet=ANSI | 1252 | 65001 | UTF-8                            (ANSI when absent)
//   DateTimeFormat=dd/mm/yyyy         the layout of the file's dates: d, dd, m, mm, yy, yyyy,
//                                     h, hh, n, nn, s, ss and literal characters (yy as
//                                     vb::yearOfTwoDigits reads it; without the key, dates are
//                                     read day first, as CDate reads them)
//   ColN=name type [Width n]          column N (from 1); a name with blanks goes in quotes
//
// Types: Text (also Char, Memo, LongChar), Bit, Byte, Short or Integer (16 bits), Long (32 bits),
// Single, Double (also Float), Decimal (also Numeric), Currency, DateTime (also Date). A
// FixedLength file is cut by the columns' widths, in their order; a delimited file is split at
// its delimiter, a field in double quotes keeping delimiters and line breaks, "" standing for a
// quote. Blanks around an unquoted field are dropped. An empty field reads as Null. ANSI text is
// Windows-1252. Blank lines are skipped.
//
// The table's columns are the declared ones; a row with more fields adds columns of type Text
// named "F<n>" (or from the header line); a row with fewer fields reads Null in the rest. A table
// holds at most 255 columns: a schema that numbers a column past them, or a line with more fields,
// is refused (5). The whole file is read at once. A failure is a TextFileError with the number
// the runtime gives it: 53 the file is not there, 75 it cannot be read, 5 the schema file is
// missing, has no section for the file or names an unknown format, type or character set, or
// the table passes 255 columns, 13 a value is not of its column's type. The description names
// the file and, for a value, its line and column. A file read under a name the person does not know
// it by (a copy staged for the reader) is named as `shownAs`; the schema's section is still the one
// of the name it is read under.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/vb/variant.h"

namespace db {

enum class TextType { Text, Bit, Byte, Integer, Long, Single, Double, Decimal, Currency, Date };

struct TextColumn {
  std::string name;
  TextType type = TextType::Text;
  int width = 0;  // characters; the cut of a FixedLength file
};

struct TextTable {
  std::vector<TextColumn> columns;
  std::vector<std::vector<vb::Variant>> rows;  // each as wide as `columns`
  std::vector<int> lines;                      // the line of the file each row starts on, from 1
};

class TextFileError : public std::runtime_error {
 public:
  static constexpr int kFileNotFound = 53;
  static constexpr int kFileAccess = 75;
  static constexpr int kSchema = 5;
  static constexpr int kBadValue = 13;

  TextFileError(int number, const std::string& description) : std::runtime_error(description), number_(number) {}
  int number() const noexcept { return number_; }

 private:
  int number_;
};

// The file `file`, as the schema file of its folder describes it.
TextTable readTextFile(const std::filesystem::path& file, const std::string& shownAs = {});

}  // namespace db
