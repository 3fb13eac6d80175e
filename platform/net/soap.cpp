/*
 * Reads a WSDL 1.1 description into the operations of its first SOAP 1.1 port and calls them with
 * SOAP 1.1 envelopes. parse indexes schema elements, complex types, messages, port types and
 * bindings by namespace and local name, then picks the binding of the first port with a SOAP
 * address. It builds one SoapOperation per binding operation, with its action, style, encoding and
 * ordered values. SoapClient fetches and parses the description once at construction. call builds
 * the request from the chosen SoapOperation and posts it to the endpoint, returning the text of
 * the first element of the answer; faults, HTTP errors and unreadable replies become net::Error.
 */
#include "platform/net/soap.h"

#include <pugixml.hpp>

#include <map>
#include <sstream>
#include <utility>

namespace net {
namespace {

// Namespaces are matched by their full names, never by prefix, since a document may bind any
// prefix.
constexpr const char* kWsdlSoap11 = "http://schemas.xmlsoap.org/wsdl/soap/";
constexpr const char* kEnvelope = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kEncoding = "http://schemas.xmlsoap.org/soap/encoding/";
constexpr const char* kSchema = "http://www.w3.org/2001/XMLSchema";
constexpr const char* kSchemaInstance = "http://www.w3.org/2001/XMLSchema-instance";

// localOf("tns:RfcExiste") is "RfcExiste"; prefixOf gives "tns", or "" for a name without a colon.
std::string localOf(const char* qname) {
  std::string s(qname);
  const auto colon = s.find(':');
  return colon == std::string::npos ? s : s.substr(colon + 1);
}

std::string prefixOf(const char* qname) {
  std::string s(qname);
  const auto colon = s.find(':');
  return colon == std::string::npos ? std::string() : s.substr(0, colon);
}

// The namespace a prefix stands for at `node` (the default namespace for an empty prefix).
std::string lookupNamespace(pugi::xml_node node, const std::string& prefix) {
  // Walks from node to the root taking the nearest declaration, so an inner one hides an outer
  // one; an undeclared prefix gives an empty namespace, and "xml" is bound without any
  // declaration.
  const std::string attribute = prefix.empty() ? "xmlns" : "xmlns:" + prefix;
  for (pugi::xml_node n = node; n; n = n.parent()) {
    if (n.type() != pugi::node_element) continue;
    if (pugi::xml_attribute a = n.attribute(attribute.c_str())) return a.value();
  }
  if (prefix == "xml") return "http://www.w3.org/XML/1998/namespace";
  return {};
}

std::string namespaceOf(pugi::xml_node element) { return lookupNamespace(element, prefixOf(element.name())); }

// Matches the local name only; callers that care about the namespace also compare namespaceOf.
bool is(pugi::xml_node node, const char* local) {
  return node.type() == pugi::node_element && localOf(node.name()) == local;
}

// A qualified name written in an attribute value ("tns:RfcExiste"), resolved at `node`.
SoapName resolve(pugi::xml_node node, const char* qname) {
  return SoapName{localOf(qname), lookupNamespace(node, prefixOf(qname))};
}

using Key = std::pair<std::string, std::string>;  // namespace, local name
// Lookups match only when both the namespace and the local name are equal.
Key key(const SoapName& n) { return {n.ns, n.local}; }

[[noreturn]] void unreadable(const std::string& why) {
  throw Error(ErrorKind::Description, "La descripción del servicio no se puede usar: " + why);
}

struct Schema {
  std::string targetNamespace;
  bool qualified = false;
};

// node is the declaring element; schema gives its target namespace and form default.
struct Declared {
  pugi::xml_node node;
  const Schema* schema = nullptr;
};

struct Part {
  std::string name;
  // Tells whether ref came from the part's element attribute or its type attribute.
  bool byElement = false;
  SoapName ref;  // the element or the type
};

// Everything of the description the operations are built from, indexed by qualified name.
struct Index {
  std::vector<Schema> schemas;
  std::map<Key, Declared> elements;
  std::map<Key, Declared> complexTypes;
  std::map<Key, std::vector<Part>> messages;
  std::map<Key, pugi::xml_node> portTypes;
  std::map<Key, pugi::xml_node> bindings;
};

// The sequence (or all) of a complex type, inline or named; an empty node when there is none.
pugi::xml_node contentOf(const Index& index, pugi::xml_node element) {
  // An inline complexType child wins; otherwise the type attribute is looked up among the named
  // complex types, and a simple or unknown type gives an empty node.
  pugi::xml_node type;
  for (pugi::xml_node c : element.children())
    if (is(c, "complexType")) type = c;
  if (!type) {
    const char* typeName = element.attribute("type").value();
    if (!*typeName) return {};
    auto it = index.complexTypes.find(key(resolve(element, typeName)));
    if (it == index.complexTypes.end()) return {};
    type = it->second.node;
  }
  for (pugi::xml_node c : type.children())
    if (is(c, "sequence") || is(c, "all")) return c;
  return {};
}

SoapOperation::Value valueFromElement(const Index& index, pugi::xml_node element, const Schema& schema) {
  SoapOperation::Value v;
  // A ref takes the referenced element's qualified name and reads the type from its global
  // declaration; an unknown ref keeps the name with no type.
  if (const char* ref = element.attribute("ref").value(); *ref) {
    v.name = resolve(element, ref);
    auto it = index.elements.find(key(v.name));
    if (it != index.elements.end()) element = it->second.node;
  } else {
    v.name.local = element.attribute("name").value();
    const std::string form = element.attribute("form").value();
    // A local element is in the schema's namespace when its own form says qualified, or, without
    // form, when the schema's elementFormDefault does; otherwise it goes out unqualified.
    const bool qualified = form.empty() ? schema.qualified : form == "qualified";
    if (qualified) v.name.ns = schema.targetNamespace;
  }
  if (const char* type = element.attribute("type").value(); *type) {
    const SoapName t = resolve(element, type);
    v.typeLocal = t.local;
    v.typeNs = t.ns;
  }
  return v;
}

// A document-style input: one part naming an element of complex content is wrapped (its
// sequence takes the values); otherwise each part is one value.
void documentValues(const Index& index, const std::vector<Part>& parts, SoapOperation& op) {
  // The wrapped case: a single element part whose element has a sequence. Part element tns:Op with
  // a sequence of a and b gives wrapper Op and the two values a, b.
  if (parts.size() == 1 && parts[0].byElement) {
    auto it = index.elements.find(key(parts[0].ref));
    // An element part naming no declared element makes the whole description unusable.
    if (it == index.elements.end())
      unreadable("no declara el elemento " + parts[0].ref.local + " de la operación " + op.name);
    // An element without sequence content falls through to the loop below and becomes one bare
    // value.
    if (pugi::xml_node content = contentOf(index, it->second.node)) {
      op.wrapper = parts[0].ref;
      for (pugi::xml_node c : content.children())
        if (is(c, "element")) op.values.push_back(valueFromElement(index, c, *it->second.schema));
      return;
    }
  }
  for (const Part& p : parts) {
    if (p.byElement) {
      // A part's element is always qualified by the schema that declares it.
      SoapOperation::Value v;
      auto it = index.elements.find(key(p.ref));
      // Only the type comes from the declaration here; an undeclared element gives a value with
      // the part's name and no type.
      if (it != index.elements.end()) v = valueFromElement(index, it->second.node, *it->second.schema);
      v.name = p.ref;
      op.values.push_back(v);
    } else {
      // A type part becomes an unqualified element named after the part, carrying the part's type
      // for xsi:type.
      op.values.push_back(SoapOperation::Value{SoapName{p.name, {}}, p.ref.local, p.ref.ns});
    }
  }
}

SoapOperation buildOperation(const Index& index, const std::string& targetNamespace, pugi::xml_node binding,
                             pugi::xml_node bindingOp, pugi::xml_node portType) {
  SoapOperation op;
  op.name = bindingOp.attribute("name").value();

  // document by default, then the soap:binding's style, then the operation's own soap:operation
  // style overrides both.
  std::string style = "document";
  for (pugi::xml_node c : binding.children())
    if (is(c, "binding") && namespaceOf(c) == kWsdlSoap11 && *c.attribute("style").value())
      style = c.attribute("style").value();
  pugi::xml_node body;
  for (pugi::xml_node c : bindingOp.children()) {
    if (is(c, "operation") && namespaceOf(c) == kWsdlSoap11) {
      op.soapAction = c.attribute("soapAction").value();
      if (*c.attribute("style").value()) style = c.attribute("style").value();
    } else if (is(c, "input")) {
      for (pugi::xml_node b : c.children())
        if (is(b, "body") && namespaceOf(b) == kWsdlSoap11) body = b;
    }
  }
  op.rpc = style == "rpc";
  op.encoded = std::string(body.attribute("use").value()) == "encoded";

  pugi::xml_node abstract;
  for (pugi::xml_node c : portType.children())
    if (is(c, "operation") && op.name == c.attribute("name").value()) abstract = c;
  if (!abstract) unreadable("la operación " + op.name + " no está en su tipo de puerto");
  pugi::xml_node input;
  for (pugi::xml_node c : abstract.children())
    if (is(c, "input")) input = c;
  std::vector<Part> parts;
  // An operation without input gets no values.
  if (input) {
    auto it = index.messages.find(key(resolve(input, input.attribute("message").value())));
    if (it == index.messages.end()) unreadable("falta el mensaje de entrada de la operación " + op.name);
    parts = it->second;
  }

  if (op.rpc) {
    // The parts in the order the operation names them, when it does.
    if (const std::string order = abstract.attribute("parameterOrder").value(); !order.empty()) {
      std::vector<Part> ordered;
      std::istringstream names(order);
      for (std::string name; names >> name;)
        for (const Part& p : parts)
          if (p.name == name) ordered.push_back(p);
      if (ordered.size() == parts.size()) parts = std::move(ordered);
    }
    const std::string bodyNs = body.attribute("namespace").value();
    // rpc wraps the values in an element named after the operation, in the soap:body namespace, or
    // the target namespace when that is absent.
    op.wrapper = SoapName{op.name, bodyNs.empty() ? targetNamespace : bodyNs};
    for (const Part& p : parts) {
      // rpc values are unqualified elements named after their parts; only type parts carry a type.
      SoapOperation::Value v{SoapName{p.name, {}}, {}, {}};
      if (!p.byElement) {
        v.typeLocal = p.ref.local;
        v.typeNs = p.ref.ns;
      }
      op.values.push_back(v);
    }
  } else {
    documentValues(index, parts, op);
  }
  return op;
}

// Joins all text and CDATA below node in document order, through nested elements; comments and
// processing instructions add nothing, and an empty node gives "".
std::string textOf(pugi::xml_node node) {
  std::string text;
  for (pugi::xml_node n = node.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
      text += n.value();
    else if (n.type() == pugi::node_element)
      text += textOf(n);
  }
  return text;
}

// xsi:nil is found by the namespace its prefix resolves to, not by the prefix; "true" and "1" are
// the schema's true values.
bool isNil(pugi::xml_node element) {
  for (pugi::xml_attribute a : element.attributes())
    if (localOf(a.name()) == "nil" && lookupNamespace(element, prefixOf(a.name())) == kSchemaInstance)
      return std::string(a.value()) == "true" || std::string(a.value()) == "1";
  return false;
}

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

pugi::xml_node childNamed(pugi::xml_node parent, const char* local, const char* ns) {
  for (pugi::xml_node c : parent.children())
    if (is(c, local) && namespaceOf(c) == ns) return c;
  return {};
}

}  // namespace

ServiceDescription ServiceDescription::parse(const std::string& wsdl) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(wsdl.data(), wsdl.size());
  // The reason carries pugixml's description of the parse error.
  if (!parsed) unreadable(std::string("no es XML (") + parsed.description() + ")");
  pugi::xml_node root = doc.document_element();
  if (!is(root, "definitions")) unreadable("no es un documento WSDL");

