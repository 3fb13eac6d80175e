// The unit picker as a salesperson uses it from the plan editor: searching new and used units by
// serial or model, the warehouse rights that limit new units, the refusals of a unit by its state
// or cost, and the hand-over of the serial to the editor, which takes the unit or refuses it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalogs/editor_plan.h"
#include "catalogs/frm_ver_unidad.h"
#include "catalogs/unidad.h"
#include "core/aviso.h"
#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"
#include "tests/catalogs/fixture.h"

namespace {

using zen::testing::Catalogos;

constexpr const char* kSinCosto = "La Unidad no ha sido Recepcionada. No Procede la toma";

class UnitPicker : public Catalogos {
 protected:
  void SetUp() override {
    Catalogos::SetUp();
    almacen({.clave = 1, .localizacion = "LEON"});
    almacen({.clave = 2, .localizacion = "IRAPUATO"});
    almacen({.clave = 3, .localizacion = "CELAYA"});
    acceso({.usuario = "ANA", .almacen = 1});
    acceso({.usuario = "ANA", .almacen = 2, .status = "I"});
    acceso({.usuario = "ANA", .almacen = 3, .modulo = "V"});
    acceso({.usuario = "LUIS", .almacen = 3});
    // New units: serial, version description, state, cost, warehouse, reservation, plan salesperson.
    nueva(1, "3KPAAAX12345", "RIO SEDAN LX", "R", 301000, 1, 0, 0);
    nueva(2, "3KPBBBX12345", "RIO SEDAN LX", "R", 301000, 2, 0, 0);  // right withdrawn
    nueva(3, "3KPCCCX12345", "RIO SEDAN LX", "R", 301000, 3, 0, 0);  // a right of another module
    nueva(10, "PICK000A01", "K3 SEDAN EX", "A", 0, 1, 0, 0);
    nueva(11, "PICK000R02", "K3 SEDAN EX", "R", 0, 1, 0, 0);
    nueva(12, "PICK000F03", "K3 SEDAN EX", "F", 356000, 1, 0, 0);
    nueva(13, "PICK000Z04", "K3 SEDAN EX", "Z", 356000, 1, 7, 7);
    nueva(14, "PICK000Z05", "K3 SEDAN EX", "Z", 356000, 1, 7, 8);
    nueva(15, "PICK000C06", "K3 SEDAN EX", "C", 356000, 1, 0, 0);
    nueva(16, "PICK000P07", "K3 SEDAN EX", "P", 356000, 1, 0, 0);
    nueva(17, "PICK000E08", "K3 SEDAN EX", "E", 356000, 1, 0, 0);
    nueva(18, "PICK000R09", "K3 SEDAN EX", "R", 356000, 1, 0, 0);
    nueva(19, "PICK000r10", "K3 SEDAN EX", "r", 356000, 1, 0, 0);
    usada(501, "KNAFK411AK5050501", "FORTE SEDAN 2019", "AZUL", "R", 2);
    usada(502, "KNAFK411AK5050502", "FORTE SEDAN 2018", "ROJO", "F", 1);
    usada(503, "KNAFK411AK5050503", "FORTE HB 2017", "GRIS", "Z", 1);

    // The plan editor, standing in: it keeps what the picker wrote into its serial field and takes
    // a unit as its own check would, by the unit's state and its plan salesperson (claven).
    EditorPlan::Registra({[this](const std::string& serie) {
                            editor_.push_back("escribe " + serie);
                            campoSerie_ = serie;
                          },
                          [this](std::string& serie) {
                            editor_.push_back("valida " + serie + " (campo " + campoSerie_ + ")");
                            const std::string estado = valor("SELECT estado FROM v_unidad WHERE numserie = '" + serie + "'");
                            const bool suyo = valor("SELECT claven FROM v_unidad WHERE numserie = '" + serie + "'") ==
                                              std::to_string(agentePlan_);
                            const std::string rechazo = EstadoUnidad::Rechazo(estado, suyo);
                            if (!rechazo.empty()) Publico::Aviso(rechazo, forms::vbCritical);
                            return rechazo.empty();
                          }});
  }
  void TearDown() override {
    EditorPlan::Registra({});
    Catalogos::TearDown();
  }

