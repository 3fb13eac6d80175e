#pragma once
// The print-engine calls of the main window's report routine, over the same engine as the
// report control. Each returns what the routine tests: 1 for success and 0 for failure
// (PEOpenPrintJob the job number or 0, PEGetWindowHandle the preview's handle or 0 once it is
// gone). Reports read through the environment's connection (environment.h); previews and
// printing go through the output hook (output.h).
#include <cstdint>
#include <string>
#include <string_view>

namespace report {

// The table log-on record the routine exchanges with the engine: StructSize must be 514 when
// it is read. The four texts are single-byte, NUL-terminated or filled with blanks.
struct PELogOnInfo {
  std::uint16_t StructSize = 0;
  char ServerName[128] = {};
  char DatabaseName[128] = {};
  char UserID[128] = {};
  char Password[128] = {};
};
static_assert(sizeof(PELogOnInfo) == 514, "the log-on record is 514 bytes");

inline constexpr std::uint16_t PE_SIZEOF_LOGON_INFO = 514;

// The printer-mode record handed to crPESelectPrinter (32 bytes, opaque to the engine).
struct PEPrinterMode {
  std::uint8_t bytes[32] = {};
};

std::int16_t PEOpenEngine();
void PECloseEngine();  // closes every job and its preview window

// The job of the template at `path` (written as the windows write report paths); 0 when the
// engine is closed or the template is missing or invalid (PEGetErrorText(0) says why).
std::int16_t PEOpenPrintJob(std::string_view path);
void PEClosePrintJob(std::int16_t job);

std::int16_t PEGetNthTableLogOnInfo(std::int16_t job, std::int16_t table, PELogOnInfo& info);
// The log-on is kept for the job; the report reads through the program's own connection.
std::int16_t PESetNthTableLogOnInfo(std::int16_t job, std::int16_t table, const PELogOnInfo& info, bool propagate);
// Sets a formula of the template ("empresa" to "'Grupo Brimtal'"); 0 when it has none of that name.
std::int16_t PESetFormula(std::int16_t job, std::string_view name, std::string_view text);
// Sets a parameter field of the template ("FOLIO", "1234"); 0 when it has none of that name.
std::int16_t PESetParameter(std::int16_t job, std::string_view name, std::string_view value);
// Sends the output to a preview window titled `title`; position, size, style and parent are
// the window's business.
std::int16_t PEOutputToWindow(std::int16_t job, std::string_view title, int left, int top, int width, int height,
                              std::uint32_t style, long parentWindow);
// Sends the output to the printer (the one selected, else the current printer); on a desk without
// printers the run says so and shows the report on screen instead (noPrinters(), output.h).
std::int16_t PEOutputToPrinter(std::int16_t job, std::int16_t copies);
std::int16_t crPESelectPrinter(std::int16_t job, std::string_view driverName, std::string_view printerName,
                               std::string_view portName, const PEPrinterMode* mode);
// Runs the report to its output. 0 when the run fails: nothing is shown or printed.
std::int16_t PEStartPrintJob(std::int16_t job, bool waitUntilDone);

// The preview window of a job.
std::int16_t PEShowPrintControls(std::int16_t job, std::int16_t show);
long PEGetWindowHandle(std::int16_t job);
std::int16_t PEShowFirstPage(std::int16_t job);
std::int16_t PEShowPreviousPage(std::int16_t job);
std::int16_t PEShowNextPage(std::int16_t job);
std::int16_t PEShowLastPage(std::int16_t job);
std::int16_t PENextPrintWindowMagnification(std::int16_t job);
std::int16_t PECloseWindow(std::int16_t job);

// The last failure of a job (of PEOpenPrintJob for job 0): its number (report::ErrorKind) and message.
std::int16_t PEGetErrorCode(std::int16_t job);
std::string PEGetErrorText(std::int16_t job);

}  // namespace report
