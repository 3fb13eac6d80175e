#include "identification/v_cedulaclientes.h"

#include <exception>
#include <stdexcept>
#include <variant>
#include <vector>

#include "core/aviso.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/forms/desktop.h"
#include "platform/vb/strings.h"

namespace {

using V = V_CedulaClientes;

// ---- Reading.

// Every column a load reads, in table order (TipoFormato is never read): a Null text reads as
// "", a Null date as the no-date value.
const db::Columns<V> kLectura{
    {"numope", &V::Numope},
    {"tipocli", &V::TipoCli, db::NullAsEmpty},
    {"cvecli", &V::CveCli, db::NullAsEmpty},
    {"fecha", &V::Fecha, db::NullAs{vb::Date::noDate1980()}},
    {"nombre", &V::Nombre, db::NullAsEmpty},
    {"appat", &V::ApPat, db::NullAsEmpty},
    {"apmat", &V::ApMat, db::NullAsEmpty},
    {"razonsoc", &V::RazonSoc, db::NullAsEmpty},
    {"fechanac", &V::FechaNac, db::NullAs{vb::Date::noDate1980()}},
    {"lugarnac", &V::LugarNac, db::NullAsEmpty},
    {"paisnacim", &V::PaisNacim, db::NullAsEmpty},
    {"nacionalidad", &V::Nacionalidad, db::NullAsEmpty},
    {"statusmigra", &V::StatusMigra, db::NullAsEmpty},
    {"rfc", &V::RFC, db::NullAsEmpty},
    {"curp", &V::CURP, db::NullAsEmpty},
    {"idfiscal", &V::IDFiscal, db::NullAsEmpty},
    {"actividad", &V::Actividad, db::NullAsEmpty},
    {"tipodoc", &V::TipoDoc, db::NullAsEmpty},
    {"numfolio", &V::NumFolio, db::NullAsEmpty},
    {"autemisora", &V::AutEmisora, db::NullAsEmpty},
    {"fecha_const", &V::Fecha_Const, db::NullAs{vb::Date::noDate1980()}},
    {"calle", &V::Calle, db::NullAsEmpty},
    {"numext", &V::NumExt, db::NullAsEmpty},
    {"numint", &V::NumInt, db::NullAsEmpty},
    {"colonia", &V::Colonia, db::NullAsEmpty},
    {"delegacion", &V::Delegacion, db::NullAsEmpty},
    {"ciudad", &V::Ciudad, db::NullAsEmpty},
    {"estado", &V::Estado, db::NullAsEmpty},
    {"pais", &V::Pais, db::NullAsEmpty},
    {"cp", &V::CP, db::NullAsEmpty},
    {"telpart", &V::TelPart, db::NullAsEmpty},
    {"extension", &V::Extension, db::NullAsEmpty},
    {"telcel", &V::Telcel, db::NullAsEmpty},
    {"email", &V::Email, db::NullAsEmpty},
    {"identificacion", &V::Identificacion, db::NullAsEmpty},
    {"certificadocons", &V::CertificadoCons, db::NullAsEmpty},
    {"copiacurp", &V::CopiaCurp, db::NullAsEmpty},
    {"comprobante", &V::Comprobante, db::NullAsEmpty},
    {"copiarfc", &V::CopiaRfc, db::NullAsEmpty},
    {"otros", &V::Otros, db::NullAsEmpty},
    {"cedulasat", &V::CedulaSAT, db::NullAsEmpty},
    {"poderlegal", &V::PoderLegal, db::NullAsEmpty},
    {"otros_especifica", &V::Otros_Especifica, db::NullAsEmpty},
    {"beneficiario", &V::Beneficiario, db::NullAsEmpty},
    {"observaciones", &V::Observaciones, db::NullAsEmpty},
    {"motivosinrfc", &V::MotivoSinRFC, db::NullAsEmpty},
};

// The texts a load passes through the cleaner; RFC, CURP and Email are only trimmed, the key,
// the customer's key and the document flags stay as stored.
constexpr std::string V::*kLimpias[] = {
    &V::Nombre,     &V::ApPat,      &V::ApMat,       &V::RazonSoc,     &V::LugarNac,
    &V::PaisNacim,  &V::Nacionalidad, &V::StatusMigra, &V::IDFiscal,   &V::Actividad,
    &V::TipoDoc,    &V::NumFolio,   &V::AutEmisora,  &V::Calle,        &V::NumExt,
    &V::NumInt,     &V::Colonia,    &V::Delegacion,  &V::Ciudad,       &V::Estado,
    &V::Pais,       &V::CP,         &V::TelPart,     &V::Extension,    &V::Telcel,
    &V::Otros_Especifica, &V::Beneficiario, &V::Observaciones, &V::MotivoSinRFC,
};
constexpr std::string V::*kRecortadas[] = {&V::RFC, &V::CURP, &V::Email};
constexpr vb::Date V::*kFechas[] = {&V::Fecha, &V::FechaNac, &V::Fecha_Const};
constexpr std::string V::*kDocumentos[] = {&V::Identificacion, &V::CertificadoCons, &V::CopiaCurp, &V::Comprobante,
                                           &V::CopiaRfc,       &V::Otros,           &V::CedulaSAT, &V::PoderLegal};

// ---- Writing.

// How a value is written:
//   N  the plan number          Q  the format number
//   R  the text as held         T  the text trimmed
//   C  the text trimmed, then through Publico::LimpiaCadena
//   D  the date's day alone     -  not written
using Miembro = std::variant<std::int32_t V::*, std::int16_t V::*, std::string V::*, vb::Date V::*>;

struct Columna {
  const char* alta;    // the column as the insert names it
  const char* cambio;  // as an update names it
  Miembro miembro;
  char enAlta;          // the insert's encoding
  const char* enCambio;  // each update's encoding, in the order of kTiposCambio
};

// The kinds that have an update, in the order of the encodings in Columna::enCambio.
constexpr std::string_view kTiposCambio = "FVMABEPI";

// Every column in table order, as the insert writes it and as each kind's update does. An update
// writes every column that the windows of its kind let a person change on a stored row, by typing,
// ticking or refilling from the customer record ("Actualizar"), so that what a window shows after
// "Datos Actualizados..." is what the row holds; a column that only the insert writes (the key, the
// format, the customer's key, the record date, and what the kind's windows fix) keeps its first
// value.
//                                                                      F V M A B E P I
const Columna kEscritura[] = {
    {"Numope", "Numope", &V::Numope, 'N',                             "--------"},
    {"TipoCli", "TipoCli", &V::TipoCli, 'R',                          "--------"},
    {"TipoFormato", "TipoFormato", &V::TipoFormato, 'Q',              "--------"},
    {"CveCli", "CveCli", &V::CveCli, 'R',                             "--------"},
    {"Fecha", "Fecha", &V::Fecha, 'D',                                "--------"},
    {"Nombre", "Nombre", &V::Nombre, 'T',                             "TT-CC---"},
    {"ApPat", "ApPat", &V::ApPat, 'T',                                "TT-CC---"},
    {"ApMat", "ApMat", &V::ApMat, 'T',                                "TT-CC---"},
    {"RazonSoc", "RazonSoc", &V::RazonSoc, 'T',                       "TTTCCTT-"},
    {"FechaNac", "FechaNac", &V::FechaNac, 'D',                       "DDDDD---"},
    {"LugarNac", "LugarNac", &V::LugarNac, 'C',                       "---C----"},
    {"PaisNacim", "PaisNacim", &V::PaisNacim, 'C',                    "CCC-C---"},
    {"Nacionalidad", "Nacionalidad", &V::Nacionalidad, 'C',           "CC-CC---"},
    {"StatusMigra", "StatusMigra", &V::StatusMigra, 'C',              "---C----"},
    {"RFC", "RFC", &V::RFC, 'T',                                      "T-CCTTTT"},
    {"CURP", "CURP", &V::CURP, 'T',                                   "C--CT---"},
    {"IDFiscal", "IDFiscal", &V::IDFiscal, 'C',                       "--C-----"},
    {"Actividad", "Actividad", &V::Actividad, 'C',                    "CCCCC---"},
    {"TipoDoc", "Tipodoc", &V::TipoDoc, 'C',                          "CCCCC---"},
    {"NumFolio", "NumFolio", &V::NumFolio, 'C',                       "CCCCC--C"},
    {"AutEmisora", "AutEmisora", &V::AutEmisora, 'C',                 "CC-CC---"},
    {"Fecha_Const", "Fecha_Const", &V::Fecha_Const, 'D',              "--D--DD-"},
    {"Calle", "Calle", &V::Calle, 'C',                                "CCC-CCC-"},
    {"NumExt", "NumExt", &V::NumExt, 'C',                             "CCC-CCC-"},
    {"Numint", "Numint", &V::NumInt, 'T',                             "TTT-CCC-"},
    {"Colonia", "Colonia", &V::Colonia, 'C',                          "CCC-CCC-"},
    {"Delegacion", "Delegacion", &V::Delegacion, 'C',                 "CCC-CCC-"},
    {"Ciudad", "Ciudad", &V::Ciudad, 'C',                             "CCC-CCC-"},
    {"Estado", "Estado", &V::Estado, 'C',                             "CCC-CCC-"},
    {"Pais", "Pais", &V::Pais, 'C',                                   "CCC-CCC-"},
    {"CP", "CP", &V::CP, 'T',                                         "TTT-TTT-"},
    {"TelPart", "TelPart", &V::TelPart, 'T',                          "TTTTTTT-"},
    {"Extension", "Extension", &V::Extension, 'C',                    "CCCCCCC-"},
    {"Telcel", "Telcel", &V::Telcel, 'T',                             "TT--T---"},
    {"Email", "Email", &V::Email, 'T',                                "TTTTTTT-"},
    {"Identificacion", "Identificacion", &V::Identificacion, 'T',     "TT-TT---"},
    {"CertificadoCons", "CertificadoCons", &V::CertificadoCons, 'T',  "-T-T----"},
    {"CopiaCurp", "CopiaCurp", &V::CopiaCurp, 'T',                    "T--TT---"},
    {"Comprobante", "Comprobante", &V::Comprobante, 'T',              "TT-TT---"},
    {"CopiaRfc", "CopiaRFC", &V::CopiaRfc, 'T',                       "T--TT---"},
    {"Otros", "Otros", &V::Otros, 'T',                                "TT-TT---"},
    {"CedulaSAT", "CedulaSAT", &V::CedulaSAT, 'T',                    "---T----"},
    {"PoderLegal", "PoderLegal", &V::PoderLegal, 'T',                 "---T----"},
    {"Otros_Especifica", "Otros_Especifica", &V::Otros_Especifica, 'C', "CC-CC---"},
    {"Beneficiario", "Beneficiario", &V::Beneficiario, 'T',           "RRR--R--"},
    {"Observaciones", "Observaciones", &V::Observaciones, 'C',        "CC-CC---"},
    {"MotivoSinRFC", "MotivoSinRFC", &V::MotivoSinRFC, 'C',           "C--CC---"},
};

// The column of kEscritura that the insert names `alta`.
const Columna& columna(std::string_view alta) {
  for (const Columna& c : kEscritura)
    if (alta == c.alta) return c;
  throw std::logic_error("kEscritura sin " + std::string(alta));
}

// How the update of kind `tipo` writes column `c`; '-' not at all, or the kind has no update.
char enCambio(const Columna& c, std::string_view tipo) {
  const std::size_t i = tipo.size() == 1 ? kTiposCambio.find(tipo[0]) : std::string_view::npos;
  return i == std::string_view::npos ? '-' : c.enCambio[i];
}

// An RFC that a cleaning update stored without its dashes ("MESR750201AB1") with its dashes put
// back, as it was typed and as the RFC boxes take it ("MESR-750201-AB1"): the letters, the six
// digits of the date and at least three more, 12 or 13 characters in all. Anything else stays as
// it is.
std::string conGuiones(const std::string& rfc) {
  auto letra = [](char c) { return (c >= 'A' && c <= 'Z') || c == '&'; };
  auto digito = [](char c) { return c >= '0' && c <= '9'; };
  const std::size_t n = rfc.size();
  if (n != 12 && n != 13) return rfc;
  std::size_t letras = 0;
  while (letras < n && letra(rfc[letras])) ++letras;
  const std::size_t resto = letras + 6;
  if (resto + 3 > n) return rfc;
  for (std::size_t i = letras; i < resto; ++i)
    if (!digito(rfc[i])) return rfc;
  for (std::size_t i = resto; i < n; ++i)
    if (!letra(rfc[i]) && !digito(rfc[i])) return rfc;
  return rfc.substr(0, letras) + "-" + rfc.substr(letras, 6) + "-" + rfc.substr(resto);
}

// The value of `c` on `r` in encoding `codigo`.
vb::Variant valor(const V& r, const Columna& c, char codigo) {
  return std::visit(
      [&](auto miembro) -> vb::Variant {
        const auto& v = r.*miembro;
        using M = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<M, std::string>) {
          if (codigo == 'T') return vb::Trim(v);
          if (codigo == 'C') return Publico::LimpiaCadena(vb::Trim(v));
          return v;
        } else if constexpr (std::is_same_v<M, vb::Date>) {
          return v.dateOnly();
        } else {
          return v;
        }
      },
      c.miembro);
}

