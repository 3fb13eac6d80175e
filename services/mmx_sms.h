#pragma once
// The client of the SMS gateway: every exchange is one HTTP POST of form fields to the address
// of the first g_smsservicios row (read once, when the object is made), answered by an XML
// document whose values are read at fixed paths ("/body/Session/Firma"...). It logs in
// (SetLogin), sends a message (sendSMS), reads a list of messages (ReadSMS, SMSList), reads the
// account's values (Session, UserInformation, Envio), turns the gateway's status codes into
// Spanish texts (Error_SMS) and ends the login (SessionExit; the object's end posts it again).
//
// Each form value is percent-encoded (CodificaURL), so that an "&" or "=" in a message or a
// password reaches the gateway whole. A gateway code other than the expected one (8101, 8106,
// 8115) is no failure: the error record (UltimoError) takes the gateway's number and text and
// the call returns the code. A status that is not a number raises vb::Error 13 to the caller.
// A request that fails (no address, the gateway unreachable or silent past the installation's wait, net::waitLimitMs()) answers
// "<Estado>" + the reason + "<\Estado>", which no reading finds anything in. The busy pointer
// shows during each exchange and is normal again after it, however it ends.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/http.h"
#include "platform/vb/variant.h"

class mmx_sms {
 public:
  // Reads the gateway's address: the database's error, or vb::Error 94 when it is Null; "" when
  // the table has no row.
  mmx_sms();
  // Posts "cmd=SessionExit"; a failure of it is passed over.
  ~mmx_sms();
  mmx_sms(const mmx_sms&) = delete;
  mmx_sms& operator=(const mmx_sms&) = delete;

  // Read from the last login, send or list reply ("/body/Session/...").
  std::string MMXFirma;
  std::string MMXCabezera;
  std::string MMXTotalMensajes;
  std::string MMXTotalUsados;
  std::string MMXTotalPendientes;
  // The last login, send or list reply as its XML document writes it out ("" when not XML).
  std::string MMXDataResult;
  // The text of the last reply received, "<XMLNewLine>" turned into line breaks.
  std::string OutPutData;
  // The highest column index of the message list held (10); -1 while none is held.
  std::int32_t SMSColumnsCount = -1;

  // "cmd=Login&Cliente=..&Usuario=..&Password=..": the status ("8101" connected).
  std::string SetLogin(const std::string& strClient, const std::string& strUser, const std::string& strPassword);
  // "cmd=sendSMS&Destino=..&Mensaje=..&Fecha=..&Hora=..": the status ("8106" all sent).
  std::string sendSMS(const std::string& MMXDestino, const std::string& MMXMensaje, const std::string& MMXFecha,
                      const std::string& MMXHora);
  // "cmd=ReadSMS&view=..&limit1=..&limit2=..&orderby=..&order=..": the status ("8115"
  // downloaded); the list of the reply's MsgList, rows tagged by the view ("Enviados",
  // "Eliminados", "Pendientes", "Entrantes").
  std::string ReadSMS(const std::string& SMSType, std::int32_t Limit1, std::int32_t Limit2,
                      const vb::Variant& SMSOrderBy, const vb::Variant& SMSOrder);

  const std::string& User() const { return user_; }
  const std::string& password() const { return password_; }
  const std::string& Client() const { return client_; }

  // The number of messages of the list; -1 while none is held.
  std::int16_t SMSListCount() const { return filas_; }
  // Row `IntIndex` of the list: 0 the 11 column names (the one text "No hay Filas" while no
  // list is held), 1.. the messages' 11 values. Out of the list: vb::Error 9.
  std::vector<std::string> SMSList(std::int16_t IntIndex) const;

  // The value at "/body/Session/" + name, "/body/UsuarioInfo/" + name, "/body/Envio/" + name
  // ("Resultados" reads "Resultados/Item0/Num", "Result" "Result/Num") of MMXDataResult.
  std::string Session(const std::string& SessionVar) const;
  std::string UserInformation(const std::string& UserInformationVar) const;
  std::string Envio(const std::string& SendInformationVar) const;

  // "cmd=SessionExit"; nothing is read from its reply. Always Empty.
  vb::Variant SessionExit();

  // The text of the last element at the absolute path `xmlPath` of the XML text `XMLData`; ""
  // when none; "No se encontro el elemento" when the text is not XML or the path no path.
  static std::string XMLRead(const std::string& xmlPath, const vb::Variant& XMLData);

  // The text of a status code, compared exactly ("8101" "Conectado"); any other code gives
  // itself + " : Error Desconocido".
  static std::string Error_SMS(const std::string& codigo);

  // The gateway's refusal of the last call that had one: never raised, nothing reads it but
  // whoever wants to.
  struct ErrorSMS {
    std::int32_t Number = 0;
    std::string Source;
    std::string Description;
    std::string HelpFile;
  };
  const ErrorSMS& UltimoError() const { return error_; }

 protected:
  // The time an exchange may take; 0: the installation's wait (net::waitLimitMs()). A test's
  // double may shorten it.
  long limite_ = 0;

 private:
  std::string EnviaPost(const std::string& forma);
  void LeeSesion(const std::string& respuesta);
  static std::string ExtraeEtiqueta(std::string_view etiqueta, const std::string& texto);
  void LlenaListaSMS(const std::string& lista);
  static std::string LeeElemento(const std::string& columna, const std::string& mensaje);
  void ListaVacia();
  void RegistraError(const std::string& ruta);

  std::string url_;
  std::string client_;
  std::string user_;
  std::string password_;
  std::string peticion_;   // the form text of the last exchange
  std::string respuesta_;  // what the last exchange returned
  std::int16_t filas_ = -1;
  std::vector<std::string> columnas_;
  std::vector<std::vector<std::string>> lista_;
  ErrorSMS error_;
};
