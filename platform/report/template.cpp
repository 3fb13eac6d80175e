/*
 * Turns an XML report template into a Template. pugixml parses the text, and Reader walks the
 * children of <report>. Each element reader checks its attributes against a fixed list and fills
 * its part of the Template. Texts and conditions are parsed with parseContent and parseCondition
 * as they are met, and each result is kept with its XML node. That lets check(), which runs after
 * the whole document is read, report an undeclared formula, parameter, total, query or field at
 * the line that uses it. Reader raises its faults as TemplateInvalid errors that name the report
 * and the line. Template::load adds file reading, the path and a default title.
 */
#include "platform/report/template.h"

#include <pugixml.hpp>

#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/report/detail.h"
#include "platform/report/error.h"

namespace report {

using detail::equalNoCase;
using detail::trim;

namespace {

// Lowers only ASCII A–Z; every other byte, including UTF-8 sequences, passes through unchanged.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

[[noreturn]] void invalid(const std::string& what) { throw Error(ErrorKind::TemplateInvalid, what); }

// ---- Content and conditions -------------------------------------------------------------------

Segment placeholder(std::string_view inside) {
  // Only the part before the first '|' is trimmed and classified by its first character; the rest
  // is kept whole as the format. For example, "@tax|0.00" becomes Formula "tax" with format
  // "0.00".
  Segment s;
  std::string_view ref = inside;
  if (auto bar = inside.find('|'); bar != std::string_view::npos) {
    ref = inside.substr(0, bar);
    s.format = std::string(inside.substr(bar + 1));
  }
  std::string name = trim(ref);
  if (name.empty()) invalid("un marcador {} sin nombre");
  // Drops the sigil and trims what follows, so "{@ }" is rejected even though it has a sigil.
  auto rest = [&] {
    std::string r = trim(std::string_view(name).substr(1));
    if (r.empty()) invalid("un marcador {" + name + "} sin nombre");
    return r;
  };
  switch (name[0]) {
    case '@': s.kind = Segment::Kind::Formula; s.name = rest(); break;
    case '?': s.kind = Segment::Kind::Parameter; s.name = rest(); break;
    case '$': s.kind = Segment::Kind::Total; s.name = rest(); break;
    case '#': {
      // Special names are compared in lowercase, so {#Page} and {#PAGE} both give the page number.
      std::string special = lower(rest());
      if (special == "page") s.kind = Segment::Kind::PageNumber;
      else if (special == "pages") s.kind = Segment::Kind::PageCount;
      else if (special == "date") s.kind = Segment::Kind::PrintDate;
      else if (special == "time") s.kind = Segment::Kind::PrintTime;
      else if (special == "record") s.kind = Segment::Kind::RecordNumber;
      else invalid("el campo especial {" + name + "} no existe (page, pages, date, time, record)");
      break;
    }
    default:
      // A name with no sigil but with a dot is a lookup, split at the first dot. "a.b.c" gives
      // query "a" and name "b.c".
      if (auto dot = name.find('.'); dot != std::string::npos) {
        s.kind = Segment::Kind::Lookup;
        s.query = trim(std::string_view(name).substr(0, dot));
        s.name = trim(std::string_view(name).substr(dot + 1));
        if (s.query.empty() || s.name.empty()) invalid("el marcador {" + name + "} no es válido");
      } else {
        s.kind = Segment::Kind::Field;
        s.name = name;
      }
  }
  return s;
}

}  // namespace

// Doubled braces stand for literal braces. A single '{' opens a placeholder that ends at the next
// '}', so placeholders can't nest. For example, "{{{$sum}}}" gives the literal "{", Total "sum",
// then the literal "}".
Content parseContent(std::string_view text) {
  Content out;
  std::string literal;
  // Runs of literal characters gather into one segment. Empty input gives an empty Content.
  auto flush = [&] {
    if (!literal.empty()) {
      Segment s;
      s.literal = std::move(literal);
      out.push_back(std::move(s));
      literal.clear();
    }
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '{' && i + 1 < text.size() && text[i + 1] == '{') {
      literal += '{';
      ++i;
    } else if (c == '}' && i + 1 < text.size() && text[i + 1] == '}') {
      literal += '}';
      ++i;
    } else if (c == '{') {
      std::size_t close = text.find('}', i + 1);
      if (close == std::string_view::npos)
        invalid("falta la llave de cierre en «" + std::string(text) + "»");
      flush();
      out.push_back(placeholder(text.substr(i + 1, close - i - 1)));
      i = close;
    } else {
      literal += c;
    }
  }
  flush();
  return out;
}

