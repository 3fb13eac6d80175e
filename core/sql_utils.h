#pragma once
// The SQL cursor layer: one pending SQL text and one forward-only result set for the whole
// process, on the shared connection. A window queues lines, runs them, steps through the rows
// and reads columns by position:
//
//   SQL_utils::AgregaSQL("SELECT nume, nombre FROM v_agente");
//   SQL_utils::AgregaSQL("WHERE status = " + SQL_utils::CadenaSQL("A"));
//   SQL_utils::EjecutaSQL("");
//   while (SQL_utils::SiguienteRenglon()) lista.AddItem(SQL_utils::Campo(2));
//
// The rows of a batch with several result sets are read by one loop per set. Because there is
// one cursor, a loop must not run another statement through the layer before it ends. The layer
// never opens or closes the connection and never starts or ends a transaction.
//
// Values a person typed (names, codes, searches, amounts) are bound, never pasted into the text:
// the pending text names them $1, $2... (the first value is $1) and EjecutaSQL(texto, valores)
// runs it with them, each reaching the database as it stands (apostrophes, backslashes, accents,
// any length):
//
//   SQL_utils::AgregaSQL("SELECT nume, nombre FROM v_agente");
//   SQL_utils::AgregaSQL("WHERE nombre LIKE $1 AND sucursal = $2");
//   SQL_utils::EjecutaSQL("", {txt_buscar.Text() + "%", vg_Sucursal});
//
// CadenaSQL is only for a statement that must be built as text, such as a batch of several
// statements (bound values run one statement only), and NuloSQL writes the null of such a text;
// bound, the null is vb::Null (or an Empty Variant), while "" binds the empty text.
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/types.h"

namespace db {
class Resultset;
}

namespace SQL_utils {

// Queues one line: the pending text becomes the line when empty, else pending + CR LF + line.
void AgregaSQL(std::string_view linea);
// Appends `texto` to the pending text with no separator and runs it. A refused statement shows
// one box (title "Zentrolia", no icon) with every driver error after a line break; the pending
// text is dropped either way and the caller then sees no rows.
void EjecutaSQL(std::string_view texto);
// The same, binding `valores` to $1, $2... of the text: one statement. Null and Empty bind SQL
// null. A text holding the NUL character is refused like a statement the driver refuses.
void EjecutaSQL(std::string_view texto, const db::Params& valores);
// Steps to the next row: True when a row is current; False at the end of a result set (the next
// call starts on the following set of the batch) or when no cursor is open.
bool SiguienteRenglon();
// The value of column `columna` (from 1) of the current row as text: "" for Null and when no row
// is current. A column beyond the select list raises the driver's error to the caller.
std::string Campo(int columna);
// The text as one SQL string literal: apostrophes doubled, "''" for the empty text. Only for
// statements that must be built as text; bind what a person typed instead.
std::string CadenaSQL(std::string_view texto);
// "null" for the empty text, else the text unchanged.
std::string NuloSQL(std::string_view texto);

// The layer's state, readable by the windows that need it.
const std::string& vg_SQL();
// The sale plan editor drops whatever is pending when it closes.
void DescartaPendiente();
bool vg_CursorAbierto();

// Back to the state at process start (tests).
void Reinicia();

}  // namespace SQL_utils
