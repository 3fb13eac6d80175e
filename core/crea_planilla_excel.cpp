#include "core/crea_planilla_excel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/aviso.h"
#include "core/g_empresas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "platform/db/connection.h"
#include "platform/forms/desktop.h"
#include "platform/forms/msgbox.h"
#include "platform/os/os.h"
#include "platform/vb/strings.h"

namespace CREA_PLANILLA_EXCEL {

namespace {

namespace fs = std::filesystem;

constexpr double kTamanoLetra = 8;
constexpr int kRenglonEncabezados = 5;
constexpr int kPrimerRenglonDatos = 6;
const char* const kSinInformacion = "No Existe Información Para Exportar";

// How the cells of a column are written.
enum class Clase {
  Plano,       // whole numbers and decimals of declared scale: the number as it is
  Formateado,  // other numbers and yes/no: the number to two decimals, "#,##0.00"
  Fecha,       // dates and date-times: the date, "dd/mm/yyyy"
  Hora,        // times of day: "hh:mm"
  Texto,       // texts: the text unchanged
  Otro,        // anything else: a number when its text is one, else the text
};

Clase claseDe(const db::Resultset& filas, int columna) {
  switch (filas.columnType(columna)) {
    case db::TypeCategory::Integer: return Clase::Plano;
    case db::TypeCategory::Decimal: return filas.columnScale(columna) ? Clase::Plano : Clase::Formateado;
    case db::TypeCategory::Float:
    case db::TypeCategory::Bit: return Clase::Formateado;
    case db::TypeCategory::Date:
    case db::TypeCategory::Timestamp: return Clase::Fecha;
    case db::TypeCategory::Time: return Clase::Hora;
    case db::TypeCategory::Text: return Clase::Texto;
    case db::TypeCategory::Binary:
    case db::TypeCategory::Other: break;
  }
  return Clase::Otro;
}

sheet::Style estiloDatos(Clase clase) {
  sheet::Style s;
  s.fontSize = kTamanoLetra;
  switch (clase) {
    case Clase::Formateado: s.numberFormat = "#,##0.00"; break;
    case Clase::Fecha: s.numberFormat = "dd/mm/yyyy"; break;
    case Clase::Hora: s.numberFormat = "hh:mm"; break;
    default: break;
  }
  return s;
}

sheet::Style estiloEncabezado(bool conBorde) {
  sheet::Style s;
  s.fontName = "Arial Black";
  s.fontSize = kTamanoLetra;
  s.fontColor = sheet::kBlack;
  s.border = conBorde;
  return s;
}

// The number a text formatted "#,##0.00" stands for; nothing when it is not a number.
std::optional<double> numeroDe(std::string texto) {
  std::erase(texto, ',');
  double valor = 0;
  const char* fin = texto.data() + texto.size();
  auto [p, ec] = std::from_chars(texto.data(), fin, valor);
  if (ec != std::errc() || p != fin || texto.empty()) return std::nullopt;
  return valor;
}

// The bytes as the database shows them ("\x00ff41").
std::string hexadecimal(const std::string& bytes) {
  static const char* const kDigitos = "0123456789abcdef";
  std::string out = "\\x";
  for (unsigned char c : bytes) {
    out += kDigitos[c >> 4];
    out += kDigitos[c & 0xF];
  }
  return out;
}

// The text of a number no cell can hold (NaN, infinities), as the database writes it.
std::optional<std::string> noFinito(const vb::Variant& valor) {
  if (valor.type() != vb::VarType::Double && valor.type() != vb::VarType::Single) return std::nullopt;
  const double d = valor.toDouble();
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  return std::nullopt;
}

void escribeCelda(sheet::Workbook& libro, int renglon, int columna, Clase clase, db::TypeCategory tipo,
                  const vb::Variant& valor) {
  if (valor.isNull() || valor.isEmpty()) return;
  if (auto texto = noFinito(valor)) {
    libro.text(renglon, columna, *texto, estiloDatos(Clase::Texto));
    return;
  }
  // A date or time column may hold a value that is no date ('infinity'): its text.
  if ((clase == Clase::Fecha || clase == Clase::Hora) && valor.type() != vb::VarType::Date) clase = Clase::Texto;
  const sheet::Style estilo = estiloDatos(clase);
  switch (clase) {
    case Clase::Plano:
      libro.number(renglon, columna, valor.toDouble(), estilo);
      return;
    case Clase::Formateado:
      if (auto n = numeroDe(vb::Format(valor, "#,##0.00"))) {
        libro.number(renglon, columna, *n, estilo);
        return;
      }
      break;
    case Clase::Fecha:
      libro.date(renglon, columna, valor.toDate().dateOnly(), estilo);
      return;
    case Clase::Hora: {
      const vb::Date momento = valor.toDate();
      libro.date(renglon, columna, vb::Date::fromSerial(momento.serial() - momento.dateOnly().serial()), estilo);
      return;
    }
    case Clase::Texto: break;
    case Clase::Otro:
      if (tipo == db::TypeCategory::Binary) {
        libro.text(renglon, columna, hexadecimal(valor.toString()), estiloDatos(Clase::Texto));
        return;
      }
      if (auto n = numeroDe(vb::Format(valor, "#,##0.00"))) {
        libro.number(renglon, columna, *n, estiloDatos(Clase::Formateado));
        return;
      }
      break;
  }
  libro.text(renglon, columna, valor.toString(), estiloDatos(Clase::Texto));
}

// The heading block: rows 1 to 5 of columns 1 to n in the heading font, row 5 bordered.
void Encabezado(sheet::Workbook& libro, int columnas, const std::vector<std::string>& encabezados,
                const std::string& titulo) {
  libro.title(titulo);
  const int ancho = std::max(columnas, 1);
  for (int renglon = 1; renglon <= kRenglonEncabezados; ++renglon)
    for (int c = 1; c <= ancho; ++c)
      libro.blank(renglon, c, estiloEncabezado(renglon == kRenglonEncabezados && c <= columnas));
  const sheet::Style estilo = estiloEncabezado(false);
  libro.text(1, 1, Publico::vg_Empresa->RazonSoc, estilo);
  libro.text(2, 1, titulo, estilo);
  libro.text(3, 1,
             "Fecha de Emisión: " + vb::Format(vb::Variant(Publico::vg_FechaServidor), "Long Date") + " " +
                 vb::Format(vb::Variant(forms::Now()), "hh:mm AM/PM"),
             estilo);
  for (int c = 1; c <= columnas; ++c)
    libro.text(kRenglonEncabezados, c, encabezados[static_cast<std::size_t>(c - 1)], estiloEncabezado(true));
}

// A file name made of the title: the characters a file name cannot hold become blanks, and a
// very long title is cut (at a whole character) to a name every file system takes.
std::string nombreDeArchivo(const std::string& titulo) {
  constexpr std::size_t kLargoMaximo = 150;  // bytes, with room for " (n).xlsx"
  std::string nombre;
  for (char c : titulo) nombre += (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos ||
                                   static_cast<unsigned char>(c) < 0x20)
                                      ? ' '
                                      : c;
  if (nombre.size() > kLargoMaximo) {
    std::size_t corte = kLargoMaximo;
    while (corte > 0 && (static_cast<unsigned char>(nombre[corte]) & 0xC0) == 0x80) --corte;
    nombre.resize(corte);
  }
  nombre = vb::Trim(nombre);
  while (!nombre.empty() && nombre.back() == '.') nombre.pop_back();
  if (!nombre.empty() && nombre.front() == '.') nombre.front() = ' ';  // not a hidden file
  nombre = vb::Trim(nombre);
  return nombre.empty() ? "Libro" : nombre;
}

// Keeps the workbook in the person's documents folder, under the title's name (with a number
// added when a file of that name is there), and opens it; without a program that opens it, says
// where it is. A workbook that cannot be written leaves nothing behind.
void GuardaYAbre(const sheet::Workbook& libro, const std::string& titulo) {
  const fs::path archivo = os::writeNewFile(os::documentsFolder(), nombreDeArchivo(titulo) + ".xlsx",
                                            [&](const fs::path& borrador) { libro.save(borrador); });
  if (!forms::OpenDocument(archivo.string(), "open"))
    Publico::Aviso("El libro se guardó en " + archivo.string() +
                       "\r\nNo hay en esta computadora un programa de hojas de cálculo que lo abra.",
                   forms::vbInformation);
}

// Reads `sql` on the shared connection into a workbook; nothing when the query returns no row.
std::optional<sheet::Workbook> LeeConsulta(const std::string& sql, const std::string& titulo) {
  db::Resultset filas = Publico::vg_Conexion->openResultset(sql);
  if (filas.eof()) {
    filas.close();
    return std::nullopt;
  }
  sheet::Workbook libro = Planilla(filas, titulo);
  filas.close();
  return libro;
}

}  // namespace

sheet::Workbook Planilla(db::Resultset& filas, const std::string& titulo) {
  sheet::Workbook libro;
  sheet::Style general;
  general.fontSize = kTamanoLetra;
  libro.sheetStyle(general);

  const int columnas = filas.columnCount();
  std::vector<std::string> encabezados;
  std::vector<Clase> clases;
  std::vector<db::TypeCategory> tipos;
  for (int c = 0; c < columnas; ++c) {
    encabezados.push_back(vb::UCase(filas.columnName(c)));
    clases.push_back(claseDe(filas, c));
    tipos.push_back(filas.columnType(c));
  }
  Encabezado(libro, columnas, encabezados, titulo);
  for (int renglon = kPrimerRenglonDatos; !filas.eof(); ++renglon) {
    if (renglon > sheet::kMaxRows)
      throw std::runtime_error("La consulta tiene más renglones de los que caben en una hoja (" +
                               std::to_string(sheet::kMaxRows - kPrimerRenglonDatos + 1) + ")");
    for (int c = 0; c < columnas; ++c) {
      const auto i = static_cast<std::size_t>(c);
      escribeCelda(libro, renglon, c + 1, clases[i], tipos[i], filas.value(c));
    }
    filas.moveNext();
  }
  return libro;
}

void ExportaConsulta(const std::string& sql, const std::string& titulo) {
  forms::Hourglass reloj;
  try {
    std::optional<sheet::Workbook> libro = LeeConsulta(sql, titulo);
    if (!libro) {
      Publico::Aviso(kSinInformacion, forms::vbInformation);
      return;
    }
    GuardaYAbre(*libro, titulo);
  } catch (const std::exception&) {
    Publico::Aviso("Verifique que Excel esté Instalado en esta Computadora!!", forms::vbCritical);
  }
}

void ExportaReporte(const std::string& sql, const std::string& titulo) {
  forms::Hourglass reloj;
  try {
    Publico::vg_Empresa->Trae(1);
    std::optional<sheet::Workbook> libro = LeeConsulta(sql, titulo);
    if (!libro) {
      Publico::Aviso(kSinInformacion, forms::vbInformation);
      return;
    }
    GuardaYAbre(*libro, titulo);
  } catch (const std::exception& e) {
    core::MuestraErrorOcurrido(e);
  }
}

}  // namespace CREA_PLANILLA_EXCEL