namespace {

// Splits a condition into operands, operators and the words "and"/"or" at its top level
// (outside placeholders and quotes).
struct Token {
  enum class Kind { Operand, Operator, And, Or } kind;
  std::string text;
};

// A keyword counts only as a whole word: at the start or after a blank, and followed by a blank.
// So "brand" never splits, and a keyword at the very end stays part of the operand.
bool wordAt(std::string_view s, std::size_t i, std::string_view word) {
  if (i + word.size() > s.size() || !equalNoCase(s.substr(i, word.size()), word)) return false;
  bool before = i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t' || s[i - 1] == '\n';
  std::size_t end = i + word.size();
  bool after = end < s.size() && (s[end] == ' ' || s[end] == '\t' || s[end] == '\n');
  return before && after;
}

std::vector<Token> tokenize(std::string_view s) {
  std::vector<Token> tokens;
  std::string operand;
  bool quoted = false;
  auto flush = [&] {
    std::string t = trim(operand);
    // An operand that trims to nothing is dropped unless it came from quotes. That way '' gives an
    // empty operand to compare with.
    if (!t.empty() || quoted) tokens.push_back({Token::Kind::Operand, t});
    operand.clear();
    quoted = false;
  };
  std::size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (c == '{') {
      // The placeholder is copied whole, braces included, so a '=' or a keyword inside it doesn't
      // split the condition. parseContent reads it later.
      std::size_t close = s.find('}', i);
      if (close == std::string_view::npos) invalid("falta la llave de cierre en la condición «" + std::string(s) + "»");
      operand.append(s.substr(i, close - i + 1));
      i = close + 1;
    } else if (c == '\'') {
      // A quoted literal: its text is taken as it is ('' stands for one apostrophe).
      std::string lit;
      std::size_t j = i + 1;
      for (;; ++j) {
        if (j >= s.size()) invalid("falta el apóstrofo de cierre en la condición «" + std::string(s) + "»");
        if (s[j] == '\'') {
          if (j + 1 < s.size() && s[j + 1] == '\'') {
            lit += '\'';
            ++j;
            continue;
          }
          break;
        }
        lit += s[j];
      }
      // Braces inside quotes are literal text.
      for (char q : lit) operand += (q == '{' ? std::string("{{") : q == '}' ? std::string("}}") : std::string(1, q));
      quoted = true;
      i = j + 1;
    } else if (c == '<' || c == '>' || c == '=') {
      flush();
      std::string op(1, c);
      // The operators recognised are <, >, =, <>, <= and >=.
      if (i + 1 < s.size() && ((c == '<' && (s[i + 1] == '>' || s[i + 1] == '=')) || (c == '>' && s[i + 1] == '=')))
        op += s[++i];
      tokens.push_back({Token::Kind::Operator, op});
      ++i;
    } else if (wordAt(s, i, "and")) {
      flush();
      tokens.push_back({Token::Kind::And, "and"});
      i += 3;
    } else if (wordAt(s, i, "or")) {
      flush();
      tokens.push_back({Token::Kind::Or, "or"});
      i += 2;
    } else {
      operand += c;
      ++i;
    }
  }
  flush();
  return tokens;
}

}  // namespace

// Comparisons are joined by and/or, with and binding tighter than or. For example, "a = 1 and b =
// 2 or c" gives anyOf [[a=1, b=2], [c]]. A comparison without an operator keeps only its left
// side. Blank text returns a default Condition with no alternatives.
Condition parseCondition(std::string_view text) {
  Condition cond;
  if (trim(text).empty()) return cond;
  auto tokens = tokenize(text);
  std::vector<Condition::Comparison> all;
  std::size_t i = 0;
  auto bad = [&] { invalid("la condición «" + std::string(text) + "» no es válida"); };
  for (;;) {
    // Every comparison must start with an operand. A leading or trailing and/or, or an operator
    // with no left side, fails here.
    if (i >= tokens.size() || tokens[i].kind != Token::Kind::Operand) bad();
    Condition::Comparison cmp;
    cmp.left = parseContent(tokens[i++].text);
    if (i < tokens.size() && tokens[i].kind == Token::Kind::Operator) {
      cmp.op = tokens[i++].text;
      if (i >= tokens.size() || tokens[i].kind != Token::Kind::Operand) bad();
      cmp.right = parseContent(tokens[i++].text);
    }
    all.push_back(std::move(cmp));
    if (i >= tokens.size()) break;
    if (tokens[i].kind == Token::Kind::Or) {
      cond.anyOf.push_back(std::move(all));
      all.clear();
    } else if (tokens[i].kind != Token::Kind::And) {
      bad();
    }
    ++i;
  }
  cond.anyOf.push_back(std::move(all));
  return cond;
}

