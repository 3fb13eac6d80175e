/*
 * Implements the customer contacts window, which switches between a list mode (frm_consulta and
 * its grid) and an edit mode (tab_contacto with a personal and an address tab). Nuevo and Editar
 * fill the edit fields and switch modes. Guarda checks the fields in a fixed order, then writes
 * the contact, and the customer too when the names are locked, in one transaction. AModoLista
 * switches back to the list. The window shares two records: cliente_, read at load, and contacto_,
 * whose Arreglo feeds the grid; AbreContactos sets sCliente and vm_nuevo before showing it.
 */
#include "customers/frm_cat_cli_contacto.h"

#include <array>
#include <exception>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "customers/frm_busca_sepomex.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// Fields the person must fill (from design, and those the policy requires).
constexpr std::int32_t kObligatorio = 0xE0E0E0;
// Background of the read-only labels that show the customer and the contact's card.
constexpr std::int32_t kAmarilloClaro = 0xC0FFFF;
// Shown in the birth-date box when it is empty or holds no valid date.
constexpr const char* kFechaVacia = "01/01/1900";
constexpr const char* kFaltaInformacion = "Falta Información...";

// The text boxes and their labels: index, label, tab, row and column on the tab, length.
struct Campo {
  int indice;
  const char* etiqueta;
  int fila;
  int columna;
  int largo;
  int ancho = 1;  // columns of the tab's grid the box takes
};
// Indices 0 to 9 go on the personal tab and 10 to 16 on the address tab. Each label sits at (fila,
// columna), and its box starts one column to the right and spans ancho columns. The index is the
// txt_contacto index used throughout the window.
constexpr std::array<Campo, 10> kPersonales = {{
    {0, "Prefijo", 0, 0, 10},
    {1, "Ap. Paterno", 1, 0, 50},
    {2, "Ap. Materno", 1, 3, 50},
    {3, "Nombre", 2, 0, 50},
    {4, "Tel Casa", 3, 0, 30},
    {5, "Tel Oficina", 3, 3, 30},
    {6, "E-mail", 5, 0, 100},
    {7, "E-mail (2)", 5, 3, 100},
    {8, "Relación", 7, 0, 200, 4},
    {9, "Sexo", 8, 0, 1},
}};
constexpr std::array<Campo, 7> kDomicilio = {{
    {10, "Calle", 0, 0, 100, 3},
    {11, "Num. Ext.", 1, 0, 20},
    {12, "Num. Int.", 1, 3, 20},
    {13, "Colonia", 2, 0, 50, 3},
    {14, "CP", 3, 0, 5},
    {15, "Ciudad", 4, 0, 50},
    {16, "País", 6, 0, 20},
}};

// The field beside each "No Proporcionó" box: a text box, or (-1) a mobile box.
struct Notiene {
  int texto;
  int celular;
};
// Indexed by check: 0 home phone (box 4), 1 office phone (box 5), 2 and 3 the two mobile boxes, 4
// and 5 the e-mail boxes 6 and 7.
constexpr std::array<Notiene, 6> kNotiene = {{{4, -1}, {5, -1}, {-1, 0}, {-1, 1}, {6, -1}, {7, -1}}};

std::string primeraLetra(const std::string& texto) { return vb::Left(texto, 1); }

bool enBlanco(const forms::TextBox& caja) { return vb::Trim(caja.Text()).empty(); }

}  // namespace

