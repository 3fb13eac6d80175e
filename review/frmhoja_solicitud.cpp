// The application behind the sheet: the 224 values of the save, the required fields, the save
// through v_ins_solicitud, the load by number and the delete.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "core/sql_utils.h"
#include "customers/a_client.h"
#include "platform/db/connection.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"
#include "review/frmhoja.h"

namespace {

// The columns of the load, in the order of the fields they go back into: 1 to 58 the number
// boxes 0 to 57 (the three amounts by their labels: "Monto a Financiar:" montofinan, "Garantía
// Extendida:" gtiaext, "Otros:" otros), 59 the term, 60 to 185 the text boxes, 186 to 210 the
// lists, then the taxpayer ids, the dates, the year, the package, the model, the customer key,
// the full name, the status and the prospect.
constexpr const char* kCarga =
    "SELECT "
    "solcodpos, solagndom, solmesdom, solagnant, solmesant, solcodant, solalqmen, solingact, solingant,"
    "coning, solsalini_01, soldep_01, solret_01, solsalfin_01, solsdoprom_01, solsalini_02, soldep_02,"
    "solret_02, solsalfin_02, solsdoprom_02, solsalini_03, soldep_03, solret_03, solsalfin_03, solsdoprom_03,"
    "sollimcred_01, sollimcred_02, sollimcred_03, sollimcred_04, sollimcred_05, consalini_01, condep_01,"
    "conret_01, consalfin_01, consdoprom_01, consalini_02, condep_02, conret_02, consalfin_02, consdoprom_02,"
    "consalini_03, condep_03, conret_03, consalfin_03, consdoprom_03, conlimcred_01, conlimcred_02,"
    "conlimcred_03, conlimcred_04, conlimcred_05, valfact, invini, segfinan, montofinan, gtiaext, otros,"
    "tasa, mensualidad, plazo, solnomcon, solnomraz, solnumdep, solapepat, solapemat, contratos, soltel,"
    "sollugnac, solnac, solemail, soldomact, solcoldom, solciudom, soledodom, soltelant, soldomant,"
    "solcolant, solciuant, soledoant, marca, solocunomemp, solocudomemp, solocucolemp, solocuedoemp,"
    "solocuciuemp, solocucpemp, solocupaact, solopuesact, solantiact, soljinmediact, soltelempact,"
    "solocunomempant, solopuesant, solantiant, soljinmediant, soltelempant, conapepat, conapemat, connumdep,"
    "conemail, connomraz, connac, conlugnac, conocunomemp, conocudomemp, conocucolemp, conocuciuemp,"
    "conocuedoemp, conocucpemp, conocupa, conopues, conanti, contelemp, conjinmedi, refpaterno_01,"
    "refmaterno_01, refnom_01, refparent_01, refdom_01, reftel_01, refdom_02, refparent_02, reftel_02,"
    "refnom_02, refpaterno_02, refcol_01, refcd_01, refedo_01, refcp_01, reftcono_01, refemail_01,"
    "refmaterno_02, refcol_02, refcd_02, refedo_02, refcp_02, reftcono_02, refemail_02, refdom_03,"
    "refparent_03, reftel_03, refnom_03, refpaterno_03, refmaterno_03, refcol_03, refcd_03, refedo_03,"
    "refcp_03, reftcono_03, refemail_03, solbanco, solctabanco, soltipcta, solntarjeta_01, solbanemp_01,"
    "soltipcuent_01, solntarjeta_02, solbanemp_02, soltipcuent_02, solntarjeta_03, solbanemp_03,"
    "soltipcuent_03, solntarjeta_04, solbanemp_04, soltipcuent_04, solntarjeta_05, solbanemp_05,"
    "soltipcuent_05, conbanco, conctabanco, contipcta, conntarjeta_05, conbanemp_05, contipcuent_05,"
    "conntarjeta_04, conbanemp_04, contipcuent_04, conntarjeta_03, conbanemp_03, contipcuent_03,"
    "conntarjeta_02, conbanemp_02, contipcuent_02, conntarjeta_01, conbanemp_01, contipcuent_01, solpertip,"
    "solacrtip, solsexo, soledociv, soltipcas, soltipcasant, solfrecingact, consexo, conpertip, confrecing,"
    "solresp_01, solresp_02, solresp_03, solresp_04, solresp_05, conresp_05, conresp_04, conresp_03,"
    "conresp_02, conresp_01, tipoplan, tipoauto, solantesgmac, cartacliente, promotor, solrfccli, conrfccli,"
    "solfecnac, confecnac, fecvencimto, \"año\", fecsol, paquete, nummod, alfmod, cliente,"
    "solapepat || ' ' || solapemat || ' ' || solnomraz, status, prospect"
    " FROM v_solperfis WHERE numsol = $1"
    " AND promotor IN (SELECT nume FROM v_agente WHERE promotor = $2)";

// Positions (from 0) of the columns of kCarga after the lists (the class has names of its own
// for the fields, hence the prefix).
constexpr int kColRfc = 210;
// Date i comes from column 212 + i: the applicant's and the spouse's birth dates, then the expiry
// date of the last question.
constexpr int kColFechas = 212;
constexpr int kColAnio = 215;
constexpr int kColFechaSol = 216;
constexpr int kColPaquete = 217;
constexpr int kColNumMod = 218;
constexpr int kColAlfMod = 219;
constexpr int kColCliente = 220;
constexpr int kColNombre = 221;
constexpr int kColStatus = 222;
// Together with kColCliente this column decides which option and key the load shows.
constexpr int kColProspecto = 223;

// Shared by Guarda and Elimina when the database changed nothing.
constexpr const char* kModificada = "La Solicitud fue modificada por otro usuario. No se realizó ningún cambio.";

// Values go out as text because the save passes them in one text array; an empty or null box goes
// out as NULL, a box holding 0 as "0".
vb::Variant numero(const forms::NumberBox& caja) {
  const vb::Variant v = caja.Value();
  if (v.isNull() || v.isEmpty()) return vb::Null;
  return vb::Variant(v.toString());
}

// Dates go out as yyyy-mm-dd text; an empty picker goes out as NULL.
vb::Variant fechaTexto(const forms::DTPicker& f) {
  const vb::Variant v = f.Value();
  if (v.isNull() || v.isEmpty()) return vb::Null;
  return vb::Variant(vb::Format(v, "yyyy-mm-dd"));
}

// Blank counts as empty: "   " fails a required field just as "" does.
bool vacio(const std::string& texto) { return vb::Trim(texto).empty(); }

// Null, empty and 0 all count as missing, so a required amount of 0 fails Valida and a number box
// at 0 means a new application.
bool cero(const forms::NumberBox& caja) {
  const vb::Variant v = caja.Value();
  return v.isNull() || v.isEmpty() || v.toDouble() == 0;
}

// The model box's value as the sheet writes it: the number as two digits, the key right-aligned
// in eight characters.
std::string valorModelo(const std::string& numero, const std::string& clave) {
  // "5" and "ABC" give "05" + "     ABC", the form msk_model holds; Val turns a non-numeric number
  // into 0, giving "00".
  return vb::Format(vb::Variant(vb::Val(numero)), "00") + vb::Format(vb::Variant(vb::Trim(clave)), "@@@@@@@@");
}

}  // namespace

