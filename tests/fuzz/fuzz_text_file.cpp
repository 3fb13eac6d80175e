// A schema.ini and the text file it describes, read by db::readTextFile. The input is the schema
// file, a NUL byte, then the text file; the text file is named after the schema's first section
// when that is a plain file name ("datos.txt" otherwise). Both are written into a folder of this
// process under the temporary folder, removed at exit. The reader answers a table or raises
// TextFileError; nothing else.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/db/text_file.h"

namespace {

namespace fs = std::filesystem;

const fs::path& folder() {
  static const fs::path path = [] {
    fs::path p = fs::temp_directory_path() / ("zen_fuzz_text_file_" + std::to_string(::getpid()));
    fs::create_directories(p);
    std::atexit([] { std::error_code ignored; fs::remove_all(folder(), ignored); });
    return p;
  }();
  return path;
}

std::string fileName(std::string_view schema) {
  const auto open = schema.find('[');
  const auto close = open == std::string_view::npos ? open : schema.find(']', open);
  if (close == std::string_view::npos) return "datos.txt";
  const std::string_view name = schema.substr(open + 1, close - open - 1);
  if (name.empty() || name.size() > 64) return "datos.txt";
  for (char c : name) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '-' || c == '.';
    if (!plain) return "datos.txt";
  }
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (lower == "schema.ini" || lower == "." || lower == "..") return "datos.txt";
  return std::string(name);
}

void write(const fs::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto nul = input.find('\0');
  const std::string_view schema = input.substr(0, nul);
  const std::string_view text = nul == std::string_view::npos ? std::string_view{} : input.substr(nul + 1);
  const fs::path file = folder() / fileName(schema);
  write(folder() / "schema.ini", schema);
  write(file, text);
  try {
    const db::TextTable table = db::readTextFile(file);
    for (const auto& row : table.rows)
      if (row.size() != table.columns.size()) std::abort();
  } catch (const db::TextFileError&) {
  }
  std::error_code ignored;
  fs::remove(file, ignored);
  return 0;
}
