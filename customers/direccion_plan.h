#pragma once
// The sale plan editor's address, as the alternative address picker (frm_ver_dir_cliente) writes
// a chosen address into it. The editor lives in the plan area, above this one: that area
// installs the editor's two members here when the program starts. Until they are installed
// there is no editor to write into, and a choice only closes the picker.
#include <functional>
#include <string>

namespace DireccionPlan {

struct Editor {
  // frm_cat_plan.txt_catalogos(indice).Text = texto.
  std::function<void(int indice, const std::string& texto)> txt_catalogos;
  // frm_cat_plan.Selec_Estado(estado): selects the state whose name is the trimmed text, exactly,
  // or none.
  std::function<void(const std::string& estado)> Selec_Estado;
};

// Installs the editor's members; an Editor without them removes it.
void Registra(Editor editor);
// True while the editor is installed.
bool Existe();
// The installed editor's members; call only while Existe().
const Editor& Actual();

}  // namespace DireccionPlan