// The order is the parameter order of v_ins_solicitud: 60 number boxes (58 is the application
// number, 0 for a new one), 126 texts, 24 lists, the promoter's code, 2 taxpayer ids, 3 dates,
// year, request date, package, model number and key, prospect, client and the model list's text:
// 60 + 126 + 24 + 1 + 2 + 3 + 1 + 1 + 1 + 2 + 2 + 1 = 224.
std::vector<vb::Variant> frmhoja::valores() const {
  std::vector<vb::Variant> v;
  v.reserve(224);
  for (int i = 0; i <= 59; ++i) v.emplace_back(numero(num_catalogos[i]));
  for (int i = 0; i <= 125; ++i) v.emplace_back(txt_catalogos[i].Text());
  // Lists 0 to 23 go out as their shown text; list 24, the promoter, goes out as the code
  // Publico::TraeCodigo takes from its text.
  for (int i = 0; i <= 23; ++i) v.emplace_back(cmb_solicitud[i].Text());
  v.emplace_back(Publico::TraeCodigo(cmb_solicitud[kPromotor].Text()));
  v.emplace_back(msk_catalogos[0].ClipText());
  v.emplace_back(msk_catalogos[1].ClipText());
  for (int i = 0; i <= 2; ++i) v.emplace_back(fechaTexto(fecha[i]));
  // The year picker shows only the year, so its last four characters are the year; an empty text
  // goes out as NULL.
  const std::string anio = vb::Right(fecha[kAnio].Text(), 4);
  v.emplace_back(anio.empty() ? vb::Null : vb::Variant(anio));
  v.emplace_back(fechaTexto(fecha[kFechaSolicitud]));
  v.emplace_back(txt_cata[0].Text());
  const std::string nummod = vb::Trim(numeroModelo());
  v.emplace_back(nummod.empty() ? vb::Null : vb::Variant(nummod));
  v.emplace_back(claveModelo());
  // Two values, prospect then client: a prospect sends the key's leading number (Val of "123" is
  // 123, of "ABC" 0) and an empty client; a client sends "0" and the key as typed; Otro sends "0"
  // and an empty client.
  switch (opcion()) {
    case kProspecto:
      v.emplace_back(std::to_string(static_cast<std::int64_t>(vb::Val(txt_cliente.Text()))));
      v.emplace_back(std::string());
      break;
    case kCliente:
      v.emplace_back("0");
      v.emplace_back(txt_cliente.Text());
      break;
    default:
      v.emplace_back("0");
      v.emplace_back(std::string());
      break;
  }
  v.emplace_back(models.Text());
  return v;
}

