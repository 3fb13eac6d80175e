/*
 * Maintains price lists in two stages. First the header frame is loaded by its list number, or
 * entered under number 0 for a new list, and saved by GuardaEncabezado, which locks the header and
 * opens the prices frame. After that, a model in the mask and a version select one row of
 * v_PrecList_p, whose eight prices fill numeros 1..8. Agrega sends them through v_ins_precio, and
 * Elimina deletes them. The frame captions carry state: frm_encabezado "Existe"/"Nueva", and
 * frm_precios "Existe"/"Nuevo", which Elimina checks. Every statement goes through SQL_utils, and
 * vg_CursorAbierto is false when the database refused it.
 */
#include "catalogs/frm_listprecio.h"

#include <initializer_list>

#include "catalogs/v_modelo.h"
#include "catalogs/v_presen.h"
#include "core/formas.h"
#include "core/frm_views.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "core/reloj.h"
#include "core/sql_utils.h"
#include "platform/forms/desktop.h"
#include "platform/forms/msgbox.h"
#include "platform/vb/strings.h"

namespace {

// Indexes into cmd_lista; 1 is not used.
constexpr int kAgregar = 0;
constexpr int kEncabezado = 2;
constexpr int kNueva = 3;
constexpr int kLimpiar = 4;
constexpr int kEliminar = 5;
constexpr int kF2 = 113;

// Order matches numeros 1..8 and the price columns 5..12 of v_PrecList_p.
constexpr const char* kTipos[] = {"P. Lista",     "P. Financiado", "P. Flotilla", "P. Minimo",
                                  "P. Unico",     "P. Promoción",  "P. Especial", "Otro"};

int Aviso(std::string_view texto, int estilo) { return forms::MsgBox(texto, estilo, frm_ListPrecio::kTitulo); }

int Mayuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::UCase(vb::Chr(keyAscii))) : keyAscii; }

// A box's number as a bound value: Null when it is empty.
vb::Variant Importe(const forms::NumberBox& caja) { return caja.Value(); }

}  // namespace

