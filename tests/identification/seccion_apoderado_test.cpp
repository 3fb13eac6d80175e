// The legal representative section as a salesperson fills it in on each of the legal-entity
// windows: the checks of its Save in order, the row it stores, a stored row shown again, the RFC
// checked on leaving, Clear then Save.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "identification/frm_cedula_fideicomiso.h"
#include "identification/frm_cedula_moral.h"
#include "identification/frm_cedula_moral_publico.h"
#include "identification/frm_cedula_orginternacional.h"
#include "tests/identification/entidades.h"

namespace {

using namespace identification;
using zen::testing::Entidades;
using V = V_CedulaClientes;
using Sesion = std::function<void(VentanaEntidad&)>;

class Apoderados : public Entidades {
 protected:
  template <class W>
  void abreEntidad(const std::string& tipo, const Sesion& sesion) {
    // Wraps abre<W> so every window kind gives a member pointer of one type and can sit in one
    // table; the call compiles only where W& binds to VentanaEntidad&.
    abre<W>(tipo, [&](W& w) { sesion(w); });
  }

  // One legal-entity window and what its representative row holds besides the typed person.
  struct Ventana {
    const char* nombre;
    const char* tipo;
    void (Apoderados::*abre)(const std::string&, const Sesion&);
    const char* comprobante;  // the proof of address flag stored with every document seen
    const char* statusmigra;  // what the migratory status box stores ("RESIDENTE" typed)
    const char* telpart;      // what the phone stores ("4777123456" typed where there is a box)
    const char* email;
  };
  // Of the four windows only the trust stores comprobante "N" plus a phone and an e-mail, and the
  // public-law window stores no migratory status.
  std::vector<Ventana> ventanas() {
    return {
        {"company", "M", &Apoderados::abreEntidad<frm_cedula_moral>, "S", "RESIDENTE", "", ""},
        {"embassy", "E", &Apoderados::abreEntidad<frm_cedula_orginternacional>, "S", "RESIDENTE", "", ""},
        {"public-law", "P", &Apoderados::abreEntidad<frm_cedula_moral_publico>, "S", "", "", ""},
        {"trust", "I", &Apoderados::abreEntidad<frm_cedula_fideicomiso>, "N", "RESIDENTE", "4777123456",
         "pedro@bajio.mx"},
    };
  }
  // Runs `sesion` in each window on a plan without identification rows.
  void enCadaVentana(const std::function<void(const Ventana&, VentanaEntidad&)>& sesion) {
    for (const Ventana& v : ventanas()) {
      SCOPED_TRACE(v.nombre);
      // Each window starts on plan 1007 with no identification rows, so a row saved by the
      // previous window cannot make this one open as "Existe".
      database_.exec("DELETE FROM v_cedulaclientes WHERE numope = 1007");
      (this->*v.abre)(v.tipo, [&](VentanaEntidad& w) { sesion(v, w); });
    }
  }
};

TEST_F(Apoderados, SaveChecksTheRepresentativeInOrderAndStoresTheRowOfEachWindow) {
  enCadaVentana([this](const Ventana& v, VentanaEntidad& w) {
    SeccionApoderado& a = w.apoderado;
    EXPECT_EQ(w.TabCedula.TabCaption(SeccionApoderado::kPestana), "Apoderado Legal");
    // Never prefilled: every box empty, nothing ticked, the birth date the server's.
    for (int i = 0; i < a.txt_apoderado.Count(); ++i) EXPECT_EQ(a.txt_apoderado[i].Text(), "") << i;
    EXPECT_EQ(a.txt_fecapoderado.Text(), "15/06/2024");
    EXPECT_EQ(a.frm_apoderado.Caption(), "");
    driver_.selectTab(w.TabCedula, SeccionApoderado::kPestana);

    // An empty section stops on the given names.
    falta(w.cmd_guardar[1]);
    EXPECT_EQ(w.ActiveControl(), &a.txt_apoderado[0]);
    apoderado(a);
    // caja answers -1 for a column the window has no box for, so the migratory status, phone and
    // e-mail are typed only where they exist.
    if (a.caja(&V::StatusMigra) >= 0) driver_.retype(a.txt_apoderado[a.caja(&V::StatusMigra)], "residente");
    if (a.caja(&V::TelPart) >= 0) {
      driver_.retype(a.txt_apoderado[a.caja(&V::TelPart)], "4777123456");
      driver_.retype(a.txt_apoderado[a.caja(&V::Email)], "Pedro@Bajio.MX");
    }

    // Each case breaks one requirement (quita), expects the refused save to put focus on foco, and
    // then restores it (pone).
    struct Caso {
      std::string que;
      std::function<void()> quita, pone;
      forms::Control* foco;
    };
    std::vector<Caso> casos;
    // The six person and document boxes are blanked with spaces, so text holding only whitespace
    // counts as missing.
    for (auto p : {&V::Nombre, &V::ApPat, &V::ApMat, &V::TipoDoc, &V::NumFolio, &V::AutEmisora}) {
      forms::TextBox& t = a.txt_apoderado[a.caja(p)];
      // The typed text is captured by value so pone can put back exactly what apoderado(a) wrote.
      const std::string antes = t.Text();
      casos.push_back({"box " + std::to_string(a.caja(p)) + " blank", [&t, this] { driver_.retype(t, "   "); },
                       [&t, antes, this] { driver_.retype(t, antes); }, &t});
    }
    // Every document check whose index is below the RFC check's must be ticked; unticking each in
    // turn makes Save stop on that check.
    for (int d = 0; d < a.documento(&V::CopiaRfc); ++d) {
      forms::CheckBox& c = a.chk_apoderado[d];
      casos.push_back({"document " + std::to_string(d), [&c, this] { driver_.check(c, false); },
                       [&c, this] { driver_.check(c); }, &c});
    }
    forms::TextBox& motivo = a.txt_apoderado[a.caja(&V::MotivoSinRFC)];
    forms::CheckBox& rfc = a.chk_apoderado[a.documento(&V::CopiaRfc)];
    // With RFC unticked and the statement empty, Save stops on the statement box and not on the
    // check.
    casos.push_back({"no RFC and no statement", [&rfc, this] { driver_.check(rfc, false); },
                     [&rfc, this] { driver_.check(rfc); }, &motivo});
    forms::TextBox& especifica = a.txt_apoderado[a.caja(&V::Otros_Especifica)];
    forms::CheckBox& otros = a.chk_apoderado[a.documento(&V::Otros)];
    // Ticking "other document" without naming it stops on its specification box; pone unticks it
    // again, so otros is stored as "N".
    casos.push_back({"other document unnamed", [&otros, this] { driver_.check(otros); },
                     [&otros, this] { driver_.check(otros, false); }, &especifica});
    // The cases run one after another on a single form, so each pone must undo its quita;
    // otherwise the next case would fail on the wrong focus.
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.que);
      c.quita();
      falta(w.cmd_guardar[1]);
      EXPECT_EQ(w.ActiveControl(), c.foco);
      c.pone();
    }
    // None of the refused saves wrote a row.
    EXPECT_EQ(tipos(1007), "");

    // "RFC" unticked with a statement passes; ticking it again empties the statement for good.
    driver_.check(rfc, false);
    driver_.type(motivo, "en tramite");
    driver_.check(rfc);
    EXPECT_EQ(motivo.Text(), "");
    driver_.check(rfc, false);
    EXPECT_EQ(motivo.Text(), "");
    driver_.type(motivo, "en tramite");
    // The padded lowercase text is stored trimmed and uppercased as "PASAPORTE", as the statement
    // "en tramite" is stored as "EN TRAMITE".
    driver_.retype(especifica, "  pasaporte ");
    guarda(w.cmd_guardar[1]);
    EXPECT_EQ(a.frm_apoderado.Caption(), "Existe");
    EXPECT_TRUE(w.SSRibbon1[1].Visible());
    EXPECT_EQ(w.ActiveControl(), &a.txt_apoderado[0]);
    // The representative may come before the entity: Print shows, the principal row is not there.
    EXPECT_EQ(tipos(1007), "A");
    // copiarfc is "N" because RFC was left unticked with a statement, and fecha is the server date
    // 2024-06-15, since the row is new.
    const auto fila = filaGuardada(1007, "A");
    const std::pair<const char*, std::string> esperado[] = {
        {"tipoformato", "0"},      {"cvecli", "000105"},        {"fecha", "2024-06-15"},
        {"nombre", "PEDRO"},       {"razonsoc", "PEDRO LOPEZ JIMENEZ"}, {"fechanac", "1980-02-01"},
        {"lugarnac", "LEON"},      {"nacionalidad", "MEXICANA"}, {"tipodoc", "INE"},
        {"numfolio", "778899"},    {"autemisora", "INE"},       {"motivosinrfc", "EN TRAMITE"},
        {"otros_especifica", "PASAPORTE"}, {"copiarfc", "N"},   {"otros", "N"},
        {"certificadocons", "S"},  {"identificacion", "S"},     {"cedulasat", "S"},
        {"poderlegal", "S"},       {"copiacurp", "S"},          {"comprobante", v.comprobante},
        {"statusmigra", v.statusmigra}, {"telpart", v.telpart}, {"email", v.email},
        {"paisnacim", ""},         {"calle", ""},               {"telcel", ""},
        {"fecha_const", "1980-01-01"}, {"beneficiario", "N"},
    };
    for (const auto& [columna, valor] : esperado) EXPECT_EQ(fila.at(columna), valor) << columna;
  });
}