// ---------------------------------------------------------------------------------------------
// The required fields, in the order they are checked.

bool frmhoja::Valida() {
  // Each helper answers whether a field is missing: blank text, blank list text, or a number box
  // cero() counts as missing.
  const auto texto = [this](int i) { return vacio(txt_catalogos[i].Text()); };
  const auto lista = [this](int i) { return vacio(cmb_solicitud[i].Text()); };
  const auto caja = [this](int i) { return cero(num_catalogos[i]); };
  const std::string civil = cmb_solicitud[kEstadoCivil].Text();
  const bool casado = civil == "Casado(a) (Separación de Bienes)" || civil == "Casado(a) (Mancomunados)";
  const bool nuevo = cmb_solicitud[kTipoAuto].Text() == "NUEVO";
  // The promoter sits in the header, outside the tabs, so its failure only moves the focus.
  constexpr int kSinPagina = -1;

  struct Requisito {
    bool falta;
    const char* mensaje;
    int pagina;
    forms::Control& foco;
    bool generales = false;  // also the inner tab "Generales"
  };
  // Every condition is computed when the array is built, but only the first true one, in this
  // order, is reported. A pair joined by || fails when either field is blank, so both the
  // relative's name and address are needed; the spouse's name and R.F.C. are needed only when
  // married, the model and package only for a NUEVO vehicle.
  const Requisito requisitos[] = {
      {texto(1), "Falta el nombre o la razon social", kSolicitante, txt_catalogos[1]},
      {texto(2), "Indique el número de dependientes, 0 para ninguno", kSolicitante, txt_catalogos[2]},
      {texto(3), "Falta el Apellido paterno", kSolicitante, txt_catalogos[3]},
      {vacio(msk_catalogos[0].ClipText()), "Falta el R.F.C.", kSolicitante, msk_catalogos[0]},
      {opcion() != kOtro && txt_cliente.Text().empty(), "Falta clave del Cliente o Prospecto", kSolicitante,
       txt_cliente},
      {texto(6), "Falta el teléfono del cliente", kSolicitante, txt_catalogos[6]},
      {lista(kEstadoCivil), "Indique el estado civil del solicitante", kSolicitante, cmb_solicitud[kEstadoCivil]},
      {texto(10), "Falta especificar el domicilio actual", kSolicitante, txt_catalogos[10]},
      {texto(11), "Falta especificar la Colonia del domicilio actual", kSolicitante, txt_catalogos[11]},
      {texto(12), "Falta especificar la ciudad del domicilio actual", kSolicitante, txt_catalogos[12]},
      {texto(13), "Falta especificar el estado del domicilio actual", kSolicitante, txt_catalogos[13]},
      {caja(0), "Falta especificar el código postal del domicilio actual", kSolicitante, num_catalogos[0]},
      {caja(1), "Falta especificar el número de años de vivir en el domicilio actual", kSolicitante, num_catalogos[1]},
      {texto(20), "Falta especificar la empresa donde trabaja actualmente", kOcupacion, txt_catalogos[20]},
      {texto(21), "Falta especificar el domicilio del trabajo actual", kOcupacion, txt_catalogos[21]},
      {texto(28), "Falta especificar la antiguedad en el trabajo actual", kOcupacion, txt_catalogos[28]},
      {texto(27), "Debe especificar el puesto que ocupa en su trabajo", kOcupacion, txt_catalogos[27]},
      {caja(7), "Debe especificar sus ingresos mensuales", kOcupacion, num_catalogos[7]},
      {texto(30), "Es necesario que indique el teléfono de su trabajo", kOcupacion, txt_catalogos[30]},
      {lista(8), "Es necesario que indique el tipo de persona del Cónyuge,Co-acreditado o Aval", kConyuge,
       cmb_solicitud[8]},
      {texto(40) && casado, "Indique el nombre del del Cónyuge,Co-acreditado o Aval", kConyuge, txt_catalogos[40],
       true},
      {vacio(msk_catalogos[1].ClipText()) && casado, "Indique el R.F.C. del del Cónyuge,Co-acreditado o Aval", kConyuge,
       msk_catalogos[1], true},
      {texto(56) || texto(58),
       "Debe indicar el nombre o domicilio de un familiar cercano que no vive con el solicitante", kPersonales,
       txt_catalogos[56]},
      {texto(54), "Debe indicar el apellido paterno del familiar", kPersonales, txt_catalogos[54]},
      {texto(55), "Debe indicar el apellido materno del familiar", kPersonales, txt_catalogos[55]},
      {texto(59), "Debe especificar el teléfono del familiar cercano", kPersonales, txt_catalogos[59]},
      {texto(57), "Indique el parentesco del familiar cercano", kPersonales, txt_catalogos[57]},
      {texto(63) || texto(60),
       "Debe indicar el nombre o domicilio de un pariente cercano que no vive con el solicitante", kPersonales,
       txt_catalogos[63]},
      {texto(64), "Debe indicar el apellido paterno del familiar", kPersonales, txt_catalogos[64]},
      {texto(71), "Debe indicar el apellido materno del familiar", kPersonales, txt_catalogos[71]},
      {texto(62), "Debe especificar el teléfono del pariente cercano", kPersonales, txt_catalogos[62]},
      {texto(61), "Indique el parentesco del pariente cercano", kPersonales, txt_catalogos[61]},
      {texto(81), "Debe indicar el nombre de un amigo del solicitante", kPersonales, txt_catalogos[81]},
      {texto(82), "Debe indicar el apellido paterno del Amigo", kPersonales, txt_catalogos[82]},
      {texto(83), "Debe indicar el apellido materno del Amigo", kPersonales, txt_catalogos[83]},
      {texto(78), "Debe indicar el domicilio del amigo", kPersonales, txt_catalogos[78]},
      {texto(80), "Debe especificar el teléfono del amigo", kPersonales, txt_catalogos[80]},
      {texto(88), "Indique el tiempo de conocer al amigo", kPersonales, txt_catalogos[88]},
      {texto(19), "Indique la marca del automovil", kOperacion, txt_catalogos[19]},
      {lista(kTipoAuto), "Indique el tipo de automovil", kOperacion, cmb_solicitud[kTipoAuto]},
      {vacio(msk_model.ClipText()) && nuevo, "Indique el modelo del automovil", kOperacion, msk_model},
      {vacio(txt_cata[0].Text()) && nuevo, "Indique el paquete", kOperacion, txt_cata[0]},
      {caja(50), "Debe especificar el valor de la factura", kOperacion, num_catalogos[50]},
      {caja(51), "Debe especificar el monto de la inversion inicial", kOperacion, num_catalogos[51]},
      {caja(53), "Debe especificar el monto solicitado", kOperacion, num_catalogos[53]},
      {caja(59), "Debe indicar el plazo solicitado", kOperacion, num_catalogos[59]},
      {caja(56), "Indique el monto de la tasa fija", kOperacion, num_catalogos[56]},
      {caja(57), "Debe indicar el monto de la mensualidad", kOperacion, num_catalogos[57]},
      {cmb_solicitud[kPromotor].Text().empty(), "Debe especificar el Agente promotor", kSinPagina,
       cmb_solicitud[kPromotor]},
  };
  // Stops at the first missing field: its message, its tab, the inner Generales tab for the spouse
  // fields, then the focus; the result is true only when nothing is missing.
  for (const Requisito& r : requisitos) {
    if (!r.falta) continue;
    Publico::Aviso(r.mensaje, forms::vbExclamation);
    if (r.pagina != kSinPagina) SSTab1.Tab(r.pagina);
    if (r.generales) SSTab2.Tab(kGenerales);
    r.foco.SetFocus();
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// "&Guardar": the whole application in one call. The sheet closes only once it is saved; a
// refused statement (shown by the cursor layer) or an application no longer pending leaves
// everything typed in place.

void frmhoja::Guarda() {
  if (!Valida()) return;
  std::string texto = "SELECT v_ins_solicitud(ARRAY[";
  // Builds "$1,$2,...,$224", one placeholder per value of valores(); the count must match its 224
  // values.
  for (int i = 1; i <= 224; ++i) texto += (i > 1 ? ",$" : "$") + std::to_string(i);
  texto += "]::text[])";
  SQL_utils::EjecutaSQL(texto, db::Params(valores()));
  // No row back: nothing is changed and the sheet stays open.
  if (!SQL_utils::SiguienteRenglon()) return;
  // The function's result is the saved application's number; any further rows are read to the end
  // before it is used.
  const std::string guardada = SQL_utils::Campo(1);
  while (SQL_utils::SiguienteRenglon()) {
  }
  // An empty result or "0" means nothing was written, so the sheet stays open with its data.
  if (guardada.empty() || guardada == "0") {
    Publico::Aviso(kModificada, forms::vbExclamation);
    return;
  }
  // A number box still at 0 means a new application: it takes the number the function returned
  // before the notice shows it.
  if (cero(num_catalogos[kNumero])) {
    num_catalogos[kNumero].Value(vb::Variant(guardada));
    Publico::Aviso("Se Agregó la Solicitud No. " + guardada, forms::vbInformation);
  } else {
    Publico::Aviso("Se Actualizó la Solicitud No. " + guardada, forms::vbInformation);
  }
  Unload();
}

// ---------------------------------------------------------------------------------------------
// The load by number, when the number box is left: a pending application of one of the
// salespeople the signed-in salesperson promotes.

void frmhoja::Carga() {
  forms::NumberBox& caja = num_catalogos[kNumero];
  // A number of 0 or none starts a new application; the box is locked so the number cannot be
  // changed afterwards.
  if (cero(caja)) {
    caja.Enabled(false);
    return;
  }
  // A refusal puts the number back to 0, unlocks the box and returns the focus so another number
  // can be typed.
  const auto rechaza = [&caja](const std::string& mensaje) {
    Publico::Aviso(mensaje, forms::vbInformation);
    caja.Enabled(true);
    caja.Value(0);
    caja.SetFocus();
  };
  // The parameters are the number and the signed-in agent; the subquery keeps only applications
  // whose promoter appears in v_agente rows whose promotor is that agent.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      kCarga, {caja.Value().toLong(), std::to_string(Publico::vg_Agente)}, db::CursorType::Static);
  // No row covers both an unknown number and one outside those promoters.
  if (rs.eof()) {
    rechaza("La solicitud no existe o no eres el propietario.");
    return;
  }
  // Only status "P" is loaded; it is checked before any field is touched, so a refused load leaves
  // the sheet as it was.
  if (rs.text(kColStatus) != "P") {
    rechaza("La solicitud fué Aceptada, Rechazada o está asignada a un Zentrolia,\rfavor de verificar");
    return;
  }
  std::vector<vb::Variant> fila;
  // Copying every column lets the resultset close before the fields are filled and the client is
  // looked up.
  for (int i = 0; i < rs.columnCount(); ++i) fila.push_back(rs.value(i));
  rs.close();
  const auto texto = [&fila](int i) { return Publico::ValidaNulo(fila[static_cast<std::size_t>(i)]); };

  // The applicant's kind by the key he was saved with.
  const std::string cliente = vb::Trim(texto(kColCliente));
  const std::string prospecto = texto(kColProspecto);
  int o = kOtro;
  std::string clave = cliente;
  if (cliente.empty() || cliente == "0") {
    if (!prospecto.empty() && prospecto != "0") {
      o = kProspecto;
      clave = prospecto;
    }
  } else {
    a_client registro;
    o = registro.Trae(cliente) ? kCliente : kProspecto;
  }
  opt_cotiza[o].Value(true);
  txt_cliente.Text(clave);
  cmb_cliente.Text(texto(kColNombre));

  // Number boxes 0 to 57 come from columns 0 to 57 and the term box 59 from column 58; box 58
  // keeps the number just typed.
  for (int i = 0; i <= 57; ++i) num_catalogos[i].Value(fila[static_cast<std::size_t>(i)]);
  num_catalogos[59].Value(fila[58]);
  // Text box i comes from column 59 + i: text 0 from column 59 (solnomcon), text 125 from column
  // 184.
  for (int i = 0; i <= 125; ++i) txt_catalogos[i].Text(texto(59 + i));
  // List i comes from column 185 + i, so list 24, the promoter, comes from column 209.
  for (int i = 0; i <= 24; ++i) Publico::BuscaCombo(cmb_solicitud[i], texto(185 + i));
  // A stored id the mask refuses raises vb::Error; that box is left blank and the load goes on.
  for (int i = 0; i <= 1; ++i) {
    try {
      msk_catalogos[i].Text(texto(kColRfc + i));
    } catch (const vb::Error&) {
      msk_catalogos[i].Text("");
    }
  }
  // A null date leaves the picker as it was.
  for (int i = 0; i <= 2; ++i)
    if (!fila[static_cast<std::size_t>(kColFechas + i)].isNull())
      fecha[i].Value(fila[static_cast<std::size_t>(kColFechas + i)]);
  const std::int32_t anio = static_cast<std::int32_t>(vb::Val(texto(kColAnio)));
  // A year of 0 or a non-numeric value leaves the picker as it was; year y becomes 1 January of y,
  // of which the picker shows only y.
  if (anio > 0) fecha[kAnio].Value(vb::Variant("01/01/" + std::to_string(anio)));
  if (!fila[kColFechaSol].isNull()) fecha[kFechaSolicitud].Value(fila[kColFechaSol]);
  txt_cata[0].Text(texto(kColPaquete));
  // A null model number blanks the box; otherwise valorModelo rebuilds number and key in the
  // mask's form.
  msk_model.Text(fila[kColNumMod].isNull() ? std::string() : valorModelo(texto(kColNumMod), texto(kColAlfMod)));
  // Locked so the loaded application stays the one later saved or deleted.
  caja.Enabled(false);
  ValidaModelo();
  ValidaVersion();
}

// ---------------------------------------------------------------------------------------------
// "&Eliminar": the loaded application, while it is still pending.

void frmhoja::Elimina() {
  // A new application (number 0) has nothing to delete.
  if (cero(num_catalogos[kNumero])) return;
  if (Publico::Aviso("El registro será eliminado sin posibilidad de recuperación, ¿Desea continuar?",
                     forms::vbYesNo | forms::vbQuestion) != forms::vbYes)
    return;
  std::int64_t borradas = 0;
  try {
    // status = 'P' in the WHERE keeps an application accepted or rejected since the load; the
    // count of deleted rows tells which case happened.
    borradas = Publico::vg_Conexion->execute("DELETE FROM v_solperfis WHERE numsol = $1 AND status = 'P'",
                                             {num_catalogos[kNumero].Value().toLong()});
  } catch (const std::exception& error) {
    // A failed statement is shown and the sheet stays open.
    core::MuestraErrorOcurrido(error);
    return;
  }
  // No row deleted: the application was no longer pending or no longer there.
  if (borradas == 0) {
    Publico::Aviso(kModificada, forms::vbExclamation);
    return;
  }
  Unload();
}
