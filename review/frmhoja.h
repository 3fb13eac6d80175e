#pragma once
// "Solicitud Financiera (Persona Física)": the vehicle-credit application sheet. One sheet holds
// one application of v_solperfis: a new one (number 0) or a pending one loaded by its number for
// change. The applicant, the spouse, co-applicant or guarantor, the references, the bank data,
// the vehicle and the terms are elements of the control arrays, each element the field of one
// column (frmhoja_diseno.cpp lays them out, frmhoja_solicitud.cpp maps them to the columns).
// "&Guardar" checks the required fields and sends the whole application to v_ins_solicitud,
// "&Eliminar" deletes it, "Cara &A" and "Cara &B" preview the two sides of the printed sheet.
// Only a pending application is changed or deleted: one another user accepted or rejected after
// the load is left as it is. No menu item opens it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/types.h"
#include "platform/forms/forms.h"
#include "platform/report/control.h"

class frmhoja : public forms::Form {
 public:
  // ---- The tabs of SSTab1 and SSTab2.
  static constexpr int kSolicitante = 0;
  static constexpr int kOcupacion = 1;
  static constexpr int kBancarias = 2;
  static constexpr int kPersonales = 3;
  static constexpr int kConyuge = 4;
  static constexpr int kOperacion = 5;
  static constexpr int kGenerales = 0;      // inner tab of kConyuge
  static constexpr int kConyugeBancos = 1;  // inner tab of kConyuge

  // ---- The fields the window itself works on.
  static constexpr int kNumero = 58;         // num_catalogos: "Solicitud No."
  static constexpr int kPromotor = 24;       // cmb_solicitud: "Agente promotor:"
  static constexpr int kEstadoCivil = 3;     // cmb_solicitud
  static constexpr int kTipoAuto = 21;       // cmb_solicitud: "NUEVO", "USADO"
  static constexpr int kFechaSolicitud = 4;  // fecha
  static constexpr int kAnio = 3;            // fecha: the model year
  static constexpr int kDistribuidor = 0;    // txt_catalogos: "Concesionario"

  // The option beside the key box.
  static constexpr int kProspecto = 0;
  static constexpr int kCliente = 1;
  static constexpr int kOtro = 2;

  // The colours of the captions "Modelo:" and "Paq." by the vehicle type.
  static constexpr std::int32_t kRojoOscuro = 192;

  forms::SSTab SSTab1{this,
                      "SSTab1",
                      {"Datos del solicitante", "Ocupación solicitante", "Ref. Bancarias", "Ref. Personales",
                       "Cónyuge/Aval Co-Acreditado", "Datos de la Operación"}};
  forms::SSTab SSTab2{SSTab1.page(kConyuge), "SSTab2", {"Generales", "Ref. Bancarias"}};

  // The frames of the pages.
  forms::Frame fraGenerales{SSTab1.page(kSolicitante), "fraGenerales", "GENERALES"};
  forms::Frame fraDomicilio{SSTab1.page(kSolicitante), "fraDomicilio", "DIRECCION ACTUAL"};
  forms::Frame fraAnterior{SSTab1.page(kSolicitante), "fraAnterior",
                           "DIRECCION ANTERIOR (Deberá llenarse en caso de tener menos de 2 años en el actual)"};
  forms::Frame fraEmpleo{SSTab1.page(kOcupacion), "fraEmpleo", "EMPLEO ACTUAL"};
  forms::Frame fraEmpleoAnterior{SSTab1.page(kOcupacion), "fraEmpleoAnterior",
                                 "EMPLEO ANTERIOR (Deberá llenarse en caso de tener menos de 2 años en el actual)"};
  forms::Frame fraCuenta{SSTab1.page(kBancarias), "fraCuenta",
                         "CUENTA BANCARIA - Cheques o inversión (3 últimos meses)"};
  forms::Frame fraCredito{SSTab1.page(kBancarias), "fraCredito", "REFERENCIAS DE CREDITO"};
  forms::Frame fraPersonales{SSTab1.page(kPersonales), "fraPersonales", "REFERENCIAS PERSONALES"};
  forms::Frame fraConyuge{SSTab2.page(kGenerales), "fraConyuge", "GENERALES"};
  forms::Frame fraConyugeEmpleo{SSTab2.page(kGenerales), "fraConyugeEmpleo", "EMPLEO ACTUAL"};
  forms::Frame fraConyugeCuenta{SSTab2.page(kConyugeBancos), "fraConyugeCuenta",
                                "CUENTA BANCARIA - Cheques o inversión (3 últimos meses)"};
  forms::Frame fraConyugeCredito{SSTab2.page(kConyugeBancos), "fraConyugeCredito", "REFERENCIAS DE CREDITO"};
  forms::Frame fraFinanciamiento{SSTab1.page(kOperacion), "fraFinanciamiento", "FINANCIAMIENTO"};
  forms::Frame fraTermino{SSTab1.page(kOperacion), "fraTermino", "TERMINO"};
  forms::Frame fraVehiculo{SSTab1.page(kOperacion), "fraVehiculo", "DATOS DEL VEHICULO"};
  forms::Frame fraGMAC{SSTab1.page(kOperacion), "fraGMAC", "REFERENCIAS DE CREDITO GMAC"};