frm_cat_cli_contacto::frm_cat_cli_contacto() : Form("frm_cat_cli_contacto") {
  Caption("Contactos de Clientes");
  Width(11235);
  Height(6870);
  grid(4, 6);
  pic_encabezado.BorderStyle(0).BackColor(0x804000).place(0, 0, 1, 6);
  lbl_titulo.place(1, 0);
  lbl_Cliente.BorderStyle(1).BackColor(kAmarilloClaro).place(1, 1, 1, 5);

  // List mode. The picture buttons show a word in place of a picture.
  frm_consulta.grid(2, 4).place(2, 0, 1, 6);
  listcontactos.AllowUpdate(false).AllowAddNew(false).AllowDelete(false).MarqueeStyle(3);
  listcontactos.addColumn("Nombre").Width(4500);
  listcontactos.addColumn("IDContacto").Width(1100);
  listcontactos.addColumn("Relacion").Width(3000);
  listcontactos.addColumn("Status").Width(1500);
  listcontactos.place(0, 0, 1, 4);
  cmd_Agregar.Caption("Nuevo").ToolTipText("Nuevo Contacto");
  cmd_Agregar.place(1, 0);
  cmd_Editar.Caption("Editar").ToolTipText("Editar datos del Contacto");
  cmd_Editar.place(1, 1);
  cmd_Eliminar.Caption("Eliminar").ToolTipText("Eliminar Dirección");
  cmd_Eliminar.Visible(false).place(1, 2);

  // Edit mode: hidden until Nuevo or Editar.
  tab_contacto.grid(1, 1).Visible(false).place(2, 0, 1, 6);
  frm_personales.grid(11, 6).place(0, 0);
  frm_direccion.grid(8, 4).place(0, 0);
  for (const Campo& c : kPersonales) {
    lbl_contacto.add(c.indice, frm_personales, c.etiqueta).place(c.fila, c.columna);
    // For example, Relación at row 7, column 0, with ancho 4 puts its box at column 1, spanning
    // four columns.
    txt_contacto.add(c.indice, frm_personales).MaxLength(c.largo).place(c.fila, c.columna + 1, 1, c.ancho);
  }
  for (const Campo& c : kDomicilio) {
    lbl_contacto.add(c.indice, frm_direccion, c.etiqueta).place(c.fila, c.columna);
    txt_contacto.add(c.indice, frm_direccion).MaxLength(c.largo).place(c.fila, c.columna + 1, 1, c.ancho);
  }
  // Design marks prefix, both surnames, name, relation and sex as required. marca_obligatorios
  // adds the phones and e-mails the policy requires.
  for (int i : {0, 1, 2, 3, 8, 9}) txt_contacto[i].BackColor(kObligatorio);
  lbl_contacto.add(20, frm_personales, "Tel Celular").place(4, 0);
  lbl_contacto.add(21, frm_personales, "Tel Celular (2)").place(4, 3);
  for (int i = 0; i < 2; ++i) {
    txt_telcel.add(i, frm_personales, "##########")
        .Format("##########")
        .MinValue(0)
        .MaxValue(9999999999.0)
        .place(4, 1 + 3 * i);
  }
  for (int i = 0; i < 6; ++i) {
    // Rows 3, 4 and 5 with columns 2 and 5 put each check beside its field. Check 3, for example,
    // lands at row 4, column 5, just right of the second mobile box at column 4.
    chk_notiene.add(i, frm_personales, "No Proporcionó").place(i < 2 ? 3 : (i < 4 ? 4 : 5), i % 2 == 0 ? 2 : 5);
  }
  cmd_tels.ToolTipText("Copiar Teléfonos y Correo de Registro Principal");
  cmd_tels.place(6, 1);
  lbl_contacto.add(22, frm_personales, "<M>asculino,<F>emenino").place(8, 2);
  lbl_contacto.add(23, frm_personales, "Tarjeta FP").place(8, 3);
  lbl_tarjeta.BorderStyle(1).BackColor(kAmarilloClaro).place(8, 4);
  lbl_contacto.add(24, frm_personales, "Fecha Nac.").place(9, 0);
  txt_fechas.Format("dd/mm/yyyy").DisplayFormat("dd/mm/yyyy").place(9, 1);
  lbl_contacto.add(25, frm_personales, "Status").place(9, 3);
  cbo_status.AddItem("A-CTIVO").AddItem("B-LOQUEADO").place(9, 4);
  lbl_contacto.add(26, frm_personales, "Tel. Principal").place(10, 0);
  cbo_telprincipal.AddItem("M-CELULAR").AddItem("C-CASA").AddItem("O-OFICINA").place(10, 1);
  chk_seguimiento.place(0, 4);
  cmd_sepomex.Caption("SEPOMEX").ToolTipText("Consulta SEPOMEX");
  cmd_sepomex.place(3, 2);
  lbl_contacto.add(27, frm_direccion, "Estado").place(5, 0);
  cmb_estado.place(5, 1);
  cmd_direccion.ToolTipText("Copiar Domicilio de Registro Principal");
  cmd_direccion.place(7, 1);

  cmd_guarda.Visible(false).place(3, 4);
  cmd_salir.place(3, 5);

  // The order Tab follows on each tab.
  int orden = 0;
  // The order runs through the personal tab and then the address tab. The txt_contacto GotFocus
  // handler switches the visible tab when focus reaches box 10 or returns to box 0.
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &txt_contacto[0], &txt_contacto[1], &txt_contacto[2], &txt_contacto[3], &txt_contacto[4],
           &chk_notiene[0], &txt_contacto[5], &chk_notiene[1], &txt_telcel[0], &chk_notiene[2], &txt_telcel[1],
           &chk_notiene[3], &txt_contacto[6], &chk_notiene[4], &txt_contacto[7], &chk_notiene[5], &cmd_tels,
           &txt_contacto[8], &txt_contacto[9], &txt_fechas, &cbo_status, &cbo_telprincipal, &chk_seguimiento,
           &txt_contacto[10], &txt_contacto[11], &txt_contacto[12], &txt_contacto[13], &txt_contacto[14],
           &cmd_sepomex, &txt_contacto[15], &cmb_estado, &txt_contacto[16], &cmd_direccion, &cmd_guarda,
           &cmd_salir})
    c->TabIndex(orden++);

  cmd_Agregar.Click = core::Protegido([this] { Nuevo(); });
  cmd_Editar.Click = core::Protegido([this] { Editar(); });
  cmd_salir.Click = core::Protegido([this] { Salir(); });
  cmd_guarda.Click = core::Protegido([this] { Guarda(); });
  cmd_tels.Click = core::Protegido([this] { CopiaTelefonos(); });
  cmd_direccion.Click = core::Protegido([this] { CopiaDireccion(); });
  cmd_sepomex.Click = core::Protegido([this] { BuscaCodigoPostal(); });
  chk_notiene.Click = core::Protegido([this](int index) { NoProporciono(index); });

  txt_contacto.GotFocus = [this](int index) {
    if (index == 0) tab_contacto.Tab(0);
    if (index == 10) tab_contacto.Tab(1);
    Vizavaz_var::SeleccionaTexto(txt_contacto[index]);
  };
  txt_contacto.KeyPress = [](int index, int& keyAscii) {
    if (index == 9) {
      // Box 9 (sex) takes its key from FiltraTecla with the letters FfMm. The other boxes leave
      // codes outside 1 to 255 untouched.
      keyAscii = Vizavaz_var::FiltraTecla("FfMm", keyAscii);
      return;
    }
    if (keyAscii <= 0 || keyAscii > 255) return;
    const std::string tecla = vb::Chr(keyAscii);
    // The e-mail boxes 6 and 7 take lower case; every other box takes upper case.
    keyAscii = vb::Asc(index == 6 || index == 7 ? vb::LCase(tecla) : vb::UCase(tecla));
  };
  txt_contacto.LostFocus = [this](int index) {
    // A datum given clears its "No Proporcionó".
    for (int i = 0; i < static_cast<int>(kNotiene.size()); ++i)
      if (kNotiene[static_cast<std::size_t>(i)].texto == index && !enBlanco(txt_contacto[index]))
        chk_notiene[i].Value(forms::vbUnchecked);
    // Leaving the sex box empty fills it with "M".
    if (index == 9 && enBlanco(txt_contacto[9])) txt_contacto[9].Text("M");
  };
  txt_telcel.GotFocus = [this](int index) { Vizavaz_var::SeleccionaTexto(txt_telcel[index]); };
  txt_telcel.LostFocus = [this](int index) {
    // A mobile value above zero clears check 2 or 3, the one beside that box.
    if (celular(index) > vb::Currency()) chk_notiene[2 + index].Value(forms::vbUnchecked);
  };
  txt_fechas.GotFocus = [this] { Vizavaz_var::SeleccionaTexto(txt_fechas); };
  txt_fechas.LostFocus = [this] {
    // A text that is not a date is replaced by kFechaVacia rather than kept.
    if (!vb::IsDate(vb::Variant(txt_fechas.Text()))) txt_fechas.Text(kFechaVacia);
  };
}

