#include "plan/ventanas.h"

#include "customers/direccion_plan.h"
#include "plan/frm_cat_plan.h"
#include "platform/forms/forms.h"

namespace plan {

void RegistraVentanas() {
  // The alternative-address picker writes the chosen address into the editor's fields.
  DireccionPlan::Registra({
      .txt_catalogos = [](int indice, const std::string& texto) {
        forms::get<frm_cat_plan>().txt_catalogos[indice].Text(texto);
      },
      .Selec_Estado = [](const std::string& estado) { forms::get<frm_cat_plan>().Selec_Estado(estado); },
  });
}

}  // namespace plan
