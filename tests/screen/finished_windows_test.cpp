// Every window the program opens, as it opens over the demo installation on a laptop's screen,
// looks finished and fits the screen: no control lies under another, every text box is wide
// enough for the text it holds, no band of empty window stays under the lowest control, every
// caption and column heading shows whole, and the window lies on the screen with its buttons in
// sight (a window taller than the screen scrolls down to the rest, never sideways). The first walk
// chooses each item of the administrator's menu a person can choose, as he would: it signs in
// again where the program asks (the re-identification is one of the windows looked at), answers
// each box with its first button, and closes each window it looked at before the next item. The
// second opens, one by one, the windows other windows open, as their openers open them on the
// demo's rows. Each fails with the list of windows and what is wrong with each; a picture of each
// window is kept (artifacts/finished_<window>.png).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "app/ventanas.h"
#include "catalogs/frm_precios.h"
#include "catalogs/frm_ver_unidad.h"
#include "catalogs/frm_ver_usadas.h"
#include "core/confi_velquor.h"
#include "core/frm_autoriza.h"
#include "core/frm_lista_cambios.h"
#include "core/frm_pass_caduco.h"
#include "core/frm_pass_cambio.h"
#include "core/frm_usuario.h"
#include "core/frm_zentrolia.h"
#include "core/g_empresas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/report_setup.h"
#include "core/ventana_empleado.h"
#include "core/ventana_plan.h"
#include "core/ventanas_menu.h"
#include "crm/frm_conf_grupoactividades.h"
#include "customers/frm_busca_cliente.h"
#include "customers/frm_ver_dir_cliente.h"
#include "delivery/abre_entrega.h"
#include "delivery/frm_ver_cartas.h"
#include "delivery/ventanas_entrega.h"
#include "identification/frm_cedula_fideicomiso.h"
#include "identification/frm_cedula_fisica.h"
#include "identification/frm_cedula_fisica_extranjera.h"
#include "identification/frm_cedula_moral.h"
#include "identification/frm_cedula_moral_publico.h"
#include "identification/frm_cedula_orginternacional.h"
#include "personnel/frm_lista_empleados.h"
#include "platform/db/connection.h"
#include "platform/report/environment.h"
#include "platform/vb/strings.h"
#include "prospects/editor_proceso.h"
#include "prospects/frm_alta_prospecto.h"
#include "prospects/frm_det_actividadagenda.h"
#include "prospects/frm_email.h"
#include "prospects/frm_finaliza_procprospec.h"
#include "prospects/frm_prospec_comunica.h"
#include "prospects/frm_refer_prospecto.h"
#include "prospects/frm_reprog_actividad.h"
#include "prospects/ventana_cotizaciones.h"
#include "quotes/asistente_cotizacion.h"
#include "quotes/frm_cotizacion_adicionales.h"
#include "review/frm_forma_pago.h"
#include "review/frm_ver_pagos_plan.h"
#include "review/ventana_revision.h"
#include "services/frm_kia_mysales.h"
#include "tests/support/pictures.h"

namespace {

class FinishedWindows : public zen::testing::Pictures {
 protected:
  FinishedWindows() { usuario_.clear(); }
  void SetUp() override {
    Pictures::SetUp();
    ConfiVelquor::vg_RutaReportes = std::string(ZEN_SOURCE_DIR) + "/reports";
    core::setUpReports();
    app::RegistraVentanas();
  }
  void TearDown() override {
    zen::testing::processPendingEvents();
    Pictures::TearDown();
    report::setEnvironment({});
    VentanasMenu::Olvida();
    VentanaEmpleado::Registra(nullptr);
  }

  // The administrator signed in, as the login leaves the main window.
  QMainWindow* principal() {
    auto& w = forms::instance<frm_Zentrolia>();
    Publico::vg_Usuario = "ADMIN";
    run([&] {
      w.Show();
      Publico::vg_Empresa->Trae(1);
      w.Caption(frm_Zentrolia::TituloUsuario("ADMINISTRADOR DE VENTAS"));
    });
    zen::testing::processPendingEvents();
    return qobject_cast<QMainWindow*>(windowOf(w));
  }

