#pragma once
// "Búsqueda de Clientes": finds customers by the beginning of their name. The person types the
// name (in capitals) and presses Enter; the list shows key and name of every customer whose
// name begins so, by name. A double click or "&Aceptar" picks the current customer,
// "&Cancelar" or Escape closes without a pick. Shown modally; its Tag is what the caller set
// ("Personal" from the employee window).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/forms.h"

class frm_busca_cliente : public forms::Form {
 public:
  forms::Label lbl_nombre{this, "lbl_nombre", "Nombre:"};
  forms::TextBox txt_nombre{this, "txt_nombre"};
  forms::DataList list_clientes{this, "list_clientes"};
  forms::Label lbl_leyenda{this, "lbl_leyenda", "ENTER - Busca     Doble Click - Selecciona el Cliente"};
  forms::CommandButton cmd_aceptar{this, "cmd_aceptar", "&Aceptar"};
  forms::CommandButton cmd_cancelar{this, "cmd_cancelar", "&Cancelar"};

  // The key of the customer picked; emptied each time the window opens, so that an empty key
  // after it closes means that nothing was picked.
  std::string Clave;

  // The search: $1 is the beginning of the name as a LIKE pattern; served by the index on the
  // name in lower case.
  static constexpr const char* kConsulta =
      "SELECT clave, razon FROM a_client WHERE lower(razon::text) LIKE lower($1) ORDER BY razon, clave";

  frm_busca_cliente();
  void Form_Load() override;

 private:
  void Busca();
  void Elige();

  std::shared_ptr<forms::XArray> lista_;
};

namespace customers {

// Shows the customer search modally with `tag` as its Tag; the key picked, or nothing.
std::optional<std::string> BuscaCliente(std::string_view tag);

}  // namespace customers
