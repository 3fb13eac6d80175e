// The sales desk: Qt starts, the Qt desktop is installed, the areas register their windows and
// Main runs; the program then lives in its windows until the last one closes or End runs.
//
// `zentrolia --snapshot FILE.png` starts the same way, then writes a picture of the window in
// front to FILE.png, prints what that window shows (one control a line) and stops: the pictures
// of the program's windows are made this way, with Qt's offscreen platform.
#include <QApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <string>

#include "app/ventanas.h"
#include "core/main.h"
#include "platform/forms/forms.h"
#include "platform/qtview/qt_desktop.h"

namespace {

int snapshot(qtview::QtDesktop& desktop, const QString& file) {
  // Let the window settle (layouts, polish, the first paint): an event loop that sleeps until
  // each event comes, for 300 ms.
  QEventLoop settle;
  QTimer::singleShot(300, &settle, &QEventLoop::quit);
  settle.exec();
  forms::Form* front = forms::activeForm();
  QWidget* window = front ? desktop.windowOf(*front) : nullptr;
  if (!window) {
    std::fputs("snapshot: no window is shown\n", stderr);
    return 3;
  }
  const QPixmap picture = window->grab();
  if (picture.isNull() || !picture.save(file, "PNG")) {
    std::fprintf(stderr, "snapshot: could not write %s\n", file.toLocal8Bit().constData());
    return 2;
  }
  std::fputs(qtview::describeWindow(window).c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zentrolia"));
  QApplication::setQuitOnLastWindowClosed(false);

  QString snapshotFile;
  const QStringList args = QApplication::arguments();
  if (const auto at = args.indexOf(QStringLiteral("--snapshot")); at >= 0 && at + 1 < args.size()) {
    snapshotFile = args.at(at + 1);
  }

  auto installed = std::make_unique<qtview::QtDesktop>();
  qtview::QtDesktop& desktop = *installed;
  forms::installDesktop(std::move(installed));

  app::RegistraVentanas();
  desktop.run([] { Main(); });
  const int result = snapshotFile.isEmpty() ? desktop.exec() : snapshot(desktop, snapshotFile);

  // The windows go before Qt does.
  forms::installDesktop(nullptr);
  return result;
}
