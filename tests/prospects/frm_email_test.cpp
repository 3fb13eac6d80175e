// The prospect e-mail window against the loopback company web service: its opening order, the
// address check on leaving a box, the boxes asked for in turn, the data text of template "AP1",
// a mail refused and then sent; and its opening from the prospect entry window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/login_state.h"
#include "prospects/frm_alta_prospecto.h"
#include "prospects/frm_email.h"
#include "tests/prospects/contacto.h"
#include "platform/vb/strings.h"
#include "tests/support/soap_peer.h"

namespace {

class EmailWindow : public zen::testing::Contacto {
 protected:
  // Runs before SetUp, so the company's activity code and the user's address are in place when
  // Contacto::SetUp writes them. The code comes back as the ninth value of the mail call, and the
  // address is the sender the window starts with.
  EmailWindow() {
    empresa_.codact = "3";
    usuario_.email = "v@d.mx";
  }
  void SetUp() override {
    Contacto::SetUp();
    // Operation number 1 points at the loopback service's document URL, which is where servicio_
    // records the window's mail calls.
    sql("INSERT INTO c_numope (numope, desref, urlcfd) VALUES (1, 'CAJA 1', $1)", {servicio_.documentUrl()});
    // The fax and web site set here appear, right after the company phone, in the data text
    // checked at the end of the first test.
    sql("UPDATE daempres SET fax = '4777123401', sitioweb = 'www.velquor.mx' WHERE compania = 1");
    // Prospect 55 has a stored address of its own, so the first test can show that the opener's
    // address wins over it.
    prospecto({.folio = 55, .nombre = "ANA PEREZ", .email = "a@p.mx"});
  }
  // Opens the window in the order its opener follows and runs `persona` inside it.
  void abre(std::int32_t folio, const std::string& destinatario, const std::string& agente,
            const std::function<void(frm_email&)>& persona) {
    // The folio goes in before forms::get loads the window, and the recipient and agent go in
    // after it, so the load sees the folio but the opener's recipient replaces whatever the load
    // filled.
    auto& w = forms::instance<frm_email>();
    w.vm_folio = folio;
    forms::get<frm_email>();
    w.txt_Destinatario.Text(vb::Trim(destinatario));
    w.sAgente = agente;
    bool visto = false;
    // The script runs while Show(vbModal) blocks; visto proves the window really reached its modal
    // loop.
    driver_.onModal<frm_email>([&](frm_email& e) {
      visto = true;
      persona(e);
    });
    // Returns only once the window has closed, which is why the tests can check isLoaded
    // afterwards.
    w.Show(forms::vbModal);
    EXPECT_TRUE(visto);
  }

  zen::testing::SoapPeer servicio_;
};

TEST_F(EmailWindow, AnEmailToAProspectGoesWithTheDataTextOfItsTemplate) {
  // The first reply is not an acceptance, so the first confirmed send fails and this text is
  // appended to the error box.
  servicio_.reply("EnviarCorreo", "Servicio no disponible");
  abre(55, " otro@p.mx ", "7 - JUAN", [&](frm_email& w) {
    EXPECT_EQ(w.Caption(), "E-Mail");
    EXPECT_EQ(w.lbl_prospecto.Caption(), "55 - ANA PEREZ");
    EXPECT_EQ(w.txt_Destinatario.Text(), "otro@p.mx") << "the opener's address replaces the stored one";
    EXPECT_EQ(w.txt_Remitente.Text(), "v@d.mx");

    // A sender typed wrong is refused on leaving; typing is lower-cased.
    driver_.retype(w.txt_Remitente, "X");
    EXPECT_EQ(w.txt_Remitente.Text(), "x");
    driver_.expectBox("La Dirección no es válida", forms::vbCritical);
    driver_.focus(w.txt_asunto);
    EXPECT_EQ(w.ActiveControl(), &w.txt_Remitente);
    driver_.retype(w.txt_Remitente, "V@D.MX");
    driver_.focus(w.txt_asunto);
    EXPECT_EQ(w.ActiveControl(), &w.txt_asunto);

    // The boxes are asked for in turn.
    driver_.expectBox("Falta Información...", forms::vbInformation);
    // With every box empty, the subject is asked for first. Once it is typed, the next click moves
    // to the message.
    driver_.click(w.cmd_Envia);
    EXPECT_EQ(w.ActiveControl(), &w.txt_asunto);
    driver_.type(w.txt_asunto, "Su cotización");
    driver_.expectBox("Falta Información...", forms::vbInformation);
    driver_.click(w.cmd_Envia);
    EXPECT_EQ(w.ActiveControl(), &w.txt_mensaje);
    // The box keeps the pipe, but the data text sent carries "Holamundo", with the pipe taken out.
    driver_.type(w.txt_mensaje, "Hola|mundo");

    // No leaves everything; a refusal is told by the mail routine and the window stays.
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbNo);
    // Answering No stops before any call to the service.
    driver_.click(w.cmd_Envia);
    EXPECT_TRUE(servicio_.calls().empty());
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    // The error box joins the prompt, the "name|address" recipient and the service's reply.
    driver_.expectBox(
        "Hubo Un Error al Enviar el Correo a la siguiente Dirección: ANA PEREZ|otro@p.mx Servicio no disponible",
        forms::vbCritical);
    driver_.click(w.cmd_Envia);
    EXPECT_EQ(w.txt_mensaje.Text(), "Hola|mundo");

    // A lower-case "ok" counts as accepted, and the window closes after the success box.
    servicio_.reply("EnviarCorreo", "ok");
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("Mensaje Enviado Con Éxito", forms::vbInformation);
    driver_.click(w.cmd_Envia);
  });
  EXPECT_FALSE(forms::isLoaded<frm_email>());
  // The refused call and the accepted one; index 1 is the accepted one.
  ASSERT_EQ(servicio_.calls().size(), 2u);
  // The message without its pipe, then ten empty fields, then the user and the company's name,
  // address lines, phone, fax and web site, then eleven empty fields, the agent and a closing
  // separator.
  const std::string datos = "Holamundo" + std::string(10, '|') +
                            "USER1|AUTOMOTRIZ VELQUOR DEL BAJIO, S.A. DE C.V.|AV. JUAREZ|CENTRO|LEON|GUANAJUATO|37000|"
                            "4777123400|4777123401|www.velquor.mx" +
                            std::string(11, '|') + "7 - JUAN|";
  // Company name, sender, "name|address", bare address, subject, data text, user, template "AP1",
  // activity code and "0".
  EXPECT_EQ(servicio_.calls()[1].values,
            (std::vector<std::string>{"AUTOMOTRIZ VELQUOR DEL BAJIO, S.A. DE C.V.", "v@d.mx", "ANA PEREZ|otro@p.mx",
                                      "otro@p.mx", "Su cotización", datos, "USER1", "AP1", "3", "0"}));
  EXPECT_EQ(valor("SELECT count(*) FROM v_agenda"), "0") << "nothing about the mail is written";
}

