// The manuals' FTP client against the tests' FTP server (python3-pyftpdlib): the status texts
// in the caller's label, the pointer of the caller's window, folders, downloads, deletions and
// the end of a session.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/testing/driver.h"
#include "services/server_ftp.h"
#include "tests/support/ftp_peer.h"
#include "tests/support/vb_error.h"

namespace {

namespace fs = std::filesystem;
using zen::testing::FtpPeer;

class frm_descarga : public forms::Form {
 public:
  // The status label that the client writes its texts into.
  forms::Label Label4{this, "Label4"};
  frm_descarga() : Form("frm_descarga") { Label4.place(0, 0); }
};

// The client with a time limit a test can wait for.
class FtpConLimite : public ServerFTP {
 public:
  // Shortens the client's wait, so an unreachable host fails within 2 seconds.
  explicit FtpConLimite(long limiteMs) { limite_ = limiteMs; }
};

std::string contenido(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ClienteFtp : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name includes the process id and the test name, so parallel runs and separate
    // tests never share a folder.
    local_ = fs::temp_directory_path() / ("zen-serverftp-" + std::to_string(getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(local_);
    fs::create_directories(local_);
    servidor_.file("ManualesVelquor/Ventas.pdf", "%PDF ventas");
    servidor_.file("a/b/nota.txt", "nota");
    servidor_.file("a/viejo.txt", "viejo");
    // An empty folder for the directory deletion, next to the non-empty "b".
    fs::create_directories(servidor_.root() / "a/vacia");
  }
  void TearDown() override { fs::remove_all(local_); }

  // A client initialised on the window with the test server's account.
  void prepara(ServerFTP& ftp, const std::string& clave = FtpPeer::kPassword) {
    // Initialising with the window lets the client change that window's pointer; the server and
    // account are set afterwards.
    ftp.Inicializar(ventana_);
    ftp.Servidor(servidor_.server());
    ftp.Usuario(FtpPeer::kUser);
    ftp.password(clave);
  }
  const std::string& estado() const { return ventana_.Label4.Caption(); }

  forms::testing::Driver driver_;
  frm_descarga ventana_;
  FtpPeer servidor_;
  fs::path local_;
};

TEST_F(ClienteFtp, ASessionMovesDownloadsAndDeletesTellingEachStep) {
  ServerFTP ftp;
  prepara(ftp);
  EXPECT_TRUE(ftp.ConectarFtp(ventana_.Label4));
  EXPECT_EQ(estado(), "Conectado a: " + servidor_.server());
  EXPECT_EQ(ventana_.MousePointer(), forms::vbDefault);

  ftp.CambiarDirectorio("ManualesVelquor");  // no folder read yet: from the root
  EXPECT_EQ(ftp.GetDirectorioActual(), "/ManualesVelquor");
  ftp.ObtenerArchivo("Ventas.pdf", (local_ / "Ventas.pdf").string(), false);
  EXPECT_EQ(estado(), "Archivo descargado correctamente:");
  EXPECT_EQ(contenido(local_ / "Ventas.pdf"), "%PDF ventas");

  // SobreEscribir is the fail-if-exists switch: False replaces, True refuses.
  std::ofstream(local_ / "nota.txt") << "local";
  ftp.ObtenerArchivo("/a/b/nota.txt", (local_ / "nota.txt").string(), true);
  // A refused download names the remote path in the status and leaves the local file untouched.
  EXPECT_EQ(estado(), "Error al intentar descargar el fichero: /a/b/nota.txt");
  EXPECT_EQ(contenido(local_ / "nota.txt"), "local");
  ftp.ObtenerArchivo("/a/b/nota.txt", (local_ / "nota.txt").string(), false);
  EXPECT_EQ(contenido(local_ / "nota.txt"), "nota");

  struct Paso {
    std::string destino;
    std::string carpeta;
    std::string estado;  // the status after it
  } pasos[] = {
      {"../Subir un nivel", "/", "Archivo descargado correctamente:"},
      {"../Subir un nivel", "/", "Archivo descargado correctamente:"},  // at the root: nothing
      {"a", "/a", "Archivo descargado correctamente:"},
      {"b", "/a/b", "Archivo descargado correctamente:"},
      {"../Subir un nivel", "/a", "Archivo descargado correctamente:"},  // /a/b -> /a/
      {"no-existe", "/a", "Error al cambiar de directorio"},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.destino + " -> " + p.carpeta);
    ftp.CambiarDirectorio(p.destino);
    EXPECT_EQ(ftp.GetDirectorioActual(), p.carpeta);
    EXPECT_EQ(estado(), p.estado);
    EXPECT_EQ(ventana_.MousePointer(), forms::vbDefault);
  }

  // The relative name is resolved in the current folder, /a; the second attempt fails because the
  // file is already gone.
  ftp.EliminarArchivo("viejo.txt");
  EXPECT_FALSE(fs::exists(servidor_.root() / "a/viejo.txt"));
  ftp.EliminarArchivo("viejo.txt");
  EXPECT_EQ(estado(), "Error. No se pudo eliminar el archivo: viejo.txt");
  // The empty folder is removed, while "b", which still holds nota.txt, is refused.
  ftp.EliminarDirectorio("vacia");
  EXPECT_FALSE(fs::exists(servidor_.root() / "a/vacia"));
  ftp.EliminarDirectorio("b");  // not empty
  EXPECT_EQ(estado(), "Error. No se pudo eliminar el Directorio: b");

  ftp.Desconectar();
  EXPECT_EQ(estado(), "Desconectado de: " + servidor_.server());
  // The label is forgotten: nothing more is written into it, and nothing is closed twice.
  ftp.ObtenerArchivo("/a/b/nota.txt", (local_ / "otra.txt").string(), false);
  EXPECT_EQ(estado(), "Desconectado de: " + servidor_.server());
  EXPECT_FALSE(fs::exists(local_ / "otra.txt"));
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(ClienteFtp, AConnectionThatCannotBeMade) {
  // Without a password: the box, and nothing else.
  {
    ServerFTP ftp;
    // With an empty password the client shows only the box: the label's text and the window's
    // pointer keep the values set just before.
    prepara(ftp, "");
    ventana_.Label4.Caption("antes");
    ventana_.MousePointer(forms::vbArrow);
    driver_.answer(forms::vbOK);
    EXPECT_FALSE(ftp.ConectarFtp(ventana_.Label4));
    EXPECT_EQ(driver_.lastBox().prompt,
              "No se puede conectar. Verifique el Nombre de usuario, El nombre del Servidor y la contraseña que "
              "estén establecidas");
    EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
    EXPECT_EQ(driver_.lastBox().title, forms::kAppTitle);
    EXPECT_EQ(estado(), "antes");
    EXPECT_EQ(ventana_.MousePointer(), forms::vbArrow);
  }

  struct Caso {
    std::string nombre;
    std::string servidor;
    std::string clave;
  } casos[] = {
      {"nombre que no existe", "ftp.no-existe.invalid", FtpPeer::kPassword},
      {"clave equivocada", servidor_.server(), "otra"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The wait is shortened, so the unresolvable name fails quickly.
    FtpConLimite ftp(2000);
    prepara(ftp, c.clave);
    ftp.Servidor(c.servidor);
    EXPECT_FALSE(ftp.ConectarFtp(ventana_.Label4));
    EXPECT_EQ(estado(), "Error. Compruebe los datos del servidor Ftp sin son correctos");
    EXPECT_EQ(ventana_.MousePointer(), forms::vbDefault);
    // After a failed connection there is nothing to close.
    ftp.Desconectar();
    // Disconnecting after a failed connection writes its own error text to the label.
    EXPECT_EQ(estado(), "Error al desconectar");
  }
  // The only box is the one from the empty password; the failed connections report through the
  // label alone.
  EXPECT_EQ(driver_.boxes().size(), 1u);
}

TEST_F(ClienteFtp, AfterDisconnectingTheWindowIsForgottenUntilTheNextInitialisation) {
  ServerFTP ftp;
  prepara(ftp);
  ASSERT_TRUE(ftp.ConectarFtp(ventana_.Label4));
  ftp.Desconectar();
  // Once disconnected the client no longer holds the window, and using it raises VB error 91.
  EXPECT_VB_ERROR(ftp.CambiarDirectorio("a"), 91);
  // Initialising again gives the client the window back, and the same step then works.
  prepara(ftp);
  ASSERT_TRUE(ftp.ConectarFtp(ventana_.Label4));
  ftp.CambiarDirectorio("a");
  EXPECT_EQ(ftp.GetDirectorioActual(), "/a");
}

}  // namespace
