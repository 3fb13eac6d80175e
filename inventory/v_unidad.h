#pragma once
// The new-unit record: one row of v_unidad, a new vehicle unit of the inventory, keyed by its
// unit key (TIPOVTA, NumInv1, NumInv2; ClaveUnidad). The suite's unit windows create it and call
// it; nothing in the desk opens one. Trae loads a unit by its key (never setting the key), the
// operations act on the unit the key fields name.
//
// Runs on the shared connection with result sets and procedure calls of its own; every value is
// bound. Amounts go to the database rounded half to even to cents. Database errors reach the
// caller, except where an operation says otherwise. Boxes are titled "Velquor".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"
#include "platform/forms/xarray.h"
#include "platform/vb/currency.h"
#include "platform/vb/date.h"

class v_unidad {
 public:
  // The unit's additional cost (the dossier sets it).
  vb::Currency CostoAdic;
  // False when the last Trae that found its unit needed an exchange rate (sale amounts kept in
  // a foreign currency) and found none for the reception date; True when it found it or needed
  // none. A Trae that finds nothing leaves it.
  bool ExisteTipoCambio = false;

  // ---- The unit's lists and dossier. A get of a list never stored gives an empty array, and
  // the same one on every later get; a set stores the caller's own array, which both then share.
  std::shared_ptr<forms::XArray> ArregloTraslados();
  void ArregloTraslados(std::shared_ptr<forms::XArray> arreglo) { traslados_ = std::move(arreglo); }
  std::shared_ptr<forms::XArray> ArregloVales();
  void ArregloVales(std::shared_ptr<forms::XArray> arreglo) { vales_ = std::move(arreglo); }
  std::shared_ptr<forms::XArray> ArregloCostos();
  void ArregloCostos(std::shared_ptr<forms::XArray> arreglo) { costos_ = std::move(arreglo); }
  std::shared_ptr<forms::XArray> ArregloFinancieros();
  void ArregloFinancieros(std::shared_ptr<forms::XArray> arreglo) { financieros_ = std::move(arreglo); }
  std::shared_ptr<forms::XArray> ArregloNotas();
  void ArregloNotas(std::shared_ptr<forms::XArray> arreglo) { notas_ = std::move(arreglo); }
  std::shared_ptr<forms::XArray> ArregloFacturas();
  void ArregloFacturas(std::shared_ptr<forms::XArray> arreglo) { facturas_ = std::move(arreglo); }
  std::shared_ptr<forms::XArray> ArregloEqOpc();
  void ArregloEqOpc(std::shared_ptr<forms::XArray> arreglo) { eqOpc_ = std::move(arreglo); }
  std::shared_ptr<forms::XArray> ArregloComprasCXP();
  void ArregloComprasCXP(std::shared_ptr<forms::XArray> arreglo) { comprasCxp_ = std::move(arreglo); }
  std::shared_ptr<forms::XArray> ArregloComprasCartera();
  void ArregloComprasCartera(std::shared_ptr<forms::XArray> arreglo) { comprasCartera_ = std::move(arreglo); }
  std::shared_ptr<forms::XArray> ArregloCompras();
  void ArregloCompras(std::shared_ptr<forms::XArray> arreglo) { compras_ = std::move(arreglo); }
  std::shared_ptr<forms::XArray> ArregloGrales();
  void ArregloGrales(std::shared_ptr<forms::XArray> arreglo) { grales_ = std::move(arreglo); }
  std::shared_ptr<forms::XArray> ArregloExcel();  // only what a caller stores in it
  void ArregloExcel(std::shared_ptr<forms::XArray> arreglo) { excel_ = std::move(arreglo); }
  // The equipment list of trae_equipo and ins_equipop, and the other lists' query results.
  std::shared_ptr<forms::XArray> Arreglo();
  void Arreglo(std::shared_ptr<forms::XArray> arreglo) { arreglo_ = std::move(arreglo); }

