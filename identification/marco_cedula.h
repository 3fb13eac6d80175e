#pragma once
// The frame every identification window is built on. The format chooser opens a window modally
// after setting its three inputs; the window shows the plan's rows of the identification record
// as sections on the tabs of TabCedula (tab 0 the principal row of the window's kind, then the
// legal representative's row "A" and the beneficial owner's row "B" where the window has them)
// and saves, deletes, clears and prints them. What the six windows do differently comes from the
// window's row of formatos.h; each window gives its principal section, the sections of the other
// rows are their own classes (seccion_apoderado.h, seccion_beneficiario.h).
//
// The frame's shape, once for all windows:
// - Load: sets the one-window flag, disables the beneficial owner's tab, loads the principal row
//   (shown, "Existe", Print visible; or cleared and prefilled from the customer record), then the
//   legal representative's row and the beneficial owner's row.
// - Save of a section (cmd_guardar with its index): the section's checks ("Falta
//   Información..."), "Están Correctos los Datos?", every column set from the section, the save;
//   when it worked "Datos Actualizados...", the section captioned "Existe", Print visible, the
//   focus on the section's first box. A failed save changes nothing on screen.
// - Delete (cmd_eliminar): "Confirma Eliminar el Registro?"; the principal row is refused while a
//   dependent row exists; "Registro Eliminado", then the section cleared (the principal
//   prefilled again).
// - Refill (cmd_actualizar, "Confirma Actualizar los Datos del Cliente?"), Clear and Print
//   (ribbon buttons 0 and 1, acting only when down), Close ("Desea Cerrar de la Ventana?").
// A database error the frame does not expect is shown ("Ocurrió el siguiente Error: ...") and the
// window goes on.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "customers/a_client.h"
#include "identification/formatos.h"
#include "identification/v_cedulaclientes.h"
#include "platform/forms/array.h"
#include "platform/forms/forms.h"
#include "platform/report/control.h"

namespace identification {

class SeccionApoderado;
class SeccionBeneficiario;

// One section of a window: one row of the record on one tab.
class SeccionCedula {
 public:
  virtual ~SeccionCedula() = default;
  virtual forms::Frame& marco() = 0;
  // The section's first text box (index 0 of its array).
  virtual forms::Control& primera_caja() = 0;
  // The Save checks in the section's order; False after "Falta Información..." with the focus
  // on the first gap.
  virtual bool completa() = 0;
  // Every column but the key, the format and the customer key from the section.
  virtual void llena(V_CedulaClientes& cedula) = 0;
  // The loaded row on screen (the caption and what the frame does besides are the frame's).
  virtual void muestra(const V_CedulaClientes& cedula) = 0;
  // Empties the section on screen, its caption included.
  virtual void limpia() = 0;
};

class MarcoCedula : public forms::Form {
 public:
  // Set by the format chooser before the window is shown.
  std::int32_t vm_numope = 0;  // the plan
  std::string vm_Cliente;      // the customer's key, written as CveCli
  std::string vm_TipoPers;     // the principal row's kind

  forms::Panel SSPanel1{this, "SSPanel1"};
  // 0 "Limpiar" (Clear) and 1 "Imprimir" (Print, hidden until a row is on screen).
  forms::ControlArray<forms::Ribbon> SSRibbon1{this, "SSRibbon1"};
  forms::SSTab TabCedula{this, "TabCedula"};
  // Save and Delete of each section, by its tab's index; the sections create them.
  forms::ControlArray<forms::CommandButton> cmd_guardar{this, "cmd_guardar"};
  forms::ControlArray<forms::CommandButton> cmd_eliminar{this, "cmd_eliminar"};
  forms::CommandButton cmd_salir{this, "cmd_salir", "Salir"};
  report::ReportControl rep;

  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

  // The window's record object and customer object, created on first use and released when
  // the window closes.
  V_CedulaClientes& cedula();
  a_client& cliente();
  const VentanaCedula& datos() const { return datos_; }

 protected:
  MarcoCedula(std::string nombre, int formato);

  // The window's design registers its sections by tab and, last, calls TerminaDiseno.
  void Seccion(int pestana, SeccionCedula& seccion);
  void Beneficiario(SeccionBeneficiario& seccion);
  void Apoderado(SeccionApoderado& seccion);
  // Moves the frame's own controls after the sections in the tab order.
  void TerminaDiseno();

  // The principal section's prefill from the customer record, for the kind `tipo`.
  virtual void trae_datos_cliente(const std::string& tipo) = 0;

  // The commands, for the window's own buttons.
  void Actualizar();

 private:
  void carga_cedula();
  void Guardar(int indice);
  void Eliminar(int indice);
  void Limpiar();
  void Imprimir();
  SeccionCedula& seccion(int indice);

  const VentanaCedula& datos_;
  std::uint8_t formato_ = 0;
  std::array<SeccionCedula*, 3> secciones_{};
  SeccionBeneficiario* beneficiario_ = nullptr;
  SeccionApoderado* apoderado_ = nullptr;
  std::unique_ptr<V_CedulaClientes> cedula_;
  std::unique_ptr<a_client> cliente_;
};

}  // namespace identification
