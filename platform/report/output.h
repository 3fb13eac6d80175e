#pragma once
// Where finished reports go: preview windows and printers, behind one hook that tests replace.
// The default shows previews in the preview window (windows.h), asks for a printer in the
// printer window, lists the desktop's printers and prints through the system's print service.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/desktop.h"
#include "platform/report/document.h"

namespace report {

class Preview;

// A printer as the desktop lists it: device name, driver name, port.
using Printer = forms::PrinterInfo;

class Output {
 public:
  virtual ~Output() = default;

  // Shows a preview window: modeless, or modal when a modal window is up (returning when it
  // closes). The default shows it in frm_VistaPrevia and keeps it among openPreviews() until it
  // is closed.
  virtual void showPreview(const std::shared_ptr<Preview>& preview);
  // The installed printers. The default: the desktop's (forms::Printers()).
  virtual std::vector<Printer> printers();
  // The printer-selection dialog: the printer chosen, or nothing when cancelled. The default
  // shows frm_Impresoras modally ("No hay impresoras instaladas" when there are none).
  virtual std::optional<Printer> choosePrinter();
  // Prints `copies` copies of `doc`. The default prints through the system's print service.
  // Throws report::Error (OutputFailed).
  virtual void print(const Document& doc, const Printer& printer, int copies);
};

Output& output();
// Installs `o` and returns the one it replaces (null when the default was installed).
std::unique_ptr<Output> installOutput(std::unique_ptr<Output> o);

// The previews shown through the default hook that are still open, oldest first.
std::vector<std::shared_ptr<Preview>> openPreviews();
// Keeps `preview` among openPreviews() until it closes (for hooks that show previews themselves).
void keepOpen(const std::shared_ptr<Preview>& preview);

// The rule of every print on a desk with no printer installed (printers() empty), whichever way
// the print was asked for (a report control, its printer dialog, the print-engine calls): no dead
// end. The person is told so in one box, kNoPrintersNotice, and the report is shown on screen
// instead, where it can be read and exported as a PDF.
inline constexpr const char* kNoPrintersNotice =
    "No hay impresoras instaladas. El reporte se muestra en pantalla, desde donde puede exportarlo a PDF.";
bool noPrinters();
void tellNoPrinters();  // the box (exclamation icon, the environment's title)

// The printer reports go to when a window names none: the process's current printer
// (forms::CurrentPrinter(), which the main window's printer list sets); until one is chosen the
// first installed printer.
std::optional<Printer> currentPrinter();
void setCurrentPrinter(std::optional<Printer> printer);

}  // namespace report
