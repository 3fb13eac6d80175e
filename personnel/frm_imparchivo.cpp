#include "personnel/frm_imparchivo.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <regex>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/resultset.h"
#include "platform/db/text_file.h"
#include "platform/os/os.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTituloImportacion = "Grupo Brimtal.";
constexpr const char* kFiltro = "Archivos (*.txt;*.csv)|*.txt;*.csv|Todos los Archivos (*.*)|*.*";

// A failure of a run as the person reads it: its number and its description.
struct Falla {
  long numero;
  std::string descripcion;
};

// The numbers the runtime gives a rename that fails: 53 no such file, 58 the new name taken, 75
// the folder refuses it.
Falla FallaDeArchivo(const fs::filesystem_error& e) {
  if (e.code() == std::errc::no_such_file_or_directory) return {53, "No se encontró el archivo " + e.path1().string()};
  if (e.code() == std::errc::file_exists) return {58, "El archivo ya existe: " + e.path2().string()};
  return {75, "Error de acceso a ruta o archivo: " + e.path1().string()};
}

// What a rule of the project's tables that a row broke means, in the person's words: an empty
// column, or a column's check (its length, or the range of its number) as its definition reads;
// "" when the error is none of these or names a rule the database does not describe so. The
// column, table and constraint are the ones the server names apart from its message, which may
// come in any language.
std::string SignificadoRestriccion(const db::Error& e) {
  if (e.errors().empty()) return {};
  const db::ErrorItem& falla = e.errors().front();
  if (falla.sqlState == "23502" && !falla.column.empty()) return "El campo " + falla.column + " no puede quedar vacío";
  if (falla.sqlState != "23514" || falla.table.empty() || falla.constraint.empty()) return {};
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT a.attname, pg_get_constraintdef(c.oid) FROM pg_constraint c"
      "  JOIN pg_class t ON t.oid = c.conrelid"
      "  JOIN pg_namespace n ON n.oid = t.relnamespace"
      "  JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = c.conkey[1]"
      " WHERE c.conname = $1 AND t.relname = $2 AND n.nspname = $3 AND c.contype = 'c' AND cardinality(c.conkey) = 1",
      {falla.constraint, falla.table, falla.schema}, db::CursorType::ForwardOnly);
  if (rs.eof()) return {};
  const std::string campo = rs.value(0).toString();
  const std::string definicion = rs.value(1).toString();
  std::optional<std::string> desde, hasta;
  static const std::regex limite(R"((>=|<=) (-?[0-9]+)\))");
  for (std::sregex_iterator m(definicion.begin(), definicion.end(), limite), fin; m != fin; ++m)
    ((*m)[1] == ">=" ? desde : hasta) = (*m)[2].str();
  if (!hasta) return {};
  if (definicion.find("char_length(") != std::string::npos) {
    return desde ? "El campo " + campo + " debe tener de " + *desde + " a " + *hasta + " caracteres"
                 : "El campo " + campo + " admite hasta " + *hasta + " caracteres";
  }
  return desde ? "El campo " + campo + " debe estar entre " + *desde + " y " + *hasta : std::string();
}

Falla FallaDe(const std::exception& error) {
  if (const auto* e = dynamic_cast<const db::Error*>(&error)) {
    // The called procedure is missing (undefined function): the data-access layer's 40041.
    if (e->sqlState() == "42883") return {40041, "No se encontro el Procedimiento Almacenado."};
    // A refusal of the database carries its own number; any other error of the server is
    // reported under the layer's general number for a refused statement, a rule of the tables in
    // its meaning.
    std::string descripcion = core::DescripcionError(error);
    try {
      if (std::string significado = SignificadoRestriccion(*e); !significado.empty()) descripcion = significado;
    } catch (const db::Error&) {
      // The rule could not be looked up: the server's words stay.
    }
    return {e->number() != 0 ? e->number() : 40002, descripcion};
  }
  if (const auto* e = dynamic_cast<const db::TextFileError*>(&error)) return {e->number(), e->what()};
  if (const auto* e = dynamic_cast<const fs::filesystem_error*>(&error)) return FallaDeArchivo(*e);
  if (const auto* e = dynamic_cast<const vb::Error*>(&error)) return {static_cast<long>(e->number()), e->what()};
  return {5, error.what()};
}

