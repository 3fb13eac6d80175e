#include "catalogs/editor_plan.h"

#include <utility>

namespace EditorPlan {
namespace {

Enlace& enlace() {
  static Enlace instalado;
  return instalado;
}

}  // namespace

void Registra(Enlace nuevo) { enlace() = std::move(nuevo); }

bool Existe() { return enlace().EscribeSerie && enlace().ValidaSerie; }

bool EntregaSerie(const std::string& serie) {
  if (!Existe()) return false;
  // A copy: the editor may install other entry points while it works.
  const Enlace editor = enlace();
  editor.EscribeSerie(serie);
  std::string revisada = serie;
  return editor.ValidaSerie(revisada);
}

}  // namespace EditorPlan