void frm_cat_cli_contacto::Form_Load() {
  core::Protegido([this] {
    // Runs on every load, adding the policy's marks to those set in design.
    marca_obligatorios();
    // cliente_ stays loaded for the life of the window. It supplies the caption, the person type
    // and the data the copy buttons use.
    cliente_.Trae(sCliente);
    lbl_Cliente.Caption(sCliente + " - " + cliente_.Razon);
    chk_seguimiento.Value(cliente_.Seguimiento == "S" ? forms::vbChecked : forms::vbUnchecked);
    // A legal entity chooses its principal contact.
    if (cliente_.tipopers == "M") cbo_status.AddItem("P-RINCIPAL", 0);
    // With P-RINCIPAL at index 0 for a legal entity, Nuevo's ListIndex(0) preselects it. For other
    // customers the list is A-CTIVO, B-LOQUEADO.
    contacto_.Lista_Contactos(sCliente);
    MuestraLista();
    llena_estados();
    txt_fechas.Text(kFechaVacia);
    cbo_telprincipal.ListIndex(0);
  })();
}

void frm_cat_cli_contacto::Form_Unload(int& cancel) {
  core::Protegido([&] {
    // Only a window opened for a new customer (vm_nuevo) of person type "M" demands a principal
    // contact. Setting cancel to 1 keeps the window open.
    if (vm_nuevo && cliente_.tipopers == "M" && !contacto_.Contacto_Principal(cliente_.Clave)) {
      Publico::Aviso("Debe de Configurar el Contacto Principal para este Cliente", forms::vbCritical);
      cancel = 1;
      return;
    }
    // Every other close asks for confirmation, and No keeps the window open.
    if (Publico::Aviso("Desea Salir de la Ventana?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) cancel = 1;
  })();
}

void frm_cat_cli_contacto::marca_obligatorios() {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM g_politicas_datos WHERE modulo = 'A'", {},
                                                         db::CursorType::ForwardOnly);
  // Without a policy row for module 'A', only the design marks apply.
  if (rs.eof()) return;
  // A flag counts only when its text, with Null read as "", is exactly "S".
  const auto requerido = [&rs](const char* bandera) { return Publico::ValidaNulo(rs.value(bandera)) == "S"; };
  if (requerido("reqtelofic")) txt_contacto[5].BackColor(kObligatorio);
  if (requerido("reqtelcasa")) txt_contacto[4].BackColor(kObligatorio);
  if (requerido("reqtelcel")) txt_telcel[0].BackColor(kObligatorio);
  if (requerido("reqtelcel2")) txt_telcel[1].BackColor(kObligatorio);
  if (requerido("reqemail")) txt_contacto[6].BackColor(kObligatorio);
  if (requerido("reqemail2")) txt_contacto[7].BackColor(kObligatorio);
}

void frm_cat_cli_contacto::llena_estados() {
  forms::Hourglass reloj;
  cmb_estado.Clear();
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT nombre FROM g_estados ORDER BY nombre", {},
                                                         db::CursorType::ForwardOnly);
  core::LlenaLista(cmb_estado, rs, "Nombre");
  if (cmb_estado.ListCount() > 0) cmb_estado.ListIndex(0);
}