  // ---- The unit's fields: the 83 columns of v_unidad under their names (amounts of the sale
  // side end in V, of the dealer side in d or D; 1 to 6 number the additional concepts), and the
  // working values anomod, pdis6, PVEN6, DESC6, ADIC6, Mano, Refa and Stas, which no statement
  // of the record reads from or writes to v_unidad.
  std::int16_t anomod = 0;  // model year, set by validaNumserie
  float intpiso = 0;        // floor-plan interest rate
  std::int16_t diasinin = 0;
  std::int16_t economi = 0;
  std::string legaliza;
  std::string motorn;
  std::int16_t semana = 0;
  std::int16_t mes = 0;
  std::string Folio;
  std::string lugapedi;     // place of the import declaration
  vb::Date FECHPEDI;        // date of the import declaration
  std::string taparta;
  std::string dispint;
  vb::Currency comadic;     // additional commission
  std::int16_t claven = 0;
  vb::Date FecApart;        // reservation date
  std::string financ;
  std::string equipopc;
  vb::Currency DESCUENT;
  std::string OBSERVAC;
  vb::Currency TOTALD;
  vb::Currency TOTALV;
  vb::Currency impto2d;
  vb::Currency impto2v;
  float piva = 0;
  vb::Currency suma2d;
  vb::Currency suma2v;
  vb::Currency pdis6;       // the sixth concept: only the reception's price part sends it
  vb::Currency PVEN6;
  std::string DESC6;
  std::int16_t ADIC6 = 0;
  vb::Currency pdis5;
  vb::Currency PVEN5;
  std::string DESC5;
  std::int16_t ADIC5 = 0;
  vb::Currency pdis4;
  vb::Currency PVEN4;
  std::string DESC4;
  std::int16_t ADIC4 = 0;
  vb::Currency pdis3;
  vb::Currency PVEN3;
  std::string DESC3;
  std::int16_t ADIC3 = 0;
  vb::Currency pdis2;
  vb::Currency PVEN2;
  std::string DESC2;
  std::int16_t ADIC2 = 0;
  vb::Currency pdis1;
  vb::Currency PVEN1;
  std::string DESC1;
  std::int16_t ADIC1 = 0;
  vb::Currency IMPTOD;
  vb::Currency IMPTOV;
  vb::Currency trasladd;
  vb::Currency TRASLADV;
  vb::Currency acondicd;
  vb::Currency ACONDICV;
  vb::Currency SUMAD;
  vb::Currency SUMAV;
  vb::Currency e_opcid;     // optional equipment
  vb::Currency E_OPCIV;
  vb::Currency p_based;     // base price
  vb::Currency P_BASEV;
  std::string Estado;       // the state letter (EstadoUnidad)
  std::int16_t localida = 0;  // branch
  std::string NumSerie;     // serial number (VIN)
  std::string NUMMOTOR;
  std::string pediment;     // import declaration number
  std::int32_t NUMFACTU = 0;
  std::int32_t NUMREMI = 0;
  std::int32_t ORDENVTA = 0;
  std::string formapag;
  std::string TRANSMI;      // transmission letter
  std::string desccint;     // interior colour
  std::string cvecint;
  std::string desccext;     // exterior colour
  std::string cvecext;
  std::string descpres;     // version
  std::string Presenta;
  std::string cvemod;       // model code; with nummod the model's key
  std::int16_t nummod = 0;
  vb::Date feventa;
  vb::Date fepedido;
  vb::Date FERECEP;         // reception date, also the date of the exchange rate
  vb::Date feasigna;        // date the inventory number was assigned
  std::string TIPOVTA;      // the unit key: set by the caller, never by Trae
  std::int32_t NumInv2 = 0;
  std::int16_t NumInv1 = 0;
  vb::Currency Mano;        // invoiced labour and parts of the unit's workshop orders (Revisa_Taller)
  vb::Currency Refa;
  std::string Stas;         // workshop state found by Revisa_Taller or Revisa_Previa

  // "SI" when the last trae_equipo of a unit without its own list found its model's catalogue,
  // "NO" when it found none; left alone when the unit has its own list.
  std::string Tag;