  void nueva(std::int32_t numinv2, const std::string& serie, const std::string& version, const std::string& estado,
             double costo, std::int16_t almacen, std::int16_t apartadaPara, std::int16_t claven) {
    unidad({.numinv2 = numinv2, .numserie = serie, .descripcion = version, .colorExterior = "BLANCO", .estado = estado,
            .depcia = almacen, .agente = apartadaPara, .costo = costo, .claven = claven});
  }
  void usada(std::int32_t numinv2, const std::string& serie, const std::string& descripcion, const std::string& color,
             const std::string& estado, std::int16_t almacen) {
    unidad({.tipovta = "U", .numinv1 = 2, .numinv2 = numinv2, .numserie = serie, .descripcion = descripcion,
            .colorExterior = color, .estado = estado, .depcia = almacen, .costo = 150000});
  }

  // The plan editor opens the picker on its unit type and salesperson.
  void abre(const std::string& tipo, std::int16_t agente, std::function<void(frm_ver_unidad&)> sesion) {
    agentePlan_ = agente;
    auto& w = forms::instance<frm_ver_unidad>();
    w.vTipUni = tipo;
    w.iNumAgente = agente;
    driver_.onModal<frm_ver_unidad>(std::move(sesion));
    w.Show(forms::vbModal);
  }

  // The shown cells of a row, separated by "|".
  static std::string renglon(const frm_ver_unidad& w, int fila) {
    std::string out;
    for (int c = 0; c < 6; ++c) out += (c ? "|" : "") + w.lst_unidad.cellText(fila, c);
    return out;
  }
  static std::vector<std::string> series(const frm_ver_unidad& w) {
    std::vector<std::string> out;
    for (int r = 0; r < w.lst_unidad.rowCount(); ++r) out.push_back(w.lst_unidad.cellText(r, 0));
    return out;
  }
  // The row of `serie` in the list.
  static int fila(const frm_ver_unidad& w, const std::string& serie) {
    for (int r = 0; r < w.lst_unidad.rowCount(); ++r)
      if (w.lst_unidad.cellText(r, 0) == serie) return r;
    ADD_FAILURE() << serie << " is not listed";
    return -1;
  }

