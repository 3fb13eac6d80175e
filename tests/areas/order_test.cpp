// The dependency order between the areas (cmake/areas.cmake): the include check that holds the
// source tree to it, fed small trees that keep or break the order, and the build refusing an
// area's DEPS entry that its rule does not name.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Both values come from compile definitions: the source tree's root and the cmake executable that
// the tests run.
const std::string kFuente = ZEN_SOURCE_DIR;
const std::string kCmake = ZEN_CMAKE_COMMAND;

// `estado` stays -1 when the command cannot be started or does not exit normally. `texto` holds
// stdout and stderr together.
struct Salida {
  int estado = -1;  // the command's exit status
  std::string texto;
};

Salida ejecuta(const std::string& orden) {
  Salida s;
  // "2>&1" merges stderr into the pipe, so CMake's error messages, which go to stderr, reach
  // `texto`.
  FILE* tubo = ::popen((orden + " 2>&1").c_str(), "r");
  // If popen fails, the result keeps status -1 and empty text.
  if (!tubo) return s;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), tubo)) > 0) s.texto.append(buffer.data(), n);
  // pclose gives a wait status. WIFEXITED and WEXITSTATUS pull out the exit code, and a command
  // ended by a signal yields -1.
  const int estado = ::pclose(tubo);
  s.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  return s;
}

// The text with every run of blanks and line breaks made one blank: CMake wraps its error
// messages.
std::string compacta(const std::string& texto) {
  // Leading blanks are dropped because `r` is still empty, and a trailing run becomes one blank.
  // For example, "a \n  b\n" becomes "a b ". Carriage returns are kept as ordinary characters.
  std::string r;
  for (const char c : texto) {
    const bool blanco = c == ' ' || c == '\n' || c == '\t';
    if (!blanco) {
      r += c;
    } else if (!r.empty() && r.back() != ' ') {
      r += ' ';
    }
  }
  return r;
}

// Single quotes keep the shell from splitting a path that contains blanks.
std::string entre(const fs::path& ruta) { return "'" + ruta.string() + "'"; }

// A source tree of a few files that disappears with the object.
class Arbol {
 public:
  Arbol() {
    std::random_device azar;
    // Two random_device draws are joined into one name, so trees made by concurrent tests are
    // unlikely to collide.
    raiz_ = fs::temp_directory_path() / ("zen-areas-" + std::to_string(azar()) + std::to_string(azar()));
    fs::create_directories(raiz_);
  }
  ~Arbol() {
    std::error_code ec;
    // The error_code form keeps the destructor from throwing if removal fails.
    fs::remove_all(raiz_, ec);
  }
  Arbol(const Arbol&) = delete;
  Arbol& operator=(const Arbol&) = delete;

  // Parent folders are created first, so nested paths like "plan/frm_cat_plan.cpp" can be written
  // directly. Binary mode writes the text without newline translation.
  void escribe(const fs::path& relativo, const std::string& texto) const {
    const fs::path archivo = raiz_ / relativo;
    fs::create_directories(archivo.parent_path());
    std::ofstream(archivo, std::ios::binary) << texto;
  }
  const fs::path& raiz() const { return raiz_; }

  // The include check run over this tree.
  Salida revisa() const {
    // Runs check_areas.cmake in script mode (-P), with ROOT pointing at this tree instead of the
    // real sources.
    return ejecuta(kCmake + " -DROOT=" + entre(raiz_) + " -P " + entre(kFuente + "/cmake/check_areas.cmake"));
  }

 private:
  fs::path raiz_;
};

// ---- The include check.

TEST(AreaOrder, TheSourceTreeFollowsIt) {
  // The real source tree must pass the same check, which means exit status 0.
  const Salida s = ejecuta(kCmake + " -DROOT=" + entre(kFuente) + " -P " + entre(kFuente + "/cmake/check_areas.cmake"));
  EXPECT_EQ(s.estado, 0) << s.texto;
}

