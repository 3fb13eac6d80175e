// The installation's configuration record: any bytes are read or refused with ConfigError, and
// every value the writer accepts reads back as written.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/confi_velquor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  try {
    ConfiVelquor::LeeRegistro(input);
  } catch (const ConfiVelquor::ConfigError&) {
  }
  try {
    if (ConfiVelquor::Desencripta(ConfiVelquor::Codifica(input)) != input) std::abort();
  } catch (const ConfiVelquor::ConfigError&) {
  }
  return 0;
}
