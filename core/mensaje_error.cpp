#include "core/mensaje_error.h"

#include "platform/db/error.h"
#include "platform/forms/forms.h"

namespace core {

std::string DescripcionError(const std::exception& error) {
  if (const auto* bd = dynamic_cast<const db::Error*>(&error)) return bd->description();
  return error.what();
}

void MuestraErrorOcurrido(const std::exception& error) {
  forms::MsgBox("Ocurrió el siguiente Error: " + DescripcionError(error), forms::vbCritical | forms::vbOKOnly,
                forms::kTituloMensajes);
}

}  // namespace core
