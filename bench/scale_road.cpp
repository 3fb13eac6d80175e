// The road's saves on the large database of bench/make-scale, each through its own window on a
// headless desktop, as a person does it: a cash plan saved with two down payments, its sales
// approval, a credit approval, an exit pass with its file of documents, and a delivery
// confirmation. For each: the requests the connection sent to the server (round trips) for the
// whole click and for the save's write alone (from the confirmation question to the closing
// message, as the tests count it), and the median and 95th percentile of the click's wall time.
//
// Nothing stays in the kept database: the benchmark's session runs inside one transaction that
// is rolled back at the end, and each repetition inside a savepoint rolled back after it. The
// windows' own transactions go out as savepoints of it (db::testing::scopesAsSavepoints): the
// same statements in the same requests as a save on its own, ending in RELEASE SAVEPOINT instead
// of COMMIT. What the road needs and the generated data lack (down payments with their stamped
// invoices, the unit's pre-delivery order, the customer's account, the invoiced unit's order) is
// written for it in that transaction. Sequences (the plan numbers) move on, as they do for any
// save that is undone.
//
// The steps follow the road: the approvals decide on the plan the first step saved, the delivery
// is the one of the unit the exit pass was made for. A step the next one builds on runs once
// more after its repetitions and is kept until the end (also when --filter leaves it out).
//
//   scale_road [--repetitions=N] [--filter=TEXT] [--boxes]     (run by bench/run --scale)
//
// --boxes prints the boxes each step showed, with the requests sent up to each.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ventanas.h"
#include "bench/escala.h"
#include "core/g_empresas.h"
#include "core/login_state.h"
#include "delivery/frm_pase_salida.h"
#include "delivery/frm_rep_entregaunidad.h"
#include "plan/frm_cat_plan.h"
#include "platform/db/connection.h"
#include "platform/db/testing.h"
#include "platform/forms/forms.h"
#include "platform/forms/headless.h"
#include "platform/forms/user.h"
#include "platform/vb/strings.h"
#include "review/frm_cat_plan_cons.h"
#include "review/frm_forma_pago.h"
#include "review/frm_ver_pagos_plan.h"

