/*
 * Keeps one process-wide registry, built on first use, of the menu-item openers and the stale-plan
 * opener.
 */
#include "core/ventanas_menu.h"

#include <map>

namespace VentanasMenu {

namespace {

struct Registro {
  std::map<std::string, Abre, std::less<>> items;
  AbrePlanesVencidos planesVencidos;
};

Registro& registro() {
  static Registro r;
  return r;
}

}  // namespace

void Registra(std::string item, Abre abre) { registro().items[std::move(item)] = std::move(abre); }

void RegistraPlanesVencidos(AbrePlanesVencidos abre) { registro().planesVencidos = std::move(abre); }

const Abre* Busca(std::string_view item) {
  const auto& items = registro().items;
  const auto it = items.find(item);
  // An item registered with an empty function counts as unregistered: it reads as null here and
  // Registrados leaves it out.
  return it != items.end() && it->second ? &it->second : nullptr;
}

const AbrePlanesVencidos* PlanesVencidos() {
  return registro().planesVencidos ? &registro().planesVencidos : nullptr;
}

std::vector<std::string> Registrados() {
  std::vector<std::string> items;
  for (const auto& [item, abre] : registro().items) {
    if (abre) items.push_back(item);
  }
  return items;
}

// Replaces the whole registry with an empty one, so the stale-plan opener is dropped too.
void Olvida() { registro() = Registro{}; }

}  // namespace VentanasMenu
