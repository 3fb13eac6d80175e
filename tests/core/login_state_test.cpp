/*
 * Tests that resetLoginState puts the Publico session values and vg_RutaReportes back to their
 * empty starting values. It also checks that vg_Conexion is created lazily, so the first use after
 * a release builds a new connection that is not yet open.
 */
#include "core/login_state.h"

#include <gtest/gtest.h>

#include "platform/db/connection.h"

TEST(LoginState, StartsAtTheInitialValues) {
  core::resetLoginState();
  EXPECT_EQ(Publico::vg_Usuario, "");
  EXPECT_EQ(Publico::vg_Nivel, 0);
  EXPECT_EQ(Publico::vg_FechaServidor, vb::Date());
  EXPECT_EQ(Publico::vg_Modulo, "");
  EXPECT_EQ(Publico::vg_ModoConexion, 0);
  EXPECT_FALSE(Publico::vg_Identificado);
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
  EXPECT_FALSE(Publico::vg_ConsultaAbierta);
  EXPECT_EQ(Publico::vg_PrecioVenta, 0);
  EXPECT_EQ(ConfiVelquor::vg_RutaReportes, "");
  EXPECT_FALSE(Publico::vg_Conexion.exists());
}

TEST(LoginState, AUseOfTheConnectionAfterAReleaseFindsANewUnopenedOne) {
  core::resetLoginState();
  EXPECT_FALSE(Publico::vg_Conexion->isOpen());
  Publico::vg_Conexion.reset();
  EXPECT_FALSE(Publico::vg_Conexion.exists());
  // The -> itself creates the connection, which is why exists() turns true only after this line.
  EXPECT_FALSE(Publico::vg_Conexion->isOpen());
  EXPECT_TRUE(Publico::vg_Conexion.exists());
}
