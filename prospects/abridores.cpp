#include <utility>

#include "prospects/editor_proceso.h"
#include "prospects/ventana_cotizaciones.h"

namespace EditorProceso {
namespace {
Abridor& Instalado() {
  static Abridor abridor;
  return abridor;
}
}  // namespace

void Registra(Abridor abridor) { Instalado() = std::move(abridor); }
bool Existe() { return static_cast<bool>(Instalado()); }
bool Muestra(bool OrigenCatalogo, std::int32_t iIDProceso, std::int32_t iIDProspecto, const std::string& nombre) {
  if (!Existe()) return false;
  Abridor abridor = Instalado();  // the editor may install another while it runs
  abridor(OrigenCatalogo, iIDProceso, iIDProspecto, nombre);
  return true;
}

}  // namespace EditorProceso

namespace VentanaCotizaciones {
namespace {
Abridor& Instalado() {
  static Abridor abridor;
  return abridor;
}
}  // namespace

void Registra(Abridor abridor) { Instalado() = std::move(abridor); }
bool Existe() { return static_cast<bool>(Instalado()); }
bool Muestra(std::int32_t iFolioProspecto, std::int32_t iIDProceso, const std::string& nombre) {
  if (!Existe()) return false;
  Abridor abridor = Instalado();
  abridor(iFolioProspecto, iIDProceso, nombre);
  return true;
}

}  // namespace VentanaCotizaciones