void frm_cat_cli_contacto::Selec_Estado(std::string_view sEstado) {
  const std::string buscado = vb::Trim(sEstado);
  for (int i = 0; i < cmb_estado.ListCount(); ++i) {
    // Exact match on the trimmed name; a state missing from g_estados leaves the selection as it
    // was.
    if (cmb_estado.List(i) == buscado) {
      cmb_estado.ListIndex(i);
      return;
    }
  }
}

void frm_cat_cli_contacto::MuestraLista() {
  // The grid binds contacto_'s array, which Lista_Contactos fills, and ReBind redraws it.
  listcontactos.Array(contacto_.Arreglo());
  listcontactos.ReBind();
}

void frm_cat_cli_contacto::Nuevo() {
  // Contact id 0 tells Guarda this is a new contact, which then gets registration data.
  iContacto_ = 0;
  frm_consulta.Visible(false);
  tab_contacto.Visible(true);
  cmd_guarda.Visible(true);
  // Clears the text boxes through Vizavaz_var::LimpiaControles. The combos, the card label, the
  // state and the checks are reset one by one below.
  Vizavaz_var::LimpiaControles(16, txt_contacto[0], txt_contacto, 0);
  cbo_status.ListIndex(0);
  cbo_telprincipal.ListIndex(0);
  lbl_tarjeta.Caption("");
  // No state is selected, so Guarda asks for one unless the person picks it.
  cmb_estado.ListIndex(-1);
  for (int i = 0; i < 6; ++i) chk_notiene[i].Value(forms::vbUnchecked);
  // Unlocks what Editar may have locked for a natural person's principal contact.
  for (int i = 0; i < 4; ++i) txt_contacto[i].Enabled(true);
  chk_seguimiento.Enabled(true);
  cbo_status.Enabled(true);
  Enfoca(0, txt_contacto[0]);
}

void frm_cat_cli_contacto::Editar() {
  const forms::XArray& contactos = *contacto_.Arreglo();
  // Nothing happens with an empty list or without a current row.
  if (contactos.Count(1) == 0) return;
  const vb::Variant marca = listcontactos.Bookmark();
  if (marca.isNull()) return;
  const int fila = marca.toLong();
  // Column 1 of the contact array holds the contact id; column 3 holds the status text, whose
  // first letter is tested below.
  iContacto_ = contactos(fila, 1).toLong();
  for (int i = 0; i < 4; ++i) txt_contacto[i].Enabled(true);
  chk_seguimiento.Enabled(true);
  cbo_status.Enabled(true);
  // A natural person's principal contact is the customer himself.
  if (cliente_.tipopers != "M" && primeraLetra(contactos(fila, 3).toString()) == "P") {
    for (int i = 0; i < 4; ++i) txt_contacto[i].Enabled(false);
    chk_seguimiento.Enabled(false);
    // P-RINCIPAL is appended at index 2 so that this contact's status can be shown. AModoLista
    // removes it again.
    cbo_status.AddItem("P-RINCIPAL");
    cbo_status.Enabled(false);
  }
  muestra_contacto();
  frm_consulta.Visible(false);
  tab_contacto.Visible(true);
  cmd_guarda.Visible(true);
  // With the names locked, focus goes to the home phone instead.
  Enfoca(0, txt_contacto[0].Enabled() ? txt_contacto[0] : txt_contacto[4]);
}