namespace {

using bench::escala::cn;
using bench::escala::columna;
using bench::escala::entra;
using bench::escala::valor;
using bench::escala::percentil;

forms::HeadlessDesktop* escritorio = nullptr;

void responde(int boton, const std::string& pregunta) { escritorio->queueAnswer(boton, pregunta); }

// ---- The steps.

struct Paso {
  std::string nombre;
  std::string pregunta;            // the confirmation the save's write is counted from
  std::string aviso;               // the message that closes it ("" : the end of the click)
  std::function<void()> prepara;   // signs in, opens and fills the window, queues the answers (not timed)
  std::function<void()> corre;     // the click that saves
  std::function<std::string()> escrito;  // what the save left, read back before it is undone
  std::string esperado;
  bool sigue = false;  // once more after the repetitions, kept (until the end) for the next step
};

// The plan editor as the main menu opens it for salesperson `usuario`: a new cash plan for his
// prospect `prospecto` and customer `cliente`, unit `serie`, its two down payments ticked and
// the rest of the price paid cash.
void planDeContado(const std::string& usuario, std::int16_t agente, const std::string& prospecto,
                   const std::string& cliente, const std::string& serie) {
  entra("scale_road", usuario, agente);
  auto& w = forms::instance<frm_cat_plan>();
  if (w.isLoaded()) w.Unload();
  w.bAgente = true;
  w.Administra = false;
  w.Show();
  w.cmb_Prospecto.Text(prospecto);
  forms::user::type(w.cmb_Prospecto, "\r");
  forms::user::choose(w.cmb_Prospecto, 0);
  forms::user::choose(w.cmb_movs[0], w.cmb_movs[0].find("1 - CONTADO"));
  forms::user::click(w.cmd_catalogos[0]);
  forms::user::type(w.txt_catalogos[0], cliente);
  forms::user::key(w, forms::vbKeyTab);
  // The generated customers have no exterior number: the salesperson completes it.
  if (w.txt_catalogos[29].Text().empty()) forms::user::type(w.txt_catalogos[29], "91");
  forms::user::selectTab(w.SSTab1, 1);
  forms::user::type(w.txt_catalogos[6], serie);
  forms::user::focus(w.msk_catalogos);
  forms::user::selectTab(w.SSTab1, 2);
  forms::user::click(w.cmd_recibos[0]);
  forms::user::gridToggleCell(w.TDBGrid1, 0, 1);
  forms::user::gridToggleCell(w.TDBGrid1, 1, 1);
  forms::user::click(w.cmd_catalogos[4]);
  const vb::Currency resto = w.num_catalogos[2].Value().toCurrency() - w.num_catalogos[8].Value().toCurrency();
  forms::user::type(w.num_catalogos[5], vb::Format(vb::Variant(resto), "0.00"));
  forms::user::choose(w.cbo_metodopago, 0);
  forms::user::choose(w.cbo_usocfdi, 0);
}

// The review window as the approval lists open it, the payments looked at and the plan approved.
void revision(const std::string& usuario, std::int32_t numope, const std::string& origen) {
  entra("scale_road", usuario);
  auto& w = forms::instance<frm_cat_plan_cons>();
  if (w.isLoaded()) w.Unload();
  db::Resultset rs = cn().openResultset("SELECT numserie, tipovta FROM v_zentrolia WHERE numope = $1", {numope});
  w.Numope = numope;
  w.NumSerie = rs.value(0).toString();
  w.vm_tipovta = rs.value(1).toString();
  w.vm_origen = origen;
  w.Show();
  responde(forms::vbYes, "Desea Autorizar el Zentrolia?");
}

// The exit pass window of an invoiced unit, as the delivery list opens it for `actor`.
frm_pase_salida& pase(std::int32_t factura, std::uint8_t actor) {
  entra("scale_road", "ADMIN");
  auto& w = forms::instance<frm_pase_salida>();
  if (w.isLoaded()) w.Unload();
  db::Resultset rs = cn().openResultset(
      "SELECT tipovta, numinv1, numinv2, localida, numplan FROM v_fact_f WHERE factura = $1", {factura});
  w.oPase.TIPOVTA = rs.value(0).toString();
  w.oPase.NumInv1 = static_cast<std::int16_t>(rs.value(1).toInteger());
  w.oPase.NumInv2 = static_cast<std::int32_t>(rs.value(2).toLong());
  w.vm_fact = factura;
  w.vm_locali = static_cast<std::int16_t>(rs.value(3).toInteger());
  w.vm_zentrol = static_cast<std::int32_t>(rs.value(4).toLong());
  w.vm_Actor = actor;
  forms::get<frm_pase_salida>().Show();
  return w;
}

}  // namespace

