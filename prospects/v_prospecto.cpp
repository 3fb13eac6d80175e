/*
 * Maps v_prospecto rows to the record and back. Reading goes through kColumnas (column, member,
 * Null rule), and three dates are read by hand. Writing goes through ValoresGuardados: one list
 * feeds both the UPDATE and the INSERT, so column names and bound values stay in step, and the
 * insert adds fechaalta after profesio. The list methods build text rows into Arreglo, either
 * through traeLike's own helpers or through LlenaTres. Writes pass through core::Escribe with
 * MuestraErrorGenerado, except Actualiza_Tels, which catches its own errors.
 */
#include "prospects/v_prospecto.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "core/aviso.h"
#include "core/escritura.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/parametros.h"
#include "core/publico.h"
#include "core/reloj.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// Every column but the three dates a Null reads as today's date, which Trae reads on its own.
const db::Columns<v_prospecto> kColumnas{
    {"folio", &v_prospecto::Folio, db::NullAsZero},
    {"apellido_paterno", &v_prospecto::Apellido_Paterno, db::NullAsEmpty},
    {"apellido_materno", &v_prospecto::Apellido_Materno, db::NullAsEmpty},
    {"nombre_pila", &v_prospecto::Nombre_Pila, db::NullAsEmpty},
    {"n_nombre", &v_prospecto::N_Nombre, db::NullAsEmpty},
    {"compañia", &v_prospecto::Compañia, db::NullAsEmpty},
    {"clave_titulo", &v_prospecto::Clave_Titulo, db::NullAsEmpty},
    {"cargo", &v_prospecto::cargo, db::NullAsEmpty},
    {"sexo", &v_prospecto::sexo, db::NullAsEmpty},
    {"calle", &v_prospecto::Calle, db::NullAsEmpty},
    {"numext", &v_prospecto::NumExt, db::NullAsEmpty},
    {"colonia", &v_prospecto::Colonia, db::NullAsEmpty},
    {"delegacion", &v_prospecto::Delegacion, db::NullAsEmpty},
    {"ciudad", &v_prospecto::Ciudad, db::NullAsEmpty},
    {"cp", &v_prospecto::CP, db::NullAsEmpty},
    {"estado", &v_prospecto::Estado, db::NullAsEmpty},
    {"telefono1", &v_prospecto::Telefono1, db::NullAsEmpty},
    {"telefono2", &v_prospecto::Telefono2, db::NullAsEmpty},
    {"celular", &v_prospecto::Celular, db::NullAsEmpty},
    {"e_mail", &v_prospecto::E_Mail, db::NullAsEmpty},
    {"rfc", &v_prospecto::RFC, db::NullAsEmpty},
    {"calle_trabajo", &v_prospecto::Calle_Trabajo, db::NullAsEmpty},
    {"numext_trabajo", &v_prospecto::NumExt_Trabajo, db::NullAsEmpty},
    {"colonia_trabajo", &v_prospecto::Colonia_Trabajo, db::NullAsEmpty},
    {"delegacion_trabajo", &v_prospecto::Delegacion_Trabajo, db::NullAsEmpty},
    {"ciudad_trabajo", &v_prospecto::Ciudad_Trabajo, db::NullAsEmpty},
    {"cp_trabajo", &v_prospecto::CP_Trabajo, db::NullAsEmpty},
    {"estado_trabajo", &v_prospecto::Estado_Trabajo, db::NullAsEmpty},
    {"telefono1_trabajo", &v_prospecto::Telefono1_Trabajo, db::NullAsEmpty},
    {"telefono2_trabajo", &v_prospecto::Telefono2_Trabajo, db::NullAsEmpty},
    {"fax_trabajo", &v_prospecto::Fax_Trabajo, db::NullAsEmpty},
    {"e_mail_trabajo", &v_prospecto::E_mail_Trabajo, db::NullAsEmpty},
    {"c_promotor", &v_prospecto::C_Promotor, db::NullAsZero},
    {"c_sector", &v_prospecto::C_Sector, db::NullAsEmpty},
    {"c_status", &v_prospecto::C_Status, db::NullAsEmpty},
    {"idfuente", &v_prospecto::IDFuente, db::NullAsZero},
    {"profesio", &v_prospecto::profesio, db::NullAsEmpty},
    {"e_civil", &v_prospecto::e_civil, db::NullAsEmpty},
    {"nomconyu", &v_prospecto::nomconyu, db::NullAsEmpty},
    {"dato1", &v_prospecto::Dato1, db::NullAsEmpty},
    {"dato2", &v_prospecto::Dato2, db::NullAsEmpty},
    {"dato3", &v_prospecto::Dato3, db::NullAsEmpty},
    {"fechaactualizado", &v_prospecto::FechaActualizado, db::NullAs{vb::Date::noDate1980()}},
};