  // ---- Load and list.
  // Every unit, every column, ordered by key: static, on its first row; the caller closes it.
  db::Resultset lista();
  // Loads the unit (strtipovta, cleaned by Publico::LimpiaCadena, intnuminv1, intnuminv2): True
  // when it exists. Found: every column but the key; with sale amounts kept in a foreign
  // currency (v_parame's MonPre "S") the 28 amounts are divided by the rate of the reception
  // date (1 when there is none, ExisteTipoCambio False), and they are always rounded to cents;
  // DESCUENT and comadic load as stored. A rate of 0 raises vb::Error 11, an empty v_parame
  // db::Error, a Null number, amount or date vb::Error 94. Not found: False, the texts "0"
  // (DESC1 to DESC6 empty), numbers and amounts 0, dates 01/01/1980 but feasigna the server's
  // date of the sign-in; the key, anomod, Mano, Refa, Stas, the lists and ExisteTipoCambio kept.
  bool Trae(std::string_view strtipovta, std::int16_t intnuminv1, std::int32_t intnuminv2);

  // ---- Look-ups by serial (cleaned by Publico::LimpiaCadena: a serial typed with hyphens is
  // found, one stored with a hyphen never).
  // The unit's key as "N-5/1234", or "NA".
  std::string trae_serie(std::string_view strserie);
  // The unit's key as "N-5-1234", or "NA".
  std::string trae_serieF(std::string_view strserie);
  // The unit's key into TIPOVTA, NumInv1 and NumInv2; unchanged when no unit has the serial.
  void trae_inventario(std::string_view strserie);
  // The equipment list of the unit of the key into Arreglo: rows 0.., columns 0 the line number
  // ("1", "2"...), 1 the code, 2 the description, 3 the sale price, 4 the dealer price (texts),
  // 5 the mark ("-1" marked "X", else "0"). A unit without its own list (result False) takes its
  // model's catalogue, prices as stored, and Tag says whether there was one. A unit with its own
  // list (result True) asks "Desea Actualizar el Equipo Opcional de esta Unidad?": Yes the
  // catalogue, No its own list, both with prices rounded to cents. A load that finds no row
  // leaves Arreglo as it was.
  bool trae_equipo();

  // ---- Searches: every column of the units, ordered by key; static, on the first row (at the
  // end when none); the caller closes it. A fragment is searched as typed ("%" and "_" match as
  // in LIKE, an apostrophe is a character like any other).
  // The units whose serial holds the fragment.
  db::Resultset lista_serie(std::string_view strserie);
  // The units whose engine number holds the fragment.
  db::Resultset lista_motor(std::string_view strmotor);
  // The unit of the key.
  db::Resultset lista_inventario(std::string_view pm_tipovta, std::int16_t pm_numinv1, std::int32_t pm_numinv2);

  // ---- Assignment, removal and movement log.
  // The assignment data of the unit of the key through v_graba_asigna_nuevos: a new key becomes a
  // unit in state "A" with its location row, in the warehouse of its branch; a known one has its
  // assignment columns rewritten. `nvo` is passed on as it comes.
  void graba_asigna_nuevos(std::string_view nvo);
  // Asks the reason and removes the unit of the key as the used-unit record removes its units
  // (OperacionesUnidad::Elimina), with its state, model, version, exterior colour and reception
  // date; the database's refusal shows critical. The record keeps its fields.
  void elimina_unidad();
  // One line of the unit's movement log, with the user in capitals.
  void registra_kardex(std::string_view vTipoVta, std::int16_t vNumInv1, std::int32_t vNumInv2,
                       std::string_view vMovto);

