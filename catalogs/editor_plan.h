#pragma once
// The sale plan editor as the unit picker reaches it. The editor lives in the plan area, above
// this one: it installs its two entry points when the program starts (plan::RegistraVentanas).
// Until it does there is no editor to hand a unit to, and the picker takes nothing.
#include <functional>
#include <string>

namespace EditorPlan {

struct Enlace {
  // Writes the serial into the editor's serial field (txt_catalogos(6)); the editor then clears
  // its other unit fields.
  std::function<void(const std::string& serie)> EscribeSerie;
  // The editor's serial check (valida_numserie): True when it took the unit into the plan;
  // False after it has shown its own refusal.
  std::function<bool(std::string& serie)> ValidaSerie;
};

// Installs the editor's entry points; an empty Enlace removes them.
void Registra(Enlace enlace);
// True while both entry points are installed.
bool Existe();
// Hands the serial over: writes it into the editor, then runs the editor's check on it, and
// answers the check's result. False, doing nothing, when no editor is installed.
bool EntregaSerie(const std::string& serie);

}  // namespace EditorPlan