// The columns of v_prospecto, for the orderings lista accepts.
constexpr std::string_view kColumnasTabla[] = {
    "folio",           "apellido_paterno",   "apellido_materno", "nombre_pila",       "n_nombre",
    "compañia",        "clave_titulo",       "cargo",            "sexo",              "calle",
    "numext",          "colonia",            "delegacion",       "ciudad",            "cp",
    "estado",          "telefono1",          "telefono2",        "celular",           "e_mail",
    "rfc",             "calle_trabajo",      "numext_trabajo",   "colonia_trabajo",   "delegacion_trabajo",
    "ciudad_trabajo",  "cp_trabajo",         "estado_trabajo",   "telefono1_trabajo", "telefono2_trabajo",
    "fax_trabajo",     "e_mail_trabajo",     "c_promotor",       "c_sector",          "c_status",
    "idfuente",        "profesio",           "fechaalta",        "e_civil",           "fecha_nac",
    "nomconyu",        "fnac_cony",          "dato1",            "dato2",             "dato3",
    "fechaactualizado"};


// Shorthand for the cleaning Guarda applies to every free-text column.
std::string Limpia(const std::string& texto) { return Publico::LimpiaCadena(texto); }
// A searched name as the queries compare it.
std::string Busqueda(std::string_view texto) { return vb::UCase(Publico::LimpiaCadena(texto)); }

// Reads a possibly Null value as text through Publico::ValidaNulo.
std::string Texto(const vb::Variant& valor) { return Publico::ValidaNulo(valor); }

// One column written by Guarda: its name and the value bound to it.
struct Valor {
  // Each name is a string literal from ValoresGuardados, so the pointer stays valid for the whole
  // program.
  const char* columna;
  vb::Variant valor;
};