namespace {

// ---- The XML reader -------------------------------------------------------------------------

class Reader {
 public:
  // Keeps a view of xml, so the text must outlive the Reader; Template::parse uses it within one
  // call.
  Reader(std::string_view xml, std::string name) : xml_(xml), name_(std::move(name)) {}

  Template read() {
    pugi::xml_document doc;
    auto result = doc.load_buffer(xml_.data(), xml_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
      fail(static_cast<std::size_t>(result.offset), std::string("el XML no es válido: ") + result.description());
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "report") fail(root, "el elemento principal debe ser <report>");
    Template t;
    t.reportName = name_;
    allow(root, {"title"});
    t.title = root.attribute("title").as_string();
    // Children are read in document order. A style and a band's texts take t.font as it stands at
    // that point, so a later <font> doesn't change them.
    for (pugi::xml_node n : root.children()) {
      if (n.type() != pugi::node_element) continue;
      std::string_view e = n.name();
      if (e == "page") readPage(n, t.page);
      else if (e == "font") { allow(n, {"family", "size", "bold", "italic", "underline"}); t.font = readFont(n, t.font); }
      else if (e == "style") readStyle(n, t.font);
      else if (e == "parameter") t.parameters.push_back(readParameter(n));
      else if (e == "formula") {
        allow(n, {"name"});
        t.formulas.push_back({required(n, "name"), collapse(n)});
      } else if (e == "query") readQuery(n, t);
      else if (e == "selection") { allow(n, {}); t.selection = condition(n, collapse(n)); }
      else if (e == "total") t.totals.push_back(readTotal(n));
      else if (e == "reportHeader") t.reportHeader = readBand(n, t.font);
      else if (e == "pageHeader") t.pageHeader = readBand(n, t.font);
      else if (e == "detail") t.detail = readBand(n, t.font);
      else if (e == "reportFooter") t.reportFooter = readBand(n, t.font);
      else if (e == "pageFooter") t.pageFooter = readBand(n, t.font);
      else if (e == "group") t.groups.push_back(readGroup(n, t.font));
      else fail(n, "el elemento <" + std::string(e) + "> no existe aquí");
    }
    // check() runs only after every child is read, so a text may use a formula, total or query
    // declared further down.
    check(t, root);
    return t;
  }

 private:
  // ---- Messages.
  std::size_t lineOf(std::size_t offset) const {
    // Counts the newlines before offset; an offset past the end stops at the end of the text.
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset && i < xml_.size(); ++i)
      if (xml_[i] == '\n') ++line;
    return line;
  }
  [[noreturn]] void fail(std::size_t offset, const std::string& what) const {
    invalid("El reporte " + name_ + " no es válido (línea " + std::to_string(lineOf(offset)) + "): " + what);
  }
  [[noreturn]] void fail(pugi::xml_node n, const std::string& what) const {
    fail(static_cast<std::size_t>(n.offset_debug() < 0 ? 0 : n.offset_debug()), what);
  }
  // Runs `f`, giving a content or condition fault the node's line.
  template <class F>
  auto at(pugi::xml_node n, F&& f) -> decltype(f()) {
    // An Error from parseContent, parseCondition or bindSql is rethrown with the node's line. fail
    // never returns, so the catch never falls through.
    try {
      return f();
    } catch (const Error& e) {
      fail(n, e.what());
    }
  }
  // Contents and conditions are kept with their node so that check() can name the line of a
  // reference to something the template does not declare.
  Content content(pugi::xml_node n, std::string_view text) {
    Content c = at(n, [&] { return parseContent(text); });
    references_.push_back({c, n});
    return c;
  }
  Condition condition(pugi::xml_node n, std::string_view text) {
    Condition c = at(n, [&] { return parseCondition(text); });
    // Records both sides of every comparison. A side without an operator is an empty Content,
    // which passes the check.
    for (const auto& all : c.anyOf)
      for (const auto& cmp : all) {
        references_.push_back({cmp.left, n});
        references_.push_back({cmp.right, n});
      }
    return c;
  }

