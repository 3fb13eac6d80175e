// The export of a query to a workbook the user sees: heading block, rows by column type, the
// messages, the workbook kept in the person's documents folder, and nothing left behind by an
// export that fails.
#include "core/crea_planilla_excel.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "tests/reports/reports_fixture.h"

namespace {

namespace fs = std::filesystem;
using reportstest::leeLibro;
using reportstest::LibroLeido;

// Fixture for the workbook export: it pins both the server date and the driver's clock, so the
// issue line in the heading block comes out the same on every run. It also reads back whichever
// workbook the export last handed to the desktop to open.
class ExcelExport : public reportstest::ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    // The heading's issue line at A3 is built from the clock set on the next line, not from this
    // server date. Changing either value means changing the expected A3 text in the first test.
    Publico::vg_FechaServidor = *vb::Date::fromParts(2024, 6, 14);
    driver_.setNow(*vb::Date::fromParts(2024, 6, 14, 15, 5, 0));
  }
  // The workbook the last export opened, read back.
  LibroLeido abierto() {
    // An export that fails or finds no rows opens nothing. Reporting the failure here, rather than
    // calling back() on an empty list, returns an empty LibroLeido that the caller's checks then
    // fail on.
    if (driver_.openedDocuments().empty()) {
      ADD_FAILURE() << "no workbook was opened";
      return {};
    }
    // Only the latest opened document is read, so a test that exports several times sees its last
    // export. It must have been opened with the "open" verb and sit directly in the documents
    // folder, not in a subfolder.
    const auto& doc = driver_.openedDocuments().back();
    EXPECT_EQ(doc.verb, "open");
    EXPECT_EQ(fs::path(doc.target).parent_path(), documentos.path()) << "kept in the documents folder";
    return leeLibro(doc.target);
  }
};

// One column for each type the export tells apart, and three rows. Row one holds ordinary values.
// Row two holds edge values: a tiny decimal, a negative, a text shaped like a fraction, an empty
// text and false. Row three is all NULL.
const char* const kMuestra =
    "CREATE TABLE muestra (orden integer, fecha date, importe numeric(19,4), tasa numeric, nombre citext,"
    " cantidad integer, codigo text, factor double precision, entregado boolean, hora time, alta timestamp);"
    "INSERT INTO muestra VALUES"
    " (1, '2018-12-25', 1234.5, 1234.567, 'Juárez', 7, '00123', 0.5, true, '14:30', '2024-02-29 18:45'),"
    " (2, '2024-06-01', 0.0001, -2500, '1/2', -3, '', 1e7, false, '00:05', '2024-03-01 00:00'),"
    " (3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)";

// Ordering by orden puts the three rows on sheet rows 6, 7 and 8. Leaving orden out gives ten
// columns, A to J. The quoted mixed-case alias and the bare names all come back upper-cased in row
// 5.
const char* const kConsulta =
    "SELECT fecha AS \"Fecha\", importe, tasa, nombre, cantidad, codigo, factor, entregado, hora, alta"
    " FROM muestra ORDER BY orden";

