#pragma once
// The used-unit record: one row of v_usadas, a used vehicle the dealership received, found by
// its inventory number (NumInv1, NumInv2) of the unit key (its sale type "U" implied). The plan
// editor loads the unit the used-unit picker handed back and takes its brand, model year, serial,
// description and cost total; the operations receive, correct, move and delete used units.
//
// Runs on the shared connection with result sets and procedure calls of its own; every value is
// bound. Errors reach the caller, except where an operation says otherwise. Boxes are titled
// "Velquor".
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vb/currency.h"
#include "platform/vb/date.h"

class v_usadas {
 public:
  // ---- The unit's fields: 52 columns of v_usadas (PBASEV and PBASED are p_basev and p_based),
  // the inventory number, and the model year read from the serial.
  std::string Alias;
  std::int16_t AnioMod = 0;  // set by validaNumserie only
  std::string responsable;
  std::string puertas;
  std::string interior;
  std::int16_t NumInv1 = 0;  // the inventory number: set by the caller (Trae does not)
  std::int32_t NumInv2 = 0;
  std::int32_t Kilometros = 0;
  std::string OBSERVAC;
  vb::Date FERECEP;          // reception date
  std::int32_t NUMFACTU = 0;
  std::int32_t NUMREMI = 0;
  std::string DESCRIP1;      // the unit's description in a plan
  std::string DESCRIP2;
  std::string DESCRIP3;
  std::string DESCRIP4;
  std::string COLEXT;
  std::string COLINT;
  std::string tipouni;
  std::string TRANSMI;       // transmission letter
  std::string NUMMOTOR;
  std::string NumSerie;      // serial number (VIN)
  std::int16_t localida = 0; // the branch that holds it
  vb::Currency costo;
  vb::Currency PRECIO;
  std::string Estado;        // the unit's state letter
  std::string RFA;
  vb::Currency IVA;
  vb::Currency Total;
  std::string financ;
  std::string CONSIG;
  std::int32_t comadic = 0;
  std::int16_t ADIC1 = 0;
  std::string DESC1;
  vb::Currency PVEN1;
  vb::Currency pdis1;
  std::int16_t ADIC2 = 0;
  std::string DESC2;
  vb::Currency PVEN2;
  vb::Currency pdis2;
  vb::Currency PBASEV;
  vb::Currency PBASED;
  vb::Currency SUMAV;
  vb::Currency SUMAD;        // the cost-side sum: greater than 0 once its costs are captured
  vb::Currency IMPTOV;
  vb::Currency IMPTOD;
  vb::Currency TOTALV;
  vb::Currency TOTALD;       // the cost-side total: the price a plan takes
  vb::Currency piva;
  std::int16_t anomod = 0;   // model year
  std::string Marca;
  std::string lugapedi;
  std::string pediment;
  vb::Date FECHPEDI;
  std::string cvemodconta;

  // Loads the used unit (intnuminv1, intnuminv2): True when it exists. NumInv1, NumInv2 and
  // AnioMod are never loaded. Not found: False, and the fields take "0" for the descriptions,
  // colours, type, transmission, engine, serial, state, RFA, financing, consignment and the
  // additional items' descriptions, "" for the other texts, 0 for the numbers and amounts, the
  // workstation's date for FERECEP and its year for anomod, 01/01/1980 for FECHPEDI. A Null in a
  // number, amount or date column raises vb::Error 94.
  bool Trae(std::int16_t intnuminv1, std::int32_t intnuminv2);

  // Saves the reception through v_graba_recep_usadas: every field but Total and AnioMod. With
  // `nvo` "S" (exactly) a new unit: the database gives it the next number and its location row,
  // and the information box "Inventario Asignado Número: " with the number shows (NumInv2 stays
  // as it was). Any other `nvo` updates the unit (NumInv1, NumInv2), which must exist.
  void graba_usadas(std::string_view nvo);
  // Deletes the unit (NumInv1, NumInv2) through v_elimina_unidad_usada and shows its answer in
  // an information box, even an empty one.
  void elimina();
  // Asks "Introduzca el Motivo de esta Acción" until the answer holds at least 20 characters
  // ("Debe Introducir un Motivo", critical, after each shorter one, a cancel included), then
  // deletes the unit through v_elimina_unidad with its state, reception date, the user and the
  // reason's first 30 characters in capitals, under the hourglass; a non-blank answer shows
  // critical once the pointer is back.
  void elimina_usadas();
  // The unit key of the used unit with that serial (cleaned by Publico::LimpiaCadena) as "U"
  // followed by its two numbers ("U712345"), or "NA".
  std::string trae_serie(std::string_view strserie);
  // NumInv1 and NumInv2 of the used unit with that serial (cleaned); unchanged when none has it.
  void trae_inventario(std::string_view strserie);
  // One line of the unit's movement log through v_guarda_kardex, with the user in capitals.
  void registra_kardex(std::string_view vTipoVta, std::int16_t vNumInv1, std::int32_t vNumInv2,
                       std::string_view vMovto);
  // True, after the box "No Proceden Cambios, Solo Consulta, El Registro Ya Fue Integrado en
  // CxP..." (information), when a payables charge that is not cancelled names the unit.
  bool Revisa_CxP(std::string_view vTipoVta, std::int16_t vNumInv1, std::int32_t vNumInv2);
  // Checks a serial as passed (catalogs/numero_serie.h): 17 characters, the first 8 letters (no I, O, Q) or digits in
  // either case, the last 5 digits, and a model-year letter or digit in position 10. The first
  // failure shows its box (information) and answers False; on success AnioMod takes the year.
  bool validaNumserie(std::string_view vVin);

  // The three updates of one used unit. A failure shows "Se generó el Siguiente Error: " and
  // its description (critical) and goes no further; nothing reaches the caller.
  // The state letter, as given.
  void Actualiza_Estado(std::int16_t iNuminv1, std::int32_t iNuminv2, std::string_view sEstado);
  // "R" when the unit's SUMAD is greater than 0, otherwise "A"; nothing for a missing unit.
  void Desbloquea_Unidad(std::int16_t iNuminv1, std::int32_t iNuminv2);
  // The branch.
  void Actualiza_Localidad(std::int16_t iNuminv1, std::int32_t iNuminv2, std::int16_t iLocali);
};
