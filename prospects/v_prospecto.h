#pragma once
// The prospect record: one row of v_prospecto, a person who may buy a vehicle, keyed by the
// number Folio that the database gives the row when it is inserted (0 in the record: not saved
// yet). Each prospect belongs to a salesperson: C_Promotor holds his number and Dato2 his
// promoter code, which his own list of latest prospects joins on.
//
// A window makes its own record, loads it with Trae or fills its members, and saves it with
// Guarda. The same class lists prospects into Arreglo (the search list, the agenda screen), tells
// the entry window whether a prospect of the same name belongs to a salesperson already, writes
// the two phones after a logged call and says whether a prospect's data are recent enough for a
// sale plan.
//
// Everything runs on the shared connection with result sets of its own (never the SQL cursor
// layer); every value reaches the database bound. Text that Guarda writes and the names searched
// are first cleaned of / < > ? \ | * : ' - " and _ (Publico::LimpiaCadena); a "%" typed into a
// search still matches any text. The lists have no row limit.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/v_agente.h"
#include "platform/db/resultset.h"
#include "platform/forms/xarray.h"
#include "platform/vb/date.h"

class v_prospecto {
 public:
  // The columns, in the table's order; plain values without checks.
  std::int32_t Folio = 0;
  std::string Apellido_Paterno;
  std::string Apellido_Materno;
  std::string Nombre_Pila;
  std::string N_Nombre;  // "given paternal maternal", rebuilt by every Guarda
  std::string Compañia;
  std::string Clave_Titulo;
  std::string cargo;
  std::string sexo;  // "M" male, "F" female
  std::string Calle;
  std::string NumExt;
  std::string Colonia;
  std::string Delegacion;
  std::string Ciudad;
  std::string CP;
  std::string Estado;
  std::string Telefono1;
  std::string Telefono2;
  std::string Celular;
  std::string E_Mail;
  std::string RFC;
  std::string Calle_Trabajo;
  std::string NumExt_Trabajo;
  std::string Colonia_Trabajo;
  std::string Delegacion_Trabajo;
  std::string Ciudad_Trabajo;
  std::string CP_Trabajo;
  std::string Estado_Trabajo;
  std::string Telefono1_Trabajo;
  std::string Telefono2_Trabajo;
  std::string Fax_Trabajo;
  std::string E_mail_Trabajo;
  std::int16_t C_Promotor = 0;  // the owner's salesperson number (v_agente.nume)
  std::string C_Sector;
  std::string C_Status;  // "P" when Guarda creates the prospect
  std::int16_t IDFuente = 0;  // the source of information (V_FuenteInformacion)
  std::string profesio;
  vb::Date FechaAlta;  // created: the workstation's date at the insert
  std::string e_civil;  // "S", "C", "D", "V", "O"
  vb::Date Fecha_Nac;
  std::string nomconyu;
  vb::Date Fnac_Cony;
  std::string Dato1;
  std::string Dato2;  // the owner's promoter code
  std::string Dato3;
  vb::Date FechaActualizado;  // last saved: the work date of the user who saved

  // The salesperson ExisteProspecto found (only his Nombre is set); kept until its next hit.
  v_agente oAgente;

  // The list the list methods fill, rows from 0, every element a text; made empty at the first
  // read when none was set.
  std::shared_ptr<forms::XArray> Arreglo();
  void Arreglo(std::shared_ptr<forms::XArray> arreglo) { arreglo_ = std::move(arreglo); }

  // Loads prospect `intFolio`: True when it exists. Texts read a Null as empty; a Null FechaAlta,
  // Fecha_Nac or Fnac_Cony as today's date (workstation), the others keep their date only; a Null
  // Folio, C_Promotor or IDFuente reads as 0 and a Null FechaActualizado as 01/01/1980. Not
  // found: False, every text empty, the numbers 0 (Folio too), FechaAlta and Fecha_Nac the work
  // date, Fnac_Cony and FechaActualizado 01/01/1980. Neither Arreglo nor oAgente changes.
  bool Trae(std::int32_t intFolio);