TEST_F(Apoderados, AStoredRowOpensAsSavedAndClearThenSaveUpdatesIt) {
  for (const Ventana& v : ventanas()) {
    SCOPED_TRACE(v.nombre);
    database_.exec("DELETE FROM v_cedulaclientes WHERE numope = 1007");
    // The seeded row has RFC ticked with a statement and CURP unticked, which is why the statement
    // shows empty on load and why Save fails on CURP below.
    filaApoderado({{"fecha", "2024-06-01"},      {"nombre", "ANA"},        {"appat", "RUIZ"},
                   {"apmat", "SOTO"},            {"fechanac", "1975-05-05"}, {"nacionalidad", "MEXICANA"},
                   {"tipodoc", "PASAPORTE"},     {"numfolio", "G55"},      {"autemisora", "SRE"},
                   {"certificadocons", "S"},     {"identificacion", "S"},  {"cedulasat", "S"},
                   {"poderlegal", "S"},          {"comprobante", "S"},     {"copiacurp", "N"},
                   {"copiarfc", "S"},            {"motivosinrfc", "SIN RFC"}});
    (this->*v.abre)(v.tipo, [this](VentanaEntidad& w) {
      SeccionApoderado& a = w.apoderado;
      EXPECT_EQ(a.frm_apoderado.Caption(), "Existe");
      EXPECT_TRUE(w.SSRibbon1[1].Visible());
      EXPECT_EQ(a.txt_apoderado[0].Text(), "ANA");
      EXPECT_EQ(a.txt_fecapoderado.Text(), "05/05/1975");
      EXPECT_EQ(a.chk_apoderado[a.documento(&V::CopiaRfc)].Value(), forms::vbChecked);
      EXPECT_EQ(a.chk_apoderado[a.documento(&V::CopiaCurp)].Value(), forms::vbUnchecked);
      EXPECT_EQ(a.txt_apoderado[a.caja(&V::MotivoSinRFC)].Text(), "") << "ticking RFC as it loads empties it";

      // An RFC without its dashes is refused on leaving the box.
      driver_.selectTab(w.TabCedula, SeccionApoderado::kPestana);
      forms::TextBox& rfc = a.txt_apoderado[a.caja(&V::RFC)];
      // The message box is announced before the typing; the undashed RFC raises it on leaving and
      // keeps focus in the box, while the lowercase dashed form passes.
      driver_.expectBox("RFC Inválido, Verifique Formato (XXXX-AAMMDD-XXX)...", forms::vbCritical);
      driver_.retype(rfc, "RUSA750505AB1\t");
      EXPECT_EQ(w.ActiveControl(), &rfc);
      driver_.retype(rfc, "rusa-750505-ab1\t");
      EXPECT_NE(w.ActiveControl(), &rfc);

      // An unticked "CURP" fails the save.
      falta(w.cmd_guardar[1]);
      EXPECT_EQ(w.ActiveControl(), &a.chk_apoderado[a.documento(&V::CopiaCurp)]);
      driver_.check(a.chk_apoderado[a.documento(&V::CopiaCurp)]);

      // Clear empties the section; typed again and saved, the stored row is updated.
      driver_.answer(forms::vbYes, "Confirma Limpiar los Datos?");
      driver_.click(w.SSRibbon1[0]);
      EXPECT_EQ(a.frm_apoderado.Caption(), "");
      EXPECT_EQ(a.txt_apoderado[0].Text(), "");
      EXPECT_EQ(a.chk_apoderado[0].Value(), forms::vbUnchecked);
      driver_.selectTab(w.TabCedula, SeccionApoderado::kPestana);
      apoderado(a);
      guarda(w.cmd_guardar[1]);
    });
    EXPECT_EQ(tipos(1007), "A");
    EXPECT_EQ(columna(1007, "A", "razonsoc"), "PEDRO LOPEZ JIMENEZ");
    // The seeded date 2024-06-01 survives the update instead of becoming the server's 2024-06-15.
    EXPECT_EQ(columna(1007, "A", "fecha"), "2024-06-01") << "an update keeps the record date";
  }
}

