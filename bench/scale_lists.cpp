// The lists and searches of the desk on the large database of bench/make-scale, each run through
// the program's own code: the records' list methods and the windows themselves (opened on a
// headless desktop, their fields filled and their buttons clicked as a person does), signed in as
// the demo users. For each: the rows it lists, the median and the 95th percentile of its wall time
// over repeated runs, and the tables of more than 50,000 rows its statements read sequentially.
//
// The plans come from auto_explain on the benchmark's own session: once the times are taken, each
// case runs once more with every statement's plan (those inside the procedures too) sent back to
// the session as a notice, which this program collects. Nothing of it is a server setting: the
// module is loaded by this session only.
//
//   scale_lists [--repetitions=N] [--filter=TEXT] [--plans]     (run by bench/run --scale)
//
// --plans prints each case's plans and the boxes its windows showed (a case that lists nothing
// may have been stopped by a message).
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/ventanas.h"
#include "bench/escala.h"
#include "catalogs/frm_ver_unidad.h"
#include "catalogs/frm_ver_usadas.h"
#include "core/frm_admon_zentrolia.h"
#include "core/g_empresas.h"
#include "core/login_state.h"
#include "core/sql_utils.h"
#include "customers/a_client.h"
#include "customers/frm_busca_cliente.h"
#include "delivery/frm_lista_facturas_unidades.h"
#include "inventory/v_unidad.h"
#include "plan/frm_cat_plan.h"
#include "platform/db/connection.h"
#include "platform/db/internal.h"
#include "platform/forms/forms.h"
#include "platform/forms/headless.h"
#include "platform/forms/user.h"
#include "platform/vb/strings.h"
#include "prospects/v_agenda.h"
#include "prospects/v_procesoprospeccion.h"
#include "prospects/v_prospecto.h"
#include "quotes/v_cotiza_e.h"
#include "review/lista_autorizacion.h"

