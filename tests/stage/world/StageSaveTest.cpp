#include <gtest/gtest.h>

#include <algorithm>

#include "StageFixture.h"

namespace vm {
namespace {

// What a save must keep of an object.
std::string Describir(const TObjetoMapa& o) {
  return std::to_string(o.XMundo) + "," + std::to_string(o.YMundo) + "," + std::to_string(o.Columnas) + "," +
         std::to_string(o.Filas) + "," + std::to_string(o.Z) + "," + o.Imagen + "," + std::to_string(o.Tipo) + "," +
         std::to_string(o.VelocidadAnim) + "," + std::to_string(o.Plano) + "," + std::to_string(o.Alpha) + "," +
         std::to_string(o.TipoDraw);
}

TEST(StageSave, LoadSaveLoadKeepsTheModel) {
  test::JuegoDePrueba juego;
  SpriteEngine motor;
  auto mapa = test::Cargar(motor, juego.Fase("Basico"), true);
  ASSERT_EQ(mapa->Estado, kFaseCorrecta);
  ASSERT_TRUE(mapa->Guardar());
  std::vector<std::string> objetos;
  for (const TObjetoMapa* o : mapa->Objetos) objetos.push_back(Describir(*o));
  const auto ids = [](const TMapa& m) {
    std::vector<std::string> r;
    for (const auto& e : m.Enemigos) r.push_back(e->Clase + std::to_string(e->Id) + "@" + std::to_string(e->PosXIni));
    for (const auto& e : m.Eventos) r.push_back("ev" + std::to_string(e->Tipo) + ":" + std::to_string(e->Id));
    return r;
  };
  const auto antes = ids(*mapa);
  mapa.reset();

  // The saved stage loads with its new digest checked.
  SpriteEngine otroMotor;
  const auto otra = test::Cargar(otroMotor, juego.Fase("Basico"), true);
  ASSERT_EQ(otra->Estado, kFaseCorrecta);
  std::vector<std::string> objetosDespues;
  for (const TObjetoMapa* o : otra->Objetos) objetosDespues.push_back(Describir(*o));
  EXPECT_EQ(objetosDespues, objetos);
  auto despues = ids(*otra);
  std::sort(despues.begin(), despues.end());
  auto antesOrdenado = antes;
  std::sort(antesOrdenado.begin(), antesOrdenado.end());
  EXPECT_EQ(despues, antesOrdenado);
  EXPECT_EQ(otra->Nivel, 3);
  EXPECT_EQ(otra->NumFondos, 1);
  EXPECT_EQ(otra->NumMusicas, 2);
  EXPECT_EQ(otra->Musicas[2].Nombre, "tema.mid");
  EXPECT_DOUBLE_EQ(otra->MultX[1], 0.25);
  EXPECT_DOUBLE_EQ(otra->MultY[1], 0.1);
  EXPECT_EQ(otra->MultZ[3], -30);
  EXPECT_EQ(otra->JugadorX[1], 40);
  EXPECT_FALSE(otra->JugadorDerecha[1]);
  EXPECT_EQ(otra->Autor, "Tester");
  EXPECT_EQ(otra->FechaCreacion, 46300);
  EXPECT_EQ(otra->FechaActualizacion, Hoy());
}

TEST(StageSave, IdsAreRenumberedAndTheKillEventFollows) {
  test::JuegoDePrueba juego;
  SpriteEngine motor;
  auto mapa = test::Cargar(motor, juego.Fase("Basico"), true);
  ASSERT_EQ(mapa->Estado, kFaseCorrecta);
  ASSERT_TRUE(mapa->Guardar());
  // The boss (Id 9) first, then the ordinary enemies by their old Ids 2 and 4.
  const std::string eventos = juego.Leer("Mapas/Basico/eventos.pme");
  EXPECT_NE(eventos.find("500,0,520,200,1,0,0,0,1,1,"), std::string::npos);
  EXPECT_NE(eventos.find("300,0,330,280,2,-20,0,0,0,2,1,"), std::string::npos);
  EXPECT_NE(eventos.find("100,0,150,250,1,20,25,2,0,3,0,"), std::string::npos);
  EXPECT_NE(eventos.find("400,3,0,0,0,0,0,0,0,2,"), std::string::npos);  // still names the Id-2 enemy
}

TEST(StageSave, FilesAreWrittenAsTheFormatsSay) {
  test::JuegoDePrueba juego;
  SpriteEngine motor;
  auto mapa = test::Cargar(motor, juego.Fase("Basico"), true);
  ASSERT_EQ(mapa->Estado, kFaseCorrecta);
  mapa->Nombre.clear();
  mapa->Password = "  ";
  mapa->PasswordEnClaro = true;
  ASSERT_TRUE(mapa->Guardar());
  for (const char* fichero : {"mapa.pmg", "eventos.pme", "Config.ini", "Info.ini"}) {
    const std::string texto = juego.Leer(std::string("Mapas/Basico/") + fichero);
    for (std::size_t i = 0; i < texto.size(); ++i) {
      if (texto[i] == '\n') {
        ASSERT_GT(i, 0u);
        ASSERT_EQ(texto[i - 1], '\r') << fichero;
      }
    }
  }
  const std::string config = juego.Leer("Mapas/Basico/Config.ini");
  EXPECT_NE(config.find("MultX1=0,25\r\n"), std::string::npos);
  EXPECT_NE(config.find("MultX2=0,5\r\n"), std::string::npos);  // read with a dot, written with a comma
  EXPECT_NE(config.find("VersionEditor=15\r\n"), std::string::npos);
  EXPECT_NE(config.find("Password=\r\n"), std::string::npos);  // blanks only: no password
  const std::string info = juego.Leer("Mapas/Basico/Info.ini");
  EXPECT_NE(info.find("Nombre=Basico\r\n"), std::string::npos);  // an empty name takes the identifier
  EXPECT_EQ(juego.Leer("Mapas/Basico/mapa.pmg").rfind("15\r\nVespermoor\r\n", 0), 0u);
}

TEST(StageSave, APlainPasswordIsStoredAsItsDigest) {
  test::JuegoDePrueba juego;
  SpriteEngine motor;
  auto mapa = test::Cargar(motor, juego.Fase("Basico"), true);
  mapa->Password = "Abre";
  mapa->PasswordEnClaro = true;
  ASSERT_TRUE(mapa->Guardar());
  mapa.reset();
  SpriteEngine otroMotor;
  auto otra = test::Cargar(otroMotor, juego.Fase("Basico"), true);
  EXPECT_EQ(otra->Password, FormaGuardadaPassword("Abre"));
  EXPECT_FALSE(otra->PasswordEnClaro);
  // Saved again without the question: the stored form stays as it is.
  ASSERT_TRUE(otra->Guardar());
  EXPECT_NE(juego.Leer("Mapas/Basico/Config.ini").find("Password=" + FormaGuardadaPassword("Abre")), std::string::npos);
}

TEST(StageSave, TheGameNeverSaves) {
  test::JuegoDePrueba juego;
  SpriteEngine motor;
  auto mapa = test::Cargar(motor, juego.Fase("Basico"));
  const std::string antes = juego.Leer("Mapas/Basico/mapa.pmg");
  EXPECT_FALSE(mapa->Guardar());
  EXPECT_EQ(juego.Leer("Mapas/Basico/mapa.pmg"), antes);
}

}  // namespace
}  // namespace vm
