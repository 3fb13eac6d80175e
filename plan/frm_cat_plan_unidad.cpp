// The plan editor's unit: the serial check, the descriptions and prices that come with a unit, the
// price pick and the trade-in frame; and the load of a saved plan.
#include <algorithm>
#include <string>

#include "catalogs/frm_precios.h"
#include "catalogs/frm_ver_unidad.h"
#include "catalogs/frm_ver_usadas.h"
#include "catalogs/unidad.h"
#include "catalogs/v_locali.h"
#include "catalogs/v_usadas.h"
#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "core/v_agente.h"
#include "plan/frm_cat_plan.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/vb/strings.h"

namespace {

// Index of the interior-colour text field in txt_catalogos.
constexpr int kColorInterior = 35;

std::string Texto(const vb::Variant& v) { return Publico::ValidaNulo(v); }
// A null or empty value gives 0; any other value goes through Val on its text, so text that Val
// can't read as a number also gives 0.
std::int32_t Entero(const vb::Variant& v) {
  return v.isNull() || v.isEmpty() ? 0 : static_cast<std::int32_t>(vb::Val(v.toString()));
}
vb::Currency Monto(const vb::Variant& v) { return v.isNull() || v.isEmpty() ? vb::Currency() : v.toCurrency(); }

// "19" and the model code right-aligned in 15 characters.
std::string Mascara(std::int32_t numero, const std::string& clave, bool derecha) {
  // Only the last two digits are kept and padded to two. For example, 119 gives "19" and 7 gives
  // "07".
  std::string n = std::to_string(numero % 100);
  if (n.size() < 2) n = "0" + n;
  std::string c = vb::Trim(clave);
  if (c.size() > 15) c = c.substr(0, 15);
  // The code is trimmed and cut to 15 characters first, so the padding is never negative. With
  // "ABC", derecha true gives "07", 12 spaces, "ABC"; false gives "07ABC" and then 12 spaces.
  const std::string relleno(15 - c.size(), ' ');
  return n + (derecha ? relleno + c : c + relleno);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The unit search and the serial check.

void frm_cat_plan::BuscaUnidad() {
  // Without a unit type the picker is not opened, because the picker is filtered by that type.
  if (cmb_movs[1].Text().empty()) {
    Publico::Aviso("Es necesario indicar el tipo de Unidad.", forms::vbInformation);
    return;
  }
  // With no serial typed, the unit fields 7 to 12 are cleared, so leftovers from an earlier unit
  // don't stay beside a newly picked one.
  if (vb::Trim(txt_catalogos[kSerie].Text()).empty())
    for (int i = 7; i <= 12; ++i) txt_catalogos[i].Text("");
  auto& picker = forms::instance<frm_ver_unidad>();
  picker.vTipUni = cmb_movs[1].Text();
  picker.iNumAgente = vm_agente;
  // The picker's outcome is read back only through vm_unidad_valida.
  picker.Show(forms::vbModal);
  // A unit the check refused (or none) leaves no serial behind.
  if (!vm_unidad_valida) OlvidaUnidad();
  Enfoca(txt_catalogos[kLocalidad]);
}

// Clears the inventory keys, the sale type and the validity flag, so a save has no unit to take.
// The serial field is written only when it holds text.
void frm_cat_plan::OlvidaUnidad() {
  vm_numinv1 = 0;
  vm_numinv2 = 0;
  vm_tipovta.clear();
  vm_unidad_valida = false;
  if (!txt_catalogos[kSerie].Text().empty()) txt_catalogos[kSerie].Text("");
}

// The unit state is reset before anything else, so every early return leaves the unit invalid. A
// type other than "NUEVO" or "USADO" returns false with no message and leaves vm_tipovta as it
// was.
bool frm_cat_plan::valida_numserie(std::string& serie) {
  vm_numinv1 = 0;
  vm_numinv2 = 0;
  vm_unidad_valida = false;
  const std::string tipo = cmb_movs[1].Text();
  const bool nueva = tipo == "NUEVO";
  if (!nueva && tipo != "USADO") return false;
  // Every refusal forgets the unit: no key, no serial, nothing the save could take.
  auto rechaza = [this](const std::string& mensaje, int icono) {
    Publico::Aviso(mensaje, icono);
    vm_tipovta.clear();
    vm_numinv1 = 0;
    vm_numinv2 = 0;
    return false;
  };
  db::Connection& cn = *Publico::vg_Conexion;
  // A new unit is read from v_unidad joined to its model, for the brand; a used one is read from
  // v_usadas. Both are looked up by serial.
  db::Resultset rs =
      nueva ? cn.openResultset(
                  "SELECT a.nummod, a.cvemod, a.presenta, a.descpres, a.desccext, a.nummotor, b.marca, a.localida,"
                  " a.tipovta, a.numinv1, a.numinv2, a.estado, a.desccint, a.claven"
                  " FROM v_unidad a INNER JOIN v_modelo b ON a.nummod = b.numero AND a.cvemod = b.clave"
                  " WHERE a.numserie = $1",
                  {serie}, db::CursorType::Static)
            : cn.openResultset(
                  "SELECT descrip1, anomod, nummotor, colext, numinv1, numinv2, localida, estado, marca, totalv,"
                  " colint FROM v_usadas WHERE numserie = $1",
                  {serie}, db::CursorType::Static);
  if (rs.eof()) return rechaza("No se encontró el registro.", forms::vbInformation);
  const std::string estado = Texto(rs.value("estado"));
  // Only a new unit whose claven equals the current agent counts as the agent's own.
  // EstadoUnidad::Rechazo turns the state and that flag into a refusal text, and empty text means
  // the unit is accepted.
  const bool propia = nueva && Entero(rs.value("claven")) == vm_agente;
  const std::string rechazo = EstadoUnidad::Rechazo(estado, propia);
  if (!rechazo.empty()) return rechaza(rechazo, forms::vbCritical);
  // A used unit in the reserved state is refused even when Rechazo has accepted it.
  if (!nueva && estado == std::string(1, EstadoUnidad::Apartada))
    return rechaza(EstadoUnidad::Mensaje(estado), forms::vbCritical);

  // A used unit always gets sale type "U". That value later picks gteusa as the manager and
  // v_usadas for the interior colour.
  vm_tipovta = nueva ? Texto(rs.value("tipovta")) : "U";
  vm_numinv1 = static_cast<std::int16_t>(Entero(rs.value("numinv1")));
  vm_numinv2 = Entero(rs.value("numinv2"));
  vm_localidad = static_cast<std::int16_t>(Entero(rs.value("localida")));

  // The unit's warehouse is found from both inventory keys and the sale type. No row is reported
  // as a configuration problem.
  db::Resultset almacen = cn.openResultset(
      "SELECT e.depcia, d.localizacion FROM v_unidade e INNER JOIN o_depcia d ON e.depcia = d.clave"
      " WHERE e.numinv2 = $1 AND e.numinv1 = $2 AND e.tipovta = $3",
      {vm_numinv2, vm_numinv1, vm_tipovta}, db::CursorType::Static);
  if (almacen.eof()) return rechaza("Problema en la Configuración de la Dependencia", forms::vbCritical);
  const std::string depcia = Texto(almacen.value("depcia"));
  // The user needs module 'D' access to that warehouse. The refusal names the warehouse and its
  // location.
  db::Resultset acceso = cn.openResultset(
      "SELECT 1 FROM g_accesos WHERE modulo = 'D' AND usuario = $1 AND almacen = $2",
      {Publico::vg_Usuario, static_cast<std::int16_t>(Entero(almacen.value("depcia")))}, db::CursorType::Static);
  if (acceso.eof())
    return rechaza(std::string(nueva ? "La Unidad Esta Asignada al Inventario de  "
                                     : "La Unidad Esta Asignada al Inventario de ") +
                       depcia + " - " + Texto(almacen.value("localizacion")) + ". No Procede la Toma del Inventario",
                   forms::vbCritical);

  // A zero plan number marks a plan not yet saved. Only then do the unit's prices replace those on
  // the form.
  const bool nuevoPlan = importe(kPlan) == vb::Currency();
  if (nueva) {
    const std::int32_t nummod = Entero(rs.value("nummod"));
    if (nuevoPlan)
      trae_precio_version(static_cast<std::int16_t>(nummod), Texto(rs.value("cvemod")), Texto(rs.value("presenta")));
    // Right-aligned code, the same layout LeeCotizacion builds.
    msk_catalogos.Text(Mascara(nummod, Texto(rs.value("cvemod")), true));
    txt_catalogos[11].Text(Texto(rs.value("presenta")));
    txt_catalogos[8].Text(Texto(rs.value("desccext")));
    txt_catalogos[kColorInterior].Text(Texto(rs.value("desccint")));
    txt_catalogos[7].Text(Texto(rs.value("nummotor")));
    txt_catalogos[13].Text(Texto(rs.value("marca")));
    // The model year is the model number plus 2000, so model 19 shows "2019".
    txt_catalogos[9].Text(std::to_string(nummod + 2000));
    importe(kLocalidad, vb::Currency::fromInt(vm_localidad));
    v_locali localidad;
    localidad.Trae(vm_localidad);
    txt_catalogos[kNombreLocalidad].Text(localidad.Descrip);
    // This runs after the mask and field 11 are written, because it reads both to find the
    // descriptions.
    trae_descripciones(true);
  } else {
    // A used unit's price is its totalv, and only for a plan not yet saved.
    if (nuevoPlan) {
      importe(kPrecioVenta, Monto(rs.value("totalv")));
      importe(kPrecioLista, Monto(rs.value("totalv")));
    }
    txt_catalogos[12].Text(Texto(rs.value("descrip1")));
    txt_catalogos[9].Text(Texto(rs.value("anomod")));
    txt_catalogos[7].Text(Texto(rs.value("nummotor")));
    txt_catalogos[8].Text(Texto(rs.value("colext")));
    txt_catalogos[kColorInterior].Text(Texto(rs.value("colint")));
    txt_catalogos[13].Text(Texto(rs.value("marca")));
    importe(kLocalidad, vb::Currency::fromInt(vm_localidad));
    db::Resultset loc = cn.openResultset("SELECT gtevent, descrip FROM v_locali WHERE clave = $1", {vm_localidad},
                                         db::CursorType::Static);
    if (!loc.eof()) {
      txt_catalogos[kGerencia].Text(vb::Trim(Texto(loc.value("gtevent"))));
      txt_catalogos[kNombreLocalidad].Text(vb::Trim(Texto(loc.value("descrip"))));
    }
  }
  // Set only after every check has passed.
  vm_unidad_valida = true;
  return true;
}

// Splits the mask's clip text into a model number (the first two characters) and a code (the
// trimmed rest). For example, "07" followed by spaces and "ABC" gives 7 and "ABC". It then fills
// the model and presentation descriptions and the branch manager.
void frm_cat_plan::trae_descripciones(bool precios) {
  const std::string modelo = msk_catalogos.ClipText();
  const auto numero = static_cast<std::int16_t>(vb::Val(vb::Trim(modelo.substr(0, std::min<std::size_t>(2, modelo.size())))));
  const std::string clave = modelo.size() > 2 ? vb::Trim(modelo.substr(2)) : std::string();
  db::Connection& cn = *Publico::vg_Conexion;
  {
    db::Resultset rs = cn.openResultset("SELECT descrip FROM v_modelo WHERE numero = $1 AND clave = $2",
                                        {numero, clave}, db::CursorType::Static);
    if (!rs.eof()) txt_catalogos[12].Text(vb::Trim(Texto(rs.value("descrip"))));
  }
  {
    db::Resultset rs = cn.openResultset(
        "SELECT descrip, venta FROM v_presen WHERE clave_num = $1 AND clave_alf = $2 AND present = $3",
        {numero, clave, txt_catalogos[11].Text()}, db::CursorType::Static);
    if (!rs.eof()) {
      txt_catalogos[10].Text(vb::Trim(Texto(rs.value("descrip"))));
      // Prices are copied only when precios is true; Trae_plan passes false to keep the saved
      // prices.
      if (precios) {
        importe(kPrecioVenta, Monto(rs.value("venta")));
        importe(kPrecioLista, Monto(rs.value("venta")));
      }
    }
  }
  // The sales manager of the plan's branch (of used units for a used unit).
  db::Resultset rs = cn.openResultset("SELECT gtevent, gteusa FROM v_locali WHERE clave = $1",
                                      {static_cast<std::int16_t>(importe(kLocalidad).raw() / 10000)},
                                      db::CursorType::Static);
  if (!rs.eof()) txt_catalogos[kGerencia].Text(vb::Trim(Texto(rs.value(vm_tipovta == "U" ? "gteusa" : "gtevent"))));
}

// When no presentation row is found, both sale price and list price are set to zero.
void frm_cat_plan::trae_precio_version(std::int16_t numero, const std::string& clave, const std::string& version) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT venta FROM v_presen WHERE clave_num = $1 AND clave_alf = $2 AND present = $3",
      {numero, clave, version}, db::CursorType::Static);
  const vb::Currency venta = rs.eof() ? vb::Currency() : Monto(rs.value("venta"));
  importe(kPrecioVenta, venta);
  importe(kPrecioLista, venta);
}

