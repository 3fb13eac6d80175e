#pragma once
// The installation's configuration file: one per installation (company) in the current working
// folder, named after the installation with the extension ".CFG". It holds one record of five
// fixed-length fields (15, 15, 8, 15 and 50 characters, 103 bytes, no separators), each value
// left-aligned, padded with plain spaces and stored with every character of the value shifted six
// codes up in the Windows-1252 code page. The file is written by a tool outside the program.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/forms/desktop.h"

namespace ConfiVelquor {

inline constexpr std::size_t kRecordLength = 103;

// The configuration file is malformed (too short, or a character that cannot be decoded).
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the configuration file named by Publico::vg_ArchivoConfig from the current working
// folder into the configuration values. Returns False, reading nothing, when "VELQUOR.MDB" is in
// the working folder; shows "Sistema no configurado" and returns False when the file is missing.
// A malformed file raises ConfigError and leaves the values as they were.
bool LeeConfiguracion();

// Decodes one record and sets vg_DSN, vg_PasswordBD, vg_BaseDatos and vg_RutaReportes.
// Raises ConfigError when the record is shorter than 103 bytes or cannot be decoded.
void LeeRegistro(std::string_view record);

// Every character replaced by the one whose Windows-1252 code is six lower (UTF-8 in and out).
// Raises ConfigError for a code below 6.
std::string Desencripta(std::string_view stored);

// The stored form of a value, the inverse of Desencripta, for the tools that write the file
// (the run command's demo installation, tests). Raises ConfigError for a character that
// Windows-1252 cannot hold or whose shifted code would pass 255.
std::string Codifica(std::string_view value);
// A whole 103-byte record (Windows-1252 bytes) from the five values; a value longer than its
// field raises ConfigError.
std::string ArmaRegistro(std::string_view campo1, std::string_view dsn, std::string_view password,
                         std::string_view baseDatos, std::string_view rutaReportes);

// Adds the device name of every printer of the workstation to a list or combo box, in the order
// the desktop gives them, and selects the first entry (which raises the control's Click). With no
// printer the control stays empty and nothing is selected.
template <class Lista>
void LlenaImpresoras(Lista& lista) {
  for (const forms::PrinterInfo& impresora : forms::Printers()) lista.AddItem(impresora.DeviceName);
  if (lista.ListCount() > 0) lista.ListIndex(0);
}

}  // namespace ConfiVelquor
