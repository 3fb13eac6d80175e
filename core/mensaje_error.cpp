/*
 * Builds the error boxes: the description is chosen by the exception's type, given a prefix, and
 * shown through Publico::Aviso with the requested icon.
 */
#include "core/mensaje_error.h"

#include "core/aviso.h"
#include "platform/db/error.h"

namespace core {

std::string DescripcionError(const std::exception& error) {
  // A db::Error is tested first and reports through description(); any other exception reports
  // through what().
  if (const auto* bd = dynamic_cast<const db::Error*>(&error)) return bd->description();
  return error.what();  // a vb::Error's what() is its description
}

void MuestraErrorOcurrido(const std::exception& error, int icono) {
  Publico::Aviso("Ocurrió el siguiente Error: " + DescripcionError(error), forms::vbOKOnly | icono);
}

}  // namespace core

namespace core {

void MuestraErrorGenerado(std::string_view descripcion) {
  Publico::Aviso("Se Generó el Siguiente Error: " + std::string(descripcion), forms::vbCritical);
}

// Takes a ready text rather than an exception.
void MuestraErrorSiguiente(std::string_view descripcion) {
  Publico::Aviso("Ocurrió el Siguiente Error: " + std::string(descripcion), forms::vbCritical);
}

}  // namespace core
