/*
 * Lists the active manuals of the executable's module and opens the chosen one, downloading it
 * over FTP into the local manuals folder when it is not there. Form_Load fills manuales_ from the
 * database, and VerManual reads the file name from the row's kLiga column, so the query's column
 * order must follow the enum. During a download CargaGif splits the animated picture into
 * one-frame files in a scratch folder and loads each into Image1 with its delay in the Tag. Timer1
 * then calls Anima to step through those frames. BorraCuadros removes that folder before every new
 * split, on unload and on destruction.
 */
#include "services/frm_manual_linea.h"

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string_view>
#include <system_error>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "core/version.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"
#include "services/server_ftp.h"

namespace fs = std::filesystem;

namespace {

// The modules of the suite by the executable's name; this program is the one of sale plans.
struct Modulo {
  std::string letra;
  std::string titulo;
};

// Only the executable name ZENTROLIA gets a letter; any other name gets an empty letter, and the
// query then asks for rows whose modulo is the empty text.
Modulo ModuloDe(const std::string& ejecutable) {
  if (ejecutable == "ZENTROLIA") return {"D", "Manuales en Línea - Módulo de Zentrolia"};
  return {"", "Manuales en Línea - Módulo"};
}

constexpr std::string_view kRemoto = "ManualesVelquor";
// A block terminator followed by a graphic control extension's introducer and label: where a
// frame of an animated GIF begins.
constexpr std::string_view kMarca{"\x00\x21\xF9", 3};

// Passed to the list filler, which applies it to each fecha value before it enters the array.
std::string Fecha(std::string_view valor) { return vb::Format(vb::Variant(std::string(valor)), "dd/mm/yyyy"); }

// The local folder of the manuals, under the current folder.
std::string CarpetaManuales() { return forms::CurDir() + "/Manuales/"; }

// Reads the byte as 0 to 255 even where char is signed: a byte 0xF0 would otherwise come out as
// -16.
int Byte(const std::string& b, std::size_t i) { return static_cast<unsigned char>(b[i]); }

}  // namespace

frm_Manual_Linea::frm_Manual_Linea() : Form("frm_Manual_Linea") {
  Caption("Manuales en Línea - Módulo");
  Width(9000);
  Height(5200);
  grid(8, 4);
  TDBList1.ColumnHeaders(true)
      .addColumn("Fecha", kFecha)
      .addColumn("Aviso", kDescripcion)
      .addColumn("Status", kStatus)
      .addColumn("Numero", kIdManual)
      .place(0, 0, 6, 4);
  Label4.place(6, 0, 1, 4);
  Image1.add(0, this).place(7, 0);
  cmd_Ver.place(7, 2);
  cmd_salir.place(7, 3);

  // Both routes go through VerManual, which refuses while cmd_Ver is disabled, so a failed load
  // also blocks the double click.
  cmd_Ver.Click = core::Protegido([this] { VerManual(); });
  TDBList1.DblClick = core::Protegido([this] { VerManual(); });
  cmd_salir.Click = [this] { Unload(); };
  Timer1.Tick = [this] {
    try {
      Anima();
    } catch (...) {
      // A frame that cannot be shown waits for the next tick.
    }
  };
}

// Removes the scratch frames even when the window is destroyed without unloading; after
// Form_Unload this does nothing, because BorraCuadros cleared the path.
frm_Manual_Linea::~frm_Manual_Linea() { BorraCuadros(); }

void frm_Manual_Linea::Form_Load() {
  // The notice comes before any database work, so it shows even when the connection then fails.
  Publico::Aviso("Se realizará la conexión al servidor de manuales, este proceso puede tardar algunos minutos");
  try {
    Publico::CentraForma(*this);
    const Modulo modulo = ModuloDe(vb::UCase(std::string(App::EXEName)));
    Caption(modulo.titulo);
    modulo_ = modulo.letra;
    TDBList1.SplitStyle("Caption");

    // Newest first, and among manuals of the same date the higher id first.
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT fecha, descripcion, status, id_manual, modulo, liga FROM bd_corporativo.g_manuales"
        " WHERE modulo = $1 AND status = 'A' ORDER BY fecha DESC, id_manual DESC",
        {modulo_}, db::CursorType::Static);
    // A manual with a value missing fails the whole list.
    core::LlenaLista(*manuales_, rs,
                     {{"fecha", db::NullFails, Fecha},
                      {"descripcion", db::NullFails},
                      {"status", db::NullFails},
                      {"id_manual", db::NullFails},
                      {"modulo", db::NullFails},
                      {"liga", db::NullFails}});
    TDBList1.Array(manuales_);
    Label4.Caption("");
  } catch (const std::exception&) {
    // A failure in centring, the query or the filling lands here; the window stays open with
    // whatever the list holds, but disabling cmd_Ver leaves no way to open a manual.
    Publico::Aviso("No se pudo realizar la conexión al servidor de manuales, favor de intentar mas tarde");
    cmd_Ver.Enabled(false);
  }
}

