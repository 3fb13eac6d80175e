// Writes an installation's configuration file:
//
//   zentrolia_cfg FILE DATA_SOURCE PASSWORD DATABASE REPORTS_FOLDER
//
// The first field of the record is not used by the program and is written blank.
#include <cstdio>
#include <exception>
#include <fstream>

#include "core/confi_velquor.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fputs("usage: zentrolia_cfg FILE DATA_SOURCE PASSWORD DATABASE REPORTS_FOLDER\n", stderr);
    return 2;
  }
  try {
    const std::string record = ConfiVelquor::ArmaRegistro("", argv[2], argv[3], argv[4], argv[5]);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(record.data(), static_cast<std::streamsize>(record.size()));
    out.close();
    if (!out) {
      std::fprintf(stderr, "zentrolia_cfg: could not write %s\n", argv[1]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zentrolia_cfg: %s\n", e.what());
    return 1;
  }
  return 0;
}
