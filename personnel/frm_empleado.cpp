// The employee window: its design, its load in each mode, the lists and the record loader.
// The field rules are in frm_empleado_reglas.cpp, the name search and the identity check in
// frm_empleado_registro.cpp, the save and the user synchronisation in frm_empleado_guarda.cpp.
#include "personnel/frm_empleado.h"

#include <vector>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/g_empresas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/forms/desktop.h"
#include "platform/vb/strings.h"

namespace {

constexpr std::int32_t kGris = 0xE0E0E0;  // red, green and blue 224

// The status letters as the window shows them.
constexpr const char* kActivo = "ACTIVO";
constexpr const char* kBloqueado = "BLOQUEADO";
constexpr const char* kBaja = "BAJA";

// The module tables that may hold a row of the employee's user, in the order of chk_refer; a
// row counts whatever its status.
constexpr const char* kReferencias[] = {
    "SELECT usuario FROM g_paswor WHERE usuario = $1", "SELECT almacen FROM r_agente WHERE almacen = $1",
    "SELECT clave FROM s_person WHERE clave = $1",     "SELECT usuario FROM v_agente WHERE usuario = $1",
    "SELECT usuario FROM f_agente WHERE usuario = $1", "SELECT usuario FROM c_numope WHERE usuario = $1",
};

// A column's value as text; Null reads as the empty text.
std::string texto(const db::Resultset& rs, const char* columna) { return Publico::ValidaNulo(rs.value(columna)); }

}  // namespace

