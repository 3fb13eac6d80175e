// A stored identification row opened again in its window and changed: every box that the window
// lets a person change on that row (typed, ticked, or refilled from the customer record with
// "Actualizar") reaches the table with "Datos Actualizados...", in every section of every window;
// a box that no save of the row writes takes no typing. And the RFC of a legal representative or
// of a company shows in the form its box accepts, however it was stored, so leaving it as it was
// stops nobody.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "identification/frm_cedula_fideicomiso.h"
#include "identification/frm_cedula_fisica.h"
#include "identification/frm_cedula_fisica_extranjera.h"
#include "identification/frm_cedula_moral.h"
#include "identification/frm_cedula_moral_publico.h"
#include "identification/frm_cedula_orginternacional.h"
#include "identification/seccion_persona.h"
#include "tests/identification/entidades.h"

namespace {

using namespace identification;
using zen::testing::Entidades;
using V = V_CedulaClientes;
using Visitante = frm_cedula_fisica_extranjera;

// How the person changes what a box shows.
enum class Como {
  Teclea,     // types the new text (a date box: the new date)
  Marca,      // ticks it
  Actualiza,  // a locked box: the customer record changed, then "Actualizar"
  Compuesto,  // no box: the column follows the three name boxes
  Fija,       // read-only, or locked with nothing that refills it: takes no typing, the row keeps it
};

struct Cambio {
  Como como;
  std::string columna;
  forms::Control* control;
  std::string guardado = {};  // what the row holds afterwards when not what the box shows
};

// One section on screen: what the person changes, and its "Actualizar" where it has one.
struct Pantalla {
  std::vector<Cambio> cambios;
  forms::CommandButton* actualizar = nullptr;