namespace {

using bench::escala::cn;
using bench::escala::columna;
using bench::escala::entra;
using bench::escala::valor;
using bench::escala::percentil;

vb::Date hoy() { return Publico::vg_FechaServidor.dateOnly(); }
vb::Date haceDias(int dias) { return vb::Date::fromSerial(hoy().serial() - dias); }

// ---- The cases.

struct Caso {
  std::string nombre;
  std::function<void()> prepara;  // signs in, opens the window, fills the filters (not timed)
  std::function<int()> corre;     // the search, once: answers the rows listed
  std::function<void()> antes{};  // before each run (not timed)
};

int filas(const std::shared_ptr<forms::XArray>& a) { return a->UpperBound(1) + 1; }

// "Control de Documentos" (the administrator's): the plans whose customer's name holds `texto`,
// of new or used units.
Caso controlDocumentos(std::string nombre, bool usada, std::string texto) {
  return {std::move(nombre),
          [usada, texto] {
            entra("scale_lists", "GTEVTAS");
            forms::get<frm_Admon_Zentrolia>().Show();
            auto& w = forms::instance<frm_Admon_Zentrolia>();
            forms::user::click(w.opt_Tipuni[usada ? 1 : 0]);
            forms::user::click(w.opt_Criterio[1]);
            w.txt_cliente.Text(texto);
          },
          [] {
            auto& w = forms::instance<frm_Admon_Zentrolia>();
            forms::user::click(w.cmd_buscar);
            return w.listOperaciones.rowCount();
          }};
}

// "Lista de Facturas de Unidades" of `usuario` as `actor` (1 advisor, 2 administrator): state item
// `estado` (0 not delivered, 1 delivered, 2 cancelled, 3 in delivery), branch `sucursal`, the
// salesperson item `vendedor` (-1: as the window leaves it), `dias` back from today, and the
// typed text.
Caso listaFacturas(std::string nombre, std::string usuario, std::int32_t actor, int estado, int sucursal, int vendedor,
                   int dias, std::string texto) {
  return {std::move(nombre),
          [=] {
            entra("scale_lists", usuario);
            auto& w = forms::instance<frm_lista_facturas_unidades>();
            if (w.Visible()) w.Unload();
            w.vm_Actor = actor;
            forms::get<frm_lista_facturas_unidades>().Show();
            forms::user::choose(w.cbo_tipouni, estado);
            for (int i = 0; i < w.cbo_localidad.ListCount(); ++i)
              if (w.cbo_localidad.ItemData(i) == sucursal) forms::user::choose(w.cbo_localidad, i);
            if (vendedor >= 0) forms::user::choose(w.cbo_vendedor, vendedor);
            w.txt_fecha[0].Value(vb::Variant(haceDias(dias)));
            w.txt_fecha[1].Value(vb::Variant(hoy()));
            w.txt_cliente.Text(texto);
          },
          [] {
            auto& w = forms::instance<frm_lista_facturas_unidades>();
            forms::user::click(w.cmd_buscar);
            return w.listFacturas.rowCount();
          }};
}

// The unit pickers ("NUEVO" or used units of frm_ver_unidad, by serial or by description; the
// used units for sale of frm_ver_usadas): the text typed and Enter.
template <class Ventana>
Caso unidades(std::string nombre, std::string tipo, bool porSerie, std::string texto) {
  return {std::move(nombre),
          [tipo, porSerie] {
            entra("scale_lists", "GTEVTAS");
            auto& w = forms::instance<Ventana>();
            if constexpr (requires { w.vTipUni; }) w.vTipUni = tipo;
            w.Show();
            if constexpr (requires { w.opt_opcion; }) forms::user::click(w.opt_opcion[porSerie ? 0 : 1]);
          },
          [texto] {
            auto& w = forms::instance<Ventana>();
            w.txt_catalogos.Text(texto);
            forms::user::type(w.txt_catalogos, "\r");
            return w.lst_unidad.rowCount();
          }};
}

// A manager's approval list (sales or credit), its pending plans of new or used units.
template <class Lista>
Caso aprobaciones(std::string nombre, std::string status, bool usadas) {
  return {std::move(nombre),
          [usadas] {
            entra("scale_lists", "GTEVTAS");
            forms::get<Lista>().Show();
            auto& w = forms::instance<Lista>();
            forms::user::choose(w.cmb_catalogo, usadas ? 1 : 0);
          },
          [status] {
            auto& w = forms::instance<Lista>();
            w.Llena_Planes(status);
            return w.TDBList1.rowCount();
          }};
}

// The plan editor as the main menu opens it for salesperson `usuario`; with `prospecto` (one of
// his prospects' names), a new cash plan for that prospect being captured (the customer's page).
frm_cat_plan& editor(const std::string& usuario, const std::string& prospecto = {}) {
  entra("scale_lists", usuario);
  auto& w = forms::instance<frm_cat_plan>();
  if (w.Visible()) w.Unload();
  w.bAgente = true;
  w.Administra = false;
  w.Show();
  if (!prospecto.empty()) {
    w.cmb_Prospecto.Text(prospecto);
    forms::user::type(w.cmb_Prospecto, "\r");
    forms::user::choose(w.cmb_Prospecto, 0);
    forms::user::choose(w.cmb_movs[0], w.cmb_movs[0].find("1 - CONTADO"));
    forms::user::click(w.cmd_catalogos[0]);
  }
  return w;
}

// ---- Plans: auto_explain's notices on the bench's session.

std::vector<std::string> planes;
bool recogiendo = false;

void alAviso(void*, const PGresult* r) {
  if (!recogiendo) return;
  const char* texto = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
  if (texto && std::string_view(texto).find("Query Text:") != std::string_view::npos) planes.emplace_back(texto);
}

// Relations of more than 50,000 rows (by the planner's own count).
std::map<std::string, long> grandes() {
  std::map<std::string, long> t;
  db::Resultset rs = cn().openResultset(
      "SELECT relname::text, reltuples::bigint FROM pg_class WHERE relkind = 'r' AND reltuples > 50000"
      " AND relnamespace = 'public'::regnamespace");
  for (; !rs.eof(); rs.moveNext()) t[rs.value(0).toString()] = rs.value(1).toLong();
  return t;
}

// The large tables the collected plans read sequentially.
std::set<std::string> secuenciales(const std::map<std::string, long>& grandes) {
  static const std::regex seq(R"(Seq Scan on (\w+))");
  std::set<std::string> leidas;
  for (const std::string& p : planes)
    for (auto it = std::sregex_iterator(p.begin(), p.end(), seq); it != std::sregex_iterator(); ++it)
      if (grandes.count((*it)[1].str())) leidas.insert((*it)[1].str());
  return leidas;
}

}  // namespace

