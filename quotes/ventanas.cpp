/*
 * Installs two openers. The prospect windows' callback opens the single frm_Cotizaciones_Prospecto
 * instance modally for a prospect's folio and process. The quotation wizard's callback opens
 * frm_Cotizacion with the action, prospect, process and folio.
 */
#include "quotes/ventanas.h"

#include <string>

#include "platform/forms/forms.h"
#include "prospects/ventana_cotizaciones.h"
#include "quotes/asistente_cotizacion.h"
#include "quotes/frm_cotizacion.h"
#include "quotes/frm_cotizaciones_prospecto.h"

namespace quotes {

void RegistraVentanas() {
  VentanaCotizaciones::Registra([](std::int32_t folio, std::int32_t proceso, const std::string& nombre) {
    auto& lista = forms::instance<frm_Cotizaciones_Prospecto>();
    lista.iFolioProspecto = folio;
    lista.iIDProceso = proceso;
    lista.Caption("Cotizaciones del Prospecto: " + nombre);  // loads the window, after both values
    lista.Show(forms::vbModal);
  });
  AsistenteCotizacion::Registra([](std::uint8_t accion, std::int32_t prospecto, std::int32_t proceso,
                                   std::int32_t folio) {
    auto& asistente = forms::instance<frm_Cotizacion>();
    // All four values are set before Show opens the wizard modally.
    asistente.TipoAccion = accion;
    asistente.Folio = folio;
    asistente.iIDProspecto = prospecto;
    asistente.iIDProceso = proceso;
    asistente.Show(forms::vbModal);
  });
}

}  // namespace quotes