// The 44 columns the update writes, in the table's order, with the values Guarda writes.
std::vector<Valor> ValoresGuardados(const v_prospecto& p) {
  // The vector index fixes the parameter number, index + 1. apellido_paterno is $1 and
  // fechaactualizado is $44. sexo, C_Status, e_civil, the numbers and the dates are bound
  // uncleaned.
  return {
      {"apellido_paterno", Limpia(p.Apellido_Paterno)},
      {"apellido_materno", Limpia(p.Apellido_Materno)},
      {"nombre_pila", Limpia(p.Nombre_Pila)},
      {"n_nombre", Limpia(p.N_Nombre)},
      {"compañia", Limpia(p.Compañia)},
      {"clave_titulo", Limpia(p.Clave_Titulo)},
      {"cargo", Limpia(p.cargo)},
      {"sexo", p.sexo},
      {"calle", Limpia(p.Calle)},
      {"numext", Limpia(p.NumExt)},
      {"colonia", Limpia(p.Colonia)},
      {"delegacion", Limpia(p.Delegacion)},
      {"ciudad", Limpia(p.Ciudad)},
      {"cp", Limpia(p.CP)},
      {"estado", Limpia(p.Estado)},
      {"telefono1", Limpia(p.Telefono1)},
      {"telefono2", Limpia(p.Telefono2)},
      {"celular", Limpia(p.Celular)},
      {"e_mail", Limpia(p.E_Mail)},
      {"rfc", Limpia(p.RFC)},
      {"calle_trabajo", Limpia(p.Calle_Trabajo)},
      {"numext_trabajo", Limpia(p.NumExt_Trabajo)},
      {"colonia_trabajo", Limpia(p.Colonia_Trabajo)},
      {"delegacion_trabajo", Limpia(p.Delegacion_Trabajo)},
      {"ciudad_trabajo", Limpia(p.Ciudad_Trabajo)},
      {"cp_trabajo", Limpia(p.CP_Trabajo)},
      {"estado_trabajo", Limpia(p.Estado_Trabajo)},
      {"telefono1_trabajo", Limpia(p.Telefono1_Trabajo)},
      {"telefono2_trabajo", Limpia(p.Telefono2_Trabajo)},
      {"fax_trabajo", Limpia(p.Fax_Trabajo)},
      {"e_mail_trabajo", Limpia(p.E_mail_Trabajo)},
      {"c_promotor", p.C_Promotor},
      {"c_sector", Limpia(p.C_Sector)},
      {"c_status", p.C_Status},
      {"idfuente", p.IDFuente},
      {"profesio", Limpia(p.profesio)},
      {"e_civil", p.e_civil},
      {"fecha_nac", p.Fecha_Nac},
      {"nomconyu", Limpia(p.nomconyu)},
      {"fnac_cony", p.Fnac_Cony},
      {"dato1", Limpia(p.Dato1)},
      {"dato2", Limpia(p.Dato2)},
      {"dato3", Limpia(p.Dato3)},
      {"fechaactualizado", Publico::vg_FechaServidor},
  };
}

// The address column of the search list: "street number COL. colony", the colony part only for
// a colony that is not Null; empty when nothing but "COL." would show.
std::string Domicilio(const vb::Variant& calle, const vb::Variant& numero, const vb::Variant& colonia) {
  // Example: "REFORMA", "10" and colony "CENTRO" give "REFORMA 10  COL. CENTRO", with two blanks
  // before COL. If street and number are empty and the colony is "", the text trims to "COL." and
  // is cleared.
  const std::string parteColonia = colonia.isNull() ? std::string() : " COL. " + colonia.toString();
  std::string domicilio = Texto(calle) + " " + Texto(numero) + " " + parteColonia;
  if (vb::Trim(domicilio) == "COL.") domicilio.clear();
  return domicilio;
}

// The city column: "city, state"; empty when nothing but "," would show.
std::string CiudadEstado(const vb::Variant& ciudad, const vb::Variant& estado) {
  // Example: "PUEBLA" and "PUE" give "PUEBLA, PUE". Both empty give ", ", which trims to "," and
  // is cleared.
  std::string texto = Texto(ciudad) + ", " + Texto(estado);
  if (vb::Trim(texto) == ",") texto.clear();
  return texto;
}

std::string Numero(const vb::Variant& valor) {
  // A Null or Empty value reads as "0"; otherwise the number as text, so 15 gives "15".
  return valor.isNull() || valor.isEmpty() ? std::string("0") : std::to_string(valor.toLong());
}

}  // namespace

std::shared_ptr<forms::XArray> v_prospecto::Arreglo() {
  // The array is made lazily, like the process class's list.
  if (!arreglo_) arreglo_ = std::make_shared<forms::XArray>();
  return arreglo_;
}

// oAgente and the list are moved out, the record is reset to defaults, and then both are put back.
// This is how Trae's not-found path leaves them untouched.
void v_prospecto::Vacia() {
  const v_agente agente = std::move(oAgente);
  auto arreglo = std::move(arreglo_);
  *this = v_prospecto();
  // agente is const, so this line copies it back rather than moving.
  oAgente = agente;
  arreglo_ = std::move(arreglo);
}