int main(int argc, char** argv) {
  const bench::escala::Opciones opciones = bench::escala::leeOpciones(argc, argv, "--plans");
  const int repeticiones = opciones.repeticiones;
  const std::string& filtro = opciones.filtro;
  const bool verPlanes = opciones.bandera;
  const char* conninfo = bench::escala::conexion("scale_lists");
  if (!conninfo) return 2;

  auto escritorio = std::make_unique<forms::HeadlessDesktop>();
  forms::HeadlessDesktop& desktop = *escritorio;
  forms::installDesktop(std::move(escritorio));
  app::RegistraVentanas();
  cn().openConnInfo(conninfo);
  PGconn* bare = db::detail::sessionOf(cn()).conn;

  // Realistic keys: the salesperson of the newest prospect, one of his prospects with processes and
  // quotations, a customer's exact names and taxpayer id, a unit's serial.
  const std::string agente = valor(
      "SELECT c_promotor FROM v_prospecto p JOIN v_agente a ON a.nume = p.c_promotor"
      " WHERE p.folio > 100000 AND a.status = 'A' ORDER BY p.folio DESC LIMIT 1");
  const auto vendedor = static_cast<std::int16_t>(std::stoi(agente));
  const std::int32_t prospecto = std::stoi(valor(
      "SELECT idprospecto FROM v_procesoprospeccion WHERE idprospecto > 100000 GROUP BY idprospecto"
      " HAVING count(*) > 1 ORDER BY idprospecto LIMIT 1"));
  const std::int32_t proceso =
      std::stoi(valor("SELECT max(idproceso) FROM v_procesoprospeccion WHERE idprospecto = " + std::to_string(prospecto)));
  const std::string cliente = valor("SELECT clave FROM a_client WHERE apepat <> '' ORDER BY clave DESC LIMIT 1");
  const std::string razon = valor("SELECT razon FROM a_client WHERE clave = '" + cliente + "'");
  const std::string nombre = valor("SELECT nombre FROM a_client WHERE clave = '" + cliente + "'");
  const std::string paterno = valor("SELECT apepat FROM a_client WHERE clave = '" + cliente + "'");
  const std::string materno = valor("SELECT apemat FROM a_client WHERE clave = '" + cliente + "'");
  const std::string rfc = valor("SELECT rfc FROM a_client WHERE clave = '" + cliente + "'");
  const std::string serie = valor("SELECT numserie FROM v_unidad ORDER BY numinv2 DESC LIMIT 1");
  // The receipt of a pending plan of the first branch (a plan's down payment is its own receipt).
  const std::int32_t plan = std::stoi(valor("SELECT max(numope) FROM v_zentrolia WHERE localida = 1 AND status = 'P'"));
  const std::string clavePlan = valor("SELECT clave FROM v_zentrolia WHERE numope = " + std::to_string(plan));

  std::vector<Caso> casos;
  // A record's list, as the sales manager.
  const auto agrega = [&](std::string n, std::function<int()> f) {
    casos.push_back({std::move(n), [] { entra("scale_lists", "GTEVTAS"); }, std::move(f)});
  };
  const std::string usuarioVendedor = "AGT" + std::to_string(vendedor - 100);
  const int sucursalVendedor = 1 + (vendedor - 100) % 50;
  const std::string suProspecto = valor("SELECT n_nombre FROM v_prospecto WHERE c_promotor = " + agente + " ORDER BY folio DESC LIMIT 1");

  // Plan administration ("Control de Documentos").
  casos.push_back(controlDocumentos("Control de Documentos, name 'GARCÍA LÓ' (new)", false, "GARCÍA LÓ"));
  casos.push_back(controlDocumentos("Control de Documentos, name 'PEÑA' (new)", false, "PEÑA"));
  casos.push_back(controlDocumentos("Control de Documentos, name 'O'FARRILL' (used)", true, "O'FARRILL"));
  casos.push_back(controlDocumentos("Control de Documentos, name 'MART' (used)", true, "MART"));

  // The plan editor's pickers, as the salesperson.
  casos.push_back({"Plan editor: prospect picker 'GARCÍA'", [usuarioVendedor] { editor(usuarioVendedor); },
                   [] {
                     auto& w = forms::instance<frm_cat_plan>();
                     w.cmb_Prospecto.Text("GARCÍA");
                     forms::user::type(w.cmb_Prospecto, "\r");
                     return w.cmb_Prospecto.ListCount();
                   }});
  casos.push_back({"Plan editor: customer picker 'GARCÍA LÓ'", [usuarioVendedor, suProspecto] { editor(usuarioVendedor, suProspecto); },
                   [] {
                     auto& w = forms::instance<frm_cat_plan>();
                     w.cmb_cliente.Text("GARCÍA LÓ");
                     forms::user::type(w.cmb_cliente, "\r");
                     return w.cmb_cliente.ListCount();
                   }});

  // The managers' approval lists.
  casos.push_back(aprobaciones<frm_autoriza_ventas>("Sales approval: pending, new units", "P", false));
  casos.push_back(aprobaciones<frm_autoriza_ventas>("Sales approval: pending, used units", "P", true));
  casos.push_back(aprobaciones<frm_autoriza_credito>("Credit approval: pending, new units", "V", false));
  casos.push_back(aprobaciones<frm_autoriza_credito>("Credit approval: approved, new units", "C", false));

  // Prospects.
  agrega("Prospects: search 'MAR' + 'HERN'", [] {
    v_prospecto p;
    return p.traeLike("MAR", "HERN", "", false) ? filas(p.Arreglo()) : 0;
  });
  agrega("Prospects: search surname 'GARCÍA' + 'PEÑA'", [] {
    v_prospecto p;
    return p.traeLike("", "GARCÍA", "PEÑA", false) ? filas(p.Arreglo()) : 0;
  });
  agrega("Prospects: the salesperson's 30 latest", [vendedor] {
    Publico::vg_Agente = vendedor;
    v_prospecto p;
    return p.traeLike("", "", "", true) ? filas(p.Arreglo()) : 0;
  });
  agrega("Prospects: the salesperson's by name 'LÓPEZ'", [vendedor] {
    Publico::vg_Agente = vendedor;
    v_prospecto p;
    return p.ConsultaProspectos("LÓPEZ") ? filas(p.Arreglo()) : 0;
  });
  agrega("Prospects: the exact-name check", [] {
    v_prospecto p;
    return p.ExisteProspecto("JUAN", "GARCÍA", "LÓPEZ") ? 1 : 0;
  });
  agrega("Prospects: the salesperson's agenda of the week", [vendedor] {
    Publico::vg_Agente = vendedor;
    v_prospecto p;
    return p.TraeProspectosAgenda(haceDias(7), hoy()) ? filas(p.Arreglo()) : 0;
  });
  agrega("Sales processes of a prospect", [prospecto] {
    V_ProcesoProspeccion p;
    p.TraeProcesosXProspecto(prospecto);
    return filas(p.Arreglo());
  });
  agrega("Agenda of a process", [proceso] {
    V_Agenda a;
    return a.TraeDetallesAgenda(proceso) ? filas(a.Arreglo()) : 0;
  });
  agrega("Agenda of the salesperson, a month", [vendedor] {
    V_Agenda a;
    return a.TraeAgenda(true, vendedor, 0, haceDias(30), hoy()) ? filas(a.Arreglo()) : 0;
  });
  agrega("Quotations of a prospect", [prospecto] {
    V_Cotiza_E q;
    q.ListaxProspecto(prospecto);
    return filas(q.Arreglo());
  });

  // Customers.
  agrega("Customer search window, name 'MARÍA GARC'", [] {
    forms::get<frm_busca_cliente>().Show();
    auto& w = forms::instance<frm_busca_cliente>();
    w.txt_nombre.Text("");
    forms::user::type(w.txt_nombre, "MARÍA GARC\r");
    const int n = w.list_clientes.rowCount();
    w.Unload();
    return n;
  });
  agrega("Customers: exact name check", [razon] { return a_client().traexdescrip(razon).empty() ? 0 : 1; });
  agrega("Customers: same names check", [nombre, paterno, materno] {
    return a_client().traexnombres(vb::Variant(nombre), vb::Variant(paterno), materno).empty() ? 0 : 1;
  });
  agrega("Customers: RFC check", [rfc] {
    a_client c;
    return c.existe_rfc(vb::Variant(rfc)) ? 1 : 0;
  });

  // Units.
  const std::string serieUsada = valor("SELECT numserie FROM v_usadas ORDER BY numinv2 DESC LIMIT 1");
  casos.push_back(unidades<frm_ver_unidad>("Unit picker: new, by serial", "NUEVO", true, serie.substr(serie.size() - 6)));
  casos.push_back(unidades<frm_ver_unidad>("Unit picker: new, by description 'SPORTAGE'", "NUEVO", false, "SPORTAGE"));
  casos.push_back(
      unidades<frm_ver_unidad>("Unit picker: used, by serial", "USADO", true, serieUsada.substr(serieUsada.size() - 6)));
  casos.push_back(unidades<frm_ver_usadas>("Used units for sale, by serial", "", true,
                                           serieUsada.substr(serieUsada.size() - 6)));
  agrega("Units: by serial fragment", [serie] {
    v_unidad u;
    db::Resultset rs = u.lista_serie(serie.substr(serie.size() - 6));
    int n = 0;
    for (; !rs.eof(); rs.moveNext()) ++n;
    return n;
  });
  agrega("Units: by serial", [serie] { return v_unidad().trae_serie(serie).empty() ? 0 : 1; });

  // Deliveries ("Lista de Facturas de Unidades"): the administrator's, on the first branch, and the
  // salesperson's own.
  const int mes = hoy().day() - 1;
  casos.push_back(listaFacturas("Delivery list: branch, delivered, this month", "GTEVTAS", 2, 1, 1, 0, mes, ""));
  casos.push_back(listaFacturas("Delivery list: branch, delivered, 12 months", "GTEVTAS", 2, 1, 1, 0, 365, ""));
  casos.push_back(listaFacturas("Delivery list: branch, not delivered, 12 months", "GTEVTAS", 2, 0, 1, 0, 365, ""));
  casos.push_back(listaFacturas("Delivery list: branch, in delivery, 12 months", "GTEVTAS", 2, 3, 1, 0, 365, ""));
  casos.push_back(
      listaFacturas("Delivery list: a salesperson's delivered, 12 months", usuarioVendedor, 1, 1, sucursalVendedor, -1, 365, ""));
  casos.push_back(listaFacturas("Delivery list: name 'GARCÍA LÓ', 12 months", "GTEVTAS", 2, 1, 1, 0, 365, "GARCÍA LÓ"));

  // The procedures of the saves, each inside a transaction undone afterwards.
  agrega("V_Ins_Anticipos, one receipt", [plan, clavePlan] {
    db::Transaction t(cn());
    cn().execute("SELECT v_ins_anticipos($1, $2, 1, $3, 50000, 'EF', 1, $4, 'AN', '', 'S')",
                 {plan, clavePlan, plan, vb::Format(vb::Variant(hoy()), "dd/mm/yyyy")});
    t.rollback();
    return 1;
  });
  // A customer's registration with the key sequence where the last registration left it (the next
  // key free), and with it before the run of 100,000 keys the group's customers hold (001001 on),
  // as after keys written by other means. The sequence is no transaction's: it is put back each time.
  const auto registra = [] {
    db::Transaction t(cn());
    a_client c;
    c.Razon = "CLIENTE DE PRUEBA";
    c.Nombre = "CLIENTE";
    c.apepat = "DE";
    c.apemat = "PRUEBA";
    c.Agrega_Cliente();
    t.rollback();
    return 1;
  };
  const std::string ultima = valor("SELECT max(clave::text::integer) FROM a_client WHERE clave::text ~ '^[0-9]{6}$'");
  agrega("a_agrega_cliente (Agrega_Cliente), next key free", registra);
  casos.back().antes = [ultima] { cn().execute("SELECT setval('a_client_clave_seq', " + ultima + ")"); };
  agrega("a_agrega_cliente, sequence before the customers' keys", registra);
  casos.back().antes = [] { cn().execute("SELECT setval('a_client_clave_seq', 1000)"); };

  entra("scale_lists", "GTEVTAS");
  const auto grandesTablas = grandes();
  std::printf("%s %7s %9s %9s  %s\n", columna("list / search", 58).c_str(), "rows", "median", "p95", "reads sequentially");
  int status = 0;
  for (Caso& c : casos) {
    if (!filtro.empty() && c.nombre.find(filtro) == std::string::npos) continue;
    int n = 0;
    std::size_t cajas = 0;
    std::vector<double> ms;
    try {
      c.prepara();
      if (c.antes) c.antes();
      n = c.corre();  // warms
      for (int r = 0; r < repeticiones; ++r) {
        if (c.antes) c.antes();
        const auto t0 = std::chrono::steady_clock::now();
        c.corre();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      }
      // Once more with every statement's plan.
      cn().execute("LOAD 'auto_explain'");
      cn().execute(
          "SET auto_explain.log_min_duration = 0; SET auto_explain.log_nested_statements = on;"
          " SET auto_explain.log_level = notice; SET client_min_messages = notice");
      planes.clear();
      cajas = desktop.boxes().size();
      PQnoticeReceiver anterior = PQsetNoticeReceiver(bare, alAviso, nullptr);
      if (c.antes) c.antes();
      recogiendo = true;
      c.corre();
      recogiendo = false;
      PQsetNoticeReceiver(bare, anterior, nullptr);
      cn().execute("SET auto_explain.log_min_duration = -1; SET client_min_messages = warning");
    } catch (const std::exception& e) {
      recogiendo = false;
      std::printf("%s failed: %s\n", columna(c.nombre, 58).c_str(), e.what());
      status = 1;
      continue;
    }
    std::string leidas;
    for (const std::string& t : secuenciales(grandesTablas)) leidas += (leidas.empty() ? "" : ", ") + t;
    std::printf("%s %7d %7.1f ms %6.1f ms  %s\n", columna(c.nombre, 58).c_str(), n, percentil(ms, 0.5), percentil(ms, 0.95),
                leidas.empty() ? "-" : leidas.c_str());
    if (verPlanes) {
      for (const std::string& p : planes) std::printf("%s\n\n", p.c_str());
      for (std::size_t b = cajas; b < desktop.boxes().size(); ++b)
        std::printf("The window said: %s\n\n", desktop.boxes()[b].prompt.c_str());
    }
    std::fflush(stdout);
  }
  return status;
}
