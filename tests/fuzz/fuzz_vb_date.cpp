// The date parser behind IsDate and CDate: a text is a date exactly when CDate reads it, and the
// date CDate reads shows as a text that is read again as the same date.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/vb/date.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"
#include "platform/vb/variant.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const bool isDate = vb::IsDate(vb::Variant(text));
  vb::Date date;
  try {
    date = vb::CDate(vb::Variant(text));
  } catch (const vb::Error& e) {
    if (e.number() != vb::ErrorNumber::TypeMismatch || isDate) std::abort();
    return 0;
  }
  if (!isDate) std::abort();
  // The default text keeps whole seconds: read again it gives the same date at that second.
  const vb::Date again = vb::CDate(vb::Variant(date.toString()));
  if (again.toString() != date.toString()) std::abort();
  return 0;
}
