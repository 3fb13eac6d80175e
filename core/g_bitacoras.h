#pragma once
// The audit log: one record per granted operation-right check and per audit event of a window,
// written through the stored procedure g_ins_bitacoras on the shared connection, at once, in
// whatever transaction the connection is in. A database error reaches the caller.
#include <cstdint>
#include <string_view>

class g_Bitacoras {
 public:
  // Writes one record: "REGISTRO", the event (the right's code), the user (stored in capitals),
  // the workstation's address, "AUDITORIA" and a reference of at most 100 characters (longer
  // references are cut). Always False.
  bool Registro(std::string_view Descrip, std::int16_t NumEvento, std::string_view Usuario, std::string_view IpAdd,
                std::string_view Tipo, std::string_view Ref);
};
