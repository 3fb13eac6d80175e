#include "customers/a_client.h"

#include <array>
#include <exception>

#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/forms/msgbox.h"
#include "platform/vb/strings.h"

namespace {

// The key as the table compares it: stored keys hold no trailing blanks.
std::string llave(std::string_view clave) { return vb::RTrim(clave); }
std::string llaveLimpia(std::string_view clave) { return vb::RTrim(Publico::LimpiaCadena(clave)); }

std::string fechaTexto(const vb::Date& fecha) { return vb::Format(vb::Variant(fecha), "dd/mm/yyyy"); }

// The columns of a_client in table order.
constexpr std::array<std::string_view, 54> kColumnas = {
    "clave",    "razon",      "abrev",      "direccio", "ciudad",   "cp",        "represen",   "puesto",
    "fecalt",   "rfc",        "telofic",    "fax",      "zona",     "telcasa",   "e_civil",    "fech_nac",
    "fech_mat", "sexo",       "nomconyu",   "fnac_con", "empre_cl", "dom_emp",   "giro_emp",   "profesio",
    "stat",     "tipopers",   "aval",       "carapli",  "opcom_num1", "opcom_alf1", "opcom_pre1", "agente",
    "prefijo",  "estado",     "colonia",    "apepat",   "apemat",   "nombre",    "autcre",     "calexp",
    "nivmoro",  "numfirmas",  "claveant",   "numext",   "numint",   "pais",      "telcel",     "email",
    "tarjeta",  "usuario",    "tipocliente", "adenda",  "notas",    "seguimiento"};

}  // namespace

