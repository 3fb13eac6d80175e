#pragma once
// The export of a query's rows to a spreadsheet workbook the user then sees on screen: one sheet
// with a heading block (company, title, date and time of issue, column names) above the data.
//
// Sheet layout (n the query's column count):
//   row 1, A   the company's legal name (vg_Empresa.RazonSoc)
//   row 2, A   the title
//   row 3, A   "Fecha de Emisión: " + the login's server date as a long date + the time "hh:mm AM/PM"
//   row 4      empty
//   row 5      the column names in capitals, with a thin border round each cell
//   row 6 on   one row per record, in the order read
// Every cell has font size 8; rows 1 to 5, columns 1 to n, are in "Arial Black", black.
//
// Each column is written by its type: whole numbers and decimals declared with a scale
// (numeric(19,4), the program's amounts) as plain numbers; other numerics, floating-point
// numbers and yes/no columns as numbers rounded to two decimals shown "#,##0.00" (yes is -1);
// dates and date-times as dates "dd/mm/yyyy"; times as times "hh:mm"; texts as the text they
// hold, unchanged. A Null is an empty cell.
//
// The workbook is written whole into the person's documents folder (os::documentsFolder), named
// after the title ("Lista de Facturas de Unidades.xlsx"; "… (2).xlsx" when that name is taken, so
// no earlier workbook is replaced), and opened with the desktop's spreadsheet program. Without
// such a program an information box says where the workbook was saved. An export that fails
// leaves no workbook behind.
#include <string>

#include "platform/db/resultset.h"
#include "platform/sheet/workbook.h"

namespace CREA_PLANILLA_EXCEL {

// Exports the rows of `sql`, read on vg_Conexion. No rows: "No Existe Información Para
// Exportar" (information, "Velquor") and nothing opens. Any failure (the query, writing the
// workbook): "Verifique que Excel esté Instalado en esta Computadora!!" (critical, "Velquor").
// The hourglass shows throughout.
void ExportaConsulta(const std::string& sql, const std::string& titulo);

// The same export for the report menus: loads vg_Empresa with company 1 first. No rows gives the
// same message as ExportaConsulta; a failure "Ocurrió el siguiente Error: " + its description
// (critical, "Velquor").
void ExportaReporte(const std::string& sql, const std::string& titulo);

// The workbook of an export: the heading block with `titulo` and the rows of `filas`, read to
// their end. Raises the errors of the result set and of the workbook.
sheet::Workbook Planilla(db::Resultset& filas, const std::string& titulo);

}  // namespace CREA_PLANILLA_EXCEL
