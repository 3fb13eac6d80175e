// The serial rules of a used and of a new unit: any text passes or fails with a message, and a
// serial that passes is 17 characters with a model year the rules know. A serial the new unit's
// rule takes, the used unit's takes with the same year.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "catalogs/numero_serie.h"
#include "platform/vb/strings.h"

namespace {

void revisa(const NumeroSerie::Revision& revision, std::string_view serie) {
  if (revision.valida() != (revision.anio != 0)) std::abort();
  if (revision.valida() && (vb::Len(serie) != 17 || revision.anio < 1987 || revision.anio > 2016)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view serie(reinterpret_cast<const char*>(data), size);
  const NumeroSerie::Revision usada = NumeroSerie::RevisaUsada(serie);
  const NumeroSerie::Revision nueva = NumeroSerie::RevisaNueva(serie);
  revisa(usada, serie);
  revisa(nueva, serie);
  if (nueva.valida() && (!usada.valida() || usada.anio != nueva.anio)) std::abort();
  return 0;
}
