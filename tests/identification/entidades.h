#pragma once
// The legal-entity customers' world on top of the identification record's: the company customer
// 000105 AUTOS DEL BAJIO SA DE CV (person type "M") and its plan 1007 with salesperson 12, and
// the session helpers every legal-entity window's test shares: opening a window as the chooser
// does, Save and Delete answered Yes, the representative typed in full.
#include <cstdint>
#include <functional>
#include <string>

#include "identification/seccion_apoderado.h"
#include "identification/ventana_entidad.h"
#include "platform/forms/desktop.h"
#include "tests/identification/fixture.h"

namespace zen::testing {

class Entidades : public Cedulas {
 protected:
  void SetUp() override {
    Cedulas::SetUp();
    cliente({.clave = "000105", .razon = "AUTOS DEL BAJIO SA DE CV", .tipopers = "M", .rfc = "ABA-010101-AB1",
             .nombre = "", .apepat = "", .apemat = "", .direccio = "AV. INSURGENTES", .numext = "500", .numint = "",
             .colonia = "CENTRO", .ciudad = "LEON", .estado = "GUANAJUATO", .cp = "37000", .pais = "MEXICO",
             .telcasa = "477-712-3456", .telcel = "", .email = "ventas@autosbajio.mx"});
    plan({.numope = 1007, .nombre = "AUTOS DEL BAJIO SA DE CV", .clave = "000105"});
    database_.exec("UPDATE a_client SET profesio = 'VENTA DE AUTOS' WHERE clave = '000105'");
  }

  // Opens window W on plan `numope` of customer `cliente` with the row kind `tipo` as the chooser
  // does; the person's session runs in it and the window is closed afterwards unless the session
  // closed it.
  template <class W>
  void abre(std::int32_t numope, const std::string& cliente, const std::string& tipo,
            const std::function<void(W&)>& sesion) {
    auto& w = forms::instance<W>();
    w.vm_Cliente = cliente;
    w.vm_TipoPers = tipo;
    w.vm_numope = numope;
    driver_.onModal<W>([this, sesion](W& f) {
      sesion(f);
      if (!f.isLoaded()) return;
      driver_.answer(forms::vbYes, "Desea Cerrar de la Ventana?");
      driver_.click(f.cmd_salir);
    });
    forms::get<W>().Show(forms::vbModal);
  }
  // The same on the company's plan 1007.
  template <class W>
  void abre(const std::string& tipo, const std::function<void(W&)>& sesion) {
    abre<W>(1007, "000105", tipo, sesion);
  }

  // Save answered Yes, with its notice.
  void guarda(forms::CommandButton& boton) {
    driver_.answer(forms::vbYes, "Están Correctos los Datos?");
    driver_.expectBox("Datos Actualizados...", forms::vbInformation);
    driver_.click(boton);
  }
  // Save stopped by a gap.
  void falta(forms::CommandButton& boton) {
    driver_.expectBox("Falta Información...", forms::vbInformation);
    driver_.click(boton);
  }
  // Delete answered Yes, then the box it brings.
  void elimina(forms::CommandButton& boton, const std::string& mensaje, int icono) {
    driver_.answer(forms::vbYes, "Confirma Eliminar el Registro?");
    driver_.expectBox(mensaje, icono);
    driver_.click(boton);
  }

  // The representative as a salesperson types it, every document before "RFC" seen and "RFC"
  // seen too.
  void apoderado(identification::SeccionApoderado& a) {
    using V = V_CedulaClientes;
    const std::pair<std::string V::*, const char*> textos[] = {
        {&V::Nombre, "pedro"},        {&V::ApPat, "lopez"},      {&V::ApMat, "jimenez"},
        {&V::LugarNac, "leon"},       {&V::Nacionalidad, "mexicana"}, {&V::TipoDoc, "ine"},
        {&V::NumFolio, "778899"},     {&V::AutEmisora, "ine"},
    };
    for (const auto& [p, texto] : textos) driver_.retype(a.txt_apoderado[a.caja(p)], texto);
    driver_.retype(a.txt_fecapoderado, "01/02/1980");
    for (int d = 0; d <= a.documento(&V::CopiaRfc); ++d) driver_.check(a.chk_apoderado[d]);
  }

  // A stored row "A" of plan 1007.
  void filaApoderado(std::map<std::string, std::string> columnas) {
    columnas.emplace("cvecli", "000105");
    fila({.numope = 1007, .tipocli = "A", .tipoformato = 0, .columnas = columnas});
  }
};

}  // namespace zen::testing