  std::vector<std::string> editor_;
  std::string campoSerie_;
  std::int16_t agentePlan_ = 0;
};

TEST_F(UnitPicker, TypedLettersTurnUpperCaseAndShortSearchesAreRefused) {
  abre("NUEVO", 7, [this](frm_ver_unidad& w) {
    EXPECT_EQ(w.Caption(), "Búsqueda por No. de Serie");
    EXPECT_TRUE(w.opt_opcion[0].Value());
    EXPECT_EQ(w.ActiveControl(), &w.opt_opcion[0]);
    driver_.type(w.txt_catalogos, "x1234");
    EXPECT_EQ(w.txt_catalogos.Text(), "X1234");
    driver_.expectBox("Debe Indicar al menos 6 caracteres para la búsqueda", forms::vbCritical);
    driver_.type(w.txt_catalogos, "\n");
    EXPECT_EQ(w.ActiveControl(), &w.txt_catalogos);

    driver_.retype(w.txt_catalogos, "     \n");  // blank: nothing happens
    driver_.click(w.opt_opcion[1]);
    driver_.expectBox("Debe Indicar al menos 3 caracteres para la búsqueda", forms::vbCritical);
    driver_.retype(w.txt_catalogos, " k3 \n");
    EXPECT_EQ(w.lst_unidad.rowCount(), 0);
    driver_.expectBox("No se encontraron Modelos Similares a lo capturado", forms::vbInformation);
    driver_.retype(w.txt_catalogos, "ñk3\n");
    EXPECT_EQ(w.txt_catalogos.Text(), "ÑK3");
    driver_.close(w);
  });
  EXPECT_EQ(driver_.boxes().size(), 3u);
  EXPECT_TRUE(editor_.empty());
}

TEST_F(UnitPicker, NewUnitsComeOnlyFromWarehousesWithTheUsersActiveRight) {
  abre("NUEVO", 7, [this](frm_ver_unidad& w) {
    driver_.type(w.txt_catalogos, "  x12345  \n");
    ASSERT_EQ(w.lst_unidad.rowCount(), 1);
    EXPECT_EQ(renglon(w, 0), "3KPAAAX12345|RIO SEDAN LX|L|BLANCO|1 - LEON|R - DISPONIBLE");
    EXPECT_EQ(w.ActiveControl(), &w.txt_catalogos);
    EXPECT_EQ(w.lst_unidad.columns().size(), 10u);
    EXPECT_FALSE(w.lst_unidad.ColumnVisible(6));

    // What is typed is a pattern, never statement text.
    driver_.expectBox("No se encontraron Números de Serie Similares a lo capturado", forms::vbInformation);
    driver_.retype(w.txt_catalogos, "X'12345\n");
    EXPECT_EQ(series(w), std::vector<std::string>{"3KPAAAX12345"});  // the earlier list stays
    driver_.retype(w.txt_catalogos, "PICK__0R\n");
    EXPECT_EQ(series(w), (std::vector<std::string>{"PICK000R02", "PICK000R09", "PICK000r10"}));

    // By model, invoiced and cancelled units are left out; by serial they are listed.
    driver_.click(w.opt_opcion[1]);
    driver_.retype(w.txt_catalogos, "k3 sedan\n");
    EXPECT_EQ(series(w), (std::vector<std::string>{"PICK000A01", "PICK000E08", "PICK000P07", "PICK000R02",
                                                   "PICK000R09", "PICK000r10", "PICK000Z04", "PICK000Z05"}));
    EXPECT_EQ(renglon(w, fila(w, "PICK000r10")), "PICK000r10|K3 SEDAN EX|L|BLANCO|1 - LEON|");
    driver_.expectBox("No se encontraron Modelos Similares a lo capturado", forms::vbInformation);
    driver_.retype(w.txt_catalogos, "FORTE\n");
    driver_.click(w.opt_opcion[0]);
    driver_.retype(w.txt_catalogos, "PICK000\n");
    EXPECT_EQ(w.lst_unidad.rowCount(), 10);
    driver_.close(w);
  });
}

TEST_F(UnitPicker, UsedUnitsComeFromAnyWarehouse) {
  abre("USADO", 0, [this](frm_ver_unidad& w) {
    driver_.type(w.txt_catalogos, "AK50505\n");
    ASSERT_EQ(w.lst_unidad.rowCount(), 3);
    EXPECT_EQ(renglon(w, 0), "KNAFK411AK5050501|FORTE SEDAN 2019|N/A|AZUL|2 - IRAPUATO|R - DISPONIBLE");
    EXPECT_EQ(renglon(w, 1), "KNAFK411AK5050502|FORTE SEDAN 2018|N/A|ROJO|1 - LEON|F - FACTURADA");
    driver_.click(w.opt_opcion[1]);
    driver_.retype(w.txt_catalogos, "FORTE\n");
    EXPECT_EQ(series(w), (std::vector<std::string>{"KNAFK411AK5050501", "KNAFK411AK5050503"}));
    driver_.close(w);
  });
  // A used unit names no salesperson of its reservation: reserved, it passes only a plan
  // without one.
  abre("USADO", 12, [this](frm_ver_unidad& w) {
    driver_.type(w.txt_catalogos, "AK5050503\n");
    driver_.choose(w.lst_unidad, 0);
    driver_.expectBox("La Unidad está Apartada. No Procede la Toma de Inventario!", forms::vbCritical);
    driver_.dblClick(w.lst_unidad);
    driver_.close(w);
  });
  EXPECT_TRUE(editor_.empty());
  abre("USADO", 0, [this](frm_ver_unidad& w) {
    driver_.type(w.txt_catalogos, "AK5050503\n");
    driver_.choose(w.lst_unidad, 0);
    driver_.dblClick(w.lst_unidad);
  });
  EXPECT_EQ(campoSerie_, "KNAFK411AK5050503");
}

TEST_F(UnitPicker, AUnitIsRefusedByItsStateOrCostBeforeTheEditorSeesIt) {
  struct Caso {
    const char* serie;
    std::int16_t agente;
    const char* mensaje;  // "" hands the serial to the editor
  } casos[] = {
      {"PICK000A01", 7, kSinCosto},  // never received: the cost message wins over the A message
      {"PICK000R02", 7, kSinCosto},
      {"PICK000F03", 7, "La Unidad está Facturada. No Procede la Toma de Inventario!"},
      {"PICK000P07", 7, "La Unidad se encuentra con Pedido Cerrado. No Procede la Toma de Inventario!"},
      {"PICK000E08", 7, "La Unidad está Entregada. No Procede la Toma de Inventario!"},
      {"PICK000C06", 7, "Compra Cancelada. No Procede la Toma de Inventario!"},
      {"PICK000Z04", 8, "La Unidad está Apartada. No Procede la Toma de Inventario!"},
      {"PICK000Z04", 7, ""},
      {"PICK000R09", 7, ""},
      {"PICK000r10", 7, ""},  // no state: no test refuses it
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.serie) + " for " + std::to_string(c.agente));
    editor_.clear();
    abre("NUEVO", c.agente, [&](frm_ver_unidad& w) {
      driver_.type(w.txt_catalogos, std::string(c.serie) + "\n");
      ASSERT_EQ(w.lst_unidad.rowCount(), 1);
      driver_.choose(w.lst_unidad, 0);
      if (*c.mensaje) {
        driver_.expectBox(c.mensaje, forms::vbCritical);
        driver_.dblClick(w.lst_unidad);
        EXPECT_TRUE(w.isLoaded());
        EXPECT_EQ(w.ActiveControl(), &w.lst_unidad);
        EXPECT_EQ(w.lst_unidad.currentRow(), 0);
        driver_.close(w);
      } else {
        driver_.dblClick(w.lst_unidad);  // the editor takes it and the picker closes
      }
    });
    if (*c.mensaje)
      EXPECT_TRUE(editor_.empty());
    else
      EXPECT_EQ(editor_, (std::vector<std::string>{"escribe " + std::string(c.serie),
                                                   "valida " + std::string(c.serie) + " (campo " + c.serie + ")"}));
  }
}