// Builds the whole window in code on a four-by-four grid: the optional legend, the user panel, the
// tab control and a row of buttons. Each box, option and button is then given its tab position,
// and the handlers are wired last. The layout alone shows nothing; the mode, the lists and the
// record come from Form_Load.
frm_empleado::frm_empleado() : Form("frm_empleado") {
  Caption("Catálogo de Personal");
  ControlBox(false);  // it closes only through its own buttons
  Width(10800);
  Height(7200);
  grid(4, 4);

  // The legend stays hidden by default; Form_Load shows it only in mode 1 and for a new employee
  // in mode 3.
  lbl_leyenda.FontBold(true).Visible(false).place(0, 0, 1, 4);
  // The user and password panel is seen only in mode 2, where it serves as the identity check
  // before any data can be edited.
  frm_Usuario.Visible(false).grid(1, 4).place(1, 0, 1, 4);
  lbl_Usuario.add(0, frm_Usuario, "Usuario:").place(0, 0);
  // Index 0 of txt_Usuario is the user and index 1 the password; the KeyPress handler below tells
  // them apart by this index.
  txt_Usuario.add(0, frm_Usuario).MaxLength(8).FontBold(true).place(0, 1);
  lbl_Usuario.add(1, frm_Usuario, "Password:").place(0, 2);
  txt_Usuario.add(1, frm_Usuario)
      .MaxLength(16)
      .PasswordChar("*")
      .FontBold(true)
      .ToolTipText("Presione ENTER para Editar datos")
      .place(0, 3);

  tab_Personal.grid(2, 1).place(2, 0, 1, 4);

  // Tab 0: the name.
  frm_Nombre.grid(2, 6).place(0, 0);
  // The three name parts alternate label and box across the six columns. For example, i = 2 puts
  // "Ap. Materno:" in column 4 and its box in column 5.
  const char* nombres[] = {"Nombre(s):", "Ap. Paterno:", "Ap. Materno:"};
  for (int i = 0; i < 3; ++i) {
    lbl_generales.add(i, frm_Nombre, nombres[i]).place(0, 2 * i);
    txt_generales.add(i, frm_Nombre).MaxLength(20).BackColor(kGris).place(0, 2 * i + 1);
  }
  lbl_generales.add(3, frm_Nombre, "Título:").place(1, 0);
  txt_generales.add(3, frm_Nombre).MaxLength(10).place(1, 1);
  // The continue button shares row 1 with the title and is shown only in mode 1.
  cmd_continuar.Visible(false).place(1, 5);

  // Tab 0: the general data.
  frm_generales.grid(8, 6).place(1, 0);
  // Labels 0 to 11 of lbl_generales pair with the boxes of the same index. The labels from 12 on
  // head controls that are not in txt_generales: the dates, the sex, the status and the lists.
  lbl_generales.add(12, frm_generales, "Fecha de Nacimiento:").place(0, 0);
  // txt_fecha[0] is the birth date. It starts at the 1980 no-date value, and Form_Load sets that
  // value again for a new employee.
  txt_fecha.add(0, frm_generales).Value(vb::Date::noDate1980()).place(0, 1);
  lbl_generales.add(13, frm_generales, "Sexo:").place(0, 2);
  // Masculino starts chosen, which matches the "M" that Form_Load puts in sSexo.
  opt_sexo.add(0, frm_generales, "Masculino").Value(true).place(0, 3);
  opt_sexo.add(1, frm_generales, "Femenino").place(0, 4);
  lbl_generales.add(4, frm_generales, "RFC:").place(1, 0);
  txt_generales.add(4, frm_generales).MaxLength(13).place(1, 1);
  lbl_generales.add(14, frm_generales, "Status:").place(1, 2);
  lbl_Status.FontBold(true).place(1, 3, 1, 3);
  lbl_generales.add(15, frm_generales, "Empresa de Adscripción:").place(2, 0);
  cmb_empresa.place(2, 1, 1, 2);
  lbl_generales.add(5, frm_generales, "Sucursal:").place(2, 3);
  txt_generales.add(5, frm_generales).MaxLength(20).BackColor(kGris).place(2, 4, 1, 2);
  lbl_generales.add(16, frm_generales, "Departamento:").place(3, 0);
  cmb_areas.place(3, 1, 1, 2);
  lbl_generales.add(6, frm_generales, "Cargo/Puesto:").place(3, 3);
  txt_generales.add(6, frm_generales).MaxLength(30).BackColor(kGris).place(3, 4, 1, 2);
  lbl_generales.add(7, frm_generales, "Cuenta de E-Mail Corporativo:").place(4, 0);
  txt_generales.add(7, frm_generales).MaxLength(80).place(4, 1, 1, 5);
  lbl_generales.add(8, frm_generales, "Cuenta de E-Mail Alterno:").place(5, 0);
  txt_generales.add(8, frm_generales).MaxLength(80).place(5, 1, 1, 5);
  lbl_generales.add(9, frm_generales, "Cuenta de Mensajero/Pandion:").place(6, 0);
  txt_generales.add(9, frm_generales).MaxLength(80).place(6, 1, 1, 2);
  lbl_generales.add(10, frm_generales, "Extensión Telefónica:").place(6, 3);
  txt_generales.add(10, frm_generales).MaxLength(10).place(6, 4, 1, 2);
  lbl_generales.add(11, frm_generales, "Observaciones:").place(7, 0);
  txt_generales.add(11, frm_generales).MaxLength(100).MultiLine(true).place(7, 1, 1, 5);

  // Tab 1: the personal data, two boxes a row but the address.
  struct Personal {
    const char* etiqueta;
    int maximo;
    int renglon, columna, ancho;
    bool gris, variasLineas;
  };
  // The order of these rows is the order of the personal column names read in Trae_Empleado and of
  // the tab order below, so a row added here must be added there too. For example, "CP:" puts its
  // label at (2, 2) and its box at (2, 3), five characters long.
  const Personal personales[] = {
      {"Dirección Particular:", 50, 0, 0, 3, true, false},
      {"Colonia:", 30, 1, 0, 1, true, false},
      {"Ciudad:", 30, 1, 2, 1, true, false},
      {"Estado:", 30, 2, 0, 1, true, false},
      {"CP:", 5, 2, 2, 1, true, false},
      {"Teléfono Particular:", 10, 3, 0, 1, false, false},
      {"Teléfono Celular:", 10, 3, 2, 1, false, false},
      {"CURP:", 18, 4, 0, 1, false, false},
      {"IMSS:", 20, 4, 2, 1, false, false},
      {"Estudios y Habilidades", 100, 5, 0, 1, false, true},
      {"Carrera en el Grupo Brimtal:", 100, 5, 2, 1, false, true},
      {"Experiencia en otras Empresas", 100, 6, 0, 1, false, true},
      {"Referencias", 100, 6, 2, 1, false, true},
      {"En Caso de Accidente Llamar a:", 50, 7, 0, 1, false, false},
      {"Número de Teléfono:", 10, 7, 2, 1, false, false},
      {"Tipo de Sangre:", 10, 8, 0, 1, false, false},
      {"Alergias y Padecimientos:", 50, 8, 2, 1, false, false},
  };
  frm_personales.grid(9, 4).place(0, 0, 2, 1);
  // The count of 17 must equal the number of rows in personales, and the same count is repeated in
  // Trae_Empleado and in the tab order.
  for (int i = 0; i < 17; ++i) {
    const Personal& p = personales[i];
    lbl_personales.add(i, frm_personales, p.etiqueta).place(p.renglon, p.columna);
    forms::TextBox& caja = txt_personales.add(i, frm_personales).MaxLength(p.maximo).MultiLine(p.variasLineas);
    if (p.gris) caja.BackColor(kGris);
    // Only the address has a width of 3, so its box fills columns 1 to 3 of row 0 and the row
    // holds no second pair.
    caja.place(p.renglon, p.columna + 1, 1, p.ancho);
  }

  // Tab 2: the contract, the module references, the status and the leave.
  frm_contrato.grid(9, 4).place(0, 0, 2, 1);
  lbl_contrato.add(0, frm_contrato, "Tipo de Contrato:").place(0, 0);
  cmb_contrato.place(0, 1);
  lbl_contrato.add(1, frm_contrato, "Servicio de Nómina:").place(0, 2);
  cmb_nomina.place(0, 3);
  // "Fecha de:" heads the date rows below it. txt_fecha 1 is the entry date, 2 the last movement,
  // 3 the registration and 4 the leave; Trae_Empleado and the new-employee branch of Form_Load use
  // the same indexes.
  lbl_contrato.add(2, frm_contrato, "Fecha de:").place(1, 0);
  lbl_contrato.add(3, frm_contrato, "Ingreso:").place(2, 0);
  txt_fecha.add(1, frm_contrato).place(2, 1);
  lbl_contrato.add(4, frm_contrato, "Ultimo Movimiento").place(2, 2);
  txt_fecha.add(2, frm_contrato).place(2, 3);
  lbl_contrato.add(5, frm_contrato, "Registro:").place(3, 0);
  txt_fecha.add(3, frm_contrato).place(3, 1);
  lbl_contrato.add(6, frm_contrato, "Teléfono Celular:").place(3, 2);
  txt_Contrato.add(0, frm_contrato).MaxLength(10).place(3, 3);
  // Its ticks are set only by Muestra_Referencias, one for each query in kReferencias, in the same
  // order.
  frm_referencias.Enabled(false).grid(3, 2).place(4, 0, 3, 2);  // a display only
  const char* referencias[] = {"Usuario de VELQUOR",    "Vendedor de Refacciones", "Personal de Taller de Servicio",
                               "Asesor de Ventas Autos", "Operador Financieros", "Cajero"};
  // The six checks fill three rows in two columns. For example, i = 4, "Operador Financieros",
  // goes to row 1, column 1.
  for (int i = 0; i < 6; ++i) chk_refer.add(i, frm_referencias, referencias[i]).place(i % 3, i / 3);
  lbl_contrato.add(7, frm_contrato, "Estatus del Empleado:").place(4, 2);
  // The option indexes mean 0 active, 1 blocked and 2 leave; MuestraStatus and the reactivation
  // rely on this order.
  opt_status.add(0, frm_contrato, "Activo").Value(true).place(4, 3);
  opt_status.add(1, frm_contrato, "Bloqueado").place(5, 3);
  opt_status.add(2, frm_contrato, "Baja").place(6, 3);
  cmd_reactivar.Visible(false).place(5, 2);
  lbl_contrato.add(8, frm_contrato, "Comentarios:").place(7, 0);
  txt_Contrato.add(1, frm_contrato).MaxLength(50).place(7, 1, 1, 3);
  lbl_contrato.add(9, frm_contrato, "Motivo de la Baja:").place(8, 0);
  // The leave reason list starts disabled and empty; Form_Load does not fill it.
  cmb_motivos.Enabled(false).place(8, 1);
  lbl_contrato.add(10, frm_contrato, "Fecha de Baja").place(8, 2);
  txt_fecha.add(4, frm_contrato).place(8, 3);

  // Tab 3: the debtor data and the representatives.
  frm_Deudores.grid(8, 4).place(0, 0, 2, 1);
  lbl_Deudores.add(0, frm_Deudores, "Categoría:").place(0, 0);
  cmb_Categoria.place(0, 1);
  lbl_Deudores.add(1, frm_Deudores, "Cliente:").place(1, 0);
  txt_Deudores.add(0, frm_Deudores).MaxLength(6).place(1, 1);
  cmd_BuscaCliente.place(1, 2);
  // The button for adding a customer starts disabled and is not enabled anywhere in this file.
  cmd_AddCliente.Enabled(false).place(1, 3);
  lbl_cliente.place(2, 1, 1, 3);
  lbl_Deudores.add(2, frm_Deudores, "Cartera:").place(3, 0);
  cmb_Cartera.place(3, 1);
  lbl_Deudores.add(3, frm_Deudores, "Centro Costos:").place(3, 2);
  cmb_ccostos.place(3, 3);
  lbl_Deudores.add(4, frm_Deudores, "Cartera para No Deducibles:").place(4, 0);
  cmb_carterand.place(4, 1);
  lbl_Deudores.add(5, frm_Deudores, "Tarjeta de Pago Gastos:").place(4, 2);
  txt_Deudores.add(1, frm_Deudores).MaxLength(20).place(4, 3);
  chk_Representado.place(5, 0, 1, 4);
  lbl_Deudores.add(6, frm_Deudores, "Lista de Representantes").place(6, 0);
  // The two columns show the two columns of the xRepresentados array that Form_Load binds to this
  // list.
  listRepresen.addColumn("Usuario").addColumn("Nombre").ColumnHeaders(true).place(6, 1, 2, 2);
  cmd_AddRep.place(6, 3);
  cmd_DeleteRep.place(7, 3);

  // The buttons sit on row 3 of the window's own grid, below the tabs. The exit button stays
  // hidden until mode 2 or 3 shows it.
  cmd_Nombre.Visible(false).place(3, 0);
  cmd_guardar.place(3, 2);
  cmd_salir.Visible(false).place(3, 3);

  // The tab order: the identity check, the name, then each tab's boxes, then the buttons.
  std::vector<forms::Control*> orden = {&txt_Usuario[0], &txt_Usuario[1]};
  for (int i = 0; i < 4; ++i) orden.push_back(&txt_generales[i]);
  orden.insert(orden.end(), {&cmd_continuar, &txt_fecha[0], &opt_sexo[0], &opt_sexo[1], &txt_generales[4],
                             &cmb_empresa, &txt_generales[5], &cmb_areas});
  for (int i = 6; i < 12; ++i) orden.push_back(&txt_generales[i]);
  for (int i = 0; i < 17; ++i) orden.push_back(&txt_personales[i]);
  orden.insert(orden.end(), {&cmb_contrato, &cmb_nomina, &txt_fecha[1], &txt_fecha[2], &txt_fecha[3],
                             &txt_Contrato[0], &opt_status[0], &opt_status[1], &opt_status[2], &cmd_reactivar,
                             &txt_Contrato[1], &cmb_motivos, &txt_fecha[4], &cmb_Categoria, &txt_Deudores[0],
                             &cmd_BuscaCliente, &cmd_AddCliente, &cmb_Cartera, &cmb_ccostos, &cmb_carterand,
                             &txt_Deudores[1], &chk_Representado, &listRepresen, &cmd_AddRep, &cmd_DeleteRep,
                             &cmd_Nombre, &cmd_guardar, &cmd_salir});
  for (std::size_t i = 0; i < orden.size(); ++i) orden[i]->TabIndex(static_cast<int>(i));

  // ---- Handlers.
  cmd_continuar.Click = core::Protegido([this] { Continuar(); });
  cmd_Nombre.Click = core::Protegido([this] { CambiaNombre(); });
  cmd_guardar.Click = core::Protegido([this] { Guardar(); });
  cmd_salir.Click = [this] { Salir(); };
  cmd_reactivar.Click = core::Protegido([this] { Reactiva(); });
  // Tabbing into the first control of tab 3 turns to that page. The check keeps focus off a page
  // that modes 1 and 2 disable.
  cmb_Categoria.GotFocus = [this] {
    if (tab_Personal.TabEnabled(3)) tab_Personal.Tab(3);
  };
  cmb_contrato.GotFocus = [this] {
    if (tab_Personal.TabEnabled(2)) tab_Personal.Tab(2);
  };

  // Typing and leaving the boxes (frm_empleado_reglas.cpp).
  txt_generales.KeyPress = [this](int index, int& keyAscii) { TeclaGenerales(index, keyAscii); };
  txt_personales.KeyPress = [this](int index, int& keyAscii) { TeclaPersonales(index, keyAscii); };
  // The contract and debtor boxes have no per-index rule; every key goes through Mayuscula, as it
  // does for the user box.
  txt_Contrato.KeyPress = [](int /*index*/, int& keyAscii) { Mayuscula(keyAscii); };
  txt_Deudores.KeyPress = [](int /*index*/, int& keyAscii) { Mayuscula(keyAscii); };
  // On the password box, Enter is consumed by setting keyAscii to 0 so it does not reach the box,
  // and it then runs the identity check. Other keys there pass through unchanged.
  txt_Usuario.KeyPress = core::Protegido([this](int index, int& keyAscii) {
    if (index == 0) {
      Mayuscula(keyAscii);
    } else if (keyAscii == forms::vbKeyReturn) {
      keyAscii = 0;
      VerificaUsuario();
    }
  });
  // Entering the first box of the name or of the personal data turns to its page, so moving
  // through the tab order also changes pages.
  txt_generales.GotFocus = [this](int index) {
    if (index == 0) tab_Personal.Tab(0);
    Vizavaz_var::SeleccionaTexto(txt_generales[index]);
  };
  txt_personales.GotFocus = [this](int index) {
    if (index == 0) tab_Personal.Tab(1);
    Vizavaz_var::SeleccionaTexto(txt_personales[index]);
  };
  txt_Contrato.GotFocus = [this](int index) { Vizavaz_var::SeleccionaTexto(txt_Contrato[index]); };
  txt_Deudores.GotFocus = [this](int index) { Vizavaz_var::SeleccionaTexto(txt_Deudores[index]); };
  txt_Usuario.GotFocus = [this](int index) { Vizavaz_var::SeleccionaTexto(txt_Usuario[index]); };
  txt_fecha.GotFocus = [this](int index) {
    if (index == 0) tab_Personal.Tab(0);
  };
  txt_generales.Validate = [this](int index, bool& cancel) { ValidaCorreos(index, cancel); };
  // The date check never sets cancel, so leaving a date box is never blocked by this handler.
  txt_fecha.Validate = [this](int index, bool& /*cancel*/) { ValidaFecha(index); };
  // Index 0 is the customer key and index 1 the payment card; each has its own check, and either
  // may cancel leaving the box.
  txt_Deudores.Validate = core::Protegido([this](int index, bool& cancel) {
    if (index == 0) {
      ValidaCliente(cancel);
    } else {
      ValidaTarjeta(index, cancel);
    }
  });
  // After the card, the last box of the debtor tab, focus moves to the save button when that
  // button is enabled.
  txt_Deudores.LostFocus = [this](int index) {
    if (index == 1 && cmd_guardar.Enabled()) cmd_guardar.SetFocus();
  };
  // sSexo follows the chosen option, with "M" for index 0 and "F" for index 1.
  opt_sexo.Click = [this](int index) { sSexo = index == 0 ? "M" : "F"; };

  // The debtor data (frm_empleado_deudores.cpp).
  cmd_BuscaCliente.Click = core::Protegido([this] { BuscaCliente(); });
  cmd_AddCliente.Click = core::Protegido([this] { AgregaCliente(); });
  chk_Representado.Click = [this] { CambiaRepresentado(); };
  cmd_AddRep.Click = core::Protegido([this] { AgregaRepresentante(); });
  cmd_DeleteRep.Click = core::Protegido([this] { EliminaRepresentante(); });
  listRepresen.KeyDown = core::Protegido([this](int& keyCode, int /*shift*/) {
    // The Delete key removes a representative only when the array exists and its count is above
    // zero, so an empty list ignores the key.
    if (keyCode == forms::vbKeyDelete && xRepresentados && xRepresentados->Count(1) > 0) EliminaRepresentante();
  });
  opt_status.Click = core::Protegido([this](int index) { CambiaStatus(index); });
}

