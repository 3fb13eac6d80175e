/*
 * Tests helpers in Publico: text cleanup, code extraction, Null handling, the XOR password
 * scrambling, and EjecutaActualiza, which shows the notices in force at login. The pure helpers
 * run without a database. The notice tests use the shared database, and a window driver that
 * records message boxes and mouse pointer changes. Scrambled output is converted to Windows-1252
 * and printed as hex so it can be compared byte by byte.
 */
#include "core/publico.h"

#include <gtest/gtest.h>

#include "core/reloj.h"
#include "platform/forms/msgbox.h"
#include "platform/vb/strings.h"
#include "tests/shared/fixture.h"
#include "tests/support/vb_error.h"

namespace {

// Prints bytes as upper-case hex pairs separated by blanks, e.g. bytes 10 and 255 give "0A FF".
std::string hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (char c : bytes) {
    // The unsigned cast keeps codes above 127 from indexing the digit table with a negative value.
    const auto b = static_cast<unsigned char>(c);
    if (!out.empty()) out += ' ';
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

}  // namespace

TEST(LimpiaCadena, DropsTheElevenCharactersAndEveryUnderscore) {
  struct Case {
    std::string text, clean;
  } cases[] = {
      {"", ""},
      {"Juan Pérez", "Juan Pérez"},
      {"O'Brien", "OBrien"},
      {"a/b<c>d?e\\f|g*h:i'j-k\"l_m", "abcdefghijklm"},
      {"/<>?\\|*:'-\"_", ""},
      {"___", ""},
      {"'; DROP TABLE g_paswor; --", "; DROP TABLE gpaswor; "},
      {"año_2024", "año2024"},
  };
  // Accented letters, blanks and semicolons pass through; only the listed punctuation and
  // underscores are removed.
  for (const auto& c : cases) EXPECT_EQ(Publico::LimpiaCadena(c.text), c.clean) << c.text;
}

TEST(TraeCodigo, TakesTheCodeBeforeTheBlankAndDash) {
  struct Case {
    std::string item, code;
  } cases[] = {
      {"", ""},
      {"01 - MATRIZ", "01"},
      {"ABC - Uno - Dos", "ABC"},
      {"SINGUION", "SINGUIO"},  // no dash: all but the last character
      {"A-B", ""},              // dash second: empty code
      {"-X", ""},               // dash first: no code
      {"Ñu - animal", "Ñu"},
  };
  // The code is everything up to two characters before the first dash: in "01 - MATRIZ" the dash
  // is fifth, so two characters remain; with no dash, all but the last character.
  for (const auto& c : cases) {
    std::string item = c.item;
    EXPECT_EQ(Publico::TraeCodigo(item), c.code) << c.item;
    // The item is passed by reference but must come back unchanged.
    EXPECT_EQ(item, c.item);
  }
}

TEST(QuitaSeparador, RemovesEveryBar) {
  EXPECT_EQ(Publico::QuitaSeparador("a|b||c|"), "abc");
  EXPECT_EQ(Publico::QuitaSeparador("sin barras"), "sin barras");
}

TEST(ValidaNulo, ReadsNullAndEmptyAsTheEmptyText) {
  // NULL and an empty Variant both give "", zero gives "0", and a date prints day first.
  EXPECT_EQ(Publico::ValidaNulo(vb::Null), "");
  EXPECT_EQ(Publico::ValidaNulo(vb::Variant()), "");
  EXPECT_EQ(Publico::ValidaNulo(vb::Variant(0)), "0");
  EXPECT_EQ(Publico::ValidaNulo(vb::Variant("texto")), "texto");
  EXPECT_EQ(Publico::ValidaNulo(vb::Variant(*vb::Date::fromParts(2024, 3, 5))), "05/03/2024");
}

TEST(ValidaNuloFecha, GivesTodayForNullAndTheDatePartOtherwise) {
  // Null, an empty Variant and empty text all give today's date; a date-time, as text or value,
  // loses its time; text that isn't a date raises a type mismatch.
  EXPECT_EQ(Publico::ValidaNuloFecha(vb::Null), core::Hoy());
  EXPECT_EQ(Publico::ValidaNuloFecha(vb::Variant()), core::Hoy());
  EXPECT_EQ(Publico::ValidaNuloFecha(vb::Variant("")), core::Hoy());
  EXPECT_EQ(Publico::ValidaNuloFecha(vb::Variant("15/03/2024 10:30:00")), *vb::Date::fromParts(2024, 3, 15));
  EXPECT_EQ(Publico::ValidaNuloFecha(vb::Variant(*vb::Date::fromParts(2023, 12, 31, 23, 59))),
            *vb::Date::fromParts(2023, 12, 31));
  EXPECT_VB_ERROR(Publico::ValidaNuloFecha(vb::Variant("no es fecha")), vb::ErrorNumber::TypeMismatch);
}

TEST(Encripta, XorsEachCodeWithTheKeyAtItsPosition) {
  struct Case {
    std::string text, bytes;
  } cases[] = {
      {"ABC", "15 0D 0F"},
      {"1234", "65 7D 7F 62"},
      {"T", "00"},                                           // equal to the key's character
      {"TOLVANEXIDUM", "00 00 00 00 00 00 00 00 00 00 00 00"},
      {"Thñ×", "00 27 BD 81"},                               // NUL, apostrophe, high codes
      {"", ""},
  };
  // Each code is XORed with the key character at the same position, so a character equal to the
  // key's gives 00, and text equal to the key scrambles to all zeros.
  for (const auto& c : cases)
    EXPECT_EQ(hex(vb::toWindows1252(Publico::EncriptaPassword(c.text))), c.bytes) << c.text;
}

TEST(Encripta, TwiceGivesTheTextBack) {
  for (std::string text : {"ABC", "contraseña", "13 caracteres", "Ñandú'-*|\"", "TOLVANEXIDUMTOLVANEXIDUM+1",
                           "€‚ƒ„…†‡ˆ‰Š‹Œ"}) {
    // XOR with the same key undoes itself, so scrambling twice returns the input, including text
    // longer than the key and characters outside ASCII.
    EXPECT_EQ(Publico::EncriptaPassword(Publico::EncriptaPassword(text)), text) << text;
  }
}

TEST(Encripta, DoublesTheCallersKeyUntilItCoversTheText) {
  std::string clave(Publico::kClavePassword);
  // Encripta doubles its key argument in place until it is at least as long as the text: an empty
  // text leaves 12 characters, 13 characters need 24, and "AB" for 5 characters grows 2, 4, 8.
  Publico::Encripta("", clave);
  EXPECT_EQ(clave, "TOLVANEXIDUM");
  Publico::Encripta("trece letras!", clave);  // 13 characters
  EXPECT_EQ(clave, "TOLVANEXIDUMTOLVANEXIDUM");
  std::string corta = "AB";
  Publico::Encripta("ABCDE", corta);
  EXPECT_EQ(corta, "ABABABAB");
  // The thirteenth character uses the key written twice: its first letter again.
  EXPECT_EQ(hex(vb::toWindows1252(Publico::EncriptaPassword("TOLVANEXIDUMT"))),
            "00 00 00 00 00 00 00 00 00 00 00 00 00");
}

TEST(Encripta, RefusesAnEmptyKeyInsteadOfLoopingForever) {
  std::string vacia;
  // With an empty key, empty text returns empty, while any other text raises invalid call, since
  // doubling an empty key never makes it longer.
  EXPECT_EQ(Publico::Encripta("", vacia), "");
  EXPECT_VB_ERROR(Publico::Encripta("abc", vacia), vb::ErrorNumber::InvalidCall) << "an empty key must be refused";
}

// G_Actualiza at login.
class EjecutaActualiza : public zen::testing::SharedDatabase {};

TEST_F(EjecutaActualiza, ShowsNothingWhenThereIsNoNotice) {
  Publico::vg_Usuario = "VENTAS1";
  // With no notice rows, no message box appears.
  Publico::EjecutaActualiza();
  EXPECT_TRUE(boxes().empty());
}

TEST_F(EjecutaActualiza, ShowsTheNoticesInForceForTheUser) {
  // Only notices of the default kind that are in force now, and meant for everyone (an empty user)
  // or for this user ignoring case and trailing blanks, appear; past, future, other-user and
  // other-kind rows are left out.
  database_.exec(
      "INSERT INTO g_actualiza_aviso (usuario, mensaje, desde) VALUES"
      " ('', 'Mantenimiento el sábado a las 22:00', localtimestamp - interval '2 hours'),"
      " ('ventas1', 'Actualice su correo', localtimestamp - interval '1 hour'),"
      " ('OTRO', 'No es para usted', localtimestamp - interval '1 hour');"
      "INSERT INTO g_actualiza_aviso (mensaje, desde, hasta) VALUES"
      " ('Ya pasó', localtimestamp - interval '2 days', localtimestamp - interval '1 day'),"
      " ('Todavía no', localtimestamp + interval '1 day', 'infinity');"
      "INSERT INTO g_actualiza_aviso (tipo, mensaje) VALUES ('X', 'Otro tipo')");
  Publico::vg_Usuario = "Ventas1 ";
  Publico::EjecutaActualiza();
  ASSERT_EQ(boxes().size(), 1u);
  // The notices are joined by CRLF into one exclamation box with OK only and the application's
  // title.
  EXPECT_EQ(boxes()[0].prompt, "Mantenimiento el sábado a las 22:00\r\nActualice su correo");
  EXPECT_EQ(boxes()[0].style, forms::vbExclamation | forms::vbOKOnly);
  EXPECT_EQ(boxes()[0].title, "Velquor");
}

TEST_F(EjecutaActualiza, PassesADatabaseFailureToTheCaller) {
  // Dropping the g_actualiza function makes the call fail with db::Error before any box is shown.
  database_.exec("DROP FUNCTION g_actualiza(text, text, text)");
  EXPECT_THROW(Publico::EjecutaActualiza(), db::Error);
  EXPECT_TRUE(boxes().empty());
}

class EjecutaActualizaEnPantalla : public zen::testing::WindowDatabase {};

TEST_F(EjecutaActualizaEnPantalla, WorksUnderTheHourglassAndRestoresThePointerBeforeTheMessage) {
  database_.exec("INSERT INTO g_actualiza_aviso (mensaje) VALUES ('Actualización pendiente')");
  Publico::vg_Usuario = "ADMIN";
  driver_.answer(forms::vbOK, "Actualización pendiente");
  Publico::EjecutaActualiza();
  // The pointer goes to the hourglass for the query and back to default before the box opens, so
  // the message never appears under the hourglass.
  EXPECT_EQ(driver_.pointerHistory(), (std::vector<int>{forms::vbHourglass, forms::vbDefault}));
  EXPECT_EQ(driver_.mousePointer(), forms::vbDefault);
  EXPECT_EQ(driver_.lastBox().icon, forms::vbExclamation);
}