// ---------------------------------------------------------------------------------------------
// The price pick and the trade-in frame.

void frm_cat_plan::EligePrecio() {
  // Only new units have a price list to pick from.
  if (cmb_movs[1].Text() != "NUEVO") return;
  // Descriptions 10 and 12 are filled only once a unit has been loaded, so an empty one means no
  // unit.
  if (txt_catalogos[10].Text().empty() || txt_catalogos[12].Text().empty()) {
    Publico::Aviso("Debe seleccionar una Unidad.", forms::vbInformation);
    SSTab1.Tab(kUnidad);
    Enfoca(txt_catalogos[kSerie]);
    return;
  }
  const std::string modelo = msk_catalogos.ClipText();
  auto& precios = forms::instance<frm_Precios>();
  precios.Numero = static_cast<std::int16_t>(vb::Val(modelo.substr(0, std::min<std::size_t>(2, modelo.size()))));
  precios.Clave = modelo.size() > 2 ? vb::Trim(modelo.substr(2)) : std::string();
  precios.PAQUETE = vb::Trim(txt_catalogos[11].Text());
  precios.Fecha = vb::Format(Fecha[0].Value(), "dd/mm/yyyy");
  // The current sale price, rounded to no decimals and divided by kScale to a whole number, is
  // handed to the picker through vg_PrecioOtro.
  Publico::vg_PrecioOtro = static_cast<std::int32_t>(importe(kPrecioVenta).round(0).raw() / vb::Currency::kScale);
  precios.Show(forms::vbModal);
  // A cancelled pick keeps both prices.
  if (!precios.Seleccionado) return;
  // The chosen prices come back through the globals vg_PrecioVenta and vg_PrecioOtro, which
  // frm_Precios shares with this form.
  importe(kPrecioVenta, vb::Currency::fromInt(Publico::vg_PrecioVenta));
  importe(kPrecioLista, vb::Currency::fromInt(Publico::vg_PrecioOtro));
}

