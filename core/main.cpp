#include "core/main.h"

#include "core/aviso.h"
#include "core/frm_inicio_ventas.h"
#include "core/ip_config.h"
#include "core/login_state.h"
#include "core/report_setup.h"
#include "platform/forms/forms.h"

void Main() {
  // Reports read through the shared connection and find their templates under the configured
  // reports root, whichever window runs them.
  core::setUpReports();

  // One address is kept: the first of the adapters the workstation reports.
  Publico::vg_IP = IpConfig::TraeDireccionesIP("+");
  if (const auto plus = Publico::vg_IP.find('+'); plus != std::string::npos) Publico::vg_IP.resize(plus);

  // The login replaces it with the chosen installation's file before reading it.
  Publico::vg_ArchivoConfig = "VELQUOR.CFG";

  auto& login = forms::instance<frm_inicio_ventas>();
  login.Show();
  if (login.List1.ListIndex() == -1) {
    forms::Unload(login);
    Publico::Aviso("Sistema no configurado");
  }
}