// The procedure's name for the letter: a letter or digit; any other text names no procedure.
bool LetraValida(const std::string& letra) {
  return !letra.empty() && std::all_of(letra.begin(), letra.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
  });
}

}  // namespace

frm_ImpArchivo::frm_ImpArchivo() : Form("frm_ImpArchivo") {
  Caption("Importar Prospectos");
  Width(5430);
  Height(1665);
  grid(3, 12);
  lbl_import.add(0, this, "Archivo").FontName("MS Sans Serif").FontSize(8.25).FontBold(true).place(0, 0, 1, 4);
  txt_import.place(1, 0, 1, 11);
  cmd_import.add(0, this, "...").FontName("Arial Black").FontSize(8.25).place(1, 11);
  cmd_import.add(1, this, "&Importar").place(2, 2, 1, 3);
  cmd_import.add(2, this, "&Cancelar").Cancel(true).place(2, 5, 1, 3);
  cmd_import.add(3, this, "&Limpiar").place(2, 8, 1, 3);

  // Tab order: "...", the three buttons, the path box. The label sits just before the box it
  // names (a label takes no focus, so Tab goes the same way).
  const std::vector<forms::Control*> orden = {&cmd_import[0], &cmd_import[1], &cmd_import[2], &cmd_import[3],
                                              &lbl_import[0], &txt_import};
  for (std::size_t i = 0; i < orden.size(); ++i) orden[i]->TabIndex(static_cast<int>(i));

  cmd_import.Click = core::Protegido([this](int index) {
    switch (index) {
      case 0: Examina(); break;
      case 1: Importa(); break;
      case 2: Unload(); break;
      case 3: Limpia_Forma(); break;
      default: break;
    }
  });
}

void frm_ImpArchivo::Form_Load() {
  Publico::CentraForma(*this);
  oEmpresa.Trae(1);
}

void frm_ImpArchivo::Trae_Ultimo(const vb::Variant& /*valor*/) {}

void frm_ImpArchivo::Limpia_Forma() {
  txt_import.Text("");
  cmd_import[0].Enabled(true);
  cmd_import[1].Enabled(true);
}

// "...": the Open dialog on the text and CSV files. A cancel ends the browse quietly; any other
// failure is shown once and ends it too.
void frm_ImpArchivo::Examina() {
  txt_import.Text("");
  try {
    CommonDialog1.CancelError(true);
    CommonDialog1.Filter(kFiltro);
    CommonDialog1.FilterIndex(1);
    CommonDialog1.FileName("");
    CommonDialog1.ShowOpen();
    const std::string ruta = CommonDialog1.FileName();
    txt_import.Text(ruta);
    sArchivo = CommonDialog1.FileTitle();
    sRuta = ruta.substr(0, ruta.size() - sArchivo.size());
  } catch (const vb::Error& e) {
    if (static_cast<int>(e.number()) == forms::cdlCancel) return;
    forms::MsgBox(e.what());
  }
}

void frm_ImpArchivo::Importa() {
  if (txt_import.Text().empty()) {
    forms::MsgBox("Falta Información.", forms::vbCritical, kTituloImportacion);
    cmd_import[0].SetFocus();
    return;
  }
  if (!PreparaEsquema()) return;
  if (oEmpresa.Tipdis == "G") {
    sTipdis = oEmpresa.Tipdis;
    Importa_Prospectos();
  } else if (oEmpresa.Tipdis == "N") {
    sTipdis = oEmpresa.Tipdis;
    Importa_Tops();
  }
}

bool frm_ImpArchivo::PreparaEsquema() {
  const fs::path carpeta(sRuta);
  if (os::findNoCase(carpeta, "schema.ini")) return true;
  const fs::path origen = fs::path(forms::AppPath()) / "schema.ini";
  const fs::path destino = carpeta / "schema.ini";
  try {
    std::error_code ec;
    if (!fs::is_regular_file(origen, ec)) throw std::runtime_error("No se encontró el archivo " + origen.string());
    try {
      fs::copy_file(origen, destino, fs::copy_options::none);
    } catch (const fs::filesystem_error&) {
      throw std::runtime_error("No se pudo copiar " + origen.string() + " a " + destino.string());
    }
  } catch (const std::runtime_error& e) {
    core::MuestraErrorOcurrido(e);
    return false;
  }
  return true;
}

