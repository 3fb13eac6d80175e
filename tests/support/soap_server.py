#!/usr/bin/python3
"""A SOAP server on the loopback interface for the tests of the SOAP client and its callers.

    /usr/bin/python3 soap_server.py FOLDER [PORT]

Listens on 127.0.0.1 on PORT (a free port when none is given) and prints "port N" once it
accepts calls; the demo installation's address is port 8473. Four services:

  /empresa/       the company web service as python3-spyne publishes it: document/literal,
                  its description at /empresa/?wsdl
  /rpc            the same operations described in RPC style (rpc/encoded, parts in order),
                  its description at /rpc?wsdl, answered by a small handler of our own
  /gateway/       the makers' dealer gateway (Kia and Hyundai): one operation, Consulta, with
                  the interface name and the parameter string; document/literal as spyne
                  publishes it, its description at /gateway/?wsdl
  /ordenes/       the maker Kia's service-order interface: one operation, Consulta, with five
                  texts (access token, operation "list", "save" or "get", user name, the
                  parameter string, an empty text); document/literal, its description at
                  /ordenes/?wsdl

Every call is written to FOLDER/calls as one line: the operation, then each value
percent-encoded (urllib.parse.quote, safe=""), separated by single blanks. What an operation
answers is the text of FOLDER/reply.<Operation> (default "OK" for EnviarCorreo and "EXISTE"
for the rest; "000|1" for Consulta). Consulta first looks for FOLDER/reply.Consulta.<interface
name>, so that each interface may answer its own text. The service-order interface's calls are
recorded as the operation "Ordenes" and answer FOLDER/reply.Ordenes.<operation> ("save"...),
else FOLDER/reply.Ordenes, else "200". A text of one of these forms does
something else:

  !fault TEXT      a SOAP fault whose faultstring is TEXT
  !sleep SECONDS   waits that long, then answers "tarde"
  !http CODE       (RPC endpoint) an empty answer with that HTTP status
  !garbage         (RPC endpoint) an answer that is not XML
"""

import logging
import os
import sys
import threading
import time
import urllib.parse
from socketserver import ThreadingMixIn
from wsgiref.simple_server import WSGIRequestHandler, WSGIServer, make_server
from xml.sax.saxutils import escape

from lxml import etree
from spyne import Application, Fault, Integer16, ServiceBase, Unicode, rpc
from spyne.protocol.soap import Soap11
from spyne.server.wsgi import WsgiApplication

FOLDER = sys.argv[1]
# The faults the tests ask for are answers, not troubles of the server.
logging.disable(logging.CRITICAL)
NAMESPACE = "urn:zentrolia:empresa"
_lock = threading.Lock()

DEFAULTS = {"EnviarCorreo": "OK", "Consulta": "000|1", "Ordenes": "200"}


def record(operation, values):
    line = " ".join([operation] + [urllib.parse.quote("" if v is None else str(v), safe="") for v in values])
    with _lock:
        with open(os.path.join(FOLDER, "calls"), "a", encoding="utf-8") as f:
            f.write(line + "\n")


def reply_for(names):
    """The text of the first reply file of `names` that exists, else the operation's default."""
    for name in names:
        try:
            with open(os.path.join(FOLDER, "reply." + name), encoding="utf-8") as f:
                return f.read()
        except FileNotFoundError:
            pass
    return DEFAULTS.get(names[-1], "EXISTE")


def answer(operation, values, names=None):
    """The reply text of one call, after the special forms that do not need the endpoint."""
    record(operation, values)
    text = reply_for(names or [operation])
    if text.startswith("!sleep "):
        time.sleep(float(text.split()[1]))
        return "tarde"
    return text


class Empresa(ServiceBase):
    @rpc(Unicode, Unicode, Unicode, Unicode, Unicode, Unicode, Unicode, Unicode, Integer16, Integer16,
         _returns=Unicode)
    def EnviarCorreo(ctx, remitente, correoRemitente, destinatario, correoDestinatario, asunto, datos,
                     usuario, plantilla, empresa, opcion):
        text = answer("EnviarCorreo", [remitente, correoRemitente, destinatario, correoDestinatario, asunto,
                                       datos, usuario, plantilla, empresa, opcion])
        if text.startswith("!fault "):
            raise Fault(faultcode="Server", faultstring=text[7:])
        return text

    @rpc(Unicode, Unicode, _returns=Unicode)
    def RfcExiste(ctx, token, rfc):
        text = answer("RfcExiste", [token, rfc])
        if text.startswith("!fault "):
            raise Fault(faultcode="Server", faultstring=text[7:])
        return text


