/*
 * Lists the report templates of one area folder and runs the one double-clicked. Both the Click
 * and the Change of the disabled folder combo go to LlenaCarpetas, which records the entry's
 * folder in carpeta_ and has ListaReportes rebuild the shared array bound to TDBList1. Form_Load
 * creates that array and selects entry `indice`. Form_Unload drops the array, and after that
 * ListaReportes does nothing.
 */
#include "core/frm_repview.h"

#include <filesystem>
#include <iterator>
#include <system_error>
#include <vector>

#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/uso_reportes.h"
#include "platform/os/os.h"
#include "platform/vb/strings.h"

namespace {

// One entry of the folder list: the title the combo shows and the folder it opens, relative to the
// reports root.
struct Carpeta {
  const char* titulo;
  const char* carpeta;  // below the reports root
};

// The entries of the folder list, in order.
constexpr Carpeta kCarpetas[] = {
    {"AUTOPARTES", "Refacciones"},
    {"TALLER DE SERVICIO", "Servicios"},
    {"UNIDADES", "Unidades"},
    {"CAJA", "Caja"},
    {"CUENTAS POR COBRAR", "Cuentasxcobrar"},
    {"CUENTAS POR PAGAR", "Cuentasxpagar"},
    {"BANCOS", "Bancos"},
    {"CONTABILIDAD", "Contabilidad"},
    {"ZENTROLIA", "Zentrolia\\ESP"},
    {"CRM", "CRM"},
    {"OTROS", "Otros"},
};

// The file names matching "*.Rpt" (any case) of a folder below the reports root, found without
// regard to case, sorted by name; none when the folder is not there.
std::vector<std::string> archivosDe(const std::string& carpeta) {
  const std::string ruta = ConfiVelquor::vg_RutaReportes + "\\" + carpeta;
  // A path made only of spaces and slashes names no folder and gives no files, such as "\" from an
  // empty root and an empty folder.
  if (ruta.find_first_not_of(" \\/") == std::string::npos) return {};
  const bool absoluta = ruta.front() == '\\' || ruta.front() == '/';
  // A leading slash resolves from the filesystem root and anything else from the current folder,
  // with each part matched without regard to case.
  auto encontrada = os::resolveNoCase(absoluta ? std::filesystem::path("/") : os::currentFolder(), ruta);
  std::error_code ec;
  if (!encontrada || !std::filesystem::is_directory(*encontrada, ec)) return {};
  std::vector<std::string> nombres;
  for (const auto& archivo : os::listFiles(*encontrada, "*.Rpt")) nombres.push_back(archivo.filename().string());
  return nombres;
}

}  // namespace

frm_RepView::frm_RepView() : Form("frm_RepView") {
  Caption("Reportes");
  KeyPreview(true);
  Width(6000);
  Height(6600);
  grid(3, 4);
  SSPanel1.FontBold(true);
  SSPanel1.place(0, 0, 1, 4);
  Label1.place(1, 0);
  for (const Carpeta& c : kCarpetas) cmb_empresa.AddItem(c.titulo);
  cmb_empresa.Enabled(false);
  cmb_empresa.place(1, 1, 1, 3);
  TDBList1.addColumn("Reportes");
  TDBList1.place(2, 0, 1, 4);

  cmb_empresa.Click = [this] { LlenaCarpetas(); };
  cmb_empresa.Change = [this] { LlenaCarpetas(); };
  TDBList1.DblClick = core::Protegido([this] { CorreReporte(); });
}

void frm_RepView::Form_Load() {
  Publico::CentraForma(*this);
  Top(200);
  lista_ = std::make_shared<forms::XArray>();
  // Zero rows (0 to -1) and two columns, so the list stays empty until a folder is listed.
  lista_->ReDim(0, -1, 0, 1);
  TDBList1.Array(lista_);
  cmb_empresa.ListIndex(indice);
}

void frm_RepView::Form_KeyDown(int& keyCode, int) {
  if (keyCode == forms::vbKeyEscape) Unload();
}

void frm_RepView::Form_Unload(int&) { lista_.reset(); }

void frm_RepView::LlenaCarpetas() {
  const int entrada = cmb_empresa.ListIndex();
  // With no selection (-1), or an indice past the eleven entries, the folder and the list stay as
  // they were.
  if (entrada < 0 || entrada >= static_cast<int>(std::size(kCarpetas))) return;
  carpeta_ = kCarpetas[entrada].carpeta;
  ListaReportes(carpeta_);
}

void frm_RepView::ListaReportes(const std::string& carpeta) {
  if (!lista_) return;
  lista_->Clear();
  TDBList1.ReBind();
  std::vector<std::string> nombres;
  for (const std::string& archivo : archivosDe(carpeta)) {
    // Drops the last four characters, so "Ventas.Rpt" gives "Ventas".
    std::string nombre = archivo.substr(0, archivo.size() - 4);  // without ".Rpt"
    if (!vb::Trim(nombre).empty()) nombres.push_back(std::move(nombre));
  }
  // No names gives rows 0 to -1, an empty array; only column 0 is filled below.
  lista_->ReDim(0, static_cast<int>(nombres.size()) - 1, 0, 1);
  for (std::size_t i = 0; i < nombres.size(); ++i) (*lista_)(static_cast<int>(i), 0) = nombres[i];
  TDBList1.Array(lista_);
  TDBList1.ReBind();
}

void frm_RepView::CorreReporte() {
  const std::string texto = TDBList1.Text();
  const std::string nombre = vb::Trim(texto);
  // A blank line runs nothing; the report call gets the untrimmed text as well as the trimmed
  // name.
  if (nombre.empty()) return;
  forms::Hourglass reloj;
  Publico::CorreReporte(CrystalReport1, texto, carpeta_, nombre, "D");
}