void frm_ImpArchivo::Importa_Prospectos() {
  Corre({"Este proceso Actualiza el Catálogo de Prospectos, ¿Desea Continuar?", "ImpProsp_", "v_ins_prospecto_", 34,
         false});
}

void frm_ImpArchivo::Importa_Tops() {
  Corre({"Este proceso Agrega la Nueva lista de Artículos TOP, ¿Desea Continuar?", "ImpTop_", "importa_tops_", 1, true});
}

void frm_ImpArchivo::Importa_BackOrder() {
  Corre({"¿Desea Importar el Back Order?", "ImpBackOrder_", "importa_backorder_", 12, false});
}

void frm_ImpArchivo::Corre(const Corrida& corrida) {
  if (Publico::Aviso(corrida.pregunta, forms::vbYesNo | forms::vbQuestion) != forms::vbYes) return;
  const fs::path original = fs::path(sRuta + sArchivo);
  const fs::path preparado = fs::path(sRuta + corrida.prefijo + sTipdis + ".txt");
  bool renombrado = false;
  int linea = 0;  // the file's line whose call is running
  // The file gets its own name back on every path that staged it.
  const auto devuelveNombre = [&] {
    if (!renombrado) return;
    renombrado = false;
    os::renameNew(preparado, original);
  };
  try {
    os::renameNew(original, preparado);
    renombrado = true;
    const db::TextTable tabla = db::readTextFile(preparado, sArchivo);
    if (tabla.rows.empty()) {
      forms::MsgBox("El Archivo no tiene información.", forms::vbExclamation, kTituloImportacion);
      devuelveNombre();
      return;
    }
    if (tabla.columns.size() < corrida.parametros) {
      throw vb::Error(vb::ErrorNumber::SubscriptOutOfRange,
                      "El archivo " + sArchivo + " tiene " + std::to_string(tabla.columns.size()) +
                          " columnas y la importación lee " + std::to_string(corrida.parametros));
    }
    if (!LetraValida(sTipdis)) {
      throw db::Error(db::ErrorKind::Server, {db::ErrorItem{"No se encontro el Procedimiento Almacenado.", 0, "42883"}});
    }
    std::string llamada = std::string("SELECT ") + corrida.procedimiento + vb::LCase(sTipdis) + "(";
    for (std::size_t k = 1; k <= corrida.parametros; ++k) llamada += (k > 1 ? ", $" : "$") + std::to_string(k);
    llamada += ")";

    // The whole file is one transaction (with the TOP list's emptying): a row the database
    // refuses, or a connection lost on the way, leaves none of the file's rows.
    db::Connection& conexion = *Publico::vg_Conexion;
    db::Transaction transaccion(conexion);
    if (corrida.reemplazaTops) conexion.execute("DELETE FROM r_tops");
    for (std::size_t k = 0; k < tabla.rows.size(); ++k) {
      const std::vector<vb::Variant>& fila = tabla.rows[k];
      linea = tabla.lines[k];
      conexion.execute(llamada, db::Params(std::vector<vb::Variant>(fila.begin(), fila.begin() + static_cast<std::ptrdiff_t>(corrida.parametros))));
    }
    linea = 0;
    transaccion.commit();
  } catch (const std::exception& error) {
    Falla falla = FallaDe(error);
    // A row's call that failed: the chosen file and the row's line before what went wrong.
    if (linea > 0 && falla.numero != 40041)
      falla.descripcion = "El archivo " + sArchivo + ", línea " + std::to_string(linea) + ": " + falla.descripcion;
    forms::MsgBox("Error: " + std::to_string(falla.numero) + "\r\n" + falla.descripcion);
    try {
      devuelveNombre();
    } catch (const fs::filesystem_error&) {
      // The staged name stays; the box above has told what went wrong.
    }
    cmd_import[0].Enabled(true);
    cmd_import[1].Enabled(true);
    return;
  }
  Publico::Aviso("Proceso terminado.", forms::vbInformation);
  Limpia_Forma();
  devuelveNombre();
  Unload();
}
