#pragma once
// The state of the logged-in user and of the installation, kept for the life of the process.
// Every window reads these variables directly; only the procedures named beside each one
// write them. Nothing here survives the process.
#include <cstdint>
#include <string>

#include "core/lazy.h"
#include "platform/db/connection.h"
#include "platform/vb/date.h"

class g_empresas;  // the company record, defined with the company table

namespace Publico {

// The user id as typed in the login's user box (it follows the box keystroke by keystroke),
// replaced by a re-identification.
inline std::string vg_Usuario;
// The user's level; level 1 passes every operation-right check.
inline std::int16_t vg_Nivel = 0;
// The server's date without time, read once at login and never refreshed.
inline vb::Date vg_FechaServidor;
// The workstation's IPv4 address, or empty; set once by Main.
inline std::string vg_IP;
// This program's module letter in the suite's tables ("D"); empty until the main window loads.
inline std::string vg_Modulo;
// 1: connected with the user's own id and password; 2: with the configured account.
inline std::uint8_t vg_ModoConexion = 0;
// The configuration file the next read uses, without folder.
inline std::string vg_ArchivoConfig;
// The one database connection of the process, created on first use; a use after a release
// finds a new, unopened connection.
inline core::Lazy<db::Connection> vg_Conexion;
// True after the last re-identification succeeded.
inline bool vg_Identificado = false;
// The user who authorised the last refused operation; empty when none did.
inline std::string vg_UsuarioAutoriza;
// True while one of the one-at-a-time windows is open.
inline bool vg_VentanaAbierta = false;
// True while the quick list picker is open.
inline bool vg_ConsultaAbierta = false;
// The first-column text of the row chosen in the quick list picker; empty on Escape.
inline std::string vg_ClaveConsulta;
// The logged-in user's salesperson number, as last looked up.
inline std::int16_t vg_Agente = 0;
// The agent key of the add-agent dialog; nothing assigns it, so it stays empty.
inline std::string vg_ClaveAgente;
// The price picker's hand-back: the chosen price and the first price of the version, no cents.
inline std::int32_t vg_PrecioVenta = 0;
inline std::int32_t vg_PrecioOtro = 0;
// Scratch values of the procedures that split "code-description" list items.
inline std::string vg_Cadena;
inline std::string vg_Parte;
inline std::int16_t vg_Posicion = 0;
// The version notice to show; 0 for a new one.
inline std::int32_t vg_IdAviso = 0;
// The module letter and menu code whose report templates the report menu lists.
inline std::string vg_ModuloReportes;
inline std::string vg_MenuReportes;
// The report and keep-visible flag the printer panel hands to the report routine.
inline std::string vg_ReportePendiente;
inline std::int16_t vg_VentanaVisible = 0;

// The one company of the installation (company 1), created on first use; loaded by the login
// after the main window shows. Defined with the company record.
extern core::Lazy<g_empresas> vg_Empresa;

}  // namespace Publico

namespace ConfiVelquor {

// The installation's configuration values, replaced at every read of the configuration file.
inline std::string vg_DSN;         // data source (service) name; the database user in mode 2
inline std::string vg_PasswordBD;  // database password of the configured account
inline std::string vg_BaseDatos;   // database name
inline std::string vg_RutaReportes;  // reports root folder

}  // namespace ConfiVelquor

namespace core {
// Puts every variable above back at its initial value, as at process start (tests use it).
void resetLoginState();
}  // namespace core