  ServiceDescription description;
  description.targetNamespace = root.attribute("targetNamespace").value();
  const std::string& tns = description.targetNamespace;

  Index index;
  std::vector<pugi::xml_node> schemaNodes;
  // Schemas are taken from the types elements directly under the root.
  for (pugi::xml_node types : root.children())
    if (is(types, "types"))
      for (pugi::xml_node s : types.children())
        if (is(s, "schema")) schemaNodes.push_back(s);
  // Reserved first so every Schema keeps its address while the vector fills, because Declared
  // points at them.
  index.schemas.reserve(schemaNodes.size());
  for (pugi::xml_node s : schemaNodes)
    index.schemas.push_back(Schema{s.attribute("targetNamespace").value(),
                                   std::string(s.attribute("elementFormDefault").value()) == "qualified"});
  for (std::size_t i = 0; i < schemaNodes.size(); ++i) {
    const Schema& schema = index.schemas[i];
    for (pugi::xml_node c : schemaNodes[i].children()) {
      // A later declaration with the same name replaces an earlier one; unnamed children get an
      // empty local name.
      const Key k{schema.targetNamespace, c.attribute("name").value()};
      if (is(c, "element")) index.elements[k] = Declared{c, &schema};
      if (is(c, "complexType")) index.complexTypes[k] = Declared{c, &schema};
    }
  }

