// Text files read as tables through the schema.ini of their folder: one file per case in a
// scratch folder, its section in the schema file beside it, the rows compared value by value with
// their kinds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/db/text_file.h"
#include "platform/vb/currency.h"
#include "platform/vb/date.h"
#include "tests/support/moved_clock.h"

namespace {

namespace fs = std::filesystem;
using vb::Variant;

// Gives each test its own folder, named from the run's random seed and the current test's name. It
// is deleted on destruction, and copying is disabled so only one object ever removes a given path.
class ScratchFolder {
 public:
  ScratchFolder() {
    path_ = fs::temp_directory_path() / ("zen_text_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything a previous run left under the same name before the folder is created again.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~ScratchFolder() { fs::remove_all(path_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Binary mode writes the bytes exactly, so CRLF endings, single-byte accented letters and a
  // UTF-8 mark reach the reader untouched. Writing the same name again replaces the file, which
  // later tests rely on.
  fs::path write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out << bytes;
    return path_ / name;
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Expected cells built from parts; importe parses its text, so importe("1250.50") is the currency
// value the reader should make of "1,250.50".
Variant fecha(int y, int m, int d) { return Variant(*vb::Date::fromParts(y, m, d)); }
Variant importe(const char* text) { return Variant(*vb::Currency::parse(text)); }
// The expected Null cell; comparaFilas checks only its type, never its text.
const Variant kNulo{vb::Null};

// One layout case: a description for the trace, the schema file's name (its letter case varies),
// the lines of the [datos.csv] section, the data file's bytes, and the expected rows.
struct Caso {
  const char* que;
  const char* esquema;  // the schema file's name
  std::string seccion;  // what follows the section's line
  std::string archivo;  // the file's bytes
  std::vector<std::vector<Variant>> filas;
};

// The count checks are ASSERTs, so a wrong row or cell count stops the comparison before it
// indexes past either vector. Each cell then compares its type, and its text unless Null is
// expected; reported rows and columns count from 1.
void comparaFilas(const db::TextTable& tabla, const std::vector<std::vector<Variant>>& filas) {
  ASSERT_EQ(tabla.rows.size(), filas.size());
  for (std::size_t r = 0; r < filas.size(); ++r) {
    ASSERT_EQ(tabla.rows[r].size(), filas[r].size()) << "row " << r + 1;
    for (std::size_t c = 0; c < filas[r].size(); ++c) {
      const Variant& leido = tabla.rows[r][c];
      const Variant& esperado = filas[r][c];
      EXPECT_EQ(leido.type(), esperado.type()) << "row " << r + 1 << ", column " << c + 1 << ": " << leido.toString();
      if (!esperado.isNull()) {
        EXPECT_EQ(leido.toString(), esperado.toString()) << "row " << r + 1 << ", column " << c + 1;
      }
    }
  }
}

TEST(TextFile, ReadsEachLayoutAsItsSchemaDescribesIt) {
  // The cases cover each Format value, header or none, Null from an empty field, quoting across
  // lines, a UTF-8 mark and blank lines. They also show how a row with more fields than declared
  // keeps the extra one and one with fewer is padded with Null.
  const std::vector<Caso> casos = {
      {"comma-separated with a header line: quotes keep commas and doubled quotes, an empty field is Null",
       "schema.ini",
       "Format=CSVDelimited\nColNameHeader=True\nCol1=Nombre Text Width 30\nCol2=Piezas Integer\nCol3=Precio Currency\n"
       "Col4=Alta DateTime\nDateTimeFormat=dd/mm/yyyy\n",
       "NOMBRE,PIEZAS,PRECIO,ALTA\r\n\"P\xE9rez, Juan\",3,\"1,250.50\",05/02/2024\r\n\"El \"\"Chato\"\"\",,-12.5,\r\n",
       {{Variant("Pérez, Juan"), Variant(std::int16_t{3}), importe("1250.50"), fecha(2024, 2, 5)},
        {Variant("El \"Chato\""), kNulo, importe("-12.5"), kNulo}}},
      {"tab-separated without a header line, blanks around a field dropped",
       "schema.ini",
       "Format=TabDelimited\nColNameHeader=False\nCol1=Clave Long\nCol2=Descripcion Text\n",
       "100\t Filtro de aceite \n-7\tBuj\xED" "a\n",
       {{Variant(100), Variant("Filtro de aceite")}, {Variant(-7), Variant("Bujía")}}},
      {"semicolon-separated, decimals and a date read day first without a format",
       "Schema.INI",
       "Format=Delimited(;)\nCol1=Factor Decimal\nCol2=Fecha Date\nCol3=Activo Bit\n",
       "0.5;;1\n1.125;03/04/2024;-1\n2;;0\n",
       {{Variant(0.5), kNulo, Variant(true)}, {Variant(1.125), fecha(2024, 4, 3), Variant(true)}, {Variant(2.0), kNulo, Variant(false)}}},
      {"fixed-width with a header line, cut by the widths in characters",
       "SCHEMA.ini",
       "Format=FixedLength\nColNameHeader=True\nCol1=Clave Text Width 5\nCol2=Nombre Text Width 10\nCol3=Piezas Short Width 4\n",
       "CLAVENOMBRE    PZAS\nA0001Pe\xF1" "a" + std::string(8, ' ') + "12\nA0002" + std::string(10, ' ') + "0007\n",
       {{Variant("A0001"), Variant("Peña"), Variant(std::int16_t{12})}, {Variant("A0002"), kNulo, Variant(std::int16_t{7})}}},
      {"UTF-8 file with its mark, a quoted field across lines, more and fewer fields than declared",
       "schema.ini",
       "Format=CSVDelimited\nCharacterSet=65001\nColNameHeader=True\nCol1=Nombre Text\nCol2=Nota Text\n",
       "\xEF\xBB\xBFNOMBRE,NOTA,EXTRA\nMaría,\"dos\nlíneas\",sobra\nJosé\n",
       {{Variant("María"), Variant("dos\nlíneas"), Variant("sobra")}, {Variant("José"), kNulo, kNulo}}},
      {"a date and time in the declared layout, a blank line skipped",
       "schema.ini",
       "Format=CSVDelimited\nDateTimeFormat=yyyy-mm-dd hh:nn\nCol1=Momento DateTime\nCol2=Importe Currency\n",
       "2024-12-31 23:05,$99.99\n\n2025-01-02 07:00,0\n",
       {{Variant(*vb::Date::fromParts(2024, 12, 31, 23, 5)), importe("99.99")},
        {Variant(*vb::Date::fromParts(2025, 1, 2, 7, 0)), importe("0")}}},
      {"a header line alone gives no rows", "schema.ini", "ColNameHeader=True\nCol1=Articulo Text\n", "ARTICULO\r\n", {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    ScratchFolder carpeta;
    // The case's section sits between a leading comment, an [Otro.txt] section and an [Ultimo.txt]
    // section. The reader must therefore pick [datos.csv] by name and end it at the next bracketed
    // line; otherwise Ultimo's TabDelimited would apply.
    carpeta.write(caso.esquema, "; other files first\n[Otro.txt]\nFormat=FixedLength\n\n[datos.csv]\n" + caso.seccion +
                                    "\n[Ultimo.txt]\nFormat=TabDelimited\n");
    const fs::path archivo = carpeta.write("datos.csv", caso.archivo);
    db::TextTable tabla;
    // A throw is reported as a failure of this case instead of ending the loop.
    ASSERT_NO_THROW(tabla = db::readTextFile(archivo));
    comparaFilas(tabla, caso.filas);
  }
}

// A file's two-digit years are read near the day it is read on, in the window that moves with it.
TEST(TextFile, TwoDigitYearsAreTheOnesNearestTheClocksYear) {
  // A clock date and the rows the three two-digit years must give on it.
  struct Dia {
    vb::Date reloj;
    std::vector<std::vector<Variant>> filas;
  };
  // On 15/03/2026, 45 reads 2045 but 46 reads 1946 and 00 reads 2000. On 30/06/2095, 45 reads
  // 2045, 46 reads 2046 and 00 reads 2100.
  const std::vector<Dia> casos = {
      {*vb::Date::fromParts(2026, 3, 15, 9, 0), {{fecha(2045, 3, 15)}, {fecha(1946, 3, 15)}, {fecha(2000, 1, 1)}}},
      {*vb::Date::fromParts(2095, 6, 30, 9, 0), {{fecha(2045, 3, 15)}, {fecha(2046, 3, 15)}, {fecha(2100, 1, 1)}}},
  };
  for (const Dia& caso : casos) {
    SCOPED_TRACE(caso.reloj.toString());
    // The moved clock lives until the end of the iteration, so the read below happens on the
    // case's date.
    const zen::testing::MovedClock reloj(caso.reloj);
    ScratchFolder carpeta;
    carpeta.write("schema.ini", "[ultimo_dia.txt]\nDateTimeFormat=dd/mm/yy\nCol1=Vigencia DateTime\n");
    db::TextTable tabla;
    ASSERT_NO_THROW(tabla = db::readTextFile(carpeta.write("ultimo_dia.txt", "15/03/45\n15/03/46\n01/01/00\n")));
    comparaFilas(tabla, caso.filas);
  }
}

// The schema names only Col1, with a quoted name containing a blank and width 33. The header
// supplies "Segundo" for column 2; its third field is empty, so that column is named F3. A column
// the schema leaves out reads as Text.
TEST(TextFile, TheHeaderNamesTheColumnsTheSchemaLeavesOut) {
  ScratchFolder carpeta;
  carpeta.write("schema.ini", "[a.txt]\nColNameHeader=True\nCol1=\"Apellido Paterno\" Text Width 33\n");
  const db::TextTable tabla = db::readTextFile(carpeta.write("a.txt", "AP,Segundo,\nLópez,Ruiz,x\n"));
  ASSERT_EQ(tabla.columns.size(), 3u);
  EXPECT_EQ(tabla.columns[0].name, "Apellido Paterno");
  EXPECT_EQ(tabla.columns[0].width, 33);
  EXPECT_EQ(tabla.columns[1].name, "Segundo");
  EXPECT_EQ(tabla.columns[2].name, "F3");
  EXPECT_EQ(tabla.columns[1].type, db::TextType::Text);
}

// A copy staged for the reader under another name: the descriptions name the file as the person
// chose it, the schema's section is the copy's; each row knows the line it starts on.
TEST(TextFile, AStagedCopyIsNamedAsChosenAndEachRowKnowsItsLine) {
  // The schema's section is named after the copy's own file name, ImpTop_N.txt.
  ScratchFolder carpeta;
  carpeta.write("schema.ini", "[ImpTop_N.txt]\nColNameHeader=True\nCol1=Articulo Text\nCol2=Piezas Integer\n");
  const fs::path copia = carpeta.write("ImpTop_N.txt", "ARTICULO,PIEZAS\nA,1\n\n\"B\nB\",2\nC,3\n");
  EXPECT_EQ(db::readTextFile(copia, "tops.csv").lines, (std::vector<int>{2, 4, 6}));

  // Returns the error text, or a fixed text if the read succeeds, so EXPECT_EQ shows what happened
  // either way.
  const auto falla = [&] {
    try {
      db::readTextFile(copia, "tops.csv");
    } catch (const db::TextFileError& e) {
      return std::string(e.what());
    }
    return std::string("read without an error");
  };
  carpeta.write("ImpTop_N.txt", "ARTICULO,PIEZAS\nA,uno\n");
  // The message names the chosen tops.csv, the file's line and the column's name from the schema.
  EXPECT_EQ(falla(), "El archivo tops.csv, línea 2, columna 2 (Piezas): \"uno\" no es un valor de tipo Integer");
  // A section for the chosen name does not count; the message names the chosen file and the copy's
  // section that was looked for.
  carpeta.write("schema.ini", "[tops.csv]\n");
  EXPECT_EQ(falla(), "El schema.ini no describe el archivo tops.csv (sección [ImpTop_N.txt])");
}

struct Falla {
  const char* que;
  std::string esquema;  // the whole schema file; empty: none
  std::string archivo;  // bytes of datos.txt; "-" none
  int numero;
  std::string mensaje;
};

TEST(TextFile, FailuresNameTheFileAndWhere) {
  const std::vector<Falla> fallas = {
      {"a value not of its column's type", "[datos.txt]\nColNameHeader=True\nCol1=Clave Text\nCol2=Piezas Integer\n",
       "CLAVE,PIEZAS\nA,1\nB,dos\n", 13,
       "El archivo datos.txt, línea 3, columna 2 (Piezas): \"dos\" no es un valor de tipo Integer"},
      {"an integer out of its range", "[datos.txt]\nCol1=Piezas Integer\n", "40000\n", 13,
       "El archivo datos.txt, línea 1, columna 1 (Piezas): \"40000\" no es un valor de tipo Integer"},
      {"an impossible date", "[datos.txt]\nDateTimeFormat=dd/mm/yyyy\nCol1=Alta Date\n", "31/02/2024\n", 13,
       "El archivo datos.txt, línea 1, columna 1 (Alta): \"31/02/2024\" no es un valor de tipo DateTime"},
      {"the line of a row after a quoted line break", "[datos.txt]\nCol1=Nota Text\nCol2=Importe Currency\n",
       "\"a\nb\",1\nc,x\n", 13, "El archivo datos.txt, línea 3, columna 2 (Importe): \"x\" no es un valor de tipo Currency"},
      {"no section for the file", "[otro.txt]\nFormat=CSVDelimited\n", "a\n", 5, "El schema.ini no describe el archivo datos.txt"},
      {"an unknown format", "[datos.txt]\nFormat=Excel\n", "a\n", 5,
       "El schema.ini da al archivo datos.txt el formato desconocido \"Excel\""},
      {"an unknown type", "[datos.txt]\nCol1=Clave Entero\n", "a\n", 5,
       "El schema.ini describe mal la columna Col1 del archivo datos.txt: el tipo \"Entero\" no se conoce"},
      {"a fixed-width column without its width", "[datos.txt]\nFormat=FixedLength\nCol1=Clave Text Width 3\nCol2=Nombre Text\n",
       "abc\n", 5, "El schema.ini no da el ancho de la columna Col2 del archivo datos.txt"},
      // Inputs of the fuzz target: the first made a table of 300 million columns (a hang, then
      // the memory gone), the second made every row of the file as wide as that one line.
      {"a column numbered past the 255 of a table", "[datos.txt]\nCol300000000=a Text\n", "x\n", 5,
       "El schema.ini describe la columna Col300000000 del archivo datos.txt, más allá de las 255 columnas de una tabla"},
      {"a line of more than 255 fields", "[datos.txt]\nCol1=Clave Text\n", "A\nB" + std::string(300, ',') + "\n", 5,
       "El archivo datos.txt, línea 2, tiene más de 255 columnas"},
      {"no schema file", "", "a\n", 5, "No hay un schema.ini en la carpeta del archivo datos.txt"},
      {"no file", "[datos.txt]\n", "-", 53, "No se encontró el archivo datos.txt"},
  };
  for (const Falla& falla : fallas) {
    SCOPED_TRACE(falla.que);
    ScratchFolder carpeta;
    // No schema file at all gives a different error from a schema file that lacks the section.
    if (!falla.esquema.empty()) carpeta.write("schema.ini", falla.esquema);
    if (falla.archivo != "-") carpeta.write("datos.txt", falla.archivo);
    // Only TextFileError is caught; any other exception escapes and gtest fails the test with it.
    try {
      db::readTextFile(carpeta.path() / "datos.txt");
      ADD_FAILURE() << "read without an error";
    } catch (const db::TextFileError& e) {
      EXPECT_EQ(e.number(), falla.numero);
      EXPECT_EQ(std::string(e.what()), falla.mensaje);
    }
  }
}

}  // namespace
