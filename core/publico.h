#pragma once
// The shared procedures every window calls: reading possibly-Null column values, cleaning typed
// text, splitting "code - description" list items, the password scrambling, the login's update
// call, two parameter look-ups, and the taxpayer id, e-mail and phone checks. None keeps state.
//
// The parameter rows themselves are read in core/parametros.h; the window helpers (centring,
// clearing and selecting controls, key filtering, combo search) live in core/formas.h.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vb/date.h"
#include "platform/vb/variant.h"

namespace Publico {

// ---- Text utilities.

// The empty text for Null or Empty, else the value as text (0 gives "0"), for a possibly-Null
// value read by hand (record classes give such columns db::NullAsEmpty in their column tables).
std::string ValidaNulo(const vb::Variant& valor);
// Today's date (workstation clock) for Null, Empty or the empty text, else the date part read
// from the value's text (day first). A text that is not a date raises vb::Error 13.
vb::Date ValidaNuloFecha(const vb::Variant& valor);
// The text without / < > ? \ | * : ' - " and without any underscore; other characters keep
// their order. Applied to typed text that is stored or looked up.
std::string LimpiaCadena(std::string_view texto);
// The code of a list item written "code - description": the characters before the blank that
// precedes the first "-". "" for the empty text and for a text that starts with "-"; a text
// without "-" gives all but its last character.
std::string TraeCodigo(const std::string& texto);
// The text with every "|" removed.
std::string QuitaSeparador(std::string_view texto);

// The password key. Every call of Encripta gets a fresh copy of it, since Encripta extends the
// key it is given.
inline constexpr std::string_view kClavePassword = "TOLVANEXIDUM";
// The password scrambling: while the key is shorter than the text it is replaced by itself
// written twice (in the caller's variable); then each character's single-byte code (Windows-1252)
// is XORed with the code of the key character at the same position. The result has the text's
// length and may hold any code 0-255, NUL included; applying it again with the same key gives
// the text back. An empty key with a non-empty text raises vb::Error 5.
std::string Encripta(std::string_view texto, std::string& clave);
// The typed password scrambled with a fresh copy of the password key, as stored and compared.
std::string EncriptaPassword(std::string_view texto);
// Does nothing.
inline void SinAccion() {}

// ---- Database look-ups on the shared connection (errors reach the caller).

// Runs G_Actualiza with "P" and vg_Usuario under the hourglass and shows the message it hands
// back, if any (exclamation, OK, "Velquor").
void EjecutaActualiza();
// True when the active parameter row A 1 holds exactly "S": the sale plan editor then requires
// the customer's e-mail.
bool RequiereEmail();
// The active parameter row G 11: the address of the taxpayer-id look-up page; "" without one.
std::string TraeLigaSAT();

// ---- The company web service (its description's address: urlcfd of C_NUMOPE's first row, read
// at every call). Every failure is shown here and answered False; the pointer shows the hourglass
// while the address is read and the service called, and is restored on every exit.

// Sends an e-mail through the service's EnviarCorreo with the ten values in this order: sender
// name, sender address, recipient as name + "|" + address, recipient address, subject, the data
// block (fields joined by "|"), the user id in upper case, the template code, the company code
// and 0. True when the service answers "OK" in any case; another answer shows "Hubo Un Error al
// Enviar el Correo a la siguiente Dirección: " + recipient + " " + the answer (critical, OK,
// "Velquor"); any failure "Ocurrió el siguiente Error: " + its description.
bool EnviaCorreo(const std::string& nombreRemitente, const std::string& correoRemitente,
                 const std::string& destinatario, const std::string& correoDestinatario,
                 const std::string& asunto, const std::string& datos, const std::string& usuario,
                 const std::string& plantilla, std::int16_t empresa, std::int16_t opcion);
// True when the RFC may be used: an exception of G_RFC_EXC for it (as given, dashes included)
// valid on the login's date, the check switched off (G 14 "N"), or the service's RfcExiste
// answering "EXISTE" after its first "|". The RFC loses its dashes, and without "&" becomes upper
// case and is sent with its token (GeneraToken); with "&" the token is empty. Refusals and
// failures are shown: no address ("No está configurada la URL para el acceso al Web Service.
// Comuníquese con Informática"), not registered ("El RFC: " + RFC + " No está Inscrito en el
// SAT. Favor de Verificar"), anything else "Ocurrió el siguiente Error: " + its description.
bool ValidaRfcSAT(std::string& rfc);
// The token of a registry query: the text turned to upper case (in place), then each character
// replaced by the key character at its position in "ABCDEFGHIJKLMNOPQRSTUVWXYZ9876543210". A
// character outside that alphabet raises vb::Error 5, a text longer than 255 characters vb::Error 6.
std::string GeneraToken(std::string& texto);

// ---- Format checks.

// True for an accepted RFC shape as typed with dashes ("XXXX-AAMMDD-XXX", 14 or 15 characters);
// otherwise shows "RFC Inválido, Verifique Formato (XXXX-AAMMDD-XXX)..." (critical, OK,
// "Velquor") and returns False.
bool ValidaRFC(const std::string& rfc);
// True when the year has a 29 February.
bool EsBisiesto(std::int16_t anio);
// True when the text holds at least one "." and at least one "@"; shows nothing.
bool ValidaCorreo(std::string_view correo);
// True when the phone is empty or acceptable. A non-empty phone is trimmed and its "," and "."
// become "-" in `telefono`; a refused phone shows its message (critical, OK, "Velquor") naming
// it by `etiqueta` ("de Casa" gives "Teléfono de Casa Incorrecto").
bool ValidaTelefono(std::string& telefono, std::string_view etiqueta);

}  // namespace Publico
