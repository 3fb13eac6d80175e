/*
 * Implements the shared helpers: Null-tolerant readers of column values, text cleanup and code
 * extraction, byte-wise XOR scrambling of passwords, and the login's update call. The two
 * parameter look-ups only forward to Parametros.
 */
#include "core/publico.h"

#include "core/aviso.h"
#include "core/login_state.h"
#include "core/parametros.h"
#include "core/reloj.h"
#include "platform/db/connection.h"
#include "platform/forms/desktop.h"
#include "platform/forms/msgbox.h"
#include "platform/vb/strings.h"

namespace Publico {

std::string ValidaNulo(const vb::Variant& valor) {
  // Null and Empty both give the empty text, so a missing value reads the same as a blank one.
  if (valor.isNull() || valor.isEmpty()) return {};
  return valor.toString();
}

vb::Date ValidaNuloFecha(const vb::Variant& valor) {
  if (valor.isNull() || valor.isEmpty()) return core::Hoy();
  const std::string texto = valor.toString();
  // An empty text is caught before CDate and also gives today.
  if (texto.empty()) return core::Hoy();
  return vb::CDate(vb::Variant(texto)).dateOnly();
}

std::string LimpiaCadena(std::string_view texto) {
  // All the characters dropped are ASCII, so a byte never belongs to a longer UTF-8 character.
  static constexpr std::string_view kQuitados = "/<>?\\|*:'-\"_";
  std::string limpio;
  limpio.reserve(texto.size());
  for (char c : texto) {
    if (kQuitados.find(c) == std::string_view::npos) limpio += c;
  }
  return limpio;
}

std::string TraeCodigo(const std::string& texto) {
  if (texto.empty()) return {};
  std::int64_t guion = vb::InStr(texto, "-");
  // A text without "-" is treated as if the dash followed its last character. For "AB - desc"
  // InStr gives 4 and Left takes 2 characters, "AB"; "ABC" gets 4 as well and also gives "AB".
  if (guion == 0) guion = vb::Len(texto) + 1;
  if (guion < 2) return {};  // a text that starts with "-" has no code
  return vb::Left(texto, guion - 2);
}

std::string QuitaSeparador(std::string_view texto) { return vb::Replace(texto, "|", ""); }

std::string Encripta(std::string_view texto, std::string& clave) {
  const std::string bytesTexto = vb::toWindows1252(texto);
  // The empty text returns before the key is checked, so an empty key fails only with a non-empty
  // text.
  if (bytesTexto.empty()) return {};
  if (clave.empty()) throw vb::Error(vb::ErrorNumber::InvalidCall, "La clave de encriptación está vacía");
  while (vb::Len(clave) < static_cast<std::int64_t>(bytesTexto.size())) clave += clave;
  const std::string bytesClave = vb::toWindows1252(clave);
  std::string resultado(bytesTexto.size(), '\0');
  for (std::size_t i = 0; i < bytesTexto.size(); ++i)
    resultado[i] = static_cast<char>(static_cast<unsigned char>(bytesTexto[i]) ^
                                     static_cast<unsigned char>(bytesClave[i]));
  return vb::fromWindows1252(resultado);
}

std::string EncriptaPassword(std::string_view texto) {
  std::string clave(kClavePassword);
  return Encripta(texto, clave);
}

void EjecutaActualiza() {
  std::string mensaje;
  {
    // The inner block ends before the box, so the hourglass is gone and the result set released
    // while the message shows.
    forms::Hourglass reloj;
    db::Resultset rs = vg_Conexion->openResultset("SELECT p_mensaje FROM g_actualiza($1, $2, $3)",
                                                  {"P", vg_Usuario, ""}, db::CursorType::ForwardOnly);
    if (!rs.eof()) mensaje = ValidaNulo(rs.value(0));
  }
  if (!mensaje.empty()) Publico::Aviso(mensaje, forms::vbExclamation);
}

bool RequiereEmail() { return Parametros::RequiereEmail(); }

std::string TraeLigaSAT() { return Parametros::TraeLigaSAT(); }

}  // namespace Publico