// ---- The load.

void frm_empleado::Form_Load() {
  listRepresen.SplitStyle("Caption");
  Publico::CentraForma(*this);
  // The open-window flag is set here and cleared both in Form_Unload and in Salir.
  Publico::vg_VentanaAbierta = true;
  tab_Personal.Tab(0);
  // A list that cannot be read is said; the window opens all the same, in its mode.
  core::Protegido([this] {
    // Company and payroll lists both use query 1. The reason list (query 3) is not filled here.
    Llena_Combo(cmb_empresa, 1, "T");
    Llena_Combo(cmb_nomina, 1, "N");
    Llena_Combo(cmb_areas, 2, "");
    Llena_Combo(cmb_contrato, 4, "");
    Llena_Combo(cmb_Categoria, 5, "");
    Llena_Combo(cmb_Cartera, 6, "");
    Llena_Combo(cmb_ccostos, 7, "");
    Llena_Combo(cmb_carterand, 8, "");
  })();
  sSexo = "M";
  // The array starts with no rows (0 to -1) and two columns (0 to 1), one for each column of
  // listRepresen, before it is bound to the list.
  xRepresentados = std::make_shared<forms::XArray>();
  xRepresentados->ReDim(0, -1, 0, 1);
  listRepresen.Array(xRepresentados);
  // A fresh customer object exists before any debtor handler can run; Trae_Empleado replaces it on
  // each load.
  oCliente = std::make_unique<a_client>();
  // The company choice is wrapped like the handlers and runs only in mode 1 and for a new employee
  // in mode 3.
  auto seleccionaEmpresa = core::Protegido([this] { Selecciona_Empresa(); });

  // TipoSesion picks the mode. Mode 1 lets the user fill in their own name before continuing. Mode
  // 2 locks the tabs behind the user and password check. Mode 3 is the full catalogue, for a new
  // or an existing employee. Any other value keeps the layout exactly as the constructor built it.
  switch (TipoSesion) {
    case 1:
      tab_Personal.TabEnabled(2, false);
      tab_Personal.TabEnabled(3, false);
      frm_personales.Enabled(false);
      frm_generales.Enabled(false);
      cmd_continuar.Visible(true);
      cmd_guardar.Enabled(false);
      frm_contrato.Visible(false);
      cmd_salir.Visible(false);
      // Modes 1 and 2 work on the employee of the session's user. Mode 3 takes the key instead and
      // learns the user from the row.
      sUsuario = Publico::vg_Usuario;
      sStatus = "A";
      seleccionaEmpresa();
      lbl_leyenda.Visible(true);
      break;
    case 2:
      tab_Personal.TabEnabled(2, false);
      tab_Personal.TabEnabled(3, false);
      frm_Nombre.Enabled(false);
      frm_contrato.Visible(false);
      frm_Usuario.Visible(true);
      tab_Personal.Enabled(false);
      cmd_salir.Visible(true);
      cmd_guardar.Enabled(false);
      txt_Usuario[0].Text(Publico::vg_Usuario);
      sUsuario = Publico::vg_Usuario;
      break;
    case 3:
      tab_Personal.TabEnabled(2, true);
      tab_Personal.TabEnabled(3, true);
      cmd_salir.Visible(true);
      // bNuevo and iClave are expected to be set before the window loads.
      if (bNuevo) {
        sUsuario.clear();
        txt_fecha[0].Value(vb::Date::noDate1980());
        // A new employee's entry, movement and registration dates all start at the server date.
        for (int i = 1; i <= 3; ++i) txt_fecha[i].Value(Publico::vg_FechaServidor);
        // The leave date starts at the 1900 no-date value, which Trae_Empleado shows as empty and
        // Reactiva writes back.
        txt_fecha[4].Value(vb::Date::noDate1900());
        sStatus = "A";
        opt_status[0].Value(true);
        for (int i = 1; i <= 2; ++i) {
          opt_status[i].Value(false);
          // Only Activo stays selectable for a new employee.
          opt_status[i].Enabled(false);  // a new employee is neither blocked nor on leave
        }
        seleccionaEmpresa();
        lbl_leyenda.Visible(true);
      } else {
        core::Protegido([this] { Trae_Empleado(); })();
        // A stored registration date equal to the 1980 no-date value is shown as the server date,
        // while a Null one stays empty.
        const vb::Variant registro = txt_fecha[3].Value();
        if (!registro.isNull() && registro.toDate() == vb::Date::noDate1980())
          txt_fecha[3].Value(Publico::vg_FechaServidor);
      }
      break;
    default:
      break;
  }
}

