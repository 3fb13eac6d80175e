/*
 * Every box goes through forms::MsgBox with the fixed title.
 */
#include "core/aviso.h"

namespace Publico {

int Aviso(std::string_view texto, int estilo) { return forms::MsgBox(texto, estilo, kTituloMensajes); }

}  // namespace Publico
