// The FTP connection against the tests' FTP server (python3-pyftpdlib): log-in, folders,
// downloads, deletions, and the failures of the way, each in time and without the password.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/net/ftp.h"
#include "tests/support/ftp_peer.h"
#include "tests/support/puertos_mudos.h"

namespace {

namespace fs = std::filesystem;
using zen::testing::FtpPeer;
using zen::testing::PuertoMudo;

// Reads the whole file as bytes; a file that cannot be opened gives an empty string, because the
// stream supplies no characters.
std::string contenido(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each test gets its own local folder named after the process id and the test name, so concurrent
// runs and reruns do not share files; the folder is emptied before and after the test.
class Ftp : public ::testing::Test {
 protected:
  void SetUp() override {
    local_ = fs::temp_directory_path() / ("zen-ftp-local-" + std::to_string(getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears whatever an earlier run with the same pid and test name left behind before creating
    // the folder.
    fs::remove_all(local_);
    fs::create_directories(local_);
  }
  void TearDown() override { fs::remove_all(local_); }

  // The local folder holds only these names.
  std::vector<std::string> nombresLocales() const {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(local_)) r.push_back(e.path().filename().string());
    // Sorted so that comparisons do not depend on the order of the directory listing.
    std::sort(r.begin(), r.end());
    return r;
  }

  FtpPeer servidor_;
  fs::path local_;
};

TEST_F(Ftp, LogsInMovesDownloadsDeletesAndRemovesAFolder) {
  servidor_.file("ManualesVelquor/Ventas.pdf", "%PDF manual de ventas");
  servidor_.file("ManualesVelquor/Viejo.pdf", "viejo");
  servidor_.file("a/b/nota.txt", "nota");
  fs::create_directories(servidor_.root() / "vacia");

  // The last argument is a limit in milliseconds, the same unit that the "1500 ms" reasons of the
  // unreachable-peer test name.
  net::FtpConnection ftp(servidor_.server(), FtpPeer::kUser, FtpPeer::kPassword, 5000);
  EXPECT_EQ(ftp.currentDirectory(), "/");
  EXPECT_EQ(ftp.address(), "ftp://127.0.0.1:" + std::to_string(servidor_.port()));

  struct Paso {
    std::string destino;
    std::string carpeta;
  } pasos[] = {
      {"ManualesVelquor", "/ManualesVelquor"}, {"/a/b", "/a/b"}, {"..", "/a"}, {"b/", "/a/b"},
      {"/a/", "/a"},                           {"//a//b", "/a/b"}, {"/", "/"},
  };
  // Relative, absolute, parent, trailing-slash and doubled-slash paths all come out as one
  // absolute form; for example, from /a/b the step ".." gives /a and "b/" then gives /a/b again.
  for (const Paso& p : pasos) {
    ftp.changeDirectory(p.destino);
    EXPECT_EQ(ftp.currentDirectory(), p.carpeta) << p.destino;
  }

  ftp.changeDirectory("ManualesVelquor");
  // With true, an existing local file is refused ("ya existe" in the next test); with false it is
  // replaced, as the next download shows.
  ftp.download("Ventas.pdf", local_ / "Ventas.pdf", true);
  EXPECT_EQ(contenido(local_ / "Ventas.pdf"), "%PDF manual de ventas");
  // An absolute remote path works whatever the current remote folder is.
  ftp.download("/a/b/nota.txt", local_ / "Ventas.pdf", false);  // replaces
  EXPECT_EQ(contenido(local_ / "Ventas.pdf"), "nota");

  ftp.remove("Viejo.pdf");
  EXPECT_FALSE(fs::exists(servidor_.root() / "ManualesVelquor/Viejo.pdf"));
  ftp.removeDirectory("/vacia");
  EXPECT_FALSE(fs::exists(servidor_.root() / "vacia"));
  // Two downloads left a single local file, because the second one overwrote the first.
  EXPECT_EQ(nombresLocales(), std::vector<std::string>{"Ventas.pdf"});

  ftp.close();
  // A second close raises no error; after close, any command throws net::Error.
  ftp.close();  // nothing twice
  EXPECT_FALSE(ftp.isOpen());
  EXPECT_THROW(ftp.changeDirectory("/a"), net::Error);
}

TEST_F(Ftp, RefusalsOfTheServerAndOfTheLocalFile) {
  servidor_.file("docs/manual.pdf", "uno");
  // A 200000-byte file whose download the test expects to be cut, which is reported as a Transport
  // error.
  servidor_.file("cortado.bin", std::string(200000, 'x'));
  // A local file that the "ya existe" case must leave with its content unchanged.
  std::ofstream(local_ / "manual.pdf") << "local";
  net::FtpConnection ftp(servidor_.server(), FtpPeer::kUser, FtpPeer::kPassword, 5000);
  struct Caso {
    std::string nombre;
    std::function<void()> orden;
    net::ErrorKind tipo;
    std::string razon;  // part of the reason
  } casos[] = {
      {"carpeta inexistente", [&] { ftp.changeDirectory("no-existe"); }, net::ErrorKind::Refused,
       "rechazó la carpeta /no-existe"},
      {"archivo inexistente", [&] { ftp.download("/docs/otro.pdf", local_ / "otro.pdf", false); },
       net::ErrorKind::Refused, "rechazó el archivo /docs/otro.pdf"},
      {"ya existe", [&] { ftp.download("/docs/manual.pdf", local_ / "manual.pdf", true); }, net::ErrorKind::Local,
       "ya existe"},
      {"transferencia cortada", [&] { ftp.download("cortado.bin", local_ / "cortado.bin", false); },
       net::ErrorKind::Transport, "No se pudo comunicar con ftp://127.0.0.1"},
      {"borrar inexistente", [&] { ftp.remove("/docs/otro.pdf"); }, net::ErrorKind::Refused,
       "borrar el archivo /docs/otro.pdf"},
      {"carpeta no vacía", [&] { ftp.removeDirectory("/docs"); }, net::ErrorKind::Refused,
       "borrar la carpeta /docs"},
  };
  // Each case checks the kind of the error, a part of its reason, and that the password never
  // appears in the text.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    try {
      c.orden();
      ADD_FAILURE() << "no error";
    } catch (const net::Error& e) {
      EXPECT_EQ(e.kind(), c.tipo) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.razon), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).find(FtpPeer::kPassword), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(ftp.currentDirectory(), "/") << "a refused folder leaves the current one";
  EXPECT_EQ(contenido(local_ / "manual.pdf"), "local");
  // A cut transfer leaves no partial local file.
  EXPECT_EQ(nombresLocales(), std::vector<std::string>{"manual.pdf"}) << "nothing left of a cut transfer";
  ftp.changeDirectory("docs");  // the session goes on after the refusals
  EXPECT_EQ(ftp.currentDirectory(), "/docs");
}

TEST_F(Ftp, APeerThatCannotBeReachedFailsInTimeWithoutThePassword) {
  std::string cerrado;
  {
    FtpPeer efimero;
    cerrado = efimero.server();
  }
  PuertoMudo mudo;
  const std::string clave = "clave-muy-secreta";
  struct Caso {
    std::string nombre;
    std::string servidor;
    std::string clave;
    net::ErrorKind tipo;
    std::string razon;
  } casos[] = {
      {"clave equivocada", servidor_.server(), "otra-clave", net::ErrorKind::Refused,
       "rechazó el acceso del usuario zentrolia"},
      {"puerto cerrado", cerrado, clave, net::ErrorKind::Transport, "No se pudo comunicar con ftp://" + cerrado},
      {"servidor mudo", "127.0.0.1:" + std::to_string(mudo.port()), clave, net::ErrorKind::Timeout,
       "No hubo respuesta de ftp://127.0.0.1:" + std::to_string(mudo.port()) + " en 1500 ms"},
      {"sin servidor", "", clave, net::ErrorKind::Address, "No se indicó el servidor FTP"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto inicio = std::chrono::steady_clock::now();
    try {
      // The 1500 ms limit is the one named in the silent server's reason, and it keeps each case
      // under the 10 s bound checked below.
      net::FtpConnection ftp(c.servidor, FtpPeer::kUser, c.clave, 1500);
      ADD_FAILURE() << "connected";
    } catch (const net::Error& e) {
      EXPECT_EQ(e.kind(), c.tipo) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.razon), std::string::npos) << e.what();
      // Whichever password was used, wrong or right, it must not appear in the message.
      EXPECT_EQ(std::string(e.what()).find(c.clave), std::string::npos) << e.what();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(10));
  }
}

}  // namespace
