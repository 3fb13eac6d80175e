/*
 * Binds each catalogue menu code DC01 to DC05 to a callback that shows the window instance
 * forms::get returns for that window type.
 */
#include "catalogs/ventanas.h"

#include "catalogs/agentes.h"
#include "catalogs/catalogos_impresos.h"
#include "catalogs/frm_cat_presen_vent.h"
#include "catalogs/frm_listprecio.h"
#include "core/ventanas_menu.h"
#include "platform/forms/forms.h"

namespace catalogs {

void RegistraVentanas() {
  VentanasMenu::Registra("DC01", [] { forms::get<Agentes>().Show(); });
  VentanasMenu::Registra("DC02", [] { forms::get<Modelos>().Show(); });
  VentanasMenu::Registra("DC03", [] { forms::get<Colores>().Show(); });
  VentanasMenu::Registra("DC04", [] { forms::get<frm_cat_presen_vent>().Show(); });
  VentanasMenu::Registra("DC05", [] { forms::get<frm_ListPrecio>().Show(); });
}

}  // namespace catalogs
