/*
 * Wraps Qt for the report engine: it makes sure a GUI application exists, measures and wraps text
 * in millimetres, and paints a laid-out page with any QPainter. Measurement uses a hidden image
 * set to 1200 dpi, and measureDevice calls ensureApplication before it creates that image.
 * writePageImage builds a white image sized from the document's page and hands it to paintPage.
 * paintPage converts every millimetre coordinate with the resolution the painter's device reports.
 */
#include "platform/report/qt_support.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <string>

#include "platform/report/error.h"

namespace report::qt {

namespace {

// Text is measured at the resolution the PDF is written at, without hinting, so that a line
// measured here takes the same width when drawn.
constexpr int kMeasureDpi = 1200;

QFont toQFont(const Font& f) {
  QFont q(QString::fromStdString(f.family));
  q.setPointSizeF(f.size);
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  q.setHintingPreference(QFont::PreferNoHinting);
  return q;
}

QPaintDevice& measureDevice() {
  ensureApplication();
  // The image is built once, on first use, and never freed. Only its resolution is used; nothing
  // in this code paints on its 8×8 pixels.
  static QImage* device = [] {
    auto* image = new QImage(8, 8, QImage::Format_RGB32);
    // Converts dots per inch to dots per metre: 1200 / 0.0254 = 47244.09, which rounds to 47244.
    int dotsPerMeter = static_cast<int>(kMeasureDpi / 0.0254 + 0.5);
    image->setDotsPerMeterX(dotsPerMeter);
    image->setDotsPerMeterY(dotsPerMeter);
    return image;
  }();
  return *device;
}

// Converts pixels at the measuring resolution to millimetres. 1200 px is one inch, or 25.4 mm, so
// 600 px gives 12.7 mm.
double toMm(double px) { return px * 25.4 / kMeasureDpi; }

QColor toQColor(std::uint32_t rgb) {
  // Reads a 0xRRGGBB value and ignores any bits above the low 24. For example, 0x336699 gives red
  // 0x33, green 0x66 and blue 0x99.
  return QColor(static_cast<int>((rgb >> 16) & 0xff), static_cast<int>((rgb >> 8) & 0xff), static_cast<int>(rgb & 0xff));
}

}  // namespace

// An existing QGuiApplication is used as it is. A plain QCoreApplication can't supply fonts, so
// that case throws instead.
void ensureApplication() {
  if (auto* app = QCoreApplication::instance()) {
    if (!qobject_cast<QGuiApplication*>(app))
      throw Error(ErrorKind::Usage, "Los reportes necesitan una aplicación gráfica de Qt");
    return;
  }
  // No application yet: a program without windows (tests, tools). It gets an offscreen one,
  // kept for the life of the process.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifndef _WIN32
  if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
    // Qt wants a private runtime folder; without a desktop session there is none.
    std::string folder = "/tmp/zen-runtime-" + std::to_string(getuid());
    mkdir(folder.c_str(), 0700);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder));
  }
#endif
  // The application keeps using argc and argv, so they are statics that outlive it.
  static int argc = 1;
  static char name[] = "zentrolia";
  static char* argv[] = {name, nullptr};
  // The function-local static is created only on the first call and is never deleted.
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

double lineHeight(const Font& font) {
  QFontMetricsF metrics(toQFont(font), &measureDevice());
  // lineSpacing (ascent, descent and leading) comes in 1200-dpi pixels and is converted to
  // millimetres.
  return toMm(metrics.lineSpacing());
}

double textWidth(const std::string& text, const Font& font) {
  QFontMetricsF metrics(toQFont(font), &measureDevice());
  return toMm(metrics.horizontalAdvance(QString::fromStdString(text)));
}

