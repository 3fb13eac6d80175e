#pragma once
// The plan's writes through its stored procedures, with bound values, on the shared connection
// or on the one given:
// the plan itself (v_ins_zentrol, the editor's 93 values in order) and one cash-desk receipt
// applied to it (V_Ins_Anticipos, 11 values). A refused write raises db::Error with the
// database's number: 50631 a plan that is no longer in "P", 50632 a plan number that does not
// exist, 50633 a plan changed by another user since it was read, 50630 a receipt that another
// plan holds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/resultset.h"
#include "platform/vb/variant.h"

namespace plan {

// What a window says when the plan it read was saved or decided on by another desk since, and
// it wrote nothing (50633, and the decisions' own comparison of status and revision).
inline constexpr const char* kZentroliaModificado =
    "El Zentrolia fue modificado por otro usuario. No se realizó ningún cambio.";

// What the editor and the sales approval say when another plan holds the unit: authorised by
// sales ("V") or invoiced ("F"), plan `numope`.
std::string UnidadAsignada(std::int32_t numope);
// The plan other than `numope` that holds the unit of serial `serie` authorised by sales or
// invoiced (the lowest number when more do); nothing when none does. An empty serial is no unit.
std::optional<std::int32_t> PlanConLaUnidad(db::Connection& cn, const std::string& serie, std::int32_t numope);

// Inserts (value 1 = 0) or updates the plan; answers its number. `revision`, the plan's revision
// as the writer read it (db/schema/705): an update is refused (50633) when the plan's revision has
// moved since; without it the update does not compare.
std::int32_t v_ins_zentrol(const std::vector<vb::Variant>& valores, std::optional<std::int32_t> revision = {});
std::int32_t v_ins_zentrol(db::Connection& cn, const std::vector<vb::Variant>& valores,
                           std::optional<std::int32_t> revision = {});
// As v_ins_zentrol, reading in the same statement the receipts the plan held before the write
// (its v_zentrolia_ant rows; the write touches none): a row per receipt with the plan's number
// (numope), numficha, cajero, tipomov ("" for null), anticipo and `retenido` True; a single row
// with `retenido` False when it held none.
db::Resultset v_ins_zentrol_y_recibos(const std::vector<vb::Variant>& valores,
                                      std::optional<std::int32_t> revision = {});
// Applies one receipt to a plan: plan, customer key, row, receipt number, amount, payment type,
// cashier, receipt date ("dd/mm/yyyy"), movement type, remarks and "S"/"N". An empty receipt
// number or amount is stored as null. Inside a transaction it travels with the next request
// (db::Connection::executeLater): a refusal surfaces there.
void V_Ins_Anticipos(const std::vector<vb::Variant>& valores);
void V_Ins_Anticipos(db::Connection& cn, const std::vector<vb::Variant>& valores);

}  // namespace plan
