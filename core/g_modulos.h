#pragma once
// The module catalogue of the suite (G_Modulos): one row per module letter with its name and the
// version the suite publishes for it. The desk reads the table with its own statements (the
// login's version gate, the access request); this record keeps the catalogue.
//
// Operations run on the shared connection, on result sets of their own. Database errors reach
// the caller, and a Null in a column read as text fails the read (vb::Error 94).
#include <memory>
#include <string>
#include <string_view>

#include "platform/forms/xarray.h"

class g_modulos {
 public:
  std::string Descripcion;
  std::string Version;
  std::string Cve_Modulo;

  // The list of Trae_Todos and Trae_Modulos_Usuario; an empty array when read before any was set.
  std::shared_ptr<forms::XArray> Arreglo();
  void Arreglo(std::shared_ptr<forms::XArray> arreglo) { arreglo_ = std::move(arreglo); }

  // Every module in key order into Arreglo: column 0 the letter, 1 "<name> Version: <version>",
  // and, when `datos` (a user's module letters) is not blank, 2 True when the letter is among
  // them (without regard to case). An empty catalogue leaves Arreglo as it was.
  void Trae_Todos(std::string_view datos);
  // The same list with always three columns: the letter and the name as read (Null stays Null),
  // then the mark of `modulos`. `modsperfil` is not used.
  void Trae_Modulos_Usuario(std::string_view modulos, std::string_view modsperfil);
  // Loads module `Clave`; False, leaving the properties as they were, when it does not exist.
  bool Trae(std::string_view Clave);
  // True when some profile's module letters name `Clave`.
  bool Verifica_Perfiles(std::string_view Clave);
  // Inserts the current module (a key already there is a database error).
  void Guarda();
  // Updates the name and version of the current module.
  void actualiza();
  // Deletes module `Clave`, unless a profile names it: then "No se puede eliminar el registro
  // porque existen Perfiles relacionados con este modulo" (critical, OK, "* Grupo Brimtal").
  void elimina(std::string_view Clave);

 private:
  void llena(std::string_view modulos, bool siempreMarca, bool comoSeLee);

  std::shared_ptr<forms::XArray> arreglo_;
};