std::vector<std::string> wrap(const std::string& text, const Font& font, double width) {
  std::vector<std::string> lines;
  QFont qfont = toQFont(font);
  // Converts the wrap width to pixels at the measuring resolution: 100 mm gives 100 × 1200 / 25.4
  // ≈ 4724.4 px.
  const double widthPx = width * kMeasureDpi / 25.4;
  // Each '\n' starts a paragraph that is laid out on its own. An empty paragraph yields an empty
  // line, so blank lines are kept.
  const QStringList paragraphs = QString::fromStdString(text).split(QLatin1Char('\n'));
  for (const QString& paragraph : paragraphs) {
    if (paragraph.isEmpty()) {
      lines.emplace_back();
      continue;
    }
    QTextLayout layout(paragraph, qfont, &measureDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    // createLine returns an invalid line once the whole paragraph has been placed, which ends the
    // loop.
    for (;;) {
      QTextLine line = layout.createLine();
      if (!line.isValid()) break;
      line.setLineWidth(widthPx);
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
      QTextLine line = layout.lineAt(i);
      QString piece = paragraph.mid(line.textStart(), line.textLength());
      while (!piece.isEmpty() && piece.back().isSpace()) piece.chop(1);
      lines.push_back(piece.toStdString());
    }
  }
  return lines;
}

bool imageReadable(const std::string& path) {
  ensureApplication();
  QImageReader reader(QString::fromStdString(path));
  return reader.canRead();
}

bool writePageImage(const Document& doc, const Page& page, double dotsPerInch, const std::string& path) {
  ensureApplication();
  const double d = dotsPerInch / 25.4;
  // Converts millimetres to pixels. At 96 dpi, a 215.9 mm page width gives 215.9 × 96 / 25.4 = 816
  // px. std::max keeps each side at least one pixel.
  QImage image(std::max(1, static_cast<int>(doc.pageWidth * d + 0.5)), std::max(1, static_cast<int>(doc.pageHeight * d + 0.5)),
               QImage::Format_RGB32);
  // These settings make paintPage's logicalDpiX read back dotsPerInch, which is what scales the
  // drawing.
  const int dotsPerMeter = static_cast<int>(dotsPerInch / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  {
    // The painter lives in its own block so that it ends before the image is saved.
    QPainter painter(&image);
    paintPage(painter, page);
  }
  return image.save(QString::fromStdString(path), "PNG");
}

void paintPage(QPainter& painter, const Page& page) {
  const double d = painter.device()->logicalDpiX() / 25.4;  // device units per millimetre
  painter.setRenderHint(QPainter::Antialiasing, true);
  // Items are drawn in kind order: boxes, images, lines, then text. Text therefore lands on top of
  // everything else.
  for (const BoxItem& b : page.boxes) {
    // A box with no positive border width is drawn as fill only.
    if (b.lineWidth > 0) {
      QPen pen(toQColor(b.lineColor));
      pen.setWidthF(b.lineWidth * d);
      pen.setJoinStyle(Qt::MiterJoin);
      painter.setPen(pen);
    } else {
      painter.setPen(Qt::NoPen);
    }
    painter.setBrush(b.fill ? QBrush(toQColor(*b.fill)) : QBrush(Qt::NoBrush));
    painter.drawRect(QRectF(b.x * d, b.y * d, b.width * d, b.height * d));
  }
  painter.setBrush(Qt::NoBrush);
  for (const ImageItem& i : page.images) {
    // Each image is read from its file every time a page is drawn.
    QImage image(QString::fromStdString(i.path));
    painter.drawImage(QRectF(i.x * d, i.y * d, i.width * d, i.height * d), image);
  }
  for (const LineItem& l : page.lines) {
    QPen pen(toQColor(l.color));
    pen.setWidthF(l.width * d);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(l.x1 * d, l.y1 * d), QPointF(l.x2 * d, l.y2 * d));
  }
  for (const TextRun& t : page.texts) {
    painter.setFont(toQFont(t.font));
    painter.setPen(toQColor(t.color));
    // TextDontClip lets text run past its rectangle. TextSingleLine prints it on one line,
    // treating line breaks as blanks.
    int flags = Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    flags |= t.align == Align::Center ? Qt::AlignHCenter : t.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
    painter.drawText(QRectF(t.x * d, t.y * d, t.width * d, t.height * d), flags, QString::fromStdString(t.text));
  }
}

}  // namespace report::qt
