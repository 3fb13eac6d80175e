// Reading templates and what windows hand a report: parameter fields, formulas, values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/report/detail.h"
#include "platform/report/engine.h"
#include "platform/report/error.h"
#include "platform/report/template.h"
#include "tests/report/report_test_support.h"

using report::ErrorKind;
using report::Segment;
using report::Template;
using reporttest::errorOf;

namespace {

// Every element the parser knows appears once here. The main query writes ${localidad} in lower
// case while the parameter is declared "Localidad", and parsing must still succeed, so query
// parameters are matched to declarations regardless of case.
const char* kWhole = R"(<?xml version="1.0" encoding="UTF-8"?>
<report title="Ventas">
  <page size="letter" orientation="landscape" margins="10 12 14 16"/>
  <font family="DejaVu Sans" size="9"/>
  <style name="titulo" size="14" bold="true"/>
  <parameter name="Fecha Inicial" type="date"/>
  <parameter name="Localidad" type="integer" default="0"/>
  <formula name="Empresa">Sin nombre</formula>
  <query>SELECT agente, importe FROM ventas WHERE fecha >= ${Fecha Inicial} AND ${localidad} = 0</query>
  <query name="empresa">SELECT 'x' AS razonsoc</query>
  <total name="PorAgente" function="sum" field="importe" group="agente"/>
  <total name="Registros" function="count"/>
  <pageHeader height="8">
    <text x="0" y="0" w="100" h="6" style="titulo" align="center">{@Empresa} {empresa.razonsoc}</text>
  </pageHeader>
  <group name="agente" field="agente" repeatHeader="true">
    <header height="6"><text x="0" y="0" w="50">Agente {agente}</text></header>
    <footer height="6"><text x="0" y="0" w="50" bold="true">{$PorAgente|#,##0.00}</text></footer>
  </group>
  <detail height="5">
    <text x="0" y="0" w="30" h="5">{importe|#,##0.00}</text>
    <line x1="0" y1="5" x2="100" y2="5" width="0.1"/>
    <box x="0" y="0" w="100" h="5" border="0" fill="#eeeeee" if="{importe} > 1000"/>
  </detail>
</report>
)";

TEST(Template, ReadsEveryPartOfAWholeTemplate) {
  Template t = Template::parse(kWhole, "ventas.rpt");
  EXPECT_EQ(t.title, "Ventas");
  // Landscape swaps letter's sides, so the width is the longer 279.4 mm. In margins="10 12 14 16"
  // the top is the first value and the left the fourth.
  EXPECT_DOUBLE_EQ(t.page.width, 279.4);  // landscape letter
  EXPECT_DOUBLE_EQ(t.page.height, 215.9);
  EXPECT_DOUBLE_EQ(t.page.marginTop, 10);
  EXPECT_DOUBLE_EQ(t.page.marginLeft, 16);
  ASSERT_EQ(t.parameters.size(), 2u);
  EXPECT_EQ(t.parameters[0].type, report::ParameterType::Date);
  EXPECT_EQ(t.parameters[1].defaultValue, "0");
  // Formula lookup ignores case: "empresa" and "EMPRESA" both find the formula declared as
  // "Empresa".
  ASSERT_NE(t.formula("empresa"), nullptr);
  EXPECT_EQ(t.formula("EMPRESA")->defaultValue, "Sin nombre");
  // The unnamed <query> becomes the main query; the named one ("empresa") becomes the single
  // lookup that {empresa.razonsoc} reads.
  ASSERT_TRUE(t.mainQuery);
  ASSERT_EQ(t.lookups.size(), 1u);
  ASSERT_EQ(t.groups.size(), 1u);
  EXPECT_TRUE(t.groups[0].repeatHeader);
  // newPage is false when the group element does not set it.
  EXPECT_FALSE(t.groups[0].newPage);
  // Totals keep their declaration order: PorAgente is first, Registros second.
  EXPECT_EQ(t.totals[0].group, "agente");
  EXPECT_EQ(t.totals[1].function, report::TotalFunction::Count);
  // The style gives size and weight; the family comes from the template's font.
  const auto& title = t.pageHeader.texts.at(0);
  EXPECT_EQ(title.font.family, "DejaVu Sans");
  EXPECT_DOUBLE_EQ(title.font.size, 14);
  EXPECT_TRUE(title.font.bold);
  EXPECT_EQ(title.align, report::Align::Center);
  EXPECT_TRUE(t.groups[0].footer.texts.at(0).font.bold);
  // The footer text sets bold by attribute and names no style, so it keeps the template font's
  // size 9 while the page header's style raises its size to 14.
  EXPECT_DOUBLE_EQ(t.groups[0].footer.texts.at(0).font.size, 9);
  ASSERT_EQ(t.detail.boxes.size(), 1u);
  // fill "#eeeeee" is read as a 0xRRGGBB integer.
  EXPECT_EQ(t.detail.boxes[0].fill, 0xeeeeeeu);
  // The box's if attribute yields a real condition, unlike the always-true condition of a blank
  // one.
  EXPECT_FALSE(t.detail.boxes[0].condition.always());
}

// One malformed body per case; the test checks the error kind, this message fragment and the
// file-and-line prefix.
struct Fault {
  const char* body;       // placed on line 3 of a template
  const char* message;    // part of the message
};

TEST(Template, AFaultNamesTheFileTheLineAndWhatIsWrong) {
  // Unknown elements and attributes, non-numeric coordinates, undeclared names of each placeholder
  // kind, an unclosed brace, a field with no main query, a query parameter or total group that
  // does not exist, an incomplete condition, an unknown page size or style, and a missing required
  // attribute.
  const std::vector<Fault> faults = {
      {"<detalle height='5'/>", "el elemento <detalle> no existe aquí"},
      {"<detail><text x='0' w='10' colour='#000000'>a</text></detail>", "el atributo colour no existe en <text>"},
      {"<detail><text x='diez' w='10'>a</text></detail>", "el atributo x debe ser un número: «diez»"},
      {"<detail><text w='10'>{@Empresa}</text></detail>", "la fórmula {@Empresa} no está declarada"},
      {"<detail><text w='10'>{?Folio}</text></detail>", "el parámetro {?Folio} no está declarado"},
      {"<detail><text w='10'>{$Total}</text></detail>", "el total {$Total} no está declarado"},
      {"<detail><text w='10'>{#pagina}</text></detail>", "el campo especial {#pagina} no existe"},
      {"<detail><text w='10'>{nombre</text></detail>", "falta la llave de cierre"},
      {"<detail><text w='10'>{nombre}</text></detail>", "el campo {nombre} necesita la consulta principal"},
      {"<query>SELECT * FROM t WHERE a = ${Folio}</query>", "el parámetro ${Folio} de la consulta no está declarado"},
      {"<query>SELECT 1</query><total name='t' field='a' group='zona'/>", "el grupo zona del total t no existe"},
      {"<detail><text w='10' if='{?x} = '>a</text></detail>", "la condición «{?x} = » no es válida"},
      {"<page size='oficio'/>", "el tamaño de página «oficio» no existe"},
      {"<detail><text w='10' style='titulo'>a</text></detail>", "el estilo «titulo» no existe"},
      {"<detail><image x='0' y='0' w='10' h='10'/></detail>", "a <image> le falta el atributo src"},
  };
  for (const Fault& f : faults) {
    std::string xml = std::string("<?xml version='1.0'?>\n<report>\n") + f.body + "\n</report>\n";
    report::Error e = errorOf([&] { Template::parse(xml, "x.rpt"); });
    EXPECT_EQ(e.kind(), ErrorKind::TemplateInvalid) << f.body;
    // The message is checked only for containing the fragment, so text around it may change
    // without breaking the test.
    EXPECT_NE(std::string(e.what()).find(f.message), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("El reporte x.rpt no es válido (línea 3)"), std::string::npos) << e.what();
  }
}

TEST(Template, TextThatIsNotXmlIsRefused) {
  // Bytes that are not XML at all give the same kind and file prefix; no line number is expected
  // here.
  report::Error e = errorOf([] { Template::parse("Crystal\x01\x02 binario", "viejo.rpt"); });
  EXPECT_EQ(e.kind(), ErrorKind::TemplateInvalid);
  EXPECT_NE(std::string(e.what()).find("El reporte viejo.rpt no es válido"), std::string::npos);
}

TEST(Template, AMissingFileIsAMissingTemplate) {
  // A path that does not exist gives TemplateMissing, not TemplateInvalid, and the message is
  // compared whole, quoting the path exactly as given.
  report::Error e = errorOf([] { Template::load("/no/such/folder/x.rpt"); });
  EXPECT_EQ(e.kind(), ErrorKind::TemplateMissing);
  EXPECT_STREQ(e.what(), "No se encontró el reporte /no/such/folder/x.rpt");
}

TEST(Content, SplitsLiteralsPlaceholdersAndFormats) {
  // Traced: "Total {{}} " is one literal "Total {} " (doubled braces escape themselves). Then come
  // field importe with the format after |, literal ": ", formula Empresa, literal " ", parameter
  // "Fecha Inicial" with its format, literal " ", {#page}, and {q.col}. The last is split at the
  // dot and follows {#page} with no literal between them, which makes nine segments.
  auto c = report::parseContent("Total {{}} {importe|#,##0.00}: {@Empresa} {?Fecha Inicial|dd/mm/yyyy} {#page}{q.col}");
  ASSERT_EQ(c.size(), 9u);
  EXPECT_EQ(c[0].literal, "Total {} ");
  EXPECT_EQ(c[1].kind, Segment::Kind::Field);
  EXPECT_EQ(c[1].name, "importe");
  EXPECT_EQ(c[1].format, "#,##0.00");
  EXPECT_EQ(c[3].kind, Segment::Kind::Formula);
  EXPECT_EQ(c[5].kind, Segment::Kind::Parameter);
  EXPECT_EQ(c[5].name, "Fecha Inicial");
  EXPECT_EQ(c[5].format, "dd/mm/yyyy");
  EXPECT_EQ(c[7].kind, Segment::Kind::PageNumber);
  EXPECT_EQ(c[8].kind, Segment::Kind::Lookup);
  EXPECT_EQ(c[8].query, "q");
  EXPECT_EQ(c[8].name, "col");
}

TEST(Condition, AndBindsTighterThanOrAndQuotesKeepTheirText) {
  // anyOf is an OR of AND lists: [{?Firma} = G, {importe} >= 10] or [{status} <> 'A or B']. The
  // "or" inside quotes does not split, and the quotes are dropped from the literal; unquoted G is
  // a literal too.
  auto c = report::parseCondition("{?Firma} = G and {importe} >= 10 or {status} <> 'A or B'");
  ASSERT_EQ(c.anyOf.size(), 2u);
  ASSERT_EQ(c.anyOf[0].size(), 2u);
  EXPECT_EQ(c.anyOf[0][0].op, "=");
  EXPECT_EQ(c.anyOf[0][1].op, ">=");
  ASSERT_EQ(c.anyOf[1].size(), 1u);
  EXPECT_EQ(c.anyOf[1][0].op, "<>");
  ASSERT_EQ(c.anyOf[1][0].right.size(), 1u);
  EXPECT_EQ(c.anyOf[1][0].right[0].literal, "A or B");
  // A blank condition is always true.
  EXPECT_TRUE(report::parseCondition("  ").always());
}

TEST(QueryText, PlaceholdersBecomeNumberedParametersOutsideLiteralsAndComments) {
  // bindSql calls this with the reason when a placeholder is malformed; here that becomes an
  // exception the last check expects.
  auto fail = [](const std::string& what) { throw std::runtime_error(what); };
  auto b = report::detail::bindSql(
      "SELECT ${Folio}, '${Folio}', \"${x}\", ${ Fecha Inicial }, ${folio} -- ${c}\n"
      "/* ${d} */ $$ ${e} $$, $tag$ ${f} $tag$, $1",
      fail);
  EXPECT_EQ(b.sql,
            "SELECT $1, '${Folio}', \"${x}\", $2, $1 -- ${c}\n"
            "/* ${d} */ $$ ${e} $$, $tag$ ${f} $tag$, $1");
  // Each distinct name is listed once, in order of first appearance, with its first spelling.
  EXPECT_EQ(b.names, (std::vector<std::string>{"Folio", "Fecha Inicial"}));
  // An unclosed ${ reaches the fail callback.
  EXPECT_THROW(report::detail::bindSql("SELECT ${Folio", fail), std::runtime_error);
}

TEST(WindowTexts, ParameterFieldsGiveNameValueAndWhetherTheValueIsCurrent) {
  struct Case {
    const char* text;
    const char* name;
    const char* value;
    bool current;
  };
  // The text is name;value;flag. The last piece counts as the flag only when it is true or false,
  // ignoring case and surrounding spaces. Otherwise it stays part of the value and current is
  // true. So "Nota;uno;falso" keeps "uno;falso", while "Nota;uno;dos; False " drops the flag. The
  // value is kept as raw text, and Date(…) is converted later by parameterValue.
  const std::vector<Case> cases = {
      {"NumFolio;1234;true", "NumFolio", "1234", true},
      {"Fecha Inicial;Date(2019,01,09);true", "Fecha Inicial", "Date(2019,01,09)", true},
      {"Entregar Factura A:;JUAN PEREZ;true", "Entregar Factura A:", "JUAN PEREZ", true},
      {"ALFMOD;;true", "ALFMOD", "", true},
      {"Nota;uno;dos;TRUE", "Nota", "uno;dos", true},
      {"Firma;G", "Firma", "G", true},
      {"Localidad;3;false", "Localidad", "3", false},
      {"Nota;uno;dos; False ", "Nota", "uno;dos", false},
      {"Nota;uno;falso", "Nota", "uno;falso", true},
  };
  for (const Case& c : cases) {
    auto field = report::parseParameterField(c.text);
    ASSERT_TRUE(field) << c.text;
    EXPECT_EQ(field->name, c.name) << c.text;
    EXPECT_EQ(field->value, c.value) << c.text;
    EXPECT_EQ(field->current, c.current) << c.text;
  }
  // Text without any semicolon is not a parameter field.
  EXPECT_FALSE(report::parseParameterField("NumFolio"));
}

TEST(WindowTexts, FormulasLoseOnlyTheirOuterQuotes) {
  struct Case {
    const char* text;
    const char* name;
    const char* value;
  };
  // The name is trimmed around '=' and only one outer pair of quotes, single or double, is
  // removed, so the apostrophe in O'Higgins survives; an unquoted 3 is unchanged and '' gives an
  // empty value.
  const std::vector<Case> cases = {
      {"Empresa='Grupo Brimtal S.A. de C.V.'", "Empresa", "Grupo Brimtal S.A. de C.V."},
      {"Empresa='Autos O'Higgins'", "Empresa", "Autos O'Higgins"},
      {"empresa = \"Comillas\"", "empresa", "Comillas"},
      {"Copias=3", "Copias", "3"},
      {"Vacia=''", "Vacia", ""},
  };
  for (const Case& c : cases) {
    auto f = report::parseFormulaField(c.text);
    ASSERT_TRUE(f) << c.text;
    EXPECT_EQ(f->first, c.name);
    EXPECT_EQ(f->second, c.value);
  }
  // Text without '=' is not a formula field.
  EXPECT_FALSE(report::parseFormulaField("Empresa"));
  // formulaValue applies the same quote stripping to a bare value.
  EXPECT_EQ(report::formulaValue("'Grupo Brimtal'"), "Grupo Brimtal");
}

TEST(WindowTexts, ParameterValuesFollowTheParameterType) {
  using report::ParameterType;
  // Builds a parameter named P of the given type; "x.rpt" is the file name the error messages
  // quote.
  auto value = [](ParameterType type, const char* text) {
    report::Parameter p;
    p.name = "P";
    p.type = type;
    return report::parameterValue(p, text, "x.rpt");
  };
  // Dates are accepted as Date(y,m,d) in any case, with or without leading zeros, and as
  // dd/mm/yyyy.
  EXPECT_EQ(value(ParameterType::Date, "Date(2024,6,14)"), vb::Variant(*vb::Date::fromParts(2024, 6, 14)));
  EXPECT_EQ(value(ParameterType::Date, "date(2019,01,09)"), vb::Variant(*vb::Date::fromParts(2019, 1, 9)));
  EXPECT_EQ(value(ParameterType::Date, "14/06/2024"), vb::Variant(*vb::Date::fromParts(2024, 6, 14)));
  EXPECT_EQ(value(ParameterType::Integer, "57"), vb::Variant(57));
  // Integers ignore surrounding spaces, while Text keeps them; Number yields a Currency variant
  // and "S" reads as true.
  EXPECT_EQ(value(ParameterType::Integer, " -3 "), vb::Variant(-3));
  EXPECT_EQ(value(ParameterType::Number, "1234.50").type(), vb::VarType::Currency);
  EXPECT_EQ(value(ParameterType::Boolean, "S"), vb::Variant(true));
  EXPECT_EQ(value(ParameterType::Text, " T "), vb::Variant(" T "));
  // A month of 13, a word, trailing letters, an empty integer, a word for a number and an unknown
  // boolean each give ParameterInvalid with an exact message quoting the raw text.
  for (auto [type, text] : std::vector<std::pair<ParameterType, const char*>>{{ParameterType::Date, "Date(2024,13,1)"},
                                                                             {ParameterType::Date, "mañana"},
                                                                             {ParameterType::Integer, "5a"},
                                                                             {ParameterType::Integer, ""},
                                                                             {ParameterType::Number, "diez"},
                                                                             {ParameterType::Boolean, "quizá"}}) {
    report::Error e = errorOf([&] { value(type, text); });
    EXPECT_EQ(e.kind(), ErrorKind::ParameterInvalid) << text;
    EXPECT_EQ(std::string(e.what()), std::string("El valor «") + text + "» del parámetro P del reporte x.rpt no es válido");
  }
}

}  // namespace
