/*
 * Builds one catalogue window that the six CRM catalogues share. Each catalogue is described by a
 * ConfigCatalogo: form name, caption, key column, type control, not-found text, protected rows and
 * a factory for its record. Registro adapts each catalogue class to RegistroCatalogo at compile
 * time; the window creates it on first use and drops it on unload. Leaving the key box looks the
 * row up and reloads the browse list, and PageUp and PageDown walk that list. The ribbon saves,
 * deletes or clears, and each save or delete reloads the list and clears the screen.
 */
#include "crm/frm_cat_crm.h"

#include <type_traits>
#include <utility>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "crm/g_actividad.h"
#include "crm/v_fuenteinformacion.h"
#include "crm/v_motivos.h"
#include "crm/v_nivelinfluencia.h"
#include "crm/v_otrasmarcas.h"
#include "crm/v_statusproceso.h"
#include "platform/vb/strings.h"

namespace crm {

namespace {

// The ribbon's buttons.
constexpr int kEliminar = 0;
constexpr int kLimpiar = 1;
constexpr int kGuardar = 2;
// The quotation activity and the two statuses a sales process relies on.
constexpr std::int32_t kCotizacion = 2;
// Activity 2 (quotation) can be neither edited nor deleted. Status keys 1 and 2 cannot be changed
// or deleted.
constexpr std::int32_t kUltimoStatusFijo = 2;

// A catalogue record seen through what the windows use of it: R is the class,
// Clave its key.
template <class R, auto Clave>
class Registro final : public RegistroCatalogo {
 public:
  // orden_ is the column name passed to the record's lista for its ORDER BY. It is kept as a bare
  // pointer, and the configurations pass string literals.
  explicit Registro(const char* orden) : orden_(orden) {}

  db::Resultset lista() override {
    // The form is chosen at compile time: the two-argument lista is called when R has one,
    // otherwise the one-argument form.
    if constexpr (requires(R & r) { r.lista("", ""); })
      return r_.lista(orden_, "");  // an empty status: every row
    else
      return r_.lista(orden_);
  }
  // The fields are copied even when Trae finds nothing; BuscaClave reads fila only when the result
  // is true.
  bool Trae(std::int16_t clave, FilaCatalogo& fila) override {
    const bool hay = r_.Trae(clave);
    fila.descripcion = r_.Descripcion;
    if constexpr (requires(R & r) { r.Tipo; }) fila.tipo = r_.Tipo;
    fila.status = r_.Status;
    return hay;
  }
  bool Guarda(std::int32_t clave, const FilaCatalogo& fila) override {
    using Tipo = std::remove_reference_t<decltype(r_.*Clave)>;
    // Clave points to the record's key member, so the int32 key is narrowed to that member's own
    // type before Guarda.
    r_.*Clave = static_cast<Tipo>(clave);
    r_.Descripcion = fila.descripcion;
    if constexpr (requires(R & r) { r.Tipo; }) r_.Tipo = fila.tipo;
    r_.Status = fila.status;
    return r_.Guarda();
  }
  void elimina(std::int32_t clave) override { r_.elimina(clave); }

 private:
  R r_;
  const char* orden_;
};

template <class R, auto Clave>
std::function<std::unique_ptr<RegistroCatalogo>()> Crea(const char* orden) {
  return [orden] { return std::make_unique<Registro<R, Clave>>(orden); };
}

using Tipo = ConfigCatalogo::Tipo;
using Protegidas = ConfigCatalogo::Protegidas;

// Motivos show their type as two options (V or C), Actividades use the three-entry list, and the
// other catalogues have no type.
const ConfigCatalogo kMotivos{"frm_cat_motivos",
                              "Catálogo de Motivos",
                              "IDMotivo",
                              Tipo::Opciones,
                              "La Clave No Existe...",
                              Protegidas::Ninguna,
                              Crea<V_Motivos, &V_Motivos::IDMotivo>("IDMotivo")};
const ConfigCatalogo kActividades{"frm_cat_Actividades",
                                  "Catálogo de Actividades",
                                  "IDActividad",
                                  Tipo::Lista,
                                  "La Clave No existe...",
                                  Protegidas::Actividad,
                                  Crea<G_Actividad, &G_Actividad::IDActividad>("IDActividad")};
const ConfigCatalogo kNiveles{"frm_cat_NivelInfluencia",
                              "Catálogo de Nivel de Influencia",
                              "IDNivel",
                              Tipo::Ninguno,
                              "La Clave no Existe...",
                              Protegidas::Ninguna,
                              Crea<V_NivelInfluencia, &V_NivelInfluencia::IDNivel>("IDNivel")};
const ConfigCatalogo kFuentes{"frm_cat_FuenteInformacion",
                              "Catálogo de Fuentes de Información",
                              "IDFuente",
                              Tipo::Ninguno,
                              "La Clave No existe...",
                              Protegidas::Ninguna,
                              Crea<V_FuenteInformacion, &V_FuenteInformacion::IDFuente>("IDFuente")};
const ConfigCatalogo kStatus{"frm_cat_StatusProceso",
                             "Catálogo de Status de Procesos de Prospección",
                             "IDStatusP",
                             Tipo::Ninguno,
                             "La Clave No Existe...",
                             Protegidas::Status,
                             Crea<V_StatusProceso, &V_StatusProceso::IDStatusP>("IDStatusP")};
const ConfigCatalogo kMarcas{"frm_cat_OtrasMarcas",
                             "Catálogo de Otras Marcas",
                             "IDMarca",
                             Tipo::Ninguno,
                             "La Clave No Existe...",
                             Protegidas::Ninguna,
                             Crea<V_OtrasMarcas, &V_OtrasMarcas::IDMarca>("IDMarca")};

// Upper-cases each printable key, while control keys below 32 pass unchanged. For example, 'a'
// (97) becomes 'A' (65) and Backspace (8) stays 8.
int Mayuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::UCase(vb::Chr(keyAscii))) : keyAscii; }

}  // namespace

