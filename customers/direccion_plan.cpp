/*
 * Keeps the single installed plan editor in a function-local static; Registra replaces it, and
 * Existe and Actual read it.
 */
#include "customers/direccion_plan.h"

#include <utility>

namespace DireccionPlan {
namespace {

Editor& instalado() {
  static Editor editor;
  return editor;
}

}  // namespace

void Registra(Editor editor) {
  if (!editor.txt_catalogos || !editor.Selec_Estado) editor = Editor{};
  instalado() = std::move(editor);
}

bool Existe() { return static_cast<bool>(instalado().txt_catalogos); }

const Editor& Actual() { return instalado(); }

}  // namespace DireccionPlan