TEST_F(ExcelExport, WritesTheHeadingBlockAndEachColumnByItsType) {
  database_.exec(kMuestra);
  // The title becomes the file name and the text of A2, and a successful export raises no message
  // box.
  CREA_PLANILLA_EXCEL::ExportaConsulta(kConsulta, "Lista de Facturas de Unidades");
  EXPECT_TRUE(driver_.boxes().empty());
  ASSERT_EQ(driver_.openedDocuments().size(), 1u);
  EXPECT_EQ(fs::path(driver_.openedDocuments()[0].target).filename(), "Lista de Facturas de Unidades.xlsx");
  const LibroLeido libro = abierto();
  ASSERT_EQ(libro.hojas, 1) << libro.salida;
  EXPECT_EQ(libro.titulo, "Lista de Facturas de Unidades");

  // The heading block: rows 1 to 5 of the ten columns in Arial Black 8, black; row 5 bordered.
  EXPECT_EQ(libro["A1"].valor, reportstest::kEmpresa);
  EXPECT_EQ(libro["A2"].valor, "Lista de Facturas de Unidades");
  // The afternoon time set on the clock appears in 12-hour form with PM, after the Spanish long
  // date.
  EXPECT_EQ(libro["A3"].valor, "Fecha de Emisión: viernes, 14 de junio de 2024 03:05 PM");
  // Cells from the first and last query columns (A and J) show that the font covers the whole
  // width of the block.
  for (const char* celda : {"A1", "A2", "A3", "A4", "J4", "A5", "J5"}) {
    SCOPED_TRACE(celda);
    EXPECT_EQ(libro[celda].letra, "Arial Black");
    EXPECT_EQ(libro[celda].tamano, "8.0");
    EXPECT_EQ(libro[celda].color, "FF000000");
  }
  // Row 4 is blank: B4 holds no value, and A4 carries no border, unlike row 5.
  EXPECT_EQ(libro["B4"].clase, "none");
  EXPECT_EQ(libro["A4"].bordes, "-/-/-/-");
  EXPECT_FALSE(libro.tiene("K5")) << "the block spans the query's columns only";
  const std::string encabezados[] = {"FECHA", "IMPORTE", "TASA", "NOMBRE", "CANTIDAD", "CODIGO", "FACTOR",
                                     "ENTREGADO", "HORA", "ALTA"};
  for (int c = 0; c < 10; ++c) {
    // The column letter is 'A' + c, which holds only while the query has 26 columns or fewer. Here
    // c runs 0 to 9, giving A to J.
    const std::string celda = std::string(1, static_cast<char>('A' + c)) + "5";
    EXPECT_EQ(libro[celda].valor, encabezados[c]) << celda;
    EXPECT_EQ(libro[celda].bordes, "thin/thin/thin/thin") << celda;
  }

  // The rows from row 6: class, value and number format by column type, font size 8.
  struct Esperado {
    const char* celda;
    const char* clase;
    const char* valor;
    const char* formato;
  };
  // Date cells read back with a midnight time part, even for the timestamp column. The yes/no
  // column is stored as a number, so false reads back as 0.0.
  const Esperado datos[] = {
      {"A6", "date", "25/12/2018 00:00:00", "dd/mm/yyyy"},  // a date
      {"B6", "number", "1234.5", "General"},                // a decimal of declared scale, as it is
      {"C6", "number", "1234.57", "#,##0.00"},              // a numeric of free scale, two decimals
      {"D6", "str", "Juárez", "General"},                   // a text
      {"E6", "number", "7.0", "General"},                   // a whole number
      {"F6", "str", "00123", "General"},                    // a text that looks like a number stays text
      {"G6", "number", "0.5", "#,##0.00"},                  // a floating-point number
      {"H6", "number", "-1.0", "#,##0.00"},                 // yes is -1
      {"I6", "time", "14:30:00", "hh:mm"},                  // a time of day
      {"J6", "date", "29/02/2024 00:00:00", "dd/mm/yyyy"},  // a date and time: its date
      {"A7", "date", "01/06/2024 00:00:00", "dd/mm/yyyy"},
      {"B7", "number", "0.0001", "General"},
      {"C7", "number", "-2500.0", "#,##0.00"},
      {"D7", "str", "1/2", "General"},                      // a text that looks like a date stays text
      {"F7", "none", "", "General"},                        // an empty text is an empty cell
      {"G7", "number", "10000000.0", "#,##0.00"},
      {"H7", "number", "0.0", "#,##0.00"},
      {"I7", "time", "00:05:00", "hh:mm"},
  };
  // Every data cell is also checked for font size 8, the same size as the heading block.
  for (const Esperado& e : datos) {
    SCOPED_TRACE(e.celda);
    EXPECT_EQ(libro[e.celda].clase, e.clase);
    EXPECT_EQ(libro[e.celda].valor, e.valor);
    EXPECT_EQ(libro[e.celda].formato, e.formato);
    EXPECT_EQ(libro[e.celda].tamano, "8.0");
  }
  // A Null is an empty cell, whatever its column.
  for (char c = 'A'; c <= 'J'; ++c) EXPECT_FALSE(libro.tiene(std::string(1, c) + "8")) << c << "8";
  // No A9 shows that the export writes exactly the query's three rows and nothing after them.
  EXPECT_FALSE(libro.tiene("A9"));
}

