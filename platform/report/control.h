#pragma once
// The report control a printing window carries. The window sets its properties and then the
// action 1, which runs the report:
//
//   rep.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\contabilidad\\Carta Responsiva.rpt");
//   rep.WindowTitle("Carta Responsiva");
//   rep.Destination(report::ToWindow);
//   rep.WindowState(2);
//   rep.ParameterFields(0, "ID;" + std::to_string(id) + ";true");
//   rep.Action(1);
//
// Properties read with Name() and are set with Name(value), which returns the control. The
// control keeps every setting until it is set again or Reset(), as windows that print
// several times rely on.
//
// A run makes the whole report first (template, parameters, queries, pages) and only then
// shows, prints or writes it, so a failure leaves nothing half-printed. Action(1) raises a
// failure as report::Error for the window's own error handling; PrintReport() shows it in a
// message box itself.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/document.h"
#include "platform/report/preview.h"

namespace db {
class Connection;
}

namespace report {

enum Destination : int { ToWindow = 0, ToPrinter = 1, ToFile = 2 };

class ReportControl {
 public:
  // Reads through the connection of the environment (environment.h).
  ReportControl() = default;
  // Reads through `connection`, which must outlive the control.
  explicit ReportControl(db::Connection& connection) : connection_(&connection) {}

  // The template file: a path as the windows write it (see resolveReportPath).
  const std::string& ReportFileName() const { return s_.reportFileName; }
  ReportControl& ReportFileName(std::string_view v) { return set(s_.reportFileName, v); }
  // The title of the preview window; empty: the template's title.
  const std::string& WindowTitle() const { return s_.windowTitle; }
  ReportControl& WindowTitle(std::string_view v) { return set(s_.windowTitle, v); }
  // The log-on text ("DSN=...;UID=...;PWD=...;DSQ=..."). Kept; reports read through the
  // program's own connection, which was opened with the same account.
  const std::string& Connect() const { return s_.connect; }
  ReportControl& Connect(std::string_view v) { return set(s_.connect, v); }
  // 0 a preview window, 1 the printer, 2 a PDF file (PrintFileName). On a desk without printers
  // 1 shows the report on screen after saying so (noPrinters(), output.h).
  int Destination() const { return s_.destination; }
  ReportControl& Destination(int v) { s_.destination = v; return *this; }
  // Formulas by position, "name='value'"; an empty text clears a position.
  std::string Formulas(int index) const { return item(s_.formulas, index); }
  ReportControl& Formulas(int index, std::string_view v) { return setItem(s_.formulas, index, v); }
  // Parameter fields by position, "name;value;true".
  std::string ParameterFields(int index) const { return item(s_.parameterFields, index); }
  ReportControl& ParameterFields(int index, std::string_view v) { return setItem(s_.parameterFields, index, v); }
  // A record selection that replaces the template's ("{status} <> 'C'"); empty: the template's.
  const std::string& SelectionFormula() const { return s_.selectionFormula; }
  ReportControl& SelectionFormula(std::string_view v) { return set(s_.selectionFormula, v); }
  int CopiesToPrinter() const { return s_.copies; }
  ReportControl& CopiesToPrinter(int v) { s_.copies = v; return *this; }
  // The printer of destination 1; an empty name: the current printer (output.h).
  const std::string& PrinterName() const { return s_.printerName; }
  ReportControl& PrinterName(std::string_view v) { return set(s_.printerName, v); }
  const std::string& PrinterDriver() const { return s_.printerDriver; }
  ReportControl& PrinterDriver(std::string_view v) { return set(s_.printerDriver, v); }
  const std::string& PrinterPort() const { return s_.printerPort; }
  ReportControl& PrinterPort(std::string_view v) { return set(s_.printerPort, v); }
  // The preview window's state: 0 normal, 1 minimised, 2 maximised.
  int WindowState() const { return s_.windowState; }
  ReportControl& WindowState(int v) { s_.windowState = v; return *this; }
  // Every run reads the data afresh, so this changes nothing; kept for the windows that set it.
  bool DiscardSavedData() const { return s_.discardSavedData; }
  ReportControl& DiscardSavedData(bool v) { s_.discardSavedData = v; return *this; }
  // The PDF file of destination 2.
  const std::string& PrintFileName() const { return s_.printFileName; }
  ReportControl& PrintFileName(std::string_view v) { return set(s_.printFileName, v); }