void frm_empleado::Form_Unload(int& /*cancel*/) { Publico::vg_VentanaAbierta = false; }

// Closing needs a Yes. The user object is released and the open-window flag is cleared before
// Unload.
void frm_empleado::Salir() {
  if (Publico::Aviso("Desea Cerrar la Ventana?", forms::vbYesNo | forms::vbQuestion) != forms::vbYes) return;
  oUsuario.reset();
  Publico::vg_VentanaAbierta = false;
  Unload();
}

// Fills a list from its query. The numeric keys are right-aligned in three characters, so an
// item begins with its key: "  5 - VENTAS". Lists 1 to 5 open on their first item, the
// portfolios and cost centres on none.
void frm_empleado::Llena_Combo(forms::ComboBox& combo, int codigo, const std::string& letra) {
  // The list is cleared first, so an unknown code leaves it empty.
  combo.Clear();
  const char* consulta = nullptr;
  switch (codigo) {
    case 1:
      // The letter chose between two spellings of this one query: employers ("T") and payroll
      // services list the same companies.
      (void)letra;
      consulta =
          "SELECT lpad(clave::text, 3) || ' - ' || nombre AS dato FROM g_empresas"
          " WHERE status = 'A' AND nomina <> 'S' ORDER BY nombre";
      break;
    case 2:
      consulta =
          "SELECT lpad(clave::text, 3) || ' - ' || nombre AS dato FROM g_areas WHERE status = 'A' ORDER BY nombre";
      break;
    case 3:
      consulta =
          "SELECT clave || ' - ' || descripcion AS dato FROM g_motivosbajapersonal WHERE status = 'A' ORDER BY clave";
      break;
    case 4:
      consulta =
          "SELECT lpad(clave::text, 3) || ' - ' || nombre AS dato FROM g_contratospersonal WHERE status = 'A'"
          " ORDER BY nombre";
      break;
    case 5:
      consulta = "SELECT clave || ' - ' || descripcion AS dato FROM g_categorias ORDER BY descripcion";
      break;
    // Codes 6 and 8 share one query, so both portfolio lists hold the same items.
    case 6:
    case 8:
      // Every portfolio of the employees' debts ("D") and the active customer portfolios ("C"):
      // AND binds before OR.
      consulta =
          "SELECT clave || ' - ' || descrip AS dato FROM a_carter"
          " WHERE clave LIKE 'D%' OR clave LIKE 'C%' AND status = 'A' ORDER BY descrip";
      break;
    case 7:
      consulta = "SELECT clave || ' - ' || nombre AS dato FROM o_ccostos ORDER BY nombre";
      break;
    default:
      return;
  }
  // The query runs without parameters on the shared connection, and every row's "dato" column
  // becomes an item.
  db::Resultset rs = Publico::vg_Conexion->openResultset(consulta, {}, db::CursorType::Static);
  core::LlenaLista(combo, rs, "dato");
  // Code 3 also opens on its first item; codes 6 to 8 are left with no choice. An empty result
  // selects nothing.
  if (codigo <= 5 && combo.ListCount() > 0) combo.ListIndex(0);
}

