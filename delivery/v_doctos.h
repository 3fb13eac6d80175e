#pragma once
// The delivery document record: one row of v_doctos, the catalogue of the documents the
// dealership hands over or collects, keyed by Numero. Type "E" documents are handed over at a
// unit's delivery; only those in status "A" go into a delivery file. The exit-pass window checks
// each document number typed into its file with Trae.
//
// Runs on the shared connection with result sets of its own; every value is bound.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"

class v_doctos {
 public:
  std::string Tipo;       // "E" handed over at a unit's delivery
  std::string Requerido;  // required flag, carried as stored
  std::string Status;     // "A" active; anything else blocked
  std::string Descrip;
  std::int16_t Numero = 0;  // the document number, the key

  // Loads document `numero`: True when it is in the catalogue (a Null description reads as
  // empty). Not found: False, Descrip, Tipo and Requerido empty, Status "A" and Numero as it was.
  // Errors reach the caller (a Null type, flag or status among them).
  bool Trae(std::int16_t numero);

  // Every document ordered by `orden`, one or more columns of v_doctos separated by commas
  // ("numero", "tipo, descrip"; any case); static, on its first row with its row count known. The
  // caller closes it. An ordering that names anything but columns of v_doctos raises db::Error
  // (Usage) and runs nothing.
  db::Resultset lista(std::string_view orden);

  // Writes the document of Numero, adding it when it is new; nothing with Numero 0. Optimistic:
  // a row changed since it was read fails. Every failure reaches the caller.
  void Guarda();

  // Deletes the document of Numero; nothing with Numero 0. A row already gone shows "Este
  // Registro ya fue Eliminado..."; a document a delivery file still names (refusal 50020) shows
  // "Existen Documentos Pendientes. Imposible Eliminar..." and stays; any other failure reaches
  // the caller.
  void elimina();
};