document = WsgiApplication(Application([Empresa], tns=NAMESPACE, name="Empresa",
                                       in_protocol=Soap11(validator="lxml"), out_protocol=Soap11()))


class Gateway(ServiceBase):
    @rpc(Unicode, Unicode, _returns=Unicode)
    def Consulta(ctx, interfaz, parametros):
        text = answer("Consulta", [interfaz, parametros], ["Consulta." + (interfaz or ""), "Consulta"])
        if text.startswith("!fault "):
            raise Fault(faultcode="Server", faultstring=text[7:])
        return text


gateway = WsgiApplication(Application([Gateway], tns="urn:zentrolia:gateway", name="Gateway",
                                      in_protocol=Soap11(validator="lxml"), out_protocol=Soap11()))

class Ordenes(ServiceBase):
    @rpc(Unicode, Unicode, Unicode, Unicode, Unicode, _returns=Unicode)
    def Consulta(ctx, token, operacion, usuario, parametros, reservado):
        text = answer("Ordenes", [token, operacion, usuario, parametros, reservado],
                      ["Ordenes." + (operacion or ""), "Ordenes"])
        if text.startswith("!fault "):
            raise Fault(faultcode="Server", faultstring=text[7:])
        return text


ordenes = WsgiApplication(Application([Ordenes], tns="urn:zentrolia:ordenes", name="Ordenes",
                                      in_protocol=Soap11(validator="lxml"), out_protocol=Soap11()))

# ---- The RPC description and its endpoint.

RPC_OPERATIONS = [
    ("EnviarCorreo", [("remitente", "string"), ("correoRemitente", "string"), ("destinatario", "string"),
                      ("correoDestinatario", "string"), ("asunto", "string"), ("datos", "string"),
                      ("usuario", "string"), ("plantilla", "string"), ("empresa", "short"),
                      ("opcion", "short")]),
    ("RfcExiste", [("token", "string"), ("rfc", "string")]),
]
SOAP_ENV = "http://schemas.xmlsoap.org/soap/envelope/"


def rpc_wsdl(location):
    messages, port_ops, binding_ops = [], [], []
    for name, parts in RPC_OPERATIONS:
        messages.append('<message name="%sRequest">%s</message>' % (
            name, "".join('<part name="%s" type="xsd:%s"/>' % (p, t) for p, t in parts)))
        messages.append('<message name="%sResponse"><part name="Result" type="xsd:string"/></message>' % name)
        port_ops.append('<operation name="%s" parameterOrder="%s"><input message="tns:%sRequest"/>'
                        '<output message="tns:%sResponse"/></operation>' % (
                            name, " ".join(p for p, _ in parts), name, name))
        body = ('<soap:body use="encoded" namespace="%s" '
                'encodingStyle="http://schemas.xmlsoap.org/soap/encoding/"/>' % NAMESPACE)
        binding_ops.append('<operation name="%s"><soap:operation soapAction="%s#%s"/>'
                           '<input>%s</input><output>%s</output></operation>' % (
                               name, NAMESPACE, name, body, body))
    return ('<?xml version="1.0" encoding="UTF-8"?>'
            '<definitions name="EmpresaRpc" targetNamespace="%s" xmlns:tns="%s"'
            ' xmlns="http://schemas.xmlsoap.org/wsdl/" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/"'
            ' xmlns:xsd="http://www.w3.org/2001/XMLSchema">%s'
            '<portType name="EmpresaRpcPort">%s</portType>'
            '<binding name="EmpresaRpcBinding" type="tns:EmpresaRpcPort">'
            '<soap:binding style="rpc" transport="http://schemas.xmlsoap.org/soap/http"/>%s</binding>'
            '<service name="EmpresaRpc"><port name="EmpresaRpcPort" binding="tns:EmpresaRpcBinding">'
            '<soap:address location="%s"/></port></service></definitions>' % (
                NAMESPACE, NAMESPACE, "".join(messages), "".join(port_ops), "".join(binding_ops),
                escape(location, {'"': "&quot;"})))


