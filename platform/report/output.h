#pragma once
// Where finished reports go: preview windows and printers, behind one hook that the program
// installs (its preview window and print dialog) and tests replace. The default keeps previews
// open in openPreviews() and prints through the system's printers.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/report/document.h"

namespace report {

class Preview;

struct Printer {
  std::string DeviceName;
  std::string DriverName;
  std::string Port;
  bool operator==(const Printer&) const = default;
};

class Output {
 public:
  virtual ~Output() = default;

  // Shows a preview window. The default keeps the preview among openPreviews() until it is closed.
  virtual void showPreview(const std::shared_ptr<Preview>& preview);
  // The installed printers, the system's default first. The default asks the system.
  virtual std::vector<Printer> printers();
  // The printer-selection dialog: the printer chosen, or nothing when cancelled. The default,
  // which has no dialog to show, takes the current printer, else the first installed one.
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

// The printer reports go to when a window names none: the one chosen in the main window's
// printer list; until then the first installed printer.
std::optional<Printer> currentPrinter();
void setCurrentPrinter(std::optional<Printer> printer);

}  // namespace report
