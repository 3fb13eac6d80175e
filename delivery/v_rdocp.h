#pragma once
// The delivery file of a unit: the lines of v_rdoc_p, one per document of the catalogue v_doctos
// handed over with the unit, each with a reference. The record holds the lines of one unit in
// Arreglo, which the exit-pass window binds to its document grid:
//
//   column 0  line number     column 1  document number (Numero of the catalogue)
//   column 2  description     column 3  reference of the line
//
// rows 0 to n-1 in line order; an empty file has rows 0 to -1 and still the four columns. The
// window loads the stored lines (trae_partidas) or, for a unit without any, starts a fresh list
// of every active delivery document (Trae_Doctos); the person edits the array in the grid and the
// save writes it (guarda_partidas) for the key and date held in the properties.
//
// Runs on the shared connection with result sets of its own; every value is bound.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/xarray.h"
#include "platform/vb/date.h"

class v_rdocp {
 public:
  std::shared_ptr<forms::XArray> Arreglo = std::make_shared<forms::XArray>(0, -1, 0, 3);
  // One line's columns; nothing of the record reads or writes them.
  std::string REFER;
  std::int32_t Numero = 0;
  std::int16_t Partida = 0;
  // The unit key and the date the save writes with every line.
  std::int32_t NumInv2 = 0;
  std::int16_t NumInv1 = 0;
  std::string TIPOVTA;
  vb::Date fepedido;

  // Replaces the array by the unit's stored lines in line order, each as texts (line number,
  // document number, the catalogue's current description, reference). A line whose document left
  // the catalogue is not loaded. The key properties are neither read nor written.
  void trae_partidas(const std::string& tipovta, std::int16_t numinv1, std::int32_t numinv2);

  // Replaces the array by a fresh list: one line per document of type "E" in status "A", by
  // document number, numbered from 1 (a 16-bit number), with its number and description as
  // texts and the reference "0".
  void Trae_Doctos();

  // Stores the array as the unit's file (TIPOVTA, NumInv1, NumInv2), dated fepedido, for the
  // branch and invoice given: line i + 1 for row i, whatever column 0 holds, with its document
  // number, and its description and reference upper-cased and trimmed (v_ins_rdoc); the unit's
  // stored lines beyond the array's go. All of it or nothing, in one transaction (joining the
  // caller's when one is open): a failure reaches the caller with the stored lines unchanged. An
  // array without rows stores nothing. The hourglass shows while it runs.
  void guarda_partidas(std::int16_t localidad, std::int32_t factura);
};