bool v_prospecto::Trae(std::int32_t intFolio) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM v_prospecto WHERE folio = $1", {intFolio},
                                                         db::CursorType::ForwardOnly);
  // An empty result set means no prospect has this folio.
  if (rs.bof() && rs.eof()) {
    Vacia();
    FechaAlta = Publico::vg_FechaServidor;
    Fecha_Nac = Publico::vg_FechaServidor;
    Fnac_Cony = vb::Date::noDate1980();
    FechaActualizado = vb::Date::noDate1980();
    return false;
  }
  // Fills every mapped member, applying each column's Null rule.
  kColumnas.read(rs, *this);
  FechaAlta = Publico::ValidaNuloFecha(rs.value("fechaalta"));
  Fecha_Nac = Publico::ValidaNuloFecha(rs.value("fecha_nac"));
  Fnac_Cony = Publico::ValidaNuloFecha(rs.value("fnac_cony"));
  // kColumnas already applied the 01/01/1980 Null default; this drops the time part.
  FechaActualizado = FechaActualizado.dateOnly();
  return true;
}

bool v_prospecto::Guarda() {
  return core::Escribe(core::MuestraErrorGenerado, [&](db::Connection& cn) {
    // N_Nombre is rebuilt before ValoresGuardados reads it, so the new full name is the one
    // written.
    N_Nombre = Nombre_Pila + " " + Apellido_Paterno + " " + Apellido_Materno;
    if (Folio != 0) {
      std::vector<Valor> valores = ValoresGuardados(*this);
      std::string sql = "UPDATE v_prospecto SET ";
      db::Params parametros;
      // Builds "apellido_paterno = $1, …, fechaactualizado = $44". The WHERE below then binds
      // Folio as $45.
      for (std::size_t i = 0; i < valores.size(); ++i) {
        if (i > 0) sql += ", ";
        sql += std::string(valores[i].columna) + " = $" + std::to_string(i + 1);
        parametros.add(std::move(valores[i].valor));
      }
      sql += " WHERE folio = $" + std::to_string(valores.size() + 1);
      parametros.add(Folio);
      // One statement: a row that is gone (before or while saving) is told, never inserted again.
      if (cn.execute(sql, parametros) == 0) {
        core::MuestraErrorGenerado("El Prospecto " + std::to_string(Folio) + " No Existe");
        return false;
      }
      return true;
    }
    // C_Status is set before ValoresGuardados so the insert carries "P".
    C_Status = "P";
    std::vector<Valor> valores = ValoresGuardados(*this);
    // FechaAlta goes where the table has it, after the profession.
    for (std::size_t i = 0; i < valores.size(); ++i) {
      if (std::string_view(valores[i].columna) == "profesio") {
        valores.insert(valores.begin() + static_cast<std::ptrdiff_t>(i) + 1, Valor{"fechaalta", core::Hoy()});
        break;
      }
    }
    std::string columnas;
    std::string marcas;
    db::Params parametros;
    for (std::size_t i = 0; i < valores.size(); ++i) {
      if (i > 0) {
        columnas += ",";
        marcas += ",";
      }
      columnas += valores[i].columna;
      marcas += "$" + std::to_string(i + 1);
      parametros.add(std::move(valores[i].valor));
    }
    // folio is not listed, so the database gives it. The record keeps Folio 0.
    cn.execute("INSERT INTO v_prospecto(" + columnas + ") VALUES (" + marcas + ")", parametros);
    return true;
  });
}

db::Resultset v_prospecto::lista(std::string_view orden) {
  // Each item a column of the table, optionally followed by ASC or DESC.
  const std::optional<std::string> ordenSql = db::orderBy(orden, db::OrderForm::ColumnsWithDirection, kColumnasTabla);
  // orderBy accepts only names in kColumnasTabla, each with an optional direction. Anything else
  // throws before any query runs.
  if (!ordenSql)
    throw db::Error(db::ErrorKind::Usage, "No se puede ordenar la tabla v_prospecto por '" + std::string(orden) + "'");
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM v_prospecto ORDER BY " + *ordenSql, {},
                                                         db::CursorType::Static);
  // Moving to the last row and back fetches every row on the static cursor. This is skipped for an
  // empty set, which has no row to move to.
  if (!rs.eof()) {
    rs.moveLast();
    rs.moveFirst();
  }
  return rs;
}