frm_ListPrecio::frm_ListPrecio() : Form("frm_ListPrecio") {
  Caption("Lista de Precios");
  MDIChild(true);
  KeyPreview(true);
  Width(9000);
  Height(6600);
  grid(12, 1);

  frm_encabezado.grid(3, 6).place(0, 0, 3, 1);
  lbl_catalogos.add(0, frm_encabezado, "Lista").place(0, 0);
  numeros.add(0, frm_encabezado, "#####").Format("#####").MinValue(0).MaxValue(99999).Value(0).place(0, 1);
  lbl_catalogos.add(1, frm_encabezado, "Referencia").place(0, 2);
  txt_catalogos.add(0, frm_encabezado).MaxLength(10).place(0, 3, 1, 2);
  lbl_catalogos.add(2, frm_encabezado, "Vigencia").place(1, 0);
  Fecha.add(0, frm_encabezado).place(1, 1, 1, 2);
  lbl_catalogos.add(3, frm_encabezado, "al").place(1, 3);
  Fecha.add(1, frm_encabezado).place(1, 4, 1, 2);
  lbl_catalogos.add(4, frm_encabezado, "Status").place(2, 0);
  cmb_status.AddItem("A - Activa");
  cmb_status.AddItem("I - Inactiva");
  cmb_status.place(2, 1, 1, 2);

  // The header's save lies over the new-list button: one of them shows at a time.
  cmd_lista.add(kNueva, this, "Nueva Lista").ToolTipText("Nueva Lista de Precios").Visible(false).place(3, 0);
  cmd_lista.add(kEncabezado, this, "Guardar Lista").ToolTipText("Guardar la Lista de Precios").place(3, 0);

  frm_precios.grid(8, 6).place(4, 0, 8, 1);
  frm_precios.Enabled(false);
  lbl_catalogos.add(5, frm_precios, "Modelo").place(0, 0);
  msk_catalogos.PromptChar("_").place(0, 1);
  models.place(0, 2, 1, 4);
  lbl_catalogos.add(6, frm_precios, "Paquete").place(1, 0);
  txt_catalogos.add(1, frm_precios).MaxLength(1).place(1, 1);
  lbl_movs.add(3, frm_precios, "").place(1, 2, 1, 4);
  // Two columns of four. k=5 gives row 3, with its label in column 3 and its box in columns 4 and
  // 5.
  for (int k = 0; k < 8; ++k) {
    const int fila = 2 + k % 4;
    const int columna = k < 4 ? 0 : 3;
    lbl_catalogos.add(7 + k, frm_precios, kTipos[k]).place(fila, columna);
    numeros.add(k + 1, frm_precios, "#,###,###,##0.00")
        .Format("#,###,###,##0.00")
        .MinValue(-9999999999.99)
        .MaxValue(9999999999.99)
        .Value(0)
        .place(fila, columna + 1, 1, 2);
  }
  cmd_lista.add(kAgregar, frm_precios, "&Agregar").place(7, 1);
  cmd_lista.add(kLimpiar, frm_precios, "&Limpiar").place(7, 3);
  cmd_lista.add(kEliminar, frm_precios, "&Eliminar").place(7, 5);

  // The header first, from the list number (where the window opens) to its status, each label just
  // before its field; then the header's buttons and the prices as they were added.
  int orden = 0;
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &lbl_catalogos[0], &numeros[0], &lbl_catalogos[1], &txt_catalogos[0], &lbl_catalogos[2], &Fecha[0],
           &lbl_catalogos[3], &Fecha[1], &lbl_catalogos[4], &cmb_status})
    c->TabIndex(orden++);

  numeros.LostFocus = core::Protegido([this](int index) {
    if (index == 0) SaleLista();
  });
  txt_catalogos.KeyPress = [](int /*index*/, int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  // A new version invalidates the prices shown. Clearing the caption keeps Elimina from deleting
  // until SaleVersion has checked the version again.
  txt_catalogos.Change = [this](int index) {
    if (index != 1) return;
    CeroPrecios();
    frm_precios.Caption("");
  };
  txt_catalogos.KeyDown = core::Protegido([this](int index, int& keyCode, int /*shift*/) {
    if (index == 1 && keyCode == kF2) ConsultaVersiones();
  });
  txt_catalogos.LostFocus = core::Protegido([this](int index) {
    if (index == 1) SaleVersion();
  });
  msk_catalogos.KeyPress = [](int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  msk_catalogos.LostFocus = core::Protegido([this] { SaleModelo(); });
  models.DropDown = core::Protegido([this] { BuscaModelos(); });
  models.Click = core::Protegido([this] { LeeModelo(); });
  cmd_lista.Click = core::Protegido([this](int index) {
    switch (index) {
      case kAgregar: Agrega(); break;
      case kEncabezado: GuardaEncabezado(); break;
      case kNueva: NuevaLista(); break;
      case kLimpiar: LimpiaCampos(); break;
      case kEliminar: Elimina(); break;
      default: break;
    }
  });
}

void frm_ListPrecio::Form_Load() {
  Publico::CentraForma(*this);
  core::Protegido([this] {
    Fecha[0].Value(core::Hoy());
    Fecha[1].Value(core::Hoy());
  })();
}

// With KeyPreview on, Escape reaches the form from any control. Zeroing keyCode keeps the control
// from acting on it too.
void frm_ListPrecio::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != forms::vbKeyEscape) return;
  keyCode = 0;
  Unload();
}

// An empty box reads as 0, which the window treats as a new list.
std::int32_t frm_ListPrecio::Lista() const {
  const vb::Variant v = numeros[0].Value();
  return v.isNull() ? 0 : vb::CLng(v);
}

// The first two characters of the mask's text without its literal, e.g. "09" from "09-     ABC"
// give 9.
std::int16_t frm_ListPrecio::Anio() const {
  return static_cast<std::int16_t>(vb::Val(vb::Left(msk_catalogos.ClipText(), 2)));
}

// Everything after the two-digit year, trimmed, e.g. "ABC".
std::string frm_ListPrecio::Clave() const { return vb::Trim(vb::Mid(msk_catalogos.ClipText(), 3)); }

