#pragma once
// A print server of the test's own, the one the demo and the end-to-end walks print through
// (scripts/print-queue): cupsd on a Unix socket in a folder of its own, no network, with one
// printer, "PDF", whose every job is kept whole as a PDF file in a folder. CUPS_SERVER names it
// for this process while the object lives, so the program prints through it as through the
// workstation's print service.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace reporttest {

class ServidorImpresion {
 public:
  static constexpr const char* kImpresora = "PDF";

  // The jobs land in a folder of the server's own, gone with it; or in `salida`, the caller's,
  // which stays as it is (the folder of an earlier server included).
  explicit ServidorImpresion(std::filesystem::path salida = {}) : propia_(salida.empty()) {
    namespace fs = std::filesystem;
    raiz_ = fs::temp_directory_path() / ("zen-cups-" + std::to_string(getpid()));
    salida_ = propia_ ? fs::temp_directory_path() / ("zen-cups-out-" + std::to_string(getpid())) : std::move(salida);
    if (propia_) fs::remove_all(salida_);
    const std::string orden = cola() + " start " + raiz_.string() + " " + salida_.string() + " " + kImpresora;
    FILE* p = popen(orden.c_str(), "r");
    if (!p) throw std::runtime_error("the print server did not start");
    std::string socket;
    for (int c; (c = std::fgetc(p)) != EOF;) {
      if (c != '\n') socket += static_cast<char>(c);
    }
    if (pclose(p) != 0 || socket.empty()) throw std::runtime_error("the print server did not start");
    setenv("CUPS_SERVER", socket.c_str(), 1);
  }
  ~ServidorImpresion() {
    unsetenv("CUPS_SERVER");
    // A stop that fails leaves nothing to do here: the next start clears the server's folder.
    [[maybe_unused]] const int parado = std::system((cola() + " stop " + raiz_.string() + " >/dev/null 2>&1").c_str());
    std::error_code ec;
    if (propia_) std::filesystem::remove_all(salida_, ec);
  }
  ServidorImpresion(const ServidorImpresion&) = delete;
  ServidorImpresion& operator=(const ServidorImpresion&) = delete;

  // The PDF of the first job, once the server has written it whole (a minute at most); empty
  // when none came.
  std::filesystem::path impreso() const {
    const auto hechos = impresos(1);
    return hechos.empty() ? std::filesystem::path() : hechos.front();
  }

  // The PDF files written whole in the folder, by name, once there are `cuantos` of them (a
  // minute at most: fewer when no more came).
  std::vector<std::filesystem::path> impresos(std::size_t cuantos) const {
    std::vector<std::filesystem::path> hechos;
    espera([&] {
      hechos.clear();
      std::error_code ec;
      for (const auto& e : std::filesystem::directory_iterator(salida_, ec)) {
        if (e.path().extension() == ".pdf" && e.path().filename().string().front() != '.') hechos.push_back(e.path());
      }
      return hechos.size() >= cuantos;
    });
    std::sort(hechos.begin(), hechos.end());
    return hechos;
  }

 private:
  static std::string cola() { return std::string(ZEN_SOURCE_DIR) + "/scripts/print-queue"; }

  template <class F>
  static bool espera(F listo) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!listo()) {
      if (std::chrono::steady_clock::now() > limite) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
  }

  bool propia_;
  std::filesystem::path raiz_;
  std::filesystem::path salida_;
};

}  // namespace reporttest
