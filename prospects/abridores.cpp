/*
 * Each of the two openers below lives in its own function-local static slot, built on first use.
 * Registra installs or replaces the opener, Existe reports whether one is installed, and Muestra
 * passes its arguments to the slot's Abre and returns what Abre returns. Nothing opens until some
 * caller has run Registra.
 */
#include <utility>

#include "core/ranura.h"
#include "prospects/editor_proceso.h"
#include "prospects/ventana_cotizaciones.h"

namespace EditorProceso {
namespace {
// A function-local static, so the slot exists whichever of Registra, Existe or Muestra runs first.
core::Ranura<Abridor>& Instalado() {
  static core::Ranura<Abridor> ranura;
  return ranura;
}
}  // namespace

void Registra(Abridor abridor) { Instalado().Registra(std::move(abridor)); }
bool Existe() { return Instalado().Existe(); }
bool Muestra(bool OrigenCatalogo, std::int32_t iIDProceso, std::int32_t iIDProspecto, const std::string& nombre) {
  return Instalado().Abre(OrigenCatalogo, iIDProceso, iIDProspecto, nombre);
}

}  // namespace EditorProceso

namespace VentanaCotizaciones {
namespace {
// A separate slot from the process editor's, so installing one opener never replaces the other.
core::Ranura<Abridor>& Instalado() {
  static core::Ranura<Abridor> ranura;
  return ranura;
}
}  // namespace

void Registra(Abridor abridor) { Instalado().Registra(std::move(abridor)); }
bool Existe() { return Instalado().Existe(); }
bool Muestra(std::int32_t iFolioProspecto, std::int32_t iIDProceso, const std::string& nombre) {
  return Instalado().Abre(iFolioProspecto, iIDProceso, nombre);
}

}  // namespace VentanaCotizaciones