TEST_F(ExcelExport, NumbersAndDatesNoCellCanHoldAreWrittenAsTheirText) {
  // NaN, the infinities and a date before the range the workbook's date cells hold all come back
  // as text. E6 shows the early date is written as dd/mm/yyyy text rather than as a date cell.
  CREA_PLANILLA_EXCEL::ExportaConsulta(
      "SELECT 'NaN'::numeric(10,2) AS a, 'NaN'::numeric AS b, '-Infinity'::float8 AS c, 'infinity'::date AS d,"
      " date '1850-07-04' AS e",
      "Valores");
  EXPECT_TRUE(driver_.boxes().empty());
  const LibroLeido libro = abierto();
  EXPECT_EQ(libro["A6"].valor, "NaN");
  EXPECT_EQ(libro["B6"].valor, "NaN");
  EXPECT_EQ(libro["C6"].valor, "-Infinity");
  EXPECT_EQ(libro["D6"].valor, "infinity");
  EXPECT_EQ(libro["E6"].clase, "str");
  EXPECT_EQ(libro["E6"].valor, "04/07/1850");
}

using Exporta = std::function<void(const std::string&, const std::string&)>;

// Pairs a label for SCOPED_TRACE with one of the two exporters, so a loop can run the same checks
// against both.
struct Entrada {
  const char* nombre;
  Exporta exporta;
};

// The order matters where files pile up across a loop. ExportaConsulta runs first and takes the
// plain file name; ExportaReporte then gets the "(2)" name.
const Entrada kEntradas[] = {
    {"ExportaConsulta", CREA_PLANILLA_EXCEL::ExportaConsulta},
    {"ExportaReporte", CREA_PLANILLA_EXCEL::ExportaReporte},
};

TEST_F(ExcelExport, TheReportExportReloadsTheCompanyAndTheQueryExportDoesNot) {
  // The company name is changed after login. The query export still prints the name loaded at
  // login, while the report export reads it again.
  database_.exec("UPDATE daempres SET razonsoc = 'GRUPO BRIMTAL, S.A.' WHERE compania = 1");
  const std::string consulta = "SELECT usuario, nombre FROM g_paswor";
  CREA_PLANILLA_EXCEL::ExportaConsulta(consulta, "Usuarios");
  EXPECT_EQ(abierto()["A1"].valor, reportstest::kEmpresa) << "the company as loaded at login";
  CREA_PLANILLA_EXCEL::ExportaReporte(consulta, "Usuarios");
  const LibroLeido libro = abierto();
  EXPECT_EQ(libro["A1"].valor, "GRUPO BRIMTAL, S.A.");
  EXPECT_EQ(libro["A5"].valor, "USUARIO");
  EXPECT_EQ(libro["B6"].valor, "LAURA MENDEZ");
}

TEST_F(ExcelExport, AnExportOfTheSameNameNeverReplacesAnEarlierWorkbook) {
  const std::string consulta = "SELECT usuario, nombre FROM g_paswor";
  CREA_PLANILLA_EXCEL::ExportaConsulta(consulta, "Usuarios");
  database_.exec("UPDATE g_paswor SET nombre = 'OTRO NOMBRE'");
  // Three exports under one title: the first keeps the plain name and the next two take "(2)" and
  // "(3)". The contents checked below show that each export wrote its own file.
  CREA_PLANILLA_EXCEL::ExportaReporte(consulta, "Usuarios");
  CREA_PLANILLA_EXCEL::ExportaReporte(consulta, "Usuarios");
  EXPECT_TRUE(driver_.boxes().empty());
  ASSERT_EQ(driver_.openedDocuments().size(), 3u);
  EXPECT_EQ(librosDejados(), (std::vector<std::string>{"Usuarios (2).xlsx", "Usuarios (3).xlsx", "Usuarios.xlsx"}));
  EXPECT_EQ(fs::path(driver_.openedDocuments()[1].target).filename(), "Usuarios (2).xlsx");
  EXPECT_EQ(leeLibro(documentos.path() / "Usuarios.xlsx")["B6"].valor, "LAURA MENDEZ") << "the first is intact";
  EXPECT_EQ(leeLibro(documentos.path() / "Usuarios (2).xlsx")["B6"].valor, "OTRO NOMBRE");
}