struct CasoInclude {
  const char* que;
  std::vector<std::pair<const char*, const char*>> archivos;  // path, text
  // Each expected string is matched as a substring of the output. Entries without a reason check
  // only the file and include line.
  std::vector<const char*> rechazos;  // "<file>: <include line>" of each refused include
};

void PrintTo(const CasoInclude& c, std::ostream* os) { *os << c.que; }

class IncludeCheck : public ::testing::TestWithParam<CasoInclude> {};

TEST_P(IncludeCheck, RefusesExactlyTheIncludesAgainstTheOrder) {
  const CasoInclude& c = GetParam();
  Arbol arbol;
  for (const auto& [ruta, texto] : c.archivos) arbol.escribe(ruta, texto);
  const Salida s = arbol.revisa();
  // A case with no refusals only needs the check to succeed.
  if (c.rechazos.empty()) {
    EXPECT_EQ(s.estado, 0) << s.texto;
    return;
  }
  EXPECT_NE(s.estado, 0) << s.texto;
  for (const char* rechazo : c.rechazos) EXPECT_NE(s.texto.find(rechazo), std::string::npos) << rechazo << "\n" << s.texto;
  // The summary count makes the list exact: for example, two expected refusals require "2
  // include(s) against the dependency order", so an extra refusal would fail the test.
  const std::string cuenta = std::to_string(c.rechazos.size()) + " include(s) against the dependency order";
  EXPECT_NE(s.texto.find(cuenta), std::string::npos) << s.texto;
}

