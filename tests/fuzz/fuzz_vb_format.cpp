// vb::Format of one value with one pattern. The input is "<kind><value>\n<pattern>": kind t a
// text, n a Double (strtod), c a Currency, d a date (CDate of the text), i a Long, b a Boolean,
// z Null; any other first character makes the whole line a text. Format answers a text or
// raises vb::Error; nothing else.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/vb/currency.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"
#include "platform/vb/variant.h"

namespace {

vb::Variant valueOf(char kind, const std::string& text) {
  switch (kind) {
    case 'n': return vb::Variant(std::strtod(text.c_str(), nullptr));
    case 'c': {
      const auto amount = vb::Currency::parse(text);
      return amount ? vb::Variant(*amount) : vb::Variant(text);
    }
    case 'd': return vb::Variant(vb::CDate(vb::Variant(text)));
    case 'i': return vb::Variant(static_cast<std::int32_t>(std::strtol(text.c_str(), nullptr, 10)));
    case 'b': return vb::Variant(text == "1");
    case 'z': return vb::Variant(vb::Null);
    default: return vb::Variant(text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input.empty()) return 0;
  const auto newline = input.find('\n');
  const std::string_view head = input.substr(0, newline);
  const std::string_view pattern = newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1);
  const bool known = !head.empty() && std::string_view("tncdibz").find(head[0]) != std::string_view::npos;
  const char kind = known ? head[0] : 't';
  try {
    const vb::Variant value = valueOf(kind, std::string(known ? head.substr(1) : head));
    vb::Format(value, pattern);
  } catch (const vb::Error&) {
  }
  return 0;
}
