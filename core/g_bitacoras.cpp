/*
 * Writes one audit record per call through g_ins_bitacoras on the shared connection, with the user
 * in capitals and the reference cut to its first 100 characters.
 */
#include "core/g_bitacoras.h"

#include <string>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

bool g_Bitacoras::Registro(std::string_view Descrip, std::int16_t NumEvento, std::string_view Usuario,
                           std::string_view IpAdd, std::string_view Tipo, std::string_view Ref) {
  Publico::vg_Conexion->execute("SELECT g_ins_bitacoras($1, $2, $3, $4, $5, $6)",
                                {std::string(Descrip), NumEvento, vb::UCase(Usuario), std::string(IpAdd),
                                 std::string(Tipo), vb::Left(Ref, 100)});
  // The result never varies; a database failure reaches the caller from execute instead.
  return false;
}