void frm_cat_plan::EligeUsada() {
  auto& picker = forms::instance<frm_ver_usadas>();
  picker.Show(forms::vbModal);
  // An iNuminv2 of zero means nothing was picked, and the trade-in fields stay as they were.
  if (picker.iNuminv2 == 0) return;
  v_usadas usada;
  usada.Trae(picker.iNuminv1, picker.iNuminv2);
  txt_catalogos[17].Text(usada.Marca);
  txt_catalogos[18].Text(std::to_string(usada.anomod));
  txt_catalogos[19].Text(usada.NumSerie);
  txt_catalogos[20].Text(usada.DESCRIP1);
  // vm_usada_elegida tells AceptaUnidadACambio to take this value and lock the amount field.
  vm_valor_usada = usada.TOTALD;
  vm_usada_elegida = true;
}

void frm_cat_plan::AceptaUnidadACambio() {
  vm_usada_capturada = false;
  // The trade-in counts as captured when any one of fields 17 to 20 has text.
  for (int i = 17; i <= 20; ++i)
    if (!vb::Trim(txt_catalogos[i].Text()).empty()) vm_usada_capturada = true;
  if (vm_usada_capturada) {
    // Only a unit picked from the used inventory brings and locks its price; a typed one keeps
    // the field open for the person to type it.
    if (vm_usada_elegida) {
      importe(kUsada, vm_valor_usada);
      num_catalogos[kUsada].Enabled(false);
    }
  } else {
    // An empty frame zeroes the amount but does not unlock the field.
    importe(kUsada, vb::Currency());
  }
  Frame3.Visible(false);
  frm_catalogos[2].Visible(true);
  // Back to "&Unidad a Cambio", not on to the window's next stop ("Limpiar").
  Enfoca(cmd_catalogos[kUnidadACambio]);
}

