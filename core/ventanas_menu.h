#pragma once
// The windows of the other areas that the main window opens. The main window makes its own
// checks for an item (the one-window guard, the re-identification, the salesperson check) and
// sets the shared variables the item names; then it hands over to what the window's own area
// registered here, which sets the window's own variables and shows it. An item whose window is
// not registered stays disabled, whatever the user's permissions.
//
// An area registers its windows once, before the main window loads (the program does it at
// start-up). Registering an item again replaces its window.
//
// The core's own windows are not registered: the main window opens them itself. They are the
// report browser (mnu_crm_rep and DR09), the report menu (DR11), the user's recent reports
// (MisReportes), the about box, the version notices (mnu_avisos, frm_lista_cambios, after
// vg_Modulo "D"), the access request (mnu_carta, frm_carta_responsiva: guarded, after vg_Modulo
// "D") and the plan administration search (DM07, frm_Admon_Zentrolia, after the
// re-identification), each modeless; registering one of those items changes nothing.
//
// What each registered window does when its item runs (the main window has already made its
// checks and set the shared variables named):
//
//   item          window                        its own variables first             shown
//   DC06..DC11    frm_cat_motivos, frm_cat_Actividades, frm_cat_NivelInfluencia,
//                 frm_cat_FuenteInformacion, frm_cat_StatusProceso, frm_cat_OtrasMarcas  modeless
//   DC12          frm_conf_GrupoActividades                                         modeless
//   DC01..DC05    Agentes, Modelos, Colores, frm_cat_presen_vent, frm_ListPrecio    modeless
//   mnu_importar  frm_ImpArchivo (the text import)                                  modal
//   DM06          frm_cat_prospecto             sTitulo = "Catálogo de Prospectos"  modeless
//   DM09          frm_cat_prospecto             sTitulo = "Administración de Prospectos",
//                                               then lbl_Admon visible              modeless
//   DM10          frm_Agenda                                                        modeless
//   DM02          frm_cat_plan                  Administra = False, then bAgente = True  modal
//   DM11          frm_cons_zentrol                                                  modeless
//   DR05          frm_imp_plan                                                      modal
//   DM03          frm_cancela                                                       modal
//   DR06, DR07    frm_plan_fecha, frm_plan_cliente                                  modal
//   DR10          frm_plan_localidad                                                modeless
//   DM08          frm_pase_salida                                                   modeless
//   DM12, DM16    frm_cedula_clientes           vm_Actor = 1 (DM12) or 2 (DM16)     modeless
//   DM13, DM14    frm_lista_facturas_unidades   vm_Actor = 1 (DM13) or 2 (DM14)     modeless
//   DM04, DM05    frm_autoriza_ventas, frm_autoriza_credito                         modeless
//   DM15          frm_reenvio_zentrol                                               modeless
//   mnu_manual    frm_Manual_Linea                                                  modeless
//   mnu_usuario   frm_empleado                  TipoSesion = 2                      modal
//
// The stale-plan list: frm_ver_zentrol, iAgente = the salesperson's number, modal.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace VentanasMenu {

// Sets the target window's variables and shows it (modal or modeless, as the item says).
using Abre = std::function<void()>;
// Shows the salesperson's stale open plans, modally: frm_ver_zentrol.iAgente := agente first.
using AbrePlanesVencidos = std::function<void(std::int16_t agente)>;

void Registra(std::string item, Abre abre);
void RegistraPlanesVencidos(AbrePlanesVencidos abre);

// The window of `item` (a menu item's name, exact case); null when none is registered.
const Abre* Busca(std::string_view item);
const AbrePlanesVencidos* PlanesVencidos();
// The items that have a window registered, in name order.
std::vector<std::string> Registrados();

// Forgets every registration (tests).
void Olvida();

}  // namespace VentanasMenu