void frm_cat_cli_contacto::muestra_contacto() {
  // If the contact cannot be read, the boxes keep whatever they held.
  if (!contacto_.Trae(iContacto_)) return;
  const A_Contacto& c = contacto_;
  txt_contacto[0].Text(c.Prefijo);
  txt_contacto[1].Text(c.ApPaterno);
  txt_contacto[2].Text(c.ApMaterno);
  txt_contacto[3].Text(c.Nombre);
  txt_contacto[4].Text(c.TelefonoCasa);
  txt_contacto[5].Text(c.TelefonoOficina);
  txt_contacto[6].Text(c.Email1);
  txt_contacto[7].Text(c.Email2);
  txt_contacto[8].Text(c.Relacion);
  txt_contacto[10].Text(c.Calle);
  txt_contacto[11].Text(c.NumExt);
  txt_contacto[12].Text(c.NumInt);
  txt_contacto[13].Text(c.Colonia);
  txt_contacto[14].Text(c.CP);
  txt_contacto[15].Text(c.Ciudad);
  txt_contacto[16].Text(c.Pais);
  txt_telcel[0].Value(vb::Variant(c.TelefonoCelular1));
  txt_telcel[1].Value(vb::Variant(c.TelefonoCelular2));
  Selec_Estado(c.Estado);
  lbl_tarjeta.Caption(c.Tarjeta);
  txt_contacto[9].Text(c.sexo);
  txt_fechas.Text(vb::Format(vb::Variant(c.FecNacimto), "dd/mm/yyyy"));
  chk_seguimiento.Value(c.Seguimiento == "S" ? forms::vbChecked : forms::vbUnchecked);
  // Selects the first item whose first letter equals the stored code, so "B" selects B-LOQUEADO.
  // With no match, the combo keeps its selection.
  const auto elige = [](forms::ComboBox& lista, const std::string& letra) {
    for (int i = 0; i < lista.ListCount(); ++i) {
      if (primeraLetra(lista.List(i)) == letra) {
        lista.ListIndex(i);
        return;
      }
    }
  };
  elige(cbo_status, c.Status);
  elige(cbo_telprincipal, c.TelPrincipal);
  // The checks are cleared even where the stored field is empty, so an opened contact never shows
  // one ticked.
  for (int i = 0; i < 6; ++i) chk_notiene[i].Value(forms::vbUnchecked);
}

void frm_cat_cli_contacto::Salir() {
  // In list mode this closes the window, through Form_Unload's questions. In edit mode it drops
  // the edits and returns to the list.
  if (!tab_contacto.Visible()) {
    Unload();
    return;
  }
  AModoLista();
  listcontactos.SetFocus();
}

// Back to the list; the status "P-RINCIPAL" that editing a natural person's principal contact
// added goes again.
void frm_cat_cli_contacto::AModoLista() {
  tab_contacto.Visible(false);
  frm_consulta.Visible(true);
  cmd_guarda.Visible(false);
  // For a legal entity P-RINCIPAL sits at index 0 and stays. For other customers, a third item can
  // only be the one Editar appended.
  if (cliente_.tipopers != "M" && cbo_status.ListCount() > 2) cbo_status.RemoveItem(2);
}

void frm_cat_cli_contacto::CopiaTelefonos() {
  // Copies from cliente_ as loaded at Form_Load or as updated by the last save. Only the first
  // mobile box and the first e-mail have a source.
  txt_contacto[4].Text(cliente_.telcasa);
  txt_contacto[5].Text(cliente_.telofic);
  txt_telcel[0].Value(vb::Variant(cliente_.Telcel));
  txt_contacto[6].Text(cliente_.Email);
}

void frm_cat_cli_contacto::CopiaDireccion() {
  txt_contacto[10].Text(cliente_.Direccio);
  txt_contacto[11].Text(cliente_.NumExt);
  txt_contacto[12].Text(cliente_.NumInt);
  txt_contacto[13].Text(cliente_.Colonia);
  txt_contacto[14].Text(cliente_.CP);
  txt_contacto[15].Text(cliente_.Ciudad);
  txt_contacto[16].Text(cliente_.Pais);
  Selec_Estado(cliente_.Estado);
}

