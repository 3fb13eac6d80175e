#include "catalogs/numero_serie.h"

#include <array>
#include <string>

#include "platform/vb/strings.h"

namespace NumeroSerie {
namespace {

constexpr std::string_view kLongitud = "Número de Serie Incorrecto: La Referencia debe contener 17 letras y/o números";

// The value of one character in the check digit: capital letters and digits only, anything else
// is worth 0.
int ValorCaracter(std::string_view caracter) {
  static constexpr std::array<std::string_view, 10> kPorValor{"0",    "1AJ",  "2BKS", "3CLT", "4DMU",
                                                              "5ENV", "6FW",  "7GPX", "8HY",  "9RZ"};
  if (caracter.size() != 1) return 0;
  for (std::size_t valor = 0; valor < kPorValor.size(); ++valor)
    if (kPorValor[valor].find(caracter) != std::string_view::npos) return static_cast<int>(valor);
  return 0;
}

// The expected check digit: "0" to "9" or "X".
std::string DigitoVerificador(std::string_view serie) {
  // Positions 1 to 19: 8 down to 2, 10 for the eighth, 0 for the check digit itself, then 9 down.
  constexpr std::array<int, 19> kPesos{8, 7, 6, 5, 4, 3, 2, 10, 0, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  int suma = 0;
  const auto largo = vb::Len(serie);
  for (std::int64_t p = 1; p <= largo && p <= 19; ++p)
    suma += ValorCaracter(vb::Mid(serie, p, 1)) * kPesos[static_cast<std::size_t>(p - 1)];
  const int resto = suma % 11;
  return resto == 10 ? "X" : std::to_string(resto);
}

Revision falla(std::string_view mensaje, bool critica = false) { return Revision{0, mensaje, critica}; }

// The rules both kinds of unit share; the records word the failure of position 10 each its own way.
Revision Revisa(std::string_view vin, std::string_view fallaPosicion10) {
  const auto caracter = [&](int posicion) { return vb::Mid(vin, posicion, 1); };
  if (vb::Len(vin) != 17) return falla(kLongitud);
  // Letters and digits; I, O and Q are no part of a serial.
  constexpr std::string_view kPrimeras = "ABCDEFGHJKLMNPRSTUVWXYZ1234567890";
  for (int i = 1; i <= 8; ++i) {
    const std::string c = vb::UCase(caracter(i));
    if (c.size() != 1 || kPrimeras.find(c) == std::string_view::npos)
      return falla("Número de Serie Incorrecto: La Referencia es Incorrecta en las Primeras 8 letras y/números");
  }
  constexpr std::string_view kDigitos = "1234567890";
  for (int i = 13; i <= 17; ++i) {
    const std::string c = caracter(i);
    if (c.size() != 1 || kDigitos.find(c) == std::string_view::npos)
      return falla("Número de Serie Incorrecto: La Referencia es Incorrecta en los Ultimos Digitos");
  }
  // The model year of position 10: H to Y (no I, O, Q, U, Z) 1987 to 2000; A to G 2010 to 2016;
  // 1 to 9 2001 to 2009. Capitals only.
  constexpr std::string_view kCiclo1987 = "HJKLMNPRSTVWXY";
  constexpr std::string_view kCiclo2010 = "ABCDEFG";
  const std::string decimo = caracter(10);
  std::int16_t anio = 0;
  if (decimo.size() == 1) {
    const char c = decimo[0];
    if (const auto p = kCiclo1987.find(c); p != std::string_view::npos)
      anio = static_cast<std::int16_t>(1987 + p);
    else if (const auto q = kCiclo2010.find(c); q != std::string_view::npos)
      anio = static_cast<std::int16_t>(2010 + q);
    else if (c >= '1' && c <= '9')
      anio = static_cast<std::int16_t>(2000 + (c - '0'));
  }
  if (anio == 0) return falla(fallaPosicion10);
  return Revision{anio, {}, false};
}

}  // namespace

Revision RevisaUsada(std::string_view vin) {
  return Revisa(vin, "Número de Serie Incorrecto: La Referencia es Incorrecta en la posisicion 10");
}

Revision RevisaNueva(std::string_view vin) {
  if (vb::Len(vin) > 19) return falla(kLongitud);
  if (DigitoVerificador(vin) != vb::Mid(vin, 9, 1)) return falla("Número de Serie Incorrecto. Verificar...", true);
  return Revisa(vin, "Número de Serie Incorrecto: La Referencia es Incorrecta en la posición 10");
}

}  // namespace NumeroSerie