  void guarda(const std::string& columna, std::string valor) {
    for (Cambio& c : cambios)
      if (c.columna == columna) c.guardado = std::move(valor);
  }
};

// The new text of every column, as the person types it or as the customer record now says it;
// dates as typed, "dd/mm/yyyy".
const std::map<std::string, std::string>& nuevos() {
  static const std::map<std::string, std::string> valores = {
      {"nombre", "ROSA"},          {"appat", "DIAZ"},            {"apmat", "SOTO"},
      {"razonsoc", "COMERCIAL NUEVA SA"}, {"lugarnac", "CELAYA"}, {"paisnacim", "CHILE"},
      {"nacionalidad", "CHILENA"}, {"statusmigra", "RESIDENTE"}, {"rfc", "DISR-790403-AB2"},
      {"curp", "DISR790403MGTRPN01"}, {"idfiscal", "ID778"},     {"actividad", "COMERCIO"},
      {"tipodoc", "PASAPORTE"},    {"numfolio", "F778"},         {"autemisora", "SRE"},
      {"calle", "CALLE NUEVA"},    {"numext", "77"},             {"numint", "8"},
      {"colonia", "SAN JUAN"},     {"delegacion", "LEON"},       {"pais", "PERU"},
      {"ciudad", "LIMA"},          {"estado", "CALLAO"},         {"cp", "15001"},
      {"telpart", "4771112233"},   {"extension", "45"},          {"telcel", "4779998877"},
      {"email", "rosa@nuevo.mx"},  {"otros_especifica", "ACTA"}, {"motivosinrfc", "EXTRANJERA"},
      {"observaciones", "NUEVAS"}, {"fechanac", "03/04/1979"},   {"fecha_const", "05/06/1999"},
  };
  return valores;
}

// What every column held before the session: the texts "VIEJO" but where a box checks them, the
// documents not seen, the dates 1 January 2001.
std::string viejo(const std::string& columna) {
  static const std::map<std::string, std::string> propios = {
      {"rfc", "VIEJ-700101-AB1"}, {"telpart", "4770000001"}, {"telcel", "4770000002"},
      {"email", "viejo@correo.mx"}, {"fecha", "2001-01-01"},  {"fechanac", "2001-01-01"},
      {"fecha_const", "2001-01-01"},
  };
  static const std::vector<std::string> documentos = {"identificacion", "certificadocons", "copiacurp", "comprobante",
                                                      "copiarfc",       "otros",           "cedulasat", "poderlegal"};
  if (auto i = propios.find(columna); i != propios.end()) return i->second;
  for (const std::string& d : documentos)
    if (d == columna) return "N";
  return "VIEJO";
}

// "03/04/1979" as the table gives it back, "1979-04-03".
std::string dia(const std::string& dma) { return dma.substr(6, 4) + "-" + dma.substr(3, 2) + "-" + dma.substr(0, 2); }

// What the row holds once the change is saved.
std::string esperado(const Cambio& c) {
  if (!c.guardado.empty()) return c.guardado;
  switch (c.como) {
    case Como::Marca: return "S";
    case Como::Compuesto: return "ROSA DIAZ SOTO";
    case Como::Fija: return viejo(c.columna);
    default: break;
  }
  const std::string& nuevo = nuevos().at(c.columna);
  return c.columna.rfind("fecha", 0) == 0 ? dia(nuevo) : nuevo;
}

// The column of each text property and document flag.
const char* columnaDe(std::string V::*p) {
  static const std::pair<std::string V::*, const char*> columnas[] = {
      {&V::Nombre, "nombre"},         {&V::ApPat, "appat"},           {&V::ApMat, "apmat"},
      {&V::RazonSoc, "razonsoc"},     {&V::LugarNac, "lugarnac"},     {&V::PaisNacim, "paisnacim"},
      {&V::Nacionalidad, "nacionalidad"}, {&V::StatusMigra, "statusmigra"}, {&V::RFC, "rfc"},
      {&V::CURP, "curp"},             {&V::IDFiscal, "idfiscal"},     {&V::Actividad, "actividad"},
      {&V::TipoDoc, "tipodoc"},       {&V::NumFolio, "numfolio"},     {&V::AutEmisora, "autemisora"},
      {&V::Calle, "calle"},           {&V::NumExt, "numext"},         {&V::NumInt, "numint"},
      {&V::Colonia, "colonia"},       {&V::Delegacion, "delegacion"}, {&V::Ciudad, "ciudad"},
      {&V::Estado, "estado"},         {&V::Pais, "pais"},             {&V::CP, "cp"},
      {&V::TelPart, "telpart"},       {&V::Extension, "extension"},   {&V::Telcel, "telcel"},
      {&V::Email, "email"},           {&V::Otros_Especifica, "otros_especifica"},
      {&V::Observaciones, "observaciones"}, {&V::MotivoSinRFC, "motivosinrfc"},
      {&V::Identificacion, "identificacion"}, {&V::CertificadoCons, "certificadocons"},
      {&V::CopiaCurp, "copiacurp"},   {&V::Comprobante, "comprobante"}, {&V::CopiaRfc, "copiarfc"},
      {&V::Otros, "otros"},           {&V::CedulaSAT, "cedulasat"},   {&V::PoderLegal, "poderlegal"},
  };
  for (const auto& [propiedad, columna] : columnas)
    if (propiedad == p) return columna;
  ADD_FAILURE() << "a property without its column";
  return "";
}

// A text box: typed, or locked and then refilled where the window has "Actualizar".
Cambio caja(const MarcoCedula& w, forms::TextBox& t, const std::string& columna) {
  return {!t.Locked() ? Como::Teclea : w.datos().actualiza ? Como::Actualiza : Como::Fija, columna, &t};
}
Cambio fecha(forms::DateBox& d, const std::string& columna) {
  return {d.ReadOnly() ? Como::Fija : Como::Teclea, columna, &d};
}

// A person section, the natural person's or a beneficial owner's: the record date, the birth date,
// the 27 boxes and the five documents.
Pantalla pantallaPersona(const MarcoCedula& w, forms::ControlArray<forms::TextBox>& cajas,
                 forms::ControlArray<forms::DateBox>& fechas, forms::ControlArray<forms::CheckBox>& documentos) {
  Pantalla p;
  p.cambios = {fecha(fechas[kFechaRegistro], "fecha"), fecha(fechas[kFechaNacimiento], "fechanac"),
               {Como::Compuesto, "razonsoc", nullptr}};
  for (int i = 0; i < static_cast<int>(CamposPersona().size()); ++i)
    p.cambios.push_back(caja(w, cajas[i], columnaDe(CamposPersona()[static_cast<std::size_t>(i)].propiedad)));
  const std::pair<int, const char*> docs[] = {{kIdentificacion, "identificacion"}, {kCopiaCurp, "copiacurp"},
                                              {kComprobante, "comprobante"},       {kCopiaRfc, "copiarfc"},
                                              {kOtros, "otros"}};
  for (const auto& [d, columna] : docs) p.cambios.push_back({Como::Marca, columna, &documentos[d]});
  return p;
}

Pantalla pantallaBeneficiario(const MarcoCedula& w, SeccionBeneficiario& b) {
  return pantallaPersona(w, b.txt_beneficiario, b.txt_fechabenef, b.chk_beneficiario);
}

Pantalla pantallaFisica(MarcoCedula& m) {
  auto& w = static_cast<frm_cedula_fisica&>(m);
  Pantalla p = pantallaPersona(w, w.txt_fisica, w.txt_fechafisica, w.chk_fisica);
  p.cambios.push_back({Como::Marca, "beneficiario", &w.chk_benefi});
  p.actualizar = &w.cmd_actualizar;
  return p;
}

Pantalla pantallaVisitante(MarcoCedula& m) {
  auto& w = static_cast<Visitante&>(m);
  const char* cajas[] = {"nombre", "appat",  "apmat",   "paisnacim", "nacionalidad", "actividad", "tipodoc", "numfolio",
                         "autemisora", "calle", "numext", "numint", "colonia", "delegacion", "pais", "ciudad",
                         "estado", "cp", "telpart", "extension", "telcel", "email", "otros_especifica",
                         "observaciones"};
  Pantalla p;
  p.cambios = {fecha(w.txt_fechafisica[0], "fecha"), fecha(w.txt_fechafisica[1], "fechanac"),
               {Como::Compuesto, "razonsoc", nullptr}, {Como::Marca, "beneficiario", &w.chk_benefi}};
  for (int i = Visitante::kNombre; i <= Visitante::kObservaciones; ++i)
    p.cambios.push_back(caja(w, w.txt_fisica[i], cajas[i]));
  const std::pair<int, const char*> docs[] = {{Visitante::kPasaporte, "identificacion"},
                                              {Visitante::kMigracion, "certificadocons"},
                                              {Visitante::kComprobante, "comprobante"},
                                              {Visitante::kOtros, "otros"}};
  for (const auto& [d, columna] : docs) p.cambios.push_back({Como::Marca, columna, &w.chk_fisica[d]});
  p.actualizar = &w.cmd_actualizar;
  return p;
}

// An entity section: its boxes' and date boxes' columns by index, and the declaration of a
// beneficial owner where the window has one.
Pantalla pantallaEntidad(MarcoCedula& m, const std::vector<const char*>& cajas, const std::vector<const char*>& fechas) {
  auto& w = static_cast<VentanaEntidad&>(m);
  Pantalla p;
  EXPECT_EQ(w.txt_entidad.Count(), static_cast<int>(cajas.size())) << "every box is in the table";
  for (int i = 0; i < static_cast<int>(cajas.size()); ++i)
    p.cambios.push_back(caja(w, w.txt_entidad[i], cajas[static_cast<std::size_t>(i)]));
  for (int n = 0; n < static_cast<int>(fechas.size()); ++n)
    p.cambios.push_back(fecha(w.txt_fechaentidad[n], fechas[static_cast<std::size_t>(n)]));
  if (w.beneficiario) p.cambios.push_back({Como::Marca, "beneficiario", &w.chk_benefi});
  if (w.datos().actualiza) p.actualizar = &w.cmd_actualizar;
  return p;
}

// The legal representative: every box and document its window has, found by their columns.
Pantalla pantallaApoderado(MarcoCedula& m) {
  SeccionApoderado& a = static_cast<VentanaEntidad&>(m).apoderado;
  Pantalla p;
  p.cambios = {fecha(a.txt_fecapoderado, "fechanac"), {Como::Compuesto, "razonsoc", nullptr}};
  std::string V::*const propiedades[] = {
      &V::Nombre,  &V::ApPat,     &V::ApMat,      &V::LugarNac,  &V::Nacionalidad,     &V::StatusMigra,
      &V::RFC,     &V::CURP,      &V::TipoDoc,    &V::NumFolio,  &V::AutEmisora,       &V::TelPart,
      &V::Extension, &V::Email,   &V::Otros_Especifica, &V::MotivoSinRFC, &V::Observaciones,
      &V::CertificadoCons, &V::Identificacion, &V::CedulaSAT, &V::PoderLegal, &V::Comprobante,
      &V::CopiaCurp, &V::CopiaRfc, &V::Otros,
  };
  int cajas = 0, documentos = 0;
  for (auto propiedad : propiedades) {
    if (const int i = a.caja(propiedad); i >= 0) {
      p.cambios.push_back(caja(m, a.txt_apoderado[i], columnaDe(propiedad)));
      ++cajas;
    }
    if (const int d = a.documento(propiedad); d >= 0) {
      p.cambios.push_back({Como::Marca, columnaDe(propiedad), &a.chk_apoderado[d]});
      ++documentos;
    }
  }
  EXPECT_EQ(cajas, a.txt_apoderado.Count()) << "every box is in the table";
  EXPECT_EQ(documentos, a.chk_apoderado.Count()) << "every document is in the table";
  p.guarda("rfc", "DISR790403AB2");  // a later save stores the representative's RFC without dashes
  return p;
}

class Ediciones : public Entidades {
 public:
  using Sesion = std::function<void(MarcoCedula&)>;