bool v_prospecto::traeLike(std::string_view sNombre, std::string_view sApellidoPaterno,
                           std::string_view sApellidoMaterno, bool bDefault) {
  std::string sql;
  db::Params parametros;
  if (bDefault) {
    sql = "SELECT P.* FROM v_prospecto P INNER JOIN v_agente A ON P.dato2 = A.promotor"
          " WHERE A.nume = $1 AND P.dato2 <> '' AND P.c_promotor <> 0"
          " ORDER BY P.fechaalta DESC, P.apellido_paterno ASC LIMIT 30";
    // The current salesperson's number is bound as $1.
    parametros.add(Publico::vg_Agente);
  } else {
    // Each name's LIKE as the ILIKE of its text (the same comparison), which the trigram
    // indexes serve.
    sql = "SELECT * FROM v_prospecto WHERE nombre_pila::text ILIKE '%' || $1 || '%'"
          " AND apellido_paterno::text ILIKE '%' || $2 || '%'";
    // Each text is cleaned and upper-cased, so "juan" searches "%JUAN%". An empty text gives "%%",
    // which matches any name that is not Null.
    parametros.add(Busqueda(sNombre));
    parametros.add(Busqueda(sApellidoPaterno));
    // A blank maternal surname adds no third condition and binds only two parameters.
    if (!vb::Trim(sApellidoMaterno).empty()) {
      sql += " AND apellido_materno::text ILIKE '%' || $3 || '%'";
      parametros.add(Busqueda(sApellidoMaterno));
    }
    sql += " ORDER BY apellido_paterno, apellido_materno, nombre_pila";
  }
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql, parametros, db::CursorType::Static);
  // With no rows, Arreglo keeps its previous content.
  if (rs.bof() && rs.eof()) return false;

  // Read whole before the list changes, so that a failure leaves it as it was.
  forms::XArray filas(0, static_cast<int>(rs.rowCount()) - 1, 0, 4);
  // Column positions are resolved once, by name, before the loop. The default query's P.* carries
  // the same names.
  const int folio = db::requireColumn(rs, "folio");
  const int paterno = db::requireColumn(rs, "apellido_paterno");
  const int materno = db::requireColumn(rs, "apellido_materno");
  const int nombre = db::requireColumn(rs, "nombre_pila");
  const int calle = db::requireColumn(rs, "calle");
  const int numero = db::requireColumn(rs, "numext");
  const int colonia = db::requireColumn(rs, "colonia");
  const int ciudad = db::requireColumn(rs, "ciudad");
  const int estado = db::requireColumn(rs, "estado");
  const int promotor = db::requireColumn(rs, "c_promotor");
  // r and the cursor advance together, one array row per record.
  for (int r = 0; !rs.eof(); ++r, rs.moveNext()) {
    filas(r, 0) = Numero(rs.value(folio));
    // Example: "PEREZ LOPEZ JUAN"; a Null part leaves its blanks around an empty text.
    filas(r, 1) = Texto(rs.value(paterno)) + " " + Texto(rs.value(materno)) + " " + Texto(rs.value(nombre));
    filas(r, 2) = Domicilio(rs.value(calle), rs.value(numero), rs.value(colonia));
    filas(r, 3) = CiudadEstado(rs.value(ciudad), rs.value(estado));
    filas(r, 4) = Numero(rs.value(promotor));
  }
  *Arreglo() = std::move(filas);
  return true;
}

bool v_prospecto::ExisteProspecto(std::string_view sNombre, std::string_view sApellidoPaterno,
                                  std::string_view sApellidoMaterno) {
  // Matching uses exact equality on the cleaned, upper-cased texts. The inner join drops prospects
  // whose c_promotor matches no v_agente.nume.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT A.nombre FROM v_prospecto P JOIN v_agente A ON P.c_promotor = A.nume"
      " WHERE P.nombre_pila = $1 AND P.apellido_paterno = $2 AND P.apellido_materno = $3",
      {Busqueda(sNombre), Busqueda(sApellidoPaterno), Busqueda(sApellidoMaterno)}, db::CursorType::ForwardOnly);
  // Only the first row found is read; the query has no ORDER BY.
  if (rs.bof() && rs.eof()) return false;
  // The salesperson is reset first, so only Nombre carries a value from this query.
  oAgente = v_agente();
  oAgente.Nombre = Texto(rs.value(0));
  return true;
}