// Undoes both kinds of capture, including unlocking the amount field that a picked unit locked.
void frm_cat_plan::BorraUnidadACambio() {
  for (int i = 17; i <= 20; ++i) txt_catalogos[i].Text("");
  Frame3.Visible(false);
  frm_catalogos[2].Visible(true);
  importe(kUsada, vb::Currency());
  num_catalogos[kUsada].Enabled(true);
  vm_valor_usada = vb::Currency();
  vm_usada_capturada = false;
  vm_usada_elegida = false;
  Enfoca(cmd_catalogos[kUnidadACambio]);
}

// ---------------------------------------------------------------------------------------------
// Loading a saved plan.

bool frm_cat_plan::Trae_plan(std::int32_t numope) {
  db::Connection& cn = *Publico::vg_Conexion;
  // With bAgente set, only plans of the current agent are found, so another agent's plan reads as
  // missing.
  db::Resultset rs =
      bAgente ? cn.openResultset("SELECT * FROM v_zentrolia WHERE numope = $1 AND agente = $2", {numope, vm_agente},
                                 db::CursorType::Static)
              : cn.openResultset("SELECT * FROM v_zentrolia WHERE numope = $1", {numope}, db::CursorType::Static);
  if (rs.eof()) {
    Publico::Aviso("El Zentrolia no Existe o no eres el propietario.", forms::vbInformation);
    return false;
  }
  const std::string status = Texto(rs.value("status"));
  // Only status "P" can be edited. "F" and "K" have their own messages, and any other status is
  // reported as awaiting authorisation.
  if (status != "P") {
    Publico::Aviso(status == "F"   ? "Este Zentrolia ya fue Facturado."
                   : status == "K" ? "El Zentrolia fue Cancelado."
                                   : "El Zentrolia se encuentra en proceso de autorización.",
                   forms::vbInformation);
    return false;
  }
  auto col = [&](const char* nombre) { return Texto(rs.value(nombre)); };
  auto monto = [&](const char* nombre) { return Monto(rs.value(nombre)); };
  // What the save compares: a plan saved or decided on by another desk after this load is not
  // overwritten.
  vm_revision = Entero(rs.value("revision"));

  // The combos: the operation type by its number, then its own set-up.
  Publico::BuscaCombo(cmb_movs[0], col("tipope"));
  // The type combo is set once before and once after ValidaMovimiento and the option button, so
  // the saved type is what is left showing.
  Publico::BuscaCombo(cmb_movs[1], col("tipauto"));
  Publico::BuscaCombo(cmb_movs[2], col("vtaprov"));
  ValidaMovimiento();
  opt_tipo[col("tipauto") == "NUEVO" ? 0 : 1].Value(true);
  Publico::BuscaCombo(cmb_movs[1], col("tipauto"));
  txt_tipocomi.Text(col("tipocomi"));
  const std::string tipref = col("tipref");
  // tipref S, C and M select options 0, 1 and 2, and tipcli C, P and O select options 3, 4 and 5.
  // Any other value leaves the options unchanged.
  if (tipref == "S") opt_catalogos[0].Value(true);
  if (tipref == "C") opt_catalogos[1].Value(true);
  if (tipref == "M") opt_catalogos[2].Value(true);
  const std::string tipcli = col("tipcli");
  if (tipcli == "C") opt_catalogos[3].Value(true);
  if (tipcli == "P") opt_catalogos[4].Value(true);
  if (tipcli == "O") opt_catalogos[5].Value(true);

  txt_catalogos[0].Text(col("clave"));
  cmb_cliente.Text(col("nombre"));
  const char* textos[] = {"direccion", "ciudad", "rfc", "cp", "tel", "numserie", "motor", "color", "modelo"};
  for (int i = 1; i <= 9; ++i) txt_catalogos[i].Text(col(textos[i - 1]));
  txt_catalogos[11].Text(col("paquete"));
  const char* textos2[] = {"marca", "fief", "fich", "banco", "cmarca", "cmodelo", "cnumserie",
                           "ctipo", "formpago", "obs", "fgerencia", "fvendedor", "fcliente"};
  for (int i = 13; i <= 25; ++i) txt_catalogos[i].Text(col(textos2[i - 13]));
  const char* montos[] = {"numref", "plista", "seguro", "gtiaext", "enganche", "mtofinan",
                          "apcred", "efectivo", "cheque", "totpagos", "invini", "otros"};
  // Slots 1 to 12 follow this list, and then slot 5 is overwritten with contado, so the enganche
  // read into it does not stay.
  for (int i = 1; i <= 12; ++i) importe(i, monto(montos[i - 1]));
  importe(5, monto("contado"));
  importe(kPrecioVenta, monto("plista"));
  Fecha[0].Value(rs.value("fechaop"));
  // Here the code is left-aligned after the two digits, unlike the right-aligned form a serial
  // check writes.
  msk_catalogos.Text(Mascara(Entero(rs.value("nummod")), col("alfmod"), false));
  const char* checks[] = {"chk01", "chk02", "chk03", "chk04"};
  for (int i = 0; i <= 3; ++i) chk_catalogos[i].Value(Entero(rs.value(checks[i])) != 0 ? forms::vbChecked : forms::vbUnchecked);
  importe(kUsada, monto("punicam"));
  const char* documentos[] = {"numdcto1", "valdcto1", "impdcto1", "numdcto2", "valdcto2", "impdcto2",
                              "numdcto3", "valdcto3", "impdcto3"};
  // The three documents fill slots 17 to 25 and their interest fills slots 32 to 40, each as
  // number, value, amount.
  for (int i = 0; i < 9; ++i) importe(17 + i, monto(documentos[i]));
  const char* intereses[] = {"inumdcto1", "ivaldcto1", "iimpdcto1", "inumdcto2", "ivaldcto2", "iimpdcto2",
                             "inumdcto3", "ivaldcto3", "iimpdcto3"};
  for (int i = 0; i < 9; ++i) importe(32 + i, monto(intereses[i]));
  // The down payment a credit plan keeps in its terms ("Enganche" of "Forma de Pago"): the save
  // writes it back unless the terms are opened again, which work it out anew.
  if (vm_tipo == "P") importe(kEnganche, monto("enganche"));
  Fecha[1].Value(rs.value("fec1erven"));
  num_plazo.Value(vb::Currency::fromInt(Entero(rs.value("plazo"))));
  cargos.Value(monto("crgcont"));
  importe(kLocalidad, monto("localida"));
  importe(kPrecioLista, monto("prec_list"));
  importe(14, monto("imp_cred"));
  importe(29, monto("n_cred"));
  txt_catalogos[27].Text(col("colonia"));
  txt_catalogos[28].Text(col("referencia"));
  chk_Desglosa.Value(col("desglosaiva") == "S" ? forms::vbChecked : forms::vbUnchecked);
  // Only in administration mode does the plan's own agent become vm_agente. A zero agent leaves
  // the caption as it was.
  if (Administra) {
    vm_agente = static_cast<std::int16_t>(Entero(rs.value("agente")));
    if (vm_agente != 0) {
      v_agente agente;
      agente.Trae(vm_agente);
      Caption("Zentrolia - Agente: " + agente.Nombre);
    }
  }
  vm_tipovta = col("tipovta");
  vm_numinv1 = static_cast<std::int16_t>(Entero(rs.value("numinv1")));
  vm_numinv2 = Entero(rs.value("numinv2"));
  // A plan with a serial counts as a valid unit without running the serial check again.
  vm_unidad_valida = !vb::Trim(txt_catalogos[kSerie].Text()).empty();

  // The customer's current address and phones replace those the plan kept.
  const bool hay = cliente_.Trae(col("clave"));
  // When no customer record is found, an empty one is used, so the address fields are blanked; the
  // RFC alone falls back to the plan's.
  if (!hay) cliente_ = a_client();
  txt_catalogos[1].Text(cliente_.Direccio);
  txt_catalogos[2].Text(cliente_.Ciudad);
  txt_catalogos[3].Text(cliente_.RFC.empty() ? col("rfc") : cliente_.RFC);
  txt_catalogos[4].Text(cliente_.CP);
  txt_catalogos[5].Text(cliente_.telcasa);
  txt_catalogos[27].Text(cliente_.Colonia);
  txt_catalogos[29].Text(cliente_.NumExt);
  Selec_Estado(cliente_.Estado);
  txt_catalogos[30].Text(cliente_.Telcel);
  txt_catalogos[31].Text(cliente_.telofic);
  txt_catalogos[32].Text(cliente_.Email);
  txt_catalogos[33].Text(cliente_.NumInt);
  txt_catalogos[34].Text(cliente_.Pais);
  carga_usos_cfdi(cliente_.tipopers);
  Publico::BuscaCombo(cbo_metodopago, col("c_metodopago"));
  Publico::BuscaCombo(cbo_usocfdi, col("c_usocfdi"));
  muestra_prospecto(Entero(rs.value("idprospecto")));
  // The serial can't be changed on a loaded plan.
  txt_catalogos[kSerie].Enabled(false);

  const auto localidad = static_cast<std::int16_t>(Entero(rs.value("localida")));
  {
    db::Resultset loc = cn.openResultset("SELECT descrip, gtevent, gteusa FROM v_locali WHERE clave = $1",
                                         {localidad}, db::CursorType::Static);
    if (!loc.eof()) {
      txt_catalogos[kNombreLocalidad].Text(Texto(loc.value("descrip")));
      txt_catalogos[kGerencia].Text(Texto(loc.value(vm_tipovta == "U" ? "gteusa" : "gtevent")));
    }
  }
  {
    // The interior colour comes from the used or the new inventory, chosen by sale type and found
    // by the inventory keys. No row leaves the field as it was.
    db::Resultset color =
        vm_tipovta == "U"
            ? cn.openResultset("SELECT colint AS colorint FROM v_usadas WHERE numinv2 = $1 AND numinv1 = $2",
                               {vm_numinv2, vm_numinv1}, db::CursorType::Static)
            : cn.openResultset(
                  "SELECT desccint AS colorint FROM v_unidad WHERE numinv2 = $1 AND numinv1 = $2 AND tipovta = $3",
                  {vm_numinv2, vm_numinv1, vm_tipovta}, db::CursorType::Static);
    if (!color.eof()) txt_catalogos[kColorInterior].Text(Texto(color.value("colorint")));
  }
  rs.close();
  // The lists hold this plan's receipts only.
  Arreglo->ReDim(0, -1, 0, 12);
  TDBGrid1.Array(Arreglo).ReBind();
  arreglo2->ReDim(0, -1, 0, 10);
  TDBGrid2.Array(arreglo2).ReBind();
  Trae_Anticipo("S");
  marca_recibos_plan("E");
  Trae_Anticipo("N");
  marca_recibos_plan("C");
  // False keeps the prices the plan was saved with.
  trae_descripciones(false);
  return true;
}
