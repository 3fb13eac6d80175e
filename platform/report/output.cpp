/*
 * Sends finished reports to the screen or a printer through one replaceable Output hook; output()
 * returns the installed one or a built-in default that uses the desktop's preview and printer
 * windows and Qt printing. A process-wide list of shared pointers keeps each shown preview alive
 * while it is open, dropping closed ones on every read or addition. currentPrinter() matches the
 * forms layer's printer name against the hook's printer list.
 */
#include "platform/report/output.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

#include "platform/forms/msgbox.h"
#include "platform/report/environment.h"
#include "platform/report/error.h"
#include "platform/report/preview.h"
#include "platform/report/qt_support.h"
#include "platform/report/windows.h"

namespace report {

namespace {

std::unique_ptr<Output>& installed() {
  static std::unique_ptr<Output> o;
  return o;
}

std::vector<std::shared_ptr<Preview>>& kept() {
  static std::vector<std::shared_ptr<Preview>> previews;
  return previews;
}

void prune() {
  auto& v = kept();
  v.erase(std::remove_if(v.begin(), v.end(), [](const auto& p) { return !p->isOpen(); }), v.end());
}

}  // namespace

void Output::showPreview(const std::shared_ptr<Preview>& preview) {
  // Registered before Muestra, which may run modally until the window closes, so openPreviews()
  // lists it meanwhile.
  keepOpen(preview);
  forms::get<frm_VistaPrevia>().Muestra(preview);
}

std::vector<Printer> Output::printers() { return forms::Printers(); }

std::optional<Printer> Output::choosePrinter() {
  std::vector<Printer> list = printers();
  // With no printer the dialog is never shown.
  if (list.empty()) {
    forms::MsgBox("No hay impresoras instaladas", forms::vbExclamation, environment().messageTitle);
    return std::nullopt;
  }
  auto& dialog = forms::instance<frm_Impresoras>();
  dialog.impresoras = std::move(list);
  auto current = currentPrinter();
  dialog.actual = current ? current->DeviceName : std::string();
  dialog.Show(forms::vbModal);
  return dialog.elegida;
}

void Output::print(const Document& doc, const Printer& target, int copies) {
  qt::ensureApplication();
  auto fail = [&](const std::string& why) {
    throw Error(ErrorKind::OutputFailed, "No se pudo imprimir en la impresora " + target.DeviceName + ": " + why);
  };
  if (doc.pages.empty()) fail("el reporte no tiene páginas");
  // An unknown name fails here, before a QPrinter is set up.
  if (QPrinterInfo::printerInfo(QString::fromStdString(target.DeviceName)).isNull()) fail("no está instalada");
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(QString::fromStdString(target.DeviceName));
  // A non-native output format means Qt would write a file rather than reach the device, so it
  // counts as unavailable.
  if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat) fail("no está disponible");
  printer.setDocName(QString::fromStdString(doc.title));
  // Zero or negative copies print one.
  printer.setCopyCount(std::max(1, copies));
  // Full page with zero margins puts the page origin at the sheet's edge; FuzzyMatch lets the
  // nearest standard paper stand for the report's millimetre size.
  printer.setFullPage(true);
  const QPageSize size(QSizeF(doc.pageWidth, doc.pageHeight), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
  printer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  QPainter painter;
  if (!painter.begin(&printer)) fail("no se pudo abrir");
  for (std::size_t i = 0; i < doc.pages.size(); ++i) {
    if (i > 0 && !printer.newPage()) {
      // The job is aborted and the painter ended before throwing, so the painter is not left
      // active on an aborted printer.
      printer.abort();
      painter.end();
      fail("se interrumpió la impresión");
    }
    qt::paintPage(painter, doc.pages[i]);
  }
  if (!painter.end()) fail("no se pudo terminar la impresión");
}

Output& output() {
  static Output fallback;
  return installed() ? *installed() : fallback;
}

std::unique_ptr<Output> installOutput(std::unique_ptr<Output> o) {
  std::swap(installed(), o);
  return o;
}

std::vector<std::shared_ptr<Preview>> openPreviews() {
  prune();
  return kept();
}

void keepOpen(const std::shared_ptr<Preview>& preview) {
  prune();
  // Null, already closed and already kept previews are ignored, so each open preview appears once.
  if (preview && preview->isOpen() && std::find(kept().begin(), kept().end(), preview) == kept().end())
    kept().push_back(preview);
}

bool noPrinters() { return output().printers().empty(); }

void tellNoPrinters() { forms::MsgBox(kNoPrintersNotice, forms::vbExclamation, environment().messageTitle); }

std::optional<Printer> currentPrinter() {
  const std::vector<Printer> list = output().printers();
  const std::string name = forms::CurrentPrinter();
  if (!name.empty()) {
    for (const Printer& p : list)
      if (p.DeviceName == name) return p;
    // A current printer the list does not know is still used by its name, with empty driver and
    // port.
    return Printer{name, std::string(), std::string()};
  }
  if (list.empty()) return std::nullopt;
  return list.front();
}

// Passing nothing clears the name, so currentPrinter() falls back to the first listed printer.
void setCurrentPrinter(std::optional<Printer> printer) { forms::CurrentPrinter(printer ? printer->DeviceName : std::string()); }

}  // namespace report
