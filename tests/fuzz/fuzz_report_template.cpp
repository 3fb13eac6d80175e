// A report template, and the same text as a content text and as a condition: each is read or
// refused with the engine's Error, never anything else.
#include <cstdint>
#include <string_view>

#include "platform/report/error.h"
#include "platform/report/template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  try {
    report::Template::parse(input, "fuzz.rpt");
  } catch (const report::Error&) {
  }
  try {
    report::parseContent(input);
  } catch (const report::Error&) {
  }
  try {
    report::parseCondition(input);
  } catch (const report::Error&) {
  }
  return 0;
}
