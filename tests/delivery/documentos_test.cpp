// The delivery document catalogue and a unit's delivery file: the fresh list, the save and the
// reload, the refusal of a document still in use.
#include <gtest/gtest.h>

#include "delivery/v_doctos.h"
#include "delivery/v_rdocp.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "tests/delivery/fixture.h"

namespace {

class Documentos : public zen::testing::Entregas {
 protected:
  void SetUp() override {
    Entregas::SetUp();
    sql("INSERT INTO v_doctos (numero, descrip, tipo, requerido, status) VALUES"
        " (1, 'FACTURA ORIGINAL', 'E', 'S', 'A'), (2, 'TARJETA DE CIRCULACION', 'E', 'N', 'I'),"
        " (3, 'ACTA CONSTITUTIVA', 'X', 'N', 'A'), (4, 'MANUAL DEL PROPIETARIO', 'E', 'N', 'A')");
    expediente.TIPOVTA = "N";
    expediente.NumInv1 = 7;
    expediente.NumInv2 = 12345;
    expediente.fepedido = fecha(15, 3, 2019);
  }

  // The array's rows as "partida|numero|descrip|refer" lines.
  static std::string filas(const v_rdocp& r) {
    std::string texto;
    for (int i = 0; i <= r.Arreglo->UpperBound(1); ++i) {
      if (!texto.empty()) texto += "\n";
      for (int c = 0; c <= 3; ++c) texto += (c ? "|" : "") + (*r.Arreglo)(i, c).toString();
    }
    return texto;
  }
  std::string guardadas() const {
    return valor(
        "SELECT coalesce(string_agg(partida || '|' || numero || '|' || refer || '|' || to_char(fepedido, 'DD/MM/YYYY')"
        " || '|' || localidad || '|' || factura, E'\\n' ORDER BY partida), '') FROM v_rdoc_p"
        " WHERE tipovta = 'N' AND numinv1 = 7 AND numinv2 = 12345");
  }