// Selects the company of the installation (daempres.codact of company 1).
void frm_empleado::Selecciona_Empresa() {
  // Company 1's record gives the code to look for.
  g_empresas empresa;
  empresa.Trae(1);
  for (int i = 0; i < cmb_empresa.ListCount(); ++i) {
    // For example, the item "  5 - VENTAS" gives Left 3 = "  5", which trims to "5" and matches a
    // Codact of "5". With no match the first item, chosen by Llena_Combo, stays selected.
    if (vb::Trim(vb::Left(cmb_empresa.List(i), 3)) == empresa.Codact) {
      cmb_empresa.ListIndex(i);
      return;
    }
  }
}

// Selects the first item whose first `ancho` characters, trimmed, are the trimmed key; without
// one the choice stays as it was.
void frm_empleado::Selecciona_Combo(forms::ComboBox& combo, const std::string& clave, int ancho) {
  // The width must cover the key as the list writes it. For example, clave "5" with width 3
  // matches "  5 - VENTAS", but with width 4 it would compare "  5 " trimmed, which is "5", and
  // still match, whereas width 1 would compare "" and fail.
  const std::string buscada = vb::Trim(clave);
  for (int i = 0; i < combo.ListCount(); ++i) {
    if (vb::Trim(vb::Left(combo.List(i), ancho)) == buscada) {
      combo.ListIndex(i);
      return;
    }
  }
}

