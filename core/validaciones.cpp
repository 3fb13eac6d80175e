// The taxpayer id (RFC), e-mail and phone checks of Publico.
#include <array>
#include <vector>

#include "core/publico.h"
#include "core/aviso.h"
#include "platform/forms/msgbox.h"
#include "platform/vb/strings.h"

namespace Publico {
namespace {

bool esLetraRfc(char32_t c) { return (c >= U'A' && c <= U'Z') || c == U'&'; }
bool esDigito(char32_t c) { return c >= U'0' && c <= U'9'; }

// The characters of a UTF-8 text, one code point each.
std::vector<char32_t> caracteres(std::string_view texto) {
  std::vector<char32_t> out;
  for (std::int64_t i = 1; i <= vb::Len(texto); ++i) {
    const std::string c = vb::Mid(texto, i, 1);
    char32_t cp = 0;
    // Only ASCII characters matter to the rules; anything else stands as a character no rule accepts.
    cp = (c.size() == 1) ? static_cast<unsigned char>(c[0]) : char32_t{0xFFFD};
    out.push_back(cp);
  }
  return out;
}

bool formaRfcValida(const std::string& rfc) {
  const std::vector<char32_t> t = caracteres(rfc);
  const std::size_t n = t.size();
  if (n != 14 && n != 15) return false;
  // The letters up to the first dash.
  std::size_t i = 0;
  while (i < n && t[i] != U'-') {
    if (!esLetraRfc(t[i])) return false;
    ++i;
  }
  if (i == n) return false;  // no dash at all
  // Six digits AAMMDD after the dash.
  const std::size_t fecha = i + 1;
  if (n - fecha < 6) return false;
  for (std::size_t k = fecha; k < fecha + 6; ++k)
    if (!esDigito(t[k])) return false;
  auto dosDigitos = [&](std::size_t k) { return static_cast<int>((t[k] - U'0') * 10 + (t[k + 1] - U'0')); };
  const int aa = dosDigitos(fecha);
  const int mm = dosDigitos(fecha + 2);
  const int dd = dosDigitos(fecha + 4);
  if (mm < 1 || mm > 12) return false;
  static constexpr std::array<int, 12> kDiasMes = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int diasMes = kDiasMes[static_cast<std::size_t>(mm - 1)];
  if (mm == 2) {
    const int anio = aa <= 30 ? 2000 + aa : 1900 + aa;
    if (EsBisiesto(static_cast<std::int16_t>(anio))) diasMes = 29;
  }
  if (dd < 1 || dd > diasMes) return false;
  // A second dash, then at least three letters or digits to the end.
  const std::size_t guion = fecha + 6;
  if (guion >= n || t[guion] != U'-') return false;
  if (n - (guion + 1) < 3) return false;
  for (std::size_t k = guion + 1; k < n; ++k)
    if (!esLetraRfc(t[k]) && !esDigito(t[k])) return false;
  return true;
}

}  // namespace

bool ValidaRFC(const std::string& rfc) {
  bool valida = false;
  try {
    valida = formaRfcValida(rfc);
  } catch (const std::exception&) {
    valida = false;
  }
  if (!valida) Publico::Aviso("RFC Inválido, Verifique Formato (XXXX-AAMMDD-XXX)...", forms::vbCritical);
  return valida;
}

bool EsBisiesto(std::int16_t anio) {
  // 29 February rolls over to 1 March in a year without that day.
  return vb::Date::serial(anio, 2, 29).day() == 29;
}

bool ValidaCorreo(std::string_view correo) {
  return correo.find('.') != std::string_view::npos && correo.find('@') != std::string_view::npos;
}

bool ValidaTelefono(std::string& telefono, std::string_view etiqueta) {
  if (telefono.empty()) return true;
  telefono = vb::Replace(vb::Replace(vb::Trim(telefono), ",", "-"), ".", "-");
  const std::string nombre(etiqueta);
  const std::string incorrecto = "Teléfono " + nombre + " Incorrecto";
  const std::string corto = "El Teléfono " + nombre + " debe tener al menos 10 dígitos";
  const std::int64_t largo = vb::Len(telefono);
  if (largo == 10) {
    if (!vb::IsNumeric(vb::Variant(telefono))) {
      Publico::Aviso(incorrecto, forms::vbCritical);
      return false;
    }
  } else if (largo > 10) {
    const std::string primeros = vb::Left(telefono, 10);
    if (vb::Len(vb::Trim(primeros)) != 10 || !vb::IsNumeric(vb::Variant(primeros))) {
      Publico::Aviso(corto, forms::vbCritical);
      return false;
    }
  } else {
    Publico::Aviso(corto, forms::vbCritical);
    return false;
  }
  for (char d = '0'; d <= '9'; ++d) {
    if (telefono == std::string(10, d)) {
      Publico::Aviso(incorrecto + "...", forms::vbCritical);
      return false;
    }
  }
  return true;
}

}  // namespace Publico
