#pragma once
// An XML document read from a text, for the replies of the services that answer in XML (the SMS
// gateway):
//
//   net::XmlDocument d;
//   d.load(respuesta);                          // false, and an empty document, when not XML
//   d.xml();                                    // the document written out; "" when empty
//   d.lastText("/body/Session/Firma");          // the text of the last element on that path
//
// A path is absolute, from the root element down, one element name per step; the text of an
// element is the text of everything inside it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace net {

class XmlDocument {
 public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // Reads `text` in place of what was loaded; false, and the document empty, when the text is
  // not well-formed XML.
  bool load(std::string_view text);
  bool empty() const;
  // The document written out as text, with no indentation added; "" when it is empty.
  std::string xml() const;
  // The text of the last element that `path` matches; "" when none does. Nothing when the
  // document is empty or the path cannot be read as one.
  std::optional<std::string> lastText(std::string_view path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace net
