#pragma once
// The serial-number (VIN) rules of a unit, apart from the records that show their boxes: the
// used-unit record (v_usadas) and the new-unit record (inventory's v_unidad) each answer the
// first failure with its box. Plain functions of the text, so that they can be checked alone.
#include <cstdint>
#include <string_view>

namespace NumeroSerie {

struct Revision {
  std::int16_t anio = 0;         // the model year, when the serial passes
  std::string_view falla;        // the message of the first failure; empty when it passes
  bool critica = false;          // the failure's box is critical (information otherwise)
  bool valida() const { return falla.empty(); }
};

// A used unit: 17 characters, the first 8 letters (no I, O, Q) or digits in either case, the
// last 5 digits, and a model-year letter or digit in position 10 (capitals only).
Revision RevisaUsada(std::string_view vin);

// A new unit (the North American VIN): at most 19 characters, the check digit in position 9
// (critical), then the rules of a used unit.
Revision RevisaNueva(std::string_view vin);

}  // namespace NumeroSerie