void frm_Manual_Linea::Form_Unload(int&) {
  // Stops the animation and removes its frame files; the destructor's later call finds nothing
  // left to remove.
  Timer1.Enabled(false);
  BorraCuadros();
}

void frm_Manual_Linea::VerManual() {
  if (!cmd_Ver.Enabled()) return;
  Label4.Caption("");
  const vb::Variant fila = TDBList1.SelectedItem();
  // A Null selection or a negative row number means nothing is chosen.
  if (fila.isNull() || fila.toLong() < 0) {
    Publico::Aviso("No has seleccionado ningún manual");
    return;
  }

  const std::string carpeta = CarpetaManuales();
  std::error_code ec;
  fs::create_directories(carpeta, ec);  // when it cannot be made, the download says so
  // The file name comes from the liga column of the chosen row and is also the remote name fetched
  // below.
  const std::string archivo = Publico::ValidaNulo((*manuales_)(static_cast<int>(fila.toLong()), kLiga));
  const std::string local = carpeta + archivo;
  const std::string guardado = "Archivo descargado correctamente y guardado en:\r\r" + local;

  // A manual already on disk is opened without contacting the server, and the saved notice is
  // shown anyway.
  if (FileExists(local)) {
    StartDoc(local);
    Publico::Aviso(guardado);
    return;
  }

  const std::string gif = forms::CurDir() + "/TransferFTP.Gif";
  // The animation starts only when the picture exists and CargaGif answers above 0; the first wait
  // is element 0's delay, with "0" prefixed so that an empty Tag reads as 0.
  if (FileExists(gif) && CargaGif(gif) > 0) {
    actual_ = 0;
    Timer1.Interval(std::stoi("0" + Image1[0].Tag()));
    Timer1.Enabled(true);
  }

  // The server and its account: the first row; none leaves them empty and the client refuses.
  std::string servidor, usuario, contrasena;
  try {
    db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT servidor, usuario, contrasena FROM g_manualesconf",
                                                           {}, db::CursorType::ForwardOnly);
    if (!rs.eof()) {
      servidor = Publico::ValidaNulo(rs.value("servidor"));
      usuario = Publico::ValidaNulo(rs.value("usuario"));
      contrasena = Publico::ValidaNulo(rs.value("contrasena"));
    }
  } catch (const std::exception&) {
  }

  // The client is made once per window and reused; each download sets its account again from the
  // row just read.
  if (!ftp_) ftp_ = std::make_unique<ServerFTP>();
  ftp_->Inicializar(*this);
  ftp_->password(contrasena);
  ftp_->Usuario(usuario);
  ftp_->Servidor(servidor);
  if (!ftp_->ConectarFtp(Label4)) {
    forms::MsgBox("No se puedo conectar");
    return;  // the animation goes on
  }
  ftp_->CambiarDirectorio(std::string(kRemoto));
  // Label4 is the client's status line: an error left by the change of folder (text beginning
  // "Error") is kept as the reason, since the download rewrites the line; otherwise the line as
  // the download leaves it becomes the reason.
  std::string motivo = vb::Left(Label4.Caption(), 5) == "Error" ? Label4.Caption() : std::string();
  ftp_->ObtenerArchivo(archivo, local, false);
  if (motivo.empty()) motivo = Label4.Caption();
  ftp_->Desconectar();

  // Success is judged by the file being on disk, not by the client's answers.
  if (FileExists(local)) {
    StartDoc(local);
    Publico::Aviso(guardado);
  } else {
    Label4.Caption(motivo);  // why there is nothing to open
  }
  // Stops the animation and hides the frame on show, leaving the window as it was before the
  // download.
  Timer1.Enabled(false);
  if (Image1.exists(actual_)) Image1[actual_].Visible(false);
}