bool a_client::Trae(std::string_view strclave) {
  db::Resultset rs;
  bool encontrado = false;
  try {
    rs = Publico::vg_Conexion->openResultset("SELECT * FROM a_client WHERE clave = $1", {llaveLimpia(strclave)},
                                             db::CursorType::ForwardOnly);
    encontrado = !(rs.bof() && rs.eof());
  } catch (const std::exception&) {
    encontrado = false;
  }
  if (!encontrado) {
    const vb::Date hoy = Publico::vg_FechaServidor.dateOnly();
    Razon.clear();
    abrev.clear();
    Direccio.clear();
    Ciudad.clear();
    CP.clear();
    represen.clear();
    PUESTO.clear();
    fecalt = hoy;
    RFC.clear();
    telofic.clear();
    Fax.clear();
    zona.clear();
    telcasa.clear();
    e_civil.clear();
    fech_nac = hoy;
    fech_mat = hoy;
    sexo.clear();
    nomconyu.clear();
    fnac_con = hoy;
    empre_cl.clear();
    dom_emp.clear();
    giro_emp.clear();
    profesio.clear();
    stat.clear();
    tipopers.clear();
    AVAL.clear();
    carapli.clear();
    opcom_num1 = 0;
    opcom_alf1 = vb::UCase(Publico::vg_Usuario);
    opcom_pre1 = "P";
    agente.clear();
    Prefijo.clear();
    Estado.clear();
    Colonia.clear();
    apepat.clear();
    apemat.clear();
    Nombre.clear();
    autcre.clear();
    calexp.clear();
    nivmoro = 0;
    numfirmas = 0;
    claveant.clear();
    NumExt.clear();
    NumInt.clear();
    Pais.clear();
    Telcel.clear();
    Email.clear();
    Tarjeta.clear();
    sUsuario.clear();
    TipoCliente.clear();
    Adenda.clear();
    Notas.clear();
    Seguimiento = "S";
    return false;
  }
  // Texts read Null as ""; a date, an Integer or the follow-up flag that cannot be read (Null)
  // leaves its property as it was.
  auto texto = [&rs](std::string_view columna) { return Publico::ValidaNulo(rs.value(columna)); };
  auto fecha = [&rs](std::string_view columna, vb::Date& destino) {
    try {
      destino = rs.value(columna).toDate();
    } catch (const std::exception&) {
    }
  };
  auto entero = [&rs](std::string_view columna, std::int16_t& destino) {
    try {
      destino = rs.value(columna).toInteger();
    } catch (const std::exception&) {
    }
  };
  Clave = texto("Clave");
  Razon = texto("Razon");
  abrev = texto("abrev");
  Direccio = texto("Direccio");
  Ciudad = texto("Ciudad");
  CP = texto("CP");
  represen = texto("represen");
  PUESTO = texto("PUESTO");
  fecha("fecalt", fecalt);
  RFC = texto("RFC");
  telofic = texto("telofic");
  Fax = texto("Fax");
  zona = texto("zona");
  telcasa = texto("telcasa");
  e_civil = texto("e_civil");
  fecha("fech_nac", fech_nac);
  fecha("fech_mat", fech_mat);
  sexo = texto("sexo");
  nomconyu = texto("nomconyu");
  fecha("fnac_con", fnac_con);
  empre_cl = texto("empre_cl");
  dom_emp = texto("dom_emp");
  giro_emp = texto("giro_emp");
  profesio = texto("profesio");
  stat = texto("stat");
  tipopers = texto("tipopers");
  AVAL = texto("AVAL");
  carapli = texto("carapli");
  entero("opcom_num1", opcom_num1);
  opcom_alf1 = texto("opcom_alf1");
  opcom_pre1 = texto("opcom_pre1");
  agente = texto("agente");
  Prefijo = texto("Prefijo");
  Estado = texto("Estado");
  Colonia = texto("Colonia");
  apepat = texto("apepat");
  apemat = texto("apemat");
  Nombre = texto("Nombre");
  autcre = texto("autcre");
  calexp = texto("calexp");
  entero("nivmoro", nivmoro);
  entero("numfirmas", numfirmas);
  claveant = texto("claveant");
  NumExt = texto("NumExt");
  NumInt = texto("NumInt");
  Pais = texto("Pais");
  Telcel = texto("Telcel");
  Email = texto("Email");
  Tarjeta = texto("Tarjeta");
  sUsuario = texto("Usuario");
  TipoCliente = texto("TipoCliente");
  Adenda = texto("Adenda");
  Notas = texto("Notas");
  try {
    Seguimiento = rs.value("Seguimiento").toString();
  } catch (const std::exception&) {
  }
  return true;
}

db::Resultset a_client::lista(std::string_view Campo, std::string_view str_valor) {
  std::string columna;
  const std::string buscada = vb::LCase(Campo);
  for (std::string_view c : kColumnas)
    if (c == buscada) columna = c;
  if (columna.empty())
    throw db::Error(db::ErrorKind::Usage, "La columna '" + std::string(Campo) + "' no existe en a_client");
  return Publico::vg_Conexion->openResultset("SELECT * FROM a_client WHERE CAST(" + columna +
                                                 " AS text)::citext LIKE ('%' || $1 || '%')::citext ORDER BY " +
                                                 columna,
                                             {Publico::LimpiaCadena(str_valor)}, db::CursorType::Static);
}

std::string a_client::traexdescrip(std::string_view Descrip) {
  if (vb::Trim(Descrip).empty()) return {};
  try {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT clave FROM a_client WHERE rtrim(razon)::citext = rtrim($1)::citext",
        {Publico::LimpiaCadena(Descrip)}, db::CursorType::ForwardOnly);
    if (rs.eof()) return {};
    return Publico::ValidaNulo(rs.value(0));
  } catch (const std::exception&) {
    return {};
  }
}

bool a_client::tiene_cartera(std::string_view strclave) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT 1 FROM a_clienc WHERE clave = $1 LIMIT 1",
                                                         {llaveLimpia(strclave)}, db::CursorType::ForwardOnly);
  return !(rs.bof() && rs.eof());
}

