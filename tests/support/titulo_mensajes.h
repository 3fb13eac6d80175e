#pragma once
// The title the program's windows give their message boxes, as the tests expect it (the driver's
// expectBox checks every box it expects against it).
#include <string_view>

namespace zen::testing {

inline constexpr std::string_view kTituloMensajes = "Velquor";

}  // namespace zen::testing
