#pragma once
// The MDI main window: the menu bar from which every business window opens, the printer and
// preview panels of the report routine, and the start-up housekeeping of its load. Closing it
// closes the database connection and ends the process.
//
// Its load, in order: the module letter "D", the splash (modal, three seconds), the menu
// permissions, the retirement of expired version notices, the release of expired unit
// reservations and, for a salesperson, the list of his stale open plans. A database error in one
// of these steps is reported ("Ocurrió el siguiente Error: ") and the load goes on with the next.
//
// The menu items are named after their permission codes. Each item's command may do nothing
// while a one-at-a-time window is open (vg_VentanaAbierta), may ask the user to identify himself
// again (frm_Usuario), may require him to be a salesperson, sets the shared variables it names
// and opens its window. The core's own windows (the report browser, the report menu, the user's
// recent reports, the about box, the version notices, the access request and the plan
// administration search) open directly; the windows of other areas are reached through
// VentanasMenu, and an item whose window is not registered there stays disabled.
//
// The window serves the report routine (Vizavaz_var::ImprimeReporte) as its PanelReportes: the
// preview ribbon, the chosen printer and the report host window. "Preliminar" of the printer
// panel previews vg_ReportePendiente.
#include <cstdint>
#include <string>
#include <vector>

#include "core/g_usuarios.h"
#include "core/imprime_reporte.h"
#include "core/v_agente.h"
#include "platform/forms/forms.h"

class frm_Zentrolia : public forms::MDIForm, public Vizavaz_var::PanelReportes {
 public:
  // ---- The menu bar.
  forms::Menu mnu_conf_ini{this, "mnu_conf_ini", "&Configuración Inicial"};
  forms::Menu mnu_configCrm{mnu_conf_ini, "mnu_configCrm", "Configuración CRM"};
  forms::Menu DC06{mnu_configCrm, "DC06", "Catálogo de Motivos"};
  forms::Menu DC07{mnu_configCrm, "DC07", "Catálogo de Actividades"};
  forms::Menu DC08{mnu_configCrm, "DC08", "Catálogo de Nivel de Influencia"};
  forms::Menu DC09{mnu_configCrm, "DC09", "Catálogo de Fuentes de Información"};
  forms::Menu DC10{mnu_configCrm, "DC10", "Catálogo de Status de Procesos de Prospección"};
  forms::Menu DC11{mnu_configCrm, "DC11", "Catálogo de Otras Marcas"};
  forms::Menu DC12{mnu_configCrm, "DC12", "Configuración de Grupos de Actividades"};
  forms::Menu DC01{mnu_conf_ini, "DC01", "Catálogo de Agentes"};
  forms::Menu DC02{mnu_conf_ini, "DC02", "Catálogo de Modelos"};
  forms::Menu DC03{mnu_conf_ini, "DC03", "Catálogo de Colores"};
  forms::Menu DC04{mnu_conf_ini, "DC04", "Equipamiento de Unidades"};
  forms::Menu DC05{mnu_conf_ini, "DC05", "Lista de Precios"};
  forms::Menu mnu_importar{mnu_conf_ini, "mnu_importar", "Importar Prospectos"};

  forms::Menu I006{this, "I006", "CRM"};
  forms::Menu DM06{I006, "DM06", "Catálogo de Prospectos"};
  forms::Menu DM09{I006, "DM09", "Administración de Prospectos"};
  forms::Menu DM10{I006, "DM10", "Agenda"};
  forms::Menu mnu_crm_rep{I006, "mnu_crm_rep", "Reportes"};

  forms::Menu mnu_zentrolia{this, "mnu_zentrolia", "&Zentrolia"};
  forms::Menu DM02{mnu_zentrolia, "DM02", "&Captura"};
  forms::Menu DM11{mnu_zentrolia, "DM11", "Consulta de Zentrolia"};
  forms::Menu DR05{mnu_zentrolia, "DR05", "&Impresión del Zentrolia"};
  forms::Menu DM03{mnu_zentrolia, "DM03", "Cancelación del Zentrolia"};
  forms::Menu DR06{mnu_zentrolia, "DR06", "R&eporte de Zentrolia x Fecha"};
  forms::Menu DR07{mnu_zentrolia, "DR07", "Reporte de Zentrolia por Cliente"};
  forms::Menu DR10{mnu_zentrolia, "DR10", "Reporte de Zentrolia x Localidad"};
  forms::Menu DM07{mnu_zentrolia, "DM07", "Control de Documentos"};
  forms::Menu DM08{mnu_zentrolia, "DM08", "Pase de Salida y Ficha de Entrega"};
  forms::Menu mnu_cedula{mnu_zentrolia, "mnu_cedula", "Cédula de Clientes"};
  forms::Menu DM12{mnu_cedula, "DM12", "Asesor"};
  forms::Menu DM16{mnu_cedula, "DM16", "Administrador de Ventas"};
  forms::Menu mnu_entregauni{mnu_zentrolia, "mnu_entregauni", "Trámite de Entrega de Unidades"};
  forms::Menu DM13{mnu_entregauni, "DM13", "Asesor"};
  forms::Menu DM14{mnu_entregauni, "DM14", "Administrador de Ventas"};

