#pragma once
// How the area's lists open the review window (frm_cat_plan_cons) on one plan: the opener sets
// the window's Numope, NumSerie, vm_tipovta and vm_origen (the mode: "V" sales authorisation,
// "C" credit authorisation, "" consultation) and shows it modally; it returns when the window has
// closed. The window installs the opener at start-up (review::RegistraVentanas); until one is
// installed the lists open nothing.
#include <cstdint>
#include <functional>
#include <string>

namespace review::VentanaRevision {

struct Plan {
  std::int32_t Numope = 0;
  std::string NumSerie;
  std::string vm_tipovta;
  std::string vm_origen;
};

using Abridor = std::function<void(const Plan& plan)>;

// Installs the opener; an empty one removes it.
void Registra(Abridor abridor);
bool Existe();
// Shows the plan through the installed opener; False, doing nothing, when there is none.
bool Muestra(const Plan& plan);

}  // namespace review::VentanaRevision