  // Opens window W as the chooser does on a plan whose rows of the window (the principal row, "A"
  // and "B" where the window has them) are stored with the old values; the principal row
  // declares a beneficial owner when the session is on row "B".
  template <class W>
  void abreGuardada(const std::string& tipo, const Sesion& sesion) {
    const VentanaCedula& v = forms::instance<W>().datos();
    const bool persona = v.pestanaApoderado < 0;
    numope_ = persona ? 1001 : 1007;
    const std::string cliente = persona ? "000101" : "000105";
    database_.exec("DELETE FROM v_cedulaclientes");
    guardada(v.tipo, v.formato, cliente, tipo == "B" ? "S" : "N");
    if (v.pestanaApoderado >= 0) guardada("A", 0, cliente, "N");
    if (v.pestanaBeneficiario >= 0) guardada("B", 0, cliente, "N");
    abre<W>(numope_, cliente, v.tipo, [&](W& w) { sesion(w); });
  }

  // Opens window W on the company's plan as it is.
  template <class W>
  void abreEntidad(const std::string& tipo, const std::function<void(VentanaEntidad&)>& sesion) {
    abre<W>(tipo, [&](W& w) { sesion(w); });
  }

 protected:
  // Both customers' records corrected since their rows were stored: what "Actualizar" brings.
  void corrigeClientes() {
    database_.exec(
        "UPDATE a_client SET razon = 'COMERCIAL NUEVA SA', nombre = 'ROSA', apepat = 'DIAZ', apemat = 'SOTO',"
        " direccio = 'CALLE NUEVA', numext = '77', numint = '8', colonia = 'SAN JUAN', pais = 'PERU',"
        " ciudad = 'LIMA', estado = 'CALLAO', cp = '15001', rfc = 'DISR-790403-AB2'");
  }

