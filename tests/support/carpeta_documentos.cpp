// Every test binary writes what the program saves "in the person's documents folder" (exported
// workbooks and the like) into a folder of its own, removed when the binary ends, never into the
// home folder of whoever runs the tests. A test that is about the documents folder itself sets
// the environment as it needs and puts it back.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class CarpetaDocumentos {
 public:
  CarpetaDocumentos() {
    if (std::getenv("XDG_DOCUMENTS_DIR") != nullptr) return;  // chosen by whoever runs the binary
    std::string plantilla = (std::filesystem::temp_directory_path() / "zen-documentos-XXXXXX").string();
    if (mkdtemp(plantilla.data()) == nullptr) return;
    carpeta_ = plantilla;
    setenv("XDG_DOCUMENTS_DIR", plantilla.c_str(), 1);
  }
  ~CarpetaDocumentos() {
    if (carpeta_.empty()) return;
    std::error_code ignorado;
    std::filesystem::remove_all(carpeta_, ignorado);
  }
  CarpetaDocumentos(const CarpetaDocumentos&) = delete;
  CarpetaDocumentos& operator=(const CarpetaDocumentos&) = delete;

 private:
  std::filesystem::path carpeta_;
};

const CarpetaDocumentos carpeta;

}  // namespace