void v_prospecto::Actualiza_Status(std::string_view sStatus) {
  core::Escribe(core::MuestraErrorGenerado, [&](db::Connection& cn) {
    // The rows-changed count is not checked, so a missing Folio writes nothing and reports
    // nothing.
    cn.execute("UPDATE v_prospecto SET c_status = $1 WHERE folio = $2", {vb::UCase(sStatus), Folio});
    return true;
  });
}

bool v_prospecto::LlenaTres(db::Resultset& rs) {
  forms::XArray& arreglo = *Arreglo();
  // The list is emptied to zero rows and columns 0..2 before filling. A query with no rows
  // therefore leaves it empty and answers False.
  arreglo.ReDim(0, -1, 0, 2);
  const auto comoTexto = [](std::string_view valor) { return std::string(valor); };
  // folio reads a Null as 0 and is stored as text through comoTexto, so every element stays a
  // string.
  return core::LlenaLista(arreglo, rs,
                          {{"n_nombre", db::NullAsEmpty}, {"telefono1", db::NullAsEmpty},
                           {"folio", db::NullAsZero, comoTexto}}) > 0;
}

bool v_prospecto::ConsultaProspectos(std::string_view sNombre) {
  // Rows are limited to prospects whose c_promotor equals the current salesperson's number.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_prospecto WHERE n_nombre::text ILIKE '%' || $1 || '%' AND c_promotor = $2"
      " ORDER BY n_nombre",
      {Busqueda(sNombre), Publico::vg_Agente}, db::CursorType::ForwardOnly);
  return LlenaTres(rs);
}

bool v_prospecto::TraeProspectosAgenda(vb::Date dInicio, vb::Date dFinal) {
  // DISTINCT is needed because a prospect with several processes or agenda rows in the range would
  // otherwise join once per row.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT DISTINCT R.* FROM v_prospecto R"
      " INNER JOIN v_procesoprospeccion P ON R.folio = P.idprospecto"
      " INNER JOIN v_agenda A ON P.idproceso = A.idproceso"
      " WHERE P.idagente = $1 AND P.idstatusp <> 2 AND A.fechapro BETWEEN $2 AND $3"
      " ORDER BY R.n_nombre",
      {Publico::vg_Agente, dInicio.dateOnly(), dFinal.dateOnly()}, db::CursorType::ForwardOnly);
  return LlenaTres(rs);
}

void v_prospecto::Actualiza_Tels() {
  // This writes straight on the shared connection, without core::Escribe.
  try {
    Publico::vg_Conexion->execute("UPDATE v_prospecto SET telefono1 = $1, telefono2 = $2 WHERE folio = $3",
                                  {vb::Trim(Telefono1), vb::Trim(Telefono2), Folio});
  } catch (const forms::EndOfProcess&) {
    // forms::EndOfProcess is passed on unchanged; any other std::exception is shown and swallowed.
    throw;
  } catch (const std::exception& error) {
    core::MuestraErrorOcurrido(error);
  }
}

bool v_prospecto::Valida_Vigencia(std::int32_t iFolio) {
  // Trae's answer is ignored. A missing folio leaves FechaActualizado at 01/01/1980, and the days
  // are counted from that date.
  Trae(iFolio);
  const std::int16_t dias = Parametros::TraeDiasVigenciaProspecto();
  // Example: updated 10 days before the work date with a limit of 7 gives 10 > 7, so expired.
  // Exactly 7 days still passes.
  if (vb::DateDiff("d", FechaActualizado, Publico::vg_FechaServidor) > dias) {
    Publico::Aviso(
        "La Vigencia de Datos de este Prospecto Ya Expiró. Enviarlo Nuevamente desde ZUZED para poder usarlo",
        forms::vbCritical);
    return false;
  }
  return true;
}
