#pragma once
// The unit sale order record: one row of v_pedido, the sale order of one unit with the data of
// its invoice (invoice number and date, buyer and guarantor, the price build-up, extra items,
// cash and credit figures, payment documents, the trade-in unit, up to five salespeople). A row is
// found by the unit key TIPOVTA + NumInv1 + NumInv2; a unit without one counts as not invoiced.
//
// The exit-pass window loads the order of a unit without a pass: it sets the key, calls
// trae_pedido and reads the order number, the invoice with its date and the branch. Runs on the
// shared connection with a result set of its own; every value is bound.
//
// The six writes hand the order to the billing module's procedures (db/procedures/720 are the
// desk's stand-ins): each is one statement on the shared connection, so inside a caller's
// transaction it joins it; every position goes bound in its kind (text, 16- and 32-bit integers,
// exact currency, single, double, a date value, or "dd/mm/yyyy" text where named). They check
// nothing first: the members are sent as they stand. A failure reaches the caller with no box
// of their own and the members unchanged. Nothing in the desk calls them yet.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vb/currency.h"
#include "platform/vb/date.h"

class v_pedido {
 public:
  // The columns of v_pedido, in the table's order.
  std::int32_t PEDIDO = 0;
  std::int32_t ORDENVTA = 0;
  std::int32_t factura = 0;
  std::int16_t PresNume = 0;
  std::string PresAlfa;
  std::string Presenta;
  vb::Date FECHPEDI;
  vb::Date fechafac;
  std::string TipoComi;
  std::string TIPOVTA;
  std::int16_t NumInv1 = 0;
  std::int32_t NumInv2 = 0;
  std::string Status;
  std::int16_t agente = 0;
  std::string condpago;
  std::string OBSERVAC;
  std::string cliente;
  std::string DIRECLI1;
  std::string DIRECLI2;
  std::string CIUCLIEN;
  std::string TELCLIEN;
  std::string AVAL;
  std::string DIREAVA1;
  std::string DIREAVA2;
  std::string CIUDAVAL;
  std::string TELEAVAL;
  vb::Currency P_BASEV;
  vb::Currency E_OPCIV;
  vb::Currency DESCUENT;
  vb::Currency PNETO;
  vb::Currency ACONDICV;
  vb::Currency TRASLADV;
  vb::Currency IMPTOV;
  std::int16_t ADIC1 = 0;
  std::string DESC1;
  vb::Currency PVEN1;
  std::int16_t ADIC2 = 0;
  std::string DESC2;
  vb::Currency PVEN2;
  std::int16_t ADIC3 = 0;
  std::string DESC3;
  vb::Currency PVEN3;
  std::int16_t ADIC4 = 0;
  std::string DESC4;
  vb::Currency PVEN4;
  std::int16_t ADIC5 = 0;
  std::string DESC5;
  vb::Currency PVEN5;
  std::int16_t ADIC6 = 0;
  std::string DESC6;
  vb::Currency PVEN6;
  float piva = 0;
  vb::Currency IVACONTA;
  vb::Currency PCONTADO;
  vb::Currency INTERESE;
  vb::Currency REGCONTR;
  vb::Currency COBRANZA;
  vb::Currency APERCRED;
  vb::Currency IVACREDI;
  vb::Currency PCONCRED;
  vb::Currency ANTICIPO;
  vb::Currency CONTADO;
  std::string RECUSADA;
  vb::Currency UNIUSADA;
  std::string MARCAUSA;
  std::string MODELOUS;
  std::string COLORUSA;
  std::string NOSERUSA;
  std::int32_t NUMDCTO1 = 0;
  vb::Currency VALDCTO1;
  vb::Currency IMPDCTO1;
  std::int32_t NUMDCTO2 = 0;
  vb::Currency VALDCTO2;
  vb::Currency IMPDCTO2;
  std::int32_t NUMDCTO3 = 0;
  vb::Currency VALDCTO3;
  vb::Currency IMPDCTO3;
  vb::Date FECH1ERV;
  vb::Currency PGDOYDEB;
  vb::Currency TENENCIA;
  vb::Currency PLACAS;
  vb::Currency TRAMITAC;
  vb::Currency ACCESORI;
  std::string OTROCON1;
  vb::Currency IMPOTRO1;
  std::string OTROCON2;
  vb::Currency IMPOTRO2;
  vb::Currency PAGADICI;
  vb::Currency SUBTOTAL;
  vb::Currency IVA;
  vb::Currency Total;
  std::string impresa;
  std::int16_t localida = 0;
  std::string STATUSPE;
  std::int16_t VENDEDO1 = 0;
  vb::Currency COMVEND1;
  std::int16_t VENDEDO2 = 0;
  vb::Currency COMVEND2;
  std::int16_t VENDEDO3 = 0;
  vb::Currency COMVEND3;
  std::int16_t VENDEDO4 = 0;
  vb::Currency COMVEND4;
  std::int16_t VENDEDO5 = 0;
  vb::Currency COMVEND5;
  std::string IvaDesgl;
  std::string VtaProv;
  float PORCONT = 0;
  std::int16_t TOTDOC = 0;
  vb::Currency PORINT;
  vb::Currency FACTOR;
  std::string RFC;
  std::string CLACLI;
  std::string REFER;
  std::string BANCO;
  std::int32_t PAGAINI = 0;
  std::int32_t PAGAFIN = 0;
  std::int32_t Carfac = 0;
  vb::Currency TPCAMBIO;
  std::string CP;
  std::string firma;
  double iespconta = 0;
  double piesp = 0;
  double iesp = 0;
  // The credit-note date the invoice cancellation takes; no load changes it.
  vb::Date FecNota;

