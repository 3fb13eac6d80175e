/*
 * Implements the preview model: page moves and zoom steps change state only while it is open and
 * then notify every observer; print and export hand the document to the output hook and the PDF
 * writer.
 */
#include "platform/report/preview.h"

#include <algorithm>

#include "platform/report/error.h"
#include "platform/report/output.h"
#include "platform/report/pdf.h"

namespace report {

namespace {
long nextHandle() {
  // Handles start after 0x1000, so the first preview gets 0x1001 and none is zero.
  static long last = 0x1000;
  return ++last;
}
}  // namespace

Preview::Preview(Document document, std::string title, int windowState, PreviewOptions options)
    : document_(std::move(document)),
      title_(std::move(title)),
      windowState_(windowState),
      options_(options),
      handle_(nextHandle()) {
  if (document_.pages.empty()) throw Error(ErrorKind::Usage, "Un reporte sin páginas no se puede mostrar");
}

bool Preview::showPage(int number) {
  // Asking for the page already shown returns false, so showFirstPage() on page 1 changes nothing.
  if (!open_ || number < 1 || number > pageCount() || number == current_) return false;
  current_ = number;
  changed();
  return true;
}
bool Preview::showFirstPage() { return showPage(1); }
bool Preview::showPreviousPage() { return showPage(current_ - 1); }
bool Preview::showNextPage() { return showPage(current_ + 1); }
bool Preview::showLastPage() { return showPage(pageCount()); }

const std::vector<int>& Preview::zoomSteps() {
  static const std::vector<int> steps = {50, 75, 100, 125, 150, 200};
  return steps;
}

void Preview::nextZoom() {
  if (!open_) return;
  const auto& steps = zoomSteps();
  auto it = std::upper_bound(steps.begin(), steps.end(), zoom_);
  // upper_bound finds the first step above the current zoom: 100 gives 125, and 200 wraps to 50.
  zoom_ = it == steps.end() ? steps.front() : *it;
  changed();
}

bool Preview::zoomIn() {
  const auto& steps = zoomSteps();
  auto it = std::upper_bound(steps.begin(), steps.end(), zoom_);
  if (!open_ || it == steps.end()) return false;
  zoom_ = *it;
  changed();
  return true;
}

bool Preview::zoomOut() {
  const auto& steps = zoomSteps();
  // lower_bound lands on the current step, so the one before it is the next smaller: 100 gives 75,
  // while 50 gives false.
  auto it = std::lower_bound(steps.begin(), steps.end(), zoom_);
  if (!open_ || it == steps.begin()) return false;
  zoom_ = *std::prev(it);
  changed();
  return true;
}

bool Preview::print(int copies) {
  if (!open_) return false;
  auto printer = output().choosePrinter();
  if (!printer) return false;
  output().print(document_, *printer, copies);
  return true;
}

void Preview::exportPdf(const std::filesystem::path& file) const { writePdf(document_, file); }

void Preview::close() {
  if (!open_) return;
  open_ = false;
  changed();
}

void Preview::changed() {
  // The copy lets an observer add another during the loop; one added now is first called at the
  // next change.
  auto observers = observers_;  // an observer may add another
  for (auto& o : observers) o();
}

}  // namespace report