TEST_F(UnitPicker, TheEditorsRefusalKeepsThePickerOpenWithItsList) {
  abre("NUEVO", 7, [this](frm_ver_unidad& w) {
    driver_.type(w.txt_catalogos, "PICK000Z0\n");
    ASSERT_EQ(w.lst_unidad.rowCount(), 2);
    // Before any row has been current a pick does nothing.
    EXPECT_TRUE(driver_.dblClick(w.lst_unidad));
    driver_.press(w.lst_unidad, forms::vbKeyReturn);
    EXPECT_TRUE(editor_.empty());

    // Reserved for salesperson 7, but the unit's plan salesperson is 8: the editor refuses it.
    driver_.choose(w.lst_unidad, 1);
    driver_.expectBox("La Unidad está Apartada. No Procede la Toma de Inventario!", forms::vbCritical);
    driver_.press(w.lst_unidad, forms::vbKeyReturn);
    EXPECT_EQ(editor_.size(), 2u);
    EXPECT_EQ(campoSerie_, "PICK000Z05");
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(series(w), (std::vector<std::string>{"PICK000Z04", "PICK000Z05"}));

    // A new list has no current row until the person chooses one.
    driver_.retype(w.txt_catalogos, "PICK000Z0\n");
    driver_.dblClick(w.lst_unidad);
    EXPECT_EQ(editor_.size(), 2u);

    // A search that finds nothing keeps the list, and its rows can still be picked.
    driver_.expectBox("No se encontraron Números de Serie Similares a lo capturado", forms::vbInformation);
    driver_.retype(w.txt_catalogos, "NOEXISTE\n");
    driver_.choose(w.lst_unidad, 0);
    driver_.dblClick(w.lst_unidad);
  });
  EXPECT_FALSE(forms::instance<frm_ver_unidad>().isLoaded());
  EXPECT_EQ(campoSerie_, "PICK000Z04");
  EXPECT_EQ(editor_.size(), 4u);
}

TEST_F(UnitPicker, WithoutAnEditorNothingIsTakenAndEachOpeningStartsEmpty) {
  EditorPlan::Registra({});
  abre("NUEVO", 7, [this](frm_ver_unidad& w) {
    driver_.type(w.txt_catalogos, "PICK000R09\n");
    driver_.choose(w.lst_unidad, 0);
    driver_.dblClick(w.lst_unidad);
    EXPECT_TRUE(w.isLoaded());
    driver_.click(w.opt_opcion[1]);
    driver_.close(w);
  });
  abre("NUEVO", 7, [this](frm_ver_unidad& w) {
    EXPECT_EQ(w.txt_catalogos.Text(), "");
    EXPECT_EQ(w.lst_unidad.rowCount(), 0);
    EXPECT_TRUE(w.opt_opcion[0].Value());
    // With no button of its own, Escape closes it as its close box does.
    EXPECT_TRUE(driver_.pressEscape(w));
    EXPECT_FALSE(w.isLoaded());
  });
}