void frm_cat_cli_contacto::BuscaCodigoPostal() {
  // The search starts in the state selected here. Its outputs are read from the same instance
  // after the modal Show returns.
  forms::instance<frm_busca_sepomex>().edo_sepomex = cmb_estado.Text();
  forms::get<frm_busca_sepomex>().Show(forms::vbModal);
  const frm_busca_sepomex& busqueda = forms::instance<frm_busca_sepomex>();
  if (busqueda.codigo_sepomex.empty()) return;
  txt_contacto[14].Text(busqueda.codigo_sepomex);
  txt_contacto[13].Text(busqueda.colonia_sepomex);
  // A settlement without a city fills the city box with its municipality.
  txt_contacto[15].Text(busqueda.ciudad_sepomex.empty() ? busqueda.municipio_sepomex : busqueda.ciudad_sepomex);
  // The picked state arrives in capitals and is matched exactly against the g_estados names, so
  // any spelling difference leaves the combo unchanged.
  Selec_Estado(busqueda.edo_sepomex);
}

void frm_cat_cli_contacto::NoProporciono(int index) {
  // Unticking does nothing. Ticking empties the matching field: a text box to "" and a mobile box
  // to 0.
  if (chk_notiene[index].Value() != forms::vbChecked) return;
  const Notiene& campo = kNotiene[static_cast<std::size_t>(index)];
  if (campo.texto >= 0)
    txt_contacto[campo.texto].Text("");
  else
    txt_telcel[campo.celular].Value(vb::Variant(vb::Currency()));
}

bool frm_cat_cli_contacto::valida_codigo_postal() {
  if (txt_contacto[14].Text().empty()) return false;
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT estado FROM g_sepomex WHERE codigo = $1",
                                                         {vb::Trim(txt_contacto[14].Text())},
                                                         db::CursorType::ForwardOnly);
  if (rs.eof()) {
    Publico::Aviso("Código Postal Incorrecto", forms::vbCritical);
    return false;
  }
  if (vb::UCase(Publico::ValidaNulo(rs.value(0))) != cmb_estado.Text()) {
    Publico::Aviso("El Código Postal No Corresponde al Estado Seleccionado", forms::vbCritical);
    return false;
  }
  return true;
}

vb::Currency frm_cat_cli_contacto::celular(int index) const {
  const vb::Variant valor = txt_telcel[index].Value();
  // A Null value counts as 0, so 0 stands for no mobile number.
  return valor.isNull() ? vb::Currency() : valor.toCurrency();
}

std::string frm_cat_cli_contacto::textoCelular(int index) const {
  const vb::Currency valor = celular(index);
  // Zero maps to "", which the checks and the saved contact treat as no number.
  return valor == vb::Currency() ? std::string() : vb::Variant(valor).toString();
}

void frm_cat_cli_contacto::Enfoca(int tab, forms::Control& campo) {
  // The tab is switched first, so the field is on the visible tab when it takes focus.
  tab_contacto.Tab(tab);
  campo.SetFocus();
}

// ---- The save ("Guardar").

bool frm_cat_cli_contacto::valida_politicas() {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM g_politicas_datos WHERE modulo = 'A'", {},
                                                         db::CursorType::ForwardOnly);
  // Without a policy row, nothing is required here.
  if (rs.eof()) return true;
  struct Regla {
    const char* bandera;
    int notiene;
    forms::Control& campo;
    bool vacio;
  };
  // Each rule pairs a policy flag with its "No Proporcionó" check, its field and whether that
  // field is empty. The array order decides which missing field is reported first: office phone
  // before home phone.
  const Regla reglas[] = {
      {"reqtelofic", 1, txt_contacto[5], enBlanco(txt_contacto[5])},
      {"reqtelcasa", 0, txt_contacto[4], enBlanco(txt_contacto[4])},
      {"reqtelcel", 2, txt_telcel[0], celular(0) == vb::Currency()},
      {"reqtelcel2", 3, txt_telcel[1], celular(1) == vb::Currency()},
      {"reqemail", 4, txt_contacto[6], enBlanco(txt_contacto[6])},
      {"reqemail2", 5, txt_contacto[7], enBlanco(txt_contacto[7])},
  };
  for (const Regla& r : reglas) {
    // A field fails only when the policy says "S", its check is not ticked and it is empty.
    if (Publico::ValidaNulo(rs.value(r.bandera)) == "S" && chk_notiene[r.notiene].Value() != forms::vbChecked &&
        r.vacio) {
      Publico::Aviso(kFaltaInformacion, forms::vbInformation);
      Enfoca(0, r.campo);
      return false;
    }
  }
  return true;
}