  // ---- Attributes.
  void allow(pugi::xml_node n, std::initializer_list<std::string_view> names) const {
    // Any attribute not in the list fails, so an empty list, as for <selection>, allows none.
    for (pugi::xml_attribute a : n.attributes()) {
      bool known = false;
      for (auto name : names) known = known || name == a.name();
      if (!known) fail(n, "el atributo " + std::string(a.name()) + " no existe en <" + n.name() + ">");
    }
  }
  std::string required(pugi::xml_node n, const char* name) const {
    pugi::xml_attribute a = n.attribute(name);
    // A value that is only blanks counts as missing.
    std::string v = trim(a.as_string());
    if (!a || v.empty()) fail(n, "a <" + std::string(n.name()) + "> le falta el atributo " + name);
    return v;
  }
  double number(pugi::xml_node n, const char* name, double fallback) const {
    pugi::xml_attribute a = n.attribute(name);
    if (!a) return fallback;
    return parseNumber(n, name, a.as_string());
  }
  double parseNumber(pugi::xml_node n, const char* name, std::string_view text) const {
    std::string t = trim(text);
    double v = 0;
    // from_chars reads "12.5" or "-3" without regard to locale but rejects a leading '+'. The end
    // check rejects trailing text such as "12mm".
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || ptr != t.data() + t.size())
      fail(n, "el atributo " + std::string(name) + " debe ser un número: «" + t + "»");
    return v;
  }
  bool flag(pugi::xml_node n, const char* name, bool fallback) const {
    pugi::xml_attribute a = n.attribute(name);
    if (!a) return fallback;
    // The accepted spellings, in any letter case, are true/yes/1 and false/no/0.
    std::string v = lower(trim(a.as_string()));
    if (v == "true" || v == "yes" || v == "1") return true;
    if (v == "false" || v == "no" || v == "0") return false;
    fail(n, "el atributo " + std::string(name) + " debe ser true o false");
  }
  std::uint32_t color(pugi::xml_node n, const char* name, std::uint32_t fallback) const {
    pugi::xml_attribute a = n.attribute(name);
    if (!a) return fallback;
    std::string v = trim(a.as_string());
    unsigned value = 0;
    // Only '#' followed by six hex digits is accepted: "#336699" gives 0x336699, the 0xRRGGBB
    // form. A short form such as "#369" fails.
    if (v.size() == 7 && v[0] == '#') {
      auto [ptr, ec] = std::from_chars(v.data() + 1, v.data() + 7, value, 16);
      if (ec == std::errc() && ptr == v.data() + 7) return value;
    }
    fail(n, "el atributo " + std::string(name) + " debe ser un color #rrggbb");
  }
  // The text of an element: blanks and line ends collapsed to one blank, <br/> a line break.
  std::string collapse(pugi::xml_node n) const {
    // A run of blanks is written as one blank only before the next character. That drops leading
    // and trailing blanks and blanks after a line break: "  Total:\n  {x} " gives "Total: {x}".
    // Comments and other node types are skipped.
    std::string out;
    bool blank = false;
    for (pugi::xml_node c : n.children()) {
      if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
        for (char ch : std::string_view(c.value())) {
          if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') {
            blank = true;
          } else {
            if (blank && !out.empty() && out.back() != '\n') out += ' ';
            blank = false;
            out += ch;
          }
        }
      } else if (c.type() == pugi::node_element) {
        // <br/> adds '\n' and clears any pending blank, so the next line starts with its first
        // character.
        if (std::string_view(c.name()) != "br") fail(c, "dentro de un texto sólo cabe <br/>");
        out += '\n';
        blank = false;
      }
    }
    return out;
  }
  // The SQL of a query, as written (only the ends trimmed).
  std::string rawText(pugi::xml_node n) const {
    std::string out;
    for (pugi::xml_node c : n.children()) {
      if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
      else if (c.type() == pugi::node_element) fail(c, "una consulta no lleva elementos");
    }
    // Inner line ends and indentation are kept, so the SQL reaches bindSql as written.
    return trim(out);
  }
  void noChildren(pugi::xml_node n) const {
    for (pugi::xml_node c : n.children())
      if (c.type() == pugi::node_element) fail(c, "<" + std::string(n.name()) + "> no lleva elementos");
  }

  // ---- Elements.
  void readPage(pugi::xml_node n, PageSetup& p) {
    allow(n, {"size", "width", "height", "orientation", "margins", "top", "right", "bottom", "left"});
    std::string size = lower(trim(n.attribute("size").as_string("letter")));
    double w = 0, h = 0;
    // Named sizes are in millimetres, given portrait (narrow side first); orientation below
    // decides which side is the width.
    if (size == "letter") w = 215.9, h = 279.4;
    else if (size == "legal") w = 215.9, h = 355.6;
    else if (size == "a4") w = 210, h = 297;
    else if (size == "a5") w = 148, h = 210;
    else if (size == "custom") w = 0, h = 0;
    else fail(n, "el tamaño de página «" + size + "» no existe (letter, legal, a4, a5, custom)");
    // width and height override the named size. "custom" starts at 0, so it fails below unless
    // both are given.
    w = number(n, "width", w);
    h = number(n, "height", h);
    if (w <= 0 || h <= 0) fail(n, "la página necesita ancho y alto");
    // "custom" has no default orientation, so its sizes stay as given unless an orientation is
    // stated.
    std::string orientation = lower(trim(n.attribute("orientation").as_string(size == "custom" ? "" : "portrait")));
    if (orientation == "landscape") p.landscape = true;
    else if (orientation != "portrait" && !orientation.empty()) fail(n, "la orientación debe ser portrait o landscape");
    if (orientation.empty()) {
      // A custom sheet is as wide and as high as it says.
      p.width = w, p.height = h;
      p.landscape = w > h;
    } else {
      // A named orientation places the sides: a4 landscape gives width 297 and height 210, even if
      // width and height were written swapped.
      p.width = p.landscape ? std::max(w, h) : std::min(w, h);
      p.height = p.landscape ? std::min(w, h) : std::max(w, h);
    }
    // One value sets all four margins; four values are top, right, bottom and left; two or three
    // values are rejected.
    if (pugi::xml_attribute m = n.attribute("margins")) {
      std::istringstream in(m.as_string());
      std::vector<double> values;
      std::string part;
      while (in >> part) values.push_back(parseNumber(n, "margins", part));
      if (values.size() == 1) values = {values[0], values[0], values[0], values[0]};
      if (values.size() != 4) fail(n, "margins lleva un número o cuatro (arriba derecha abajo izquierda)");
      p.marginTop = values[0], p.marginRight = values[1], p.marginBottom = values[2], p.marginLeft = values[3];
    }
    // The single-side attributes are read after margins, so top="5" overrides the first value of
    // margins="10".
    p.marginTop = number(n, "top", p.marginTop);
    p.marginRight = number(n, "right", p.marginRight);
    p.marginBottom = number(n, "bottom", p.marginBottom);
    p.marginLeft = number(n, "left", p.marginLeft);
    // Rejects margins that leave no room. For example, a 279.4 mm high sheet with top and bottom
    // of 140 mm each fails.
    if (p.marginTop + p.marginBottom >= p.height || p.marginLeft + p.marginRight >= p.width)
      fail(n, "los márgenes no dejan espacio en la página");
    noChildren(n);
  }

  // Takes the base font by value and changes only the attributes present, so everything else is
  // inherited.
  Font readFont(pugi::xml_node n, Font f) const {
    if (auto a = n.attribute("family")) f.family = trim(a.as_string());
    f.size = number(n, "size", f.size);
    if (f.size <= 0) fail(n, "el tamaño de letra debe ser positivo");
    f.bold = flag(n, "bold", f.bold);
    f.italic = flag(n, "italic", f.italic);
    f.underline = flag(n, "underline", f.underline);
    return f;
  }

  void readStyle(pugi::xml_node n, const Font& base) {
    allow(n, {"name", "family", "size", "bold", "italic", "underline"});
    // Style names are stored in lowercase, so "Title" and "title" clash here, and readText finds
    // either spelling.
    std::string name = lower(required(n, "name"));
    if (styles_.count(name)) fail(n, "el estilo " + name + " ya existe");
    styles_[name] = readFont(n, base);
    noChildren(n);
  }

  Parameter readParameter(pugi::xml_node n) {
    allow(n, {"name", "type", "default"});
    Parameter p;
    p.name = required(n, "name");
    std::string type = lower(trim(n.attribute("type").as_string("text")));
    if (type == "text") p.type = ParameterType::Text;
    else if (type == "integer") p.type = ParameterType::Integer;
    else if (type == "number") p.type = ParameterType::Number;
    else if (type == "date") p.type = ParameterType::Date;
    else if (type == "boolean") p.type = ParameterType::Boolean;
    else fail(n, "el tipo de parámetro «" + type + "» no existe (text, integer, number, date, boolean)");
    if (auto d = n.attribute("default")) p.defaultValue = d.as_string();
    noChildren(n);
    return p;
  }

  void readQuery(pugi::xml_node n, Template& t) {
    allow(n, {"name"});
    Query q;
    q.name = trim(n.attribute("name").as_string());
    q.sql = rawText(n);
    if (q.sql.empty()) fail(n, "la consulta está vacía");
    // bindSql runs here only to reject malformed SQL at this node's line, and its result is
    // discarded. Its parameter names are checked in check(), once all parameters are known.
    at(n, [&] {
      detail::bindSql(q.sql, [](const std::string& what) { invalid(what); });
      return 0;
    });
    queryNodes_.push_back({q.name, n});
    // The query without a name is the main query, and only one is allowed; each named query is a
    // lookup.
    if (q.name.empty()) {
      if (t.mainQuery) fail(n, "el reporte ya tiene su consulta principal (las demás llevan name)");
      t.mainQuery = std::move(q);
    } else {
      t.lookups.push_back(std::move(q));
    }
  }

  Total readTotal(pugi::xml_node n) {
    allow(n, {"name", "function", "field", "group", "running"});
    Total total;
    total.name = required(n, "name");
    std::string f = lower(trim(n.attribute("function").as_string("sum")));
    if (f == "sum") total.function = TotalFunction::Sum;
    else if (f == "count") total.function = TotalFunction::Count;
    else if (f == "avg" || f == "average") total.function = TotalFunction::Average;
    else if (f == "min") total.function = TotalFunction::Minimum;
    else if (f == "max") total.function = TotalFunction::Maximum;
    else fail(n, "la función «" + f + "» no existe (sum, count, avg, min, max)");
    total.field = trim(n.attribute("field").as_string());
    total.group = trim(n.attribute("group").as_string());
    total.running = flag(n, "running", false);
    // count is the only function that may go without a field.
    if (total.field.empty() && total.function != TotalFunction::Count)
      fail(n, "el total " + total.name + " necesita el atributo field");
    totalNodes_.push_back(n);
    noChildren(n);
    return total;
  }

  Group readGroup(pugi::xml_node n, const Font& font) {
    allow(n, {"name", "field", "newPage", "repeatHeader"});
    Group g;
    g.field = required(n, "field");
    // A group without a name is named after its field.
    g.name = trim(n.attribute("name").as_string(g.field.c_str()));
    g.newPage = flag(n, "newPage", false);
    g.repeatHeader = flag(n, "repeatHeader", false);
    for (pugi::xml_node c : n.children()) {
      if (c.type() != pugi::node_element) continue;
      std::string_view e = c.name();
      if (e == "header") g.header = readBand(c, font);
      else if (e == "footer") g.footer = readBand(c, font);
      else fail(c, "dentro de <group> sólo caben <header> y <footer>");
    }
    return g;
  }

  Band readBand(pugi::xml_node n, const Font& font) {
    allow(n, {"height", "newPageBefore", "newPageAfter", "if"});
    Band b;
    b.present = true;
    b.height = number(n, "height", 0);
    if (b.height < 0) fail(n, "la altura no puede ser negativa");
    b.newPageBefore = flag(n, "newPageBefore", false);
    b.newPageAfter = flag(n, "newPageAfter", false);
    // A missing if gives "", which parseCondition turns into a default Condition.
    b.condition = condition(n, n.attribute("if").as_string());
    for (pugi::xml_node c : n.children()) {
      // Blank text between elements and comments are skipped; any other text must sit inside
      // <text>.
      if (c.type() == pugi::node_pcdata && trim(c.value()).empty()) continue;
      if (c.type() != pugi::node_element) {
        if (c.type() == pugi::node_comment) continue;
        fail(c, "el texto de una sección va dentro de <text>");
      }
      std::string_view e = c.name();
      if (e == "text") b.texts.push_back(readText(c, font));
      else if (e == "line") b.lines.push_back(readLine(c));
      else if (e == "box") b.boxes.push_back(readBox(c));
      else if (e == "image") b.images.push_back(readImage(c));
      else fail(c, "el elemento <" + std::string(e) + "> no cabe en una sección (text, line, box, image)");
    }
    return b;
  }

  TextObject readText(pugi::xml_node n, const Font& font) {
    allow(n, {"x", "y", "w", "h", "style", "family", "size", "bold", "italic", "underline", "align", "color",
              "wrap", "if"});
    TextObject t;
    t.x = number(n, "x", 0);
    t.y = number(n, "y", 0);
    t.width = number(n, "w", 0);
    t.height = number(n, "h", 0);
    if (t.width <= 0) fail(n, "el texto necesita un ancho w positivo");
    Font base = font;
    if (auto s = n.attribute("style")) {
      auto it = styles_.find(lower(trim(s.as_string())));
      if (it == styles_.end()) fail(n, "el estilo «" + std::string(s.as_string()) + "» no existe (se define antes de usarse)");
      base = it->second;
    }
    t.font = readFont(n, base);
    // Without h, the text gets one line of height: points × 0.3528 mm per point × 1.25. A 10 pt
    // font gives 4.41 mm.
    if (t.height <= 0) t.height = t.font.size * 0.3528 * 1.25;  // one line of the font
    std::string align = lower(trim(n.attribute("align").as_string("left")));
    if (align == "left") t.align = Align::Left;
    else if (align == "center") t.align = Align::Center;
    else if (align == "right") t.align = Align::Right;
    else fail(n, "align debe ser left, center o right");
    t.color = color(n, "color", 0);
    t.wrap = flag(n, "wrap", false);
    t.condition = condition(n, n.attribute("if").as_string());
    t.content = content(n, collapse(n));
    return t;
  }

  LineObject readLine(pugi::xml_node n) {
    allow(n, {"x1", "y1", "x2", "y2", "width", "color", "if"});
    LineObject l;
    l.x1 = number(n, "x1", 0);
    l.y1 = number(n, "y1", 0);
    l.x2 = number(n, "x2", 0);
    l.y2 = number(n, "y2", 0);
    // A line defaults to a 0.2 mm black stroke.
    l.width = number(n, "width", 0.2);
    l.color = color(n, "color", 0);
    l.condition = condition(n, n.attribute("if").as_string());
    noChildren(n);
    return l;
  }

  BoxObject readBox(pugi::xml_node n) {
    allow(n, {"x", "y", "w", "h", "border", "color", "fill", "if"});
    BoxObject b;
    b.x = number(n, "x", 0);
    b.y = number(n, "y", 0);
    b.width = number(n, "w", 0);
    b.height = number(n, "h", 0);
    // The border defaults to 0.2 mm; border="0" gives a box that paintPage draws without an
    // outline.
    b.lineWidth = number(n, "border", 0.2);
    b.lineColor = color(n, "color", 0);
    // fill is set only when the attribute is present; without it the box has no fill.
    if (n.attribute("fill")) b.fill = color(n, "fill", 0);
    b.condition = condition(n, n.attribute("if").as_string());
    noChildren(n);
    return b;
  }

  ImageObject readImage(pugi::xml_node n) {
    allow(n, {"x", "y", "w", "h", "src", "if"});
    ImageObject i;
    i.x = number(n, "x", 0);
    i.y = number(n, "y", 0);
    i.width = number(n, "w", 0);
    i.height = number(n, "h", 0);
    if (i.width <= 0 || i.height <= 0) fail(n, "la imagen necesita w y h positivos");
    i.source = required(n, "src");
    i.condition = condition(n, n.attribute("if").as_string());
    noChildren(n);
    return i;
  }

  // ---- Cross-checks: every name a text or a condition uses is declared.
  void checkContent(const Template& t, const Content& c, pugi::xml_node n) const {
    for (const Segment& s : c) {
      switch (s.kind) {
        case Segment::Kind::Formula:
          if (!t.formula(s.name)) fail(n, "la fórmula {@" + s.name + "} no está declarada");
          break;
        case Segment::Kind::Parameter:
          if (!t.parameter(s.name)) fail(n, "el parámetro {?" + s.name + "} no está declarado");
          break;
        case Segment::Kind::Total:
          if (!t.total(s.name)) fail(n, "el total {$" + s.name + "} no está declarado");
          break;
        case Segment::Kind::Lookup:
          if (!t.lookup(s.query)) fail(n, "la consulta " + s.query + " de {" + s.query + "." + s.name + "} no está declarada");
          break;
        case Segment::Kind::Field:
          if (!t.mainQuery) fail(n, "el campo {" + s.name + "} necesita la consulta principal del reporte");
          break;
        default: break;
      }
    }
  }
  void check(const Template& t, pugi::xml_node root) const {
    // Names are compared in lowercase, so "Tax" and "tax" are duplicates, matching the
    // case-insensitive lookups.
    auto unique = [&](const auto& items, const char* what) {
      std::set<std::string> seen;
      for (const auto& item : items)
        if (!seen.insert(lower(item.name)).second) fail(root, std::string(what) + " " + item.name + " está repetido");
    };
    unique(t.parameters, "el parámetro");
    unique(t.formulas, "la fórmula");
    unique(t.totals, "el total");
    unique(t.lookups, "la consulta");
    unique(t.groups, "el grupo");
    for (const auto& [content, node] : references_) checkContent(t, content, node);
    if (!t.selection.always() && !t.mainQuery) fail(root, "la selección de registros necesita la consulta principal");
    // Points the message at the first <group> element's line.
    if (!t.groups.empty() && !t.mainQuery) fail(root.child("group"), "los grupos necesitan la consulta principal");
    for (std::size_t i = 0; i < t.totals.size(); ++i) {
      const Total& total = t.totals[i];
      if (!total.group.empty() && t.groupIndex(total.group) < 0)
        fail(totalNodes_[i], "el grupo " + total.group + " del total " + total.name + " no existe");
      if (!t.mainQuery) fail(totalNodes_[i], "el total " + total.name + " necesita la consulta principal");
    }
    for (const auto& [name, node] : queryNodes_) {
      // An empty name is recorded only for the query stored as mainQuery, so mainQuery is set
      // whenever name is empty.
      const Query* q = name.empty() ? &*t.mainQuery : t.lookup(name);
      auto bound = detail::bindSql(q->sql, [](const std::string& what) { invalid(what); });
      for (const auto& p : bound.names)
        if (!t.parameter(p)) fail(node, "el parámetro ${" + p + "} de la consulta no está declarado");
    }
  }

  std::string_view xml_;
  std::string name_;
  // Keyed by lowercase style name; filled only as <style> elements are read, so a style must come
  // before its use.
  std::map<std::string, Font> styles_;
  // Each parsed content with the node it came from, for the line in check()'s messages.
  std::vector<std::pair<Content, pugi::xml_node>> references_;
  std::vector<pugi::xml_node> totalNodes_;
  std::vector<std::pair<std::string, pugi::xml_node>> queryNodes_;
};

