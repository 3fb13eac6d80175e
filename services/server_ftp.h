#pragma once
// The FTP client of the online manuals window: one session with one server (net::FtpConnection,
// passive mode; `Servidor` may carry ":port", 21 otherwise), its folder changes, downloads and
// deletions. What happens is told as short status texts written into the label given to
// ConectarFtp; the window given to Inicializar shows the hourglass while the client connects or
// changes folder. Apart from ConectarFtp's result, success or failure reaches the caller only
// as a status text.
//
// The manuals window calls, for each download: Inicializar, the three properties, ConectarFtp,
// CambiarDirectorio, ObtenerArchivo, Desconectar. Desconectar drops the label and the window:
// the next session starts with Inicializar and ConectarFtp again.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/http.h"

namespace forms {
class Form;
class Label;
}  // namespace forms
namespace net {
class FtpConnection;
}

class ServerFTP {
 public:
  ServerFTP();
  ~ServerFTP();  // closes what is still open, quietly
  ServerFTP(const ServerFTP&) = delete;
  ServerFTP& operator=(const ServerFTP&) = delete;

  // Empty server, user or password: the box "No se puede conectar. Verifique el Nombre de
  // usuario, El nombre del Servidor y la contraseña que estén establecidas" and False, nothing
  // else touched. Otherwise keeps `ControlStatus`, tells "...Intentando conectar a: " + server,
  // and "Conectado a: " + server (True) or "Error. Compruebe los datos del servidor Ftp sin son
  // correctos" (False).
  bool ConectarFtp(forms::Label& ControlStatus);
  // Closes the session: "Desconectado de: " + server, or "Error al desconectar" when there was
  // none; then forgets the label and the window.
  void Desconectar();
  // The remote folder ("/a/b"), kept for CambiarDirectorio.
  std::string GetDirectorioActual();
  // Into `PathDirectorio` under the kept folder ("/" + name when none is kept), or one level up
  // for "../Subir un nivel" (nothing at the root). A refusal: "Error al cambiar de directorio"
  // ("." at its end going up).
  void CambiarDirectorio(const std::string& PathDirectorio);
  // "Archivo descargado correctamente:" or "Error al intentar descargar el fichero: " + remote.
  // With `SobreEscribir` an existing local file makes the download fail; without, it is replaced.
  void ObtenerArchivo(const std::string& ArchivoRemoto, const std::string& ArchivoLocal, bool SobreEscribir);
  // A refusal: "Error. No se pudo eliminar el archivo: " / "el Directorio: " + the name.
  void EliminarArchivo(const std::string& Archivo);
  void EliminarDirectorio(const std::string& Directorio);
  // The window whose pointer the client sets.
  void Inicializar(forms::Form& Formulario);

  const std::string& Usuario() const { return usuario_; }
  void Usuario(std::string vNewValue) { usuario_ = std::move(vNewValue); }
  const std::string& Servidor() const { return servidor_; }
  void Servidor(std::string vNewValue) { servidor_ = std::move(vNewValue); }
  const std::string& password() const { return password_; }
  void password(std::string vNewValue) { password_ = std::move(vNewValue); }
  // Kept for the caller; the transfers are binary whatever it holds.
  std::int32_t TipoTransferencia() const { return tipoTransferencia_; }
  void TipoTransferencia(std::int32_t NewData) { tipoTransferencia_ = NewData; }

 protected:
  // The time each command may take; 0: the installation's wait (net::waitLimitMs()). A test's
  // double may shorten it.
  long limite_ = 0;

 private:
  void MuestraMensaje(const std::string& texto);
  void Puntero(int forma);

  std::unique_ptr<net::FtpConnection> conexion_;
  std::string directorio_;
  std::string usuario_;
  std::string password_;
  std::string servidor_;
  std::int32_t tipoTransferencia_ = 0;
  forms::Form* formulario_ = nullptr;
  forms::Label* estado_ = nullptr;
};