std::string a_client::Trae_Primero() {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT clave FROM a_client ORDER BY clave ASC LIMIT 1");
  return rs.value("clave").toString();
}

std::string a_client::Trae_Ultimo() {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT clave FROM a_client ORDER BY clave DESC LIMIT 1");
  return rs.value("clave").toString();
}

std::string a_client::Asigna_Clave() {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT asigcvecli FROM daempres");
  return rs.value("asigcvecli").toString();
}

bool a_client::existe_rfc(const vb::Variant& vrfc) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT clave FROM a_client WHERE rfc = $1 ORDER BY clave ASC LIMIT 1", {llave(vrfc.toString())},
      db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) return false;
  const std::string otro = rs.value("clave").toString();
  rs.close();
  if (otro == Clave) return false;
  forms::MsgBox("El RFC Ya Existe en el Catalogo y Corresponde al Cliente: " + otro,
                forms::vbInformation | forms::vbOKOnly, forms::kTituloMensajes);
  return true;
}

std::string a_client::traexnombres(const vb::Variant& nombre, const vb::Variant& paterno, std::string_view materno) {
  try {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT clave FROM a_client WHERE rtrim(nombre)::citext = rtrim($1)::citext"
        " AND rtrim(apepat)::citext = rtrim($2)::citext AND rtrim(apemat)::citext = rtrim($3)::citext",
        {Publico::LimpiaCadena(nombre.toString()), Publico::LimpiaCadena(paterno.toString()),
         Publico::LimpiaCadena(materno)},
        db::CursorType::ForwardOnly);
    if (rs.eof()) return {};
    return Publico::ValidaNulo(rs.value(0));
  } catch (const std::exception&) {
    return {};
  }
}

void a_client::Guarda(std::string_view vtipo, std::int16_t iArea) {
  db::Connection& cn = *Publico::vg_Conexion;
  db::Resultset rs = cn.openResultset("SELECT * FROM a_client WHERE clave = $1", {llave(Clave)}, db::CursorType::Keyset);
  const bool nuevo = rs.bof() && rs.eof();
  if (nuevo && vtipo == "A") {
    rs.close();
    Agrega_Cliente();
    return;
  }
  // The row and its address reach the database together or not at all.
  db::Transaction transaccion(cn);
  if (nuevo)
    rs.addNew();
  else
    rs.edit();
  rs.setValue("Clave", Clave);
  rs.setValue("Razon", Razon);
  rs.setValue("abrev", abrev);
  rs.setValue("represen", represen);
  rs.setValue("PUESTO", PUESTO);
  rs.setValue("fecalt", fecalt);
  rs.setValue("RFC", RFC);
  rs.setValue("Fax", Fax);
  rs.setValue("zona", zona);
  rs.setValue("e_civil", e_civil);
  rs.setValue("fech_nac", fechaTexto(fech_nac));
  rs.setValue("fech_mat", fechaTexto(fech_mat));
  rs.setValue("sexo", sexo);
  rs.setValue("nomconyu", nomconyu);
  rs.setValue("fnac_con", fechaTexto(fnac_con));
  rs.setValue("empre_cl", empre_cl);
  rs.setValue("dom_emp", dom_emp);
  rs.setValue("giro_emp", giro_emp);
  rs.setValue("profesio", profesio);
  rs.setValue("stat", stat);
  rs.setValue("tipopers", tipopers);
  rs.setValue("AVAL", AVAL);
  rs.setValue("carapli", carapli);
  rs.setValue("opcom_num1", opcom_num1);
  rs.setValue("opcom_alf1", opcom_alf1);
  rs.setValue("opcom_pre1", opcom_pre1);
  rs.setValue("agente", agente);
  rs.setValue("Prefijo", Prefijo);
  rs.setValue("apepat", apepat);
  rs.setValue("apemat", apemat);
  rs.setValue("Nombre", Nombre);
  rs.setValue("autcre", autcre);
  rs.setValue("calexp", calexp);
  rs.setValue("nivmoro", nivmoro);
  rs.setValue("numfirmas", numfirmas);
  rs.setValue("Tarjeta", Tarjeta);
  rs.setValue("Usuario", Publico::vg_Usuario);
  rs.setValue("TipoCliente", TipoCliente);
  rs.setValue("Adenda", Adenda);
  rs.setValue("Notas", Notas);
  rs.setValue("Seguimiento", Seguimiento);
  rs.update();
  rs.close();
  cn.execute(
      "SELECT g_actual_datos_cliente($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18)",
      {"D", iArea, Clave, Direccio, NumExt, NumInt, Colonia, Ciudad, Estado, Pais, CP, telofic, telcasa, Telcel, Email,
       Publico::vg_Usuario, Publico::vg_IP, std::int16_t{1}});
  transaccion.commit();
}