void frm_ListPrecio::CeroPrecios() {
  for (int k = 1; k <= 8; ++k) numeros[k].Value(0);
}

void frm_ListPrecio::SaleLista() {
  const std::int32_t lista = Lista();
  // Number 0 starts a new list; nothing is read.
  if (lista == 0) {
    frm_encabezado.Caption("Nueva");
    return;
  }
  SQL_utils::AgregaSQL(
      "Select numlist, referencia, to_char(vigini, 'DD/MM/YYYY'), to_char(vigfin, 'DD/MM/YYYY'), status"
      " from v_preclist_e where numlist = $1");
  SQL_utils::EjecutaSQL("", {lista});
  // Campo is 1-based in select order, so Campo(2) is the reference. Any further rows are read
  // through and ignored.
  if (SQL_utils::SiguienteRenglon()) {
    frm_encabezado.Caption("Existe");
    txt_catalogos[0].Text(SQL_utils::Campo(2));
    Fecha[0].Value(vb::CDate(SQL_utils::Campo(3)));
    Fecha[1].Value(vb::CDate(SQL_utils::Campo(4)));
    Publico::BuscaCombo(cmb_status, SQL_utils::Campo(5));
    while (SQL_utils::SiguienteRenglon()) {
    }
    return;
  }
  // Unknown number: the header goes back to a new list with today's dates and no status.
  Aviso("No se encontro el No. de Lista", forms::vbInformation);
  numeros[0].Value(0);
  Fecha[0].Value(core::Hoy());
  Fecha[1].Value(core::Hoy());
  cmb_status.ListIndex(-1);
  numeros[0].SetFocus();
}