std::int32_t frm_Manual_Linea::StartDoc(const std::string& DocName) {
  return forms::OpenDocument(DocName, "open") ? 33 : 0;
}

bool frm_Manual_Linea::FileExists(const std::string& FName) {
  // A trailing separator names a folder, so it is refused before the file system is asked; an
  // error of that query counts as absent.
  if (FName.empty() || FName.back() == '/' || FName.back() == '\\') return false;
  const fs::path p(FName);
  std::error_code ec;
  return fs::is_regular_file(p, ec) && p.filename().string().front() != '.';
}

std::int32_t frm_Manual_Linea::CargaGif(const std::string& archivo) {
  if (archivo.empty() || !FileExists(archivo)) {
    forms::MsgBox("Fila " + archivo + " no encontrada", forms::vbInformation);
    return 0;
  }
  // Keeps element 0, made in the constructor, and unloads the rest so the new frames start from an
  // array of one element.
  for (int i = Image1.UBound(); i > 0; --i)
    if (Image1.exists(i)) Image1.unload(i);
  BorraCuadros();

  std::string b;
  {
    std::ifstream entrada(archivo, std::ios::binary);
    b.assign(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
  }
  // The header: everything up to the first frame's marker, its 00 21 included.
  const std::size_t primera = b.find(kMarca);
  // Without any marker the header is cut to one byte, which never starts with GIF, so such a file
  // gets the box below.
  const std::string cabecera = b.substr(0, primera == std::string::npos ? 1 : primera + 2);
  if (cabecera.rfind("GIF", 0) != 0) {
    forms::MsgBox("No es una fila *.gif", forms::vbInformation);
    return 0;
  }

  // Each frame: the header and the bytes from one marker's F9 to the next marker's 00 21. The
  // last frame has no marker after it and is left out.
  std::random_device azar;
  std::ostringstream nombre;
  // Two random numbers in hex give the scratch folder a name unlikely to meet another window's.
  nombre << "zen-manuales-" << std::hex << azar() << azar();
  cuadros_ = fs::temp_directory_path() / nombre.str();
  fs::create_directories(cuadros_);
  int k = 0;
  for (std::size_t marca = primera;;) {
    // Searching from three bytes past the current marker skips the marker itself.
    const std::size_t siguiente = b.find(kMarca, marca + 3);
    if (siguiente == std::string::npos) break;
    ++k;
    // With markers at 100 and 160 the piece is bytes 102 to 161: the F9 at 102 through the next
    // marker's 00 21.
    const std::string pieza = b.substr(marca + 2, siguiente - marca);
    const fs::path cuadro = cuadros_ / ("cuadro" + std::to_string(k) + ".gif");
    {
      std::ofstream salida(cuadro, std::ios::binary);
      salida << cabecera << pieza;
    }
    // The extension's delay, in hundredths of a second.
    const int retardo = pieza.size() >= 5 ? (Byte(pieza, 3) + 256 * Byte(pieza, 4)) * 10 : 0;
    // Frame k goes in element k - 1; the delay, e.g. bytes 0A 00 giving (10 + 256 × 0) × 10 = 100
    // ms, is kept as text in the Tag for the timer.
    forms::Image& elemento = k > 1 ? Image1.load(k - 1) : Image1[0];
    elemento.Tag(std::to_string(retardo));
    elemento.Picture(cuadro.string());
    marca = siguiente;
  }
  // UBound is the last element's index; with zero or one frame written it is 0, so VerManual
  // starts no timer.
  ultimo_ = Image1.UBound();
  return ultimo_;
}

void frm_Manual_Linea::Anima() {
  // Hides the frame on show and steps to the next; past the last it goes back to 0 and hides every
  // other frame.
  if (actual_ < ultimo_) {
    Image1[actual_].Visible(false);
    ++actual_;
  } else {
    actual_ = 0;
    for (int i = 1; i <= ultimo_; ++i) Image1[i].Visible(false);
  }
  forms::Image& cuadro = Image1[actual_];
  cuadro.Visible(true);
  cuadro.Refresh();
  // Each frame sets the wait before the next tick from its own delay.
  Timer1.Interval(std::stoi("0" + cuadro.Tag()));
}

void frm_Manual_Linea::BorraCuadros() {
  // Nothing to remove before the first split or after a removal; a failed removal is ignored.
  if (cuadros_.empty()) return;
  std::error_code ec;
  fs::remove_all(cuadros_, ec);
  cuadros_.clear();
}