TEST_F(ExcelExport, WithoutASpreadsheetProgramTheWorkbookIsKeptAndTheBoxSaysWhere) {
  // With opening made to fail, the export still records its attempt in openedDocuments. That is
  // where the saved path is taken from below.
  driver_.desktop().openSucceeds = false;
  const std::string consulta = "SELECT usuario, nombre FROM g_paswor";
  for (const Entrada& e : kEntradas) {
    SCOPED_TRACE(e.nombre);
    driver_.answer(forms::vbOK);
    e.exporta(consulta, "Usuarios: activos");
    const fs::path guardado = driver_.openedDocuments().back().target;
    EXPECT_EQ(guardado.parent_path(), documentos.path());
    // The box gives the full saved path, then a CR LF line break, then the reason the workbook was
    // not opened.
    EXPECT_EQ(driver_.lastBox().prompt, "El libro se guardó en " + guardado.string() +
                                            "\r\nNo hay en esta computadora un programa de hojas de cálculo que lo abra.");
    EXPECT_EQ(driver_.lastBox().icon, forms::vbInformation);
    EXPECT_EQ(driver_.lastBox().title, "Velquor");
    EXPECT_EQ(leeLibro(guardado)["B6"].valor, "LAURA MENDEZ");
    EXPECT_EQ(driver_.mousePointer(), 0);
  }
  // The colon in the title is written as a space, hence the double space. The second exporter's
  // file gets "(2)" because the first one's file is still there.
  EXPECT_EQ(librosDejados(), (std::vector<std::string>{"Usuarios  activos (2).xlsx", "Usuarios  activos.xlsx"}));
}

TEST_F(ExcelExport, WithoutADocumentsFolderTheWorkbookGoesToTheHomeFolder) {
  reporttest::TempFolder casa;
  // cambiaEntorno hands back the earlier value, which is restored in reverse order at the end. The
  // documents variable names a folder that does not exist yet, so the workbook falls back to HOME.
  const auto home = cambiaEntorno("HOME", casa.path().string());
  const auto documents = cambiaEntorno("XDG_DOCUMENTS_DIR", (casa.path() / "Documentos").string());  // not there
  const auto settings = cambiaEntorno("XDG_CONFIG_HOME", (casa.path() / ".config").string());
  CREA_PLANILLA_EXCEL::ExportaConsulta("SELECT usuario FROM g_paswor", "Usuarios");
  ASSERT_EQ(driver_.openedDocuments().size(), 1u);
  EXPECT_EQ(driver_.openedDocuments()[0].target, (casa.path() / "Usuarios.xlsx").string());
  EXPECT_TRUE(fs::exists(casa.path() / "Usuarios.xlsx"));

  // The desktop's settings name the documents folder.
  fs::create_directories(casa.path() / "Documentos");
  // With the variable unset, the folder is read from user-dirs.dirs under XDG_CONFIG_HOME, with
  // $HOME expanded. That folder now exists, so the workbook goes there.
  unsetenv("XDG_DOCUMENTS_DIR");
  casa.write(".config/user-dirs.dirs", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Escritorio\"\n"
                                        "XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n");
  CREA_PLANILLA_EXCEL::ExportaConsulta("SELECT usuario FROM g_paswor", "Usuarios");
  ASSERT_EQ(driver_.openedDocuments().size(), 2u);
  EXPECT_EQ(driver_.openedDocuments()[1].target, (casa.path() / "Documentos" / "Usuarios.xlsx").string());
  restauraEntorno("XDG_CONFIG_HOME", settings);
  restauraEntorno("XDG_DOCUMENTS_DIR", documents);
  restauraEntorno("HOME", home);
}

TEST_F(ExcelExport, AQueryWithoutRowsSaysSoAndOpensNothing) {
  for (const Entrada& e : kEntradas) {
    SCOPED_TRACE(e.nombre);
    // Queues the OK for the box the empty result raises. Both exporters must then open nothing,
    // leave no file and put the mouse pointer back to 0.
    driver_.answer(forms::vbOK, "No Existe Información Para Exportar");
    e.exporta("SELECT usuario FROM g_paswor WHERE usuario = 'NADIE'", "Vacío");
    EXPECT_EQ(driver_.lastBox().icon, forms::vbInformation);
    EXPECT_EQ(driver_.lastBox().title, "Velquor");
    EXPECT_TRUE(driver_.openedDocuments().empty());
    EXPECT_TRUE(librosDejados().empty());
    EXPECT_EQ(driver_.mousePointer(), 0);
  }
}

