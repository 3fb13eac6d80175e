/*
 * Carries out the unit operations both unit records share, each one statement or function call on
 * Publico::vg_Conexion that binds the unit's key as TIPOVTA, NumInv1, NumInv2 in that order. Only
 * Actualiza catches errors; database errors in the other functions go on to the caller.
 */
#include "catalogs/operaciones_unidad.h"

#include <string>

#include "core/aviso.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/forms/desktop.h"
#include "platform/vb/strings.h"

namespace OperacionesUnidad {

bool Revisa_CxP(const ClaveUnidad& unidad) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT 1 FROM p_cargos WHERE tipovta = $1 AND numinv1 = $2 AND numinv2 = $3 AND status <> 'C'",
      {unidad.TIPOVTA, unidad.NumInv1, unidad.NumInv2}, db::CursorType::ForwardOnly);
  // No charge found: False with no box.
  if (rs.bof() && rs.eof()) return false;
  // The cursor is closed before the modal box shows.
  rs.close();
  Publico::Aviso("No Proceden Cambios, Solo Consulta, El Registro Ya Fue Integrado en CxP...", forms::vbInformation);
  return true;
}

void Elimina(const ClaveUnidad& unidad, const DatosBaja& datos) {
  std::string motivo;
  // The loop's only way out is a reason of 20 characters or more; a cancelled prompt gives a
  // shorter text, so the question comes back.
  for (;;) {
    motivo = forms::InputBox("Introduzca el Motivo de esta Acción", Publico::kTituloMensajes);
    if (vb::Len(motivo) >= 20) break;
    Publico::Aviso("Debe Introducir un Motivo", forms::vbCritical);
  }
  std::string mensaje;
  {
    // The hourglass lasts only for this block, so the database's answer below shows with the
    // normal pointer.
    forms::Hourglass espera;
    // The reason is cut to 30 characters before it is sent: a 45-character reason sends its first
    // 30, in capitals; the twelfth argument is always an empty text.
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT p_mensaje FROM v_elimina_unidad($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12)",
        {unidad.TIPOVTA, unidad.NumInv1, unidad.NumInv2, std::string(datos.estado), datos.nummod,
         std::string(datos.cvemod), std::string(datos.presenta), std::string(datos.cvecext),
         vb::Format(vb::Variant(datos.ferecep), "dd/mm/yyyy"), vb::UCase(Publico::vg_Usuario),
         vb::UCase(vb::Left(motivo, 30)), std::string()},
        db::CursorType::ForwardOnly);
    mensaje = Publico::ValidaNulo(rs.value(0));
  }
  if (!vb::Trim(mensaje).empty()) Publico::Aviso(mensaje, forms::vbCritical);
}

void RegistraKardex(const ClaveUnidad& unidad, std::string_view movimiento) {
  Publico::vg_Conexion->execute("SELECT v_guarda_kardex($1, $2, $3, $4, $5)",
                                {unidad.TIPOVTA, unidad.NumInv1, unidad.NumInv2, std::string(movimiento),
                                 vb::UCase(Publico::vg_Usuario)});
}

void Actualiza(const std::function<void()>& actualizacion) {
  try {
    actualizacion();
  } catch (const std::exception& error) {
    // Only std::exception and its kinds are caught here; the box carries core::DescripcionError's
    // text.
    Publico::Aviso("Se generó el Siguiente Error: " + core::DescripcionError(error), forms::vbCritical);
  }
}

}  // namespace OperacionesUnidad