  // Saves the record. Folio 0: inserts it with C_Status "P" (set into the member too), FechaAlta
  // the workstation's date and FechaActualizado the work date; the record keeps Folio 0 and its
  // own two dates. Another Folio: updates every column of that row but Folio and FechaAlta,
  // FechaActualizado taking the work date. Both rebuild N_Nombre first from the three names as
  // they stand (an empty maternal surname leaves a trailing blank). Texts are cleaned; sexo,
  // C_Status and e_civil go as they are.
  // True when saved. A Folio that is no longer in the table writes nothing and shows "Se Generó
  // el Siguiente Error: El Prospecto <Folio> No Existe"; a database error shows "Se Generó el
  // Siguiente Error: " and its description (both critical); both return False.
  bool Guarda();

  // Every prospect ordered by `orden`, a list of columns of the table each optionally followed by
  // ASC or DESC ("Apellido_Paterno, Folio DESC"). Static, every row fetched; the caller closes it.
  // Any other text raises db::Error (Usage) and runs nothing.
  db::Resultset lista(std::string_view orden);

  // The search list's rows. With `bDefault` the names are ignored and the list is the current
  // salesperson's (vg_Agente) 30 latest prospects: those whose Dato2 holds his promoter code and
  // that have an owner, newest first, then by paternal surname. Otherwise every prospect whose
  // given name holds sNombre and whose paternal surname holds sApellidoPaterno anywhere, and,
  // when sApellidoMaterno is not blank, whose maternal surname holds it, by surnames and given
  // name; the texts are cleaned and put in upper case first.
  // Rows found: True, Arreglo holds exactly them, columns 0 Folio, 1 "paternal maternal given",
  // 2 the address "street number COL. colony" (no colony part for a Null colony; empty when only
  // "COL." would show), 3 "city, state" (empty when only "," would show), 4 C_Promotor; a Null
  // part counts as empty. None: False, Arreglo as it was.
  bool traeLike(std::string_view sNombre, std::string_view sApellidoPaterno, std::string_view sApellidoMaterno,
                bool bDefault);

  // True when a prospect whose given name and surnames equal the three texts (cleaned and in
  // upper case) belongs to a salesperson of v_agente; oAgente then holds that salesperson's name.
  // A prospect whose owner is not in v_agente is never reported.
  bool ExisteProspecto(std::string_view sNombre, std::string_view sApellidoPaterno, std::string_view sApellidoMaterno);

  // Sets the status of the row of Folio to `sStatus` in upper case (the member C_Status stays).
  // A database error shows "Se Generó el Siguiente Error: " and its description (critical).
  void Actualiza_Status(std::string_view sStatus);

  // The current salesperson's (vg_Agente) prospects whose full name holds `sNombre` (cleaned, in
  // upper case), by full name. Arreglo is emptied to three columns as soon as the query has
  // run, then holds one row per prospect: 0 N_Nombre, 1 Telefono1, 2 Folio. True when any.
  bool ConsultaProspectos(std::string_view sNombre);

  // Each prospect once that has a sales process of the current salesperson (vg_Agente), not
  // finished (status 2), with an agenda activity planned from dInicio to dFinal, both included;
  // by full name, into Arreglo as ConsultaProspectos does. True when any.
  bool TraeProspectosAgenda(vb::Date dInicio, vb::Date dFinal);

  // Writes Telefono1 and Telefono2, trimmed but not cleaned, into the row of Folio and touches no
  // other column. A database error shows "Ocurrió el siguiente Error: " and its description.
  void Actualiza_Tels();

  // Loads prospect `iFolio` and tells whether its data are still valid for a sale plan: the days
  // from FechaActualizado to the work date may not exceed the active parameter D 6 (0 without
  // one). Expired shows "La Vigencia de Datos de este Prospecto Ya Expiró. Enviarlo Nuevamente
  // desde ZUZED para poder usarlo" (critical) and returns False; a prospect that does not exist
  // counts from 01/01/1980. Database errors reach the caller.
  bool Valida_Vigencia(std::int32_t iFolio);

 private:
  void Vacia();
  bool LlenaTres(db::Resultset& rs);

  std::shared_ptr<forms::XArray> arreglo_;
};
