#pragma once
// The report windows' fixture: the shared connection on a fresh database with company 1 and a
// user, a reports root of the test's own, the report engine reading through the shared
// connection, previews recorded instead of shown, and a temporary folder and a documents folder
// of the test's own (the exported workbooks go to the documents folder). Also the spreadsheet
// reader the export tests check with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/g_empresas.h"
#include "core/login_state.h"
#include "core/report_setup.h"
#include "platform/report/environment.h"
#include "platform/report/output.h"
#include "tests/report/report_test_support.h"
#include "tests/support/desk.h"
#include "tests/support/reportes_grabados.h"

namespace reportstest {

namespace fs = std::filesystem;

inline constexpr const char* kEmpresa = "AUTOS O'HIGGINS DEL NORTE, S.A.";

// A template that shows the company formula and one value read from the database.
inline std::string plantilla(const std::string& titulo, const std::string& consulta = "SELECT 'listo' AS estado") {
  return "<report title=\"" + titulo + "\"><formula name=\"Empresa\">Sin empresa</formula><query>" + consulta +
         "</query><reportHeader height=\"8\"><text w=\"180\">{@Empresa}</text></reportHeader>"
         "<detail height=\"6\"><text w=\"180\">Estado: {estado}</text></detail></report>";
}

class ReportsTest : public zen::testing::Desk {
 protected:
  ReportsTest() {
    empresa_.razonsoc = kEmpresa;
    usuario_.nombre = "LAURA MENDEZ";
    usuario_.modulos = "DV";
  }
  void SetUp() override {
    Desk::SetUp();
    previousTmp_ = cambiaEntorno("TMPDIR", temporal.path().string());
    previousDocuments_ = cambiaEntorno("XDG_DOCUMENTS_DIR", documentos.path().string());
    vistas = &reportes_.emplace(raiz.path().string()).salida();
  }
  void TearDown() override {
    reportes_.reset();
    restauraEntorno("TMPDIR", previousTmp_);
    restauraEntorno("XDG_DOCUMENTS_DIR", previousDocuments_);
    Desk::TearDown();
  }

  // Sets an environment variable for the test; returns what it held.
  static std::optional<std::string> cambiaEntorno(const char* nombre, const std::string& valor) {
    const char* antes = std::getenv(nombre);
    std::optional<std::string> previo = antes ? std::optional<std::string>(antes) : std::nullopt;
    setenv(nombre, valor.c_str(), 1);
    return previo;
  }
  static void restauraEntorno(const char* nombre, const std::optional<std::string>& previo) {
    if (previo)
      setenv(nombre, previo->c_str(), 1);
    else
      unsetenv(nombre);
  }

  // The rows of the report-use log, "usuario|ruta|reporte|modulo|hits", ordered.
  std::vector<std::string> bitacora() {
    std::vector<std::string> filas;
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT usuario || '|' || ruta || '|' || reporte || '|' || modulo || '|' || hits FROM g_reportesusuario"
        " ORDER BY usuario, ruta, reporte");
    for (; !rs.eof(); rs.moveNext()) filas.push_back(rs.value(0).toString());
    return filas;
  }
  // What the exports left in the documents folder and the temporary folder, hidden files
  // included, by name.
  std::vector<std::string> librosDejados() const {
    std::vector<std::string> found;
    for (const fs::path& carpeta : {documentos.path(), temporal.path()})
      for (const auto& e : fs::directory_iterator(carpeta)) found.push_back(e.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  }

  reporttest::TempFolder raiz;        // the reports root
  reporttest::TempFolder temporal;    // the temporary folder
  reporttest::TempFolder documentos;  // the person's documents folder
  reporttest::RecordingOutput* vistas = nullptr;

 private:
  std::optional<zen::testing::ReportesGrabados> reportes_;
  std::optional<std::string> previousTmp_;
  std::optional<std::string> previousDocuments_;
};

// ---- Reading a workbook back with a spreadsheet reader (python3-openpyxl).

struct CeldaLeida {
  std::string clase;  // str, number, date, time, none
  std::string valor;
  std::string letra;
  std::string tamano;
  std::string color;
  std::string bordes;  // left/right/top/bottom
  std::string formato;
};

struct LibroLeido {
  int hojas = 0;
  std::string titulo;
  std::map<std::string, CeldaLeida> celdas;
  std::string salida;  // what the reader printed, for failure messages

  bool tiene(const std::string& celda) const { return celdas.count(celda) != 0; }
  const CeldaLeida& operator[](const std::string& celda) const {
    static const CeldaLeida vacia{"absent", "", "", "", "", "", ""};
    auto it = celdas.find(celda);
    return it == celdas.end() ? vacia : it->second;
  }
};

inline LibroLeido leeLibro(const fs::path& archivo) {
  // The system's interpreter, where Debian's python3-openpyxl is installed.
  const std::string orden = "/usr/bin/python3 '" + std::string(ZEN_SOURCE_DIR) + "/tests/reports/read_xlsx.py' '" +
                            archivo.string() + "' 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> tubo(popen(orden.c_str(), "r"), pclose);
  LibroLeido libro;
  if (!tubo) return libro;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, tubo.get())) libro.salida.append(buffer, n);
  std::istringstream lineas(libro.salida);
  std::string linea;
  while (std::getline(lineas, linea)) {
    if (linea.rfind("sheets ", 0) == 0) {
      libro.hojas = std::stoi(linea.substr(7));
    } else if (linea.rfind("title ", 0) == 0) {
      libro.titulo = linea.substr(6);
    } else {
      std::vector<std::string> partes;
      std::size_t inicio = 0;
      for (std::size_t fin; (fin = linea.find('|', inicio)) != std::string::npos; inicio = fin + 1)
        partes.push_back(linea.substr(inicio, fin - inicio));
      partes.push_back(linea.substr(inicio));
      if (partes.size() != 8) continue;
      libro.celdas[partes[0]] = CeldaLeida{partes[1], partes[2], partes[3], partes[4], partes[5], partes[6], partes[7]};
    }
  }
  return libro;
}

}  // namespace reportstest