  // ---- The inventory query and the state changes.
  // The units of the inventory (v_invunidad) that pass the filters into Arreglo, by version:
  // `sEstado` a state letter ("" the units without one) or "T" every unit neither invoiced nor
  // cancelled; `sTipoUni` "T" new and used, "N" new, "U" used, "D" demonstration units, else
  // every kind; `sPresen` a fragment of the version or the serial, `sColor` of either colour
  // ("" no filter); `iLocali` the branch and, with it, `iUbicacion` the location (0 any). Arreglo
  // is made anew with twelve text columns: version, exterior and interior colour, serial, the key
  // "N-5-1234", location, state label ("P - PEDIDA"; none for "F" or another letter), kind
  // ("USADO", "DEMO", "NUEVO"), transmission label, sale type, NumInv1, NumInv2. False when no
  // unit passes.
  bool Trae_InvUnidades(std::string_view sPresen = {}, std::string_view sColor = {}, std::string_view sTipoUni = {},
                        std::string_view sEstado = {}, std::int16_t iLocali = 0, std::int16_t iUbicacion = 0);
  // The unit's state back to "R" when its stored SUMAD is greater than 0, else "A"; nothing for a
  // missing unit. This and the two updates below show a failure as the used-unit record does
  // (OperacionesUnidad::Actualiza) and return normally.
  void Desbloquea_Unidad(std::string_view sTipoVta, std::int16_t iNuminv1, std::int32_t iNuminv2);
  // The state letter, as given.
  void Actualiza_Estado(std::string_view sTipoVta, std::int16_t iNuminv1, std::int32_t iNuminv2,
                        std::string_view sEstado);
  // The branch.
  void Actualiza_Localidad(std::string_view sTipoVta, std::int16_t iNuminv1, std::int32_t iNuminv2,
                           std::int16_t iLocalidad);
  // Takes the inventory query's filters and does nothing.
  void Exporta_Datos(std::string_view sPresen = {}, std::string_view sColor = {}, std::string_view sTipoUni = {},
                     std::string_view sEstado = {}, std::int16_t iLocali = 0, std::int16_t iUbicacion = 0);

  // ---- The unit's dossier, read from the suite's views for the key given (not the record's).
  // Cells are texts: dates and amounts formatted, labels for codes; a Null formatted or labelled
  // cell is empty, a Null plain text raises vb::Error 94.
  // The general data into ArregloGrales (made anew, 25 columns): the key "N-5/1234", assignment
  // date "dd/mm/yyyy", reception date "dd/m/yyyy", version, colours, transmission ("AUTOMATICO"),
  // engine, serial, branch, state label ("F - FACTURADA"), make, unit type, origin, capacity,
  // cylinders, ISAN ("SI" only for "S"), fuel, class, doors, interior, accounting model,
  // remarks, location, ISAN key; CostoAdic from the last row. False, CostoAdic kept, when none.
  bool Trae_DatosUnidad(std::string_view sTipoVta, std::int16_t iNuminv1, std::int32_t iNuminv2);
  // The purchase into ArregloCompras (made anew, 30 columns, one row: the price build-up in
  // "#,##0.00", SUBTOTAL as an amount in cents, "16.00 %", VAT and total in "$#,##0.00", columns
  // 26 to 28 the last payables document, 29 the purchase date) and its payables documents into
  // ArregloComprasCartera (10 columns: series, amount, due date, paid, status label, due state
  // "POR VENCER" or "VENCIDO" against the sign-in's server date for a pending one, portfolio,
  // movement, document, alphanumeric document). False when there is no purchase: the documents
  // are then not read and ArregloComprasCartera keeps what it held.
  bool Trae_DatosComprasUnidad(std::string_view sTipoVta, std::int16_t iNuminv1, std::int32_t iNuminv2);
  // The payments of one payables document (the columns 6, 7, 8, 9 and 0 of a document's row)
  // into ArregloComprasCXP (made anew, 5 columns: movement, document, alphanumeric document, date
  // and amount in their plain text form).
  void Trae_Pagos_ComprasUnidad(std::string_view sCartera, std::string_view sTipoMov, std::int32_t iDocto,
                                std::string_view sAlfDoc, std::string_view sSerie);

  // The unit's selected equipment lines ("X"), by line number, into ArregloEqOpc (made anew, 5
  // columns: line, code, description, sale and dealer price in their plain text form).
  void Trae_Equipo_Opcional(std::string_view sTipoVta, std::int16_t iNuminv1, std::int32_t iNuminv2);
  // The unit's related documents, by type and number, each into the array of its type (all six
  // made anew): "F" ArregloFacturas, "N" ArregloNotas, "I" ArregloFinancieros (9 columns:
  // number, date, status, branch, terms, customer "key - name", total, salesperson, plan type),
  // "A" ArregloCostos (5: number, date, branch number, "salesperson - plan type", total), "V"
  // ArregloVales (9: as an invoice, but the status "APLICADO" for "A" and "CANCELADO" otherwise,
  // the salesperson and plan type in 6 and 7, 8 empty), "T" ArregloTraslados (9: customer key and
  // name apart in 5 and 6). A document of another type is passed over.
  void Trae_Doctos_Relacionados(std::string_view sTipoVta, std::int16_t iNuminv1, std::int32_t iNuminv2);
  // The unit invoices of every unit that pass the filters into Arreglo (made anew, 12 columns:
  // the key "N-5-1234", invoice, date, serial, "customer key - customer", branch, status label
  // "F - FACTURADA" or "C - CANCELADA", salesperson, plan type, sale type, NumInv1, NumInv2),
  // by invoice, date and customer. Filters: fragments of the serial and of the customer ("" any),
  // branch, salesperson and plan type (0 any), and with `bRangoFechas` the days from
  // dFecInicial to dFecFinal, both included. False when none passes.
  bool Trae_Ventas_Unidades(std::string_view sPresen, std::string_view sCliente, std::int16_t iLocalidad,
                            std::int16_t iAgente, std::int32_t iTipoPlan, bool bRangoFechas, const vb::Date& dFecInicial,
                            const vb::Date& dFecFinal);