// Lays the form out once; which type control shows depends on config.tipo, and the handlers are
// wrapped in core::Protegido.
VentanaCatalogo::VentanaCatalogo(const ConfigCatalogo& config) : Form(config.nombre), config_(config) {
  Caption(config.titulo);
  MDIChild(true);
  KeyPreview(true);
  Width(6000);
  Height(3600);
  grid(3, 3);
  // The panel holds the browsing hint above the record's frame.
  SSPanel1.grid(5, 1).place(0, 0, 2, 3);
  frm_catalogos.grid(4, 3).place(1, 0, 4, 1);
  lbl_catalogos.add(0, frm_catalogos, "Clave").place(0, 0);
  txt_numeros.MinValue(0).MaxValue(999).Format("###;###").place(0, 1);
  lbl_catalogos.add(1, frm_catalogos, "Descripción").place(1, 0);
  txt_catalogos.MaxLength(40).place(1, 1, 1, 2);
  lbl_catalogos.add(2, frm_catalogos, "Tipo").place(2, 0);
  for (const char* tipo : {"V - Ventas", "P - PostVenta", "S - Seguimiento Crédito"}) cmb_Tipo.AddItem(tipo);
  cmb_Tipo.place(2, 1, 1, 2);
  frm_Motivos.grid(1, 2).place(2, 1, 1, 2);
  opt_Tipo.add(0, frm_Motivos, "Venta Realizada").place(0, 0);
  opt_Tipo.add(1, frm_Motivos, "Venta Caida").place(0, 1);
  opt_Tipo[0].Value(true);
  chkStatus.ToolTipText("Status del Registro").Value(forms::vbChecked).place(3, 1);
  // At most one type control is visible: the list for Tipo::Lista, the options frame for
  // Tipo::Opciones, and neither otherwise.
  lbl_catalogos[2].Visible(config.tipo == Tipo::Lista);
  cmb_Tipo.Visible(config.tipo == Tipo::Lista);
  frm_Motivos.Visible(config.tipo == Tipo::Opciones);
  static constexpr const char* kBotones[] = {"Eliminar", "Limpiar", "Guardar"};
  for (int i = 0; i < 3; ++i) SSRibbon1.add(i, this, kBotones[i]).ToolTipText(kBotones[i]).place(2, i);
  lbl_titulos.add(0, SSPanel1, "Con Av-Pág y Re-Pág podrá moverse entre registros").place(0, 0);
  lbl_titulos[0].Visible(true);
  // The key box first, then the description, the type and "Activo".
  txt_numeros.TabIndex(0);
  txt_catalogos.TabIndex(1);
  cmb_Tipo.TabIndex(2);
  opt_Tipo[0].TabIndex(3);
  opt_Tipo[1].TabIndex(4);
  chkStatus.TabIndex(5);

  // Leaving the key box runs the lookup, and setting cancel keeps the focus there when the key has
  // no row.
  txt_numeros.Validate = core::Protegido([this](bool& cancel) { BuscaClave(cancel); });
  txt_catalogos.GotFocus = core::Protegido([this] { Vizavaz_var::SeleccionaTexto(txt_catalogos); });
  txt_catalogos.KeyPress = [](int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  // Push buttons: each acts when it goes down and comes up again at once.
  SSRibbon1.Click = core::Protegido([this](int index, int value) {
    // The ribbon reports both down and up. Value 0 comes from the reset on the next line and is
    // ignored, so each press acts once.
    if (value == 0) return;
    SSRibbon1[index].Value(false);
    if (index == kGuardar)
      Guarda();
    else if (index == kEliminar)
      Elimina();
    else
      LimpiaPantalla();
  });
}

void VentanaCatalogo::Form_Load() {
  Publico::CentraForma(*this);
  Publico::vg_ConsultaAbierta = false;
  Publico::vg_VentanaAbierta = true;
  core::Protegido([this] {
    // The browse list is read when the form loads, and the first type entry ('V') is selected.
    lista_ = registro().lista();
    cmb_Tipo.ListIndex(0);
  })();
}

void VentanaCatalogo::Form_KeyDown(int& keyCode, int /*shift*/) {
  // Page keys are cleared before the focused control sees them, and PageDown moves forward. Escape
  // unloads the form, which still asks through Form_QueryUnload.
  if (keyCode == forms::vbKeyPageUp || keyCode == forms::vbKeyPageDown) {
    const bool adelante = keyCode == forms::vbKeyPageDown;
    keyCode = 0;
    core::Protegido([this, adelante] { Mueve(adelante); })();
  } else if (keyCode == forms::vbKeyEscape) {
    keyCode = 0;
    Unload();
  }
}

void VentanaCatalogo::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  if (Publico::Aviso("Desea Salir de la Ventana?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) cancel = 1;
}

void VentanaCatalogo::Form_Unload(int& /*cancel*/) {
  Publico::vg_VentanaAbierta = false;
  // Drops the record and closes the list, so a reopened window starts with new ones.
  registro_.reset();
  lista_ = db::Resultset();
}

RegistroCatalogo& VentanaCatalogo::registro() {
  // Created lazily from the configuration's factory; Form_Unload resets it.
  if (!registro_) registro_ = config_.registro();
  return *registro_;
}

std::int32_t VentanaCatalogo::clave() const {
  const vb::Variant v = txt_numeros.Value();
  // An empty key box reads as 0, which the window treats as a new row.
  return v.isNull() ? 0 : vb::CLng(v);
}

void VentanaCatalogo::BuscaClave(bool& cancel) {
  const std::int32_t k = clave();
  // Key 0 prepares a new row with the defaults: type V, active.
  if (k == 0) {
    frm_catalogos.Caption("Nuevo");
    txt_catalogos.Text("");
    MuestraTipo("V");
    chkStatus.Value(forms::vbChecked);
    return;
  }
  FilaCatalogo fila;
  // The key is narrowed to int16 for the record; the key box allows 0 to 999, so the value fits.
  if (registro().Trae(static_cast<std::int16_t>(k), fila)) {
    frm_catalogos.Caption("Existe");
    txt_catalogos.Text(fila.descripcion);
    MuestraTipo(fila.tipo);
    chkStatus.Value(fila.status == "A" ? forms::vbChecked : forms::vbUnchecked);
  } else {
    Publico::Aviso(config_.noExiste, forms::vbInformation);
    // A missing key is told, and cancel keeps the focus in the key box; the list is still reloaded
    // below.
    cancel = true;
  }
  // The list is reloaded after every lookup, found or not, so browsing starts from a new read of
  // the table.
  CargaLista();
}

void VentanaCatalogo::Mueve(bool adelante) {
  // Without a list, or with an empty one, paging does nothing.
  if (!lista_.isOpen() || lista_.rowCount() == 0) return;
  if (adelante) {
    lista_.moveNext();
    // Past the end the cursor steps back to the last row, and before the start to the first, so
    // paging stops at either end instead of wrapping.
    if (lista_.eof()) lista_.moveLast();
  } else {
    lista_.movePrevious();
    if (lista_.bof()) lista_.moveFirst();
  }
  MuestraRegistro();
}

void VentanaCatalogo::MuestraRegistro() {
  txt_numeros.Value(lista_.value(config_.clave));
  txt_catalogos.Text(Publico::ValidaNulo(lista_.value("Descripcion")));
  if (config_.tipo != Tipo::Ninguno) MuestraTipo(Publico::ValidaNulo(lista_.value("Tipo")));
  chkStatus.Value(Publico::ValidaNulo(lista_.value("Status")) == "A" ? forms::vbChecked : forms::vbUnchecked);
  // The caption is blanked because a browsed row is shown as neither 'Nuevo' nor 'Existe'.
  frm_catalogos.Caption("");
}

void VentanaCatalogo::MuestraTipo(const std::string& tipo) {
  if (config_.tipo == Tipo::Opciones) {
    // Any letter other than V selects the second option. In the list, an unknown letter leaves the
    // selection unchanged.
    opt_Tipo[tipo == "V" ? 0 : 1].Value(true);
  } else if (config_.tipo == Tipo::Lista) {
    if (tipo == "V")
      cmb_Tipo.ListIndex(0);
    else if (tipo == "P")
      cmb_Tipo.ListIndex(1);
    else if (tipo == "S")
      cmb_Tipo.ListIndex(2);
  }
}

std::string VentanaCatalogo::TipoElegido() const {
  // The options give V or C. The list gives the first letter of its entry, so 'P - PostVenta'
  // gives 'P'. With no type control, empty text is stored.
  if (config_.tipo == Tipo::Opciones) return opt_Tipo[0].Value() ? "V" : "C";
  if (config_.tipo == Tipo::Lista) return vb::Left(cmb_Tipo.Text(), 1);
  return {};
}

void VentanaCatalogo::CargaLista() {
  // A list that cannot be read again leaves the window without one; browsing
  // then does nothing.
  try {
    // Cleared first so a failed read leaves no old list behind; the catch keeps that failure from
    // reaching the user.
    lista_ = db::Resultset();
    lista_ = registro().lista();
  } catch (const std::exception&) {
    lista_ = db::Resultset();
  }
}

void VentanaCatalogo::LimpiaPantalla() {
  // Zero in the key box makes the next save insert a new row.
  txt_numeros.Value(vb::Variant(0));
  txt_catalogos.Text("");
  MuestraTipo("V");
  chkStatus.Value(forms::vbChecked);
  frm_catalogos.Caption("");
  txt_numeros.SetFocus();
}

void VentanaCatalogo::Guarda() {
  const std::int32_t k = clave();
  // Checked first, so status keys 1 and 2 refuse a save even when the description is empty.
  if (config_.protegidas == Protegidas::Status && k > 0 && k <= kUltimoStatusFijo) {
    Publico::Aviso("El Registro Seleccionado No Puede Ser modificado", forms::vbCritical);
    return;
  }
  if (vb::Trim(txt_catalogos.Text()).empty()) {
    Publico::Aviso("Falta Información...", forms::vbInformation);
    txt_catalogos.SetFocus();
    return;
  }
  if (config_.protegidas == Protegidas::Actividad && k == kCotizacion) {
    Publico::Aviso("Este Registro no se puede Editar...", forms::vbExclamation);
    return;
  }
  if (Publico::Aviso("Desea Grabar esta Información?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) return;
  FilaCatalogo fila;
  // The description is trimmed, cleaned by LimpiaCadena and upper-cased before it is stored.
  fila.descripcion = vb::UCase(Publico::LimpiaCadena(vb::Trim(txt_catalogos.Text())));
  fila.tipo = TipoElegido();
  // An unchecked box stores 'B', the inactive status.
  fila.status = chkStatus.Value() == forms::vbChecked ? "A" : "B";
  // A refused save has been told; the fields stay for another try.
  if (!registro().Guarda(k, fila)) return;
  CargaLista();
  LimpiaPantalla();
}

void VentanaCatalogo::Elimina() {
  const std::int32_t k = clave();
  // Key 0 has nothing to delete; the focus returns to the key box except in the options-type
  // window.
  if (k == 0) {
    Publico::Aviso("No hay Nada que Eliminar...", forms::vbInformation);
    if (config_.tipo != Tipo::Opciones) txt_numeros.SetFocus();
    return;
  }
  if (config_.protegidas == Protegidas::Actividad && k == kCotizacion) {
    Publico::Aviso("Este Registro no se puede Eliminar...", forms::vbExclamation);
    return;
  }
  // Key 0 has already returned above, so this refuses status keys 1 and 2.
  if (config_.protegidas == Protegidas::Status && k <= kUltimoStatusFijo) {
    Publico::Aviso("El Registro Seleccionado no puede ser Eliminado", forms::vbCritical);
    return;
  }
  if (Publico::Aviso("Desea Eliminar este Registro?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) return;
  // The list is reloaded and the screen cleared whatever elimina did.
  registro().elimina(k);
  CargaLista();
  LimpiaPantalla();
}

}  // namespace crm

// Each catalogue form is the shared window with its own configuration.
frm_cat_motivos::frm_cat_motivos() : VentanaCatalogo(crm::kMotivos) {}
frm_cat_Actividades::frm_cat_Actividades() : VentanaCatalogo(crm::kActividades) {}
frm_cat_NivelInfluencia::frm_cat_NivelInfluencia() : VentanaCatalogo(crm::kNiveles) {}
frm_cat_FuenteInformacion::frm_cat_FuenteInformacion() : VentanaCatalogo(crm::kFuentes) {}
frm_cat_StatusProceso::frm_cat_StatusProceso() : VentanaCatalogo(crm::kStatus) {}
frm_cat_OtrasMarcas::frm_cat_OtrasMarcas() : VentanaCatalogo(crm::kMarcas) {}
