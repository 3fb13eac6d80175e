/*
 * Splits an Open dialog's filter into description and pattern pairs and asks the desktop to choose
 * a file. The chosen path is then stored in FileName, and the part after the last folder separator
 * in FileTitle.
 */
#include "platform/forms/common_dialog.h"

#include "platform/forms/desktop.h"
#include "platform/vb/error.h"

namespace forms {

namespace {

std::vector<std::string> pieces(std::string_view filter) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = filter.find('|', start);
    out.emplace_back(filter.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  // For "Textos|*.txt|" this gives two pieces, not three. An empty filter gives no pieces and is
  // accepted.
  if (!out.empty() && out.back().empty()) out.pop_back();  // a closing bar
  return out;
}

}  // namespace

CommonDialog& CommonDialog::Filter(std::string_view v) {
  // "A|*.a|B" gives three pieces, an odd count, and is refused.
  if (pieces(v).size() % 2 != 0) throw vb::Error(static_cast<vb::ErrorNumber>(20018), "Filtro no válido");
  filter_ = std::string(v);
  return *this;
}

void CommonDialog::ShowOpen() {
  FileDialogRequest pedido;
  pedido.title = dialogTitle_.empty() ? "Abrir" : dialogTitle_;
  const std::vector<std::string> parts = pieces(filter_);
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) pedido.filters.emplace_back(parts[i], parts[i + 1]);
  pedido.filterIndex = filterIndex_ < 1 ? 1 : filterIndex_;
  pedido.fileName = fileName_;
  pedido.initialFolder = initDir_;
  const std::optional<std::string> chosen = desktop().chooseFile(pedido);
  // An empty answer from the desktop counts as a cancel, so FileName and FileTitle stay as they
  // were.
  if (!chosen || chosen->empty()) {
    if (cancelError_) throw vb::Error(static_cast<vb::ErrorNumber>(cdlCancel), "Se seleccionó Cancelar.");
    return;
  }
  fileName_ = *chosen;
  // Both forward slashes and backslashes count as folder separators.
  const std::size_t slash = fileName_.find_last_of("/\\");
  fileTitle_ = slash == std::string::npos ? fileName_ : fileName_.substr(slash + 1);
}

}  // namespace forms