TEST_F(EmailWindow, AnAddressTheWindowFilledItselfIsNotCheckedAndAnEmptyBoxMayBeLeft) {
  // An upper-case "OK" is accepted too.
  servicio_.reply("EnviarCorreo", "OK");
  // Folio 56 has no prospect, so the name part of the label is empty.
  abre(56, "", "", [&](frm_email& w) {
    EXPECT_EQ(w.lbl_prospecto.Caption(), "56 - ") << "no such prospect";
    EXPECT_EQ(w.txt_Destinatario.Text(), "");
    // An empty address box skips the check on leaving.
    driver_.focus(w.txt_Destinatario);
    driver_.focus(w.txt_asunto);  // an empty box may be left
    EXPECT_EQ(w.ActiveControl(), &w.txt_asunto);
    driver_.expectBox("Falta Información...", forms::vbInformation);
    driver_.click(w.cmd_Envia);
    // When the address is empty it is asked for before the subject.
    EXPECT_EQ(w.ActiveControl(), &w.txt_Destinatario);
    driver_.focus(w.txt_asunto);
    // Set by code, the box never goes through the leave check, so an address without a dot is
    // sent.
    w.txt_Destinatario.Text("b@pmx");  // filled by the program, never entered and left
    driver_.type(w.txt_asunto, "a");
    driver_.type(w.txt_mensaje, "m");
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("Mensaje Enviado Con Éxito", forms::vbInformation);
    driver_.click(w.cmd_Envia);
  });
  ASSERT_EQ(servicio_.calls().size(), 1u);
  // With no prospect name, the recipient value starts with the bare separator.
  EXPECT_EQ(servicio_.calls()[0].values[2], "|b@pmx");
  EXPECT_EQ(servicio_.calls()[0].values[3], "b@pmx");
}

TEST_F(EmailWindow, TheEntryWindowOpensItForTheAddressOfItsBox) {
  abre(0, "", "", [&](frm_email& w) { driver_.click(w.cmdCancel); });  // loaded once before, as in a session
  auto& alta = forms::instance<frm_alta_Prospecto>();
  // Prospect 55 is opened in entry mode, without AdministraProspecto.
  alta.FolioProspecto = 55;
  alta.AdministraProspecto = false;
  bool correo = false;
  driver_.onModal<frm_alta_Prospecto>([&](frm_alta_Prospecto& w) {
    // With address box 14 emptied and tab 1 showing, the e-mail button refuses, goes back to tab 0
    // and puts the focus on the empty box.
    driver_.clear(w.txt_generales[14]);
    driver_.selectTab(w.tabProspecto, 1);
    driver_.expectBox("Debe Capturar la dirección de Correo", forms::vbInformation);
    driver_.click(w.cmd_email);
    EXPECT_EQ(w.tabProspecto.Tab(), 0);
    EXPECT_EQ(w.ActiveControl(), &w.txt_generales[14]);

    // Typed in mixed case, the address reaches the e-mail window lower-cased.
    driver_.type(w.txt_generales[14], "Ana@Otro.mx");
    driver_.onModal<frm_email>([&](frm_email& e) {
      correo = true;
      EXPECT_EQ(e.vm_folio, 55);
      EXPECT_EQ(e.lbl_prospecto.Caption(), "55 - ANA PEREZ");
      EXPECT_EQ(e.txt_Destinatario.Text(), "ana@otro.mx");
      // The entry window passes the agent as a bare name, not in the "number - name" form the
      // first test hands over.
      EXPECT_EQ(e.sAgente, "JUAN");
      // Escape closes the e-mail window without any call to the service, as the last check
      // confirms.
      driver_.pressEscape(e);
    });
    driver_.click(w.cmd_email);
    // Leaving the entry window through cmd_prospecto[1] asks for confirmation first.
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_prospecto[1]);
  });
  alta.Show(forms::vbModal);
  EXPECT_TRUE(correo);
  EXPECT_TRUE(servicio_.calls().empty());
}

}  // namespace
