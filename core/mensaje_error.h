#pragma once
// How a window reports an unexpected error it caught in one of its handlers: a critical box with
// "Ocurrió el siguiente Error: " and the error's description, titled "Velquor". The window then
// goes on; the program never ends on such an error.
#include <exception>
#include <string>

namespace core {

// The description of the error: the database's own message for a database error.
std::string DescripcionError(const std::exception& error);
void MuestraErrorOcurrido(const std::exception& error);

}  // namespace core
