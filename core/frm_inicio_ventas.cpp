/*
 * Signs a user in. Enter in the password box runs IniciaSesion, which calls Conecta, Revisa,
 * RenuevaCuenta, Valida and AbrePrincipal in that order. These steps share Publico::vg_Conexion,
 * vg_Usuario and vg_FechaServidor. The steps up to the renewal get one retry through the
 * installation's configured account, while a later failure ends the attempt. TerminaIntento
 * readies the window for another try, and the Ingreso functions hold the renewal rule used by
 * RenuevaCuenta.
 */
#include "core/frm_inicio_ventas.h"

#include <exception>

#include "core/aviso.h"
#include "core/confi_velquor.h"
#include "core/formas.h"
#include "core/frm_lista_notasver.h"
#include "core/frm_pass_caduco.h"
#include "core/frm_pass_cambio.h"
#include "core/frm_zentrolia.h"
#include "core/g_empresas.h"
#include "core/g_usuarios.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/parametros.h"
#include "core/publico.h"
#include "core/ventana_empleado.h"
#include "core/version.h"
#include "platform/db/connection.h"
#include "platform/forms/msgbox.h"
#include "platform/os/os.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"

namespace {

// The number an error carries: the runtime's error number, or the database's refusal number
// (0 for a failure that has none).
int NumeroDeError(const std::exception& e) {
  // The runtime's error number is narrowed to int so both kinds of error give the same type.
  if (const auto* error = dynamic_cast<const vb::Error*>(&e)) return static_cast<int>(error->number());
  if (const auto* error = dynamic_cast<const db::Error*>(&e)) return error->number();
  return 0;
}

// The windows the sign-in shows on its way; one left loaded by a failure is closed with it.
void CierraAvisos() {
  // This runs after Valida raised, which may happen after it has already shown one of these
  // windows. Only windows that are still loaded are closed.
  try {
    if (forms::isLoaded<frm_pass_caduco>()) forms::Unload(forms::instance<frm_pass_caduco>());
    if (forms::isLoaded<frm_pass_cambio>()) forms::Unload(forms::instance<frm_pass_cambio>());
    if (forms::isLoaded<frm_lista_notasver>()) forms::Unload(forms::instance<frm_lista_notasver>());
  } catch (const std::exception&) {
    // The window stays; the failure has already been reported.
  }
}

// A number of days in the default text form of a number ("9", "9.5").
std::string Dias(double dias) { return vb::CStr(vb::Variant(dias)); }

}  // namespace

namespace Ingreso {

bool EsPerfilPrivilegiado(std::string_view perfil) {
  // The match is exact, so " 01" or "1" is not a privileged profile.
  return perfil == "01" || perfil == "02" || perfil == "05" || perfil == "06";
}

vb::Date VigenciaPrivilegiada(vb::Date fecha) {
  // Only the month and year of fecha are used; its day and time of day play no part in the result.
  if (fecha.month() == 12) return vb::Date::serial(fecha.year() + 1, 1, 31);
  return vb::Date::serial(fecha.year(), 12, 31);
}

}  // namespace Ingreso

frm_inicio_ventas::frm_inicio_ventas() : Form("frm_inicio_ventas") {
  Caption("");
  // Lets Form_KeyDown see Escape whichever box has the focus.
  KeyPreview(true);
  Width(5700);
  Height(2700);
  grid(5, 3);

  Label2.Alignment(forms::vbCenter).FontSize(20).FontBold(true).ForeColor(0x8B4513).place(0, 0, 1, 3);
  Label1.Alignment(forms::vbRightJustify).place(1, 0, 1, 3);
  List1.place(2, 0, 1, 3);
  Label3.place(3, 0);
  txt_Usuario.MaxLength(8).place(3, 1, 1, 2);
  Label4.place(4, 0);
  txt_contraseña.MaxLength(16).PasswordChar("*").place(4, 1, 1, 2);

  // Each keystroke copies the id into vg_Usuario. Conecta and ValidaVersion read it from there,
  // and the queries right-trim it.
  txt_Usuario.Change = [this] { Publico::vg_Usuario = txt_Usuario.Text(); };
  // The sequence deals with its own failures; anything else is reported, never fatal.
  txt_contraseña.KeyPress = core::Protegido([this](int& keyAscii) {
    if (keyAscii != forms::vbKeyReturn) return;
    // The Enter key is swallowed before the sign-in runs.
    keyAscii = 0;
    IniciaSesion();
  });
}

void frm_inicio_ventas::Form_Load() {
  Label1.Caption("Rev. " + App::Version());
  Publico::CentraForma(*this);
  LlenaConfiguraciones();
}

