/*
 * Keeps the module catalogue g_modulos: loading one row, inserting, updating and deleting only
 * when no profile names the module, plus two list loads into a shared array. Trae_Todos and
 * Trae_Modulos_Usuario both go through llena, which runs one query giving the letter, the plain
 * name, a name with its version and a case-insensitive mark, then picks which of those columns
 * LlenaLista copies. Trae, Guarda and actualiza share the three members mapped in kColumnas.
 */
#include "core/g_modulos.h"

#include "core/llena_lista.h"
#include "core/login_state.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/forms/msgbox.h"
#include "platform/vb/strings.h"

namespace {

const db::Columns<g_modulos> kColumnas{
    {"Cve_Modulo", &g_modulos::Cve_Modulo},
    {"Descripcion", &g_modulos::Descripcion},
    {"Version", &g_modulos::Version},
};

}  // namespace

std::shared_ptr<forms::XArray> g_modulos::Arreglo() {
  if (!arreglo_) arreglo_ = std::make_shared<forms::XArray>();
  return arreglo_;
}

void g_modulos::Trae_Todos(std::string_view datos) { llena(datos, false, false); }

// The profile's letters are ignored; the mark comes from `modulos` alone, and it is always
// included.
void g_modulos::Trae_Modulos_Usuario(std::string_view modulos, std::string_view /*modsperfil*/) {
  llena(modulos, true, true);
}

// siempreMarca keeps the mark column even when `modulos` is blank; comoSeLee copies the letter and
// the plain description as read, while otherwise the letter is converted to text and the versioned
// name is taken, a Null failing either one.
void g_modulos::llena(std::string_view modulos, bool siempreMarca, bool comoSeLee) {
  // The mark: the module's letter among the user's, without regard to case.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT cve_modulo, descripcion, descripcion || ' Version: ' || version AS nombre,"
      " strpos(upper($1), upper(cve_modulo)) > 0 AS marca FROM g_modulos ORDER BY cve_modulo",
      {std::string(modulos)}, db::CursorType::Static);
  // An empty catalogue returns before LlenaLista, so Arreglo keeps its earlier rows.
  if (rs.bof() && rs.eof()) return;
  std::vector<core::ColumnaLista> columnas;
  if (comoSeLee)
    columnas = {"cve_modulo", "descripcion"};
  else
    columnas = {{"cve_modulo", db::NullFails, [](std::string_view v) { return std::string(v); }},
                {"nombre", db::NullFails}};
  // For example, Trae_Todos("dm") gets three columns with True on the rows of D and M, while
  // Trae_Todos(" ") gets two, since the trimmed letters are empty.
  if (siempreMarca || !vb::Trim(modulos).empty()) columnas.push_back("marca");
  core::LlenaLista(*Arreglo(), rs, columnas);
}

bool g_modulos::Trae(std::string_view Clave) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM g_modulos WHERE cve_modulo = $1",
                                                         {std::string(Clave)}, db::CursorType::Static);
  if (rs.bof() && rs.eof()) return false;
  kColumnas.read(rs, *this);
  return true;
}

bool g_modulos::Verifica_Perfiles(std::string_view Clave) {
  // The letter anywhere in the profile's letters, without regard to case.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT 1 FROM g_perfiles WHERE strpos(modulos, $1::citext) > 0 LIMIT 1", {std::string(Clave)},
      db::CursorType::Static);
  // Any row means some profile names the letter; LIMIT 1 stops at the first one found.
  return !(rs.bof() && rs.eof());
}

void g_modulos::Guarda() {
  Publico::vg_Conexion->execute("INSERT INTO g_modulos (cve_modulo, descripcion, version) VALUES ($1, $2, $3)",
                                {Cve_Modulo, Descripcion, Version});
}

void g_modulos::actualiza() {
  Publico::vg_Conexion->execute("UPDATE g_modulos SET descripcion = $1, version = $2 WHERE cve_modulo = $3",
                                {Descripcion, Version, Cve_Modulo});
}

void g_modulos::elimina(std::string_view Clave) {
  // The profile check runs before the DELETE, so a module still named by a profile is left in
  // place.
  if (Verifica_Perfiles(Clave)) {
    forms::MsgBox("No se puede eliminar el registro porque existen Perfiles relacionados con este modulo",
                  forms::vbCritical | forms::vbOKOnly, "* Grupo Brimtal");
    return;
  }
  Publico::vg_Conexion->execute("DELETE FROM g_modulos WHERE cve_modulo = $1", {std::string(Clave)});
}