  // Loads the order of the unit of TIPOVTA, NumInv1 and NumInv2: True when it has one, whose
  // first row is then read into the members (a Null text reads as empty; a time of day of the
  // invoice date is kept). Without one: False, the numbers 0, the texts "0", FECHPEDI, fechafac
  // and FECH1ERV the workstation's today. The key and FecNota are never changed. Errors reach the
  // caller, the members read before them already loaded.
  bool trae_pedido();

  // Saves the order (v_guarda_pedido_unidad): the members but Total, IVA, SUBTOTAL, FecNota and
  // the trade-in unit's four texts, with the six discounts and the additional commission; the
  // three dates as "dd/mm/yyyy". The 123 values go as one row of v_valores_pedido.
  void guarda_pedido(vb::Currency pdis1, vb::Currency pdis2, vb::Currency pdis3, vb::Currency pdis4,
                     vb::Currency pdis5, vb::Currency pdis6, vb::Currency comadic);
  // Closes the order (v_cierra_pedido_unidad): the unit gets the state of a closed order. The
  // desk's procedure refuses, with an error, an order whose invoice is active.
  void cierra_pedido();
  // Deletes the order (v_elimina_pedido), under the hourglass. The desk's procedure refuses, with
  // an error, an order whose invoice is active.
  void elimina_pedido();
  // Invoices the unit (v_factura_unidad) and keeps the number it was given in `factura`, then
  // shows "Se Asignó la Factura Num. <n>" and, after it, a message the procedure returns (not
  // blank) as it came, critical. The number is read as a 32-bit integer; a Null number is an
  // error, and `factura` changes and the number is shown only when the call and its reading
  // succeeded and the number is not 0 (a refused invoicing: the record keeps the invoice it had,
  // and only the message is shown).
  void factura_unidad(vb::Currency cambio, const vb::Date& fech, std::string_view Area);
  // Opens the order again for changes (v_actualiza_pedido).
  void actualiza_pedido();
  // Cancels the unit's invoice `factura` (v_cancela_factura_unidad) with the credit note's date
  // FecNota, then shows the message the procedure returns (not blank) as it came, or "Proceso
  // Aplicado...", with the information icon. `elaboro` goes before `autorizo`.
  void cancela_factura_unidad(std::string_view emite, std::string_view autorizo, std::string_view elaboro,
                              vb::Currency calcsi, vb::Currency costpol, std::int32_t Folio);
};