  // The items of the menus a person can choose, with their path ("Zentrolia > Captura"); the
  // program's exit is left for last and not chosen.
  struct Item {
    QAction* accion;
    std::string camino;
  };
  static std::vector<Item> items(QMenuBar* barra) {
    std::vector<Item> r;
    std::function<void(QMenu*, const std::string&)> recorre = [&](QMenu* menu, const std::string& camino) {
      for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
        const std::string nombre = camino + " > " + QString(a->text()).remove(u'&').section(u'\t', 0, 0).toStdString();
        if (a->menu()) {
          recorre(a->menu(), nombre);
        } else if (a->objectName() != "mnu_salir") {
          r.push_back({a, nombre});
        }
      }
    };
    for (QAction* a : barra->actions()) {
      if (a->menu() && a->isVisible() && a->isEnabled()) recorre(a->menu(), QString(a->text()).remove(u'&').toStdString());
    }
    return r;
  }

  // What a person does while an item runs, from inside whichever loop runs then (a modal
  // window's, a box's): every window that shows is looked at once it has settled, then closed (or
  // signed into, the re-identification); every box is answered with its first button. Each
  // action runs as an event of its own, so that a box it shows is answered in turn.
  class Persona {
   public:
    Persona(FinishedWindows& t, std::set<const forms::Form*> antes) : t_(t), antes_(std::move(antes)) {
      QObject::connect(&reloj_, &QTimer::timeout, [this] { mira(); });
      reloj_.start(20);
      quieto_.start();
    }
    // Lets the program run until nothing has shown for a while.
    void esperaCalma() {
      EXPECT_TRUE(t_.waitFor([&] { return quieto_.elapsed() > 800; }, 30000)) << "the windows never settled";
    }
    std::vector<std::string> vistas, problemas;

   private:
    void mira() {
      if (ocupado_) return;
      if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        vistas.push_back("box \"" + caja->text().toStdString() + "\"");
        QAbstractButton* primero = caja->buttons().isEmpty() ? nullptr : caja->buttons().first();
        actua([caja = QPointer<QMessageBox>(caja), primero = QPointer<QAbstractButton>(primero)] {
          if (caja && primero) primero->click();
        });
        return;
      }
      if (auto* pregunta = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
        actua([pregunta = QPointer<QInputDialog>(pregunta)] {
          if (pregunta) pregunta->reject();
        });
        return;
      }
      for (forms::Form* f : forms::Forms()) {
        if (antes_.count(f) || f->isMDIForm() || intentos_[f] > 3) continue;
        QWidget* ventana = t_.windowOf(*f);
        if (!ventana || !ventana->isVisible()) continue;
        quieto_.start();
        // Looked at once it has been on the screen a moment, in front of the windows it may open.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != ventana) continue;
        auto [visto, nuevo] = primeraVez_.try_emplace(f);
        if (nuevo) visto->second.start();
        if (visto->second.elapsed() < 300) return;
        if (!mirados_.count(f)) {
          mirados_.insert(f);
          mirada(*f, ventana);
        }
        cierra(*f);
        return;
      }
    }
    void mirada(forms::Form& f, QWidget* ventana) {
      const std::string titulo = ventana->windowTitle().toStdString();
      vistas.push_back("window \"" + titulo + "\" (" + f.Name() + ")");
      t_.guarda(ventana, "finished_" + f.Name() + ".png");
      for (const auto& p : {t_.sinAcabar(f), t_.sinCaber(f)})
        for (const std::string& linea : p) problemas.push_back("\"" + titulo + "\" (" + f.Name() + "): " + linea);
    }
    void cierra(forms::Form& f) {
      const int intento = ++intentos_[&f];
      if (intento > 3) {
        problemas.push_back(f.Name() + " would not close");
        return;
      }
      actua([this, &f, intento] {
        if (!f.isLoaded()) return;
        if (f.Name() == "frm_Usuario" && intento == 1) {
          auto& usuario = static_cast<frm_Usuario&>(f);
          forms::user::type(usuario.txt_Usuario, "ADMIN");
          forms::user::type(usuario.txt_password, "admin123\n");
        } else if (intento < 3) {
          forms::Unload(f);
        } else {
          f.Hide();
        }
      });
    }
    // The action as an event of its own.
    void actua(std::function<void()> accion) {
      ocupado_ = true;
      quieto_.start();
      QTimer::singleShot(0, [this, accion = std::move(accion)] {
        ocupado_ = false;
        t_.run(accion);
        quieto_.start();
      });
    }

