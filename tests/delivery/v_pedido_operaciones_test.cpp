// The sale order's writes: what each hands to its billing procedure, position by position and
// kind by kind (against a procedure of the same signature that records what it receives), what
// the person is shown, and what the desk's own procedures do with the order, the unit and its
// invoice, also inside a transaction of the caller.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "core/login_state.h"
#include "delivery/v_pedido.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/forms/desktop.h"
#include "platform/vb/strings.h"
#include "tests/delivery/fixture.h"
#include "tests/support/otra_mesa.h"
#include "tests/support/vb_error.h"

namespace {

using zen::testing::ClaveUnidad;
using zen::testing::FacturaUnidad;
using zen::testing::PedidoUnidad;

// The kind a position goes in, as the procedure declares it.
enum class Tipo { Texto, Int16, Int32, Moneda, Single, Double, Fecha, FechaTexto };
using enum Tipo;

const char* tipoSql(Tipo tipo) {
  switch (tipo) {
    case Texto:
    case FechaTexto: return "text";
    case Int16: return "smallint";
    case Int32: return "integer";
    case Moneda: return "numeric";
    case Single: return "real";
    case Double: return "double precision";
    case Fecha: return "timestamp without time zone";
  }
  return "";
}

// The value a position carries in a test, made from its number so that a value at another
// position, or sent in another kind, reads differently: 32-bit numbers beyond 16 bits, amounts of
// 19 digits that no double holds, doubles of 11 digits that no single holds, dates with a time of
// day that a date sent as text loses.
std::string texto(int pos) { return "t" + std::to_string(pos); }
std::int16_t int16(int pos) { return static_cast<std::int16_t>(30000 + pos); }
std::int32_t int32(int pos) { return 2'000'000'000 + pos; }
std::string dosCifras(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
std::string monedaTexto(int pos) { return std::to_string(pos) + "000000000000." + dosCifras(pos % 100) + "57"; }
vb::Currency moneda(int pos) { return *vb::Currency::parse(monedaTexto(pos)); }
float single(int pos) { return static_cast<float>(pos) + 0.25f; }
std::string doubleTexto(int pos) { return std::to_string(pos) + ".500000001"; }
double doble(int pos) { return std::stod(doubleTexto(pos)); }
int dia(int pos) { return pos % 28 + 1; }
vb::Date fechaHora(int pos) { return *vb::Date::fromParts(2019, 3, dia(pos), 10, 30, 15); }
vb::Date fechaDia(int pos) { return *vb::Date::fromParts(2019, 4, dia(pos), 10, 30, 15); }

using Miembro = std::variant<std::monostate, std::string v_pedido::*, std::int16_t v_pedido::*,
                             std::int32_t v_pedido::*, vb::Currency v_pedido::*, float v_pedido::*,
                             double v_pedido::*, vb::Date v_pedido::*>;

// One position of a procedure's call: what it carries (a member of the record, an argument of the
// operation, or a fixed value) and its kind.
struct Posicion {
  int pos;
  const char* nombre;
  Miembro miembro;                     // nothing: an argument, or a fixed value
  Tipo tipo;
  std::optional<std::string> fijo{};   // what it always carries (the user id, an in-out sent empty)
  bool salida = false;                 // in-out: read back after the call
};
#define CAMPO(m) #m, &v_pedido::m

// What the procedure receives at the position, as its text.
std::string esperado(const Posicion& c) {
  if (c.fijo) return *c.fijo;
  switch (c.tipo) {
    case Texto: return texto(c.pos);
    case Int16: return std::to_string(int16(c.pos));
    case Int32: return std::to_string(int32(c.pos));
    case Moneda: return monedaTexto(c.pos);
    case Single: return std::to_string(c.pos) + ".25";
    case Double: return doubleTexto(c.pos);
    case Fecha: return "2019-03-" + dosCifras(dia(c.pos)) + " 10:30:15";
    case FechaTexto: return dosCifras(dia(c.pos)) + "/04/2019";
  }
  return "";
}

template <class... F>
struct Visitas : F... {
  using F::operator()...;
};

// Gives every member a position carries the value of that position.
void llena(v_pedido& p, const std::vector<Posicion>& tabla) {
  for (const Posicion& c : tabla)
    std::visit(Visitas{
                   [](std::monostate) {},
                   [&](std::string v_pedido::*m) { p.*m = texto(c.pos); },
                   [&](std::int16_t v_pedido::*m) { p.*m = int16(c.pos); },
                   [&](std::int32_t v_pedido::*m) { p.*m = int32(c.pos); },
                   [&](vb::Currency v_pedido::*m) { p.*m = moneda(c.pos); },
                   [&](float v_pedido::*m) { p.*m = single(c.pos); },
                   [&](double v_pedido::*m) { p.*m = doble(c.pos); },
                   [&](vb::Date v_pedido::*m) { p.*m = c.tipo == Fecha ? fechaHora(c.pos) : fechaDia(c.pos); },
               },
               c.miembro);
}

// v_guarda_pedido_unidad: 113 members, the seven arguments, three members (the fields of one row
// of v_valores_pedido).
const std::vector<Posicion>& kGuarda() {
  static const std::vector<Posicion> tabla{
      {1, CAMPO(TIPOVTA), Texto}, {2, CAMPO(NumInv1), Int16}, {3, CAMPO(NumInv2), Int32}, {4, CAMPO(PEDIDO), Int32},
      {5, CAMPO(ORDENVTA), Int32}, {6, CAMPO(factura), Int32}, {7, CAMPO(PresNume), Int16},
      {8, CAMPO(PresAlfa), Texto}, {9, CAMPO(Presenta), Texto}, {10, CAMPO(FECHPEDI), FechaTexto},
      {11, CAMPO(fechafac), FechaTexto}, {12, CAMPO(TipoComi), Texto}, {13, CAMPO(Status), Texto},
      {14, CAMPO(agente), Int16}, {15, CAMPO(condpago), Texto}, {16, CAMPO(OBSERVAC), Texto},
      {17, CAMPO(cliente), Texto}, {18, CAMPO(DIRECLI1), Texto}, {19, CAMPO(DIRECLI2), Texto},
      {20, CAMPO(CIUCLIEN), Texto}, {21, CAMPO(TELCLIEN), Texto}, {22, CAMPO(AVAL), Texto},
      {23, CAMPO(DIREAVA1), Texto}, {24, CAMPO(DIREAVA2), Texto}, {25, CAMPO(CIUDAVAL), Texto},
      {26, CAMPO(TELEAVAL), Texto}, {27, CAMPO(P_BASEV), Moneda}, {28, CAMPO(E_OPCIV), Moneda},
      {29, CAMPO(DESCUENT), Moneda}, {30, CAMPO(PNETO), Moneda}, {31, CAMPO(ACONDICV), Moneda},
      {32, CAMPO(TRASLADV), Moneda}, {33, CAMPO(IMPTOV), Moneda}, {34, CAMPO(ADIC1), Int16},
      {35, CAMPO(DESC1), Texto}, {36, CAMPO(PVEN1), Moneda}, {37, CAMPO(ADIC2), Int16}, {38, CAMPO(DESC2), Texto},
      {39, CAMPO(PVEN2), Moneda}, {40, CAMPO(ADIC3), Int16}, {41, CAMPO(DESC3), Texto}, {42, CAMPO(PVEN3), Moneda},
      {43, CAMPO(ADIC4), Int16}, {44, CAMPO(DESC4), Texto}, {45, CAMPO(PVEN4), Moneda}, {46, CAMPO(ADIC5), Int16},
      {47, CAMPO(DESC5), Texto}, {48, CAMPO(PVEN5), Moneda}, {49, CAMPO(ADIC6), Int16}, {50, CAMPO(DESC6), Texto},
      {51, CAMPO(PVEN6), Moneda}, {52, CAMPO(piva), Single}, {53, CAMPO(IVACONTA), Moneda},
      {54, CAMPO(PCONTADO), Moneda}, {55, CAMPO(INTERESE), Moneda}, {56, CAMPO(REGCONTR), Moneda},
      {57, CAMPO(COBRANZA), Moneda}, {58, CAMPO(APERCRED), Moneda}, {59, CAMPO(IVACREDI), Moneda},
      {60, CAMPO(PCONCRED), Moneda}, {61, CAMPO(ANTICIPO), Moneda}, {62, CAMPO(CONTADO), Moneda},
      {63, CAMPO(RECUSADA), Texto}, {64, CAMPO(UNIUSADA), Moneda}, {65, CAMPO(NUMDCTO1), Int32},
      {66, CAMPO(VALDCTO1), Moneda}, {67, CAMPO(IMPDCTO1), Moneda}, {68, CAMPO(NUMDCTO2), Int32},
      {69, CAMPO(VALDCTO2), Moneda}, {70, CAMPO(IMPDCTO2), Moneda}, {71, CAMPO(NUMDCTO3), Int32},
      {72, CAMPO(VALDCTO3), Moneda}, {73, CAMPO(IMPDCTO3), Moneda}, {74, CAMPO(FECH1ERV), FechaTexto},
      {75, CAMPO(PGDOYDEB), Moneda}, {76, CAMPO(TENENCIA), Moneda}, {77, CAMPO(PLACAS), Moneda},
      {78, CAMPO(TRAMITAC), Moneda}, {79, CAMPO(ACCESORI), Moneda}, {80, CAMPO(OTROCON1), Texto},
      {81, CAMPO(IMPOTRO1), Moneda}, {82, CAMPO(OTROCON2), Texto}, {83, CAMPO(IMPOTRO2), Moneda},
      {84, CAMPO(PAGADICI), Moneda}, {85, CAMPO(impresa), Texto}, {86, CAMPO(localida), Int16},
      {87, CAMPO(STATUSPE), Texto}, {88, CAMPO(VENDEDO1), Int16}, {89, CAMPO(COMVEND1), Moneda},
      {90, CAMPO(VENDEDO2), Int16}, {91, CAMPO(COMVEND2), Moneda}, {92, CAMPO(VENDEDO3), Int16},
      {93, CAMPO(COMVEND3), Moneda}, {94, CAMPO(VENDEDO4), Int16}, {95, CAMPO(COMVEND4), Moneda},
      {96, CAMPO(VENDEDO5), Int16}, {97, CAMPO(COMVEND5), Moneda}, {98, CAMPO(IvaDesgl), Texto},
      {99, CAMPO(VtaProv), Texto}, {100, CAMPO(PORCONT), Single}, {101, CAMPO(TOTDOC), Int16},
      {102, CAMPO(PORINT), Moneda}, {103, CAMPO(FACTOR), Moneda}, {104, CAMPO(RFC), Texto},
      {105, CAMPO(CLACLI), Texto}, {106, CAMPO(REFER), Texto}, {107, CAMPO(BANCO), Texto},
      {108, CAMPO(PAGAINI), Int32}, {109, CAMPO(PAGAFIN), Int32}, {110, CAMPO(Carfac), Int32},
      {111, CAMPO(TPCAMBIO), Moneda}, {112, CAMPO(CP), Texto}, {113, CAMPO(firma), Texto},
      {114, "pdis1", {}, Moneda}, {115, "pdis2", {}, Moneda}, {116, "pdis3", {}, Moneda}, {117, "pdis4", {}, Moneda},
      {118, "pdis5", {}, Moneda}, {119, "pdis6", {}, Moneda}, {120, "comadic", {}, Moneda},
      {121, CAMPO(iespconta), Double}, {122, CAMPO(piesp), Double}, {123, CAMPO(iesp), Double}
  };
  return tabla;
}

// v_factura_unidad: 41 inputs, the message and the invoice number in-out.
const std::vector<Posicion>& kFactura() {
  static const std::vector<Posicion> tabla{
      {1, CAMPO(TIPOVTA), Texto}, {2, CAMPO(NumInv1), Int16}, {3, CAMPO(NumInv2), Int32}, {4, CAMPO(agente), Int16},
      {5, CAMPO(OBSERVAC), Texto}, {6, CAMPO(TipoComi), Texto}, {7, CAMPO(CLACLI), Texto},
      {8, CAMPO(cliente), Texto}, {9, CAMPO(DIRECLI1), Texto}, {10, CAMPO(DIRECLI2), Texto},
      {11, CAMPO(CIUCLIEN), Texto}, {12, CAMPO(TELCLIEN), Texto}, {13, CAMPO(CP), Texto}, {14, CAMPO(RFC), Texto},
      {15, "cambio", {}, Moneda}, {16, CAMPO(MARCAUSA), Texto}, {17, CAMPO(MODELOUS), Texto},
      {18, CAMPO(COLORUSA), Texto}, {19, CAMPO(NOSERUSA), Texto}, {20, "fech", {}, Fecha},
      {21, CAMPO(IvaDesgl), Texto}, {22, CAMPO(firma), Texto}, {23, CAMPO(VtaProv), Texto},
      {24, CAMPO(localida), Int16}, {25, CAMPO(condpago), Texto}, {26, CAMPO(BANCO), Texto}, {27, "Area", {}, Texto},
      {28, CAMPO(PAGADICI), Moneda}, {29, CAMPO(FECH1ERV), Fecha}, {30, "vg_Usuario", {}, Texto, "VENTAS1"},
      {31, CAMPO(NUMDCTO1), Int32}, {32, CAMPO(NUMDCTO2), Int32}, {33, CAMPO(NUMDCTO3), Int32},
      {34, CAMPO(IMPDCTO1), Moneda}, {35, CAMPO(IMPDCTO2), Moneda}, {36, CAMPO(IMPDCTO3), Moneda},
      {37, CAMPO(VALDCTO1), Moneda}, {38, CAMPO(VALDCTO2), Moneda}, {39, CAMPO(VALDCTO3), Moneda},
      {40, CAMPO(ANTICIPO), Moneda}, {41, CAMPO(Total), Moneda}, {42, "mensaje (in-out)", {}, Texto, "", true},
      {43, "factura (in-out)", {}, Int32, "0", true}
  };
  return tabla;
}

// v_cancela_factura_unidad: 58 inputs, the message in-out.
const std::vector<Posicion>& kCancela() {
  static const std::vector<Posicion> tabla{
      {1, "emite", {}, Texto}, {2, CAMPO(TIPOVTA), Texto}, {3, CAMPO(NumInv1), Int16}, {4, CAMPO(NumInv2), Int32},
      {5, CAMPO(cliente), Texto}, {6, CAMPO(DIRECLI1), Texto}, {7, CAMPO(DIRECLI2), Texto},
      {8, CAMPO(CIUCLIEN), Texto}, {9, "elaboro", {}, Texto}, {10, "autorizo", {}, Texto},
      {11, CAMPO(Total), Moneda}, {12, CAMPO(SUBTOTAL), Moneda}, {13, CAMPO(piva), Single}, {14, CAMPO(IVA), Moneda},
      {15, CAMPO(ANTICIPO), Moneda}, {16, CAMPO(CONTADO), Moneda}, {17, CAMPO(UNIUSADA), Moneda},
      {18, CAMPO(IMPTOV), Moneda}, {19, CAMPO(PCONTADO), Moneda}, {20, CAMPO(INTERESE), Moneda},
      {21, CAMPO(REGCONTR), Moneda}, {22, CAMPO(COBRANZA), Moneda}, {23, CAMPO(APERCRED), Moneda},
      {24, "calcsi", {}, Moneda}, {25, CAMPO(VtaProv), Texto}, {26, CAMPO(TipoComi), Texto},
      {27, CAMPO(CLACLI), Texto}, {28, CAMPO(condpago), Texto}, {29, CAMPO(TOTDOC), Int16},
      {30, CAMPO(localida), Int16}, {31, CAMPO(IvaDesgl), Texto}, {32, CAMPO(factura), Int32},
      {33, CAMPO(ADIC1), Int16}, {34, CAMPO(PVEN1), Moneda}, {35, CAMPO(ADIC2), Int16}, {36, CAMPO(PVEN2), Moneda},
      {37, CAMPO(ADIC3), Int16}, {38, CAMPO(PVEN3), Moneda}, {39, CAMPO(ADIC4), Int16}, {40, CAMPO(PVEN4), Moneda},
      {41, CAMPO(ADIC5), Int16}, {42, CAMPO(PVEN5), Moneda}, {43, CAMPO(ADIC6), Int16}, {44, CAMPO(PVEN6), Moneda},
      {45, CAMPO(PNETO), Moneda}, {46, CAMPO(DESCUENT), Moneda}, {47, CAMPO(ACONDICV), Moneda},
      {48, CAMPO(TRASLADV), Moneda}, {49, CAMPO(agente), Int16}, {50, "costpol", {}, Moneda},
      {51, CAMPO(IVACREDI), Moneda}, {52, CAMPO(CP), Texto}, {53, CAMPO(TELCLIEN), Texto},
      {54, CAMPO(PAGADICI), Moneda}, {55, CAMPO(fechafac), Fecha}, {56, "Folio", {}, Int32},
      {57, "vg_Usuario", {}, Texto, "VENTAS1"}, {58, CAMPO(FecNota), Fecha},
      {59, "mensaje (in-out)", {}, Texto, "", true}
  };
  return tabla;
}

// v_cierra_pedido_unidad, v_actualiza_pedido, v_elimina_pedido: the unit key.
const std::vector<Posicion>& kClave() {
  static const std::vector<Posicion> tabla{{1, CAMPO(TIPOVTA), Texto}, {2, CAMPO(NumInv1), Int16},
                                           {3, CAMPO(NumInv2), Int32}};
  return tabla;
}

class OperacionesPedido : public zen::testing::Entregas {
 protected:
  // In place of the desk's procedure `nombre`, one of the same signature (the kinds of `tabla`,
  // checked against the one shipped) that records the text of every value it receives, call by
  // call, and then runs `respuesta`: PL/pgSQL that sets its in-out positions a<n>, or raises. A
  // procedure that takes its values as one row of the type `fila` has them as the row's fields.
  void grabadora(const std::string& nombre, const std::vector<Posicion>& tabla, const std::string& respuesta = "",
                 const std::string& fila = "") {
    std::string firma, tipos, valores;
    bool conSalida = false;
    for (const Posicion& c : tabla) {
      const std::string sep = c.pos > 1 ? ", " : "";
      firma += sep + (c.salida ? "INOUT " : "") + "a" + std::to_string(c.pos) + " " + tipoSql(c.tipo);
      tipos += sep + tipoSql(c.tipo);
      valores += sep + "a" + std::to_string(c.pos) + "::text";
      conSalida = conSalida || c.salida;
    }
    const std::string argumentos =
        valor("SELECT array_to_string(ARRAY(SELECT format_type(t, NULL) FROM unnest(proargtypes) t), ', ')"
              " FROM pg_proc WHERE proname = '" + nombre + "'");
    if (fila.empty()) {
      EXPECT_EQ(argumentos, tipos) << nombre << " as the desk ships it";
    } else {
      EXPECT_EQ(argumentos, fila) << nombre << " as the desk ships it";
      const std::string campos = "FROM pg_attribute WHERE attrelid = '" + fila +
                                 "'::regclass AND attnum > 0 AND NOT attisdropped";
      EXPECT_EQ(valor("SELECT string_agg(format_type(atttypid, atttypmod), ', ' ORDER BY attnum) " + campos), tipos)
          << "the fields of " << fila;
      firma = "v " + fila;
      valores = valor("SELECT string_agg('(v).' || quote_ident(attname) || '::text', ', ' ORDER BY attnum) " + campos);
    }
    exec("CREATE TABLE IF NOT EXISTS llamadas (llamada integer, pos integer, valor text);"
         "DROP FUNCTION " + nombre + ";"
         "CREATE FUNCTION " + nombre + "(" + firma + ")" + (conSalida ? "" : " RETURNS void") +
         " LANGUAGE plpgsql AS $$ DECLARE n integer; BEGIN"
         "  SELECT coalesce(max(llamada), 0) + 1 INTO n FROM llamadas;"
         "  INSERT INTO llamadas SELECT n, x.pos, x.valor"
         "    FROM unnest(ARRAY[" + valores + "]) WITH ORDINALITY AS x(valor, pos);"
         "  " + respuesta + " END $$;");
  }

  // What the recorded procedure received in its call number `llamada`, position by position.
  std::vector<std::string> recibidos(int llamada) {
    std::vector<std::string> leidos;
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT coalesce(valor, '(null)') FROM llamadas WHERE llamada = $1 ORDER BY pos", {llamada});
    for (; !rs.eof(); rs.moveNext()) leidos.push_back(rs.value(0).toString());
    return leidos;
  }

  // The call number `llamada` received at each position of `tabla` what it carries, in its kind.
  void comprueba(const std::vector<Posicion>& tabla, int llamada = 1) {
    const std::vector<std::string> leidos = recibidos(llamada);
    ASSERT_EQ(leidos.size(), tabla.size());
    for (std::size_t i = 0; i < tabla.size(); ++i) {
      EXPECT_EQ(tabla[i].pos, static_cast<int>(i) + 1) << tabla[i].nombre;
      EXPECT_EQ(leidos[i], esperado(tabla[i])) << "position " << tabla[i].pos << ", " << tabla[i].nombre;
    }
  }

  static v_pedido de(const ClaveUnidad& clave) {
    v_pedido p;
    p.TIPOVTA = clave.tipovta;
    p.NumInv1 = clave.numinv1;
    p.NumInv2 = clave.numinv2;
    return p;
  }

  static void guarda(v_pedido& p) {
    p.guarda_pedido(moneda(114), moneda(115), moneda(116), moneda(117), moneda(118), moneda(119), moneda(120));
  }

  // The close, the delete and a second invoicing of the unit of `p`, whose active invoice is
  // `numero`, are refused, naming it.
  void rehusan(v_pedido& p, const std::string& numero) {
    const std::string facturada = "La Unidad ya está Facturada con la Factura Num. " + numero;
    for (const auto& [operacion, palabra] : {std::pair{&v_pedido::cierra_pedido, "Cerrar"},
                                             std::pair{&v_pedido::elimina_pedido, "Eliminar"}}) {
      try {
        (p.*operacion)();
        ADD_FAILURE() << palabra << " went through";
      } catch (const db::Error& e) {
        EXPECT_EQ(e.description(), facturada + ". No se puede " + palabra + " el Pedido");
      }
    }
    const std::int32_t antes = p.factura;
    driver_.expectBox(facturada, forms::vbCritical);
    p.factura_unidad(vb::Currency(), hoy_, "CV");
    EXPECT_EQ(p.factura, antes);
  }

  // Another desk's invoicing of the unit `clave` on its own connection `cn`, as the billing module
  // calls it on the 15th: the message and the number it gives back, as "message|number".
  static std::string facturaEn(db::Connection& cn, const ClaveUnidad& clave) {
    db::Resultset rs = cn.openResultset(
        "SELECT p_mensaje, p_factura FROM v_factura_unidad($1, $2::smallint, $3, 12::smallint, '', 'N', '000101',"
        " 'JUAN PEREZ LOPEZ', '', '', '', '', '', '', 0, '', '', '', '', timestamp '2019-03-15 10:30', '', '', 'P',"
        " 1::smallint, 'CONTADO', '', 'CV', 0, timestamp '2019-03-15', 'GTEVTAS', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,"
        " '', 0)",
        {clave.tipovta, clave.numinv1, clave.numinv2});
    const std::string devuelto = rs.value(0).toString() + "|" + rs.value(1).toString();
    rs.close();
    return devuelto;
  }

  // Another desk's cancellation of the invoice `factura` of the unit `clave` on its own connection
  // `cn`, dated `fecnota` and authorised by `autorizo`, its other values Null: the message it gives
  // back.
  static std::string cancelaEn(db::Connection& cn, const ClaveUnidad& clave, std::int32_t factura,
                               const vb::Date& fecnota, const std::string& autorizo) {
    const std::map<int, vb::Variant> propios{{2, clave.tipovta}, {3, clave.numinv1}, {4, clave.numinv2},
                                             {10, autorizo},     {32, factura},       {58, fecnota},
                                             {59, ""}};
    std::string llamada = "SELECT p_mensaje FROM v_cancela_factura_unidad(";
    std::vector<vb::Variant> valores;
    for (const Posicion& c : kCancela()) {
      llamada += (c.pos > 1 ? ", $" : "$") + std::to_string(c.pos) + "::" + tipoSql(c.tipo);
      const auto propio = propios.find(c.pos);
      valores.push_back(propio != propios.end() ? propio->second : vb::Variant(vb::Null));
    }
    db::Resultset rs = cn.openResultset(llamada + ")", valores);
    const std::string mensaje = rs.value(0).toString();
    rs.close();
    return mensaje;
  }

  // The billing module's start on a new and on a used unit at the branch, each at "P" with its
  // order at "P": for each unit in turn, the record loaded and invoiced on the 15th, handed to
  // `sigue` with the invoice number it was given and the condition (" WHERE …") that picks the
  // unit's rows.
  void cadaUnidadFacturada(
      const std::function<void(v_pedido& p, const std::string& numero, const std::string& deLaUnidad)>& sigue) {
    sucursal({});
    unidad({.estado = "P"});
    unidad({.tipovta = "U", .numinv1 = 2, .numinv2 = 501, .numserie = "3VWFE21C04M000501", .estado = "P"});
    for (const ClaveUnidad& clave : {ClaveUnidad{"N", 1, 1001}, ClaveUnidad{"U", 2, 501}}) {
      SCOPED_TRACE(clave.tipovta);
      pedido({.tipovta = clave.tipovta, .numinv1 = clave.numinv1, .numinv2 = clave.numinv2, .pedido = clave.numinv2,
              .status = "P"});
      v_pedido p = de(clave);
      ASSERT_TRUE(p.trae_pedido());
      driver_.answer(forms::vbOK);
      p.factura_unidad(vb::Currency(), hoy_, "CV");
      sigue(p, std::to_string(p.factura),
            " WHERE tipovta = '" + clave.tipovta + "' AND numinv2 = " + std::to_string(clave.numinv2));
    }
  }

  const vb::Date hoy_ = *vb::Date::fromParts(2019, 3, 15, 10, 30);
};

TEST_F(OperacionesPedido, TheSaveSendsItsHundredAndTwentyThreeValuesEachAtItsPositionInItsKind) {
  grabadora("v_guarda_pedido_unidad", kGuarda(), "", "v_valores_pedido");
  v_pedido p;
  llena(p, kGuarda());
  guarda(p);
  comprueba(kGuarda());
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_TRUE(driver_.pointerHistory().empty());
}

TEST_F(OperacionesPedido, TheSaveLeavesOutTheTotalsTheTradeInTextsAndTheCreditNoteDate) {
  grabadora("v_guarda_pedido_unidad", kGuarda(), "", "v_valores_pedido");
  v_pedido p;
  llena(p, kGuarda());
  p.FECHPEDI = *vb::Date::fromParts(2019, 3, 5, 17, 45);
  guarda(p);

  p.Total = vb::Currency::fromInt(389900);
  p.IVA = vb::Currency::fromInt(53779);
  p.SUBTOTAL = vb::Currency::fromInt(336121);
  p.FecNota = fecha(20, 3, 2019);
  p.NOSERUSA = "3VWFE21C04M000001";
  p.COLORUSA = "ROJO";
  p.MODELOUS = "JETTA 2004";
  p.MARCAUSA = "VOLKSWAGEN";
  guarda(p);

  const std::vector<std::string> primera = recibidos(1);
  ASSERT_EQ(primera.size(), 123u);
  EXPECT_EQ(primera[9], "05/03/2019");  // FECHPEDI, day first, without its time
  EXPECT_EQ(recibidos(2), primera);
}

TEST_F(OperacionesPedido, TheDesksSaveStoresEveryValueSentAndASecondSaveRewritesTheSameRow) {
  v_pedido p;
  llena(p, kGuarda());
  p.TIPOVTA = "N";
  p.NumInv1 = 7;
  p.NumInv2 = 12345;
  guarda(p);

  v_pedido leido = de({"N", 7, 12345});
  ASSERT_TRUE(leido.trae_pedido());
  for (const Posicion& c : kGuarda())
    std::visit(Visitas{
                   [](std::monostate) {},
                   [&](vb::Date v_pedido::*m) {
                     EXPECT_EQ(vb::Format(leido.*m, "dd/mm/yyyy hh:nn:ss"),
                               vb::Format(p.*m, "dd/mm/yyyy") + " 00:00:00")
                         << c.nombre << " (sent as day/month/year)";
                   },
                   [&](auto m) { EXPECT_TRUE(leido.*m == p.*m) << c.nombre; },
               },
               c.miembro);
  // What is not sent takes the table's defaults.
  EXPECT_EQ(leido.Total, vb::Currency());
  EXPECT_EQ(leido.IVA, vb::Currency());
  EXPECT_EQ(leido.SUBTOTAL, vb::Currency());
  EXPECT_EQ(leido.MARCAUSA + leido.MODELOUS + leido.COLORUSA + leido.NOSERUSA, "");

  sql("UPDATE v_pedido SET total = 389900.1234, iva = 53779.3101, subtotal = 336120.9133, marcausa = 'VOLKSWAGEN',"
      " modelous = 'JETTA', colorusa = 'ROJO', noserusa = '3VWFE21C04M000001'");
  p.cliente = "MARIA JOSE HERNANDEZ RUIZ";
  p.P_BASEV = *vb::Currency::parse("284396.5517");
  p.piva = 16;
  p.STATUSPE = "A";
  guarda(p);

  EXPECT_EQ(valor("SELECT count(*) FROM v_pedido"), "1");
  ASSERT_TRUE(leido.trae_pedido());
  EXPECT_EQ(leido.cliente, "MARIA JOSE HERNANDEZ RUIZ");
  EXPECT_EQ(leido.P_BASEV, *vb::Currency::parse("284396.5517"));
  EXPECT_EQ(leido.piva, 16.0f);
  EXPECT_EQ(leido.STATUSPE, "A");
  EXPECT_EQ(leido.Total, *vb::Currency::parse("389900.1234"));
  EXPECT_EQ(leido.IVA, *vb::Currency::parse("53779.3101"));
  EXPECT_EQ(leido.SUBTOTAL, *vb::Currency::parse("336120.9133"));
  EXPECT_EQ(leido.MARCAUSA + "|" + leido.MODELOUS + "|" + leido.COLORUSA + "|" + leido.NOSERUSA,
            "VOLKSWAGEN|JETTA|ROJO|3VWFE21C04M000001");
}

TEST_F(OperacionesPedido, InvoicingSendsItsFortyOneValuesAndTheTwoInOutPositionsEachInItsKind) {
  grabadora("v_factura_unidad", kFactura(), "a42 := ''; a43 := 1;");
  v_pedido p;
  llena(p, kFactura());
  driver_.expectBox("Se Asignó la Factura Num. 1", forms::vbInformation);
  p.factura_unidad(moneda(15), fechaHora(20), texto(27));
  comprueba(kFactura());
  EXPECT_TRUE(driver_.pointerHistory().empty());
}

TEST_F(OperacionesPedido, InvoicingShowsTheNumberItKeepsThenAMessageReturned) {
  const std::string asignada = "Se Asignó la Factura Num. ";
  struct Caso {
    const char* respuesta;
    std::int32_t factura;
    std::vector<std::pair<std::string, int>> cajas;
  } casos[] = {
      {"a42 := ''; a43 := 123;", 123, {{asignada + "123", forms::vbInformation}}},
      {"a42 := ''; a43 := 40000;", 40000, {{asignada + "40000", forms::vbInformation}}},  // beyond 16 bits
      // Refused: the record keeps the invoice it had, and no number is announced.
      {"a42 := '  Sin folios  '; a43 := 0;", 8420, {{"  Sin folios  ", forms::vbCritical}}},
      {"a42 := ''; a43 := 0;", 8420, {}},
      {"a42 := '    '; a43 := 124;", 124, {{asignada + "124", forms::vbInformation}}},
      {"a42 := NULL; a43 := 125;", 125, {{asignada + "125", forms::vbInformation}}},
  };
  for (const Caso& c : casos) {
    grabadora("v_factura_unidad", kFactura(), c.respuesta);
    v_pedido p;
    p.factura = 8420;
    for (const auto& [texto_, icono] : c.cajas) driver_.expectBox(texto_, icono);
    p.factura_unidad(vb::Currency(), hoy_, "CV");
    EXPECT_EQ(p.factura, c.factura) << c.respuesta;
  }
  EXPECT_EQ(driver_.boxes().size(), 5u);
}

TEST_F(OperacionesPedido, AFailedInvoicingReachesTheCallerAndKeepsTheInvoiceNumber) {
  grabadora("v_factura_unidad", kFactura(), "RAISE EXCEPTION 'sin enlace con facturación';");
  v_pedido p;
  p.factura = 8420;
  EXPECT_THROW(p.factura_unidad(vb::Currency(), hoy_, "CV"), db::Error);
  EXPECT_EQ(p.factura, 8420);

  grabadora("v_factura_unidad", kFactura(), "a42 := ''; a43 := NULL;");
  EXPECT_VB_ERROR(p.factura_unidad(vb::Currency(), hoy_, "CV"), vb::ErrorNumber::InvalidUseOfNull);
  EXPECT_EQ(p.factura, 8420);
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(OperacionesPedido, TheDesksInvoicingNumbersTheUnitsInTurnWithTheirInvoicesAndRefusesAUnitWithoutOrder) {
  sucursal({});
  unidad({.estado = "P"});
  unidad({.tipovta = "U", .numinv1 = 2, .numinv2 = 501, .numserie = "3VWFE21C04M000501", .estado = "P"});
  pedido({});
  pedido({.tipovta = "U", .numinv1 = 2, .numinv2 = 501, .pedido = 1002});
  // Another unit's invoice already holds the sequence's first number at the branch.
  factura({.factura = 9001, .numinv2 = 999, .fecha = "2019-03-01", .foliofiscal = "LEO-9001", .numplan = 999});

  v_pedido nueva = de({"N", 1, 1001});
  ASSERT_TRUE(nueva.trae_pedido());
  driver_.expectBox("Se Asignó la Factura Num. 9002", forms::vbInformation);
  nueva.factura_unidad(vb::Currency(), hoy_, "CV");
  EXPECT_EQ(nueva.factura, 9002);

  v_pedido usada = de({"U", 2, 501});
  ASSERT_TRUE(usada.trae_pedido());
  driver_.expectBox("Se Asignó la Factura Num. 9003", forms::vbInformation);
  usada.factura_unidad(vb::Currency(), hoy_, "CV");
  EXPECT_EQ(usada.factura, 9003);

  EXPECT_EQ(valor("SELECT string_agg(concat_ws('|', tipovta, numinv2, factura, status, fechafac), ' / '"
                  " ORDER BY numinv2) FROM v_pedido"),
            "U|501|9003|F|2019-03-15 10:30:00 / N|1001|9002|F|2019-03-15 10:30:00");
  EXPECT_EQ(valor("SELECT estado FROM v_unidad WHERE numinv2 = 1001"), "F");
  EXPECT_EQ(valor("SELECT estado FROM v_usadas WHERE numinv2 = 501"), "F");
  EXPECT_EQ(valor("SELECT string_agg(concat_ws('|', factura, localida, tipovta, numinv1, numinv2, serie, fecha, status,"
                  " entregado, foliofiscal, numplan), ' / ' ORDER BY factura) FROM v_fact_f WHERE factura > 9001"),
            "9002|1|N|1|1001|LEO|2019-03-15|F|N|LEO-9002|1001 / 9003|1|U|2|501|LEO|2019-03-15|F|N|LEO-9003|1002");

  // A unit without an order, and a unit already invoiced: number 0, and nothing written.
  unidad({.numinv2 = 1003, .numserie = "3KPA24AD5SE101003", .estado = "R"});
  v_pedido sinPedido = de({"N", 1, 1003});
  sinPedido.factura = 55;
  driver_.expectBox("La Unidad N-1/1003 no tiene Pedido. No se puede Facturar", forms::vbCritical);
  sinPedido.factura_unidad(vb::Currency(), hoy_, "CV");
  EXPECT_EQ(sinPedido.factura, 55);

  ASSERT_TRUE(nueva.trae_pedido());
  driver_.expectBox("La Unidad ya está Facturada con la Factura Num. 9002", forms::vbCritical);
  nueva.factura_unidad(vb::Currency(), hoy_, "CV");

  EXPECT_EQ(nueva.factura, 9002);

  EXPECT_EQ(valor("SELECT count(*) FROM v_fact_f"), "3");
  EXPECT_EQ(valor("SELECT estado FROM v_unidad WHERE numinv2 = 1003"), "R");
  EXPECT_EQ(valor("SELECT factura FROM v_pedido WHERE numinv2 = 1001"), "9002");

  // A later save of the refused record keeps the order's invoice.
  guarda(nueva);
  EXPECT_EQ(valor("SELECT factura || '|' || status FROM v_pedido WHERE numinv2 = 1001"), "9002|F");
}

// While the unit's invoice is active its order can be neither closed nor deleted, nor the unit
// invoiced again: the unit stays invoiced and the invoice's reprint keeps its customer and
// amounts. The invoice is found by the unit's key however the order reads: at "P" with no number,
// still naming an earlier invoice since cancelled, or invoiced with it. Once the invoice is
// cancelled, the order closes and goes.
TEST_F(OperacionesPedido, TheDesksCloseDeleteAndInvoicingRefuseAUnitWhileItsInvoiceIsActive) {
  sucursal({});
  unidad({.estado = "F"});
  unidad({.tipovta = "U", .numinv1 = 2, .numinv2 = 501, .numserie = "3VWFE21C04M000501", .estado = "F"});
  factura({.factura = 8001, .fecha = "2019-02-01", .status = "C", .foliofiscal = "LEO-8001", .fechacan = "2019-02-05"});
  factura({.factura = 9002, .fecha = "2019-03-15", .foliofiscal = "LEO-9002"});
  factura({.factura = 9003, .tipovta = "U", .numinv1 = 2, .numinv2 = 501, .fecha = "2019-03-15",
           .foliofiscal = "LEO-9003", .numplan = 1002});
  const std::string ordenes =
      "SELECT string_agg(concat_ws('|', tipovta, numinv2, factura, status, statuspe), ' ' ORDER BY numinv2)"
      "  FROM v_pedido";
  const std::string facturas = "SELECT string_agg(factura || status, ' ' ORDER BY factura) FROM v_fact_f";

  struct Caso {
    const char* orden;
    PedidoUnidad nueva;
    PedidoUnidad usada;
  } casos[] = {
      {"not saying so", {.factura = 8001, .status = "C"},
       {.tipovta = "U", .numinv1 = 2, .numinv2 = 501, .pedido = 1002, .status = "P"}},
      {"invoiced", {.factura = 9002, .status = "F"},
       {.tipovta = "U", .numinv1 = 2, .numinv2 = 501, .pedido = 1002, .factura = 9003, .status = "F"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.orden);
    exec("DELETE FROM v_pedido");
    pedido(c.nueva);
    pedido(c.usada);
    const std::string antes = valor(ordenes);
    for (const auto& [clave, numero] : {std::pair{ClaveUnidad{"N", 1, 1001}, "9002"},
                                        std::pair{ClaveUnidad{"U", 2, 501}, "9003"}}) {
      SCOPED_TRACE(clave.tipovta);
      v_pedido p = de(clave);
      ASSERT_TRUE(p.trae_pedido());
      rehusan(p, numero);
    }
    EXPECT_EQ(valor(ordenes), antes);
    EXPECT_EQ(valor(facturas), "8001C 9002F 9003F");
    EXPECT_EQ(valor("SELECT estado FROM v_unidad"), "F");
    EXPECT_EQ(valor("SELECT estado FROM v_usadas"), "F");
    EXPECT_EQ(forms::ScreenMousePointer(), forms::vbDefault);
  }

  // The new unit's invoice cancelled: its order closes, and then goes.
  v_pedido nueva = de({"N", 1, 1001});
  ASSERT_TRUE(nueva.trae_pedido());
  nueva.FecNota = fecha(20, 3, 2019);
  driver_.expectBox("Proceso Aplicado...", forms::vbInformation);
  nueva.cancela_factura_unidad("S", "GTEVTAS", "VENTAS1", vb::Currency(), vb::Currency(), 0);
  nueva.cierra_pedido();
  EXPECT_EQ(valor("SELECT estado FROM v_unidad"), "P");
  EXPECT_EQ(valor("SELECT statuspe FROM v_pedido WHERE numinv2 = 1001"), "C");
  nueva.elimina_pedido();
  EXPECT_FALSE(nueva.trae_pedido());
  EXPECT_EQ(valor(ordenes), "U|501|9003|F|A");
}

// The billing module's sequence on one record: the order loaded at "P", invoiced, and the same
// record saved, which still holds the order's old status and invoice date. The order stays
// invoiced with its invoice's number and date, and the unit's one active invoice still refuses
// the close, the delete and a second invoicing; new and used unit alike.
TEST_F(OperacionesPedido, ASaveAfterTheInvoicingKeepsTheOrderInvoicedAndItsInvoiceGuarded) {
  cadaUnidadFacturada([this](v_pedido& p, const std::string& numero, const std::string& deLaUnidad) {
    p.cliente = "MARIA JOSE HERNANDEZ RUIZ";
    guarda(p);

    const std::string orden =
        "SELECT concat_ws('|', status, factura, fechafac, statuspe, cliente) FROM v_pedido" + deLaUnidad;
    EXPECT_EQ(valor(orden), "F|" + numero + "|2019-03-15 10:30:00|A|MARIA JOSE HERNANDEZ RUIZ");
    rehusan(p, numero);
    EXPECT_EQ(valor(orden), "F|" + numero + "|2019-03-15 10:30:00|A|MARIA JOSE HERNANDEZ RUIZ");
    EXPECT_EQ(valor("SELECT string_agg(factura || '|' || status, ' ') FROM v_fact_f" + deLaUnidad), numero + "|F");
  });
  EXPECT_EQ(valor("SELECT estado FROM v_unidad"), "F");
  EXPECT_EQ(valor("SELECT estado FROM v_usadas"), "F");
}

// Another desk holds the unit's order in a transaction of its own while this desk saves the record
// it loaded before: the save waits for that desk and then writes over the order as that desk
// committed it. Whether that desk invoices the order this desk loaded at "P", or writes the order
// this desk found missing already invoiced (as the billing module writes it), the one order stays
// invoiced with that desk's invoice and takes the rest of the record, and the unit's invoice still
// refuses the close, the delete and a second invoicing.
TEST_F(OperacionesPedido, ASaveWaitingOnAnotherDeskKeepsTheOrderThatDeskInvoiced) {
  sucursal({});
  unidad({.estado = "P"});
  struct Caso {
    const char* otraMesa;
    std::optional<PedidoUnidad> cargada;  // the order this desk loads, when there is one
    std::function<void(db::Connection&)> hace;
    const char* numero;
  } casos[] = {
      {"invoices the order", PedidoUnidad{.status = "P"},
       [](db::Connection& cn) { EXPECT_EQ(facturaEn(cn, {"N", 1, 1001}), "|9001"); }, "9001"},
      {"writes the order invoiced", std::nullopt,
       [](db::Connection& cn) {
         zen::testing::inserta(cn, PedidoUnidad{.factura = 9002, .status = "F"});
         cn.execute("UPDATE v_pedido SET fechafac = '2019-03-15 10:30'");
         zen::testing::inserta(cn, FacturaUnidad{.factura = 9002, .fecha = "2019-03-15", .foliofiscal = "LEO-9002"});
       },
       "9002"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.otraMesa);
    exec("DELETE FROM v_pedido; DELETE FROM v_fact_f");
    if (c.cargada) pedido(*c.cargada);
    v_pedido p = de({"N", 1, 1001});
    ASSERT_EQ(p.trae_pedido(), c.cargada.has_value());
    p.cliente = "MARIA JOSE HERNANDEZ RUIZ";

    db::Connection otra;
    otra.openConnInfo(database_.conninfo());
    otra.beginTrans();
    c.hace(otra);
    std::thread confirma = zen::testing::confirmaAlEsperar(otra, database_.conninfo());
    EXPECT_NO_THROW(guarda(p));
    confirma.join();

    EXPECT_EQ(valor("SELECT string_agg(concat_ws('|', status, factura, fechafac, cliente), ' ') FROM v_pedido"),
              "F|" + std::string(c.numero) + "|2019-03-15 10:30:00|MARIA JOSE HERNANDEZ RUIZ");
    rehusan(p, c.numero);
  }
}

// A save never moves an order into or out of "F": a record sending "F" over an order that is not
// invoiced (or over no order yet), or anything over an invoiced order, leaves the order's status,
// invoice number and invoice date as they stand and writes the rest; between other statuses the
// record's are taken. New and used unit alike.
TEST_F(OperacionesPedido, ASaveNeverMovesAnOrderIntoOrOutOfInvoiced) {
  struct Orden {
    const char* status;
    std::int32_t factura;
    const char* fechafac;
  };
  struct Caso {
    const char* caso;
    std::optional<Orden> guardada;
    const char* status;  // what the record sends, with the invoice number, dated the 12th
    std::int32_t factura;
    const char* queda;   // status|invoice|invoice date of the order
  } casos[] = {
      {"an order not invoiced, sent invoiced", Orden{"P", 0, "2019-03-01"}, "F", 9100, "P|0|2019-03-01"},
      {"the same, in lower case", Orden{"P", 0, "2019-03-01"}, "f", 9100, "P|0|2019-03-01"},
      {"a cancelled order, sent invoiced", Orden{"C", 9002, "2019-03-10"}, "F", 9002, "C|9002|2019-03-10"},
      {"an invoiced order, sent cancelled", Orden{"F", 9002, "2019-03-10"}, "C", 9002, "F|9002|2019-03-10"},
      {"an invoiced order, sent another invoice", Orden{"F", 9005, "2019-03-10"}, "F", 9002, "F|9005|2019-03-10"},
      {"no order yet, sent invoiced", std::nullopt, "F", 9100, "|0|today"},
      {"neither invoiced", Orden{"P", 0, "2019-03-01"}, "C", 8001, "C|8001|2019-03-12"},
  };
  for (const ClaveUnidad& clave : {ClaveUnidad{"N", 1, 1001}, ClaveUnidad{"U", 2, 501}}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(clave.tipovta + std::string(": ") + c.caso);
      exec("DELETE FROM v_pedido");
      if (c.guardada) {
        pedido({.tipovta = clave.tipovta, .numinv1 = clave.numinv1, .numinv2 = clave.numinv2,
                .factura = c.guardada->factura, .status = c.guardada->status});
        exec("UPDATE v_pedido SET fechafac = '" + std::string(c.guardada->fechafac) + "'");
      }
      v_pedido p = de(clave);
      EXPECT_EQ(p.trae_pedido(), c.guardada.has_value());
      p.Status = c.status;
      p.factura = c.factura;
      p.fechafac = fecha(12, 3, 2019);
      p.cliente = "MARIA JOSE HERNANDEZ RUIZ";
      guarda(p);
      EXPECT_EQ(valor("SELECT concat_ws('|', status, factura, CASE WHEN fechafac = current_date THEN 'today'"
                      " ELSE fechafac::date::text END, cliente) FROM v_pedido"),
                std::string(c.queda) + "|MARIA JOSE HERNANDEZ RUIZ");
    }
  }
}

// The billing module's sequence around a cancellation: a record loaded while the order is
// invoiced, the invoice cancelled, and that record saved. The order stays cancelled with the
// cancelled invoice's number and date, and a second cancellation from the same record is refused
// and keeps the first one's date and authoriser. The unit is invoiced again, and the old record,
// saved once more, leaves the new invoice in place. New and used unit alike.
TEST_F(OperacionesPedido, ASaveAfterTheCancellationKeepsTheOrderCancelledAndASecondCancellationChangesNothing) {
  cadaUnidadFacturada([this](v_pedido& p, const std::string& numero, const std::string& deLaUnidad) {
    v_pedido anterior = de({p.TIPOVTA, p.NumInv1, p.NumInv2});
    ASSERT_TRUE(anterior.trae_pedido());
    p.FecNota = fecha(20, 3, 2019);
    driver_.expectBox("Proceso Aplicado...", forms::vbInformation);
    p.cancela_factura_unidad("S", "GTEVTAS", "VENTAS1", vb::Currency(), vb::Currency(), 0);

    const std::string orden = "SELECT concat_ws('|', status, factura, fechafac, cliente) FROM v_pedido" + deLaUnidad;
    const std::string facturas =
        "SELECT string_agg(concat_ws('|', factura, status, coalesce(fechacan::text, ''), autorizo), ' '"
        " ORDER BY factura) FROM v_fact_f" + deLaUnidad;
    anterior.cliente = "MARIA JOSE HERNANDEZ RUIZ";
    guarda(anterior);
    EXPECT_EQ(valor(orden), "C|" + numero + "|2019-03-15 10:30:00|MARIA JOSE HERNANDEZ RUIZ");

    anterior.FecNota = fecha(22, 3, 2019);
    driver_.expectBox("La Factura Num. " + numero + " ya está Cancelada", forms::vbInformation);
    anterior.cancela_factura_unidad("S", "GERENTE2", "VENTAS1", vb::Currency(), vb::Currency(), 0);
    EXPECT_EQ(valor(orden), "C|" + numero + "|2019-03-15 10:30:00|MARIA JOSE HERNANDEZ RUIZ");
    EXPECT_EQ(valor(facturas), numero + "|C|2019-03-20|GTEVTAS");

    driver_.answer(forms::vbOK);
    p.factura_unidad(vb::Currency(), *vb::Date::fromParts(2019, 3, 25, 9, 0), "CV");
    const std::string nuevo = std::to_string(p.factura);
    guarda(anterior);
    EXPECT_EQ(valor(orden), "F|" + nuevo + "|2019-03-25 09:00:00|MARIA JOSE HERNANDEZ RUIZ");
    EXPECT_EQ(valor(facturas), numero + "|C|2019-03-20|GTEVTAS " + nuevo + "|F||");
  });
}

// Another desk cancels the unit's invoice while this desk, holding a record loaded while the order
// was invoiced, saves it or cancels the invoice too: this desk waits for the other's cancellation,
// and then its save keeps the order cancelled, and its cancellation is refused and keeps the other
// desk's date and authoriser.
TEST_F(OperacionesPedido, WhileAnotherDeskCancelsTheInvoiceThisDesksSaveAndCancellationWaitAndKeepIt) {
  unidad({.estado = "F"});
  struct Caso {
    const char* accion;
    std::function<void(v_pedido&)> hace;
  } casos[] = {
      {"save", [](v_pedido& p) { guarda(p); }},
      {"cancel",
       [this](v_pedido& p) {
         driver_.expectBox("La Factura Num. 9002 ya está Cancelada", forms::vbInformation);
         p.cancela_factura_unidad("S", "GERENTE2", "VENTAS1", vb::Currency(), vb::Currency(), 0);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.accion);
    exec("DELETE FROM v_pedido; DELETE FROM v_fact_f");
    pedido({.factura = 9002, .status = "F"});
    exec("UPDATE v_pedido SET fechafac = '2019-03-15 10:30'");
    factura({.factura = 9002, .fecha = "2019-03-15", .foliofiscal = "LEO-9002"});
    v_pedido p = de({"N", 1, 1001});
    ASSERT_TRUE(p.trae_pedido());
    p.FecNota = fecha(22, 3, 2019);
    p.cliente = "MARIA JOSE HERNANDEZ RUIZ";

    db::Connection otra;
    otra.openConnInfo(database_.conninfo());
    otra.beginTrans();
    EXPECT_EQ(cancelaEn(otra, {"N", 1, 1001}, 9002, fecha(20, 3, 2019), "GTEVTAS"), "");
    std::thread confirma = zen::testing::confirmaAlEsperar(otra, database_.conninfo());
    c.hace(p);
    confirma.join();

    EXPECT_EQ(valor("SELECT concat_ws('|', p.status, p.factura, p.fechafac, f.status, f.fechacan, f.autorizo)"
                    "  FROM v_pedido p JOIN v_fact_f f USING (tipovta, numinv1, numinv2)"),
              "C|9002|2019-03-15 10:30:00|C|2019-03-20|GTEVTAS");
  }
}

// Two desks invoicing the units of one branch at the same time, where every other number past the
// sequence is taken at the branch (invoices loaded with numbers of their own), so that each
// invoicing looks for a free number: every invoicing goes through, each with a number of its own.
TEST_F(OperacionesPedido, TwoDesksInvoicingAtOneBranchAtOnceEachGetANumberOfTheirOwn) {
  constexpr int kPorMesa = 60;
  exec("INSERT INTO v_pedido (tipovta, numinv1, numinv2, pedido, localida)"
       "  SELECT 'N', 1, 2000 + g, 2000 + g, 1 FROM generate_series(1, " + std::to_string(2 * kPorMesa) + ") g;"
       "INSERT INTO v_fact_f (factura, localida, tipovta, numinv1, numinv2)"
       "  SELECT 9001 + 2 * g, 1, 'N', 9, g FROM generate_series(0, " + std::to_string(4 * kPorMesa) + ") g");
  std::vector<std::string> devueltos[2];
  const auto mesa = [&](int m) {
    db::Connection cn;
    cn.openConnInfo(database_.conninfo());
    for (int i = 0; i < kPorMesa; ++i) {
      try {
        devueltos[m].push_back(facturaEn(cn, {"N", 1, 2001 + 2 * i + m}));
      } catch (const db::Error& e) {
        devueltos[m].push_back(e.description());
      }
    }
  };
  std::thread una(mesa, 0);
  std::thread otra(mesa, 1);
  una.join();
  otra.join();
  for (const auto& devuelto : devueltos)
    for (const std::string& d : devuelto) EXPECT_TRUE(d.starts_with("|")) << d;
  EXPECT_EQ(valor("SELECT count(DISTINCT factura) FROM v_fact_f WHERE numinv1 = 1"), std::to_string(2 * kPorMesa));
  EXPECT_EQ(valor("SELECT count(*) FROM v_pedido p JOIN v_fact_f f USING (factura, localida, tipovta, numinv1, numinv2)"
                  " WHERE p.status = 'F'"),
            std::to_string(2 * kPorMesa));
}

TEST_F(OperacionesPedido, TheCancellationSendsItsFiftyEightValuesAndTheInOutMessageEachInItsKind) {
  grabadora("v_cancela_factura_unidad", kCancela(), "a59 := '';");
  v_pedido p;
  llena(p, kCancela());
  driver_.expectBox("Proceso Aplicado...", forms::vbInformation);
  // emite, autorizo, elaboro: the authoriser goes at 10, after the one who drew it up at 9.
  p.cancela_factura_unidad(texto(1), texto(10), texto(9), moneda(24), moneda(50), int32(56));
  comprueba(kCancela());
  EXPECT_TRUE(driver_.pointerHistory().empty());
}

TEST_F(OperacionesPedido, TheCancellationShowsAMessageReturnedInPlaceOfItsNotice) {
  struct Caso {
    const char* respuesta;
    const char* caja;
  } casos[] = {
      {"a59 := '';", "Proceso Aplicado..."},
      {"a59 := '     ';", "Proceso Aplicado..."},
      {"a59 := NULL;", "Proceso Aplicado..."},
      {"a59 := '  La factura ya fue timbrada  ';", "  La factura ya fue timbrada  "},
  };
  for (const Caso& c : casos) {
    grabadora("v_cancela_factura_unidad", kCancela(), c.respuesta);
    v_pedido p;
    driver_.expectBox(c.caja, forms::vbInformation);
    p.cancela_factura_unidad("S", "GTEVTAS", "VENTAS1", vb::Currency(), vb::Currency(), 0);
  }
  EXPECT_EQ(driver_.boxes().size(), 4u);
}

// The cancellation finds the unit's active invoice by the unit's key, however the order reads
// (invoiced with it, or at "P" with no number): another number is refused; the invoice's own
// number cancels the invoice and the order, once; a second cancellation is refused and keeps the
// first one's date and authoriser. A unit that has no invoice, or no order, is refused.
TEST_F(OperacionesPedido, TheDesksCancellationCancelsOnlyTheUnitsActiveInvoiceOnce) {
  unidad({.estado = "F"});
  const std::string estado = "SELECT concat_ws('|', p.status, f.status, coalesce(f.fechacan::text, ''), f.autorizo)"
                             "  FROM v_pedido p JOIN v_fact_f f USING (tipovta, numinv1, numinv2)";
  const PedidoUnidad ordenes[] = {{.factura = 9002, .status = "F"}, {.status = "P"}};
  for (const PedidoUnidad& orden : ordenes) {
    SCOPED_TRACE(orden.status);
    exec("DELETE FROM v_pedido; DELETE FROM v_fact_f");
    pedido(orden);
    factura({.factura = 9002, .fecha = "2019-03-15", .foliofiscal = "LEO-9002"});
    v_pedido p = de({"N", 1, 1001});
    ASSERT_TRUE(p.trae_pedido());
    p.FecNota = fecha(20, 3, 2019);

    p.factura = 9100;
    driver_.expectBox("La Factura Num. 9100 no es la de la Unidad. No se puede Cancelar", forms::vbInformation);
    p.cancela_factura_unidad("S", "GTEVTAS", "VENTAS1", vb::Currency(), vb::Currency(), 0);
    EXPECT_EQ(valor(estado), orden.status + "|F||");

    p.factura = 9002;
    driver_.expectBox("Proceso Aplicado...", forms::vbInformation);
    p.cancela_factura_unidad("S", "GTEVTAS", "VENTAS1", vb::Currency(), vb::Currency(), 0);
    EXPECT_EQ(valor(estado), "C|C|2019-03-20|GTEVTAS");

    p.FecNota = fecha(22, 3, 2019);
    driver_.expectBox("La Factura Num. 9002 ya está Cancelada", forms::vbInformation);
    p.cancela_factura_unidad("S", "GERENTE2", "VENTAS1", vb::Currency(), vb::Currency(), 0);
    EXPECT_EQ(valor(estado), "C|C|2019-03-20|GTEVTAS");
  }

  exec("DELETE FROM v_pedido; DELETE FROM v_fact_f");
  pedido({.status = "P"});
  v_pedido sinFactura = de({"N", 1, 1001});
  ASSERT_TRUE(sinFactura.trae_pedido());
  sinFactura.factura = 9002;
  driver_.expectBox("La Unidad N-1/1001 no tiene Factura Activa. No se puede Cancelar la Factura",
                    forms::vbInformation);
  sinFactura.cancela_factura_unidad("S", "GTEVTAS", "VENTAS1", vb::Currency(), vb::Currency(), 0);
  EXPECT_EQ(valor("SELECT status FROM v_pedido"), "P");

  v_pedido sinPedido = de({"N", 1, 1003});
  driver_.expectBox("La Unidad N-1/1003 no tiene Pedido. No se puede Cancelar la Factura", forms::vbInformation);
  sinPedido.cancela_factura_unidad("S", "GTEVTAS", "VENTAS1", vb::Currency(), vb::Currency(), 0);
}

TEST_F(OperacionesPedido, CloseUpdateAndDeleteSendTheUnitKeyAndOnlyTheDeleteShowsTheHourglass) {
  struct Caso {
    const char* procedimiento;
    void (v_pedido::*operacion)();
    std::vector<int> punteros;
  } casos[] = {
      {"v_cierra_pedido_unidad", &v_pedido::cierra_pedido, {}},
      {"v_actualiza_pedido", &v_pedido::actualiza_pedido, {}},
      {"v_elimina_pedido", &v_pedido::elimina_pedido, {forms::vbHourglass, forms::vbDefault}},
  };
  int llamada = 0;
  for (const Caso& c : casos) {
    grabadora(c.procedimiento, kClave());
    v_pedido p;
    llena(p, kClave());
    const auto antes = static_cast<std::ptrdiff_t>(driver_.pointerHistory().size());
    (p.*c.operacion)();
    comprueba(kClave(), ++llamada);
    const std::vector<int>& punteros = driver_.pointerHistory();
    EXPECT_EQ(std::vector<int>(punteros.begin() + antes, punteros.end()), c.punteros) << c.procedimiento;
  }
}

TEST_F(OperacionesPedido, AFailedDeleteReachesTheCallerWithTheDefaultPointerBack) {
  grabadora("v_elimina_pedido", kClave(), "RAISE EXCEPTION 'pedido bloqueado';");
  v_pedido p = de({"N", 1, 1001});
  EXPECT_THROW(p.elimina_pedido(), db::Error);
  EXPECT_EQ(driver_.pointerHistory(), (std::vector<int>{forms::vbHourglass, forms::vbDefault}));
  EXPECT_EQ(forms::ScreenMousePointer(), forms::vbDefault);
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(OperacionesPedido, TheDesksCloseMarksTheUnitsUpdateReopensTheOrderAndDeleteRemovesIt) {
  unidad({.estado = "Z"});
  unidad({.tipovta = "U", .numinv1 = 2, .numinv2 = 501, .numserie = "3VWFE21C04M000501", .estado = "Z"});
  unidad({.numinv2 = 1002, .numserie = "3KPA24AD5SE101002", .estado = "R"});
  pedido({});
  pedido({.tipovta = "U", .numinv1 = 2, .numinv2 = 501, .pedido = 1002});
  v_pedido nueva = de({"N", 1, 1001});
  v_pedido usada = de({"U", 2, 501});
  v_pedido sinPedido = de({"N", 1, 1002});

  for (v_pedido* p : {&nueva, &usada, &sinPedido}) p->cierra_pedido();
  EXPECT_EQ(valor("SELECT string_agg(concat_ws('|', tipovta, numinv2, statuspe), ' ' ORDER BY numinv2) FROM v_pedido"),
            "U|501|C N|1001|C");
  EXPECT_EQ(valor("SELECT string_agg(concat_ws('|', numinv2, estado), ' ' ORDER BY numinv2) FROM v_unidad"),
            "1001|P 1002|R");
  EXPECT_EQ(valor("SELECT estado FROM v_usadas WHERE numinv2 = 501"), "P");

  nueva.actualiza_pedido();
  sinPedido.actualiza_pedido();
  EXPECT_EQ(valor("SELECT string_agg(concat_ws('|', tipovta, numinv2, statuspe), ' ' ORDER BY numinv2) FROM v_pedido"),
            "U|501|C N|1001|A");
  EXPECT_EQ(valor("SELECT estado FROM v_unidad WHERE numinv2 = 1001"), "P");

  nueva.elimina_pedido();
  EXPECT_FALSE(nueva.trae_pedido());
  EXPECT_TRUE(usada.trae_pedido());
  EXPECT_EQ(driver_.pointerHistory(), (std::vector<int>{forms::vbHourglass, forms::vbDefault}));
}

TEST_F(OperacionesPedido, CallsInsideACallersTransactionJoinItAndARollbackLeavesNothing) {
  sucursal({});
  unidad({.estado = "P"});
  pedido({});
  v_pedido p = de({"N", 1, 1001});
  ASSERT_TRUE(p.trae_pedido());

  Publico::vg_Conexion->beginTrans();
  driver_.expectBox("Se Asignó la Factura Num. 9001", forms::vbInformation);
  p.factura_unidad(vb::Currency(), hoy_, "CV");
  p.cliente = "MARIA JOSE HERNANDEZ RUIZ";
  guarda(p);
  // Written in the caller's transaction: another session sees none of it yet.
  EXPECT_EQ(valor("SELECT count(*) FROM v_fact_f"), "0");
  EXPECT_EQ(valor("SELECT concat_ws('|', factura, status, statuspe, cliente) FROM v_pedido"), "0||A|JUAN PEREZ LOPEZ");
  Publico::vg_Conexion->rollbackTrans();

  EXPECT_EQ(valor("SELECT count(*) FROM v_fact_f"), "0");
  EXPECT_EQ(valor("SELECT concat_ws('|', factura, status, statuspe, cliente) FROM v_pedido"), "0||A|JUAN PEREZ LOPEZ");
  EXPECT_EQ(valor("SELECT estado FROM v_unidad"), "P");
}

TEST_F(OperacionesPedido, OrdersAndTheInvoicesOfABranchAreFoundByTheirKeys) {
  exec("INSERT INTO v_pedido (tipovta, numinv1, numinv2, pedido)"
       "  SELECT CASE WHEN g % 3 = 0 THEN 'U' ELSE 'N' END, g % 7, g, g FROM generate_series(1, 30000) g;"
       "INSERT INTO v_fact_f (factura, localida, tipovta, numinv1, numinv2)"
       "  SELECT g, g % 5, 'N', g % 7, g FROM generate_series(1, 30000) g;"
       "ANALYZE v_pedido; ANALYZE v_fact_f;");
  // The order of a unit, as its load and the procedures read it.
  const std::string pedido = valor("EXPLAIN SELECT * FROM v_pedido WHERE numinv2 = 12345 AND numinv1 = 4 AND tipovta = 'N'");
  EXPECT_NE(pedido.find("Index Scan using v_pedido_pkey"), std::string::npos) << pedido;
  // A number the branch already holds, as the invoicing passes it over.
  const std::string factura_ = valor("EXPLAIN SELECT 1 FROM v_fact_f WHERE factura = 9002 AND localida = 1");
  EXPECT_NE(factura_.find("v_fact_f_pkey"), std::string::npos) << factura_;
}
}  // namespace
