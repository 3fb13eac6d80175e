#include "core/reloj.h"

#include <ctime>

namespace core {

vb::Date Hoy() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return vb::Date::serial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace core
