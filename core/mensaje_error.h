#pragma once
// How a window reports an unexpected error: a box with "Ocurrió el siguiente Error: " and the
// error's description (critical icon unless told otherwise, OK, titled Publico::kTituloMensajes).
// The window then goes on; the program never ends on such an error.
//
// A window guards an event handler by wrapping it where it assigns it:
//
//     cmdOK.Click = core::Protegido([this] { Aceptar(); });
//     txt_clave.KeyPress = core::Protegido([this](int& keyAscii) { ... });
//     txt_dato.Validate = core::Protegido([this](int index, bool& cancel) { ... });  // control array
//
// and a window event (a virtual function) by running its body through the guard:
//
//     void frm_x::Form_QueryUnload(int& cancel, int unloadMode) {
//       core::Protegido([&] { PreguntaSiSale(cancel, unloadMode); })();
//     }
//
// What the guard does when the handler raises an error:
// - the box above shows, and the handler's remaining statements do not run (as with an error
//   handler that reports and leaves the procedure);
// - the out-parameters (keyAscii, keyCode, cancel...) keep whatever the handler had set before
//   the error: a Validate that set cancel keeps the focus, a QueryUnload that set cancel keeps
//   the window open, a QueryUnload that had not closes it after the box;
// - End (forms::End, which unwinds as forms::EndOfProcess) is no error: it goes through the guard
//   and the program ends.
// A handler that deals with an error in its own way (clears a list, tries again, shows another
// text) keeps its own try/catch, and may still report with MuestraErrorOcurrido.
#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/forms/form.h"
#include "platform/forms/msgbox.h"

namespace core {

// The description of the error: the message a vb::Error was raised with, the database's own
// message for a db::Error (its first driver error), what() for any other exception.
std::string DescripcionError(const std::exception& error);

// The box: "Ocurrió el siguiente Error: " + DescripcionError(error), with OK and `icono`.
void MuestraErrorOcurrido(const std::exception& error, int icono = forms::vbCritical);

// The box the prospect, quotation and CRM records show for a failure: "Se Generó el Siguiente
// Error: " + the description, critical, OK.
void MuestraErrorGenerado(std::string_view descripcion);
inline void MuestraErrorGenerado(const std::exception& error) { MuestraErrorGenerado(DescripcionError(error)); }

// The box the prospect's agenda and models show for a failure: "Ocurrió el Siguiente Error: " +
// the description (a capital S, unlike the windows' box), critical, OK.
void MuestraErrorSiguiente(std::string_view descripcion);

// `handler` under the guard described above: a callable taking exactly what `handler` takes,
// to be assigned to the event in its place.
template <class Handler>
auto Protegido(Handler handler, int icono = forms::vbCritical) {
  return [handler = std::move(handler), icono]<class... Args>
    requires std::invocable<Handler&, Args&&...>
  (Args&&... args) mutable {
    try {
      handler(std::forward<Args>(args)...);
    } catch (const forms::EndOfProcess&) {
      throw;  // End is not an error: the program ends
    } catch (const std::exception& error) {
      MuestraErrorOcurrido(error, icono);
    }
  };
}

}  // namespace core
