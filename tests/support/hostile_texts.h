#pragma once
// The hostile texts a person types or pastes into a window's boxes: quotes and backslashes that
// would break a statement built as text, a statement of its own, the pattern characters of LIKE,
// a NUL, a lone UTF-16 surrogate (as a careless converter writes it into UTF-8), a character
// outside the first plane, a right-to-left mark, a text far longer than any column, and blanks
// around a name. Each carries letters, so that a window's "required" check passes and what it
// stores shows what became of the rest.
//
//     for (const auto& t : zen::testing::kTextosHostiles) {
//       SCOPED_TRACE(t.nombre);
//       driver_.clear(w.txt_nombre);
//       driver_.paste(w.txt_nombre, t.texto);
//       ...
//       EXPECT_EQ(valor("SELECT nombre ..."), vb::Trim(zen::testing::enCaja(t, 50)));
//     }
//
// `enCaja` is what a text box holds of a pasted text (platform/forms): no NUL, each ill-formed
// sequence one U+FFFD, at most the box's MaxLength characters (counted as the database counts
// them, one per character, the emoji one).
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/vb/strings.h"
#include "tests/support/test_database.h"

namespace zen::testing {

struct TextoHostil {
  const char* nombre;  // what the row shows, for the failure's trace
  std::string texto;   // what is pasted
  std::string caja;    // what a text box without a MaxLength then holds
};

inline const std::string kTextoLargo = std::string(9999, 'A') + "Z";  // 10,000 characters

inline const std::array<TextoHostil, 13> kTextosHostiles = {{
    {"an apostrophe", "O'BRIEN", "O'BRIEN"},
    {"two apostrophes", "D''ANGELO", "D''ANGELO"},
    {"a backslash", "C:\\TEMP\\ROJAS", "C:\\TEMP\\ROJAS"},
    {"a statement of its own", "X'; drop table v_zentrolia; --", "X'; drop table v_zentrolia; --"},
    {"a percent sign", "100% ROJAS", "100% ROJAS"},
    {"an underscore", "ROJAS_LUNA", "ROJAS_LUNA"},
    {"a NUL", std::string("ANA\0MARIA", 9), "ANAMARIA"},
    {"a lone surrogate", "JOS\xED\xA0\x80" "E", "JOS\xEF\xBF\xBD" "E"},
    {"an emoji", "AUTO \xF0\x9F\x9A\x97 NUEVO", "AUTO \xF0\x9F\x9A\x97 NUEVO"},
    {"a right-to-left mark", "\xE2\x80\x8F" "SAMIR", "\xE2\x80\x8F" "SAMIR"},
    {"an accented name", "PEÑA MÚGICA", "PEÑA MÚGICA"},
    {"10,000 characters", kTextoLargo, kTextoLargo},
    {"blanks around", "   JUAN PABLO   ", "   JUAN PABLO   "},
}};

// What a text box with `maxLength` (0: none) holds after the text is pasted into it empty.
inline std::string enCaja(const TextoHostil& t, int maxLength = 0) {
  return maxLength > 0 ? vb::Left(t.caja, maxLength) : t.caja;
}

// One line "table md5" per table of the database but those named, over its rows in order: two
// readings differ where a row changed, so that a window that means to write some tables shows
// that it wrote no other.
inline std::string huellas(const TestDatabase& db, std::initializer_list<std::string_view> excepto) {
  std::string lista;
  for (std::string_view t : excepto) lista += (lista.empty() ? "'" : ", '") + std::string(t) + "'";
  db.exec(R"(CREATE OR REPLACE FUNCTION prueba_huellas(excepto text[]) RETURNS text LANGUAGE plpgsql AS $$
DECLARE t text; h text; todo text := '';
BEGIN
  FOR t IN SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
           WHERE n.nspname = 'public' AND c.relkind = 'r' AND NOT c.relname = ANY (excepto) ORDER BY 1 LOOP
    EXECUTE format('SELECT md5(coalesce(string_agg(x::text, chr(10) ORDER BY x::text), '''')) FROM %I x', t)
      INTO h;
    todo := todo || t || ' ' || h || chr(10);
  END LOOP;
  RETURN todo;
END $$)");
  return db.scalar("SELECT prueba_huellas(ARRAY[" + lista + "]::text[])").value_or("");
}

}  // namespace zen::testing