// In the first case, an area includes itself, the core, the platform and plan's allowed areas, and
// app, platform and test files include anything; none of these is refused. In the blanks case, the
// commented-out include is not refused. In the last case, five refusals come from four files, so
// the count is per include, not per file.
INSTANTIATE_TEST_SUITE_P(
    Trees, IncludeCheck,
    ::testing::Values(
        CasoInclude{"an area using itself, the core, the platform and the areas its rule names",
                    {{"plan/frm_cat_plan.cpp",
                      "#include \"plan/frm_cat_plan.h\"\n#include \"ventanas.h\"\n#include <vector>\n"
                      "#include \"core/publico.h\"\n#include \"platform/forms/forms.h\"\n"
                      "#include \"customers/a_client.h\"\n#include \"catalogs/frm_ver_unidad.h\"\n"
                      "#include \"prospects/v_prospecto.h\"\n"},
                     {"review/frm_cat_plan_cons.cpp", "#include \"plan/v_zentrol.h\"\n#include \"services/kia_interface.h\"\n"},
                     {"prospects/frm_alta_prospecto.cpp", "#include \"crm/v_motivos.h\"\n#include \"services/frm_email.h\"\n"},
                     {"app/main.cpp", "#include <QApplication>\n#include \"identification/ventanas.h\"\n"},
                     {"platform/qtview/view.cpp", "#include <QWidget>\n#include \"platform/forms/forms.h\"\n"},
                     {"tests/catalogs/picker_test.cpp", "#include \"plan/frm_cat_plan.h\"\n"}},
                    {}},
        CasoInclude{"a picker of catalogs writing into the plan editor",
                    {{"catalogs/frm_ver_unidad.cpp", "#include \"catalogs/frm_ver_unidad.h\"\n#include \"plan/frm_cat_plan.h\"\n"}},
                    {"catalogs/frm_ver_unidad.cpp: #include \"plan/frm_cat_plan.h\": 'catalogs' may not use 'plan'"}},
        CasoInclude{"the core opening a window of an area",
                    {{"core/frm_admon_zentrolia.cpp", "#include \"core/publico.h\"\n#include \"plan/frm_cat_plan.h\"\n"},
                     {"core/login.cpp", "#include \"personnel/frm_empleado.h\"\n"}},
                    {"core/frm_admon_zentrolia.cpp: #include \"plan/frm_cat_plan.h\": the core does not depend on the areas",
                     "core/login.cpp: #include \"personnel/frm_empleado.h\""}},
        CasoInclude{"the platform reaching the core or an area",
                    {{"platform/forms/form.cpp", "#include \"core/publico.h\"\n"},
                     {"platform/report/engine.h", "#include \"review/frm_cat_plan_cons.h\"\n"}},
                    {"platform/forms/form.cpp: #include \"core/publico.h\": the platform does not depend",
                     "platform/report/engine.h: #include \"review/frm_cat_plan_cons.h\""}},
        CasoInclude{"areas side by side, and the upward half of a cycle between two areas",
                    {{"customers/a_client.h", "#include \"catalogs/v_agente.h\"\n"},
                     {"crm/frm_prospec_comunica.cpp", "#include \"prospects/v_prospecto.h\"\n"},
                     {"prospects/v_agenda.cpp", "#include \"crm/g_actividad.h\"\n"}},
                    {"customers/a_client.h: #include \"catalogs/v_agente.h\": 'customers' may not use 'catalogs'",
                     "crm/frm_prospec_comunica.cpp: #include \"prospects/v_prospecto.h\": 'crm' may not use 'prospects'"}},
        CasoInclude{"includes written with blanks or angle brackets, and one commented out",
                    {{"delivery/frm_pase_salida.cpp", "  #  include <review/frm_cat_plan_cons.h>\n"},
                     {"quotes/frm_cotizacion.cpp", "#include\t\"delivery/v_pedido.h\"\n"},
                     {"catalogs/frm_precios.cpp", "// #include \"plan/frm_cat_plan.h\"\n"}},
                    {"delivery/frm_pase_salida.cpp: #  include <review/frm_cat_plan_cons.h>: 'delivery' may not use 'review'",
                     "quotes/frm_cotizacion.cpp: #include\t\"delivery/v_pedido.h\": 'quotes' may not use 'delivery'"}},
        CasoInclude{"business code including a library the platform wraps",
                    {{"core/sql.cpp", "#include <QString>\n"},
                     {"plan/conexion.cpp", "#include <libpq-fe.h>\n"},
                     {"services/sms.cpp", "#include <curl/curl.h>\n#include <pugixml.hpp>\n"},
                     {"delivery/excel.cpp", "#include <xlsxwriter.h>\n"}},
                    {"core/sql.cpp: #include <QString>: business code reaches this library through the platform",
                     "plan/conexion.cpp: #include <libpq-fe.h>", "services/sms.cpp: #include <curl/curl.h>",
                     "services/sms.cpp: #include <pugixml.hpp>", "delivery/excel.cpp: #include <xlsxwriter.h>"}}));

// ---- The rules and the build.

// A CMake script that reads the rules and then runs `cuerpo`.
Salida reglas(const std::string& cuerpo) {
  // The script includes the real areas.cmake and then runs the body. The tree is removed only
  // after ejecuta has returned.
  Arbol arbol;
  arbol.escribe("prueba.cmake", "include(\"" + kFuente + "/cmake/areas.cmake\")\n" + cuerpo + "\n");
  return ejecuta(kCmake + " -P " + entre(arbol.raiz() / "prueba.cmake"));
}

struct CasoRegla {
  const char* cuerpo;
  // An empty string means the rules must accept the body.
  const char* error;  // "" when the rules accept it
};

void PrintTo(const CasoRegla& c, std::ostream* os) { *os << c.cuerpo; }

class Rules : public ::testing::TestWithParam<CasoRegla> {};

TEST_P(Rules, AcceptOnlyWhatTheOrderAllows) {
  const CasoRegla& c = GetParam();
  const Salida s = reglas(c.cuerpo);
  // Dereferencing the pointer tests for the empty string.
  if (!*c.error) {
    EXPECT_EQ(s.estado, 0) << s.texto;
  } else {
    EXPECT_NE(s.estado, 0) << s.texto;
    // The expected phrase is searched in the compacted text, because CMake may wrap it across
    // lines.
    EXPECT_NE(compacta(s.texto).find(c.error), std::string::npos) << s.texto;
  }
}

