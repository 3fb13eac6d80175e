#pragma once
// "Cotización": the wizard in which a salesperson quotes a vehicle to a prospect within one of the
// prospect's sales processes, changes an emitted quotation or cancels one. Four pages shown one at
// a time: 0 the branch, validity, sale type and the prospect; 1 the unit (new, used or other),
// its version, colours, price and optional equipment; 2 the additional concepts (captured in
// frm_Cotizacion_Adicionales); 3 the observations and the amounts. "Guardar" on page 3 stores the
// quotation (V_Cotiza_E.Guarda, one transaction), then the quotation activity in the process
// agenda and the version of interest of the process, each on its own.
//
// Opened modally by the prospect's quotation list through AsistenteCotizacion, after setting
// TipoAccion (1 new, 2 cancel, 3 change), Folio, iIDProspecto and iIDProceso. A user who is no
// salesperson gets "No esta registrado como agente" and no window.
//
// A save that stops after the quotation was stored keeps the new folio: the next "Guardar"
// updates that quotation and writes the activity only when it is not written yet.
#include <cstdint>
#include <memory>
#include <string>

#include "catalogs/v_modelo.h"
#include "core/v_agente.h"
#include "platform/forms/array.h"
#include "platform/forms/forms.h"
#include "platform/report/control.h"
#include "platform/vb/currency.h"
#include "prospects/v_modelosprospeccion.h"
#include "prospects/v_prospecto.h"
#include "quotes/v_cotiza_e.h"

class frm_Cotizacion : public forms::Form {
 public:
  forms::ControlArray<forms::Frame> frm_Cotiza{this, "frm_Cotiza"};

 private:
  forms::Frame& pagina0_ = frm_Cotiza.add(0, this);
  forms::Frame& pagina1_ = frm_Cotiza.add(1, this);
  forms::Frame& pagina2_ = frm_Cotiza.add(2, this);
  forms::Frame& pagina3_ = frm_Cotiza.add(3, this);

 public:
  forms::ControlArray<forms::Label> lbl_cotiza{this, "lbl_cotiza"};

  // ---- Page 0.
  forms::ComboBox cmb_Localidad{pagina0_, "cmb_Localidad", forms::vbComboDropdownList};
  forms::DateBox dteVigencia{pagina0_, "dteVigencia"};
  forms::CheckBox chk_DesglosaIVA{pagina0_, "chk_DesglosaIVA", "Desglosar IVA"};
  forms::ComboBox cmb_PlanVenta{pagina0_, "cmb_PlanVenta", forms::vbComboDropdownList};
  forms::Label lbl_prospecto{pagina0_, "lbl_prospecto"};
  forms::Label lbl_direccion{pagina0_, "lbl_direccion"};
  forms::Label lbl_colonia{pagina0_, "lbl_colonia"};
  forms::Label lbl_ciudad{pagina0_, "lbl_ciudad"};
  forms::Label lbl_Estado{pagina0_, "lbl_Estado"};
  forms::Label lbl_CP{pagina0_, "lbl_CP"};
  forms::Label lbl_Tel{pagina0_, "lbl_Tel"};

  // ---- Page 1.
  forms::ComboBox cmb_TipoUnidad{pagina1_, "cmb_TipoUnidad", forms::vbComboDropdownList};
  forms::ComboBox cmb_Presentacion{pagina1_, "cmb_Presentacion", forms::vbComboDropdownList};
  forms::ComboBox cmb_ColorE{pagina1_, "cmb_ColorE", forms::vbComboDropdownList};
  forms::TextBox txt_ColorExt{pagina1_, "txt_ColorExt"};
  forms::ComboBox cmb_ColorI{pagina1_, "cmb_ColorI", forms::vbComboDropdownList};
  forms::Frame frm_Seminuevo{pagina1_, "frm_Seminuevo"};
  forms::ControlArray<forms::Label> lbl_Proceso{this, "lbl_Proceso"};
  forms::TextBox txt_Presentacion{frm_Seminuevo, "txt_Presentacion"};
  forms::NumberBox txt_Anio{frm_Seminuevo, "txt_Anio", "0"};
  forms::TextBox txt_Marca{frm_Seminuevo, "txt_Marca"};
  forms::NumberBox txt_PrecioVenta{pagina1_, "txt_PrecioVenta", "$##,###,##0.00"};
  forms::Grid GridEqOpcional{pagina1_, "GridEqOpcional"};

  // ---- Page 2.
  forms::DataList listAdicionales{pagina2_, "listAdicionales"};
  forms::CommandButton cmd_Agregar{pagina2_, "cmd_Agregar", "Agregar"};
  forms::CommandButton cmd_Insertar{pagina2_, "cmd_Insertar", "Insertar"};
  forms::CommandButton cmd_Modificar{pagina2_, "cmd_Modificar", "Modificar"};
  forms::CommandButton cmd_eliminar{pagina2_, "cmd_eliminar", "Eliminar"};
  forms::NumberBox txt_TotalAdicional{pagina2_, "txt_TotalAdicional", "$##,###,##0.00"};

