#pragma once
// The login window: the installations of the working folder (one configuration file each), the
// user id and the password. Enter in the password box signs the user in: it reads the chosen
// installation's configuration, opens the shared connection, checks the user, renews and checks
// the account and the password, shows the notices of the day and opens the main window, which
// then owns the program. Escape closes the window, and with it the program.
#include <string>
#include <string_view>

#include "platform/forms/forms.h"
#include "platform/vb/date.h"

class g_usuarios;

class frm_inicio_ventas : public forms::Form {
 public:
  forms::Label Label2{this, "Label2", "ZENTROLIA"};
  forms::Label Label1{this, "Label1"};
  forms::Label Label3{this, "Label3", "Usuario:"};
  forms::TextBox txt_Usuario{this, "txt_Usuario"};
  forms::Label Label4{this, "Label4", "Contraseña:"};
  forms::TextBox txt_contraseña{this, "txt_contraseña"};
  forms::ListBox List1{this, "List1"};

  frm_inicio_ventas();

  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;

 private:
  // Lists the configuration files ("*.cfg", any case) of the working folder by the name before
  // their first "."; selects the first; hides the list when there is only one.
  void LlenaConfiguraciones();

  // The sign-in that Enter in the password box runs; every step's failure is dealt with here.
  void IniciaSesion();
  // The installation, the connection (mode 1 with the typed id and password; mode 2, on the
  // retry, with the installation's configured account), the server's date and the user. False
  // when the user does not exist; any other failure raises.
  bool Conecta(bool reintento, g_usuarios& usuario);
  // The version gate, the password, the user's status and the account's validity. False when
  // the sign-in stopped here (the program ending, or the window waiting for another attempt).
  bool Revisa(g_usuarios& usuario);
  // Renews the account's validity by the user's profile, which it returns.
  std::string RenuevaCuenta();
  // From the renewed user's notices to the first-login employee record. False when the sign-in
  // stopped here; failures raise.
  bool Valida(g_usuarios& usuario, const std::string& perfil);
  // Opens the main window and hands the program over to it.
  void AbrePrincipal(const g_usuarios& usuario);

  // The forced-update gate: True to go on; False, after sending the user to the download
  // address, when this program's version is not the published one and the user's profile is
  // not "01".
  void ValidaVersion(bool& encontrado);
  // The base address new versions are downloaded from.
  std::string TraeLigaVersion();

  // A failed attempt that leaves the window waiting: the connection closed and released, the
  // password box emptied; the user id kept or emptied; the focus on the box to type again.
  void TerminaIntento(bool limpiaUsuario);
};

namespace Ingreso {

// The profiles whose account runs to the year's end and whose password does not age: "01",
// "02", "05" and "06", compared exactly.
bool EsPerfilPrivilegiado(std::string_view perfil);
// The account validity a sign-in gives a privileged profile at the server's date `fecha`: 31
// December of its year, or 31 January of the next year when `fecha` falls in December. (Other
// profiles get the server's date and time plus 45 days.)
vb::Date VigenciaPrivilegiada(vb::Date fecha);

}  // namespace Ingreso