def envelope(body):
    return ('<?xml version="1.0" encoding="UTF-8"?><soap:Envelope xmlns:soap="%s"><soap:Body>%s'
            '</soap:Body></soap:Envelope>' % (SOAP_ENV, body)).encode("utf-8")


def rpc_endpoint(environ, start_response):
    host = environ.get("HTTP_HOST") or "127.0.0.1"
    if environ["REQUEST_METHOD"] == "GET" and environ.get("QUERY_STRING", "").lower() == "wsdl":
        start_response("200 OK", [("Content-Type", "text/xml; charset=utf-8")])
        return [rpc_wsdl("http://%s/rpc" % host).encode("utf-8")]
    if environ["REQUEST_METHOD"] != "POST":
        start_response("405 Method Not Allowed", [("Content-Type", "text/plain")])
        return [b""]
    length = int(environ.get("CONTENT_LENGTH") or 0)
    request = etree.fromstring(environ["wsgi.input"].read(length))
    body = request.find("{%s}Body" % SOAP_ENV)
    call = body[0]
    operation = etree.QName(call).localname
    parts = dict(RPC_OPERATIONS).get(operation)
    if parts is None or len(call) != len(parts) or any(
            etree.QName(child).localname != name for child, (name, _) in zip(call, parts)):
        fault = ('<soap:Fault><faultcode>soap:Client</faultcode><faultstring>Llamada mal formada a %s'
                 '</faultstring></soap:Fault>' % escape(operation))
        start_response("500 Internal Server Error", [("Content-Type", "text/xml; charset=utf-8")])
        return [envelope(fault)]
    text = answer(operation, [child.text or "" for child in call])
    if text.startswith("!fault "):
        fault = ('<soap:Fault><faultcode>soap:Server</faultcode><faultstring>%s</faultstring></soap:Fault>'
                 % escape(text[7:]))
        start_response("500 Internal Server Error", [("Content-Type", "text/xml; charset=utf-8")])
        return [envelope(fault)]
    if text.startswith("!http "):
        code = int(text.split()[1])
        start_response("%d Error" % code, [("Content-Type", "text/plain")])
        return [b""]
    if text.startswith("!garbage"):
        start_response("200 OK", [("Content-Type", "text/xml")])
        return [b"esto no es XML <"]
    response = ('<ns:%sResponse xmlns:ns="%s"><Result>%s</Result></ns:%sResponse>'
                % (operation, NAMESPACE, escape(text), operation))
    start_response("200 OK", [("Content-Type", "text/xml; charset=utf-8")])
    return [envelope(response)]


def dispatch(environ, start_response):
    path = environ.get("PATH_INFO", "")
    if path.startswith("/empresa"):
        environ["PATH_INFO"] = path[len("/empresa"):] or "/"
        environ["SCRIPT_NAME"] = environ.get("SCRIPT_NAME", "") + "/empresa"
        return document(environ, start_response)
    if path.startswith("/gateway"):
        environ["PATH_INFO"] = path[len("/gateway"):] or "/"
        environ["SCRIPT_NAME"] = environ.get("SCRIPT_NAME", "") + "/gateway"
        return gateway(environ, start_response)
    if path.startswith("/ordenes"):
        environ["PATH_INFO"] = path[len("/ordenes"):] or "/"
        environ["SCRIPT_NAME"] = environ.get("SCRIPT_NAME", "") + "/ordenes"
        return ordenes(environ, start_response)
    if path == "/rpc":
        return rpc_endpoint(environ, start_response)
    start_response("404 Not Found", [("Content-Type", "text/plain")])
    return [b"no existe"]


class ThreadingServer(ThreadingMixIn, WSGIServer):
    daemon_threads = True


class QuietHandler(WSGIRequestHandler):
    def log_message(self, *args):
        pass


def main():
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    server = make_server("127.0.0.1", port, dispatch, server_class=ThreadingServer, handler_class=QuietHandler)
    print("port %d" % server.server_port, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
