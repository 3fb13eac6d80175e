// The unit key, the state letters with their labels and refusals, and the transmission letters.
#include <gtest/gtest.h>

#include "catalogs/unidad.h"

namespace {

// For each case, Rechazo with false must equal Mensaje, and R's empty message means no refusal.
// Only the seven upper-case single letters have a label: case, other letters, empty and longer
// texts all give empty text.
TEST(UnitStates, EachLetterHasItsLabelAndRefusal) {
  struct Caso {
    const char* estado;
    const char* etiqueta;
    const char* mensaje;
  } casos[] = {
      {"A", "A - ASIGNADA", "La Unidad no Ha sido Recibida. No Procede la Toma de Inventario!"},
      {"R", "R - DISPONIBLE", ""},
      {"Z", "Z - APARTADA", "La Unidad está Apartada. No Procede la Toma de Inventario!"},
      {"P", "P - CON PEDIDO", "La Unidad se encuentra con Pedido Cerrado. No Procede la Toma de Inventario!"},
      {"F", "F - FACTURADA", "La Unidad está Facturada. No Procede la Toma de Inventario!"},
      {"E", "E - ENTREGADA", "La Unidad está Entregada. No Procede la Toma de Inventario!"},
      {"C", "C - CANCELADA", "Compra Cancelada. No Procede la Toma de Inventario!"},
      // No state: a lower-case letter, another letter, nothing, more than one letter.
      {"r", "", ""},
      {"z", "", ""},
      {"X", "", ""},
      {"", "", ""},
      {"RR", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.estado);
    EXPECT_EQ(EstadoUnidad::Etiqueta(c.estado), c.etiqueta);
    EXPECT_EQ(EstadoUnidad::Mensaje(c.estado), c.mensaje);
    EXPECT_EQ(EstadoUnidad::Rechazo(c.estado, false), c.mensaje);
  }
}

// The true flag lifts only the Z refusal; every other state still refuses with its own message.
// kOrdenRechazo holds the six refused letters, without R, as one text.
TEST(UnitStates, OnlyAReservationOfThePlansSalespersonPassesTheTest) {
  EXPECT_EQ(EstadoUnidad::Rechazo("Z", true), "");
  EXPECT_EQ(EstadoUnidad::Rechazo("Z", false), EstadoUnidad::Mensaje("Z"));
  for (const char* otro : {"A", "F", "P", "E", "C"}) EXPECT_EQ(EstadoUnidad::Rechazo(otro, true), EstadoUnidad::Mensaje(otro));
  EXPECT_EQ(EstadoUnidad::kOrdenRechazo, "AFPEZC");
}

// Texto joins the type, numinv1 and numinv2 as type-numinv1/numinv2. EsUsada holds for the exact
// "U" only, so lower-case "u" counts as not used.
TEST(UnitKey, WrittenAsOneTextAndUsedOnlyForU) {
  EXPECT_EQ((ClaveUnidad{"N", 1, 1001}.Texto()), "N-1/1001");
  EXPECT_TRUE((ClaveUnidad{"U", 2, 501}.EsUsada()));
  for (const char* nueva : {"N", "I", "A", "u", ""}) EXPECT_FALSE((ClaveUnidad{nueva, 2, 501}.EsUsada())) << nueva;
}

// Only the exact upper-case letters have labels; lower case, empty and two-letter texts give empty
// text.
TEST(Transmission, LabelsOfTheThreeLetters) {
  EXPECT_EQ(Transmision::Etiqueta("A"), "A - AUTOMATICO");
  EXPECT_EQ(Transmision::Etiqueta("M"), "M - MANUAL");
  EXPECT_EQ(Transmision::Etiqueta("H"), "H - HIBRIDO");
  for (const char* otra : {"a", "", "X", "AM"}) EXPECT_EQ(Transmision::Etiqueta(otra), "") << otra;
}

}  // namespace