  // A row of plan numope_ with every column as it was before the session.
  void guardada(const std::string& tipo, std::int16_t formato, const std::string& cliente, const char* declarado) {
    std::map<std::string, std::string> columnas = {
        {"cvecli", cliente}, {"beneficiario", declarado}, {"fecha", viejo("fecha")}};
    for (const auto& [columna, _] : nuevos()) columnas.emplace(columna, viejo(columna));
    fila({.numope = numope_, .tipocli = tipo, .tipoformato = formato, .columnas = columnas});
  }

  std::int32_t numope_ = 0;  // the plan of the last window opened by abreGuardada
};

TEST_F(Ediciones, EveryBoxAWindowLetsAPersonChangeOnAStoredRowIsWrittenByItsSave) {
  struct Caso {
    const char* nombre;
    std::string tipo;  // the row the section saves
    void (Ediciones::*abre)(const std::string&, const Sesion&);
    int seccion;  // its tab, and the index of its Save
    std::function<Pantalla(MarcoCedula&)> pantalla;
  };
  const std::vector<const char*> cajasEntidad = {"razonsoc", "rfc",  "calle",  "numext", "numint",
                                                 "colonia",  "delegacion", "pais", "ciudad", "estado",
                                                 "cp",       "telpart",    "extension", "email"};
  auto beneficiarioDe = [](MarcoCedula& m) { return pantallaBeneficiario(m, *static_cast<VentanaEntidad&>(m).beneficiario); };
  const Caso casos[] = {
      {"natural person", "F", &Ediciones::abreGuardada<frm_cedula_fisica>, 0, pantallaFisica},
      {"natural person's owner", "B", &Ediciones::abreGuardada<frm_cedula_fisica>, 1,
       [](MarcoCedula& m) { return pantallaBeneficiario(m, static_cast<frm_cedula_fisica&>(m).beneficiario); }},
      {"visitor", "V", &Ediciones::abreGuardada<Visitante>, 0, pantallaVisitante},
      {"visitor's owner", "B", &Ediciones::abreGuardada<Visitante>, 1,
       [](MarcoCedula& m) { return pantallaBeneficiario(m, static_cast<Visitante&>(m).beneficiario); }},
      {"company", "M", &Ediciones::abreGuardada<frm_cedula_moral>, 0,
       [](MarcoCedula& m) {
         Pantalla p = pantallaEntidad(m,
                              {"razonsoc", "paisnacim", "rfc", "idfiscal", "actividad", "numfolio", "calle",
                               "numext", "numint", "colonia", "delegacion", "pais", "ciudad", "estado", "cp",
                               "telpart", "extension", "email"},
                              {"fecha", "fecha_const", "fechanac"});
         p.guarda("rfc", "DISR790403AB2");  // a later save stores the company's RFC without dashes
         return p;
       }},
      {"company's representative", "A", &Ediciones::abreGuardada<frm_cedula_moral>, 1, pantallaApoderado},
      {"company's owner", "B", &Ediciones::abreGuardada<frm_cedula_moral>, 2, beneficiarioDe},
      {"embassy", "E", &Ediciones::abreGuardada<frm_cedula_orginternacional>, 0,
       [&](MarcoCedula& m) { return pantallaEntidad(m, cajasEntidad, {"fecha", "fecha_const"}); }},
      {"embassy's representative", "A", &Ediciones::abreGuardada<frm_cedula_orginternacional>, 1, pantallaApoderado},
      {"embassy's owner", "B", &Ediciones::abreGuardada<frm_cedula_orginternacional>, 2, beneficiarioDe},
      {"public-law entity", "P", &Ediciones::abreGuardada<frm_cedula_moral_publico>, 0,
       [&](MarcoCedula& m) { return pantallaEntidad(m, cajasEntidad, {"fecha", "fecha_const"}); }},
      {"public-law official", "A", &Ediciones::abreGuardada<frm_cedula_moral_publico>, 1, pantallaApoderado},
      {"trust", "I", &Ediciones::abreGuardada<frm_cedula_fideicomiso>, 0,
       [](MarcoCedula& m) { return pantallaEntidad(m, {"razonsoc", "numfolio", "rfc"}, {"fecha"}); }},
      {"trust's delegate", "A", &Ediciones::abreGuardada<frm_cedula_fideicomiso>, 1, pantallaApoderado},
  };
  corrigeClientes();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<Cambio> cambios;
    (this->*c.abre)(c.tipo, [&](MarcoCedula& w) {
      const Pantalla p = c.pantalla(w);
      cambios = p.cambios;
      if (c.seccion > 0) driver_.selectTab(w.TabCedula, c.seccion);
      if (p.actualizar) {
        driver_.answer(forms::vbYes, "Confirma Actualizar los Datos del Cliente?");
        driver_.click(*p.actualizar);
      }
      // The documents first: ticking "RFC" empties the statement typed below.
      for (const Cambio& k : cambios)
        if (k.como == Como::Marca) driver_.check(*dynamic_cast<forms::CheckBox*>(k.control));
      for (const Cambio& k : cambios) {
        SCOPED_TRACE(k.columna);
        if (k.como == Como::Teclea) {
          EXPECT_TRUE(driver_.retype(*k.control, nuevos().at(k.columna)));
        } else if (k.como == Como::Fija) {
          EXPECT_TRUE(driver_.cannotType(*k.control, "X"));
        }
      }
      guarda(w.cmd_guardar[c.seccion]);
    });
    const auto fila = filaGuardada(numope_, c.tipo);
    ASSERT_FALSE(fila.empty());
    for (const Cambio& k : cambios) EXPECT_EQ(fila.at(k.columna), esperado(k)) << k.columna;
  }
}