  // ---- Page 3.
  forms::TextBox txt_Observaciones{pagina3_, "txt_Observaciones"};
  forms::Label lbl_PrecioBase{pagina3_, "lbl_PrecioBase", "0.00"};
  forms::Label lbl_PIVA{pagina3_, "lbl_PIVA", "0.00"};
  forms::Label lbl_IVA{pagina3_, "lbl_IVA", "0.00"};
  forms::Label lbl_ISAN{pagina3_, "lbl_ISAN", "0.00"};
  forms::Label lbl_TotalUnidad{pagina3_, "lbl_TotalUnidad", "0.00"};
  forms::Label lbl_ImporteAdicionales{pagina3_, "lbl_ImporteAdicionales", "0.00"};
  forms::Label lbl_IVAAdicionales{pagina3_, "lbl_IVAAdicionales", "0.00"};
  forms::Label lbl_TotalAdicionales{pagina3_, "lbl_TotalAdicionales", "0.00"};
  forms::Label lbl_Total{pagina3_, "lbl_Total", "0.00"};

  // ---- Every page.
  forms::Label lbl_Folio{this, "lbl_Folio"};
  forms::Label lbl_Fecha{this, "lbl_Fecha"};
  forms::Label lbl_Agente{this, "lbl_Agente"};
  forms::CommandButton cmdAnterior{this, "cmdAnterior", "Regresar"};
  forms::CommandButton cmdSiguiente{this, "cmdSiguiente", "Siguiente"};
  forms::CommandButton cmdGuardar{this, "cmdGuardar", "Guardar"};
  forms::CommandButton cmdCancelar{this, "cmdCancelar", "Cancelar"};
  forms::CommandButton cmdLimpiar{this, "cmdLimpiar", "Limpiar"};
  forms::CommandButton cmdSalir{this, "cmdSalir", "Salir"};
  report::ReportControl Report;

  // Set by the opener before the window loads.
  std::uint8_t TipoAccion = 0;  // 1 new, 2 cancel, 3 change
  std::int32_t Folio = 0;
  std::int32_t iIDProspecto = 0;
  std::int32_t iIDProceso = 0;
  // The quotation being captured; a new one each time the window opens.
  std::unique_ptr<V_Cotiza_E> oCotiza;
  bool ModificoAdicionales = false;

  frm_Cotizacion();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;
  void Form_Unload(int& cancel) override;

  // Adds the concept lines up and shows their totals (and the quotation's, once the unit has one).
  void CalculaTotalAdicionales();
  int Pagina() const { return pagina_; }
  const std::string& TipoUnidadActual() const { return tipoUnidad_; }

 private:
  void IniciaCaptura();
  void LlenaLocalidades();
  void LlenaPlanesVenta();
  void LlenaPresentaciones();
  void LimpiaPantalla();
  void Siguiente();
  void Anterior();
  bool RevisaUnidad();
  void MuestraPagina(int pagina);

  void ValidaLocalidad();
  void ValidaTipoUnidad();
  void ValidaPresentacion(bool& cancel);
  void ValidaPrecio();
  // Splits a version item into the window's keys; False when it has no separator. `descripcion`
  // receives the text before it.
  bool PartePresentacion(const std::string& item, std::string* descripcion);
  void SeleccionaPresentacion(std::int16_t numero, const std::string& modelo, const std::string& version);
  void LlenaColores();
  static void SeleccionaColor(forms::ComboBox& combo, const std::string& clave);
  static void SeleccionaPorClave(forms::ComboBox& combo, std::int32_t valor);
  void CalculaTotales();
  void ModoUnidad(const std::string& tipo);
  void ModoGrid(bool nuevo);

  void LlenaEquipoOpcional();
  void RenumeraEquipo();
  void Agregar();
  void Insertar();
  void Modificar();
  void Eliminar();

  void MuestraCotizacion();
  void LlenaClase();
  void Guardar();
  void Imprime();
  void Cancelar();
  vb::Currency Precio() const;

  int pagina_ = 0;
  std::string tipoUnidad_ = "N";
  std::int16_t presNume_ = 0;
  std::string presAlfa_;
  std::string presenta_;
  std::string aplicaISAN_;
  std::string tipoVehiculo_;
  std::string procedencia_;
  vb::Currency piva_;
  bool validando_ = false;  // a box's validation is moving the focus

  v_agente agente_;
  std::unique_ptr<V_ModelosProspeccion> modeloInteres_;
};