// Plan may use customers, catalogs and prospects, and catalogs may use no other area. Checking an
// unknown name, naming an unknown area in a new rule, and giving plan a second rule all fail. A
// new area's rule and a check against it pass together.
INSTANTIATE_TEST_SUITE_P(
    Checks, Rules,
    ::testing::Values(
        CasoRegla{"zen_area_check(plan customers catalogs prospects)", ""},
        CasoRegla{"zen_area_check(services)", ""},
        CasoRegla{"zen_area_check(catalogs plan)", "area 'catalogs' may not use 'plan' (it may use: no other area)"},
        CasoRegla{"zen_area_check(plan catalogs quotes)", "area 'plan' may not use 'quotes' (it may use: customers, catalogs, prospects)"},
        CasoRegla{"zen_area_check(cartera)", "'cartera' is not an area"},
        CasoRegla{"zen_area_rule(cobranza USES customers facturas)", "area 'cobranza' may not use 'facturas'"},
        CasoRegla{"zen_area_rule(plan USES catalogs)", "area 'plan' has two rules"},
        CasoRegla{"zen_area_rule(cobranza USES customers)\nzen_area_check(cobranza customers)", ""}));

// A build of one area folder holding `lista` as its CMakeLists.txt, on the real rules.
Salida configura(const std::string& area, const std::string& lista) {
  Arbol arbol;
  // zen_library is replaced by a function that prints its arguments as a STATUS message, so the
  // test can read what zen_area would link. LANGUAGES NONE means no compiler is needed.
  arbol.escribe("CMakeLists.txt",
                "cmake_minimum_required(VERSION 3.25)\nproject(prueba LANGUAGES NONE)\n"
                "function(zen_library name)\n  message(STATUS \"library ${name}: ${ARGN}\")\nendfunction()\n"
                "include(\"" + kFuente + "/cmake/areas.cmake\")\nadd_subdirectory(" + area + ")\n");
  arbol.escribe(area + "/CMakeLists.txt", lista);
  // An empty source file gives the area something to list as SOURCES.
  arbol.escribe(area + "/ventanas.cpp", "");
  // Only the configure step runs, with the build folder inside the temporary tree.
  return ejecuta(kCmake + " -S " + entre(arbol.raiz()) + " -B " + entre(arbol.raiz() / "build"));
}

TEST(AreaBuild, LinksTheAreasItsRuleAllowsAndRefusesAnyOther) {
  Salida s = configura("review", "zen_area(review DEPS plan services)\n");
  EXPECT_EQ(s.estado, 0) << s.texto;
  EXPECT_NE(s.texto.find("library zen_review: SOURCES;"), std::string::npos) << s.texto;
  // CMake prints the arguments as a semicolon-separated list, with zen_core first and then the
  // DEPS in the order given.
  EXPECT_NE(s.texto.find("review/ventanas.cpp;DEPS;zen_core;zen_plan;zen_services"), std::string::npos) << s.texto;

  s = configura("catalogs", "zen_area(catalogs DEPS plan)\n");
  EXPECT_NE(s.estado, 0) << s.texto;
  // Catalogs has no area in its rule, so any DEPS entry is refused.
  EXPECT_NE(compacta(s.texto).find("area 'catalogs' may not use 'plan'"), std::string::npos) << s.texto;

  s = configura("catalogs", "zen_area(plan)\n");
  EXPECT_NE(s.estado, 0) << s.texto;
  // The area name must match the folder that calls zen_area.
  EXPECT_NE(compacta(s.texto).find("zen_area(plan) is called from the folder 'catalogs'"), std::string::npos) << s.texto;
}

}  // namespace