// Files may grow to `bytes` at most while it lives (a full disk, for root too); a write past it
// fails with EFBIG instead of ending the process.
class LimiteDeArchivos {
 public:
  // Saves the current limits and ignores SIGXFSZ, whose default action ends the process. It then
  // lowers only the soft limit, leaving rlim_max as saved so the destructor can raise it back.
  explicit LimiteDeArchivos(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &antes_);
    senal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = antes_;
    limite.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limite);
  }
  ~LimiteDeArchivos() {
    // The limit is restored before the old handler returns, so no write in between can raise
    // SIGXFSZ with the default action back in place.
    setrlimit(RLIMIT_FSIZE, &antes_);
    std::signal(SIGXFSZ, senal_);
  }
  // Copying is deleted, since each copy's destructor would restore the limits and the handler a
  // second time.
  LimiteDeArchivos(const LimiteDeArchivos&) = delete;
  LimiteDeArchivos& operator=(const LimiteDeArchivos&) = delete;

 private:
  rlimit antes_{};
  void (*senal_)(int) = SIG_DFL;
};

TEST_F(ExcelExport, AFailedExportSaysSoAndLeavesNoWorkbook) {
  struct Caso {
    const char* situacion;
    std::string consulta;
    const char* causa;  // in the report export's message
  };
  const Caso casos[] = {
      {"a query the server refuses", "SELECT * FROM no_existe", "no_existe"},
      {"a workbook the disk cannot hold", "SELECT usuario, nombre FROM g_paswor", "No se pudo escribir el libro"},
  };
  for (const Caso& c : casos) {
    // The situation's text decides which case runs under the file-size limit: only the one that
    // mentions the disk.
    const bool discoLleno = std::string(c.situacion).find("disk") != std::string::npos;
    {
      SCOPED_TRACE(std::string(c.situacion) + ", ExportaConsulta");
      driver_.answer(forms::vbOK, "Verifique que Excel esté Instalado en esta Computadora!!");
      {
        // The inner block ends the limit before the checks, so librosDejados and the message
        // checks run with the normal limit restored.
        std::optional<LimiteDeArchivos> limite;
        if (discoLleno) limite.emplace(512);
        CREA_PLANILLA_EXCEL::ExportaConsulta(c.consulta, "Usuarios");
      }
      EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
      EXPECT_EQ(driver_.lastBox().title, "Velquor");
      // The text after << is built only when the check fails, that is when the list is not empty,
      // so front() always has an element to read.
      EXPECT_TRUE(librosDejados().empty()) << librosDejados().front();
      EXPECT_EQ(driver_.mousePointer(), 0);
    }
    {
      SCOPED_TRACE(std::string(c.situacion) + ", ExportaReporte");
      driver_.answer(forms::vbOK);
      {
        std::optional<LimiteDeArchivos> limite;
        if (discoLleno) limite.emplace(512);
        CREA_PLANILLA_EXCEL::ExportaReporte(c.consulta, "Usuarios");
      }
      const std::string& texto = driver_.lastBox().prompt;
      // rfind with position 0 returns 0 only when the text starts with the prefix. The cause is
      // then looked for anywhere in the message.
      EXPECT_EQ(texto.rfind("Ocurrió el siguiente Error: ", 0), 0u) << texto;
      EXPECT_NE(texto.find(c.causa), std::string::npos) << texto;
      EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
      EXPECT_EQ(driver_.lastBox().title, "Velquor");
      EXPECT_TRUE(librosDejados().empty()) << librosDejados().front();
      EXPECT_EQ(driver_.mousePointer(), 0);
    }
  }
  EXPECT_TRUE(driver_.openedDocuments().empty());
  // pointerHistory keeps every pointer value set, so the check finds the one set during an export
  // even though the pointer is back to 0 now.
  const auto& punteros = driver_.pointerHistory();
  EXPECT_NE(std::find(punteros.begin(), punteros.end(), 11), punteros.end()) << "the hourglass showed";
}

}  // namespace
