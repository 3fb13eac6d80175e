#pragma once
// A print server of the test's own, as the end-to-end walks start one (tests/e2e/desktop.py):
// cupsd on a Unix socket in a folder of its own, no network, with one printer, "PDF", whose every
// job is kept as a PDF file. CUPS_SERVER names it for this process while the object lives, so
// the program prints through it as through the workstation's print service.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace reporttest {

class ServidorImpresion {
 public:
  static constexpr const char* kImpresora = "PDF";

  ServidorImpresion() {
    namespace fs = std::filesystem;
    raiz_ = fs::temp_directory_path() / ("zen-cups-" + std::to_string(getpid()));
    fs::remove_all(raiz_);
    // The server hands jobs to its filters as an unprivileged user: its folders must be
    // reachable by that user.
    fs::create_directories(raiz_);
    chmod(raiz_.c_str(), 0755);
    for (const char* sub : {"spool", "cache", "state", "log", "out", "tmp"}) fs::create_directories(raiz_ / sub);
    for (const char* sub : {"out", "tmp"}) chmod((raiz_ / sub).c_str(), 0777);
    const std::string r = raiz_.string();
    {
      std::ofstream f(raiz_ / "cups-files.conf");
      f << "ServerRoot " << r << "\nRequestRoot " << r << "/spool\nCacheDir " << r << "/cache\nStateDir " << r
        << "/state\nTempDir " << r << "/tmp\nErrorLog " << r << "/log/error_log\nAccessLog " << r
        << "/log/access_log\nPageLog " << r << "/log/page_log\nFileDevice Yes\n";
      if (getuid() != 0) f << "User " << getuid() << "\nGroup " << getgid() << "\n";
    }
    const std::string socket = r + "/cups.sock";
    {
      std::ofstream f(raiz_ / "cupsd.conf");
      f << "Listen " << socket
        << "\nBrowsing Off\nWebInterface No\nLogLevel warn\nDefaultAuthType None\n"
           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
           "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n  </Limit>\n</Policy>\n";
    }
    pid_ = fork();
    if (pid_ == 0) {
      const std::string conf = r + "/cupsd.conf", files = r + "/cups-files.conf";
      execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    if (pid_ < 0) throw std::runtime_error("the print server did not start");
    setenv("CUPS_SERVER", socket.c_str(), 1);
    if (!espera([&] { return fs::exists(socket); })) throw std::runtime_error("the print server has no socket");
    salida_ = raiz_ / "out" / "documents.pdf";
    const std::string ppd = std::string(ZEN_SOURCE_DIR) + "/tests/e2e/pdf_printer.ppd";
    const std::string orden = "lpadmin -p " + std::string(kImpresora) + " -E -v file:" + salida_.string() + " -P '" +
                              ppd + "' >/dev/null 2>&1";
    if (std::system(orden.c_str()) != 0) throw std::runtime_error("the print server took no printer");
  }
  ~ServidorImpresion() {
    unsetenv("CUPS_SERVER");
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    std::error_code ec;
    std::filesystem::remove_all(raiz_, ec);
  }
  ServidorImpresion(const ServidorImpresion&) = delete;
  ServidorImpresion& operator=(const ServidorImpresion&) = delete;

  // The PDF of the last job, once the server has written it whole (a minute at most).
  std::filesystem::path impreso() const {
    espera([&] {
      std::error_code ec;
      if (std::filesystem::file_size(salida_, ec) == 0 || ec) return false;
      std::ifstream in(salida_, std::ios::binary);
      const std::string todo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      return todo.rfind("%PDF", 0) == 0 && todo.find("%%EOF") != std::string::npos;
    });
    return salida_;
  }

 private:
  template <class F>
  static bool espera(F listo) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!listo()) {
      if (std::chrono::steady_clock::now() > limite) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
  }

  std::filesystem::path raiz_;
  std::filesystem::path salida_;
  pid_t pid_ = -1;
};

}  // namespace reporttest
