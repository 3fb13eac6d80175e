#pragma once
// The invoice letters of one unit invoice ("Relación de Cartas Facturas"): the letters of the
// invoice Fact listed by their number, customer, the party the invoice goes to and the invoice,
// and a double click on one previews it ("\unidades\Carta Factura.rpt") with the letter's unit,
// party, term, recipient and signing manager, the invoice and its branch Loc. The document reprint
// opens it modally after finding letters; it never changes them. Letters are found by invoice
// number only, whatever Loc holds.
#include <cstdint>
#include <memory>
#include <string>

#include "delivery/v_carfac.h"
#include "platform/forms/forms.h"
#include "platform/report/control.h"

class frm_ver_cartas : public forms::Form {
 public:
  forms::DataList TDBList1{this, "TDBList1"};
  report::ReportControl rep;

  // Set by the opener before the window shows.
  std::int32_t Fact = 0;   // the invoice whose letters are listed
  std::int16_t Loc = 0;    // the invoice's branch; only sent to the print

  frm_ver_cartas();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;

 private:
  void llena_cartas();
  void TomaFolio();
  void ImprimeCarta();

  V_Carfac carta_;
  std::shared_ptr<forms::XArray> cartas_ = std::make_shared<forms::XArray>();
  std::string folio_;  // the letter of the current row; empty until a row is reached
};