bool frm_cat_cli_contacto::valida_telefonos() {
  const std::string casa = vb::Trim(txt_contacto[4].Text());
  const std::string oficina = vb::Trim(txt_contacto[5].Text());
  // The mobiles as text ("" for 0), so they compare directly with the typed phones.
  const std::string celulares[] = {textoCelular(0), textoCelular(1)};
  forms::Control* repetido = nullptr;
  // The home phone is compared first with the office phone and, only when those differ, with the
  // mobiles. The first repeat found is the one reported.
  if (!casa.empty()) {
    if (!oficina.empty() && oficina == casa) {
      repetido = &txt_contacto[5];
    } else {
      for (int i = 0; i < 2 && !repetido; ++i)
        if (casa == celulares[i]) repetido = &txt_telcel[i];
    }
  }
  if (!repetido && !oficina.empty()) {
    for (int i = 0; i < 2 && !repetido; ++i)
      if (oficina == celulares[i]) repetido = &txt_telcel[i];
  }
  // Two equal, non-empty mobiles report the second box.
  if (!repetido && !celulares[0].empty() && celulares[0] == celulares[1]) repetido = &txt_telcel[1];
  // Returns true when a repeat was found, so Guarda stops on true.
  if (!repetido) return false;
  Publico::Aviso("El Teléfono esta Repetido", forms::vbCritical);
  Enfoca(0, *repetido);
  return true;
}

