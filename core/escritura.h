#pragma once
// A record's write that tells its own failure: the saves, updates and deletes of the prospect
// records and the CRM catalogues answer True when they wrote and False when they did not, having
// shown why in the record's box.
//
//     bool V_Agenda::CancelaPendientes(std::int32_t proceso) {
//       return core::Escribe(core::MuestraErrorSiguiente, [&](db::Connection& cn) {
//         cn.execute("UPDATE v_agenda SET status = 'C' ... WHERE idproceso = $1", {proceso});
//         return true;
//       });
//     }
//
// An error the write raises is shown in the record's box (its description, as
// core::DescripcionError gives it) and the answer is False; End (forms::EndOfProcess) goes
// through. A write that finds something wrong itself shows its own box and answers False.
#include <functional>
#include <string_view>

#include "platform/db/connection.h"

namespace core {

// The box a record shows the description of a failure in (core::MuestraErrorGenerado,
// core::MuestraErrorSiguiente).
using AvisoDeFalla = void (*)(std::string_view descripcion);

// `escritura` on the shared connection, answering what it answers; False, after `aviso`, when it
// raises an error.
bool Escribe(AvisoDeFalla aviso, const std::function<bool(db::Connection&)>& escritura);

// The same in one transaction scope (db::runTransaction): committed when `escritura` answers
// True; rolled back when it answers False (after the box it showed) or raises (before `aviso`
// shows). A deadlock the server reports runs `escritura` once more from its start, outside any
// other scope. Inside another scope the outermost one decides, as db::Transaction nests.
bool EscribeEnTransaccion(AvisoDeFalla aviso, const std::function<bool(db::Connection&)>& escritura);

}  // namespace core