void frm_inicio_ventas::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode == forms::vbKeyEscape) Unload();
}

void frm_inicio_ventas::LlenaConfiguraciones() {
  for (const auto& file : os::listFiles(os::currentFolder(), "*.cfg")) {
    const std::string name = file.filename().string();
    // The name up to the first dot is listed; for example, "Matriz.cfg" shows as "Matriz" and
    // "a.b.cfg" shows as "a". Conecta later adds ".CFG" to the chosen name.
    List1.AddItem(name.substr(0, name.find('.')));
  }
  if (List1.ListCount() > 0) List1.ListIndex(0);
  // With a single installation the list is hidden but still selected, so Conecta uses that
  // installation without the user choosing it.
  if (List1.ListCount() == 1) List1.Visible(false);
}

void frm_inicio_ventas::IniciaSesion() {
  g_usuarios usuario;

  // Up to the account's renewal a failure has shown the person nothing: a failure to reach the
  // database or the user, or to renew the account (a user whose own database role may not write
  // the user table), earns the one retry through the installation's configured account, which
  // runs the sequence again from the start.
  std::string perfil;
  // The first pass runs with reintento false. falla returns true only on that pass, so the loop
  // runs at most twice, and the second pass runs in connection mode 2.
  for (bool reintento = false;; reintento = true) {
    auto falla = [&](const std::exception& e) {
      if (!reintento) return true;
      // On the second pass the failure is shown with its number appended, and the attempt ends
      // with the id emptied.
      Publico::Aviso(core::DescripcionError(e) + " " + std::to_string(NumeroDeError(e)), forms::vbInformation);
      TerminaIntento(true);
      return false;
    };
    bool existe = false;
    try {
      existe = Conecta(reintento, usuario);
    } catch (const std::exception& e) {
      if (falla(e)) continue;
      return;
    }
    // An unknown user ends the attempt without a retry, even on the first pass.
    if (!existe) {
      Publico::Aviso("No existe el usuario indicado", forms::vbCritical);
      TerminaIntento(true);
      return;
    }
    bool sigue = false;
    try {
      sigue = Revisa(usuario);
    } catch (const std::exception& e) {
      // Failures inside Revisa are not retried; they end the attempt at once.
      core::MuestraErrorOcurrido(e);
      TerminaIntento(true);
      return;
    }
    // False means Revisa has already told the user and either left the window waiting or closed
    // it.
    if (!sigue) return;
    try {
      perfil = RenuevaCuenta();
      // break leaves the loop with perfil set. A failure in the renewal on the first pass
      // reconnects from scratch with the configured account and runs Conecta and Revisa again.
      break;
    } catch (const std::exception& e) {
      if (falla(e)) continue;
      return;
    }
  }

  // Later failures are reported once and end the attempt: nothing runs again.
  bool sigue = false;
  try {
    sigue = Valida(usuario, perfil);
  } catch (const std::exception& e) {
    // Any notice window Valida showed before it failed is closed before the error is reported.
    CierraAvisos();
    core::MuestraErrorOcurrido(e);
    TerminaIntento(true);
    return;
  }
  // False from Valida means it has already told the user and closed the window.
  if (sigue) AbrePrincipal(usuario);
}

bool frm_inicio_ventas::Conecta(bool reintento, g_usuarios& usuario) {
  using namespace ConfiVelquor;
  using Publico::vg_Usuario;

  // With nothing selected, vg_ArchivoConfig keeps the file named last, and only the focus moves to
  // the list.
  if (!List1.Text().empty()) {
    Publico::vg_ArchivoConfig = List1.Text() + ".CFG";
  } else if (List1.canTakeFocus()) {
    List1.SetFocus();
  }
  // A file that could not be read leaves the values of the last read, which are tried as they are.
  LeeConfiguracion();

  db::Connection& conexion = *Publico::vg_Conexion;
  // The connection is closed first, so each attempt and each retry starts from a fresh open.
  if (conexion.isOpen()) conexion.close();
  conexion.setConnectTimeout(120);
  if (!reintento) {
    Publico::vg_ModoConexion = 1;
    // In mode 1 the typed id and password are also the database login. A wrong password can
    // therefore fail here, which leads to the mode-2 retry where Revisa then refuses it.
    conexion.open(vg_DSN, vg_BaseDatos, vg_Usuario, txt_contraseña.Text());
  } else {
    // The configured account's database user is named like the data source.
    Publico::vg_ModoConexion = 2;
    conexion.open(vg_DSN, vg_BaseDatos, vg_DSN, vg_PasswordBD);
  }

  // The server's date is read before the user, and every later check compares against it rather
  // than the local clock.
  Publico::vg_FechaServidor = usuario.TraeFecha();
  return usuario.Trae(vg_Usuario);
}

