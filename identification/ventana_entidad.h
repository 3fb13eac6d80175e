#pragma once
// The window of a legal entity: the company (format 1), the embassy, consulate or international
// organisation (2), the public-law entity (3) and the trust (4). The principal section on tab 0
// is the entity itself, described by the window's table of boxes (its label, column, length,
// whether it is locked, shaded, required, emptied by Clear, prefilled from which customer field)
// and of date boxes; the legal representative is on tab 1 (seccion_apoderado.h) and, for the
// company and the embassy, the beneficial owner on tab 2 (seccion_beneficiario.h).
//
// The entity section:
// - Prefill (`trae_datos_cliente`): the customer is read, and for the window's own row kind the
//   boxes with a customer field take it as it is (the home phone its first 10 characters); the
//   other boxes, the dates and the declaration box keep what they hold.
// - Save: the required boxes in index order, then the required dates; every column the table
//   names from its box (trimmed) or date box (its day), the window's fixed values for the rest,
//   the document flags "N" and Beneficiario from the declaration box.
// - Clear (`limpia_persona`): the boxes the table marks, every date box to the server's date,
//   the caption; locked boxes keep their text.
// - Boxes: whole text selected on entry; typed letters in capitals, in small letters in the
//   e-mail box; the phone and e-mail checked on leaving; a date box left without a date takes the
//   server's date; the record date box brings tab 0 to the front.
#include <memory>
#include <string>
#include <vector>

#include "customers/a_client.h"
#include "identification/marco_cedula.h"
#include "identification/seccion_apoderado.h"
#include "identification/seccion_beneficiario.h"

namespace identification {

// One box of an entity section, by its index.
struct CajaEntidad {
  const char* etiqueta;
  const char* ayuda;
  std::string V_CedulaClientes::*propiedad;
  int largo;
  bool bloqueada;   // shows the customer's or the stored text, takes no typing
  bool requerida;   // Save requires it
  bool limpia;      // Clear empties it
  std::string a_client::*prellena;  // the customer field it is prefilled from; nullptr none
  std::int32_t color;               // its background; 0 the default
  int fila, columna, spanEtiqueta, span;  // the label at `columna`, the box right of it
};

// One date box of an entity section, by its index.
struct FechaEntidad {
  const char* etiqueta;
  vb::Date V_CedulaClientes::*propiedad;
  bool soloLectura;
  bool requerida;  // Save requires a date in it
  std::int32_t color;
  int fila, columna, spanEtiqueta;
};

struct DisenoEntidad {
  std::vector<CajaEntidad> cajas;
  std::vector<FechaEntidad> fechas;
  std::vector<int> orden;  // tab order: a box's index, or -1 - n for date box n
  int filas;               // rows of the frame's grid; the last two hold the declaration and the buttons
  int columnas;
  bool encabezado;         // row 0 holds "DOCUMENTOS REQUERIDOS"
  int filaActualizar;      // where "Actualizar" stands (the last column); -1 the window has none
  // The columns no box fills: set by the window on every save.
  void (*fijos)(V_CedulaClientes&);
};

class VentanaEntidad : public MarcoCedula, private SeccionCedula {
 public:
  forms::Frame frm_entidad;
  forms::ControlArray<forms::Label> lbl_entidad;
  forms::ControlArray<forms::TextBox> txt_entidad;
  forms::ControlArray<forms::DateBox> txt_fechaentidad;
  forms::Label lbl_requeridos;
  // "Actualizar", where the window has it.
  forms::CommandButton cmd_actualizar;
  // The declaration of a beneficial owner, where the window has one.
  forms::CheckBox chk_benefi;
  SeccionApoderado apoderado;
  std::unique_ptr<SeccionBeneficiario> beneficiario;

 protected:
  VentanaEntidad(std::string nombre, int formato, const DisenoEntidad& diseno);

 private:
  forms::Frame& marco() override { return frm_entidad; }
  forms::Control& primera_caja() override { return txt_entidad[0]; }
  bool completa() override;
  void llena(V_CedulaClientes& cedula) override;
  void muestra(const V_CedulaClientes& cedula) override;
  void limpia() override;  // limpia_persona
  void trae_datos_cliente(const std::string& tipo) override;

  const DisenoEntidad& diseno_;
};

}  // namespace identification
