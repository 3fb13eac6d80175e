#pragma once
// The program's entry point: the report engine's hold on the program (core::setUpReports), the
// workstation's address for the audit records, the default configuration file name, and the
// login window. With no installation in the working folder the login window goes again,
// "Sistema no configurado" is shown and, no window being left, the program ends; otherwise the
// program lives on in the login window.
void Main();
