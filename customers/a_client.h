#pragma once
// The customer record: one row of the suite's customer master a_client, keyed by Clave. The
// windows that work on one customer (the plan editor, the plan review, the identification
// forms, the employee form, the contacts editor, the address picker) each keep an object of
// their own, load it with Trae, read and set its properties and save it with Guarda; the
// employee form registers customers with Agrega_Cliente.
//
// Every operation runs on the shared connection with a result set of its own, never through
// the SQL cursor layer. Values travel as bound parameters; keys and names are compared without
// case and without trailing blanks, as the table stores them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"
#include "platform/vb/date.h"
#include "platform/vb/variant.h"

class a_client {
 public:
  // The columns of a_client, in table order. A new object holds empty texts, zeros and the zero
  // date (30/12/1899).
  std::string Clave;        // customer key, assigned by the registration
  std::string Razon;        // the name on one line
  std::string abrev;
  std::string Direccio;     // street line of the address
  std::string Ciudad;
  std::string CP;
  std::string represen;
  std::string PUESTO;
  vb::Date fecalt;          // registration date
  std::string RFC;
  std::string telofic;      // office phone
  std::string Fax;
  std::string zona;
  std::string telcasa;      // home phone
  std::string e_civil;
  vb::Date fech_nac;        // birth date
  vb::Date fech_mat;        // marriage date
  std::string sexo;
  std::string nomconyu;
  vb::Date fnac_con;        // spouse's birth date
  std::string empre_cl;
  std::string dom_emp;
  std::string giro_emp;
  std::string profesio;
  std::string stat;
  std::string tipopers;     // "F" natural person, "E" with business activity, "M" legal entity
  std::string AVAL;
  std::string carapli;      // the receivables portfolio that applies
  std::int16_t opcom_num1 = 0;
  std::string opcom_alf1;
  std::string opcom_pre1;
  std::string agente;
  std::string Prefijo;
  std::string Estado;
  std::string Colonia;
  std::string apepat;
  std::string apemat;
  std::string Nombre;
  std::string autcre;
  std::string calexp;
  std::int16_t nivmoro = 0;
  std::int16_t numfirmas = 0;
  std::string claveant;     // previous key (written by no operation)
  std::string NumExt;
  std::string NumInt;
  std::string Pais;
  std::string Telcel;       // mobile phone
  std::string Email;
  std::string Tarjeta;
  std::string sUsuario;     // column Usuario: who saved or registered the customer last
  std::string TipoCliente;
  std::string Adenda;
  std::string Notas;
  std::string Seguimiento;  // follow-up flag, "S" = yes

  // Loads the customer `strclave`, looked up cleaned by Publico::LimpiaCadena ("7-1" is "71").
  // True when the row exists: every property takes its column, texts with Null as "", while a
  // Null date, Integer or Seguimiento leaves that property as it was. False when it does not,
  // and also when the look-up fails: every property but Clave takes its default (texts "",
  // numbers 0, the four dates the login date, opcom_alf1 the user id in capitals, opcom_pre1
  // "P", Seguimiento "S"); Clave keeps what it held. Never raises an error.
  bool Trae(std::string_view strclave);
  // Trae for a save that follows in the caller's transaction: the row is read ready for the
  // save and kept, so the next Guarda (Clave unchanged) writes it without reading it again. A
  // failed look-up raises its error instead of answering False.
  bool TraeParaGuardar(std::string_view strclave);

  // The customers whose column `Campo` (a column name of a_client, any case) contains
  // `str_valor` cleaned by Publico::LimpiaCadena ("%" stays a wildcard), ordered by that column,
  // as a static result set the caller reads and closes. A name that is not a column of a_client
  // raises db::Error; so does a database failure.
  db::Resultset lista(std::string_view Campo, std::string_view str_valor);
  // The key of a customer named exactly `Descrip` (cleaned), or "". Blanks only: "" without a
  // look-up. Never raises an error: a failed look-up answers "".
  std::string traexdescrip(std::string_view Descrip);
  // True when the customer `strclave` (cleaned) has a receivables account in any portfolio.
  // Database errors reach the caller.
  bool tiene_cartera(std::string_view strclave);
  // The lowest and the highest key, compared as text ("9" comes after "10"). An empty table
  // raises db::Error.
  std::string Trae_Primero();
  std::string Trae_Ultimo();
  // The company's customer-key setting (daempres.asigcvecli of the first row). No company or a
  // Null setting raises an error.
  std::string Asigna_Clave();
  // True when the taxpayer id `vrfc` (as given) belongs to a customer other than Clave: the
  // lowest such key is told to the user ("El RFC Ya Existe en el Catalogo y Corresponde al
  // Cliente: " + key, information, "Velquor"). False, silently, when no customer has it or the
  // lowest key holding it is Clave itself. Errors reach the caller.
  bool existe_rfc(const vb::Variant& vrfc);
  // The key of a customer with exactly these given names and surnames (each cleaned), or "".
  // Never raises an error: a failed look-up answers "".
  std::string traexnombres(const vb::Variant& Nombre, const vb::Variant& apepat, std::string_view apemat);

  // Saves the object under Clave, as one unit (joining the caller's transaction when one is
  // open): the row is updated, or inserted when Clave has none, with 41 columns (Usuario takes
  // the logged user, not sUsuario; the twelve address and contact columns are left out), and
  // then the address, phones and e-mail go to G_actual_datos_cliente ("D", iArea, Clave, ...,
  // user, workstation address, 1), which travels with the transaction's next request. When Clave
  // has no row and `vtipo` is exactly "A" the customer is registered by Agrega_Cliente instead.
  // Every error reaches the caller (inside the caller's transaction, the address's own failure
  // at its next request), and then nothing of the customer has changed; a row changed by
  // someone else since it was read raises db::RowChangedError.
  void Guarda(std::string_view vtipo, std::int16_t iArea);
  // Registers the object as a new customer through a_agrega_cliente (every column but Clave and
  // claveant, the user as Usuario): the database assigns the key, the user is told it
  // ("Se Asignó la Clave Num. " + key + " al Cliente: " + Razon) and Clave takes it. Errors
  // reach the caller, with Clave unchanged and no message shown.
  void Agrega_Cliente();
  // Archives the customer Clave in A_Client_Elim (its summary, the user in capitals, the
  // workstation address and the server's time) and deletes it, both or neither. Nothing for an
  // empty Clave; "Este registro ya fue eliminado..." when the row is gone. A failure is shown
  // ("Ocurrió el siguiente Error: ...") and not passed on.
  void elimina();

 private:
  // The row TraeParaGuardar read, kept for the next Guarda of that key.
  std::shared_ptr<db::Resultset> leido_;
  std::string claveLeida_;
};