bool esUno(std::string_view tipo, std::initializer_list<std::string_view> tipos) {
  for (std::string_view t : tipos)
    if (tipo == t) return true;
  return false;
}

// The row of plan `numope` and kind `tipo` (the kind with case), as a forward-only result set.
db::Resultset fila(std::int32_t numope, std::string_view tipo, const char* columnas = "*") {
  return Publico::vg_Conexion->openResultset(std::string("SELECT ") + columnas +
                                                 " FROM v_cedulaclientes WHERE numope = $1 AND tipocli::text = $2",
                                             {numope, std::string(tipo)}, db::CursorType::ForwardOnly);
}

bool existe(std::int32_t numope, std::string_view tipo) {
  db::Resultset rs = fila(numope, tipo, "1");
  return !(rs.bof() && rs.eof());
}

}  // namespace

bool V_CedulaClientes::Trae(std::int32_t iNumOpe, std::string_view sTipoCli) {
  db::Resultset rs = fila(iNumOpe, sTipoCli);
  if (rs.bof() && rs.eof()) {
    V limpio;
    limpio.Numope = Numope;
    limpio.TipoCli = TipoCli;
    limpio.TipoFormato = TipoFormato;
    limpio.Fecha = limpio.FechaNac = limpio.Fecha_Const = vb::Date::noDate1980();
    for (auto documento : kDocumentos) limpio.*documento = "N";
    *this = std::move(limpio);
    return false;
  }
  kLectura.read(rs, *this);
  for (auto texto : kLimpias) this->*texto = Publico::LimpiaCadena(this->*texto);
  for (auto texto : kRecortadas) this->*texto = vb::Trim(this->*texto);
  for (auto fecha : kFechas) this->*fecha = (this->*fecha).dateOnly();
  // Where a later save stores the RFC cleaned (rows "A" and "M"), it reads back with its dashes:
  // an RFC left as it was passes the RFC box's check.
  if (enCambio(columna("RFC"), TipoCli) == 'C') RFC = conGuiones(RFC);
  return true;
}