// Returns the first item whose name matches without regard to letter case, or nullptr.
template <class T>
const T* findNamed(const std::vector<T>& items, std::string_view name) {
  for (const T& item : items)
    if (equalNoCase(item.name, name)) return &item;
  return nullptr;
}

}  // namespace

Template Template::parse(std::string_view xml, std::string_view name) {
  return Reader(xml, std::string(name)).read();
}

Template Template::load(const std::filesystem::path& file) {
  std::error_code ec;
  // A missing path and a path that isn't a regular file both give TemplateMissing.
  if (!std::filesystem::is_regular_file(file, ec))
    throw Error(ErrorKind::TemplateMissing, "No se encontró el reporte " + file.string());
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in.good() && !in.eof()) throw Error(ErrorKind::TemplateMissing, "No se pudo leer el reporte " + file.string());
  // The file name, not the full path, names the report in error messages.
  Template t = parse(text.str(), file.filename().string());
  t.file = file;
  // Without a title attribute, the title is the file name without its extension: "sales.xml" gives
  // "sales".
  if (t.title.empty()) t.title = file.stem().string();
  return t;
}

const Parameter* Template::parameter(std::string_view name) const { return findNamed(parameters, name); }
const Formula* Template::formula(std::string_view name) const { return findNamed(formulas, name); }
const Total* Template::total(std::string_view name) const { return findNamed(totals, name); }
const Query* Template::lookup(std::string_view name) const { return findNamed(lookups, name); }
// Returns the group's position, matched without regard to case, or -1 when no group has that name.
int Template::groupIndex(std::string_view name) const {
  for (std::size_t i = 0; i < groups.size(); ++i)
    if (equalNoCase(groups[i].name, name)) return static_cast<int>(i);
  return -1;
}

}  // namespace report