void frm_cat_cli_contacto::Guarda() {
  // Checks run in a fixed order: policies, names, required fields, e-mails, phones, repeats,
  // state, postal code, then confirmation. The first failure shows its notice (for the phone
  // format checks, whatever ValidaTelefono does), moves focus to the field and ends the save.
  if (!valida_politicas()) return;
  // The names, unless they are the customer's own.
  if (txt_contacto[0].Enabled()) {
    for (int i = 0; i < 4; ++i) {
      if (enBlanco(txt_contacto[i])) {
        Publico::Aviso(kFaltaInformacion, forms::vbInformation);
        Enfoca(0, txt_contacto[i]);
        return;
      }
    }
  }
  // Relation, sex, street, exterior number, neighbourhood, postal code and city are always
  // required. Indices below 10 are on tab 0 and the rest on tab 1.
  for (int i : {8, 9, 10, 11, 13, 14, 15}) {
    if (enBlanco(txt_contacto[i])) {
      Publico::Aviso(kFaltaInformacion, forms::vbInformation);
      Enfoca(i < 10 ? 0 : 1, txt_contacto[i]);
      return;
    }
  }
  for (int i : {6, 7}) {
    const std::string correo = vb::Trim(txt_contacto[i].Text());
    if (!correo.empty() && !Publico::ValidaCorreo(correo)) {
      Publico::Aviso("Formato de Mail incorrecto\rEjem: nombre@dominio.com.mx", forms::vbCritical);
      Enfoca(0, txt_contacto[i]);
      return;
    }
  }
  for (int i : {4, 5}) {
    std::string telefono = vb::Trim(txt_contacto[i].Text());
    // The format is ValidaTelefono's decision; a refusal here only moves focus, with no notice of
    // its own.
    if (!telefono.empty() && !Publico::ValidaTelefono(telefono, "")) {
      Enfoca(0, txt_contacto[i]);
      return;
    }
  }
  for (int i : {0, 1}) {
    std::string telefono = textoCelular(i);
    if (!telefono.empty() && !Publico::ValidaTelefono(telefono, "")) {
      Enfoca(0, txt_telcel[i]);
      return;
    }
  }
  if (valida_telefonos()) return;
  if (cmb_estado.ListIndex() < 0) {
    Publico::Aviso("Seleccione el Estado", forms::vbInformation);
    Enfoca(1, cmb_estado);
    return;
  }
  const std::string cp = vb::Trim(txt_contacto[14].Text());
  // Len counts characters, so "1234" and "123456" fail while any five characters pass.
  if (!cp.empty() && vb::Len(cp) != 5) {
    Publico::Aviso("El Código Postal debe ser de 5 dígitos", forms::vbCritical);
    Enfoca(1, txt_contacto[14]);
    return;
  }
  if (Publico::Aviso("Están Correctos los Datos?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) return;

  // Texts are trimmed and passed through LimpiaCadena; the e-mails and sex below are only trimmed.
  const auto limpio = [this](int i) { return Publico::LimpiaCadena(vb::Trim(txt_contacto[i].Text())); };
  // Only the date parts of the birth date and the server date are kept.
  const vb::Date nacimiento = txt_fechas.Value().toDate().dateOnly();
  const vb::Date hoy = Publico::vg_FechaServidor.dateOnly();
  const std::string usuario = vb::UCase(Publico::vg_Usuario);
  A_Contacto& c = contacto_;
  c.IDContacto = iContacto_;
  c.IDCliente = sCliente;
  c.Status = primeraLetra(cbo_status.Text());
  c.Prefijo = limpio(0);
  c.ApPaterno = limpio(1);
  c.ApMaterno = limpio(2);
  c.Nombre = limpio(3);
  // For example, Nombre "ANA", ApPaterno "LOPEZ" and ApMaterno "RUIZ" give "ANA LOPEZ RUIZ".
  c.NombreCompleto = c.Nombre + " " + c.ApPaterno + " " + c.ApMaterno;
  c.TelefonoCasa = limpio(4);
  c.TelefonoOficina = limpio(5);
  c.TelefonoCelular1 = textoCelular(0);
  c.TelefonoCelular2 = textoCelular(1);
  c.Email1 = vb::Trim(txt_contacto[6].Text());
  c.Email2 = vb::Trim(txt_contacto[7].Text());
  c.Relacion = limpio(8);
  c.Calle = limpio(10);
  c.NumExt = limpio(11);
  c.NumInt = limpio(12);
  c.Colonia = limpio(13);
  c.CP = limpio(14);
  c.Ciudad = limpio(15);
  c.Estado = cmb_estado.Text();
  c.Pais = limpio(16);
  c.sexo = vb::Trim(txt_contacto[9].Text());
  c.FecNacimto = nacimiento;
  c.Seguimiento = chk_seguimiento.Value() == forms::vbChecked ? "S" : "N";
  c.TelPrincipal = primeraLetra(cbo_telprincipal.Text());
  c.UltAct = hoy;
  c.UsuarioUltAct = usuario;
  // A new contact gets the registration date and user, an empty card and prospect 0.
  if (iContacto_ == 0) {
    c.FechaRegistro = hoy;
    c.UsuarioRegistro = usuario;
    c.Tarjeta.clear();
    c.IDProspecto = 0;
    // The first contact of a natural person is the customer himself.
    if (cliente_.tipopers == "F" && contacto_.Arreglo()->Count(1) == 0) c.Status = "P";
  }
  // Locked names mark the natural person's principal contact. Its phones, e-mail, sex, address and
  // birth date are copied into the customer record.
  const bool principal = !txt_contacto[0].Enabled();

  try {
    forms::Hourglass reloj;
    // The contact save and the customer save run on the same connection inside this transaction
    // and are committed together.
    db::Transaction transaccion(*Publico::vg_Conexion);
    contacto_.Guarda(cliente_.tipopers);
    if (principal) {
      cliente_.telcasa = c.TelefonoCasa;
      cliente_.telofic = c.TelefonoOficina;
      cliente_.Telcel = c.TelefonoCelular1;
      cliente_.Email = c.Email1;
      cliente_.sexo = c.sexo;
      cliente_.Direccio = c.Calle;
      cliente_.NumExt = c.NumExt;
      cliente_.NumInt = c.NumInt;
      cliente_.Colonia = c.Colonia;
      cliente_.CP = c.CP;
      cliente_.Ciudad = c.Ciudad;
      cliente_.Estado = c.Estado;
      cliente_.Pais = c.Pais;
      cliente_.fech_nac = nacimiento;
      cliente_.Guarda("", 0);
    }
    transaccion.commit();
  } catch (const std::exception& error) {
    // Nothing was written: the fields stay as typed and the customer as stored.
    core::MuestraErrorOcurrido(error);
    // cliente_ had its fields overwritten above, so it is reloaded to match the stored customer
    // again.
    cliente_.Trae(sCliente);
    return;
  }
  {
    forms::Hourglass reloj;
    // The list is reloaded so the grid shows the saved contact, and then the window returns to
    // list mode.
    contacto_.Lista_Contactos(sCliente);
    MuestraLista();
  }
  AModoLista();
}

namespace customers {

void AbreContactos(std::string_view sCliente, bool vm_nuevo) {
  frm_cat_cli_contacto& ventana = forms::instance<frm_cat_cli_contacto>();
  // sCliente and vm_nuevo must be set before Show, since Form_Load and Form_Unload read them.
  ventana.sCliente = std::string(sCliente);
  ventana.vm_nuevo = vm_nuevo;
  ventana.Show(forms::vbModal);
}

}  // namespace customers