void frm_ListPrecio::GuardaEncabezado() {
  // The first letter of "A - Activa" or "I - Inactiva"; it is empty when no status is chosen.
  const std::string status = vb::Left(cmb_status.Text(), 1);
  const db::Params valores{txt_catalogos[0].Text(), Fecha[0].Value(), Fecha[1].Value(), status};
  if (Lista() == 0) {
    if (Aviso("Desea Agregar la Nueva Lista de Precios?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) {
      numeros[0].SetFocus();
      return;
    }
    SQL_utils::AgregaSQL("Insert Into v_PrecList_E (referencia, vigini, vigfin, status)");
    SQL_utils::AgregaSQL(" values($1, $2, $3, $4) RETURNING numlist");
    // The database assigns the number; RETURNING brings it back into the list box.
    SQL_utils::EjecutaSQL("", valores);
    if (!SQL_utils::vg_CursorAbierto()) return;  // refused: the header stays open
    while (SQL_utils::SiguienteRenglon()) numeros[0].Value(vb::Val(SQL_utils::Campo(1)));
    frm_encabezado.Caption("Existe");
  } else {
    if (Aviso("Desea Modificar la Lista?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) {
      numeros[0].SetFocus();
      return;
    }
    SQL_utils::AgregaSQL("Update v_preclist_e set referencia = $1, VIGINI = $2, VIGFIN = $3, STATUS = $4");
    SQL_utils::AgregaSQL(" where numlist = $5");
    db::Params cambio = valores;
    // The list number is added as $5 after the four header values.
    cambio.add(Lista());
    SQL_utils::EjecutaSQL("", cambio);
    if (!SQL_utils::vg_CursorAbierto()) return;
  }
  // Reached only after a successful insert or update: the header locks and the prices open.
  cmd_lista[kEncabezado].Visible(false);
  cmd_lista[kNueva].Visible(true);
  frm_encabezado.Enabled(false);
  frm_precios.Enabled(true);
  msk_catalogos.SetFocus();
}

// Reverses GuardaEncabezado's locking and resets the header to a new list dated today.
void frm_ListPrecio::NuevaLista() {
  cmd_lista[kEncabezado].Visible(true);
  cmd_lista[kNueva].Visible(false);
  LimpiaCampos();
  frm_encabezado.Enabled(true);
  frm_encabezado.Caption("");
  numeros[0].Value(0);
  txt_catalogos[0].Text("");
  Fecha[0].Value(core::Hoy());
  Fecha[1].Value(core::Hoy());
  numeros[0].SetFocus();
  frm_precios.Enabled(false);
}

void frm_ListPrecio::BuscaModelos() {
  // Unlike the year-bound search of Unidades disponibles, this matches descriptions from every
  // year.
  if (models.Text().empty()) return;
  SQL_utils::AgregaSQL("select numero, clave, descrip from v_modelo");
  SQL_utils::AgregaSQL(" where descrip like $1 order by descrip");
  SQL_utils::EjecutaSQL("", {vb::UCase(Publico::LimpiaCadena(models.Text())) + "%"});
  const std::string buscado = models.Text();
  bool primero = true;
  while (SQL_utils::SiguienteRenglon()) {
    if (primero) models.Clear();  // nothing found: the list keeps its items
    primero = false;
    models.AddItem(SQL_utils::Campo(1) + "-" + SQL_utils::Campo(2) + " - " + SQL_utils::Campo(3));
  }
  // Restores the typed text only when the list was refilled.
  if (!primero) models.Text(buscado);  // what the person typed stays in the box
}

bool frm_ListPrecio::LeeModelo() {
  if (models.ListCount() == 0 || models.ListIndex() < 0) return false;
  Publico::vg_Cadena = models.List(models.ListIndex());
  // "9-ABC - SEDAN" gives year "9", written as "09". The code "ABC" has its spaces removed and is
  // right-aligned in eight characters, "     ABC". The mask then reads "09-     ABC", which
  // matches how Clave trims it.
  const std::size_t guion = Publico::vg_Cadena.find('-');
  const std::string anio = vb::Trim(Publico::vg_Cadena.substr(0, guion));
  const std::string resto = guion == std::string::npos ? std::string() : Publico::vg_Cadena.substr(guion + 1);
  Publico::vg_Parte = vb::Trim(resto.substr(0, resto.find('-')));
  Publico::vg_Parte = vb::Replace(Publico::vg_Parte, " ", "");
  Publico::vg_Posicion = static_cast<std::int16_t>(guion == std::string::npos ? 0 : guion + 1);
  msk_catalogos.Text(vb::Format(vb::Variant(vb::Val(anio)), "00") +
                     vb::Right(std::string(8, ' ') + Publico::vg_Parte, 8));
  // Through the mask to the version, so that leaving the mask checks the model.
  msk_catalogos.SetFocus();
  txt_catalogos[1].SetFocus();
  txt_catalogos[1].Text("");
  lbl_movs[3].Caption("");
  return true;
}

void frm_ListPrecio::SaleModelo() {
  // Skipped while a quick lookup has focus, so opening one from the form does not trigger
  // validation.
  if (Publico::vg_ConsultaAbierta) return;
  if (msk_catalogos.ClipText().empty()) {
    if (!models.Text().empty()) models.Text("");
    return;
  }
  // The code part after "99-", with spaces removed. "________" means every code position still
  // shows the prompt.
  std::string codigo = vb::Mid(msk_catalogos.Text(), 4);
  codigo = vb::Replace(codigo, " ", "");
  if (codigo == "________") {
    Aviso("Clave Incorrecta...", forms::vbCritical);
    models.Text("");
    msk_catalogos.SetFocus();
    return;
  }
  v_modelo modelo;
  // A model that does not exist clears the mask and keeps focus there.
  if (modelo.Trae(Anio(), Clave())) {
    models.Text(modelo.Descrip);
  } else {
    Aviso("Introduzca un Modelo Existente...", forms::vbExclamation);
    models.Text("");
    msk_catalogos.Text("");
    msk_catalogos.SetFocus();
  }
}

void frm_ListPrecio::ConsultaVersiones() {
  // Versions belong to a model, so F2 without one sends focus back to the mask.
  if (msk_catalogos.ClipText().empty()) {
    msk_catalogos.SetFocus();
    return;
  }
  v_presen presen;
  Publico::ConsultaRapida(presen.Consulta(Anio(), Clave()));
}

void frm_ListPrecio::SaleVersion() {
  // Same guard as SaleModelo while a lookup is open.
  if (Publico::vg_ConsultaAbierta) return;
  if (msk_catalogos.ClipText().empty()) {
    txt_catalogos[1].Text("");
    lbl_movs[3].Caption("");
    msk_catalogos.SetFocus();
    return;
  }
  const std::string version = txt_catalogos[1].Text();
  if (version.empty()) {
    lbl_movs[3].Caption("");
    return;
  }
  // The hourglass shows for the rest of the method.
  forms::Hourglass reloj;
  v_presen presen;
  if (!presen.Trae(Anio(), Clave(), version)) {
    Aviso("La Presentación No Existe.", forms::vbInformation);
    txt_catalogos[1].Text("");
    lbl_movs[3].Caption("");
    txt_catalogos[1].SetFocus();
    return;
  }
  lbl_movs[3].Caption(presen.Descrip);
  SQL_utils::AgregaSQL("Select * from v_PrecList_p where numlist = $1");
  SQL_utils::AgregaSQL(" and Numero = $2 and clave = $3 and paquete = $4");
  // Looks up the prices this list already has for the model and version.
  SQL_utils::EjecutaSQL("", {Lista(), Anio(), Clave(), version});
  if (SQL_utils::SiguienteRenglon()) {
    frm_precios.Caption("Existe");
    for (int k = 1; k <= 8; ++k) {
      const std::string precio = SQL_utils::Campo(k + 4);
      // An empty price column leaves the box empty (Null), not 0.
      numeros[k].Value(precio.empty() ? vb::Variant(vb::Null) : vb::Variant(vb::CCur(precio)));
    }
    // Only the first row is shown; the rest are read through.
    while (SQL_utils::SiguienteRenglon()) {
    }
  } else {
    frm_precios.Caption("Nuevo");
    CeroPrecios();
  }
}

void frm_ListPrecio::Agrega() {
  if (msk_catalogos.ClipText().empty()) {
    Aviso("Falta Información...", forms::vbInformation);
    msk_catalogos.SetFocus();
    return;
  }
  if (txt_catalogos[1].Text().empty()) {
    Aviso("Falta Información...", forms::vbInformation);
    txt_catalogos[1].SetFocus();
    return;
  }
  // Twelve values: list, year, code and version, then the eight prices in kTipos order, where
  // empty boxes go as Null.
  db::Params valores{Lista(), Anio(), Clave(), txt_catalogos[1].Text()};
  for (int k = 1; k <= 8; ++k) valores.add(Importe(numeros[k]));
  SQL_utils::AgregaSQL("SELECT v_ins_precio($1, $2, $3, $4,");
  SQL_utils::AgregaSQL(" $5, $6, $7, $8, $9, $10, $11, $12)");
  SQL_utils::EjecutaSQL("", valores);
  if (!SQL_utils::vg_CursorAbierto()) return;  // refused: the prices stay for another try
  while (SQL_utils::SiguienteRenglon()) {
  }
  // After a successful store the price part is cleared for the next model.
  LimpiaCampos();
  msk_catalogos.SetFocus();
}

void frm_ListPrecio::Elimina() {
  // Only prices SaleVersion found, for the version still in the box, can be deleted.
  if (frm_precios.Caption() != "Existe") return;
  if (Aviso("Desea Eliminar los precios de este Modelo y Presentación?", forms::vbYesNo | forms::vbQuestion) ==
      forms::vbNo) {
    msk_catalogos.SetFocus();
    return;
  }
  SQL_utils::AgregaSQL("Delete from v_PrecList_P where NUMLIST = $1 and NUMERO = $2");
  SQL_utils::AgregaSQL(" and CLAVE = $3 and PAQUETE = $4");
  SQL_utils::EjecutaSQL("", {Lista(), Anio(), Clave(), txt_catalogos[1].Text()});
}

// Also resets the header's status combo.
void frm_ListPrecio::LimpiaCampos() {
  models.Clear();
  models.Text("");
  cmb_status.ListIndex(-1);
  txt_catalogos[1].Text("");
  lbl_movs[3].Caption("");
  frm_precios.Caption("");
  CeroPrecios();
  msk_catalogos.Text("");
}