// The representative's RFC is stored as typed by the first save and without its dashes by every
// later one; the company's as the customer record has it, then without its dashes.
TEST_F(Ediciones, AStoredRfcShowsWithItsDashesSoLeavingItAsItWasOrClosingStopsNobody) {
  struct Caso {
    const char* nombre;
    std::string tipo;
    void (Ediciones::*abre)(const std::string&, const std::function<void(VentanaEntidad&)>&);
    int seccion;
    const char* mostrado;  // the RFC box after each save
  };
  const Caso casos[] = {
      {"company's representative", "A", &Ediciones::abreEntidad<frm_cedula_moral>, 1, "MESR-750201-AB1"},
      {"embassy's representative", "A", &Ediciones::abreEntidad<frm_cedula_orginternacional>, 1,
       "MESR-750201-AB1"},
      {"public-law official", "A", &Ediciones::abreEntidad<frm_cedula_moral_publico>, 1, "MESR-750201-AB1"},
      {"trust's delegate", "A", &Ediciones::abreEntidad<frm_cedula_fideicomiso>, 1, "MESR-750201-AB1"},
      {"company", "M", &Ediciones::abreEntidad<frm_cedula_moral>, 0, "ABA-010101-AB1"},
  };
  auto rfcDe = [](VentanaEntidad& w, int seccion) -> forms::TextBox& {
    return seccion == 0 ? w.txt_entidad[2] : w.apoderado.txt_apoderado[w.apoderado.caja(&V::RFC)];
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    database_.exec("DELETE FROM v_cedulaclientes");
    // The first save: the representative typed in full, the company as the customer record gives it.
    (this->*c.abre)(c.tipo, [&](VentanaEntidad& w) {
      driver_.selectTab(w.TabCedula, c.seccion);
      if (c.seccion == 0) {
        driver_.retype(w.txt_entidad[5], "F1");
      } else {
        apoderado(w.apoderado);
        driver_.retype(rfcDe(w, c.seccion), "mesr-750201-ab1");
      }
      guarda(w.cmd_guardar[c.seccion]);
    });
    EXPECT_EQ(columna(1007, c.tipo, "rfc"), c.mostrado);

    // Opened on either stored form, the first save's and a later save's: the RFC shows with its
    // dashes, Tab leaves it, a save stores it without them, and the window closes from its box.
    const char* guardados[] = {c.mostrado, c.tipo == "A" ? "MESR750201AB1" : "ABA010101AB1"};
    for (const char* guardado : guardados) {
      SCOPED_TRACE(guardado);
      ASSERT_EQ(columna(1007, c.tipo, "rfc"), guardado);
      (this->*c.abre)(c.tipo, [&](VentanaEntidad& w) {
        driver_.selectTab(w.TabCedula, c.seccion);
        forms::TextBox& rfc = rfcDe(w, c.seccion);
        EXPECT_EQ(rfc.Text(), c.mostrado);
        driver_.focus(rfc);
        driver_.pressTab(w);
        EXPECT_NE(w.ActiveControl(), &rfc);
        guarda(w.cmd_guardar[c.seccion]);
        driver_.focus(rfc);
        driver_.answer(forms::vbYes, "Desea Cerrar de la Ventana?");
        driver_.click(w.cmd_salir);
        EXPECT_FALSE(w.isLoaded());
      });
    }
    EXPECT_EQ(columna(1007, c.tipo, "rfc"), guardados[1]) << "what is stored stays as every save stores it";
  }
}

}  // namespace
