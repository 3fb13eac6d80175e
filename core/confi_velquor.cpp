/*
 * Decodes and builds the installation's configuration record. LeeConfiguracion finds the file,
 * reads up to 103 bytes and passes them to LeeRegistro. LeeRegistro slices the fixed-width fields,
 * trims their padding and undoes the shift with Desencripta. Codifica and ArmaRegistro run the
 * other way for tools that write the file. Malformed input raises ConfigError.
 */
#include "core/confi_velquor.h"

#include <array>
#include <fstream>
#include <iterator>

#include "core/login_state.h"
#include "platform/forms/msgbox.h"
#include "platform/os/os.h"
#include "platform/vb/strings.h"

namespace ConfiVelquor {
namespace {

// The widths add up to kRecordLength (103), so changing one means changing the other.
constexpr std::array<std::size_t, 5> kWidths = {15, 15, 8, 15, 50};
constexpr int kShift = 6;
constexpr std::string_view kLocalDatabase = "VELQUOR.MDB";

std::string trimSpaces(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  // An all-space field decodes to an empty value.
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(' ');
  return std::string(s.substr(first, last - first + 1));
}

}  // namespace

std::string Desencripta(std::string_view stored) {
  std::string codes;
  // The shift works on Windows-1252 bytes: a stored 'G' (71) becomes 'A' (65), and 'é' is one
  // byte.
  for (unsigned char c : vb::toWindows1252(stored)) {
    if (c < kShift) throw ConfigError("El archivo de configuración contiene un carácter no válido");
    codes.push_back(static_cast<char>(c - kShift));
  }
  return vb::fromWindows1252(codes);
}

std::string Codifica(std::string_view value) {
  const std::string ansi = vb::toWindows1252(value);
  // The round trip rejects characters that Windows-1252 cannot hold instead of letting them be
  // replaced.
  if (vb::fromWindows1252(ansi) != value) throw ConfigError("Valor no representable en el archivo de configuración");
  std::string codes;
  for (unsigned char c : ansi) {
    // For example, 'ú' (250) would need code 256.
    if (c + kShift > 255) throw ConfigError("Valor no representable en el archivo de configuración");
    codes.push_back(static_cast<char>(c + kShift));
  }
  return vb::fromWindows1252(codes);
}

std::string ArmaRegistro(std::string_view campo1, std::string_view dsn, std::string_view password,
                         std::string_view baseDatos, std::string_view rutaReportes) {
  const std::array<std::string_view, 5> values = {campo1, dsn, password, baseDatos, rutaReportes};
  std::string record;
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::string field = vb::toWindows1252(Codifica(values[i]));
    // The length is measured in encoded bytes, and the padding is plain unshifted spaces.
    if (field.size() > kWidths[i]) throw ConfigError("Valor demasiado largo para el archivo de configuración");
    field.append(kWidths[i] - field.size(), ' ');
    record += field;
  }
  return record;
}

void LeeRegistro(std::string_view record) {
  // Bytes beyond 103 are ignored.
  if (record.size() < kRecordLength) {
    throw ConfigError("El archivo de configuración está incompleto: tiene " + std::to_string(record.size()) +
                      " bytes de " + std::to_string(kRecordLength));
  }
  std::array<std::string, 5> values;
  std::size_t offset = 0;
  for (std::size_t i = 0; i < kWidths.size(); ++i) {
    // Trim before decoding: only the unshifted padding goes; a value's own spaces are stored
    // shifted and survive.
    values[i] = Desencripta(vb::fromWindows1252(trimSpaces(record.substr(offset, kWidths[i]))));
    offset += kWidths[i];
  }
  // Field 1 is not used by this program.
  vg_DSN = values[1];
  vg_PasswordBD = values[2];
  vg_BaseDatos = values[3];
  vg_RutaReportes = values[4];
}

bool LeeConfiguracion() {
  const std::filesystem::path folder = os::currentFolder();
  // A local company database in the working folder means the installation is not configured
  // through a configuration file; nothing is read.
  if (auto local = os::findNoCase(folder, kLocalDatabase);
      local && vb::UCase(vb::Trim(local->filename().string())) == kLocalDatabase) {
    return false;
  }
  const std::string name = vb::UCase(vb::Trim(Publico::vg_ArchivoConfig));
  // An empty configured name counts as a missing file.
  const auto path = name.empty() ? std::nullopt : os::findNoCase(folder, name);
  if (!path) {
    forms::MsgBox("Sistema no configurado", forms::vbOKOnly, forms::kAppTitle);
    return false;
  }
  std::ifstream file(*path, std::ios::binary);
  if (!file) throw ConfigError("No se pudo abrir el archivo de configuración " + path->filename().string());
  std::string record(kRecordLength, '\0');
  file.read(record.data(), static_cast<std::streamsize>(kRecordLength));
  // The record is cut to the bytes actually read, so a short file fails the length check in
  // LeeRegistro.
  record.resize(static_cast<std::size_t>(file.gcount()));
  LeeRegistro(record);
  return true;
}

}  // namespace ConfiVelquor