void a_client::Agrega_Cliente() {
  std::string clave;
  {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT a_agrega_cliente($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18, $19,"
        " $20, $21, $22, $23, $24, $25, $26, $27, $28, $29, $30, $31, $32, $33, $34, $35, $36, $37, $38, $39, $40,"
        " $41, $42, $43, $44, $45, $46, $47, $48, $49, $50, $51, $52)",
        {Razon,    abrev,      Direccio,   Ciudad,   CP,       represen, PUESTO,   fechaTexto(fecalt),
         RFC,      telofic,    Fax,        zona,     telcasa,  e_civil,  fechaTexto(fech_nac), fechaTexto(fech_mat),
         sexo,     nomconyu,   fechaTexto(fnac_con), empre_cl, dom_emp, giro_emp, profesio, stat,
         tipopers, AVAL,       carapli,    opcom_num1, opcom_alf1, opcom_pre1, agente, Prefijo,
         Estado,   Colonia,    apepat,     apemat,   Nombre,   autcre,   calexp,   nivmoro,
         numfirmas, NumExt,    NumInt,     Pais,     Telcel,   Email,    Tarjeta,  Publico::vg_Usuario,
         TipoCliente, Adenda,  Notas,      Seguimiento},
        db::CursorType::ForwardOnly);
    clave = rs.value(0).toString();
  }
  forms::MsgBox("Se Asignó la Clave Num. " + clave + " al Cliente: " + Razon, forms::vbInformation | forms::vbOKOnly,
                forms::kTituloMensajes);
  Clave = clave;
}

void a_client::elimina() {
  if (Clave.empty()) return;
  try {
    db::Connection& cn = *Publico::vg_Conexion;
    db::Transaction transaccion(cn);
    // The summary is copied from the row as it stands, locked until the delete.
    const std::int64_t archivados = cn.execute(
        "INSERT INTO a_client_elim (tipo, clave, razon, direccio, ciudad, cp, fecalt, rfc, tipopers, carapli, agente,"
        " estado, colonia, claveant, usuario, ip, fecha)"
        " SELECT '0', $1, coalesce(razon, ''), coalesce(direccio, ''), coalesce(ciudad, ''), coalesce(cp, ''), fecalt,"
        " coalesce(rfc, ''), coalesce(tipopers, ''), coalesce(carapli, ''), coalesce(agente, ''),"
        " coalesce(estado, ''), coalesce(colonia, ''), coalesce(claveant, ''), $2, $3, localtimestamp"
        " FROM a_client WHERE clave = $1 FOR UPDATE",
        {llave(Clave), vb::UCase(Publico::vg_Usuario), Publico::vg_IP});
    if (archivados == 0) {
      transaccion.commit();
      forms::MsgBox("Este registro ya fue eliminado...", forms::vbInformation | forms::vbOKOnly, forms::kTituloMensajes);
      return;
    }
    cn.execute("DELETE FROM a_client WHERE clave = $1", {llave(Clave)});
    transaccion.commit();
  } catch (const std::exception& error) {
    core::MuestraErrorOcurrido(error);
  }
}