int main(int argc, char** argv) {
  const bench::escala::Opciones opciones = bench::escala::leeOpciones(argc, argv, "--boxes");
  const int repeticiones = opciones.repeticiones;
  const std::string& filtro = opciones.filtro;
  const bool verCajas = opciones.bandera;
  const char* conninfo = bench::escala::conexion("scale_road");
  if (!conninfo) return 2;

  auto propio = std::make_unique<forms::HeadlessDesktop>();
  forms::HeadlessDesktop& desktop = *propio;
  escritorio = propio.get();
  forms::installDesktop(std::move(propio));
  app::RegistraVentanas();
  cn().openConnInfo(conninfo);

  // The modal windows of the steps: the plan's payments are looked at and the box ticked; the
  // credit plan's payment form and the delivery papers are looked at and closed.
  desktop.onModal = [](forms::Form& f) {
    if (auto* p = dynamic_cast<frm_ver_pagos_plan*>(&f)) {
      if (p->chk_advertencia.Value() != forms::vbChecked) forms::user::click(p->chk_advertencia);
      forms::user::click(p->cmd_salir);
    } else if (auto* r = dynamic_cast<frm_rep_entregaunidad*>(&f)) {
      forms::user::click(r->cmd_salir);
    } else if (auto* g = dynamic_cast<frm_forma_pago*>(&f)) {
      forms::user::click(g->cmd_salir);
    }
    if (f.isLoaded()) f.Unload();
  };
  std::vector<std::string> problemas;
  desktop.onProblem = [&problemas](const std::string& p) { problemas.push_back(p); };
  std::map<std::string, std::int64_t> alVer;  // the requests sent when each box showed
  desktop.onBox = [&alVer](const forms::RecordedBox& b) { alVer[b.prompt] = cn().roundTrips(); };

  db::testing::scopesAsSavepoints(cn(), true);
  cn().execute("BEGIN");

  // Salesperson 150 sells at branch 1, whose cash desk (1) takes the down payments: his newest
  // prospect, the newest customer, a new unit of the branch received at its warehouse that no
  // approved or invoiced plan holds (a pending one may name it), its model's price (most
  // generated models have none), and two down payments of the customer with their stamped
  // invoices, made for the run.
  const std::int16_t agente = 150;
  const std::string vendedor = "AGT" + std::to_string(agente - 100);
  const std::string prospecto =
      valor("SELECT n_nombre FROM v_prospecto WHERE c_promotor = $1 ORDER BY folio DESC LIMIT 1", {agente});
  const std::string cliente = valor("SELECT clave FROM a_client WHERE apepat <> '' ORDER BY clave DESC LIMIT 1");
  const std::string serie = valor(
      "SELECT u.numserie FROM v_unidad u JOIN v_unidade e USING (tipovta, numinv1, numinv2)"
      " WHERE u.tipovta = 'N' AND u.estado = 'R' AND u.localida = 1 AND e.depcia = (SELECT depcia FROM v_locali WHERE clave = 1)"
      " AND NOT EXISTS (SELECT 1 FROM v_zentrolia z WHERE z.numserie = u.numserie AND z.status IN ('V', 'C', 'F'))"
      " ORDER BY u.numinv2 DESC LIMIT 1");
  cn().execute("INSERT INTO v_presen (clave_num, clave_alf, present, descrip, venta)"
               " SELECT nummod, cvemod, presenta, descpres, 329900 FROM v_unidad WHERE numserie = $1 ON CONFLICT DO NOTHING",
               {serie});
  const std::string recibo = valor("SELECT max(recibo) + 1 FROM c_movdia WHERE cajero = 1");
  cn().execute(
      "INSERT INTO c_movdia (fecha, cajero, operacio, recibo, cliente, importe, observ)"
      " SELECT current_date, 1, r, r, $2, 5000 * i, 'ANTICIPO' FROM generate_series(1, 2) i,"
      " LATERAL (SELECT $1::integer + i - 1 AS r) n",
      {std::stoi(recibo), cliente});
  cn().execute(
      "INSERT INTO c_movdip (fecha, cajero, operacio, movto, importe)"
      " SELECT fecha, cajero, operacio, 'AN', importe FROM c_movdia WHERE cajero = 1 AND recibo >= $1",
      {std::stoi(recibo)});
  cn().execute(
      "INSERT INTO c_movdit (fecha, cajero, operacio, movto, importe)"
      " SELECT fecha, cajero, operacio, 'EF ', importe FROM c_movdia WHERE cajero = 1 AND recibo >= $1",
      {std::stoi(recibo)});
  cn().execute(
      "INSERT INTO c_antfac (fecha, cajero, operacio, factura, uuid)"
      " SELECT fecha, cajero, operacio, 'FA-' || recibo, 'UUID-' || recibo FROM c_movdia WHERE cajero = 1 AND recibo >= $1",
      {std::stoi(recibo)});

  // The road of that plan: its sales approval (the unit has its pre-delivery order), its credit
  // approval (the customer's account in the branch's portfolio for cash sales, CV). The newest
  // invoice of a unit without exit pass at branch 1, with its order, gets its pass with the
  // catalogue's documents and then its delivery.
  cn().execute("INSERT INTO s_ordens (taller, numorden, numserie, tiposerv, status)"
               " SELECT 1, coalesce(max(numorden), 0) + 1, $1, 'V', 'R' FROM s_ordens",
               {serie});
  cn().execute("INSERT INTO a_clienc (clave, area, vigencia) VALUES ($1, 'CV', current_date + 365)"
               " ON CONFLICT (clave, area) DO UPDATE SET vigencia = current_date + 365",
               {cliente});
  const std::int32_t factura = std::stoi(valor(
      "SELECT max(f.factura) FROM v_fact_f f WHERE f.status = 'F' AND f.entregado = 'N' AND f.localida = 1"
      " AND f.fecha <= current_date AND NOT EXISTS"
      " (SELECT 1 FROM v_pasesalida p WHERE p.tipovta = f.tipovta AND p.numinv1 = f.numinv1 AND p.numinv2 = f.numinv2)"));
  cn().execute("DELETE FROM v_pedido WHERE factura = $1", {factura});
  cn().execute("INSERT INTO v_pedido (pedido, factura, fechpedi, fechafac, tipovta, numinv1, numinv2, localida)"
               " SELECT f.numplan, f.factura, z.fechaop, f.fecha, f.tipovta, f.numinv1, f.numinv2, f.localida"
               " FROM v_fact_f f JOIN v_zentrolia z ON z.numope = f.numplan WHERE f.factura = $1",
               {factura});
  const std::string hoy = valor("SELECT to_char(current_date, 'DD/MM/YYYY')");
  const std::string plan = "SELECT max(numope) FROM v_zentrolia";

  std::vector<Paso> pasos;
  pasos.push_back({"Plan save, cash, two down payments", "Están Correctos los Datos?", "Se Agregó el Zentrolia No. ",
                   [=] {
                     planDeContado(vendedor, agente, prospecto, cliente, serie);
                     responde(forms::vbYes, "Están Correctos los Datos?");
                     escritorio->queueAnswer(forms::vbOK);
                     escritorio->queueAnswer(forms::vbNo);  // not printed
                   },
                   [] { forms::user::click(forms::instance<frm_cat_plan>().cmd_catalogos[1]); },
                   [=] {
                     return valor("SELECT status || ' ' || count(a.numficha) FROM v_zentrolia z JOIN v_zentrolia_ant a"
                                  " USING (numope) WHERE z.numope = (" + plan + ") GROUP BY status");
                   },
                   "P 2", true});
  pasos.push_back({"Sales approval", "Desea Autorizar el Zentrolia?", "",
                   [=] { revision("GTEVTAS", std::stoi(valor(plan)), "V"); },
                   [] { forms::user::click(forms::instance<frm_cat_plan_cons>().SSRibbon1[0]); },
                   [=] { return valor("SELECT status FROM v_zentrolia WHERE numope = (" + plan + ")"); }, "V", true});
  pasos.push_back({"Credit approval", "Desea Autorizar el Zentrolia?", "",
                   [=] { revision("GTECRED", std::stoi(valor(plan)), "C"); },
                   [] { forms::user::click(forms::instance<frm_cat_plan_cons>().SSRibbon1[0]); },
                   [=] { return valor("SELECT status FROM v_zentrolia WHERE numope = (" + plan + ")"); }, "C"});
  pasos.push_back({"Exit pass with its file of documents", "Desea Grabar esta Información?", "Proceso realizado",
                   [=] {
                     auto& w = pase(factura, 1);
                     forms::user::click(w.chk_movs[0]);
                     forms::user::click(w.chk_movs[4]);
                     responde(forms::vbYes, "Desea Grabar esta Información?");
                     responde(forms::vbOK, "Proceso realizado");
                   },
                   [] { forms::user::click(forms::instance<frm_pase_salida>().SSRibbon1[0]); },
                   [=] {
                     return valor("SELECT p.status || ' ' || (SELECT count(*) FROM v_rdoc_p d WHERE d.tipovta = p.tipovta"
                                  " AND d.numinv1 = p.numinv1 AND d.numinv2 = p.numinv2) FROM v_pasesalida p"
                                  " JOIN v_fact_f f USING (tipovta, numinv1, numinv2) WHERE f.factura = $1",
                                  {factura});
                   },
                   "P " + valor("SELECT count(*) FROM v_doctos WHERE tipo = 'E' AND status = 'A'"), true});
  pasos.push_back({"Delivery confirmation", "Confirma la Entrega?", "Proceso realizado",
                   [=] {
                     pase(factura, 2);
                     responde(forms::vbYes, "Confirma la Entrega?");
                     escritorio->queueInput(hoy);
                     responde(forms::vbOK, "Proceso realizado");
                   },
                   [] { forms::user::click(forms::instance<frm_pase_salida>().SSRibbon1[2]); },
                   [=] { return valor("SELECT entregado FROM v_fact_f WHERE factura = $1", {factura}); }, "S"});

  std::printf("%s %9s %9s %9s %9s\n", columna("road step", 40).c_str(), "requests", "its write", "median", "p95");
  int status = 0;
  for (Paso& p : pasos) {
    if (!filtro.empty() && p.nombre.find(filtro) == std::string::npos) {
      if (p.sigue) {
        p.prepara();
        p.corre();
      }
      continue;
    }
    std::vector<double> ms;
    std::int64_t viajes = 0, escritura = 0;
    std::string falla;
    try {
      // The first run warms; a step the next one builds on runs once more and is kept.
      const int ultima = repeticiones + (p.sigue ? 1 : 0);
      for (int r = 0; r <= ultima && falla.empty(); ++r) {
        cn().execute("SAVEPOINT repeticion");
        problemas.clear();
        alVer.clear();
        const std::size_t cajas = desktop.boxes().size();
        p.prepara();
        const std::int64_t antes = cn().roundTrips();
        const auto t0 = std::chrono::steady_clock::now();
        p.corre();
        const auto t1 = std::chrono::steady_clock::now();
        const std::int64_t despues = cn().roundTrips();
        if (r > 0 && r <= repeticiones) ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        viajes = despues - antes;
        std::int64_t fin = despues;
        if (!p.aviso.empty()) {
          fin = -1;
          for (const auto& [texto, n] : alVer)
            if (texto.rfind(p.aviso, 0) == 0) fin = n;
        }
        escritura = alVer.count(p.pregunta) && fin >= 0 ? fin - alVer[p.pregunta] : -1;
        // The first trouble the step met (a box nobody expected says what stopped it), else what it wrote.
        if (!problemas.empty()) {
          falla = problemas.front();
        } else if (desktop.pendingAnswers() || desktop.pendingInputs()) {
          falla = "a box it should have shown did not show";
        } else {
          const std::string escrito = p.escrito();
          if (escrito != p.esperado) falla = "wrote '" + escrito + "', not '" + p.esperado + "'";
        }
        if (verCajas && r == 0)
          for (std::size_t b = cajas; b < desktop.boxes().size(); ++b)
            std::printf("  [%lld] %s\n", static_cast<long long>(alVer[desktop.boxes()[b].prompt] - antes),
                        desktop.boxes()[b].prompt.c_str());
        cn().execute(r > repeticiones && falla.empty() ? "RELEASE SAVEPOINT repeticion" : "ROLLBACK TO SAVEPOINT repeticion");
      }
    } catch (const std::exception& e) {
      falla = e.what();
    }
    if (!falla.empty()) {
      std::printf("%s failed: %s\n", columna(p.nombre, 40).c_str(), falla.c_str());
      status = 1;
      try {
        cn().execute("ROLLBACK TO SAVEPOINT repeticion");
      } catch (const std::exception&) {
      }
      // The answers the failed step did not take are not the next step's.
      while (desktop.pendingAnswers()) desktop.messageBox("", 0, "");
      while (desktop.pendingInputs()) desktop.inputBox("", "", "");
      continue;
    }
    std::printf("%s %9lld %9lld %6.1f ms %6.1f ms\n", columna(p.nombre, 40).c_str(), static_cast<long long>(viajes),
                static_cast<long long>(escritura), percentil(ms, 0.5), percentil(ms, 0.95));
    std::fflush(stdout);
  }
  cn().execute("ROLLBACK");
  db::testing::scopesAsSavepoints(cn(), false);
  return status;
}