bool frm_inicio_ventas::Revisa(g_usuarios& usuario) {
  using namespace Publico;

  bool encontrado = false;
  // The version gate runs before the password check. When it refuses, forms::End runs before any
  // password is compared.
  ValidaVersion(encontrado);
  if (!encontrado) forms::End();

  vg_Nivel = usuario.Nivel;

  if (usuario.password != EncriptaPassword(txt_contraseña.Text())) {
    Publico::Aviso("Contraseña Inválida...", forms::vbInformation);
    // A wrong password keeps the id for retyping. A blocked or expired account unloads the window
    // instead, and with it the program.
    TerminaIntento(false);
    return false;
  }
  if (usuario.Status != "A") {
    Publico::Aviso("Tu usuario esta bloqueado, consulta a soporte técnico", forms::vbInformation);
    Unload();
    return false;
  }
  // This check runs before RenuevaCuenta, so an account that has already expired is refused rather
  // than extended.
  if (usuario.Vigencia < vg_FechaServidor) {
    Publico::Aviso("Su Cuenta Ya Caducó, Consulte a Soporte Técnico...", forms::vbInformation);
    Unload();
    return false;
  }
  return true;
}

std::string frm_inicio_ventas::RenuevaCuenta() {
  // Every sign-in renews the account: to the year's end for the privileged profiles, 45 days
  // for the others.
  db::Connection& conexion = *Publico::vg_Conexion;
  // The id is right-trimmed for the queries, while g_usuarios::Trae receives vg_Usuario as typed.
  const std::string id = vb::RTrim(Publico::vg_Usuario);
  // The database's localtimestamp is read together with the profile, so the privileged end date
  // comes from the server's clock.
  db::Resultset rs = conexion.openResultset("SELECT perfil, localtimestamp AS fecha FROM g_paswor WHERE usuario = $1",
                                            {id}, db::CursorType::ForwardOnly);
  const std::string perfil = Publico::ValidaNulo(rs.value("perfil"));
  const vb::Date fecha = rs.value("fecha").toDate();
  rs.close();
  if (Ingreso::EsPerfilPrivilegiado(perfil)) {
    conexion.execute("UPDATE g_paswor SET vigencia = $1 WHERE usuario = $2", {Ingreso::VigenciaPrivilegiada(fecha), id});
  } else {
    // For other profiles the database computes the new validity itself as its own current
    // timestamp plus 45 days.
    conexion.execute("UPDATE g_paswor SET vigencia = localtimestamp + interval '45 days' WHERE usuario = $1", {id});
  }
  return perfil;
}

bool frm_inicio_ventas::Valida(g_usuarios& usuario, const std::string& perfil) {
  using namespace Publico;
  db::Connection& conexion = *vg_Conexion;
  const std::string id = vb::RTrim(vg_Usuario);

  // The user is reloaded so that Vigencia holds the date the renewal just wrote.
  usuario.Trae(vg_Usuario);

  // This is a difference of date serials including the time of day, so it can be fractional. For
  // example, 9.5 days is shown as "9.5 días".
  const double diasCuenta = usuario.Vigencia.serial() - vg_FechaServidor.serial();
  if (diasCuenta < 10) {
    auto& aviso = forms::get<frm_pass_caduco>();
    aviso.Etiqueta.Caption("Tu cuenta esta próxima a caducar, te quedan " + Dias(diasCuenta) +
                           " días. Comunícate a soporte técnico para tramitar la extensión de vigencia. Si tu "
                           "cuenta llega a caducar te harás acreedor a una penalización.");
    aviso.Show(forms::vbModal);
  }

  if (!Ingreso::EsPerfilPrivilegiado(perfil)) {
    // For profiles that are not privileged, fecalta serves as the password's expiry: a server date
    // past it refuses the sign-in.
    if (vg_FechaServidor > usuario.fecalta) {
      Publico::Aviso("Tu contraseña ya caducó, Consulte a soporte técnico...", forms::vbInformation);
      Unload();
      return false;
    }
    const double diasPassword = usuario.fecalta.serial() - vg_FechaServidor.serial();
    // For example, a fecalta 12 days ahead opens the change window with the id already filled in.
    if (diasPassword < 15) {
      auto& cambio = forms::get<frm_pass_cambio>();
      cambio.Etiqueta.Caption("Tu contraseña debe de ser cambiada, te quedan " + Dias(diasPassword) +
                              " días. Si tu contraseña llega a caducar te harás acreedor a una penalización.");
      cambio.txt_catalogos[0].Text(vg_Usuario);
      cambio.Show(forms::vbModal);
    }
  }

  EjecutaActualiza();

  bool hayNotas = false;
  {
    // Only the existence of a notice for module "D" still valid on the server's date is tested
    // here.
    db::Resultset rs = conexion.openResultset(
        "SELECT observaciones FROM g_notas_version WHERE modulo = 'D' AND vigencia >= $1", {vg_FechaServidor},
        db::CursorType::ForwardOnly);
    hayNotas = !rs.eof();
    rs.close();
  }
  if (hayNotas) forms::get<frm_lista_notasver>().Show(forms::vbModal);

  // Module rights are compared in upper case, so "d" also passes. This check comes only after the
  // renewal and the notices.
  if (usuario.modulos.empty() || vb::UCase(usuario.modulos).find('D') == std::string::npos) {
    Publico::Aviso("No tiene derechos para utilizar este Módulo..", forms::vbInformation);
    Unload();
    return false;
  }

  // A regular user without an employee record registers himself first.
  if (usuario.Invitado == "N") {
    db::Resultset rs = conexion.openResultset("SELECT clave FROM g_personal WHERE usuario = $1", {id},
                                              db::CursorType::ForwardOnly);
    const bool sinRegistro = rs.eof();
    rs.close();
    if (sinRegistro) VentanaEmpleado::Muestra(1, true);
  }
  return true;
}

