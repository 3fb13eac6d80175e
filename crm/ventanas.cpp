/*
 * Binds the menu codes DC06 to DC12 to the CRM catalogue windows and the activity-group template
 * window.
 */
#include "crm/ventanas.h"

#include "core/ventanas_menu.h"
#include "crm/frm_cat_crm.h"
#include "crm/frm_conf_grupoactividades.h"
#include "platform/forms/forms.h"

namespace crm {

void RegistraVentanas() {
  // forms::get runs only inside each lambda, when VentanasMenu calls it, so no window is made at
  // registration.
  VentanasMenu::Registra("DC06", [] { forms::get<frm_cat_motivos>().Show(); });
  VentanasMenu::Registra("DC07",
                         [] { forms::get<frm_cat_Actividades>().Show(); });
  VentanasMenu::Registra("DC08",
                         [] { forms::get<frm_cat_NivelInfluencia>().Show(); });
  VentanasMenu::Registra(
      "DC09", [] { forms::get<frm_cat_FuenteInformacion>().Show(); });
  VentanasMenu::Registra("DC10",
                         [] { forms::get<frm_cat_StatusProceso>().Show(); });
  VentanasMenu::Registra("DC11",
                         [] { forms::get<frm_cat_OtrasMarcas>().Show(); });
  VentanasMenu::Registra("DC12", [] { forms::get<frm_conf_GrupoActividades>().Show(); });
}

} // namespace crm
