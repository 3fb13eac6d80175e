#pragma once
// Hands the report engine what it takes from the program: the shared connection, the reports
// root folder of the configuration, the desktop's clock and the title of the program's boxes.
// Main calls it once at start-up; every report control and the print-engine calls then read
// through vg_Conexion.
namespace core {

void setUpReports();

}  // namespace core
