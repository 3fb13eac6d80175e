// "Importar Prospectos": a person chooses a file in a scratch folder and imports it under company
// 1's distributor letter; the program's folder holds the shipped schema.ini (app/).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/aviso.h"
#include "personnel/frm_imparchivo.h"
#include "platform/db/testing.h"
#include "tests/support/desk.h"

namespace {

namespace fs = std::filesystem;

// Title of the boxes that esperaCaja expects. Those checks must match the title as well as the
// text and icon, while expectBox checks only the text and icon.
constexpr const char* kBrimtal = "Grupo Brimtal.";
// Question asked before the TOP list run. The tests of this fixture, whose company letter is N,
// expect it.
constexpr const char* kPreguntaTops = "Este proceso Agrega la Nueva lista de Artículos TOP, ¿Desea Continuar?";
// Question asked before the prospects run. The fixtures that set letter G expect it.
constexpr const char* kPreguntaProspectos = "Este proceso Actualiza el Catálogo de Prospectos, ¿Desea Continuar?";

class Importacion : public zen::testing::Desk {
 protected:
  // Company letter N sends these tests into the TOP list run. The subclasses set G, the letter
  // under which the prospects question appears.
  Importacion() { empresa_.tipdis = "N"; }
  // Each test gets its own scratch folder, named from the process id and the test name, so
  // parallel processes and consecutive tests never share files.
  void SetUp() override {
    Desk::SetUp();
    carpeta_ = fs::temp_directory_path() /
               ("zen_importa_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removing the folder first drops anything a crashed earlier run left under the same name.
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
    // The program folder is the source tree's app directory, where the shipped schema.ini lives.
    // TheFolderGetsTheProgramsSchemaOnlyWhenItHasNone compares copies against that file.
    driver_.setProgramFolder(std::string(ZEN_SOURCE_DIR) + "/app");
  }
  void TearDown() override {
    // The folder goes before the base teardown, mirroring the order of SetUp.
    fs::remove_all(carpeta_);
    Desk::TearDown();
  }

  // Company 1's letter, as the window reads it when it loads.
  void letra(const std::string& l) { sql("UPDATE daempres SET tipdis = $1 WHERE compania = 1", {l}); }
  // Writes in binary so "\r\n" endings reach the file unchanged. Writing to an existing name
  // overwrites it, which lets a test mend the chosen file in place and import again.
  fs::path archivo(const std::string& nombre, const std::string& contenido) const {
    std::ofstream(carpeta_ / nombre, std::ios::binary) << contenido;
    return carpeta_ / nombre;
  }
  // Reads the whole file in binary, so the comparison with the shipped schema.ini is byte for
  // byte.
  std::string lee(const fs::path& p) const {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The folder's files, by name.
  std::vector<std::string> archivos() const {
    // Collects only names, not paths, so the expectations stay independent of the per-test folder.
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(carpeta_)) r.push_back(e.path().filename().string());
    // directory_iterator gives no defined order, so the names are sorted before comparing them
    // with sorted expectations.
    std::sort(r.begin(), r.end());
    return r;
  }
  // forms::get hands back the window instance, and Show loads it. Loading is when the company
  // letter is read, so letra must run before this.
  frm_ImpArchivo& abre() {
    auto& w = forms::get<frm_ImpArchivo>();
    w.Show();
    return w;
  }
  // "..." choosing `ruta`.
  void examina(frm_ImpArchivo& w, const fs::path& ruta) {
    // Queues the path that the next file dialog returns. cmd_import[0] is the "..." button that
    // opens that dialog.
    driver_.chooseFile(ruta.string());
    driver_.click(w.cmd_import[0]);
  }
  // Queues the answer straight on the desktop, with the title included, for boxes whose title
  // matters. boton 0 is the default reply.
  void esperaCaja(const std::string& texto, int icono, const std::string& titulo, int boton = 0) {
    driver_.desktop().queueAnswer(boton, texto, icono, titulo);
  }
  // string_agg over no rows gives NULL, so coalesce turns an empty list into "". Ordering by
  // article makes the result independent of insertion order.
  std::string tops() const { return valor("SELECT coalesce(string_agg(articulo::text, ',' ORDER BY articulo), '') FROM r_tops"); }

  fs::path carpeta_;
};

// Three ways of reaching Importar with an empty path box: never browsing, browsing then pressing
// Limpiar, and browsing then cancelling a second browse.
TEST_F(Importacion, ImportarWithoutAChosenFileAsksForOne) {
  struct Caso {
    const char* que;
    std::function<void(frm_ImpArchivo&)> antes;
  };
  const Caso casos[] = {
      {"before any browse", [](frm_ImpArchivo&) {}},
      {"after Limpiar",
       [&](frm_ImpArchivo& w) {
         // cmd_import[3] is Limpiar; after it the path box must be empty again.
         examina(w, archivo("tops.csv", "A1\n"));
         driver_.click(w.cmd_import[3]);
       }},
      {"after a cancelled browse",
       [&](frm_ImpArchivo& w) {
         // The second browse is cancelled, and the test expects the box to be empty afterwards,
         // not still holding the first choice.
         examina(w, archivo("tops.csv", "A1\n"));
         driver_.cancelFile();
         driver_.click(w.cmd_import[0]);
       }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    // Each case starts from an empty folder and a fresh window, so an earlier case's files cannot
    // affect the schema.ini check.
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
    auto& w = abre();
    caso.antes(w);
    EXPECT_EQ(w.txt_import.Text(), "");
    // "Falta Información." comes back with focus on the browse button. Finding no schema.ini
    // afterwards shows the check happens before any copying.
    esperaCaja("Falta Información.", forms::vbCritical, kBrimtal);
    driver_.click(w.cmd_import[1]);
    EXPECT_TRUE(w.cmd_import[0].hasFocus());
    const std::vector<std::string> hay = archivos();
    EXPECT_EQ(std::count(hay.begin(), hay.end(), "schema.ini"), 0) << "no schema.ini copied";
    // Unloading makes the next abre load the window anew.
    forms::Unload(w);
  }
}

// The dialog offers two filters with the first preselected and no default name. The choice is
// split into a folder that keeps its trailing separator and a bare file name.
TEST_F(Importacion, TheBrowseOffersTextAndCsvFilesAndSplitsTheChoice) {
  auto& w = abre();
  EXPECT_EQ(w.Caption(), "Importar Prospectos");
  driver_.chooseFile("/datos/ventas/prosp.txt");
  driver_.click(w.cmd_import[0]);
  ASSERT_EQ(driver_.fileDialogs().size(), 1u);
  const forms::FileDialogRequest& dialogo = driver_.fileDialogs()[0].dialog;
  const std::vector<std::pair<std::string, std::string>> filtros = {{"Archivos (*.txt;*.csv)", "*.txt;*.csv"},
                                                                    {"Todos los Archivos (*.*)", "*.*"}};
  EXPECT_EQ(dialogo.filters, filtros);
  EXPECT_EQ(dialogo.filterIndex, 1);
  EXPECT_EQ(dialogo.fileName, "");
  EXPECT_EQ(w.txt_import.Text(), "/datos/ventas/prosp.txt");
  EXPECT_EQ(w.sRuta, "/datos/ventas/");
  EXPECT_EQ(w.sArchivo, "prosp.txt");
  // A file in the root folder: the root with its separator.
  examina(w, "/prosp.txt");
  EXPECT_EQ(w.sRuta, "/");
  EXPECT_EQ(w.sArchivo, "prosp.txt");
  // Escape closes the window like "&Cancelar".
  driver_.pressEscape(w);
  EXPECT_FALSE(w.isLoaded());
}

// Letters K, lowercase g, H and empty start no run, since no question box is queued for them. The
// schema step still happens.
TEST_F(Importacion, TheFolderGetsTheProgramsSchemaOnlyWhenItHasNone) {
  const std::string programa = lee(fs::path(ZEN_SOURCE_DIR) / "app" / "schema.ini");
  struct Caso {
    const char* que;
    const char* existente;  // the schema file already there; nullptr: none
    const char* letra;
  };
  // The uppercase and mixed-case existing names show that a schema file is recognised regardless
  // of case. No second schema.ini is added, and the existing content is kept.
  const Caso casos[] = {
      {"no schema file, another maker's letter", nullptr, "K"},
      {"no schema file, a lower-case g", nullptr, "g"},
      {"Schema.ini already there", "Schema.ini", "H"},
      {"SCHEMA.INI already there", "SCHEMA.INI", ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
    letra(caso.letra);
    if (caso.existente) archivo(caso.existente, "[otro.txt]\n");
    auto& w = abre();
    examina(w, archivo("lista.txt", "A1\n"));
    // No box is expected here. Any box would not match the queued expectations, which are empty.
    driver_.click(w.cmd_import[1]);  // nothing visible: no run for this letter
    const std::string esquema = caso.existente ? caso.existente : "schema.ini";
    std::vector<std::string> esperados = {esquema, "lista.txt"};
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(archivos(), esperados);
    // A new schema.ini must be an exact copy of the program's file. An existing one keeps its own
    // content.
    EXPECT_EQ(lee(carpeta_ / esquema), caso.existente ? "[otro.txt]\n" : programa);
    EXPECT_TRUE(w.isLoaded());
    forms::Unload(w);
  }
}

// When the program folder lacks schema.ini, the error box names the full missing path. Neither the
// question nor a copy follows.
TEST_F(Importacion, AProgramFolderWithoutItsSchemaStartsNoRun) {
  const fs::path programa = carpeta_ / "programa";
  fs::create_directories(programa);
  driver_.setProgramFolder(programa.string());
  auto& w = abre();
  examina(w, archivo("tops.csv", "A1\n"));
  driver_.expectBox("Ocurrió el siguiente Error: No se encontró el archivo " + (programa / "schema.ini").string(),
                    forms::vbCritical);
  driver_.click(w.cmd_import[1]);  // no question follows
  // "programa" appears in the list because the empty program folder was created inside the scratch
  // folder.
  EXPECT_EQ(archivos(), (std::vector<std::string>{"programa", "tops.csv"}));
}

// Answering No still leaves schema.ini copied, which shows the copy happens before the question.
TEST_F(Importacion, TheTopListIsReplacedByTheFilesRows) {
  sql("INSERT INTO r_tops (articulo) VALUES ('VIEJO1'), ('VIEJO2')");
  auto& w = abre();
  examina(w, archivo("tops.csv", "FLT-100\r\nBUJ-220\r\nAMO-310\r\n"));

  // No: nothing changes.
  driver_.expectBox(kPreguntaTops, forms::vbQuestion, forms::vbNo);
  driver_.click(w.cmd_import[1]);
  EXPECT_EQ(tops(), "VIEJO1,VIEJO2");
  EXPECT_EQ(archivos(), (std::vector<std::string>{"schema.ini", "tops.csv"}));

  // Yes: exactly the file's three rows, and the window goes.
  driver_.expectBox(kPreguntaTops, forms::vbQuestion, forms::vbYes);
  driver_.expectBox("Proceso terminado.", forms::vbInformation);
  driver_.click(w.cmd_import[1]);
  // Answering Yes yields exactly the three file rows, with no "\r" left from the CRLF endings. The
  // old articles are gone, so the list is replaced rather than appended to. Sorted, the rows read
  // AMO-310, BUJ-220, FLT-100.
  EXPECT_EQ(tops(), "AMO-310,BUJ-220,FLT-100");
  EXPECT_EQ(archivos(), (std::vector<std::string>{"schema.ini", "tops.csv"}));
  // A successful run unloads the window.
  EXPECT_FALSE(w.isLoaded());
}

// An empty file is reported after the Yes answer, with the window's own title. Since VIEJO1
// survives, emptiness is detected before the old list is touched.
TEST_F(Importacion, AnEmptyFileLeavesTheListAndTheWindowAsTheyWere) {
  sql("INSERT INTO r_tops (articulo) VALUES ('VIEJO1')");
  auto& w = abre();
  examina(w, archivo("tops.csv", ""));
  driver_.expectBox(kPreguntaTops, forms::vbQuestion, forms::vbYes);
  esperaCaja("El Archivo no tiene información.", forms::vbExclamation, kBrimtal);
  driver_.click(w.cmd_import[1]);
  EXPECT_EQ(tops(), "VIEJO1");
  EXPECT_EQ(archivos(), (std::vector<std::string>{"schema.ini", "tops.csv"}));
  EXPECT_TRUE(w.isLoaded());
  // The path stays in the box so the person can import again without browsing.
  EXPECT_EQ(w.txt_import.Text(), (carpeta_ / "tops.csv").string());
}

TEST_F(Importacion, AFailingRowLeavesTheTopListAsItWasAndTheFileReadyAgain) {
  sql("INSERT INTO r_tops (articulo) VALUES ('VIEJO1')");
  // Row 2's empty article reaches the procedure as Null, which the list refuses.
  auto& w = abre();
  examina(w, archivo("tops.csv", "FLT-100\n\"\"\nAMO-310\n"));
  driver_.expectBox(kPreguntaTops, forms::vbQuestion, forms::vbYes);
  driver_.answer(forms::vbOK);
  driver_.click(w.cmd_import[1]);
  const forms::RecordedBox& caja = driver_.lastBox();
  EXPECT_EQ(caja.prompt, "Error: 40002\r\nEl archivo tops.csv, línea 2: El campo articulo no puede quedar vacío");
  // This error box uses the application title and only an OK button, unlike the window's own boxes
  // titled kBrimtal.
  EXPECT_EQ(caja.title, forms::kAppTitle);
  EXPECT_EQ(caja.buttons, forms::vbOKOnly);
  EXPECT_EQ(tops(), "VIEJO1");
  EXPECT_EQ(archivos(), (std::vector<std::string>{"schema.ini", "tops.csv"}));
  EXPECT_TRUE(w.cmd_import[0].Enabled());
  EXPECT_TRUE(w.cmd_import[1].Enabled());

  // The person mends the file and imports again without browsing.
  archivo("tops.csv", "FLT-100\nBUJ-220\n");
  driver_.expectBox(kPreguntaTops, forms::vbQuestion, forms::vbYes);
  driver_.expectBox("Proceso terminado.", forms::vbInformation);
  driver_.click(w.cmd_import[1]);
  EXPECT_EQ(tops(), "BUJ-220,FLT-100");
}

// A server that speaks Spanish words its refusals otherwise and quotes names in «»: the box tells
// the broken rule in the same words as under the English messages. The test server has only the
// C locale, so the procedure stands in for such a server: it re-raises what the list refused in
// the words a Spanish server writes, with the names the server gave apart from its message.
TEST_F(Importacion, ARuleBrokenIsToldTheSameWhateverTheServersLanguage) {
  sql("INSERT INTO r_tops (articulo) VALUES ('VIEJO1')");
  // A length check of at most 10 characters gives the second rule to break, a check violation next
  // to the not-null one.
  exec("ALTER TABLE r_tops ADD CONSTRAINT r_tops_articulo_largo CHECK (char_length(articulo) <= 10)");
  struct Caso {
    const char* que;
    const char* archivo;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"an empty article", "FLT-100\n\"\"\n",
       "Error: 40002\r\nEl archivo tops.csv, línea 2: El campo articulo no puede quedar vacío"},
      {"an article too long", "FLT-100\nBUJ-220\nARTICULO-LARGO\n",
       "Error: 40002\r\nEl archivo tops.csv, línea 3: El campo articulo admite hasta 10 caracteres"},
  };
  // English runs first. The Spanish wrapper is installed only in the second pass, since the rename
  // can happen once per test.
  for (const bool espanol : {false, true}) {
    SCOPED_TRACE(espanol ? "a server in Spanish" : "a server in English");
    if (espanol) {
      // The wrapper renames the real procedure, calls it, and re-raises not-null and check
      // violations. It keeps the same SQLSTATE and the same schema, table, column and constraint
      // fields, and changes only the message and detail to Spanish.
      exec(R"(ALTER FUNCTION importa_tops_n(text) RENAME TO importa_tops_n_servidor;
        CREATE FUNCTION importa_tops_n(p_articulo text) RETURNS void LANGUAGE plpgsql AS $$
        DECLARE estado text; esquema text; tabla text; columna text; restriccion text;
        BEGIN
          PERFORM importa_tops_n_servidor(p_articulo);
        EXCEPTION WHEN not_null_violation OR check_violation THEN
          GET STACKED DIAGNOSTICS estado = RETURNED_SQLSTATE, esquema = SCHEMA_NAME, tabla = TABLE_NAME,
                                  columna = COLUMN_NAME, restriccion = CONSTRAINT_NAME;
          RAISE EXCEPTION USING ERRCODE = estado,
            MESSAGE = CASE estado
              WHEN '23502' THEN format('el valor nulo en la columna «%s» de la relación «%s» viola la restricción de no nulo', columna, tabla)
              ELSE format('el nuevo registro para la relación «%s» viola la restricción «check» «%s»', tabla, restriccion) END,
            DETAIL = format('La fila que falla contiene (%s).', coalesce(p_articulo, 'null')),
            SCHEMA = esquema, TABLE = tabla, COLUMN = columna, CONSTRAINT = restriccion;
        END $$)");
    }
    // Each case opens a fresh window and overwrites tops.csv in the same folder. The expected box
    // text is identical in both passes.
    for (const Caso& caso : casos) {
      SCOPED_TRACE(caso.que);
      auto& w = abre();
      examina(w, archivo("tops.csv", caso.archivo));
      driver_.expectBox(kPreguntaTops, forms::vbQuestion, forms::vbYes);
      driver_.answer(forms::vbOK, caso.mensaje);
      driver_.click(w.cmd_import[1]);
      EXPECT_EQ(tops(), "VIEJO1");
      EXPECT_TRUE(w.isLoaded());
      forms::Unload(w);
    }
  }
}

// With the procedure dropped, the box reports error 40041. The list is untouched and only the
// schema copy is left behind.
TEST_F(Importacion, AMissingProcedureIsError40041AndTouchesNothing) {
  sql("INSERT INTO r_tops (articulo) VALUES ('VIEJO1')");
  exec("DROP FUNCTION importa_tops_n");
  auto& w = abre();
  examina(w, archivo("tops.csv", "FLT-100\n"));
  driver_.expectBox(kPreguntaTops, forms::vbQuestion, forms::vbYes);
  driver_.answer(forms::vbOK, "Error: 40041\r\nNo se encontro el Procedimiento Almacenado.");
  driver_.click(w.cmd_import[1]);
  EXPECT_EQ(tops(), "VIEJO1");
  EXPECT_EQ(archivos(), (std::vector<std::string>{"schema.ini", "tops.csv"}));
}

// Prospects under a procedure of the test's own that records each call's values.
class ImportacionProspectos : public Importacion {
 protected:
  // Letter G selects the prospects run.
  ImportacionProspectos() { empresa_.tipdis = "G"; }
  void SetUp() override {
    Importacion::SetUp();
    // The replacement procedure accepts any number of text arguments. It logs their count and
    // values joined by "|", writing SQL NULL as the word NULL. The serial column n records call
    // order.
    exec(
        "DROP FUNCTION v_ins_prospecto_g;"
        "CREATE TABLE llamadas (n serial, valores text);"
        "CREATE FUNCTION v_ins_prospecto_g(VARIADIC v text[]) RETURNS void LANGUAGE sql AS"
        " $$ INSERT INTO llamadas (valores) VALUES (cardinality(v) || ':' || array_to_string(v, '|', 'NULL')) $$;");
  }
  // The file's layout: `columnas` text columns, the third an Integer, a header line.
  void esquema(int columnas) {
    // The section name ImpProsp_G.txt and ColNameHeader=True make the first line a header. Writing
    // schema.ini here first means the program's own copy is not used.
    std::string s = "[ImpProsp_G.txt]\nFormat=CSVDelimited\nColNameHeader=True\n";
    // Example: esquema(3) writes Col1=C1 Text, Col2=C2 Text and Col3=C3 Integer.
    for (int c = 1; c <= columnas; ++c) s += "Col" + std::to_string(c) + "=C" + std::to_string(c) + (c == 3 ? " Integer\n" : " Text\n");
    archivo("schema.ini", s);
  }
  // A row of `campos` fields: "v<k>", the third a number, the fifth empty.
  static std::string fila(int campos, const std::string& primero) {
    std::string r = primero;
    // Example: fila(5, "A") gives "A,v2,7,v4,\n".
    for (int c = 2; c <= campos; ++c) r += "," + (c == 3 ? std::string("7") : c == 5 ? std::string() : "v" + std::to_string(c));
    return r + "\n";
  }
  std::string llamadas() const {
    // Calls are joined by newlines in call order, and the result is "" when no call was logged.
    return valor("SELECT coalesce(string_agg(valores, E'\\n' ORDER BY n), '') FROM llamadas");
  }
};

// The file has 36 columns. Each call must carry 34 values: the header is skipped, field 5 arrives
// as NULL, and columns 35 and 36 are dropped.
TEST_F(ImportacionProspectos, OneCallPerRowInFileOrderWithNullForEmptyFields) {
  esquema(36);
  auto& w = abre();
  examina(w, archivo("prospectos.csv", fila(36, "ENCABEZADO") + fila(36, "PEREZ") + fila(36, "ALBA")));
  driver_.expectBox(kPreguntaProspectos, forms::vbQuestion, forms::vbYes);
  driver_.expectBox("Proceso terminado.", forms::vbInformation);
  driver_.click(w.cmd_import[1]);
  std::string esperado;
  for (const char* primero : {"PEREZ", "ALBA"}) {
    // "34:" is the argument count the procedure logged. NULL stands in for the empty fifth field.
    std::string valores = std::string("34:") + primero + "|v2|7|v4|NULL";
    for (int c = 6; c <= 34; ++c) valores += "|v" + std::to_string(c);
    esperado += (esperado.empty() ? "" : "\n") + valores;
  }
  EXPECT_EQ(llamadas(), esperado) << "columns 35 and 36 are not sent";
  EXPECT_EQ(archivos(), (std::vector<std::string>{"prospectos.csv", "schema.ini"}));
  EXPECT_FALSE(w.isLoaded());
}

TEST_F(ImportacionProspectos, AFileTheRunCannotReadFailsBeforeTheFirstCall) {
  struct Caso {
    const char* que;
    int columnas;
    std::string segunda;  // the second data row
    std::string mensaje;
  };
  const std::vector<Caso> casos = {
      {"fewer columns than the procedure takes", 33, fila(33, "ALBA"),
       "Error: 9\r\nEl archivo prospectos.csv tiene 33 columnas y la importación lee 34"},
      {"a value not of its column's type", 34, "ALBA,v2,siete\n",
       "Error: 13\r\nEl archivo prospectos.csv, línea 3, columna 3 (C3): \"siete\" no es un valor de tipo Integer"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    esquema(caso.columnas);
    auto& w = abre();
    examina(w, archivo("prospectos.csv", fila(caso.columnas, "ENCABEZADO") + fila(caso.columnas, "PEREZ") + caso.segunda));
    driver_.expectBox(kPreguntaProspectos, forms::vbQuestion, forms::vbYes);
    driver_.answer(forms::vbOK, caso.mensaje);
    driver_.click(w.cmd_import[1]);
    // No call is logged for either bad file.
    EXPECT_EQ(llamadas(), "");
    EXPECT_EQ(archivos(), (std::vector<std::string>{"prospectos.csv", "schema.ini"}));
    EXPECT_TRUE(w.isLoaded());
    forms::Unload(w);
  }
}

TEST_F(ImportacionProspectos, ARowTheDatabaseRefusesLeavesNoneOfTheFilesRows) {
  exec(
      "CREATE FUNCTION rechaza_malo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
      " IF NEW.valores LIKE '34:MALO|%' THEN RAISE EXCEPTION 'renglon rechazado'; END IF; RETURN NEW; END $$;"
      "CREATE TRIGGER rechaza_malo BEFORE INSERT ON llamadas FOR EACH ROW EXECUTE FUNCTION rechaza_malo()");
  esquema(34);
  auto& w = abre();
  examina(w, archivo("prospectos.csv",
                     fila(34, "ENCABEZADO") + fila(34, "PEREZ") + fila(34, "ALBA") + fila(34, "MALO") + fila(34, "RUIZ")));
  driver_.expectBox(kPreguntaProspectos, forms::vbQuestion, forms::vbYes);
  driver_.answer(forms::vbOK);
  driver_.click(w.cmd_import[1]);
  EXPECT_EQ(driver_.lastBox().prompt, "Error: 40002\r\nEl archivo prospectos.csv, línea 4: renglon rechazado");
  // PEREZ and ALBA were inserted before MALO was refused, yet neither stays, so all of a run's
  // calls are undone together.
  EXPECT_EQ(llamadas(), "") << "the rows before the refused one are not kept";
  EXPECT_EQ(archivos(), (std::vector<std::string>{"prospectos.csv", "schema.ini"}));
  EXPECT_TRUE(w.isLoaded());
  forms::Unload(w);
}

// The session lost after each row's call in turn: none of the file's rows stays, the window says
// so and keeps the file, and "Importar" again (on a new session) brings every row once.
TEST_F(ImportacionProspectos, ALostSessionAnywhereInTheRunKeepsNoRowAndImportingAgainBringsAll) {
  esquema(34);
  // The session is dropped after statement 1, then 2, and so on. Once n passes the run's statement
  // count, no drop happens, the run succeeds, and the loop ends.
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the session ends after statement " + std::to_string(n));
    exec("TRUNCATE llamadas");
    auto& w = abre();
    examina(w, archivo("prospectos.csv", fila(34, "ENCABEZADO") + fila(34, "PEREZ") + fila(34, "ALBA") +
                                             fila(34, "RUIZ")));
    // Arms the connection to be dropped after n statements. takeDrop below tells whether that drop
    // happened during the run.
    db::testing::dropSessionAfter(*Publico::vg_Conexion, n);
    driver_.expectBox(kPreguntaProspectos, forms::vbQuestion, forms::vbYes);
    driver_.answer(forms::vbOK);
    driver_.click(w.cmd_import[1]);
    const bool perdida = db::testing::takeDrop(*Publico::vg_Conexion);
    if (perdida) {
      // Whatever statement the loss hit, the box starts with "Error: ".
      EXPECT_EQ(driver_.lastBox().prompt.rfind("Error: ", 0), 0u) << driver_.lastBox().prompt;
      EXPECT_EQ(llamadas(), "");
      EXPECT_EQ(archivos(), (std::vector<std::string>{"prospectos.csv", "schema.ini"}));
      ASSERT_TRUE(w.isLoaded());
      driver_.expectBox(kPreguntaProspectos, forms::vbQuestion, forms::vbYes);
      driver_.expectBox("Proceso terminado.", forms::vbInformation);
      // The retry uses the same window and path. It must work on a new session.
      driver_.click(w.cmd_import[1]);
    } else {
      EXPECT_EQ(driver_.lastBox().prompt, "Proceso terminado.");
    }
    // Each row appears once and in file order, whether or not a retry was needed.
    EXPECT_EQ(valor("SELECT string_agg(split_part(valores, '|', 1), ',' ORDER BY n) FROM llamadas"),
              "34:PEREZ,34:ALBA,34:RUIZ");
    EXPECT_FALSE(w.isLoaded());
    if (!perdida) break;
    // The guard stops the loop if runs keep failing.
    ASSERT_LT(n, 10) << "the run never went through";
  }
}

TEST_F(ImportacionProspectos, TheBackOrderRunSendsTwelveColumns) {
  exec(
      "CREATE FUNCTION importa_backorder_t(VARIADIC v text[]) RETURNS void LANGUAGE sql AS"
      " $$ INSERT INTO llamadas (valores) VALUES (cardinality(v) || ':' || array_to_string(v, '|', 'NULL')) $$;");
  // This schema is tab-delimited with no ColNameHeader, so the single line is data.
  archivo("schema.ini", "[ImpBackOrder_T.txt]\nFormat=TabDelimited\n");
  auto& w = abre();
  std::string linea = "P1";
  // The line holds 14 fields: P1, then 2 to 14.
  for (int c = 2; c <= 14; ++c) linea += "\t" + std::to_string(c);
  examina(w, archivo("bo.txt", linea + "\n"));
  // The window read the letter when it loaded, so switching to T here changes the run without
  // reloading.
  w.sTipdis = "T";
  driver_.expectBox("¿Desea Importar el Back Order?", forms::vbQuestion, forms::vbYes);
  driver_.expectBox("Proceso terminado.", forms::vbInformation);
  driver_.run([&] { w.Importa_BackOrder(); });
  // Only the first 12 fields reach the procedure.
  EXPECT_EQ(llamadas(), "12:P1|2|3|4|5|6|7|8|9|10|11|12");
  EXPECT_EQ(archivos(), (std::vector<std::string>{"bo.txt", "schema.ini"}));
}

// The shipped procedure and schema file, on a file laid out as the demo's.
class ImportacionDemo : public Importacion {
 protected:
  // No schema or procedure is replaced in this fixture. The run uses the copied app/schema.ini and
  // the shipped procedure.
  ImportacionDemo() { empresa_.tipdis = "G"; }
  static std::string prospecto(const std::string& telefono) {
    // There are 34 fields, all empty except indexes 0 to 2, 7, 12, 15 and 31.
    std::string campos[34] = {"GARCIA", "LOPEZ", "ANA MARIA"};
    campos[7] = "F";
    campos[12] = "LEON";
    campos[15] = telefono;
    campos[31] = "12";
    std::string r;
    for (int c = 0; c < 34; ++c) r += (c ? "," : "") + campos[c];
    return r + "\r\n";
  }
  void importa(const std::string& telefono) {
    auto& w = abre();
    // std::string(34, ',').substr(0, 33) gives 33 commas, a header line of 34 empty fields.
    examina(w, archivo("prospectos.csv", std::string(34, ',').substr(0, 33) + "\r\n" + prospecto(telefono)));
    driver_.expectBox(kPreguntaProspectos, forms::vbQuestion, forms::vbYes);
    driver_.expectBox("Proceso terminado.", forms::vbInformation);
    driver_.click(w.cmd_import[1]);
  }
};

// The shipped procedure refuses a row whose mobile number is longer than the catalogue keeps: the
// box names the chosen file, the row's line and the rule in the person's words, and the good row
// before it is not kept either.
TEST_F(ImportacionDemo, ARowTheCatalogueRefusesIsToldByFileLineAndRuleAndNoRowStays) {
  agente({});
  const std::string bueno = prospecto("4771234567");
  std::string campos = prospecto("4779990000");
  // Field 18 (the mobile) of the second row: eleven digits.
  std::size_t coma = 0;
  // After 17 commas, coma points at the start of field 18, index 17, which is empty in prospecto.
  // The eleven digits go there.
  for (int c = 0; c < 17; ++c) coma = campos.find(',', coma) + 1;
  campos.insert(coma, "47712345678");
  auto& w = abre();
  examina(w, archivo("prospectos.csv", std::string(34, ',').substr(0, 33) + "\r\n" + bueno + campos));
  driver_.expectBox(kPreguntaProspectos, forms::vbQuestion, forms::vbYes);
  driver_.answer(forms::vbOK,
                 "Error: 40002\r\nEl archivo prospectos.csv, línea 3: El campo celular admite hasta 10 caracteres");
  driver_.click(w.cmd_import[1]);
  EXPECT_EQ(valor("SELECT count(*) FROM v_prospecto"), "0");
  EXPECT_EQ(archivos(), (std::vector<std::string>{"prospectos.csv", "schema.ini"}));
  EXPECT_TRUE(w.isLoaded());
}

TEST_F(ImportacionDemo, TheShippedProcedureAddsTheProspectThenUpdatesIt) {
  agente({});
  importa("4771234567");
  EXPECT_EQ(valor("SELECT count(*) || '|' || n_nombre || '|' || telefono1 || '|' || dato2 || '|' || c_status || '|'"
                  " || idfuente || '|' || (fechaalta = current_date) || '|' || (fechaactualizado = current_date)"
                  " FROM v_prospecto GROUP BY n_nombre, telefono1, dato2, c_status, idfuente, fechaalta, fechaactualizado"),
            "1|ANA MARIA GARCIA LOPEZ|4771234567|P012|P|0|true|true");
  const std::string folio = valor("SELECT folio FROM v_prospecto");
  importa("4779990000");
  // A second import with a new phone keeps one prospect under the same folio and updates its
  // phone.
  EXPECT_EQ(valor("SELECT count(*) || '|' || min(folio) || '|' || min(telefono1::text) FROM v_prospecto"),
            "1|" + folio + "|4779990000");
}

}  // namespace
