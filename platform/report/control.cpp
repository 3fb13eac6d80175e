/*
 * Takes the control's settings through to a finished report and sends it to its destination. The
 * property setters only fill s_; Action(1) calls run, which checks the file name and destination,
 * loads the template, turns the parameter and formula texts into RunInputs, renders the whole
 * document and only then previews it, prints it or writes a PDF. Action records the outcome in
 * lastErrorNumber_ and lastErrorString_ and rethrows, while PrintReport catches the error and
 * shows it. The toldNoPrinters flag set by PrinterSelect keeps run from telling the person twice
 * that there are no printers.
 */
#include "platform/report/control.h"

#include <algorithm>

#include "platform/forms/msgbox.h"
#include "platform/report/engine.h"
#include "platform/report/environment.h"
#include "platform/report/error.h"
#include "platform/report/output.h"
#include "platform/report/pdf.h"
#include "platform/report/template.h"

namespace report {

// Reading past the end gives an empty text rather than failing: index 5 of a three-item list
// answers "". Only a negative index throws.
std::string ReportControl::item(const std::vector<std::string>& items, int index) {
  if (index < 0) throw Error(ErrorKind::Usage, "El índice " + std::to_string(index) + " no es válido");
  return static_cast<std::size_t>(index) < items.size() ? items[static_cast<std::size_t>(index)] : std::string();
}

// Writing past the end grows the list. Index 3 in an empty list makes four items, and the first
// three are empty texts, which run skips.
ReportControl& ReportControl::setItem(std::vector<std::string>& items, int index, std::string_view v) {
  if (index < 0) throw Error(ErrorKind::Usage, "El índice " + std::to_string(index) + " no es válido");
  if (static_cast<std::size_t>(index) >= items.size()) items.resize(static_cast<std::size_t>(index) + 1);
  items[static_cast<std::size_t>(index)] = std::string(v);
  return *this;
}

ReportControl& ReportControl::Action(int v) {
  s_.action = v;
  // Only 1 runs the report; any other value is stored and nothing more happens.
  if (v != 1) return *this;
  try {
    run();
    // Cleared only once run has passed every step, so the last-error properties always describe
    // the latest attempt.
    lastErrorNumber_ = 0;
    lastErrorString_.clear();
  } catch (const Error& e) {
    lastErrorNumber_ = e.number();
    lastErrorString_ = e.what();
    // Rethrown so that the window's own error handling still sees the failure after it has been
    // recorded.
    throw;
  }
  return *this;
}

int ReportControl::PrintReport() {
  try {
    // Goes through Action, so LastErrorNumber and LastErrorString are set here as well.
    Action(1);
  } catch (const Error& e) {
    forms::MsgBox(e.what(), forms::vbCritical, environment().messageTitle);
    return e.number();
  }
  return 0;
}

bool ReportControl::PrinterSelect() {
  // Cleared on every call, so a later run to the printer stays silent only right after a call that
  // has just told the person.
  s_.toldNoPrinters = false;
  if (noPrinters()) {
    tellNoPrinters();
    s_.toldNoPrinters = true;
    // True even though nothing was chosen; the printer fields stay as they were.
    return true;
  }
  auto printer = output().choosePrinter();
  // The dialog gave no printer: the three printer fields keep their earlier values.
  if (!printer) return false;
  s_.printerName = printer->DeviceName;
  s_.printerDriver = printer->DriverName;
  s_.printerPort = printer->Port;
  return true;
}

void ReportControl::Reset() { s_ = Settings{}; }

void ReportControl::run() {
  const std::string& file = s_.reportFileName;
  // An empty name or one made only of blanks counts as no file.
  if (file.find_first_not_of(' ') == std::string::npos)
    throw Error(ErrorKind::Usage, "No se indicó el archivo del reporte");
  if (s_.destination != ToWindow && s_.destination != ToPrinter && s_.destination != ToFile)
    throw Error(ErrorKind::Usage, "El destino " + std::to_string(s_.destination) + " del reporte no existe");
  auto path = resolveReportPath(file);
  if (!path) throw Error(ErrorKind::TemplateMissing, "No se encontró el reporte " + file);
  const Template t = Template::load(*path);

  RunInputs inputs;
  for (const std::string& text : s_.parameterFields) {
    if (text.empty()) continue;
    // Empty positions are skipped. Each other text must parse, and the parsed field's current flag
    // decides whether it goes to parameters or to proposedParameters.
    auto field = parseParameterField(text);
    if (!field)
      throw Error(ErrorKind::ParameterInvalid, "El parámetro «" + text + "» no tiene la forma nombre;valor;true");
    (field->current ? inputs.parameters : inputs.proposedParameters).emplace_back(std::move(field->name),
                                                                                 std::move(field->value));
  }
  for (const std::string& text : s_.formulas) {
    if (text.empty()) continue;
    auto formula = parseFormulaField(text);
    if (!formula) throw Error(ErrorKind::ParameterInvalid, "La fórmula «" + text + "» no tiene la forma nombre='valor'");
    inputs.formulas.push_back(std::move(*formula));
  }
  if (!s_.selectionFormula.empty()) inputs.selection = s_.selectionFormula;

  const Environment& env = environment();
  // The connection given to the constructor comes first, then the environment's if it provides
  // one, otherwise none.
  db::Connection* connection = connection_ ? connection_ : env.connection ? env.connection() : nullptr;
  RenderOptions options;
  if (env.reportsRoot) options.reportsRoot = env.reportsRoot();
  if (env.now) options.printDate = env.now();
  // The whole document exists before any output starts, so a throw from render leaves nothing
  // shown, printed or written.
  Document doc = render(t, inputs, connection, options);

  // Destination 1 on a desk without printers falls back to the screen.
  const bool onScreen = s_.destination == ToWindow || (s_.destination == ToPrinter && noPrinters());
  if (onScreen) {
    if (s_.destination == ToPrinter && !s_.toldNoPrinters) tellNoPrinters();
    auto preview = std::make_shared<Preview>(doc, s_.windowTitle.empty() ? t.title : s_.windowTitle, s_.windowState,
                                             s_.options);
    output().showPreview(preview);
    // preview_ and document_ change only after showPreview has returned.
    preview_ = preview;
    document_ = std::move(doc);
    return;
  }
  switch (s_.destination) {
    case ToPrinter: {
      std::optional<Printer> printer;
      // A set printer name is used together with its driver and port; an empty one means the
      // current printer.
      if (!s_.printerName.empty()) printer = Printer{s_.printerName, s_.printerDriver, s_.printerPort};
      else printer = currentPrinter();
      if (!printer) throw Error(ErrorKind::OutputFailed, "No hay una impresora para imprimir el reporte " + t.title);
      // Copies below 1 print once: 0 or -3 both give 1.
      output().print(doc, *printer, std::max(1, s_.copies));
      break;
    }
    case ToFile: {
      if (s_.printFileName.empty()) throw Error(ErrorKind::Usage, "No se indicó el archivo donde guardar el reporte");
      std::string target = s_.printFileName;
      // Backslashes become slashes: "C:\out\r.pdf" becomes "C:/out/r.pdf".
      std::replace(target.begin(), target.end(), '\\', '/');
      writePdf(doc, target);
      break;
    }
  }
  document_ = std::move(doc);
}

}  // namespace report
