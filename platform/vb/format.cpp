#include "platform/vb/strings.h"

namespace vb {

std::string Format(const Variant& value, std::string_view pattern) {
  if (value.isNull()) return {};
  (void)pattern;
  return value.toString();
}

}  // namespace vb