void frm_inicio_ventas::AbrePrincipal(const g_usuarios& usuario) {
  auto& principal = forms::instance<frm_Zentrolia>();
  try {
    principal.Show();
  } catch (const std::exception& e) {
    core::MuestraErrorOcurrido(e);
    // When Show failed before the main window loaded, the login window stays for another attempt.
    // When the load had run, the sign-in goes on into the main window.
    if (!principal.isLoaded()) {
      TerminaIntento(true);
      return;
    }
    // Its load has run: the window is shown as it is, and the sign-in ends in it.
    try {
      if (!principal.isShown()) principal.Show();
    } catch (const std::exception& otro) {
      core::MuestraErrorOcurrido(otro);
    }
  }
  try {
    ConfiVelquor::LlenaImpresoras(principal.cbo_impresoras);
    Publico::vg_Empresa->Trae(1);
    // The caption is built from App::Major, App::Minor, the name of company record 1 and the
    // user's name.
    principal.Caption(" Modulo de Zentrolia - V. 1.9 Rev. " + std::to_string(App::Major) + "." +
                      std::to_string(App::Minor) + " - " + Publico::vg_Empresa->RazonSoc +
                      " Usuario: " + usuario.Nombre);
  } catch (const std::exception& e) {
    core::MuestraErrorOcurrido(e);
  }
  // The login window unloads here even when filling the printers or the caption failed.
  Unload();
}

void frm_inicio_ventas::ValidaVersion(bool& encontrado) {
  const std::string version = App::Version();
  // The check passes when this build's version equals the published version for module "D". When
  // they differ, only profile "01" may go on.
  if (version == Publico::vg_Empresa->traeVERSION("D")) {
    encontrado = true;
    return;
  }
  {
    db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT perfil FROM g_paswor WHERE usuario = $1",
                                                           {vb::RTrim(Publico::vg_Usuario)},
                                                           db::CursorType::ForwardOnly);
    const bool esAdministrador = !rs.eof() && Publico::ValidaNulo(rs.value("perfil")) == "01";
    rs.close();
    if (esAdministrador) {
      encontrado = true;
      return;
    }
  }
  Publico::Aviso("Existe una Nueva Versión de este Módulo, Favor de contactar a su Administrador " + version,
                 forms::vbCritical);
  // The download address is the base from Parametros followed by the executable's name.
  forms::OpenDocument(TraeLigaVersion() + std::string(App::EXEName), "Open");
  encontrado = false;
}

std::string frm_inicio_ventas::TraeLigaVersion() { return Parametros::TraeLigaVersion(); }

void frm_inicio_ventas::TerminaIntento(bool limpiaUsuario) {
  if (limpiaUsuario) txt_Usuario.Text("");
  // The connection is closed only when it exists, then released. Conecta opens the connection
  // again on the next attempt.
  if (Publico::vg_Conexion.exists()) Publico::vg_Conexion->close();
  Publico::vg_Conexion.reset();
  txt_contraseña.Text("");
  // The focus goes to the id box when it was emptied, and to the password box otherwise.
  forms::TextBox& caja = limpiaUsuario ? txt_Usuario : txt_contraseña;
  if (caja.canTakeFocus()) caja.SetFocus();
}