TEST_F(Apoderados, DeleteRemovesTheRowAndClearsTheSectionKeepingPrint) {
  filaApoderado({{"nombre", "ANA"}, {"appat", "RUIZ"}, {"apmat", "SOTO"}});
  abre<frm_cedula_moral>("M", [this](frm_cedula_moral& w) {
    SeccionApoderado& a = w.apoderado;
    // The company row cannot go while its representative is stored.
    elimina(w.cmd_eliminar[0], "Para Poder Eliminar el Registro debe primero Eliminar su Apoderado Legal y Beneficiario",
            forms::vbCritical);
    driver_.selectTab(w.TabCedula, SeccionApoderado::kPestana);
    elimina(w.cmd_eliminar[1], "Registro Eliminado", forms::vbInformation);
    EXPECT_EQ(a.txt_apoderado[0].Text(), "");
    EXPECT_EQ(a.frm_apoderado.Caption(), "");
    EXPECT_TRUE(w.SSRibbon1[1].Visible());
    // A second delete of the representative finds no row and reports it, and Print stays visible
    // throughout.
    elimina(w.cmd_eliminar[1], "La Cédula No Existe en la Base de Datos", forms::vbCritical);
  });
  EXPECT_EQ(tipos(1007), "");
}

TEST_F(Apoderados, TheTrustsDelegateHasPhoneAndMailAndNoProofOfAddress) {
  abre<frm_cedula_fideicomiso>("I", [this](frm_cedula_fideicomiso& w) {
    SeccionApoderado& a = w.apoderado;
    // The trust's section has its own layout: 17 boxes and 7 checks, and documento answers -1 for
    // proof of address because it has no check for it.
    EXPECT_EQ(a.txt_apoderado.Count(), 17);
    EXPECT_EQ(a.chk_apoderado.Count(), 7);
    EXPECT_EQ(a.documento(&V::Comprobante), -1);
    EXPECT_EQ(a.chk_apoderado[3].Caption(), "Poder del Delegado Fiduciario");
    EXPECT_EQ(a.lbl_apoderado[0].Caption(), "Nombre del Apoderado Legal o Deleg. Fiduciario (Sin Abreviatura)");
    driver_.selectTab(w.TabCedula, SeccionApoderado::kPestana);
    apoderado(a);
    // With check 5 unticked and nothing in box 15, Save stops on box 15.
    driver_.check(a.chk_apoderado[5], false);
    falta(w.cmd_guardar[1]);
    EXPECT_EQ(w.ActiveControl(), &a.txt_apoderado[15]);

    driver_.retype(a.txt_apoderado[13], "A@B.COM");
    // The e-mail box lowercases on typing, and an address without "@" is refused on leaving with
    // focus kept there.
    EXPECT_EQ(a.txt_apoderado[13].Text(), "a@b.com");
    driver_.expectBox("Formato de Mail Incorrecto", forms::vbCritical);
    driver_.retype(a.txt_apoderado[13], "sin-arroba.mx\t");
    EXPECT_EQ(w.ActiveControl(), &a.txt_apoderado[13]);
    driver_.retype(a.txt_apoderado[13], "a@b.com\t");
    // A nine-digit phone is refused on leaving, while the emptied box lets the focus move on and
    // does not stop the save below.
    driver_.expectBox("El Teléfono  debe tener al menos 10 dígitos", forms::vbCritical);
    driver_.retype(a.txt_apoderado[11], "477712345\t");
    EXPECT_EQ(w.ActiveControl(), &a.txt_apoderado[11]);
    driver_.clear(a.txt_apoderado[11]);
    driver_.pressTab(w);
    // Box 12 accepts letters on leaving.
    driver_.retype(a.txt_apoderado[12], "ABC\t");
    EXPECT_NE(w.ActiveControl(), &a.txt_apoderado[12]);
    driver_.check(a.chk_apoderado[5]);
    guarda(w.cmd_guardar[1]);
  });
  auto fila = filaGuardada(1007, "A");
  // The stored proof-of-address flag is "N" because the trust has no check for it.
  EXPECT_EQ(fila.at("comprobante"), "N");
  EXPECT_EQ(fila.at("fecha"), "2024-06-15");
  EXPECT_EQ(fila.at("email"), "a@b.com");
  EXPECT_EQ(fila.at("paisnacim"), "");
  EXPECT_EQ(fila.at("calle"), "");
  EXPECT_EQ(fila.at("telcel"), "");

  // A later save with a dashed RFC stores it without its dashes.
  abre<frm_cedula_fideicomiso>("I", [this](frm_cedula_fideicomiso& w) {
    SeccionApoderado& a = w.apoderado;
    driver_.selectTab(w.TabCedula, SeccionApoderado::kPestana);
    // A dashed RFC typed in box 6 is stored with its dashes removed, "PELJ-800201-AB1" becoming
    // "PELJ800201AB1".
    driver_.retype(a.txt_apoderado[6], "PELJ-800201-AB1\t");
    guarda(w.cmd_guardar[1]);
  });
  EXPECT_EQ(columna(1007, "A", "rfc"), "PELJ800201AB1");
}

}  // namespace