// Loads the employee of the user (modes 1 and 2) or of the key (mode 3) into the window. The
// order of the columns matters: the status is shown before the leave reason, since choosing
// "Baja" is what fills the reasons.
void frm_empleado::Trae_Empleado() {
  // The hourglass lasts as long as this object does, so it ends at every return from the load.
  forms::Hourglass reloj;
  db::Resultset rs =
      TipoSesion == 3
          ? Publico::vg_Conexion->openResultset("SELECT * FROM g_personal WHERE clave = $1", {iClave},
                                                db::CursorType::Static)
          : Publico::vg_Conexion->openResultset("SELECT * FROM g_personal WHERE usuario = $1", {sUsuario},
                                                db::CursorType::Static);
  // No row makes the window a new-employee window. The three dates take the server date, and the
  // representatives and module references are not read.
  if (rs.eof()) {
    bNuevo = true;
    sStatus = "A";
    for (int i = 1; i <= 3; ++i) txt_fecha[i].Value(Publico::vg_FechaServidor);
    return;
  }
  bNuevo = false;
  // The key read from the row is kept for the save and for Reactiva, including in modes 1 and 2,
  // where the row was found by user.
  iClave = rs.value("clave").toLong();
  // These column names follow the txt_generales indexes 0 to 11.
  const char* generales[] = {"nombres", "appaterno", "apmaterno", "prefijo", "rfc",       "sucursal",
                             "puesto",  "email1",    "email2",    "mensajero", "extension", "observaciones"};
  for (int i = 0; i < 12; ++i) txt_generales[i].Text(texto(rs, generales[i]));
  txt_fecha[0].Value(rs.value("fecnac"));
  sSexo = texto(rs, "sexo");
  // Any sex other than "M", an empty one included, selects Femenino.
  opt_sexo[sSexo == "M" ? 0 : 1].Value(true);
  MuestraStatus(texto(rs, "status"));
  Selecciona_Combo(cmb_empresa, texto(rs, "empresa"), 3);
  Selecciona_Combo(cmb_areas, texto(rs, "depto"), 3);
  const char* personales[] = {"direccion",          "colonia",            "ciudad",      "estado",    "cp",
                              "telefonopart",       "celularpersonal",    "curp",        "imss",      "estudios",
                              "experienciainterna", "experienciaexterna", "referencias", "nomavisos", "telavisos",
                              "tiposangre",         "padecimientos"};
  for (int i = 0; i < 17; ++i) txt_personales[i].Text(texto(rs, personales[i]));
  txt_Contrato[0].Text(texto(rs, "celular"));
  txt_Contrato[1].Text(texto(rs, "comentarios"));
  const vb::Variant contrato = rs.value("contrato");
  // A Null contract or contract 0 falls back to the first contract in the list.
  if (!contrato.isNull() && contrato.toLong() != 0) {
    Selecciona_Combo(cmb_contrato, contrato.toString(), 3);
  } else if (cmb_contrato.ListCount() > 0) {
    cmb_contrato.ListIndex(0);
  }
  const vb::Variant nomina = rs.value("empnomina");
  if (!nomina.isNull()) {
    Selecciona_Combo(cmb_nomina, nomina.toString(), 3);
  } else if (cmb_nomina.ListCount() > 0) {
    cmb_nomina.ListIndex(0);
  }
  const vb::Variant motivo = rs.value("motivobaja");
  if (!motivo.isNull()) {
    Selecciona_Combo(cmb_motivos, motivo.toString(), 2);
  } else if (cmb_motivos.Enabled() && cmb_motivos.ListCount() > 0) {
    cmb_motivos.ListIndex(0);
  }
  txt_fecha[1].Value(rs.value("fechaingreso"));
  txt_fecha[2].Value(rs.value("fechamovto"));
  txt_fecha[3].Value(rs.value("fecharegistro"));
  const vb::Variant baja = rs.value("fechabaja");
  // A Null leave date and the 1900 no-date value both show as an empty date.
  if (baja.isNull() || baja.toDate() == vb::Date::noDate1900()) {
    txt_fecha[4].Value(vb::Null);
  } else {
    txt_fecha[4].Value(baja);
  }
  const std::string cliente = texto(rs, "cliente");
  txt_Deudores[0].Text(cliente);
  // The customer is read again even when the key is empty, and its name fills the label under the
  // key.
  oCliente = std::make_unique<a_client>();
  oCliente->Trae(cliente);
  lbl_cliente.Caption(oCliente->Razon);
  txt_Deudores[1].Text(texto(rs, "tarjeta"));
  // Only "S" counts as represented, and that setting also enables the buttons for adding and
  // removing representatives.
  const bool representado = texto(rs, "representado") == "S";
  chk_Representado.Value(representado ? forms::vbChecked : forms::vbUnchecked);
  cmd_AddRep.Enabled(representado);
  cmd_DeleteRep.Enabled(representado);
  Selecciona_Combo(cmb_Categoria, texto(rs, "categoria"), 1);
  Selecciona_Combo(cmb_Cartera, texto(rs, "cartera"), 3);
  Selecciona_Combo(cmb_ccostos, texto(rs, "ccostos"), 4);
  Selecciona_Combo(cmb_carterand, texto(rs, "carterand"), 3);

  // In mode 3 the user comes from the row, so that Muestra_Referencias below can search for it.
  if (TipoSesion == 3) sUsuario = texto(rs, "usuario");
  // The employee result set is closed before the two loaders open their own queries.
  rs.close();
  Trae_Representados();
  Muestra_Referencias();
}