  for (pugi::xml_node c : root.children()) {
    // Messages, port types and bindings are keyed under the definitions' targetNamespace.
    const Key k{tns, c.attribute("name").value()};
    if (is(c, "message")) {
      std::vector<Part>& parts = index.messages[k];
      for (pugi::xml_node p : c.children()) {
        if (!is(p, "part")) continue;
        Part part;
        part.name = p.attribute("name").value();
        // A part with an element attribute refers to an element; otherwise its type attribute is
        // resolved, empty when absent.
        part.byElement = *p.attribute("element").value() != '\0';
        part.ref = resolve(p, part.byElement ? p.attribute("element").value() : p.attribute("type").value());
        parts.push_back(part);
      }
    } else if (is(c, "portType")) {
      index.portTypes[k] = c;
    } else if (is(c, "binding")) {
      index.bindings[k] = c;
    }
  }

  // The first port of a service that SOAP 1.1 reaches.
  pugi::xml_node binding;
  for (pugi::xml_node service : root.children()) {
    if (!is(service, "service")) continue;
    for (pugi::xml_node port : service.children()) {
      if (!is(port, "port")) continue;
      // A port without an address in the SOAP 1.1 binding namespace, such as a SOAP 1.2 one, is
      // passed over.
      pugi::xml_node address = childNamed(port, "address", kWsdlSoap11);
      if (!address) continue;
      auto it = index.bindings.find(key(resolve(port, port.attribute("binding").value())));
      if (it == index.bindings.end()) continue;
      description.endpoint = trimmed(address.attribute("location").value());
      binding = it->second;
      break;
    }
    // The inner break leaves the ports, this one the services, so the first match in document
    // order wins.
    if (binding) break;
  }
  // A matching port with a blank location is refused just like no port at all.
  if (!binding || description.endpoint.empty()) unreadable("no indica la dirección de un puerto SOAP");

