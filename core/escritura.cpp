/*
 * Runs a record's write on the shared connection so that a raised error becomes a box and a False
 * answer. The transactional form sends its scope through this same wrapper.
 */
#include "core/escritura.h"

#include <exception>

#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "platform/forms/form.h"

namespace core {

bool Escribe(AvisoDeFalla aviso, const std::function<bool(db::Connection&)>& escritura) {
  try {
    return escritura(*Publico::vg_Conexion);
  } catch (const forms::EndOfProcess&) {
    throw;
  } catch (const std::exception& error) {
    aviso(DescripcionError(error));
    return false;
  }
}

bool EscribeEnTransaccion(AvisoDeFalla aviso, const std::function<bool(db::Connection&)>& escritura) {
  return Escribe(aviso, [&](db::Connection& cn) { return db::runTransaction(cn, [&] { return escritura(cn); }); });
}

}  // namespace core
