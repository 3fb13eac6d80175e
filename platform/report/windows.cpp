/*
 * Implements the preview window and the printer-selection window. Muestra attaches a Preview and
 * registers a change callback. The callback is guarded by a weak pointer to alive_ and by the
 * pointer of the preview it was made for. Muestra then sets which controls show from the preview's
 * options and calls refresh. refresh renders the current page as a PNG in a per-process temporary
 * folder and points img_pagina at it. Form_Unload and the destructor close the preview and delete
 * the images listed in images_. frm_Impresoras fills its list from impresoras when it loads and
 * sets elegida only when Aceptar is pressed with a valid row chosen.
 */
#include "platform/report/windows.h"

#include <filesystem>
#include <system_error>

#include "platform/forms/msgbox.h"
#include "platform/report/environment.h"
#include "platform/report/error.h"
#include "platform/report/pdf.h"
#include "platform/report/qt_support.h"
#include "platform/vb/strings.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace report {

namespace fs = std::filesystem;

namespace {

// Where the page images of the preview go: a folder of this process.
fs::path imageFolder() {
#ifdef _WIN32
  // On Windows the name is fixed, so processes share one folder; elsewhere the process id keeps
  // each process's images apart.
  const std::string process = "zen";
#else
  const std::string process = std::to_string(getpid());
#endif
  fs::path folder = fs::temp_directory_path() / ("zen-vista-" + process);
  std::error_code ec;
  // A failure to create the folder is ignored here; the path is returned either way.
  fs::create_directories(folder, ec);
  return folder;
}

}  // namespace

// ---- frm_VistaPrevia ---------------------------------------------------------------------------

frm_VistaPrevia::frm_VistaPrevia() : Form("frm_VistaPrevia") {
  Caption("Vista previa");
  KeyPreview(true);
  grid(2, 10);
  cmd_inicio.place(0, 0);
  cmd_previo.place(0, 1);
  cmd_siguiente.place(0, 2);
  cmd_final.place(0, 3);
  cmd_zoom.place(0, 4);
  cmd_imprimir.place(0, 5);
  cmd_exportar.place(0, 6);
  cmd_cerrar.place(0, 7);
  lbl_pagina.place(0, 8);
  lbl_zoom.place(0, 9);
  img_pagina.Stretch(false);
  img_pagina.place(1, 0, 1, 10);

  // Each button does nothing while no preview is attached.
  cmd_inicio.Click = [this] { if (preview_) preview_->showFirstPage(); };
  cmd_previo.Click = [this] { if (preview_) preview_->showPreviousPage(); };
  cmd_siguiente.Click = [this] { if (preview_) preview_->showNextPage(); };
  cmd_final.Click = [this] { if (preview_) preview_->showLastPage(); };
  cmd_zoom.Click = [this] { if (preview_) preview_->nextZoom(); };
  cmd_imprimir.Click = [this] { imprime(); };
  cmd_exportar.Click = [this] { exporta(); };
  cmd_cerrar.Cancel(true);
  cmd_cerrar.Click = [this] { Unload(); };
}

frm_VistaPrevia::~frm_VistaPrevia() {
  // alive_ is reset before close() so that a change callback fired by closing finds its weak
  // pointer expired and never refreshes a window being destroyed.
  alive_.reset();
  if (preview_) preview_->close();  // its window is gone
  dropImages();
}

void frm_VistaPrevia::Muestra(const std::shared_ptr<Preview>& preview) {
  if (!preview || !preview->isOpen()) return;
  // The old preview is taken out of preview_ before it is closed, so its callback sees a different
  // shown pointer and neither refreshes nor unloads this window.
  if (preview_ && preview_ != preview) {
    auto earlier = std::move(preview_);
    preview_.reset();
    earlier->close();
  }
  preview_ = preview;
  Preview* shown = preview.get();
  // The raw pointer lets a callback of a preview that has since been replaced recognise that it is
  // no longer the one on screen.
  preview->onChange([this, shown, alive = std::weak_ptr<int>(alive_)] {
    if (!alive.expired() && preview_.get() == shown) refresh();
  });
  Caption(preview->title());
  const PreviewOptions& o = preview->options();
  for (forms::CommandButton* b : {&cmd_inicio, &cmd_previo, &cmd_siguiente, &cmd_final}) b->Visible(o.navigationControls);
  lbl_pagina.Visible(o.navigationControls);
  cmd_zoom.Visible(o.zoomControl);
  lbl_zoom.Visible(o.zoomControl);
  cmd_imprimir.Visible(o.printButton);
  cmd_exportar.Visible(o.exportButton);
  cmd_cerrar.Visible(o.closeButton);
  WindowState(preview->windowState());
  refresh();
  // Over a modal window (a report run from a modal window) the preview is modal too: a modeless
  // window cannot show while a modal one is up. The run then returns when the preview closes.
  forms::Form* top = forms::activeForm();
  if (top && top != this && top->isModal()) {
    // A window already shown modeless is hidden first so that it can be shown again as modal.
    if (isShown()) Hide();
    Show(forms::vbModal);
  } else {
    Show(forms::vbModeless);
  }
}

