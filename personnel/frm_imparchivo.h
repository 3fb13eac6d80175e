#pragma once
// "Importar Prospectos": the person chooses a text or CSV file ("...") and "&Importar" hands it to
// the import of company 1's distributor letter: "G" loads prospects (V_INS_prospecto_G), "N"
// replaces the TOP article list (importa_tops_N); any other letter imports nothing, silently.
// Before a run the file's folder gets the program's schema.ini when it has none (whatever the case
// of its name), so that the text reader knows the file's layout; one already there is never
// replaced.
//
// A run asks first, gives the file its staged name (ImpProsp_G.txt, ImpTop_N.txt,
// ImpBackOrder_<letter>.txt in the same folder), reads it whole, calls the letter's procedure once
// per row on the shared connection with the row's first columns by position (Null for an empty
// field) and gives the file its own name back, however the run ends. A complete run says
// "Proceso terminado." and closes the window; a declined, empty or failed one leaves it open on the
// same file. A failure is shown as "Error: " + its number + a line break + its description (40041
// "No se encontro el Procedimiento Almacenado." when the procedure is missing); the description
// names the file by the name the person chose and, for a row, its line, and a rule of the tables
// that a row broke (an empty or too long field) in the person's words. Every run is one
// transaction (with the TOP list's emptying): a failure anywhere leaves none of the file's rows and
// the TOP list as it was.
#include <cstddef>
#include <string>

#include "core/g_empresas.h"
#include "platform/forms/forms.h"
#include "platform/vb/variant.h"

class frm_ImpArchivo : public forms::Form {
 public:
  forms::ControlArray<forms::Label> lbl_import{this, "lbl_import"};
  forms::TextBox txt_import{this, "txt_import"};
  forms::ControlArray<forms::CommandButton> cmd_import{this, "cmd_import"};  // "...", Importar, Cancelar, Limpiar
  forms::CommonDialog CommonDialog1;

  // The chosen file's folder, with its trailing separator, and its name; the letter of the run.
  // They outlive "&Limpiar" but are read only while the path box holds a file.
  std::string sRuta;
  std::string sArchivo;
  std::string sTipdis;

  frm_ImpArchivo();
  void Form_Load() override;

  // Takes one argument and does nothing.
  void Trae_Ultimo(const vb::Variant& valor);

  // The runs, on sRuta + sArchivo with the letter sTipdis. The window starts the first two; the
  // back-order run is there for an installation that calls it.
  void Importa_Prospectos();
  void Importa_Tops();
  void Importa_BackOrder();

 private:
  struct Corrida {
    const char* pregunta;
    const char* prefijo;        // of the staged name
    const char* procedimiento;  // followed by the letter
    std::size_t parametros;
    bool reemplazaTops;
  };
  void Examina();
  void Importa();
  void Limpia_Forma();
  // Copies the program's schema.ini into sRuta when that folder has none; false (the error shown)
  // when it cannot.
  bool PreparaEsquema();
  void Corre(const Corrida& corrida);

  g_empresas oEmpresa;
};