  // ---- Save and delete (nothing when TIPOVTA is empty).
  // Writes the 83 columns into the row of the key, adding it when missing; amounts rounded to
  // cents. A refusal, or a row another user changed meanwhile (db::RowChangedError), reaches the
  // caller with the table as it was.
  void Guarda();
  // Deletes the row of the key without asking; "Este Registro ya fue Eliminado..." (information)
  // when there was none. A refusal reaches the caller.
  void elimina();
  // Sets the unit's comadic to 0 in the table (the record keeps its own) and shows "Se Eliminó
  // la Comisión...", whether or not a row matched.
  void borra_comision();

  // ---- Reception and equipment, under the hourglass, restored on every exit.
  // The reception data through v_ins_recep_nueva_a; shows nothing.
  void insertaa();
  // The price build-up, the sixth concept included, through v_ins_recep_nueva_b; then "Proceso
  // Realizado..." (information) once the pointer is back.
  void insertab();
  // Saves Arreglo (as trae_equipo leaves it, with the caller's marks) as the unit's own list: one
  // v_ins_equipoop call per line, marked "X" when column 5 is -1, then the totals of the marked
  // lines through v_actualiza_tots_unidad, all in one transaction; then "Equipo Adicional
  // Grabado..." and E_OPCIV, e_opcid, SUMAV (P_BASEV + E_OPCIV) and SUMAD (p_based + e_opcid) in
  // cents. A failure keeps no line, shows nothing and changes nothing. An empty list deletes the
  // unit's lines instead, shows "Equipo Opcional Eliminado..." and keeps the amounts.
  void ins_equipop();

  // ---- Checks before a unit window lets a unit change.
  // The unit's workshop orders of the service type: an order still in "P" or "T" gives Stas "P"
  // and Mano, Refa 0; otherwise Stas "R" with the invoiced labour (eight columns) and parts of its
  // orders of the type. Always True.
  bool Revisa_Taller(std::string_view strTipoServ, std::string_view strserie);
  // False (Stas "N") when the unit has no invoiced pre-delivery order; True (Stas "P") when it has.
  bool Revisa_Previa(std::string_view strserie);
  // True, after their information box, when a live payables charge, an additional cost other than
  // 0, or a purchase note names the unit.
  bool Revisa_CxP(std::string_view vTipoVta, std::int16_t vNumInv1, std::int32_t vNumInv2);
  bool Revisa_Costos_Unidad(std::string_view vTipoVta, std::int16_t vNumInv1, std::int32_t vNumInv2);
  bool Revisa_Notas_Unidad(std::string_view vTipoVta, std::int16_t vNumInv1, std::int32_t vNumInv2);

  // ---- The serial rule of a new unit (the North American VIN, catalogs/numero_serie.h): the
  // check digit in position 9, 17 characters, letters (no I, O, Q, either case) or digits in 1 to
  // 8, digits in 13 to 17, a model-year code in 10. The first failure shows its box (critical for
  // the check digit, information otherwise) and answers False, anomod kept; success sets anomod.
  bool validaNumserie(std::string_view vVin);

 private:
  std::shared_ptr<forms::XArray> traslados_, vales_, costos_, financieros_, notas_, facturas_, eqOpc_,
      comprasCxp_, comprasCartera_, compras_, grales_, excel_, arreglo_;
};
