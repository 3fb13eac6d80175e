#include "prospects/ventanas.h"

#include "core/ventanas_menu.h"
#include "platform/forms/forms.h"
#include "prospects/frm_agenda.h"
#include "prospects/frm_cat_prospecto.h"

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
  VentanasMenu::Registra("DM10", [] { forms::instance<frm_Agenda>().Show(); });
}

}  // namespace prospects