db::Resultset V_CedulaClientes::lista(std::int32_t iNumOpe) {
  return Publico::vg_Conexion->openResultset("SELECT * FROM v_cedulaclientes WHERE numope = $1 ORDER BY numope, tipocli",
                                             {iNumOpe}, db::CursorType::Static);
}

bool V_CedulaClientes::elimina() {
  try {
    if (!existe(Numope, TipoCli)) {
      Publico::Aviso("La Cédula No Existe en la Base de Datos", forms::vbCritical);
      return false;
    }
    Publico::vg_Conexion->execute("DELETE FROM v_cedulaclientes WHERE numope = $1 AND tipocli::text = $2",
                                  {Numope, TipoCli});
    return true;
  } catch (const std::exception& error) {
    core::MuestraErrorOcurrido(error);
    return false;
  }
}

bool V_CedulaClientes::Guarda() {
  forms::Hourglass reloj;
  try {
    db::Connection& cn = *Publico::vg_Conexion;
    db::Transaction transaccion(cn);
    // The existence test locks the row until the write is done.
    const bool nueva = [&] {
      db::Resultset rs = cn.openResultset(
          "SELECT 1 FROM v_cedulaclientes WHERE numope = $1 AND tipocli::text = $2 FOR UPDATE", {Numope, TipoCli},
          db::CursorType::ForwardOnly);
      return rs.bof() && rs.eof();
    }();
    db::Params valores;
    std::string sql;
    if (nueva) {
      std::string columnas, marcas;
      for (const Columna& c : kEscritura) {
        valores.add(valor(*this, c, c.enAlta));
        columnas += std::string(columnas.empty() ? "" : ",") + c.alta;
        marcas += (marcas.empty() ? "$" : ",$") + std::to_string(valores.size());
      }
      sql = "INSERT INTO v_cedulaclientes (" + columnas + ") VALUES (" + marcas + ")";
    } else {
      // The kind's items in table order, Beneficiario right after Email for "F" and "V"; a kind
      // without an update has no items, and the database refuses the statement.
      const bool trasCorreo = TipoCli == "F" || TipoCli == "V";
      std::vector<const Columna*> orden;
      for (const Columna& c : kEscritura) {
        const std::string_view nombre = c.alta;
        if (nombre == "Beneficiario" && trasCorreo) continue;
        orden.push_back(&c);
        if (nombre == "Email" && trasCorreo) orden.push_back(&columna("Beneficiario"));
      }
      std::string items;
      for (const Columna* c : orden) {
        const char codigo = enCambio(*c, TipoCli);
        if (codigo == '-') continue;
        valores.add(valor(*this, *c, codigo));
        items += std::string(items.empty() ? "" : ", ") + c->cambio + " = $" + std::to_string(valores.size());
      }
      valores.add(Numope);
      valores.add(TipoCli);
      sql = "UPDATE v_cedulaclientes SET " + items + " WHERE numope = $" + std::to_string(valores.size() - 1) +
            " AND tipocli::text = $" + std::to_string(valores.size());
    }
    cn.execute(sql, valores);
    if (esUno(TipoCli, {"M", "E", "F", "V"}) && Beneficiario == "N")
      cn.execute("DELETE FROM v_cedulaclientes WHERE numope = $1 AND tipocli::text = 'B'", {Numope});
    transaccion.commit();
    return true;
  } catch (const std::exception& error) {
    core::MuestraErrorOcurrido(error);
    return false;
  }
}