  v_rdocp expediente;
};

TEST_F(Documentos, AUnitWithoutLinesStartsAFreshListOfTheActiveDeliveryDocuments) {
  expediente.trae_partidas("N", 7, 12345);
  EXPECT_EQ(expediente.Arreglo->UpperBound(1), -1);
  EXPECT_EQ(expediente.Arreglo->UpperBound(2), 3);

  expediente.Trae_Doctos();
  EXPECT_EQ(filas(expediente), "1|1|FACTURA ORIGINAL|0\n2|4|MANUAL DEL PROPIETARIO|0");
  const forms::XArray& a = *expediente.Arreglo;
  EXPECT_EQ(a(1, 0).toInteger(), 2);  // the line number is a number, the others texts
  EXPECT_EQ(a(1, 0).ifString(), nullptr);
  EXPECT_NE(a(1, 1).ifString(), nullptr);
  EXPECT_NE(a(1, 3).ifString(), nullptr);

  // No active delivery document: no line.
  sql("UPDATE v_doctos SET status = 'B' WHERE tipo = 'E'");
  expediente.Trae_Doctos();
  EXPECT_EQ(expediente.Arreglo->UpperBound(1), -1);
}

TEST_F(Documentos, TheSavedFileReloadsInLineOrderAndALineDeletedInTheGridLeavesTheTable) {
  expediente.Trae_Doctos();
  (*expediente.Arreglo)(0, 3) = std::string(" placas ");
  (*expediente.Arreglo)(1, 3) = std::string("0");
  (*expediente.Arreglo)(0, 0) = std::string("9");  // the line number sent is the position
  expediente.guarda_partidas(2, 8420);
  EXPECT_EQ(guardadas(), "1|1|PLACAS|15/03/2019|2|8420\n2|4|0|15/03/2019|2|8420");

  v_rdocp otro;
  otro.trae_partidas("N", 7, 12345);
  EXPECT_EQ(filas(otro), "1|1|FACTURA ORIGINAL|PLACAS\n2|4|MANUAL DEL PROPIETARIO|0");
  EXPECT_NE((*otro.Arreglo)(0, 0).ifString(), nullptr);

  // The person deletes the first line and saves: the file keeps one line, numbered 1.
  otro.Arreglo->Delete(1, 0);
  otro.TIPOVTA = "N";
  otro.NumInv1 = 7;
  otro.NumInv2 = 12345;
  otro.fepedido = fecha(16, 3, 2019);
  otro.guarda_partidas(2, 8420);
  EXPECT_EQ(guardadas(), "1|4|0|16/03/2019|2|8420");
  otro.trae_partidas("N", 7, 12345);
  EXPECT_EQ(filas(otro), "1|4|MANUAL DEL PROPIETARIO|0");
}

TEST_F(Documentos, AFailedSaveLeavesTheStoredLinesAsTheyWereAndAnEmptyFileStoresNothing) {
  expediente.Trae_Doctos();
  expediente.guarda_partidas(1, 8420);
  const std::string antes = guardadas();

  // The third line's document number is no number: the save stops and nothing of it stays.
  expediente.Arreglo->ReDim(0, 2, 0, 3);
  (*expediente.Arreglo)(0, 3) = std::string("OTRA");
  (*expediente.Arreglo)(2, 1) = std::string("X");
  EXPECT_THROW(expediente.guarda_partidas(1, 8420), db::Error);
  EXPECT_EQ(guardadas(), antes);

  // Inside the caller's transaction, which then rolls back.
  expediente.Trae_Doctos();
  expediente.Arreglo->Delete(1, 1);
  {
    db::Transaction t(*Publico::vg_Conexion);
    expediente.guarda_partidas(1, 8420);
  }
  EXPECT_EQ(guardadas(), antes);

  expediente.Arreglo->ReDim(0, -1, 0, 3);
  expediente.guarda_partidas(1, 8420);
  EXPECT_EQ(guardadas(), antes);
}

TEST_F(Documentos, AStoredLineWhoseDocumentIsNotInTheCatalogueIsNotLoaded) {
  sql("INSERT INTO v_rdoc_p (tipovta, numinv1, numinv2, partida, numero, refer) VALUES"
      " ('N', 7, 12345, 1, 1, 'A'), ('N', 7, 12345, 2, 40, 'B'), ('N', 7, 12345, 3, 4, 'C'),"
      " ('N', 7, 999, 1, 4, 'OTRA UNIDAD')");
  expediente.trae_partidas("N", 7, 12345);
  EXPECT_EQ(filas(expediente), "1|1|FACTURA ORIGINAL|A\n3|4|MANUAL DEL PROPIETARIO|C");
}

TEST_F(Documentos, TheCatalogueLoadsSavesAndRefusesToDeleteADocumentInUse) {
  v_doctos d;
  d.Numero = 99;
  d.Descrip = "ALGO";
  d.Status = "B";
  EXPECT_FALSE(d.Trae(99));
  EXPECT_EQ(d.Numero, 99);
  EXPECT_EQ(d.Status, "A");
  EXPECT_EQ(d.Descrip + d.Tipo + d.Requerido, "");

  ASSERT_TRUE(d.Trae(3));
  EXPECT_EQ(d.Descrip + "|" + d.Tipo + "|" + d.Requerido + "|" + d.Status, "ACTA CONSTITUTIVA|X|N|A");
  sql("UPDATE v_doctos SET descrip = NULL WHERE numero = 3");
  ASSERT_TRUE(d.Trae(3));
  EXPECT_EQ(d.Descrip, "");

  // A new document, then a change of it.
  v_doctos nuevo;
  nuevo.Numero = 7;
  nuevo.Descrip = "CONTRATO";
  nuevo.Tipo = "E";
  nuevo.Requerido = "S";
  nuevo.Status = "A";
  nuevo.Guarda();
  nuevo.Status = "B";
  nuevo.Guarda();
  EXPECT_EQ(valor("SELECT descrip || tipo || requerido || status FROM v_doctos WHERE numero = 7"), "CONTRATOESB");
  nuevo.Tipo = "EE";  // wider than the column: the failure reaches the caller
  EXPECT_THROW(nuevo.Guarda(), db::Error);

  // A document a delivery file names stays; a free one goes; one gone is told.
  sql("INSERT INTO v_rdoc_p (tipovta, numinv1, numinv2, partida, numero) VALUES ('N', 7, 12345, 1, 4)");
  v_doctos enUso;
  enUso.Numero = 4;
  driver_.expectBox("Existen Documentos Pendientes. Imposible Eliminar...", forms::vbCritical);
  enUso.elimina();
  EXPECT_EQ(valor("SELECT count(*) FROM v_doctos WHERE numero = 4"), "1");
  nuevo.elimina();
  EXPECT_EQ(valor("SELECT count(*) FROM v_doctos WHERE numero = 7"), "0");
  driver_.expectBox("Este Registro ya fue Eliminado...", forms::vbInformation);
  nuevo.elimina();

  db::Resultset rs = d.lista("tipo, NUMERO");
  EXPECT_EQ(rs.rowCount(), 4);
  EXPECT_EQ(rs.text("numero"), "1");
  EXPECT_THROW(d.lista("numero; DROP TABLE v_doctos"), db::Error);
  EXPECT_EQ(valor("SELECT count(*) FROM v_doctos"), "4");
}

}  // namespace
