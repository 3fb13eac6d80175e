/*
 * Keeps the print-engine calls' jobs in one process-wide Engine: jobs are numbered by a wrapping
 * counter and hold a loaded template, their inputs, log-on and output choice, and, after a screen
 * run, the preview they showed. The calls need the order open engine, open job, set inputs and
 * output, start, then navigate or close; every job call finds nothing once the engine is closed.
 * Failures come back as 0, with the report::Error kept per job, or under job 0 for opening, for
 * PEGetErrorCode and PEGetErrorText.
 */
#include "platform/report/print_engine.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

#include "platform/report/detail.h"
#include "platform/report/engine.h"
#include "platform/report/environment.h"
#include "platform/report/error.h"
#include "platform/report/output.h"
#include "platform/report/preview.h"
#include "platform/report/qt_support.h"
#include "platform/report/template.h"

namespace report {

namespace {

struct Job {
  Template tmpl;
  RunInputs inputs;
  std::optional<PELogOnInfo> logOn;
  bool toWindow = true;
  std::string title;
  int windowState = 0;
  std::optional<Printer> printer;
  int copies = 1;
  std::shared_ptr<Preview> preview;
  int errorCode = 0;
  std::string errorText;
};

struct Engine {
  bool open = false;
  // The last number given out; numbers run from 1 to INT16_MAX.
  std::int16_t lastJob = 0;
  std::map<std::int16_t, Job> jobs;
  int openErrorCode = 0;
  std::string openErrorText;
};

Engine& engine() {
  static Engine e;
  return e;
}

Job* find(std::int16_t job) {
  auto& e = engine();
  // A closed engine has no jobs, so every job call then fails.
  if (!e.open) return nullptr;
  auto it = e.jobs.find(job);
  return it == e.jobs.end() ? nullptr : &it->second;
}

Preview* openPreview(std::int16_t job) {
  Job* j = find(job);
  // A preview closed by its window counts as none, so the window calls return 0 for it.
  return (j && j->preview && j->preview->isOpen()) ? j->preview.get() : nullptr;
}

// The tables of a template: one per query (at least one, which a report without queries
// reads from the program's connection all the same).
std::size_t tableCount(const Template& t) { return std::max<std::size_t>(1, (t.mainQuery ? 1 : 0) + t.lookups.size()); }

std::int16_t result(bool ok) { return ok ? 1 : 0; }

}  // namespace

std::int16_t PEOpenEngine() {
  try {
    qt::ensureApplication();
  } catch (const Error&) {
    return 0;
  }
  engine().open = true;
  return 1;
}

void PECloseEngine() {
  auto& e = engine();
  for (auto& [number, job] : e.jobs)
    if (job.preview) job.preview->close();
  e.jobs.clear();
  e.open = false;
}

std::int16_t PEOpenPrintJob(std::string_view path) {
  auto& e = engine();
  if (!e.open) return 0;
  try {
    auto file = resolveReportPath(path);
    if (!file) throw Error(ErrorKind::TemplateMissing, "No se encontró el reporte " + std::string(path));
    Job job;
    job.tmpl = Template::load(*file);
    job.title = job.tmpl.title;
    do {
      // After INT16_MAX numbering wraps to 1, skipping numbers still in use; 0 is never given, as
      // it means failure.
      e.lastJob = static_cast<std::int16_t>(e.lastJob == INT16_MAX ? 1 : e.lastJob + 1);
    } while (e.jobs.count(e.lastJob));
    e.jobs.emplace(e.lastJob, std::move(job));
    e.openErrorCode = 0;
    e.openErrorText.clear();
    return e.lastJob;
  } catch (const Error& err) {
    e.openErrorCode = err.number();
    e.openErrorText = err.what();
    return 0;
  }
}

void PEClosePrintJob(std::int16_t job) {
  if (Job* j = find(job)) {
    if (j->preview) j->preview->close();
    engine().jobs.erase(job);
  }
}

std::int16_t PEGetNthTableLogOnInfo(std::int16_t job, std::int16_t table, PELogOnInfo& info) {
  Job* j = find(job);
  // Table numbers run from 0 to tableCount - 1: a template with a main query and two lookups has
  // tables 0, 1 and 2.
  if (!j || info.StructSize != PE_SIZEOF_LOGON_INFO || table < 0 ||
      static_cast<std::size_t>(table) >= tableCount(j->tmpl))
    return 0;
  // Returns the stored log-on, else a blank record whose only filled field is StructSize.
  if (j->logOn) {
    info = *j->logOn;
  } else {
    PELogOnInfo blank;
    blank.StructSize = PE_SIZEOF_LOGON_INFO;
    info = blank;
  }
  return 1;
}

std::int16_t PESetNthTableLogOnInfo(std::int16_t job, std::int16_t table, const PELogOnInfo& info, bool /*propagate*/) {
  Job* j = find(job);
  if (!j || info.StructSize != PE_SIZEOF_LOGON_INFO || table < 0 ||
      static_cast<std::size_t>(table) >= tableCount(j->tmpl))
    return 0;
  // One log-on is kept for every table; a later call with any table number replaces it.
  j->logOn = info;
  return 1;
}

std::int16_t PESetFormula(std::int16_t job, std::string_view name, std::string_view text) {
  Job* j = find(job);
  if (!j || !j->tmpl.formula(name)) return 0;
  // Each call appends, the text turned by formulaValue; a repeated name adds a second entry.
  j->inputs.formulas.emplace_back(std::string(name), formulaValue(text));
  return 1;
}

std::int16_t PESetParameter(std::int16_t job, std::string_view name, std::string_view value) {
  Job* j = find(job);
  if (!j || !j->tmpl.parameter(name)) return 0;
  j->inputs.parameters.emplace_back(std::string(name), std::string(value));
  return 1;
}

std::int16_t PEOutputToWindow(std::int16_t job, std::string_view title, int /*left*/, int /*top*/, int /*width*/,
                              int /*height*/, std::uint32_t style, long /*parentWindow*/) {
  constexpr std::uint32_t kMaximised = 0x01000000, kMinimised = 0x20000000;
  Job* j = find(job);
  if (!j) return 0;
  j->toWindow = true;
  // The maximised bit wins when both are set; neither gives 0, a normal window.
  j->windowState = (style & kMaximised) ? 2 : (style & kMinimised) ? 1 : 0;
  // An empty title keeps the one taken from the template at open.
  if (!title.empty()) j->title = std::string(title);
  return 1;
}

std::int16_t PEOutputToPrinter(std::int16_t job, std::int16_t copies) {
  Job* j = find(job);
  if (!j) return 0;
  j->toWindow = false;
  j->copies = std::max<int>(1, copies);
  return 1;
}

std::int16_t crPESelectPrinter(std::int16_t job, std::string_view driverName, std::string_view printerName,
                               std::string_view portName, const PEPrinterMode* /*mode*/) {
  Job* j = find(job);
  // A printer name of only blanks selects nothing; the mode record is not read.
  if (!j || detail::trim(printerName).empty()) return 0;
  j->printer = Printer{std::string(printerName), std::string(driverName), std::string(portName)};
  return 1;
}

std::int16_t PEStartPrintJob(std::int16_t job, bool /*waitUntilDone*/) {
  Job* j = find(job);
  if (!j) return 0;
  try {
    const Environment& env = environment();
    RenderOptions options;
    // Reports root and print date are set only when the environment supplies them.
    if (env.reportsRoot) options.reportsRoot = env.reportsRoot();
    if (env.now) options.printDate = env.now();
    Document doc = render(j->tmpl, j->inputs, env.connection ? env.connection() : nullptr, options);
    // A printer run on a desk with no printers becomes a screen run, after the notice box.
    const bool onScreen = j->toWindow || noPrinters();
    if (onScreen) {
      if (!j->toWindow) tellNoPrinters();
      // Any earlier preview of the job is closed before its replacement is shown.
      if (j->preview) j->preview->close();
      j->preview = std::make_shared<Preview>(std::move(doc), j->title, j->windowState);
      output().showPreview(j->preview);
    } else {
      auto printer = j->printer ? j->printer : currentPrinter();
      if (!printer) throw Error(ErrorKind::OutputFailed, "No hay una impresora para imprimir el reporte " + j->title);
      output().print(doc, *printer, j->copies);
    }
    j->errorCode = 0;
    j->errorText.clear();
    return 1;
  } catch (const Error& e) {
    j->errorCode = e.number();
    j->errorText = e.what();
    return 0;
  }
}

// Returns 1 while the job's preview is open, whatever `show` asks.
std::int16_t PEShowPrintControls(std::int16_t job, std::int16_t /*show*/) { return result(openPreview(job)); }

long PEGetWindowHandle(std::int16_t job) {
  Preview* p = openPreview(job);
  return p ? p->handle() : 0;
}

std::int16_t PEShowFirstPage(std::int16_t job) {
  Preview* p = openPreview(job);
  if (p) p->showFirstPage();
  // Returns 1 for an open preview even when the page did not change, e.g. when it is already on
  // the first page.
  return result(p);
}

std::int16_t PEShowPreviousPage(std::int16_t job) {
  Preview* p = openPreview(job);
  if (p) p->showPreviousPage();
  return result(p);
}

std::int16_t PEShowNextPage(std::int16_t job) {
  Preview* p = openPreview(job);
  if (p) p->showNextPage();
  return result(p);
}

std::int16_t PEShowLastPage(std::int16_t job) {
  Preview* p = openPreview(job);
  if (p) p->showLastPage();
  return result(p);
}

std::int16_t PENextPrintWindowMagnification(std::int16_t job) {
  Preview* p = openPreview(job);
  if (p) p->nextZoom();
  return result(p);
}

std::int16_t PECloseWindow(std::int16_t job) {
  Preview* p = openPreview(job);
  if (p) p->close();
  return result(p);
}

std::int16_t PEGetErrorCode(std::int16_t job) {
  // Job 0 reads the failure of the last PEOpenPrintJob.
  if (job == 0) return static_cast<std::int16_t>(engine().openErrorCode);
  Job* j = find(job);
  return static_cast<std::int16_t>(j ? j->errorCode : 0);
}

std::string PEGetErrorText(std::int16_t job) {
  if (job == 0) return engine().openErrorText;
  Job* j = find(job);
  return j ? j->errorText : std::string();
}

}  // namespace report