    FinishedWindows& t_;
    std::set<const forms::Form*> antes_;
    std::set<const forms::Form*> mirados_;
    std::map<const forms::Form*, QElapsedTimer> primeraVez_;
    std::map<const forms::Form*, int> intentos_;
    QTimer reloj_;
    QElapsedTimer quieto_;
    bool ocupado_ = false;
  };

  // What `accion` opens (run as the person's action, from the event loop), looked at and closed
  // as a person would; the windows seen and what is wrong with them go to the lists, each line
  // named by `camino`. False when the program ended.
  struct Recorrido {
    std::vector<std::string> vistas, problemas;
    int ventanas = 0;
  };
  bool mira(const std::string& camino, const std::function<void()>& accion, Recorrido& r) {
    std::set<const forms::Form*> antes;
    for (forms::Form* f : forms::Forms()) {
      if (windowOf(*f)) antes.insert(f);
    }
    Persona persona(*this, antes);
    accion();
    persona.esperaCalma();
    for (const std::string& v : persona.vistas) {
      r.vistas.push_back(camino + ": " + v);
      r.ventanas += v.rfind("window", 0) == 0;
    }
    for (const std::string& p : persona.problemas) r.problemas.push_back(camino + ": " + p);
    return !forms::endCalled();
  }
  static std::string lista(const std::vector<std::string>& lineas) {
    std::string r;
    for (const std::string& l : lineas) r += "\n  " + l;
    return r;
  }
};

TEST_F(FinishedWindows, EveryWindowOfTheAdministratorsMenuLooksFinished) {
  QMainWindow* ventana = principal();
  ASSERT_NE(ventana, nullptr);
  const std::vector<Item> todos = items(ventana->menuBar());
  ASSERT_GT(todos.size(), 10u) << "the administrator's menu";

  Recorrido r;
  for (const Item& item : todos) {
    SCOPED_TRACE(item.camino);
    // The item can be chosen once the last item's windows and boxes are gone.
    if (!waitFor([&] { return QApplication::activeModalWidget() == nullptr && item.accion->isEnabled(); })) {
      r.problemas.push_back(item.camino + ": the item could not be chosen");
      continue;
    }
    if (!mira(item.camino, [&] { item.accion->trigger(); }, r)) break;
  }
  std::cerr << "what the menu opened:" << lista(r.vistas) << "\n";
  EXPECT_GT(r.ventanas, 20) << "windows looked at:" << lista(r.vistas);
  EXPECT_TRUE(r.problemas.empty()) << "windows that do not look finished:" << lista(r.problemas);
}