  forms::ControlArray<forms::Label> Label2{this, "Label2"};
  forms::ControlArray<forms::NumberBox> num_catalogos{this, "num_catalogos"};
  forms::ControlArray<forms::TextBox> txt_catalogos{this, "txt_catalogos"};
  forms::ControlArray<forms::ComboBox> cmb_solicitud{this, "cmb_solicitud"};
  forms::ControlArray<forms::MaskEdBox> msk_catalogos{this, "msk_catalogos"};
  forms::ControlArray<forms::DTPicker> fecha{this, "fecha"};
  forms::ControlArray<forms::OptionButton> opt_cotiza{this, "opt_cotiza"};
  forms::ControlArray<forms::TextBox> txt_cata{this, "txt_cata"};
  forms::ControlArray<forms::Label> lbl_ligas{this, "lbl_ligas"};

  // The key box and its look-up list, the model box and its list (their places in the tab
  // order are set beside the fields they stand with).
  forms::TextBox txt_cliente{fraGenerales, "txt_cliente"};
  forms::ComboBox cmb_cliente{fraGenerales, "cmb_cliente"};
  forms::Label Label89{fraVehiculo, "Label89", "Modelo:"};
  forms::MaskEdBox msk_model{fraVehiculo, "msk_model", "99-&&&&&&&&"};
  forms::ComboBox models{fraVehiculo, "models"};

  forms::CommandButton Command1{this, "Command1", "&Guardar"};
  forms::CommandButton Eliminar{this, "Eliminar", "&Eliminar"};
  forms::CommandButton Cara_A{this, "Cara_A", "Cara &A"};
  forms::CommandButton Cara_B{this, "Cara_B", "Cara &B"};
  forms::CommandButton Command2{this, "Command2", "&Salir"};

  report::ReportControl Reporte;

  frmhoja();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;

  // The 224 values the save sends, in their order (tests read them).
  std::vector<vb::Variant> valores() const;

 private:
  // ---- Layout (frmhoja_diseno.cpp).
  forms::Label& Etiqueta(forms::Host host, const char* texto, int fila, int columna, int ancho = 1);
  forms::TextBox& Texto(forms::Host host, int indice, int largo, const char* texto, int fila, int columna,
                        int ancho = 1);
  forms::NumberBox& Numero(forms::Host host, int indice, const char* formato, const char* texto, int fila, int columna);
  forms::ComboBox& Lista(forms::Host host, int indice, std::vector<const char*> elementos, const char* texto, int fila,
                         int columna, int ancho = 1);
  forms::DTPicker& Fecha(forms::Host host, int indice, const char* texto, int fila, int columna);
  void DisenaEncabezado();
  void DisenaSolicitante();
  void DisenaOcupacion();
  void DisenaBancos(forms::Frame& cuenta, forms::Frame& credito, bool conyuge);
  void DisenaPersonales();
  void DisenaConyuge();
  void DisenaOperacion();
  int siguienteEtiqueta_ = 0;

  // ---- The window (frmhoja.cpp).
  void Opcion(int index);
  void BuscaClave();
  void BuscaNombre();
  void EligeNombre();
  void TipoAuto(int index);
  void BuscaModelos();
  void EligeModelo();
  void ValidaModelo();
  void ValidaVersion();
  void ListaVersiones(int& keyCode);
  void Pagina(int anterior);
  void PaginaConyuge(int anterior);
  void Imprime(const char* archivo);
  // The model number and key of the model box ("05" + "     ABC": 5 and "ABC").
  std::string numeroModelo() const;
  std::string claveModelo() const;
  int opcion() const;

  // ---- The application (frmhoja_solicitud.cpp).
  void Guarda();
  void Carga();
  void Elimina();
  // The first failing required field: its message, tab and focus; False when one failed.
  bool Valida();
};
