#pragma once
// The windows of the other areas that the main window opens. The main window makes its own
// checks for an item (the one-window guard, the re-identification, the salesperson check) and
// sets the shared variables the item names; then it hands over to what the window's own area
// registered here, which sets the window's own variables and shows it. An item whose window is
// not registered stays disabled, whatever the user's permissions.
//
// An area registers its windows once, before the main window loads (the program does it at
// start-up). Registering an item again replaces its window.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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

// Forgets every registration (tests).
void Olvida();

}  // namespace VentanasMenu
