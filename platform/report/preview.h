#pragma once
// The state of a preview window over a rendered report: the page shown, the zoom, and the
// print, export and close commands. The window that shows it (or a test) drives this model;
// the model knows nothing of screens.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/report/document.h"

namespace report {

// Viewer options a window may switch on or off before the run; the preview window shows or
// hides its buttons by them.
struct PreviewOptions {
  bool printButton = true;
  bool exportButton = true;
  bool navigationControls = true;
  bool zoomControl = true;
  bool closeButton = true;
  bool printSetupButton = false;
  bool searchButton = false;
  bool refreshButton = false;
  bool groupTree = false;
  bool operator==(const PreviewOptions&) const = default;
};

class Preview {
 public:
  // Window states: 0 normal, 1 minimised, 2 maximised.
  Preview(Document document, std::string title, int windowState = 0, PreviewOptions options = {});

  const Document& document() const { return document_; }
  const std::string& title() const { return title_; }
  int windowState() const { return windowState_; }
  const PreviewOptions& options() const { return options_; }
  // A non-zero number that tells preview windows apart (the window handle of the print-engine calls).
  long handle() const { return handle_; }

  // ---- Pages (numbered from 1). Each command returns whether the page changed.
  int pageCount() const { return document_.pageCount(); }
  int currentPage() const { return current_; }
  const Page& page() const { return document_.pages[static_cast<std::size_t>(current_ - 1)]; }
  bool showFirstPage();
  bool showPreviousPage();
  bool showNextPage();
  bool showLastPage();
  bool showPage(int number);  // out of range: nothing changes

  // ---- Zoom, in per cent of the sheet's real size, by steps.
  static const std::vector<int>& zoomSteps();  // 50, 75, 100, 125, 150, 200
  int zoom() const { return zoom_; }
  // The next step, the first again after the last (the magnification button).
  void nextZoom();
  bool zoomIn();   // one step up; false at the last step
  bool zoomOut();  // one step down; false at the first step

  // ---- Commands.
  // Prints the report on the printer the output hook chooses (a print dialog on the desktop);
  // false when none was chosen. Throws report::Error when printing fails.
  bool print(int copies = 1);
  // Writes the report as a PDF file. Throws report::Error.
  void exportPdf(const std::filesystem::path& file) const;
  bool isOpen() const { return open_; }
  // Closes the preview (its window goes away); nothing else is possible afterwards.
  void close();

  // Called after every change of page, zoom or open state.
  void onChange(std::function<void()> observer) { observers_.push_back(std::move(observer)); }

 private:
  void changed();

  Document document_;
  std::string title_;
  int windowState_;
  PreviewOptions options_;
  long handle_;
  int current_ = 1;
  int zoom_ = 100;
  bool open_ = true;
  std::vector<std::function<void()>> observers_;
};

}  // namespace report