// The windows that other windows open, each as its opener opens it (the same variables set, shown
// modally or not) on the demo's rows, over the main window: the identification formats of
// "Cédula de Clientes", the delivery view's windows, the plan editor's pickers, the review window
// and the windows of its authorisation, the agenda's and the prospect's windows, the quotation
// windows, the login's, the employee record's and the activity templates' windows, and the others.
TEST_F(FinishedWindows, EveryWindowOpenedFromAnotherLooksFinished) {
  ASSERT_NE(principal(), nullptr);
  Publico::vg_Agente = 12;  // the demo salesperson, whose prospects and plans these are
  const auto sql = [](const std::string& texto) { return Publico::vg_Conexion->openResultset(texto).value(0).toLong(); };
  const std::int32_t llamada = sql("SELECT idagenda FROM v_agenda WHERE idproceso = 2 AND orden = 3");
  const std::string hoy = vb::Format(vb::Variant(Publico::vg_FechaServidor), "dd/mm/yyyy");
  // One of the identification formats on a plan, as "Continua" opens it.
  const auto cedula = []<class W>(std::type_identity<W>, const char* cliente, const char* tipo) {
    return [=] {
      auto& w = forms::instance<W>();
      w.vm_Cliente = cliente;
      w.vm_TipoPers = tipo;
      w.vm_numope = 1001;
      forms::get<W>().Show(forms::vbModal);
    };
  };
  using std::type_identity;
  struct Ventana {
    const char* desde;  // the window that opens it
    std::function<void()> abre;
  };
  const Ventana ventanas[] = {
      {"Cédula de Clientes: Persona Moral", cedula(type_identity<frm_cedula_moral>{}, "000105", "M")},
      {"Cédula de Clientes: Embajada", cedula(type_identity<frm_cedula_orginternacional>{}, "000105", "E")},
      {"Cédula de Clientes: Derecho Público", cedula(type_identity<frm_cedula_moral_publico>{}, "000105", "P")},
      {"Cédula de Clientes: Fideicomiso", cedula(type_identity<frm_cedula_fideicomiso>{}, "000105", "I")},
      {"Cédula de Clientes: Persona Física", cedula(type_identity<frm_cedula_fisica>{}, "000101", "F")},
      {"Cédula de Clientes: Extranjera Visitante", cedula(type_identity<frm_cedula_fisica_extranjera>{}, "000101", "V")},
      {"Control de Documentos: Modificar", [] { VentanaPlan::Modifica(1001); }},
      {"the plan editor: the unit", [] {
         auto& w = forms::instance<frm_ver_unidad>();
         w.vTipUni = "NUEVO";
         w.iNumAgente = 12;
         w.Show(forms::vbModal);
       }},
      {"the plan editor: the used unit", [] { forms::instance<frm_ver_usadas>().Show(forms::vbModal); }},
      {"the plan editor: the prices", [hoy] {
         auto& w = forms::instance<frm_Precios>();
         w.Numero = 26;
         w.Clave = "RIO";
         w.PAQUETE = "L";
         w.Fecha = hoy;
         w.Show(forms::vbModal);
       }},
      {"the plan editor: the other addresses", [] {
         forms::instance<frm_ver_dir_cliente>().sCliente = "000105";
         forms::get<frm_ver_dir_cliente>().Show(forms::vbModal);
       }},
      {"the work lists: the review window",
       [] { review::VentanaRevision::Muestra({.Numope = 1005, .NumSerie = "3KPA24AD5SE101002", .vm_tipovta = "N", .vm_origen = "V"}); }},
      {"the invoice list: the delivery view",
       [] { delivery::MuestraEntrega({.Numope = 1022, .vm_Factura = 7002, .vm_localida = 1, .vm_entregado = "N", .vm_Actor = 2, .folio = "LEO-7002"}); }},
      {"the delivery view: the exit pass",
       [] { VentanasEntrega::MuestraPase({.TIPOVTA = "N", .NumInv1 = 1, .NumInv2 = 952, .vm_fact = 7002, .vm_locali = 1, .vm_zentrol = 1022, .vm_Actor = 2}); }},
      {"the delivery view: the papers",
       [] { VentanasEntrega::MuestraDocumentos({.vm_tipovta = "N", .vm_NumInv1 = 1, .vm_NumInv2 = 952, .vm_Factura = 7002, .vm_locali = 1}); }},
      {"the prospect list: a prospect", [] {
         auto& w = forms::instance<frm_alta_Prospecto>();
         w.AdministraProspecto = false;
         w.FolioProspecto = 31;
         w.Show(forms::vbModal);
       }},
      {"the prospect: its notes", [] {
         forms::instance<frm_refer_prospecto>().iFolio = 31;
         forms::instance<frm_refer_prospecto>().Show(forms::vbModal);
       }},
      {"the prospect: the e-mail", [] {
         auto& w = forms::instance<frm_email>();
         w.vm_folio = 31;
         forms::get<frm_email>();
         w.sAgente = "LAURA MENDEZ ORTIZ";
         w.Show(forms::vbModal);
       }},
      {"the prospect: a process", [] { EditorProceso::Muestra(false, 1, 31, "TORRES VEGA MIGUEL"); }},
      {"the prospect: a process's quotations", [] { VentanaCotizaciones::Muestra(31, 1, "TORRES VEGA MIGUEL"); }},
      {"the quotations: the quotation wizard", [] { AsistenteCotizacion::Muestra(1, 31, 1, 0); }},
      {"the quotation wizard: a concept", [] {
         auto& w = forms::instance<frm_Cotizacion_Adicionales>();
         w.TipoAccion = 1;
         w.piva = vb::Currency::fromInt(16);
         w.Show(forms::vbModal);
       }},
      {"the agenda: an activity", [llamada] {
         auto& w = forms::instance<frm_Det_ActividadAgenda>();
         w.iAgenda = llamada;
         w.iProceso = 2;
         w.iFolioProspecto = 32;
         w.Show(forms::vbModal);
       }},
      {"the activity: its rescheduling", [llamada] {
         forms::instance<frm_Reprog_Actividad>().iAgenda = llamada;
         forms::instance<frm_Reprog_Actividad>().Show(forms::vbModal);
       }},
      {"the activity: the process's end", [] {
         forms::instance<frm_Finaliza_ProcProspec>().iProceso = 2;
         forms::instance<frm_Finaliza_ProcProspec>().Show(forms::vbModal);
       }},
      {"the activity: the contact", [] {
         auto& w = forms::instance<frm_prospec_comunica>();
         w.iFolio = 32;
         w.iProceso = 2;
         w.Show(forms::vbModal);
       }},
      {"the login: the account about to expire", [] {
         auto& w = forms::get<frm_pass_caduco>();
         w.Etiqueta.Caption("Tu cuenta esta próxima a caducar, te quedan 5 días. Comunícate a soporte técnico para tramitar "
                            "la extensión de vigencia. Si tu cuenta llega a caducar te harás acreedor a una penalización.");
         w.Show(forms::vbModal);
       }},
      {"the login: the password to change", [] {
         auto& w = forms::get<frm_pass_cambio>();
         w.Etiqueta.Caption("Tu contraseña debe de ser cambiada, te quedan 5 días. Si tu contraseña llega a caducar te harás "
                            "acreedor a una penalización.");
         w.txt_catalogos[0].Text("VENTAS1");
         w.Show(forms::vbModal);
       }},
      {"the notices: a notice", [aviso = sql("SELECT min(id) FROM g_notas_version WHERE modulo = 'D'")] {
         Publico::vg_IdAviso = aviso;
         forms::get<frm_cambios_ver>().Show();
       }},
      {"an operation without the right: another user's authorisation", [] {
         auto& w = forms::instance<frm_autoriza>();
         w.txt_Accion.Text("Cancelar Zentrolia");
         w.Show(forms::vbModal);
       }},
      {"the employee record: the employees of the same name", [] {
         db::Resultset rs = Publico::vg_Conexion->openResultset(
             "SELECT fullname, usuario, puesto, clave::text AS clave FROM g_personal ORDER BY clave LIMIT 3", {},
             db::CursorType::Static);
         auto empleados = std::make_shared<forms::XArray>();
         empleados->ReDim(0, -1, 0, 3);
         core::LlenaLista(*empleados, rs,
                          {{"fullname", db::NullAsEmpty}, {"usuario", db::NullAsEmpty}, {"puesto", db::NullAsEmpty}, "clave"});
         auto& w = forms::instance<frm_lista_empleados>();
         w.sArreglo = empleados;
         w.sUser = "VENTAS1";
         w.Show(forms::vbModal);
       }},
      {"the employee record: the customer search", [] { customers::BuscaCliente("Personal"); }},
      {"the activity templates: a template", [] {
         auto& w = forms::instance<frm_conf_GrupoActividades_Det>();
         w.TipoAccion = 2;
         w.iIDGRupo = 1;
         w.Show(forms::vbModal);
       }},
      {"the activity template: a line", [] {
         auto& plantilla = forms::instance<frm_conf_GrupoActividades_Det>();
         plantilla.TipoAccion = 2;
         plantilla.iIDGRupo = 1;
         plantilla.Load();
         auto& w = forms::instance<frm_Config_Actividad>();
         w.TipoAccion = 3;
         w.iIndex = 0;
         w.Show(forms::vbModal);
         forms::Unload(plantilla);
       }},
      {"the review window's authorisation: the payments", [] {
         forms::instance<frm_ver_pagos_plan>().vm_numplan = 1005;
         forms::instance<frm_ver_pagos_plan>().Show(forms::vbModal);
       }},
      {"the review window's authorisation: the payment terms", [] {
         forms::instance<frm_forma_pago>().vm_numope = 1005;
         forms::instance<frm_forma_pago>().Show(forms::vbModal);
       }},
      {"the review window: the MySales lead", [] {
         forms::instance<frm_kia_mysales>().iNumOpe = 1001;
         forms::instance<frm_kia_mysales>().Show(forms::vbModal);
       }},
      {"the delivery papers: the invoice's letters", [] {
         auto& w = forms::instance<frm_ver_cartas>();
         w.Loc = 1;
         w.Fact = 7003;
         forms::get<frm_ver_cartas>().Show(forms::vbModal);
       }},
  };
  Recorrido r;
  for (const Ventana& v : ventanas) {
    SCOPED_TRACE(v.desde);
    ASSERT_TRUE(waitFor([&] { return QApplication::activeModalWidget() == nullptr; })) << "the last window is gone";
    if (!mira(v.desde, [&] { run(v.abre); }, r)) break;
  }
  std::cerr << "what the windows opened:" << lista(r.vistas) << "\n";
  EXPECT_GE(r.ventanas, static_cast<int>(std::size(ventanas))) << "windows looked at:" << lista(r.vistas);
  EXPECT_TRUE(r.problemas.empty()) << "windows that do not look finished:" << lista(r.problemas);
}

}  // namespace
