/*
 * Keeps each installed opener in a function-local static Ranura built on first use, so Registra
 * and the Muestra calls reach the same slot whatever the start-up order; the Muestra calls forward
 * to Ranura::Abre.
 */
#include "delivery/ventanas_entrega.h"

#include <utility>

#include "core/ranura.h"

namespace VentanasEntrega {

namespace {

core::Ranura<AbrePase>& Pase() {
  static core::Ranura<AbrePase> instalada;
  return instalada;
}

core::Ranura<AbreDocumentos>& Documentos() {
  static core::Ranura<AbreDocumentos> instalada;
  return instalada;
}

}  // namespace

void Registra(AbrePase pase, AbreDocumentos documentos) {
  Pase().Registra(std::move(pase));
  Documentos().Registra(std::move(documentos));
}

bool MuestraPase(const PaseSalida& valores) { return Pase().Abre(valores); }

bool MuestraDocumentos(const DocumentosEntrega& valores) { return Documentos().Abre(valores); }

}  // namespace VentanasEntrega