void frm_VistaPrevia::refresh() {
  if (!preview_) return;
  if (!preview_->isOpen()) {
    // Closed from outside (the print-engine calls): the window goes too.
    if (!unloading_) Unload();
    return;
  }
  const int page = preview_->currentPage(), pages = preview_->pageCount();
  lbl_pagina.Caption("Página " + std::to_string(page) + " de " + std::to_string(pages));
  lbl_zoom.Caption(std::to_string(preview_->zoom()) + "%");
  // Pages count from 1: on page 1 of 1 all four navigation buttons are disabled.
  cmd_inicio.Enabled(page > 1);
  cmd_previo.Enabled(page > 1);
  cmd_siguiente.Enabled(page < pages);
  cmd_final.Enabled(page < pages);
  // The name carries handle, page and zoom, e.g. handle 7, page 3 at 150% gives "7-3-150.png",
  // rendered at 96×150/100 = 144 dots per inch; a page already drawn at that zoom is reused.
  const fs::path file = imageFolder() / (std::to_string(preview_->handle()) + "-" + std::to_string(page) + "-" +
                                         std::to_string(preview_->zoom()) + ".png");
  if (!fs::exists(file)) {
    // Only images actually written are recorded, so dropImages deletes nothing it did not create.
    if (qt::writePageImage(preview_->document(), preview_->page(), 96.0 * preview_->zoom() / 100.0, file.string()))
      images_.push_back(file.string());
  }
  img_pagina.Picture(file.string());
}

void frm_VistaPrevia::imprime() {
  if (!preview_) return;
  try {
    preview_->print(1);
  } catch (const Error& e) {
    // Only report Error is shown as a message; any other exception propagates.
    forms::MsgBox(e.what(), forms::vbCritical, environment().messageTitle);
  }
}

void frm_VistaPrevia::exporta() {
  if (!preview_) return;
  std::string name = vb::Trim(forms::InputBox("Nombre del archivo PDF:", "Exportar", preview_->title() + ".pdf"));
  // An empty or all-blank answer (including a cancelled box) exports nothing.
  if (name.empty()) return;
  fs::path file(name);
  // "ventas" becomes "ventas.pdf" under the current directory; a name with any extension keeps it.
  if (file.extension().empty()) file += ".pdf";
  if (file.is_relative()) file = fs::path(forms::CurDir()) / file;
  try {
    preview_->exportPdf(file);
    forms::MsgBox("El reporte se guardó en " + file.string(), forms::vbInformation, environment().messageTitle);
  } catch (const Error& e) {
    forms::MsgBox(e.what(), forms::vbCritical, environment().messageTitle);
  }
}

void frm_VistaPrevia::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (!preview_) return;
  switch (keyCode) {
    case forms::vbKeyPageDown: preview_->showNextPage(); break;
    case forms::vbKeyPageUp: preview_->showPreviousPage(); break;
    case forms::vbKeyHome: preview_->showFirstPage(); break;
    case forms::vbKeyEnd: preview_->showLastPage(); break;
    default: return;
  }
  // Zeroing keyCode marks the four paging keys as handled; other keys return untouched.
  keyCode = 0;
}

void frm_VistaPrevia::Form_Unload(int& /*cancel*/) {
  unloading_ = true;
  // preview_ is emptied before close() so that the change callback finds no preview and refresh
  // returns at once.
  auto shown = std::move(preview_);
  preview_.reset();
  if (shown) shown->close();
  dropImages();
  unloading_ = false;
}

void frm_VistaPrevia::dropImages() {
  std::error_code ec;
  for (const std::string& file : images_) fs::remove(file, ec);
  // Removing the folder fails harmlessly, with the error swallowed, while other images are still
  // in it.
  if (!images_.empty()) fs::remove(fs::path(images_.front()).parent_path(), ec);  // only when empty
  images_.clear();
}

// ---- frm_Impresoras ------------------------------------------------------------------------------

frm_Impresoras::frm_Impresoras() : Form("frm_Impresoras") {
  Caption("Imprimir");
  grid(2, 3);
  lbl_impresora.place(0, 0);
  cbo_impresoras.place(0, 1, 1, 2);
  cmd_aceptar.place(1, 1);
  cmd_cancelar.place(1, 2);
  cmd_aceptar.Default(true);
  cmd_cancelar.Cancel(true);
  cmd_aceptar.Click = [this] {
    const int chosen = cbo_impresoras.ListIndex();
    // With no row chosen (-1) the window stays open and elegida stays empty.
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= impresoras.size()) return;
    elegida = impresoras[static_cast<std::size_t>(chosen)];
    Unload();
  };
  cmd_cancelar.Click = [this] { Unload(); };
}

void frm_Impresoras::Form_Load() {
  elegida.reset();
  cbo_impresoras.Clear();
  // The first printer is preselected unless one matches actual; -1 selects nothing when the list
  // is empty.
  int current = impresoras.empty() ? -1 : 0;
  for (std::size_t i = 0; i < impresoras.size(); ++i) {
    cbo_impresoras.AddItem(impresoras[i].DeviceName);
    if (impresoras[i].DeviceName == actual) current = static_cast<int>(i);
  }
  cbo_impresoras.ListIndex(current);
}

}  // namespace report
