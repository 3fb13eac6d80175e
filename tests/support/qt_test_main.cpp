// The view's tests run on Qt's offscreen platform: one QApplication for the test binary. A suite
// built with ZEN_SCREEN_WIDTH and ZEN_SCREEN_HEIGHT gets one screen of that size (the platform's
// own is 800x800).
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
// The offscreen platform says, for every window, what a real screen would do that it does not.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

// The platform with its screen; `config` names the file the platform reads its screen from, if any.
QByteArray offscreenPlatform(std::filesystem::path& config) {
#if defined(ZEN_SCREEN_WIDTH) && defined(ZEN_SCREEN_HEIGHT)
  config = std::filesystem::temp_directory_path() / ("zen-screen-" + std::to_string(::getpid()) + ".json");
  std::ofstream(config) << "{\"screens\": [{\"name\": \"pantalla\", \"x\": 0, \"y\": 0, \"width\": " << ZEN_SCREEN_WIDTH
                        << ", \"height\": " << ZEN_SCREEN_HEIGHT
                        << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}";
  return QByteArray("offscreen:configfile=") + QByteArray::fromStdString(config.string());
#else
  config.clear();
  return "offscreen";
#endif
}
}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(quietOffscreen);
  std::filesystem::path config;
  qputenv("QT_QPA_PLATFORM", offscreenPlatform(config));
  qputenv("XDG_RUNTIME_DIR", QByteArray("/tmp/zen-runtime-") + QByteArray::number(qint64(getuid())));
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  if (!config.empty()) std::filesystem::remove(config);  // read by now
  QApplication::setQuitOnLastWindowClosed(false);
  return RUN_ALL_TESTS();
}
