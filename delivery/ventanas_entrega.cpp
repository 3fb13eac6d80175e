#include "delivery/ventanas_entrega.h"

#include <utility>

namespace VentanasEntrega {

namespace {

AbrePase& Pase() {
  static AbrePase abridor;
  return abridor;
}

AbreDocumentos& Documentos() {
  static AbreDocumentos abridor;
  return abridor;
}

}  // namespace

void Registra(AbrePase pase, AbreDocumentos documentos) {
  Pase() = std::move(pase);
  Documentos() = std::move(documentos);
}

bool MuestraPase(const PaseSalida& valores) {
  if (!Pase()) return false;
  AbrePase abridor = Pase();  // the window may install others while it is open
  abridor(valores);
  return true;
}

bool MuestraDocumentos(const DocumentosEntrega& valores) {
  if (!Documentos()) return false;
  AbreDocumentos abridor = Documentos();
  abridor(valores);
  return true;
}

}  // namespace VentanasEntrega