bool V_CedulaClientes::Valida_Impresion(std::string_view sTipoCli) {
  const bool moral = esUno(sTipoCli, {"M", "E", "P", "I"});
  const bool fisica = esUno(sTipoCli, {"F", "V"});
  if (!moral && !fisica) return false;
  std::string beneficiario;
  {
    db::Resultset rs = fila(Numope, sTipoCli, "beneficiario");
    if (rs.bof() && rs.eof()) {
      if (fisica) Publico::Aviso("Hacen Falta Datos de la Persona Física. Imposible Imprimir", forms::vbCritical);
      return false;
    }
    beneficiario = Publico::ValidaNulo(rs.value(0));
  }
  if (moral) {
    if (!existe(Numope, "A")) {
      Publico::Aviso("Hacen Falta Datos del Apoderado Legal. Imposible Imprimir", forms::vbCritical);
      return false;
    }
    if (esUno(sTipoCli, {"P", "I"})) return true;
  }
  if (beneficiario == "S" && !existe(Numope, "B")) {
    Publico::Aviso("Debe Capturar la Información del Beneficiario. Imposible Imprimir", forms::vbCritical);
    return false;
  }
  return true;
}

bool V_CedulaClientes::ExisteComplemento(std::string_view sTipoCli) { return existe(Numope, sTipoCli); }

void V_CedulaClientes::Actualiza_Beneficiario(std::string_view sValor, std::string_view sTipoCli) {
  Publico::vg_Conexion->execute("UPDATE v_cedulaclientes SET beneficiario = $1 WHERE numope = $2 AND tipocli::text = $3",
                                {std::string(sValor), Numope, std::string(sTipoCli)});
}
