#pragma once
// The model and colour catalogues of one model year, listed and printed: "Catálogo de Modelos"
// (Modelos, menu DC02) and "Catálogo de Colores" (Colores, DC03). Each opens on the current model
// year (the year minus 2000) and lists its models; Enter in the year lists the typed year's. In
// Colores choosing a model lists its colours by kind. "&Imprimir" runs the window's template
// through its own report control (catmod.rpt with "Año"; catcol.rpt with "CMODELO" and "NUMMOD");
// "&Salir" and Escape close.
#include <string>

#include "platform/forms/array.h"
#include "platform/forms/forms.h"
#include "platform/report/control.h"

// What both windows have: the year box, the model list and the four buttons.
class CatalogoImpreso : public forms::Form {
 public:
  forms::Label lbl_anio{this, "lbl_anio", "Año 20"};  // before the two-digit year: "Año 20" "26"
  forms::NumberBox txt_numeros{this, "txt_numeros", "#0;#0"};
  forms::Label lbl_modelos{this, "lbl_modelos", "Modelos"};
  forms::ListBox models{this, "models"};
  forms::CommandButton Command1{this, "Command1", "&Agregar"};
  forms::CommandButton Command2{this, "Command2", "&Modificar"};
  forms::CommandButton Command3{this, "Command3", "&Imprimir"};
  forms::CommandButton Command4{this, "Command4", "&Salir"};
  report::ReportControl Reporte;

  // Appends one line per model of the year in the box ("19-ABC - SEDAN"), in the server's order.
  void Rellenar();

 protected:
  CatalogoImpreso(std::string nombre, std::string titulo);
  void Form_Load() override;
  // Enter in the year box.
  virtual void Enter() = 0;
  virtual void Imprime() = 0;
};

class Modelos : public CatalogoImpreso {
 public:
  Modelos();

 protected:
  void Enter() override;
  void Imprime() override;
};

class Colores : public CatalogoImpreso {
 public:
  forms::Label lbl_colores{this, "lbl_colores", "Catálogo de Colores"};
  forms::ListBox lst_colores{this, "Colores"};

  // The model chosen last, the one its colours list and "&Imprimir" prints: its year as the line
  // had it and its code (both empty until one is chosen). The window keeps them itself: the
  // other catalogue windows, open beside it, take their models into the shared texts.
  std::string Anio;
  std::string Modelo;

  Colores();

 protected:
  void Enter() override;
  void Imprime() override;

 private:
  void EligeModelo();
};
