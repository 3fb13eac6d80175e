#pragma once
// A prospect's quotations ("Cotizaciones de Prospecto"): every quotation of the prospect, of every
// process and status, newest first, and the doorway to the quotation wizard (AsistenteCotizacion)
// for a new quotation in the process handed in, a change of an emitted one, or a cancellation;
// "Imprimir" previews the quotation (\Cotizacion.rpt, parameter NumFolio). The list is read again
// every time the window becomes active, so it shows whatever the wizard did.
//
// Opened modally by the prospect entry window's processes tab (through VentanaCotizaciones, which
// quotes::RegistraVentanas installs) after setting iFolioProspecto and iIDProceso, then its
// caption. Closing asks first.
#include <cstdint>
#include <memory>

#include "platform/forms/forms.h"
#include "platform/report/control.h"
#include "quotes/v_cotiza_e.h"

class frm_Cotizaciones_Prospecto : public forms::Form {
 public:
  forms::DataList listCotizaciones{this, "listCotizaciones"};
  forms::CommandButton cmdAgregar{this, "cmdAgregar", "Agregar"};
  forms::CommandButton cmdModificar{this, "cmdModificar", "Modificar"};
  forms::CommandButton cmdCancelar{this, "cmdCancelar", "Cancelar"};
  forms::CommandButton cmdImprimir{this, "cmdImprimir", "Imprimir"};
  forms::CommandButton cmdSalir{this, "cmdSalir", "Salir"};
  report::ReportControl Rep;

  std::int32_t iFolioProspecto = 0;
  std::int32_t iIDProceso = 0;

  frm_Cotizaciones_Prospecto();
  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyDown(int& keyCode, int shift) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

  // Reads the prospect's quotations again into the list.
  void MuestraLista();

 private:
  void Asistente(std::uint8_t accion, std::int32_t folio);
  void Modificar();
  void Cancelar();
  void Imprimir();
  // The selected row's folio and status letter; False without a row.
  bool Elegida(std::int32_t& folio, std::string& status) const;

  std::unique_ptr<V_Cotiza_E> oCotiza_;
};