  forms::Menu mnu_autoriza{this, "mnu_autoriza", "&Autorización"};
  forms::Menu DM04{mnu_autoriza, "DM04", "&Gerencia Comercial"};
  forms::Menu DM05{mnu_autoriza, "DM05", "G&erencia de Crédito"};
  forms::Menu DM15{mnu_autoriza, "DM15", "Zentrolias Pendientes de Envío"};

  forms::Menu mnu_reportes{this, "mnu_reportes", "Reportes"};
  forms::Menu DR09{mnu_reportes, "DR09", "Reportes Adicionales"};
  forms::Menu DR11{mnu_reportes, "DR11", "Reportes Auditoría"};
  forms::Menu MisReportes{mnu_reportes, "MisReportes", "Mis Reportes"};

  forms::Menu mnu_help{this, "mnu_help", "Ayudas"};
  forms::Menu mnu_manual{mnu_help, "mnu_manual", "Manual en Linea"};
  forms::Menu mnu_avisos{mnu_help, "mnu_avisos", "Avisos"};
  forms::Menu mnu_actualizapermisos{mnu_help, "mnu_actualizapermisos", "Actualizar Permisos"};
  forms::Menu mnu_usuario{mnu_help, "mnu_usuario", "Información del Usuario"};
  forms::Menu mnu_carta{mnu_help, "mnu_carta", "Carta Responsiva"};
  forms::Menu mnu_about{mnu_help, "mnu_about", "Acerca de..."};

  forms::Menu mnu_salir{this, "mnu_salir", "&Salir"};

  // ---- The printer panel (hidden until a report asks for a printer): the installed printers,
  // filled at login, and "Preliminar" / "Salir".
  forms::Panel ss_impresoras{this, "ss_impresoras", "Impresoras"};
  forms::ComboBox cbo_impresoras{ss_impresoras, "cbo_impresoras", forms::vbComboDropdownList};
  forms::ControlArray<forms::Ribbon> ss_ok{this, "ss_ok"};

  // ---- The preview panel, shown while the report routine's preview runs. Its Tag carries the
  // pending page command from the ribbon to the routine.
  forms::Panel ssimprime{this, "ssimprime"};
  forms::ControlArray<forms::Ribbon> SSRibbon1{this, "SSRibbon1"};

  frm_Zentrolia();
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

  // The caption after a re-identification: the module, the version, the company's legal name
  // and the user's full name `nombre`.
  static std::string TituloUsuario(const std::string& nombre);

  // The permission walk: every control of the window whose name is a code of `permisos`
  // (column 1, exact case) gets Enabled from that code's last row (column 0 "1" enabled, any
  // other value disabled). Controls that no row names keep their state; Visible is never
  // touched.
  void AplicaPermisos(const forms::XArray& permisos);

  // ---- What the report routine takes from the window.
  forms::Form& VentanaReportes() override;  // frm_creportes, loaded
  forms::PrinterInfo Impresora() override;  // the printer chosen in cbo_impresoras
  void MuestraRibbon(bool visible) override;
  std::string TomaComando() override;       // the Tag of ssimprime, emptied
  // Waits for the person's next action (at most a short while) instead of spinning.
  void ProcesaEventos() override;

 private:
  // The salesperson check of an item, on the user's v_agente row (each refusal is a message box):
  enum class Agente {
    Ninguna,          // no check
    ActivoConNumero,  // a row ("No esta registrado como agente"), a number other than 0
                      // ("Agente No Configurado....") and status "A" (blocked otherwise)
    Activo,           // a row ("Agente No Configurado....") and status "A" (blocked otherwise)
    Registrado,       // a row ("No esta registrado como agente")
  };
  // How an item's command runs; see the class comment. A row of the table names what differs
  // from these defaults.
  struct Comando {
    forms::Menu* item = nullptr;
    bool guardado = false;              // does nothing while vg_VentanaAbierta is set
    bool reidentifica = false;          // frm_Usuario first; goes on only when vg_Identificado
    Agente revision = Agente::Ninguna;  // the salesperson check
    void (*variables)() = nullptr;      // shared variables set before the window opens
    // The core's own command; null: the window an area registered.
    void (frm_Zentrolia::*propia)() = nullptr;
  };

  void Carga_Permisos();
  void Caduca_Avisos();
  void Libera_Apartados();
  void Planes_Vencidos();

  void Ejecuta(const Comando& comando);
  bool RevisaAgente(Agente revision);
  // Items of other areas whose window is not registered are disabled.
  void DeshabilitaSinVentana();
  void ActualizaPermisos();
  void ReportesCrm();
  void ReportesAdicionales();
  void ReportesAuditoria();
  void AbreMisReportes();
  void AcercaDe();
  void AdmonZentrolia();
  void AvisosUsuarios();
  void CartaResponsiva();
  void Salir();
  void Preliminar();

  std::vector<Comando> comandos_;
  g_usuarios usuario_;  // the permission load's user record
  v_agente agente_;     // the salesperson look-ups
};
