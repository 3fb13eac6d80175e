/*
 * Writes a report to PDF by painting every page into a hidden partial file beside the target,
 * checking it, then renaming it over the target; on any failure the partial file is removed and an
 * OutputFailed error names the target.
 */
#include "platform/report/pdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <random>

#include "platform/report/error.h"
#include "platform/report/qt_support.h"

namespace report {

namespace {

std::filesystem::path partialName(const std::filesystem::path& file) {
  std::random_device random;
  // Same folder as the target so the final rename stays on one file system; the random number
  // keeps concurrent writes of one name apart, e.g. ".x.pdf.123.part".
  return file.parent_path() / ("." + file.filename().string() + "." + std::to_string(random()) + ".part");
}

[[noreturn]] void failed(const std::filesystem::path& file, const std::string& why) {
  throw Error(ErrorKind::OutputFailed, "No se pudo escribir el archivo " + file.string() + ": " + why);
}

}  // namespace

void writePdf(const Document& doc, const std::filesystem::path& file) {
  qt::ensureApplication();
  if (doc.pages.empty()) failed(file, "el reporte no tiene páginas");
  std::error_code folderError;
  const std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  if (!std::filesystem::is_directory(folder, folderError)) failed(file, "la carpeta no existe");
  const std::filesystem::path part = partialName(file);
  bool ok = false;
  {
    // Scoped to this block so the writer is destroyed, finishing the file, before it is checked
    // and renamed below.
    QPdfWriter writer(QString::fromStdString(part.string()));
    writer.setResolution(1200);
    writer.setTitle(QString::fromStdString(doc.title));
    writer.setCreator(QStringLiteral("Zentrolia"));
    // ExactMatch keeps the document's own millimetre size rather than a nearby standard paper.
    const QPageSize size(QSizeF(doc.pageWidth, doc.pageHeight), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter painter;
    if (painter.begin(&writer)) {
      for (std::size_t i = 0; i < doc.pages.size(); ++i) {
        if (i > 0) writer.newPage();
        qt::paintPage(painter, doc.pages[i]);
      }
      ok = painter.end();
    }
  }
  std::error_code ec;
  // A missing or empty partial file counts as failure even when the painter ended well.
  if (!ok || !std::filesystem::is_regular_file(part, ec) || std::filesystem::file_size(part, ec) == 0) {
    std::filesystem::remove(part, ec);
    failed(file, "no se pudo crear");
  }
  std::filesystem::rename(part, file, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    failed(file, ec.message());
  }
}

}  // namespace report
