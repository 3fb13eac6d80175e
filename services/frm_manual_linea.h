#pragma once
// "Manuales en Línea": the manuals the suite publishes for this module (bd_corporativo.g_manuales,
// status "A", the module letter of the executable's name), newest first. "Ver Manual" (or a
// double click on a row) opens the chosen manual from the folder "Manuales" under the current
// folder, fetching it first from the manuals' FTP server (g_manualesconf, remote folder
// "ManualesVelquor") when it is not there yet. The FTP client is made at the first download and
// kept for the later ones. While a download runs, the animated picture "TransferFTP.Gif" of the
// current folder, when there is one, plays frame by frame in Image1.
//
// The main window's "Manual en Linea" (mnu_manual) shows it modeless; every load reads the list
// again. A manual is opened, and said to be saved, only when its file is there; a failed fetch
// leaves its reason in the status line.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/forms/forms.h"

class ServerFTP;

class frm_Manual_Linea : public forms::Form {
 public:
  forms::DataList TDBList1{this, "TDBList1"};
  forms::Label Label4{this, "Label4"};
  forms::ControlArray<forms::Image> Image1{this, "Image1"};
  forms::CommandButton cmd_Ver{this, "cmd_Ver", "Ver Manual"};
  forms::CommandButton cmd_salir{this, "cmd_salir", "Salir"};
  forms::Timer Timer1{this, "Timer1", 0};

  // Columns of the list's array.
  enum Columna { kFecha = 0, kDescripcion, kStatus, kIdManual, kModulo, kLiga, kColumnas };

  frm_Manual_Linea();
  ~frm_Manual_Linea() override;
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

  // Asks the desktop to open the document; above 32 when something opened it, as the shell
  // answers.
  std::int32_t StartDoc(const std::string& DocName);
  // True when `FName` names a plain file (not a folder, not a hidden file).
  bool FileExists(const std::string& FName);

  // The animation: the number of the frame shown and of the last frame loaded.
  std::int32_t CuadroActual() const { return actual_; }
  std::int32_t UltimoCuadro() const { return ultimo_; }

 private:
  void VerManual();
  std::int32_t CargaGif(const std::string& archivo);
  void Anima();
  void BorraCuadros();

  std::shared_ptr<forms::XArray> manuales_ = std::make_shared<forms::XArray>();
  std::string modulo_;
  std::unique_ptr<ServerFTP> ftp_;
  std::int32_t actual_ = 0;
  std::int32_t ultimo_ = 0;
  std::filesystem::path cuadros_;  // the scratch folder of the animation's frames
};
