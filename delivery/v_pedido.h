#pragma once
// The unit sale order record: one row of v_pedido, the sale order of one unit with the data of
// its invoice (invoice number and date, buyer and guarantor, the price build-up, extra items,
// cash and credit figures, payment documents, the trade-in unit, up to five salespeople). A row is
// found by the unit key TIPOVTA + NumInv1 + NumInv2; a unit without one counts as not invoiced.
//
// The exit-pass window loads the order of a unit without a pass: it sets the key, calls
// trae_pedido and reads the order number, the invoice with its date and the branch. Runs on the
// shared connection with a result set of its own; every value is bound.
#include <cstdint>
#include <string>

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
};
