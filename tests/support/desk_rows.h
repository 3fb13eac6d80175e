#pragma once
// Row builders for the rows most tests of the desk need: the company, a user with his password,
// menus and operation rights, a salesperson, parameter rows, the sales settings, a unit, a
// warehouse with the users' rights on it, a branch, a customer with his receivables account, a sale
// plan, a unit invoice, a unit's sale order and a quotation with its lines.
// Each is a struct with the demo installation's values as defaults, named by its columns; a
// test sets what matters to it and inserts the row through bound parameters:
//
//     inserta(cn, Usuario{.id = "GTEVTAS", .nivel = 3, .menus = {"DM02"}, .derechos = {994}});
//     inserta(cn, Agente{.nume = 30, .usuario = "GTEVTAS"});
//
// Each inserta returns the row's key. Dates are counted in days from the server's date, so that
// rows stay "due in three days" whatever day the test runs; an invoice's date is written as it
// stands.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db {
class Connection;
}

namespace zen::testing {

// The company (daempres); the installation is company 1.
struct Empresa {
  std::int16_t compania = 1;
  std::string razonsoc = "AUTOMOTRIZ VELQUOR DEL BAJIO, S.A. DE C.V.";
  std::string no_dist = "K-0412";
  std::string tipdis = "K";  // "K" Kia, "H" Hyundai
  std::string rfc = "AVB9805121K3";
  std::string direccio = "AV. JUAREZ";
  std::string numext = "1450";
  std::string colonia = "CENTRO";
  std::string ciudad = "LEON";
  std::string estado = "GUANAJUATO";
  std::string cp = "37000";
  std::string telefono = "4777123400";
  std::string correo = "soporte@velquor.mx";
  std::string codact = "";  // its key in the personnel catalogue's list of companies (g_empresas)
};
std::int16_t inserta(db::Connection& cn, const Empresa& e);

// A user (g_paswor) with his password scrambled as the sign-in compares it, his menu
// permissions (g_permisos) and his operation rights (g_autoriza).
struct Usuario {
  std::string id = "VENTAS1";
  std::string password = "ventas1";  // in clear; stored scrambled
  std::int16_t nivel = 5;            // 1 passes every operation-right check
  std::string nombre = "LAURA MENDEZ ORTIZ";
  std::optional<std::string> modulos = "D";  // one letter per module; nothing: NULL
  std::string status = "A";                  // anything else blocks him
  std::string perfil = "";
  std::string depto = "";
  std::string email = "";
  std::string invitado = "N";  // "N": a regular user, who needs an employee record
  int diasPassword = 100;      // the password expires this many days after the server's date
  int diasCuenta = 100;        // the account expires this many days after the server's date...
  std::string horaCuenta = "00:00";  // ...at this time of day
  std::string cumpleanos = "1900-01-01";  // 01/01/1900: none on file
  std::vector<std::string> menus = {};      // menu codes granted to him (module D's are item names)
  std::vector<std::int16_t> derechos = {};   // operation rights of module D granted to him
};
std::string inserta(db::Connection& cn, const Usuario& u);

// A salesperson (v_agente), tied to a user.
struct Agente {
  std::int16_t nume = 12;
  std::string nombre = "LAURA MENDEZ ORTIZ";
  std::string usuario = "VENTAS1";
  std::string status = "A";  // "B": deactivated
  std::string base = "LEON";
  std::string iniciale = "LMO";
  std::string promotor = "P012";
  std::string alias = "LAURA";
};
std::int16_t inserta(db::Connection& cn, const Agente& a);

// A setting of the suite (g_parame), by module letter and number.
struct Parametro {
  std::string modulo = "D";
  int numero = 0;                     // numvariable
  std::optional<double> valornum = 0;  // nothing: NULL
  std::optional<std::string> valtext = "";
  std::string status = "A";
};
int inserta(db::Connection& cn, const Parametro& p);

// The one row of the company-wide sales settings (v_parame).
struct ParametrosVentas {
  std::string intcxp = "N";
  std::string reqprospecto = "N";  // "S": a sale of a new unit needs a prospect
  std::string monpre = "N";        // "S": unit amounts in a foreign currency
  std::string ivacpra = "N";
  std::int32_t carfac = 1;
  std::int32_t folped = 0;
  std::int32_t ordcomp = 0;
  std::int32_t pagares = 0;
  double piva = 16;
};
std::int16_t inserta(db::Connection& cn, const ParametrosVentas& p);

// A unit: a new one (v_unidad) or, with tipovta "U", a used one (v_usadas), with its location
// and reservation (v_unidade).
struct Unidad {
  std::string tipovta = "N";  // "U": used
  std::int16_t numinv1 = 1;
  std::int32_t numinv2 = 1001;
  std::string numserie = "3KPA24AD5SE101001";
  std::string nummotor = "G4FG1001";
  std::int16_t modelo = 26;          // nummod (used: anomod)
  std::string cvemod = "RIO";        // new units
  std::string descripcion = "RIO SEDAN LX TM";  // descpres (used: descrip1)
  std::string marca = "KIA";         // used units
  std::string colorExterior = "BLANCO NIEVE";
  std::string colorInterior = "NEGRO";
  std::string estado = "Z";
  std::int16_t localida = 1;
  std::string transmi = "M";
  double totalv = 329900;  // price with taxes
  double totald = 301000;  // dealer's price
  int diasRecibida = 60;   // received this many days before the server's date
  std::int16_t depcia = 1;
  std::int16_t agente = 0;  // the salesperson who holds it reserved; 0: free
  int apartadaHace = 0;     // days since the reservation was made (only when reserved)
  int diasApartado = 0;     // days the reservation lasts
  std::string notasApartado = "";
  std::string prospecto = "";
  std::string presenta = "L";  // version code (new units)
  double costo = 301000;       // the cost total once received (suma2d and sumad; used: sumad); 0: not received
  std::int16_t claven = 0;     // the plan salesperson the unit is held for (new units)
};
struct ClaveUnidad {
  std::string tipovta = "";
  std::int16_t numinv1 = 0;
  std::int32_t numinv2 = 0;
};
ClaveUnidad inserta(db::Connection& cn, const Unidad& u);

// A warehouse (o_depcia), where units lie and branches take theirs.
struct Almacen {
  std::int16_t clave = 1;
  std::string localizacion = "LEON";
  std::string dealercode = "K0412";
};
std::int16_t inserta(db::Connection& cn, const Almacen& a);

// A user's right on a warehouse for a module (g_accesos); the desk's is module "D".
struct Acceso {
  std::string usuario = "VENTAS1";
  std::int16_t almacen = 1;
  std::string modulo = "D";
  std::string status = "A";  // anything else: withdrawn
};
std::int16_t inserta(db::Connection& cn, const Acceso& a);

// A branch (v_locali).
struct Sucursal {
  std::int16_t clave = 1;
  std::string descrip = "AUTOMOTRIZ VELQUOR LEON";
  std::string status = "A";   // anything else: blocked
  std::string tipoloc = "P";  // "I": not a point of sale
  std::int16_t depcia = 1;    // its warehouse
  std::int16_t caja = 1;      // its cash desk; 0 none
  double piva = 16;
  std::string gtevent = "JORGE RAMIREZ SOTO";
  std::string gtecred = "ELENA TORRES VEGA";
  std::string gteusa = "ARTURO GIL NAVA";
  std::string mysales = "N";
  std::string reqprosusadas = "N";
  std::string seriecfd = "LEO";
};
std::int16_t inserta(db::Connection& cn, const Sucursal& s);

// A customer (a_client), by default the demo's first one, a natural person; the columns left out
// take the table's defaults.
struct Cliente {
  std::string clave = "000101";
  std::string razon = "JUAN PEREZ LOPEZ";
  std::string tipopers = "F";  // "F" natural person, "E" with business activity, "M" legal entity
  std::string rfc = "PELJ-850314-AB1";
  std::string nombre = "JUAN";
  std::string apepat = "PEREZ";
  std::string apemat = "LOPEZ";
  std::string direccio = "BLVD. ADOLFO LOPEZ MATEOS";
  std::string numext = "2105";
  std::string numint = "4";
  std::string colonia = "JARDINES DEL MORAL";
  std::string ciudad = "LEON";
  std::string estado = "GUANAJUATO";
  std::string cp = "37150";
  std::string pais = "MEXICO";
  std::string telcasa = "4777001122";
  std::string telcel = "4771002233";
  std::string telofic = "";
  std::string email = "juan.perez@correo.mx";
  std::string carapli = "CV";  // receivables portfolio that applies
  std::string usuario = "VENTAS1";
  std::string seguimiento = "S";
};
std::string inserta(db::Connection& cn, const Cliente& c);

// A customer's receivables account in one portfolio (a_clienc).
struct CuentaCliente {
  std::string clave = "000101";
  std::string area = "CV";
  int diasVigencia = 180;      // current until this many days after the server's date; < 0: expired
  std::int16_t condpago = 30;  // credit days
  std::string tipocred = "C";
};
std::string inserta(db::Connection& cn, const CuentaCliente& c);

// A sale plan (v_zentrolia) with the columns the windows around a sale read of it: the customer,
// the salesperson, the state, the unit with its branch and the prospect; the rest take the
// table's defaults.
struct PlanVenta {
  std::int32_t numope = 1001;
  std::string nombre = "JUAN PEREZ LOPEZ";  // the customer's name as the plan writes it
  std::string clave = "000101";
  std::int16_t agente = 12;
  std::string status = "P";  // "F" invoiced, "K" cancelled
  std::string tipovta = "N";
  std::int16_t numinv1 = 1;
  std::int32_t numinv2 = 1001;
  std::int16_t localida = 1;
  std::int32_t idprospecto = 31;
};
std::int32_t inserta(db::Connection& cn, const PlanVenta& p);

// A unit invoice (v_fact_f), by default active and not yet delivered, with the columns the
// delivery desk reads: the fiscal folio shown as the invoice, the sale plan it closes and the
// cancellation's date, reason and authoriser. Its date is written as it stands (yyyy-mm-dd).
struct FacturaUnidad {
  std::int32_t factura = 5001;
  std::int16_t localida = 1;
  std::string tipovta = "N";
  std::int16_t numinv1 = 1;
  std::int32_t numinv2 = 1001;
  std::string fecha = "2024-06-03";
  std::string status = "F";     // "C" cancelled
  std::string entregado = "N";  // "S" delivered
  std::string foliofiscal = "LEO-5001";
  std::int32_t numplan = 1001;
  std::optional<std::string> fechacan = std::nullopt;  // nothing: NULL, an active invoice's
  std::string motivocan = "";
  std::string autorizo = "";
};
std::int32_t inserta(db::Connection& cn, const FacturaUnidad& f);

// A unit's sale order (v_pedido), by default the order of the default unit at the Leon branch, not
// yet invoiced, with the columns the delivery desk and the billing read of it; the rest take the
// table's defaults. It is dated this many days before the server's date.
struct PedidoUnidad {
  std::string tipovta = "N";
  std::int16_t numinv1 = 1;
  std::int32_t numinv2 = 1001;
  std::int32_t pedido = 1001;
  std::int32_t factura = 0;      // 0: not invoiced
  std::string status = "";       // "F" invoiced, "C" its invoice cancelled
  std::string statuspe = "A";    // "C" closed
  int diasPedido = 10;
  std::int16_t agente = 12;
  std::string cliente = "JUAN PEREZ LOPEZ";
  std::string clacli = "000101";
  std::string total = "329900";  // exact, as the column holds it
  std::int16_t localida = 1;
};
ClaveUnidad inserta(db::Connection& cn, const PedidoUnidad& p);

// A quotation (v_cotiza_e), by default the demo's new RIO LX at the Leon branch, with its
// optional-equipment lines (v_cotiza_p, numbered 1, 2... under the header's version, or 0 /
// "USADO" / "0" for a used unit and 0 / "OTROS" / "0" for another) and its concept lines
// (v_cotiza_a, numbered 1, 2...). Returns the folio: the one given, or the database's when 0.
struct EquipoCotizado {
  std::string codigo = "TAP";
  std::string descrip = "TAPETES ALFOMBRA";
  double p_venta = 1800;
};
struct ConceptoCotizado {
  std::int16_t adic = 1;
  std::string descripcion = "PLACAS Y TENENCIA";
  double total = 5800;
  double iva = 800;
  double precio = 5000;
};
struct Cotizacion {
  std::int32_t folio = 0;  // 0: assigned by the database
  std::int16_t localidad = 1;
  std::int32_t idagente = 12;
  int diasFecha = 0;       // dated this many days after the server's date (< 0: before)
  int diasVigencia = 15;   // valid until this many days after its date
  std::int32_t idprospecto = 31;
  std::string nombre = "MARIA JOSE HERNANDEZ RUIZ";
  std::string direccion = "BLVD. CAMPESTRE 1201";
  std::string colonia = "JARDINES DEL MORAL";
  std::string ciudad = "LEON";
  std::string estado = "GUANAJUATO";
  std::string cp = "37160";
  std::string telefono = "4777150011";
  std::string ivadesgl = "S";
  std::string status = "E";      // "P" order, "C" cancelled
  std::string tipounidad = "N";  // "U" used, "O" other
  std::int16_t presnume = 26;
  std::string presalfa = "RIO";
  std::string presenta = "L";
  std::string color_e = "BLA";
  std::string color_i = "NEG";
  double preciobase = 284396.55;
  double ivaunidad = 45503.45;
  double isanunidad = 5687.93;
  double totalunidad = 335587.93;
  double piva = 16;
  std::string observaciones = "";
  double adicionales = 5000;
  double ivaadicionales = 800;
  double totaladicional = 5800;
  double totalcotizacion = 341387.93;
  std::int32_t planventa = 1;
  std::int32_t idproceso = 1;
  std::string descripeqopcional = "TAPETES ALFOMBRA";
  std::vector<EquipoCotizado> equipo = {EquipoCotizado{}};
  std::vector<ConceptoCotizado> conceptos = {ConceptoCotizado{}};
};
std::int32_t inserta(db::Connection& cn, const Cotizacion& c);

// A password as the user table stores it: scrambled, the bytes as hexadecimal digits (what
// `encode(password, 'hex')` reads).
std::string passwordHex(std::string_view password);

}  // namespace zen::testing