// The status of a loaded employee: its option (whose click does the rest), its caption, and
// for a blocked or departed one the reactivation instead of the save.
void frm_empleado::MuestraStatus(const std::string& status) {
  // sStatus is stored for any letter. A letter other than A, S or B leaves the option, the caption
  // and the buttons as they were.
  sStatus = status;
  // Active does not enable the save button here; only the blocked and departed cases change it.
  if (status == "A") {
    opt_status[0].Value(true);
    lbl_Status.Caption(kActivo);
    cmd_reactivar.Visible(false);
  } else if (status == "S") {
    opt_status[1].Value(true);
    lbl_Status.Caption(kBloqueado);
    cmd_guardar.Enabled(false);
    cmd_reactivar.Visible(true);
  } else if (status == "B") {
    opt_status[2].Value(true);
    lbl_Status.Caption(kBaja);
    cmd_guardar.Enabled(false);
    cmd_reactivar.Visible(true);
  }
}

// Ticks the module tables that hold a row of the employee's user; a tick is never cleared.
void frm_empleado::Muestra_Referencias() {
  // A new employee or one without a user has nothing to look up, so all six checks stay clear.
  if (sUsuario.empty()) return;
  for (int i = 0; i < 6; ++i) {
    // Each query takes the user as $1. A forward-only read is enough, since only whether a row
    // exists is checked.
    db::Resultset rs =
        Publico::vg_Conexion->openResultset(kReferencias[i], {sUsuario}, db::CursorType::ForwardOnly);
    if (!rs.eof()) chk_refer[i].Value(forms::vbChecked);
  }
}

// "&Reactivar Empleado": the employee row returns to active; the user row stays as it is.
void frm_empleado::Reactiva() {
  if (Publico::Aviso("Confirma Reactivar este empleado?", forms::vbYesNo | forms::vbQuestion) != forms::vbYes) return;
  // The row is changed by key, and the leave reason and date are set to the values that
  // Trae_Empleado shows as no reason and an empty date.
  Publico::vg_Conexion->execute(
      "UPDATE g_personal SET motivobaja = '0', fechabaja = DATE '1900-01-01', status = 'A' WHERE clave = $1",
      {iClave});
  // The window is updated only after the message, so that it matches the row now written.
  Publico::Aviso("El Usuario ha sido Reactivado", forms::vbExclamation);
  lbl_Status.Caption(kActivo);
  cmd_reactivar.Visible(false);
  opt_status[0].Value(true);
  cmd_guardar.Enabled(true);
  tab_Personal.Tab(0);
}
