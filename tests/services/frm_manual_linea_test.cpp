// The online manuals window: the published manuals of the module, a manual fetched from the
// tests' FTP server (python3-pyftpdlib) into "Manuales" under the current folder and opened, the
// failures of a fetch, and the transfer animation.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "services/frm_manual_linea.h"
#include "tests/support/desk.h"
#include "tests/support/ftp_peer.h"
#include "tests/support/puertos_mudos.h"

namespace {

namespace fs = std::filesystem;
using zen::testing::FtpPeer;

const std::string kAlCargar =
    "Se realizará la conexión al servidor de manuales, este proceso puede tardar algunos minutos";
const std::string kFallaCarga =
    "No se pudo realizar la conexión al servidor de manuales, favor de intentar mas tarde";

std::string contenido(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// An animated GIF of 1x1 pixel whose frames last `retardos` hundredths of a second each.
std::string gifAnimado(const std::vector<int>& retardos) {
  std::string b("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13);
  b += std::string("\xFF\xFF\xFF\x00\x00\x00", 6);  // two colours, the last one black
  for (int r : retardos) {
    b += std::string("\x21\xF9\x04\x00", 4);
    b += static_cast<char>(r % 256);
    b += static_cast<char>(r / 256);
    b += std::string("\x00\x00", 2);
    b += std::string("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
    b += std::string("\x02\x02\x44\x01\x00", 5);
  }
  return b + "\x3B";
}

class ManualesEnLinea : public zen::testing::Desk {
 protected:
  void SetUp() override {
    Desk::SetUp();
    carpeta_ = fs::temp_directory_path() / ("zen-manuales-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
    driver_.setCurrentFolder(carpeta_.string());
    sql("INSERT INTO bd_corporativo.g_manuales (id_manual, fecha, descripcion, status, modulo, liga) VALUES"
        " (1, DATE '2025-03-01', 'Captura de planes', 'A', 'D', 'Captura.pdf'),"
        " (2, DATE '2025-06-10', 'Autorización', 'A', 'D', 'Autorizacion.pdf'),"
        " (3, DATE '2025-07-01', 'Versión retirada', 'B', 'D', 'Retirada.pdf'),"
        " (4, DATE '2025-08-01', 'Manual de Caja', 'A', 'C', 'Caja.pdf'),"
        " (5, DATE '2024-11-20', 'Entrega de unidades', 'A', 'D', 'Entrega.pdf')");
  }
  void TearDown() override {
    forms::release<frm_Manual_Linea>();
    fs::remove_all(carpeta_);
    Desk::TearDown();
  }

  // The window as the menu opens it, its first message answered.
  frm_Manual_Linea& abre() {
    driver_.expectBox(kAlCargar, 0);
    auto& w = forms::instance<frm_Manual_Linea>();
    w.Show();
    return w;
  }
  // The account of the tests' FTP server as the installation's.
  void cuenta(const std::string& clave = FtpPeer::kPassword) {
    sql("INSERT INTO g_manualesconf (servidor, usuario, contrasena) VALUES ($1, $2, $3)",
        {servidor_.server(), std::string(FtpPeer::kUser), clave});
  }
  static std::vector<std::string> columna(const frm_Manual_Linea& w, int c) {
    std::vector<std::string> r;
    for (int i = 0; i < w.TDBList1.rowCount(); ++i) r.push_back(w.TDBList1.cellText(i, c));
    return r;
  }
  std::string guardado(const fs::path& carpeta, const std::string& archivo) const {
    return "Archivo descargado correctamente y guardado en:\r\r" + carpeta.string() + "/Manuales/" + archivo;
  }
  std::vector<std::string> abiertos() const {
    std::vector<std::string> r;
    for (const auto& d : driver_.openedDocuments()) r.push_back(d.target);
    return r;
  }

  FtpPeer servidor_;
  fs::path carpeta_;
};

TEST_F(ManualesEnLinea, TheLoadListsThePublishedManualsOfTheModuleNewestFirst) {
  auto& w = abre();
  EXPECT_EQ(w.Caption(), "Manuales en Línea - Módulo de Zentrolia");
  EXPECT_FALSE(w.isModal());
  EXPECT_EQ(w.TDBList1.ColumnCaption(0), "Fecha");
  EXPECT_EQ(w.TDBList1.ColumnCaption(1), "Aviso");
  EXPECT_EQ(columna(w, 3), (std::vector<std::string>{"2", "1", "5"}));
  EXPECT_EQ(columna(w, 0), (std::vector<std::string>{"10/06/2025", "01/03/2025", "20/11/2024"}));
  EXPECT_EQ(columna(w, 1), (std::vector<std::string>{"Autorización", "Captura de planes", "Entrega de unidades"}));
  EXPECT_EQ(w.Label4.Caption(), "");
  EXPECT_TRUE(w.cmd_Ver.Enabled());

  // No row chosen yet.
  driver_.expectBox("No has seleccionado ningún manual", 0);
  ASSERT_TRUE(driver_.click(w.cmd_Ver));
  EXPECT_TRUE(abiertos().empty());
  EXPECT_FALSE(fs::exists(carpeta_ / "Manuales")) << "nothing is made before a manual is chosen";

  // "Salir" closes; the next opening reads the list again.
  ASSERT_TRUE(driver_.click(w.cmd_salir));
  EXPECT_FALSE(w.isLoaded());
  sql("UPDATE bd_corporativo.g_manuales SET status = 'B' WHERE modulo = 'D'");
  abre();
  EXPECT_EQ(w.TDBList1.rowCount(), 0);
  driver_.expectBox("No has seleccionado ningún manual", 0);
  ASSERT_TRUE(driver_.click(w.cmd_Ver));
}

// A published row with a value missing fails the load: the message, an empty list, "Ver Manual" off.
TEST_F(ManualesEnLinea, AManualWithAValueMissingFailsTheLoad) {
  for (const char* columna : {"fecha", "descripcion", "liga"}) {
    SCOPED_TRACE(columna);
    sql(std::string("UPDATE bd_corporativo.g_manuales SET ") + columna + " = NULL WHERE id_manual = 5");
    driver_.expectBox(kAlCargar, 0);
    driver_.expectBox(kFallaCarga, 0);
    auto& w = forms::instance<frm_Manual_Linea>();
    w.Show();
    EXPECT_TRUE(w.isShown()) << "the window stays open";
    EXPECT_EQ(w.TDBList1.rowCount(), 0);
    EXPECT_FALSE(w.cmd_Ver.Enabled());
    EXPECT_TRUE(driver_.cannotClick(w.cmd_Ver));
    ASSERT_TRUE(driver_.close(w));
    database_.exec("DELETE FROM bd_corporativo.g_manuales WHERE id_manual = 5;"
                   "INSERT INTO bd_corporativo.g_manuales VALUES (5, DATE '2024-11-20', 'Entrega de unidades', 'A', 'D', 'Entrega.pdf')");
  }
}

TEST_F(ManualesEnLinea, AManualIsFetchedOnceIntoManualesAndOpened) {
  servidor_.file("ManualesVelquor/Autorizacion.pdf", "%PDF autorizacion");
  servidor_.file("ManualesVelquor/Captura.pdf", "%PDF captura");
  servidor_.file("ManualesVelquor/Entrega.pdf", "%PDF entrega");
  servidor_.file("Captura.pdf", "%PDF en la raiz");
  cuenta();
  auto& w = abre();

  ASSERT_TRUE(driver_.choose(w.TDBList1, 0));
  driver_.expectBox(guardado(carpeta_, "Autorizacion.pdf"), 0);
  ASSERT_TRUE(driver_.click(w.cmd_Ver));
  EXPECT_EQ(contenido(carpeta_ / "Manuales/Autorizacion.pdf"), "%PDF autorizacion");
  EXPECT_EQ(abiertos(), std::vector<std::string>{(carpeta_ / "Manuales/Autorizacion.pdf").string()});
  EXPECT_EQ(driver_.openedDocuments().back().verb, "open");
  EXPECT_EQ(w.Label4.Caption(), "Desconectado de: " + servidor_.server());
  EXPECT_EQ(w.MousePointer(), forms::vbDefault);
  // No transfer picture: no animation.
  EXPECT_EQ(w.Image1.Count(), 1);
  EXPECT_FALSE(w.Timer1.running());

  // Already in the folder: opened from there, the server not asked (its copy is gone).
  fs::remove(servidor_.root() / "ManualesVelquor/Autorizacion.pdf");
  driver_.expectBox(guardado(carpeta_, "Autorizacion.pdf"), 0);
  ASSERT_TRUE(driver_.dblClick(w.TDBList1));
  EXPECT_EQ(w.Label4.Caption(), "");
  EXPECT_EQ(abiertos().size(), 2u);

  // A second download in the same opening, by the same client, from the manuals' folder.
  ASSERT_TRUE(driver_.choose(w.TDBList1, 1));
  driver_.expectBox(guardado(carpeta_, "Captura.pdf"), 0);
  ASSERT_TRUE(driver_.click(w.cmd_Ver));
  EXPECT_EQ(contenido(carpeta_ / "Manuales/Captura.pdf"), "%PDF captura");
  EXPECT_EQ(w.Label4.Caption(), "Desconectado de: " + servidor_.server());

  // Another current folder: the next manual goes to its own "Manuales".
  const fs::path otra = carpeta_ / "otra";
  fs::create_directories(otra);
  driver_.setCurrentFolder(otra.string());
  ASSERT_TRUE(driver_.choose(w.TDBList1, 2));
  driver_.expectBox(guardado(otra, "Entrega.pdf"), 0);
  ASSERT_TRUE(driver_.click(w.cmd_Ver));
  EXPECT_EQ(contenido(otra / "Manuales/Entrega.pdf"), "%PDF entrega");
  EXPECT_FALSE(fs::exists(carpeta_ / "Manuales/Entrega.pdf"));
  EXPECT_EQ(abiertos().back(), (otra / "Manuales/Entrega.pdf").string());
}

// A fetch that fails: its reason stays in the status line, nothing is opened or left as a manual.
TEST_F(ManualesEnLinea, AFailedFetchLeavesItsReasonAndNoFile) {
  struct Caso {
    const char* nombre;
    std::string remoto;  // what the server holds
    std::string estado;
  } casos[] = {
      {"missing on the server", "ManualesVelquor/Otro.pdf", "Error al intentar descargar el fichero: Autorizacion.pdf"},
      {"no manuals' folder", "Documentos/Autorizacion.pdf", "Error al cambiar de directorio"},
      {"cut off on the way", "ManualesVelquor/cortado.pdf", "Error al intentar descargar el fichero: cortado.pdf"},
  };
  cuenta();
  sql("INSERT INTO bd_corporativo.g_manuales VALUES (6, DATE '2026-01-01', 'Cortado', 'A', 'D', 'cortado.pdf')");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    servidor_.file(c.remoto, std::string(4000, 'x'));
    auto& w = abre();
    ASSERT_TRUE(driver_.choose(w.TDBList1, std::string(c.nombre) == "cut off on the way" ? 0 : 1));
    const std::size_t cajas = driver_.boxes().size();
    ASSERT_TRUE(driver_.click(w.cmd_Ver));
    EXPECT_EQ(w.Label4.Caption(), c.estado);
    EXPECT_EQ(driver_.boxes().size(), cajas) << "no message";
    EXPECT_TRUE(abiertos().empty());
    EXPECT_TRUE(fs::is_empty(carpeta_ / "Manuales")) << "no partial file";
    EXPECT_EQ(w.MousePointer(), forms::vbDefault);
    fs::remove_all(servidor_.root());
    fs::create_directories(servidor_.root());
    ASSERT_TRUE(driver_.close(w));
  }
}

// No connection: the client's own word, then "No se puedo conectar"; the animation of the
// transfer picture goes on until the window closes.
TEST_F(ManualesEnLinea, NoConnectionAndTheTransferAnimation) {
  // Three frames of 0.1, 0.2 and 0.3 s give two pictures.
  std::ofstream(carpeta_ / "TransferFTP.Gif", std::ios::binary) << gifAnimado({10, 20, 30});
  auto& w = abre();
  ASSERT_TRUE(driver_.choose(w.TDBList1, 0));

  // No account row: the client refuses before reaching any server.
  driver_.answer(forms::vbOK,
                 "No se puede conectar. Verifique el Nombre de usuario, El nombre del Servidor y la contraseña que "
                 "estén establecidas");
  driver_.answer(forms::vbOK, "No se puedo conectar");
  ASSERT_TRUE(driver_.click(w.cmd_Ver));
  EXPECT_EQ(driver_.lastBox().title, forms::kAppTitle);
  EXPECT_EQ(driver_.lastBox().icon, 0);
  EXPECT_EQ(w.Label4.Caption(), "");

  EXPECT_EQ(w.Image1.Count(), 2);
  EXPECT_EQ(w.UltimoCuadro(), 1);
  EXPECT_EQ(w.Image1[0].Tag(), "100");
  EXPECT_EQ(w.Image1[1].Tag(), "200");
  EXPECT_EQ(w.Timer1.Interval(), 100);
  EXPECT_TRUE(w.Timer1.running());
  driver_.advance(100);
  EXPECT_EQ(w.CuadroActual(), 1);
  EXPECT_FALSE(w.Image1[0].Visible());
  EXPECT_TRUE(w.Image1[1].Visible());
  EXPECT_EQ(w.Timer1.Interval(), 200);
  driver_.advance(200);
  EXPECT_EQ(w.CuadroActual(), 0);
  EXPECT_TRUE(w.Image1[0].Visible());
  EXPECT_FALSE(w.Image1[1].Visible());

  // A server that refuses the connection: its status text, then the box; the picture loaded
  // again gives the same two frames.
  sql("INSERT INTO g_manualesconf (servidor, usuario, contrasena) VALUES ('127.0.0.1:1', 'zentrolia', 'x')");
  driver_.answer(forms::vbOK, "No se puedo conectar");
  ASSERT_TRUE(driver_.click(w.cmd_Ver));
  EXPECT_EQ(w.Label4.Caption(), "Error. Compruebe los datos del servidor Ftp sin son correctos");
  EXPECT_EQ(w.Image1.Count(), 2);
  EXPECT_EQ(w.MousePointer(), forms::vbDefault);
  EXPECT_TRUE(fs::is_empty(carpeta_ / "Manuales"));

  ASSERT_TRUE(driver_.close(w));
  EXPECT_FALSE(w.Timer1.running());
}

TEST_F(ManualesEnLinea, AServerThatNeverAnswersOrNeverConnectsIsGivenUpWithItsMessage) {
  const zen::testing::EsperaDeServicios espera("1");
  const zen::testing::PuertoMudo mudo;
  const zen::testing::PuertoLleno lleno;
  auto& w = abre();
  ASSERT_TRUE(driver_.choose(w.TDBList1, 0));
  for (const std::string& servidor : {mudo.direccion(), lleno.direccion()}) {
    SCOPED_TRACE(servidor);
    sql("DELETE FROM g_manualesconf");
    sql("INSERT INTO g_manualesconf (servidor, usuario, contrasena) VALUES ($1, $2, $3)",
        {servidor, std::string(FtpPeer::kUser), std::string(FtpPeer::kPassword)});
    driver_.answer(forms::vbOK, "No se puedo conectar");
    ASSERT_TRUE(driver_.click(w.cmd_Ver));
    EXPECT_EQ(w.Label4.Caption(), "Error. Compruebe los datos del servidor Ftp sin son correctos");
    EXPECT_EQ(w.MousePointer(), forms::vbDefault);
    EXPECT_TRUE(fs::is_empty(carpeta_ / "Manuales"));
  }
}

// With the server reached, the animation stops when the manual is there, its frame hidden.
TEST_F(ManualesEnLinea, TheAnimationStopsAfterTheDownload) {
  std::ofstream(carpeta_ / "TransferFTP.Gif", std::ios::binary) << gifAnimado({10, 20, 30, 40});
  servidor_.file("ManualesVelquor/Autorizacion.pdf", "%PDF autorizacion");
  cuenta();
  auto& w = abre();
  ASSERT_TRUE(driver_.choose(w.TDBList1, 0));
  driver_.expectBox(guardado(carpeta_, "Autorizacion.pdf"), 0);
  ASSERT_TRUE(driver_.click(w.cmd_Ver));
  EXPECT_EQ(w.UltimoCuadro(), 2);
  EXPECT_FALSE(w.Timer1.running());
  EXPECT_FALSE(w.Image1[w.CuadroActual()].Visible());
}

// A transfer picture that is not an animated GIF.
TEST_F(ManualesEnLinea, ATransferPictureThatIsNoAnimation) {
  struct Caso {
    const char* nombre;
    std::string bytes;
    const char* caja;  // nullptr: none
  } casos[] = {
      {"one frame", gifAnimado({10}), nullptr},
      {"not a GIF", std::string("\x89PNG\x00\x21\xF9\x04", 8), "No es una fila *.gif"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::ofstream(carpeta_ / "TransferFTP.Gif", std::ios::binary | std::ios::trunc) << c.bytes;
    auto& w = abre();
    ASSERT_TRUE(driver_.choose(w.TDBList1, 0));
    if (c.caja) driver_.answer(forms::vbOK, c.caja);
    driver_.answer(forms::vbOK);  // the client's refusal: no account row
    driver_.answer(forms::vbOK, "No se puedo conectar");
    ASSERT_TRUE(driver_.click(w.cmd_Ver));
    EXPECT_EQ(w.Image1.Count(), 1);
    EXPECT_FALSE(w.Timer1.running());
    ASSERT_TRUE(driver_.close(w));
  }
}

// The list is served by the index of module, status and date.
TEST_F(ManualesEnLinea, TheListUsesItsIndex) {
  database_.exec(
      "INSERT INTO bd_corporativo.g_manuales"
      " SELECT g, DATE '2020-01-01' + g % 2000, 'Manual ' || g, CASE WHEN g % 3 = 0 THEN 'A' ELSE 'B' END,"
      " chr(65 + g % 20), 'm' || g || '.pdf' FROM generate_series(10, 30000) g;"
      "ANALYZE bd_corporativo.g_manuales");
  db::Resultset plan = Publico::vg_Conexion->openResultset(
      "EXPLAIN SELECT fecha, descripcion, status, id_manual, modulo, liga FROM bd_corporativo.g_manuales"
      " WHERE modulo = $1 AND status = 'A' ORDER BY fecha DESC, id_manual DESC",
      {std::string("D")});
  std::string texto;
  for (; !plan.eof(); plan.moveNext()) texto += plan.value(0).toString() + "\n";
  EXPECT_NE(texto.find("g_manuales_modulo"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("Seq Scan"), std::string::npos) << texto;
}

}  // namespace