  // Viewer options of the preview window.
  bool WindowShowPrintBtn() const { return s_.options.printButton; }
  ReportControl& WindowShowPrintBtn(bool v) { s_.options.printButton = v; return *this; }
  bool WindowShowExportBtn() const { return s_.options.exportButton; }
  ReportControl& WindowShowExportBtn(bool v) { s_.options.exportButton = v; return *this; }
  bool WindowShowNavigationCtls() const { return s_.options.navigationControls; }
  ReportControl& WindowShowNavigationCtls(bool v) { s_.options.navigationControls = v; return *this; }
  bool WindowShowZoomCtl() const { return s_.options.zoomControl; }
  ReportControl& WindowShowZoomCtl(bool v) { s_.options.zoomControl = v; return *this; }
  bool WindowShowCloseBtn() const { return s_.options.closeButton; }
  ReportControl& WindowShowCloseBtn(bool v) { s_.options.closeButton = v; return *this; }
  bool WindowShowPrintSetupBtn() const { return s_.options.printSetupButton; }
  ReportControl& WindowShowPrintSetupBtn(bool v) { s_.options.printSetupButton = v; return *this; }
  bool WindowShowSearchBtn() const { return s_.options.searchButton; }
  ReportControl& WindowShowSearchBtn(bool v) { s_.options.searchButton = v; return *this; }
  bool WindowShowRefreshBtn() const { return s_.options.refreshButton; }
  ReportControl& WindowShowRefreshBtn(bool v) { s_.options.refreshButton = v; return *this; }
  bool WindowShowGroupTree() const { return s_.options.groupTree; }
  ReportControl& WindowShowGroupTree(bool v) { s_.options.groupTree = v; return *this; }

  // 1 runs the report to the destination; throws report::Error when the run fails (nothing
  // has then been shown, printed or written). Other values are kept and do nothing.
  int Action() const { return s_.action; }
  ReportControl& Action(int v);
  // Runs the report like Action(1); a failure is shown in a message box (critical icon, the
  // environment's message title) and its number returned. 0 when the report ran.
  int PrintReport();
  // The printer-selection dialog: the chosen printer becomes PrinterName, PrinterDriver and
  // PrinterPort. False (and the three left as they were) when none was chosen. On a desk without
  // printers there is nothing to choose: it says so (tellNoPrinters) and answers True, and the
  // runs to the printer that follow show their reports on screen without saying it again.
  bool PrinterSelect();
  // Every property back to its initial value.
  void Reset();

  // The last failure's number (report::ErrorKind) and message; 0 and empty after a good run.
  int LastErrorNumber() const { return lastErrorNumber_; }
  const std::string& LastErrorString() const { return lastErrorString_; }
  // The preview window the last good run to the screen opened, and the last document made.
  std::shared_ptr<Preview> preview() const { return preview_; }
  const std::optional<Document>& document() const { return document_; }

 private:
  struct Settings {
    std::string reportFileName, windowTitle, connect, selectionFormula;
    std::string printerName, printerDriver, printerPort, printFileName;
    int destination = ToWindow;
    int copies = 1;
    int windowState = 0;
    int action = 0;
    bool discardSavedData = false;
    bool toldNoPrinters = false;  // by PrinterSelect
    std::vector<std::string> formulas, parameterFields;
    PreviewOptions options;
  };

  ReportControl& set(std::string& field, std::string_view v) {
    field = std::string(v);
    return *this;
  }
  static std::string item(const std::vector<std::string>& items, int index);
  ReportControl& setItem(std::vector<std::string>& items, int index, std::string_view v);
  void run();

  db::Connection* connection_ = nullptr;
  Settings s_;
  int lastErrorNumber_ = 0;
  std::string lastErrorString_;
  std::shared_ptr<Preview> preview_;
  std::optional<Document> document_;
};

}  // namespace report
