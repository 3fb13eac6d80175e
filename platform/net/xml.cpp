/*
 * Wraps a pugixml document behind XmlDocument. load parses UTF-8 text and keeps it only when it
 * has a root element. xml writes the document back raw, without a declaration. lastText walks an
 * absolute path one level at a time, keeping every matching child, then gathers the text of the
 * last element found. Every query gives its empty answer while the loaded flag is false.
 */
#include "platform/net/xml.h"

#include <sstream>
#include <vector>

#include <pugixml.hpp>

namespace net {

struct XmlDocument::Impl {
  pugi::xml_document document;
  bool loaded = false;
};

XmlDocument::XmlDocument() : impl_(std::make_unique<Impl>()) {}
XmlDocument::~XmlDocument() = default;

bool XmlDocument::load(std::string_view text) {
  impl_->document.reset();
  const pugi::xml_parse_result r =
      impl_->document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration,
                                  pugi::encoding_utf8);
  // A parse that succeeds but yields no root element, such as a text holding only comments, counts
  // as not loaded; the reset leaves no partial tree behind.
  impl_->loaded = r && impl_->document.document_element();
  if (!impl_->loaded) impl_->document.reset();
  return impl_->loaded;
}

bool XmlDocument::empty() const { return !impl_->loaded; }

std::string XmlDocument::xml() const {
  if (!impl_->loaded) return {};
  std::ostringstream out;
  impl_->document.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return out.str();
}

namespace {

// The text of everything inside `node`, in document order.
void textOf(pugi::xml_node node, std::string& out) {
  // Comments and processing instructions are skipped, and nested elements are read depth first, so
  // <a>x<b>y</b>z</a> gives "xyz".
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      out += child.value();
    } else if (child.type() == pugi::node_element) {
      textOf(child, out);
    }
  }
}

}  // namespace

std::optional<std::string> XmlDocument::lastText(std::string_view path) const {
  if (!impl_->loaded) return std::nullopt;
  // Absolute steps of element names: "/body/Session/Firma". An empty step ("//", a trailing
  // "/") or a step that is no plain name is no path.
  if (path.empty() || path.front() != '/') return std::nullopt;
  std::vector<std::string> steps;
  for (std::size_t start = 1;;) {
    const std::size_t slash = path.find('/', start);
    const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
    // The bare "/", "//" and a trailing "/" each reach an empty step here and give nothing.
    if (end == start) return std::nullopt;
    steps.emplace_back(path.substr(start, end - start));
    if (slash == std::string_view::npos) break;
    start = end + 1;
  }
  for (const std::string& step : steps)
    for (char c : step)
      if (std::string_view("[]@*()=|:'\" \t\r\n").find(c) != std::string_view::npos) return std::nullopt;

  // Every element on the path, the last one in document order counting.
  std::vector<pugi::xml_node> current;
  // For "/body/Session/Firma" with two Session children of body, each holding a Firma, current
  // ends with both Firma elements in document order and the second one's text is returned. A root
  // of another name leaves current empty.
  if (impl_->document.document_element().name() == steps[0]) current.push_back(impl_->document.document_element());
  for (std::size_t i = 1; i < steps.size() && !current.empty(); ++i) {
    std::vector<pugi::xml_node> next;
    for (pugi::xml_node n : current)
      for (pugi::xml_node child : n.children(steps[i].c_str())) next.push_back(child);
    current = std::move(next);
  }
  // A path that matches nothing gives "", not nothing.
  if (current.empty()) return std::string();
  std::string text;
  textOf(current.back(), text);
  return text;
}

}  // namespace net
