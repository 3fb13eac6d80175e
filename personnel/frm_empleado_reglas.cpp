// The employee window's field rules: the keys each box takes and in which case, the checks run
// when a box is left, the status options and the taxpayer id (RFC) rule of the save.
#include "core/aviso.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "core/reloj.h"
#include "personnel/frm_empleado.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// The key as the workstation's code page changes its case; a character without the other case
// in the code page stays as typed, and control keys are never changed.
int CambiaCaso(int keyAscii, std::string (*cambio)(std::string_view)) {
  if (keyAscii < 32 || keyAscii > 255) return keyAscii;
  const std::string letra = vb::Chr(keyAscii);
  const std::string otra = cambio(letra);
  if (otra == letra || vb::Len(otra) != 1) return keyAscii;
  const int codigo = vb::Asc(otra);
  return vb::Chr(codigo) == otra ? codigo : keyAscii;
}

// An address needs an "@" and, when `conPunto`, a "." too, anywhere and in any order.
bool valida_email(std::string_view texto, bool conPunto) {
  if (texto.find('@') == std::string_view::npos) return false;
  return !conPunto || texto.find('.') != std::string_view::npos;
}

}  // namespace

void frm_empleado::Mayuscula(int& keyAscii) { keyAscii = CambiaCaso(keyAscii, &vb::UCase); }

void frm_empleado::Minuscula(int& keyAscii) { keyAscii = CambiaCaso(keyAscii, &vb::LCase); }

// The name and general data: addresses in lower case, everything else in upper case; the RFC
// takes only digits, capitals and Backspace; the remarks take no line break.
void frm_empleado::TeclaGenerales(int index, int& keyAscii) {
  if (index >= 7 && index <= 9) {
    Minuscula(keyAscii);
    return;
  }
  Mayuscula(keyAscii);
  if (index == 4) {
    const bool digito = keyAscii >= '0' && keyAscii <= '9';
    const bool letra = keyAscii >= 'A' && keyAscii <= 'Z';
    if (!digito && !letra && keyAscii != forms::vbKeyBack) keyAscii = 0;
  } else if (index == 11 && keyAscii == forms::vbKeyReturn) {
    keyAscii = 0;
  }
}

// The personal data: upper case; the four boxes of several lines take no line break.
void frm_empleado::TeclaPersonales(int index, int& keyAscii) {
  Mayuscula(keyAscii);
  if (index >= 9 && index <= 12 && keyAscii == forms::vbKeyReturn) keyAscii = 0;
}

// Leaving an address box: a given address must look like one; an empty box passes.
void frm_empleado::ValidaCorreos(int index, bool& cancel) {
  if (index < 7 || index > 9) return;
  const std::string direccion = vb::Trim(txt_generales[index].Text());
  if (direccion.empty()) return;
  const bool mensajero = index == 9;
  if (valida_email(direccion, !mensajero)) return;
  Publico::Aviso(mensajero ? "Dirección de Mensajero Incorrecta..." : "Dirección de Correo Incorrecta...",
                 forms::vbCritical);
  cancel = true;
}

// Leaving a date box without a date: the birth date takes 01/01/1980, the others the server's
// date.
void frm_empleado::ValidaFecha(int index) {
  if (!txt_fecha[index].ValueIsNull()) return;
  txt_fecha[index].Value(index == 0 ? vb::Date::noDate1980() : Publico::vg_FechaServidor);
}

// Leaving the expense card: a card another employee holds is refused, the text kept.
void frm_empleado::ValidaTarjeta(int index, bool& cancel) {
  if (index != 1) return;
  const std::string tarjeta = vb::Trim(txt_Deudores[1].Text());
  if (tarjeta.empty() || !Existe_Tarjeta(tarjeta)) return;
  Publico::Aviso("El Número de Tarjeta ya está asignada a otro Empleado", forms::vbCritical);
  cancel = true;
}

bool frm_empleado::Existe_Tarjeta(const std::string& tarjeta) {
  db::Connection& conexion = *Publico::vg_Conexion;
  db::Resultset rs =
      iClave != 0 ? conexion.openResultset("SELECT tarjeta FROM g_personal WHERE tarjeta = $1 AND clave <> $2",
                                           {tarjeta, iClave}, db::CursorType::ForwardOnly)
                  : conexion.openResultset("SELECT tarjeta FROM g_personal WHERE tarjeta = $1", {tarjeta},
                                           db::CursorType::ForwardOnly);
  return !rs.eof();
}

// The status options: "Baja" offers the leave reasons and dates the leave today (on the
// workstation's clock); "Activo" and "Bloqueado" take both back.
void frm_empleado::CambiaStatus(int index) {
  if (index == 2) {
    sStatus = "B";
    cmb_motivos.Enabled(true);
    Llena_Combo(cmb_motivos, 3, "");
    txt_fecha[4].Value(core::Hoy());
    txt_fecha[4].Enabled(true);
    return;
  }
  sStatus = index == 0 ? "A" : "S";
  cmb_motivos.Clear();
  cmb_motivos.Enabled(false);
  txt_fecha[4].Value(vb::Date::noDate1900());
  txt_fecha[4].Enabled(false);
}

// The RFC of the employee: at least ten characters, four letters and six digits, the digits the
// birth date as yymmdd. Anything after the tenth character is not looked at.
bool frm_empleado::valida_rfc() {
  const std::string rfc = vb::Trim(txt_generales[4].Text());
  if (vb::Len(rfc) < 10) {
    Publico::Aviso("El RFC debe tener al menos 4 letras y 6 números", forms::vbCritical);
    return false;
  }
  for (int i = 1; i <= 10; ++i) {
    const std::string caracter = vb::UCase(vb::Mid(rfc, i, 1));
    const bool bueno = caracter.size() == 1 && (i <= 4 ? caracter[0] >= 'A' && caracter[0] <= 'Z'
                                                       : caracter[0] >= '0' && caracter[0] <= '9');
    if (!bueno) {
      Publico::Aviso("RFC Incorrecto..", forms::vbCritical);
      return false;
    }
  }
  const vb::Variant nacimiento = txt_fecha[0].Value();
  std::string fecha;
  if (!nacimiento.isNull()) {
    const vb::Date d = nacimiento.toDate();
    fecha = vb::Mid(vb::Format(d.year(), "0000"), 3, 2) + vb::Format(d.month(), "00") + vb::Format(d.day(), "00");
  }
  if (vb::Mid(rfc, 5, 6) != fecha) {
    Publico::Aviso("La Parte númerica del RFC no coincide con la Fecha de Nacimiento", forms::vbCritical);
    return false;
  }
  return true;
}