  auto portType = index.portTypes.find(key(resolve(binding, binding.attribute("type").value())));
  if (portType == index.portTypes.end()) unreadable("falta el tipo de puerto de su enlace");
  // Each operation of the chosen binding becomes one SoapOperation, in binding order.
  for (pugi::xml_node op : binding.children())
    if (is(op, "operation"))
      description.operations.push_back(buildOperation(index, tns, binding, op, portType->second));
  return description;
}

// Exact, case-sensitive name; of repeated names the first is returned.
const SoapOperation* ServiceDescription::find(const std::string& name) const {
  for (const SoapOperation& op : operations)
    if (op.name == name) return &op;
  return nullptr;
}

SoapClient::SoapClient(const std::string& descriptionUrl, long timeoutMs) : timeoutMs_(timeoutMs) {
  if (trimmed(descriptionUrl).empty())
    throw Error(ErrorKind::Address, "No se indicó la dirección de la descripción del servicio");
  const std::string url = trimmed(descriptionUrl);
  const Response r = get(url, timeoutMs_);
  if (!r.ok())
    throw Error(ErrorKind::Http, "La descripción del servicio en " + url + " respondió con el error HTTP " +
                                     std::to_string(r.status));
  description_ = ServiceDescription::parse(r.body);
}

std::string SoapClient::call(const std::string& operation, const std::vector<std::string>& values) const {
  const SoapOperation* op = description_.find(operation);
  if (!op) throw Error(ErrorKind::Call, "El servicio no tiene la operación " + operation);
  // Values pair up with op->values by position.
  if (values.size() != op->values.size())
    throw Error(ErrorKind::Call, "La operación " + operation + " lleva " + std::to_string(op->values.size()) +
                                     " valores y se le dieron " + std::to_string(values.size()));

  pugi::xml_document request;
  // soap, xsi and xsd are declared once on the envelope for everything below it.
  pugi::xml_node envelope = request.append_child("soap:Envelope");
  envelope.append_attribute("xmlns:soap") = kEnvelope;
  envelope.append_attribute("xmlns:xsi") = kSchemaInstance;
  envelope.append_attribute("xmlns:xsd") = kSchema;
  pugi::xml_node parent = envelope.append_child("soap:Body");
  // An empty wrapper name means document values placed straight in the Body.
  const bool wrapped = !op->wrapper.local.empty();
  if (wrapped) {
    pugi::xml_node w;
    if (op->wrapper.ns.empty()) {
      w = parent.append_child(op->wrapper.local.c_str());
    } else {
      w = parent.append_child(("m:" + op->wrapper.local).c_str());
      w.append_attribute("xmlns:m") = op->wrapper.ns.c_str();
    }
    if (op->encoded) w.append_attribute("soap:encodingStyle") = kEncoding;
    parent = w;
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    const SoapOperation::Value& v = op->values[i];
    pugi::xml_node e;
    // An unqualified value gets no prefix; one in the wrapper's namespace reuses m; any other
    // declares its own xmlns:v on the element.
    if (v.name.ns.empty()) {
      e = parent.append_child(v.name.local.c_str());
    } else if (wrapped && v.name.ns == op->wrapper.ns) {
      e = parent.append_child(("m:" + v.name.local).c_str());
    } else {
      e = parent.append_child(("v:" + v.name.local).c_str());
      e.append_attribute("xmlns:v") = v.name.ns.c_str();
    }
    // xsi:type is written only for encoded use and only for built-in XML Schema types.
    if (op->encoded && !v.typeLocal.empty() && v.typeNs == kSchema)
      e.append_attribute("xsi:type") = ("xsd:" + v.typeLocal).c_str();
    // pugixml escapes markup characters of the value when the document is saved.
    e.append_child(pugi::node_pcdata).set_value(values[i].c_str());
  }
  std::ostringstream text;
  request.save(text, "", pugi::format_raw, pugi::encoding_utf8);
  // A reader of XML turns every carriage return it meets into a line feed; written as a
  // character reference, a value's carriage return reaches the service as it was. The raw
  // format adds no line breaks of its own, so every one in the text belongs to a value.
  std::string payload = text.str();
  // The search resumes five characters on, past "&#13;": "a\rb" becomes "a&#13;b".
  for (std::size_t at = payload.find('\r'); at != std::string::npos; at = payload.find('\r', at + 5))
    payload.replace(at, 1, "&#13;");

  // SOAPAction is sent as a quoted string, as SOAP 1.1 expects, and is "" when the operation names
  // none.
  const Response r = post(description_.endpoint, payload,
                          {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"" + op->soapAction + "\""}},
                          timeoutMs_);

  // The reply is read before its status is checked, because a SOAP 1.1 fault comes with an HTTP
  // 500 and its faultstring is the better reason.
  pugi::xml_document reply;
  const pugi::xml_parse_result parsed = reply.load_buffer(r.body.data(), r.body.size());
  pugi::xml_node body;
  if (parsed && is(reply.document_element(), "Envelope"))
    for (pugi::xml_node c : reply.document_element().children())
      if (is(c, "Body")) body = c;
  if (body) {
    for (pugi::xml_node c : body.children()) {
      // Only a Fault in the envelope namespace counts; faultstring and faultcode are unqualified
      // children, as SOAP 1.1 writes them.
      if (is(c, "Fault") && namespaceOf(c) == kEnvelope) {
        std::string why = trimmed(textOf(c.child("faultstring")));
        // Without faultstring the reason names the code, such as "(soap:Server)".
        if (why.empty()) why = "El servicio respondió con una falla (" + trimmed(textOf(c.child("faultcode"))) + ")";
        throw Error(ErrorKind::Fault, why);
      }
    }
  }
  if (!r.ok())
    throw Error(ErrorKind::Http, "El servicio en " + description_.endpoint + " respondió con el error HTTP " +
                                     std::to_string(r.status));
  if (!body) {
    // A reply that parsed but has no Envelope with a Body, and one that did not parse at all, get
    // different reasons.
    const std::string why = parsed ? "no es un sobre SOAP" : parsed.description();
    throw Error(ErrorKind::Reply, "La respuesta de " + operation + " no se puede leer: " + why);
  }

  // The first element of the Body, then its first element when it has one: <R><x>5</x><y>6</y></R>
  // gives "5", <R>5</R> gives "5", a nil element gives "" and an empty Body gives "".
  pugi::xml_node answer = body.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
  if (!answer) return {};
  pugi::xml_node first = answer.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
  if (!first) return isNil(answer) ? std::string() : textOf(answer);
  return isNil(first) ? std::string() : textOf(first);
}

}  // namespace net
