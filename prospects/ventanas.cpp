#include "prospects/ventanas.h"

#include "core/ventanas_menu.h"
#include "platform/forms/forms.h"
#include "prospects/editor_proceso.h"
#include "prospects/frm_agenda.h"
#include "prospects/frm_cat_prospecto.h"
#include "prospects/frm_procesos_prospeccion.h"

namespace prospects {

void RegistraVentanas() {
  VentanasMenu::Registra("DM06", [] {
    auto& lista = forms::instance<frm_cat_prospecto>();
    lista.sTitulo = "Catálogo de Prospectos";
    lista.Show();
  });
  VentanasMenu::Registra("DM09", [] {
    auto& lista = forms::instance<frm_cat_prospecto>();
    lista.sTitulo = "Administración de Prospectos";
    lista.lbl_Admon.Visible(true);  // loads the window, after the title
    lista.Show();
  });
  // The process editor, as the processes tab and the agenda open it.
  EditorProceso::Registra([](bool origen, std::int32_t proceso, std::int32_t prospecto, const std::string& nombre) {
    auto& editor = forms::instance<frm_Procesos_Prospeccion>();
    editor.OrigenCatalogo = origen;
    editor.iIDProceso = proceso;
    editor.iIDProspecto = prospecto;
    editor.lbl_prospecto.Caption(nombre);  // loads the window, after the three values
    editor.Show(forms::vbModal);
  });
  VentanasMenu::Registra("DM10", [] { forms::instance<frm_Agenda>().Show(); });
}

}  // namespace prospects
