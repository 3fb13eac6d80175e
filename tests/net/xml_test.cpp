// The XML reader of the services that answer in XML: documents and paths as a table.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/net/xml.h"

namespace {

constexpr const char* kSesion =
    "<body><Session><Firma>F1</Firma><Cabecera>C</Cabecera></Session>"
    "<SetLogin><ConectionStatus><Num>8101</Num></ConectionStatus></SetLogin></body>";

TEST(XmlDocument, ReadsTheTextOfTheLastElementOnAPath) {
  struct Caso {
    const char* documento;
    const char* ruta;
    std::optional<std::string> texto;  // nothing: no document, or no path
  } casos[] = {
      {kSesion, "/body/Session/Firma", "F1"},
      {kSesion, "/body/SetLogin/ConectionStatus/Num", "8101"},
      {kSesion, "/body/Session/MensajesTotal", ""},  // no such element
      {kSesion, "/cuerpo/Session/Firma", ""},        // another root
      {kSesion, "/body/Session", "F1C"},             // the text of everything inside
      {"<body><Envio><Result><Num>8106</Num></Result><Result><Num>8107</Num></Result></Envio></body>",
       "/body/Envio/Result/Num", "8107"},  // two matches: the second
      {"<body><a><b>1</b></a><a><b>2</b><b>3</b></a></body>", "/body/a/b", "3"},
      {"<body><Desc>Clave &amp; usuario <![CDATA[<mal>]]></Desc></body>", "/body/Desc", "Clave & usuario <mal>"},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><body><Desc>Sesión</Desc></body>", "/body/Desc", "Sesión"},
      {kSesion, "/body/Session/", std::nullopt},  // a trailing "/" is no path
      {kSesion, "body/Session/Firma", std::nullopt},
      {kSesion, "/body//Firma", std::nullopt},
      {kSesion, "/body/Session[1]/Firma", std::nullopt},
      {"<Estado>No se pudo comunicar<\\Estado>", "/body/Session/Firma", std::nullopt},  // not XML
      {"", "/body", std::nullopt},
      {"<body><a></body>", "/body", std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.documento) + " " + c.ruta);
    net::XmlDocument d;
    const bool cargado = d.load(c.documento);
    EXPECT_EQ(cargado, !d.empty());
    EXPECT_EQ(d.lastText(c.ruta), c.texto);
  }
}

TEST(XmlDocument, WritesOutWhatItLoadedAndNothingWhenNotXml) {
  struct Caso {
    const char* documento;
    std::string escrito;
  } casos[] = {
      {"<body><Num>8101</Num><Vacio/></body>", "<body><Num>8101</Num><Vacio/></body>"},
      {"<?xml version=\"1.0\"?>\n<body>\n  <Num>1</Num>\n</body>", "<?xml version=\"1.0\"?><body><Num>1</Num></body>"},
      {"<body>a &lt; b</body>", "<body>a &lt; b</body>"},
      {"esto no es XML <", ""},
      {"<body>", ""},
      {"", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.documento);
    net::XmlDocument d;
    d.load(c.documento);
    EXPECT_EQ(d.xml(), c.escrito);
  }
  // A failed load leaves no trace of the document before it.
  net::XmlDocument d;
  ASSERT_TRUE(d.load(kSesion));
  EXPECT_FALSE(d.load("<body>"));
  EXPECT_TRUE(d.empty());
  EXPECT_EQ(d.lastText("/body/Session/Firma"), std::nullopt);
}

}  // namespace
