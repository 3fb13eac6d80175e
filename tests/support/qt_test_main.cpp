// The view's tests run on Qt's offscreen platform: one QApplication for the test binary.
#include <gtest/gtest.h>

#include <QApplication>
#include <unistd.h>

#include <cstdio>

namespace {
// The offscreen platform says, for every window, what a real screen would do that it does not.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}
}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(quietOffscreen);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("XDG_RUNTIME_DIR", QByteArray("/tmp/zen-runtime-") + QByteArray::number(qint64(getuid())));
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  return RUN_ALL_TESTS();
}