// The searches match the typed text as citext's LIKE matched it before (the same rows, case and
// accents as the database compares them, "%" and "_" as patterns) and list the units in the order
// citext's sort gave them, each search one request whatever it lists. The units' descriptions and
// serials hold accents, ñ, an apostrophe, percent and underscore signs, inner blanks and lower
// case; some are invoiced or cancelled, in lower case too.
TEST_F(UnitPicker, EachSearchListsWhatTheCitextLikePickedInTheSameOrder) {
  struct Unidad {
    std::int32_t numinv2;
    const char* serie;
    const char* descripcion;
    const char* estado;
  };
  const Unidad unidades[] = {
      {30, "3KPÑAX0030", "SPORTAGE SXL TA", "R"},      {31, "3kpñax0031", "sportage sxl ta", "A"},
      {32, "3KP'AX0032", "NIRO EV 100% ELÉCTRICO", "R"}, {33, "3KP_AX0033", "NIRO EV 100 ELECTRICO", "Z"},
      {34, "3KP%AX0034", "SOUL  GT_LINE", "P"},         {35, "3KPXAX0035", "SOUL GTXLINE", "E"},
      {36, "3KPAAX0036", "CARNIVAL O'NEIL EDICIÓN", "f"}, {37, "3KPBAX0037", "PEÑAFIEL ÑANDÚ", "c"},
      {38, "3kpcax0038", "peñafiel ñandú", "R"},        {39, "3KPDAX0039", "Sportage Ñ", "F"},
      {40, "3KPEAX0040", "CARNIVAL O'NEIL EDICIÓN", "R"}, {41, "3KPFAX0041", "", "R"}};
  for (const Unidad& u : unidades) {
    nueva(u.numinv2, u.serie, u.descripcion, u.estado, 301000, 1, 0, 0);
    usada(500 + u.numinv2, std::string("U") + u.serie, u.descripcion, "AZUL", u.estado, 3);
  }

  // The conditions as the picker wrote them, citext's LIKE and sort, on the text as the window
  // holds it.
  const std::string nuevas =
      "SELECT string_agg(U.numserie::text, ' ' ORDER BY U.numserie) FROM v_unidad U"
      " INNER JOIN v_unidade E ON U.numinv2 = E.numinv2 AND U.numinv1 = E.numinv1 AND U.tipovta = E.tipovta"
      " INNER JOIN o_depcia D ON E.depcia = D.clave"
      " INNER JOIN g_accesos A ON E.depcia = A.almacen AND A.modulo = 'D' AND A.usuario = $2 AND A.status = 'A'"
      " WHERE ";
  const std::string usadas =
      "SELECT string_agg(U.numserie::text, ' ' ORDER BY U.numserie) FROM v_usadas U"
      " INNER JOIN v_unidade E ON U.numinv2 = E.numinv2 AND U.numinv1 = E.numinv1 AND E.tipovta = 'U'"
      " INNER JOIN o_depcia D ON E.depcia = D.clave WHERE $2::text IS NOT NULL AND ";
  struct Busqueda {
    const char* tipo;
    int opcion;  // 0 by serial, 1 by model
    std::string antes;
    std::vector<const char*> textos;
  };
  const std::vector<const char*> porModelo = {
      "SPORTAGE", "sportage", "PEÑA",  "ñandú",     "Ñ A",      "O'NEIL", "L O'",    "O'N",       "100%",      "0% E",
      "%%%",      "_A_",      "GT_LINE", "T_L",     "SOUL  G",  "  SOUL  ", "L G",   "ELÉCTRICO", "ELECTRICO", "ÉCT",
      "edición",  "___",      "S%E",   "CARNIVAL O'NEIL EDICIÓN", "X'Y"};
  const std::vector<const char*> porSerie = {"3KPÑAX", "3kpñax", "ÑAX003", "KP'AX0", "KP_AX0", "KP%AX0", "P%AX00",
                                             "%%%%%%", "______", "AX003_", "3KP__AX", "  AX0030  ", "X'Y'Z'"};
  const Busqueda busquedas[] = {
      {"NUEVO", 1, nuevas + "U.descpres LIKE '%' || $1 || '%' AND U.estado NOT IN ('F', 'C')", porModelo},
      {"NUEVO", 0, nuevas + "U.numserie LIKE '%' || $1 || '%'", porSerie},
      {"USADO", 1, usadas + "U.descrip1 LIKE '%' || $1 || '%' AND U.estado NOT IN ('F', 'C')", porModelo},
      {"USADO", 0, usadas + "U.numserie LIKE '%' || $1 || '%'", porSerie},
  };
  db::Connection& cn = *Publico::vg_Conexion;
  int listados = 0;
  for (const Busqueda& b : busquedas) {
    abre(b.tipo, 7, [&](frm_ver_unidad& w) {
      driver_.click(w.opt_opcion[b.opcion]);
      std::string lista;  // what the list shows before each search
      for (const char* texto : b.textos) {
        SCOPED_TRACE(std::string(b.tipo) + (b.opcion ? " by model [" : " by serial [") + texto + "]");
        driver_.retype(w.txt_catalogos, texto);
        const std::string escrito = vb::Trim(w.txt_catalogos.Text());
        db::Resultset rs = cn.openResultset(b.antes, {escrito, vb::UCase(Publico::vg_Usuario)}, db::CursorType::ForwardOnly);
        const std::string esperado = rs.value(0).isNull() ? std::string() : rs.value(0).toString();
        if (esperado.empty())
          driver_.expectBox(b.opcion ? "No se encontraron Modelos Similares a lo capturado"
                                     : "No se encontraron Números de Serie Similares a lo capturado",
                            forms::vbInformation);
        const std::int64_t pedidos = cn.roundTrips();
        driver_.type(w.txt_catalogos, "\n");
        EXPECT_EQ(cn.roundTrips() - pedidos, 1);
        if (!esperado.empty()) {
          lista = esperado;
          ++listados;
        }
        std::string vistas;
        for (const std::string& serie : series(w)) vistas += (vistas.empty() ? "" : " ") + serie;
        EXPECT_EQ(vistas, lista);  // a search that finds nothing keeps the list
      }
      driver_.close(w);
    });
  }
  EXPECT_GT(listados, 30) << "the texts must find units";

  // Spot checks: lower case and ñ as the database compares them, the sort ignoring case, "%" and
  // "_" as patterns, the invoiced and cancelled units left out of a model search whatever their
  // letter's case.
  abre("NUEVO", 7, [this](frm_ver_unidad& w) {
    driver_.click(w.opt_opcion[1]);
    driver_.type(w.txt_catalogos, "peñafiel\n");
    EXPECT_EQ(series(w), std::vector<std::string>{"3kpcax0038"});
    driver_.retype(w.txt_catalogos, "SPORTAGE\n");
    EXPECT_EQ(series(w), (std::vector<std::string>{"3KPÑAX0030", "3kpñax0031"}));
    driver_.retype(w.txt_catalogos, "100%\n");
    EXPECT_EQ(series(w), (std::vector<std::string>{"3KP'AX0032", "3KP_AX0033"}));
    driver_.retype(w.txt_catalogos, "T_L\n");
    EXPECT_EQ(series(w), (std::vector<std::string>{"3KP%AX0034", "3KPXAX0035"}));
    driver_.click(w.opt_opcion[0]);
    driver_.retype(w.txt_catalogos, "AX004_\n");
    EXPECT_EQ(series(w), (std::vector<std::string>{"3KPEAX0040", "3KPFAX0041"}));
    // Blanks alone are no search: nothing is asked and the list stays.
    const std::int64_t pedidos = Publico::vg_Conexion->roundTrips();
    driver_.retype(w.txt_catalogos, "      \n");
    EXPECT_EQ(Publico::vg_Conexion->roundTrips(), pedidos);
    EXPECT_EQ(series(w), (std::vector<std::string>{"3KPEAX0040", "3KPFAX0041"}));
    driver_.close(w);
  });
}

}  // namespace
