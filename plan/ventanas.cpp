#include "plan/ventanas.h"

#include <string>

#include "catalogs/editor_plan.h"
#include "core/ventana_plan.h"
#include "core/ventanas_menu.h"
#include "customers/direccion_plan.h"
#include "plan/frm_cat_plan.h"
#include "platform/forms/forms.h"
#include "platform/vb/currency.h"

namespace plan {

void RegistraVentanas() {
  // The alternative-address picker writes the chosen address into the editor's fields.
  DireccionPlan::Registra({
      .txt_catalogos = [](int indice, const std::string& texto) {
        forms::get<frm_cat_plan>().txt_catalogos[indice].Text(texto);
      },
      .Selec_Estado = [](const std::string& estado) { forms::get<frm_cat_plan>().Selec_Estado(estado); },
  });
  // The unit picker hands its unit to the editor's serial check.
  EditorPlan::Registra({
      .EscribeSerie = [](const std::string& serie) { forms::get<frm_cat_plan>().txt_catalogos[6].Text(serie); },
      .ValidaSerie = [](std::string& serie) { return forms::get<frm_cat_plan>().valida_numserie(serie); },
  });
  // The main menu's plan capture, for the signed-in salesperson.
  VentanasMenu::Registra("DM02", [] {
    auto& editor = forms::instance<frm_cat_plan>();
    editor.Administra = false;
    editor.bAgente = true;
    editor.Show(forms::vbModal);
  });
  // "Modificar" of the plan administration: a prepared plan in administration mode.
  VentanaPlan::Registra([](std::int32_t numope) {
    auto& plano = forms::instance<frm_cat_plan>();
    plano.bAgente = false;
    plano.Administra = true;
    auto& editor = forms::get<frm_cat_plan>();
    editor.num_catalogos[0].Value(vb::Currency::fromInt(numope));
    if (!editor.Trae_plan(numope)) {
      editor.Unload();
      return;
    }
    editor.num_catalogos[0].Enabled(false);
    editor.Show(forms::vbModal);
  });
}

}  // namespace plan
