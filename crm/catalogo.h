#pragma once
// What the six CRM catalogue records share: one table keyed by the database, a description, an
// optional type letter and a status letter ("A" active, "B" inactive). Each record says which
// table it keeps and which table refers to its rows; these procedures do the rest on the shared
// connection, every value bound.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"

namespace crm {

struct Catalogo {
  const char* tabla;          // v_motivos
  const char* clave;          // idmotivo
  bool conTipo;               // the table has a tipo column
  const char* tablaUso;       // the one table whose rows refer to this one (the in-use test)
  const char* columnaUso;     // its column holding the key
};

// The column of the table named `orden` (any case), for an ORDER BY; db::Error (Usage) naming it
// when the table has no such column.
std::string ColumnaOrden(const Catalogo& c, std::string_view orden);

// `sql` opened static, read-only, moved to its last row and back so its row count is known; an
// empty result is at its end with row count 0.
db::Resultset ListaEstatica(const std::string& sql, const db::Params& parametros = {});

// Loads the row of `clave` into the three texts and the key; False with the texts emptied and the
// key untouched when there is none. Database errors reach the caller.
bool TraeFila(const Catalogo& c, std::int32_t clave, std::int32_t& miClave, std::string& descripcion,
              std::string* tipo, std::string& status);

// Deletes the row of `clave`, or marks it "B" while a row of the table that uses it refers to it;
// a row already gone is told ("Este Registro ya fue Eliminado..."). An error is shown in a
// critical box with the database's text alone.
void EliminaFila(const Catalogo& c, std::int32_t clave);

// Rewrites the description, type and status of the row of `clave`, or inserts a new row (under a
// key the database gives) when `clave` is 0 or has no row. A refused save is shown as elimina
// shows its errors and answers False; nothing is written then.
bool GuardaFila(const Catalogo& c, std::int32_t clave, const std::string& descripcion, const std::string* tipo,
                const std::string& status);

}  // namespace crm
