/*
 * Holds one FTP session for a window. ConectarFtp checks the three properties, keeps the status
 * label and opens net::FtpConnection. The folder, download and delete calls act on that connection
 * and report through MuestraMensaje. Desconectar closes it and drops the label and the window.
 * Inicializar must come before ConectarFtp and CambiarDirectorio, since Puntero raises vb::Error
 * 91 when no window is kept.
 */
#include "services/server_ftp.h"

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/msgbox.h"
#include "platform/net/error.h"
#include "platform/net/ftp.h"
#include "platform/vb/error.h"

ServerFTP::ServerFTP() = default;

ServerFTP::~ServerFTP() {
  try {
    if (conexion_) conexion_->close();
  } catch (...) {
    // The session ends with the server's own time-out.
  }
}

void ServerFTP::Inicializar(forms::Form& Formulario) { formulario_ = &Formulario; }

void ServerFTP::Puntero(int forma) {
  // The window dropped by Desconectar: as a pointer change on no object.
  if (!formulario_) throw vb::Error(static_cast<vb::ErrorNumber>(91), "Object variable or With block variable not set");
  formulario_->MousePointer(forma);
}

void ServerFTP::MuestraMensaje(const std::string& texto) {
  // With no label kept (before ConectarFtp or after Desconectar), messages are dropped.
  if (!estado_) return;
  try {
    estado_->Caption(texto);
  } catch (const std::exception&) {
    // A status text never fails its caller.
  }
}

bool ServerFTP::ConectarFtp(forms::Label& ControlStatus) {
  if (servidor_.empty() || usuario_.empty() || password_.empty()) {
    forms::MsgBox(
        "No se puede conectar. Verifique el Nombre de usuario, El nombre del Servidor y la contraseña que estén "
        "establecidas",
        forms::vbCritical);
    return false;
  }
  estado_ = &ControlStatus;
  MuestraMensaje("...Intentando conectar a: " + servidor_);
  Puntero(forms::vbHourglass);
  if (conexion_) conexion_->close();  // a new session in place of any earlier one
  conexion_.reset();
  // The kept folder is cleared, so a CambiarDirectorio before GetDirectorioActual builds from "":
  // "docs" gives "/docs".
  directorio_.clear();
  try {
    // On failure conexion_ stays empty, so later transfers report their own error text.
    conexion_ = std::make_unique<net::FtpConnection>(servidor_, usuario_, password_, limite_);
  } catch (const net::Error&) {
    MuestraMensaje("Error. Compruebe los datos del servidor Ftp sin son correctos");
    Puntero(forms::vbDefault);
    return false;
  }
  MuestraMensaje("Conectado a: " + servidor_);
  Puntero(forms::vbDefault);
  return true;
}

void ServerFTP::Desconectar() {
  if (!conexion_) {
    MuestraMensaje("Error al desconectar");
    return;
  }
  conexion_->close();
  conexion_.reset();
  // Told before the label is forgotten; the "Error al desconectar" path leaves the label and the
  // window in place.
  MuestraMensaje("Desconectado de: " + servidor_);
  estado_ = nullptr;
  formulario_ = nullptr;
}

std::string ServerFTP::GetDirectorioActual() {
  // directorio_ changes only here and in ConectarFtp; CambiarDirectorio does not update it, so
  // this must be called after each change before the next relative one.
  directorio_ = conexion_ ? conexion_->currentDirectory() : std::string();
  return directorio_;
}

void ServerFTP::CambiarDirectorio(const std::string& PathDirectorio) {
  const bool subir = PathDirectorio == "../Subir un nivel";
  if (directorio_ == "/" && subir) return;  // the root has no parent
  Puntero(forms::vbHourglass);
  // Going up keeps the text through the last "/": "/a/b" gives "/a/", "/a" gives "/", and a kept
  // folder without "/" gives "", which is sent as "/".
  const std::string nuevo =
      subir ? directorio_.substr(0, directorio_.rfind('/') == std::string::npos ? 0 : directorio_.rfind('/') + 1)
            : directorio_ + "/" + PathDirectorio;
  try {
    // A missing connection takes the refusal path and its message, and the pointer is still reset
    // after it.
    if (!conexion_) throw net::Error(net::ErrorKind::Address, "sin conexión");
    conexion_->changeDirectory(nuevo.empty() ? "/" : nuevo);
  } catch (const net::Error&) {
    MuestraMensaje(subir ? "Error al cambiar de directorio." : "Error al cambiar de directorio");
  }
  Puntero(forms::vbDefault);
}

void ServerFTP::ObtenerArchivo(const std::string& ArchivoRemoto, const std::string& ArchivoLocal,
                               bool SobreEscribir) {
  try {
    if (!conexion_) throw net::Error(net::ErrorKind::Address, "sin conexión");
    conexion_->download(ArchivoRemoto, ArchivoLocal, SobreEscribir);
    MuestraMensaje("Archivo descargado correctamente:");
  } catch (const net::Error&) {
    MuestraMensaje("Error al intentar descargar el fichero: " + ArchivoRemoto);
  }
}

void ServerFTP::EliminarArchivo(const std::string& Archivo) {
  try {
    if (!conexion_) throw net::Error(net::ErrorKind::Address, "sin conexión");
    conexion_->remove(Archivo);
  } catch (const net::Error&) {
    MuestraMensaje("Error. No se pudo eliminar el archivo: " + Archivo);
  }
}

void ServerFTP::EliminarDirectorio(const std::string& Directorio) {
  try {
    if (!conexion_) throw net::Error(net::ErrorKind::Address, "sin conexión");
    conexion_->removeDirectory(Directorio);
  } catch (const net::Error&) {
    MuestraMensaje("Error. No se pudo eliminar el Directorio: " + Directorio);
  }
}
