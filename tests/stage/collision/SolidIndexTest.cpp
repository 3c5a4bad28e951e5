/*
 * Checks that the grid index of solid map objects, and TMapa::SolidoEn built on it, answer every
 * point query exactly as SolidAtLinear does by walking the lists. Imagenes makes random keyed
 * pictures, Preparar scatters objects using them, and Comparar asks both sides on random points
 * for each kind combination, then returns how many answers were solid so a test can tell the
 * sample was neither all empty nor all solid. The first test drives SolidIndex directly, including
 * degenerate objects and Vigente. The rest go through a Mundo, a TMapa standing on a temporary
 * stage folder, and move the view with SpriteEngine::Mover between queries.
 */
#include "stage/SolidIndex.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "TestDrawings.h"
#include "platform/SpriteEngine.h"
#include "stage/TMapa.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

// Pictures of many frame sizes, layouts and densities; every seventh is drawn without key colour.
std::vector<std::unique_ptr<Image>> Imagenes(std::mt19937& azar, int cuantas) {
  std::vector<std::unique_ptr<Image>> imagenes;
  for (int i = 0; i < cuantas; ++i) {
    // Each frame is 6 to 40 pixels wide and tall.
    const int ancho = 6 + static_cast<int>(azar() % 35), alto = 6 + static_cast<int>(azar() % 35);
    const int framesH = 1 + static_cast<int>(azar() % 3);
    const int framesV = 1 + static_cast<int>(azar() % 2);
    // The separator is 0 or 1 pixel, used both after each frame across and after each frame down.
    const int salto = static_cast<int>(azar() % 2);
    // Density falls between 0.2 and 0.8, so every picture has both solid and key pixels to hit.
    const double densidad = 0.2 + 0.6 * std::uniform_real_distribution<>(0, 1)(azar);
    // For example, 3 frames of width 10 with a 1-pixel separator give 33 columns.
    const int columnas = framesH * (ancho + salto);
    const int filasTotales = framesV * (alto + salto);
    std::vector<std::string> filas(filasTotales, std::string(columnas, '.'));
    for (auto& fila : filas) {
      for (char& c : fila) c = std::uniform_real_distribution<>(0, 1)(azar) < densidad ? '#' : '.';
    }
    // Forces the bottom-left pixel of the first frame to '.', which is where Dibujar picks the
    // key, so the key is always the '.' colour and never one of the opaque ones.
    filas[alto - 1][0] = '.';
    auto imagen = std::make_unique<Image>();
    test::Dibujar(*imagen, filas, ancho, alto, salto);
    // With 12 pictures this is indices 3 and 10, and with 10 pictures only index 3.
    if (i % 7 == 3) imagen->SetTransparent(false);
    imagenes.push_back(std::move(imagen));
  }
  return imagenes;
}

// A map object of random picture, cells, frame and angle somewhere on a 3000 x 800 stage; whole
// pixel positions half the time, so that queries land on edges.
void Preparar(TObjetoMapa& o, std::mt19937& azar,
              const std::vector<std::unique_ptr<Image>>& imagenes) {
  std::uniform_real_distribution<> real(0, 1);
  o.SetImage(imagenes[azar() % imagenes.size()].get());
  o.Columnas = 1 + static_cast<int>(azar() % 4);
  o.Filas = 1 + static_cast<int>(azar() % 3);
  // Size is a whole number of frames: 3 columns of a 20-wide frame give Width 60.
  o.Width = o.Columnas * o.GetImage()->PatternWidth();
  o.Height = o.Filas * o.GetImage()->PatternHeight();
  o.XMundo = 3000 * real(azar);
  o.YMundo = 800 * real(azar);
  if (azar() % 2) {
    // Flooring both coordinates puts the object's edges on whole pixels, which the whole and half
    // pixel queries in Comparar then probe.
    o.XMundo = std::floor(o.XMundo);
    o.YMundo = std::floor(o.YMundo);
  }
  // Starts the animation at a random point within AnimCount.
  o.AnimPos = o.AnimCount * real(azar);
  // A quarter of the objects also animate, looped, at 0.003.
  if (azar() % 4 == 0) {
    o.AnimSpeed = 0.003;
    o.AnimLooped = true;
  }
  // An eighth get a nonzero Angle from 1 to 255.
  if (azar() % 8 == 0) o.Angle = 1 + static_cast<int>(azar() % 255);
}

// Asks both ways on random points over the stage and around it, for every choice of kinds; whole
// and half pixels as often as other positions. Returns how many answers were solid.
int Comparar(const std::function<bool(double, double, bool, bool)>& indexado,
             const std::function<bool(double, double, bool, bool)>& lineal, std::mt19937& azar,
             int puntos, const std::string& donde) {
  // Points reach 300 past each side of the 3000-wide stage, 100 above it and 200 below, so objects
  // sticking out of it and empty space are both asked.
  std::uniform_real_distribution<> rx(-300, 3300), ry(-100, 1000);
  int solidos = 0, distintos = 0;
  for (int i = 0; i < puntos; ++i) {
    double x = rx(azar), y = ry(azar);
    // A third of the points are whole pixels, a third are pixel centres and the rest are
    // arbitrary.
    if (i % 3 == 1) x = std::floor(x), y = std::floor(y);
    if (i % 3 == 2) x = std::floor(x) + 0.5, y = std::floor(y) + 0.5;
    for (const auto& [conColision, conPlataformas] :
         {std::pair{true, false}, {false, true}, {true, true}}) {
      const bool esperado = lineal(x, y, conColision, conPlataformas);
      // Counts over all three combinations, so the most it can reach is 3 × puntos.
      solidos += esperado;
      // Every mismatch is counted, but only the first five are printed.
      if (indexado(x, y, conColision, conPlataformas) != esperado && ++distintos <= 5) {
        ADD_FAILURE() << donde << ": (" << x << ", " << y << ") " << conColision << conPlataformas
                      << " walk says " << esperado;
      }
    }
  }
  EXPECT_EQ(distintos, 0) << donde;
  return solidos;
}

TEST(SolidIndex, AnswersAsTheWalkOnLooseObjects) {
  // A fixed seed makes every run draw the same objects and points.
  std::mt19937 azar(20240611);
  const auto imagenes = Imagenes(azar, 12);
  SpriteEngine motor;
  std::vector<TObjetoMapa*> colision, plataforma, escalera;
  std::vector<TObjetoMapa*>* listas[] = {&colision, &plataforma, &escalera};
  for (int i = 0; i < 500; ++i) {
    auto& o = motor.Crear<TObjetoMapa>(nullptr);
    Preparar(o, azar, imagenes);
    // Half of them have not yet been placed where their world position says.
    if (i % 2) o.ActualizarPantalla();
    // Each object goes into one of the three lists at random.
    listas[azar() % 3]->push_back(&o);
  }
  // A floor too long for the grid, an object beyond any sensible stage, and sizes that hold
  // no point.
  auto& suelo = motor.Crear<TObjetoMapa>(nullptr);
  Preparar(suelo, azar, imagenes);
  suelo.Columnas = 3000;
  // 3000 frames of at least 6 pixels span 18000 pixels or more from -500, far beyond the 3000-wide
  // stage.
  suelo.Width = 3000 * suelo.GetImage()->PatternWidth();
  suelo.XMundo = suelo.X = -500;
  plataforma.push_back(&suelo);
  auto& lejano = motor.Crear<TObjetoMapa>(nullptr);
  Preparar(lejano, azar, imagenes);
  // At 1e16 doubles are 2 apart, so the query at 1e16 + 0.5 rounds back to 1e16 itself.
  lejano.X = lejano.XMundo = 1e16;
  lejano.Y = lejano.YMundo = 0;
  colision.push_back(&lejano);
  auto& plano = motor.Crear<TObjetoMapa>(nullptr);
  Preparar(plano, azar, imagenes);
  // Height 0 covers no point.
  plano.Height = 0;
  colision.push_back(&plano);
  // A null entry the index and the walk must both pass over.
  colision.push_back(nullptr);

  const SolidLists solidas{&colision, &plataforma, &escalera};
  // Built once from the lists. Every later query, including those after Mover, uses this same
  // index.
  const SolidIndex indice(solidas);
  // Each pass runs with collision method 0 and then method 4.
  for (const int tipo : {0, 4}) {
    auto indexado = [&](double x, double y, bool c, bool p) {
      return indice.SolidoEn(x, y, c, p, tipo);
    };
    auto lineal = [&](double x, double y, bool c, bool p) {
      return SolidAtLinear(solidas, x, y, c, p, tipo);
    };
    const int puntos = 6000;
    const int solidos = Comparar(indexado, lineal, azar, puntos, "tipo " + std::to_string(tipo));
    // With 6000 points there are 18000 answers, so more than 360 must be solid and fewer than
    // 17640.
    EXPECT_GT(solidos, puntos * 3 / 50) << "too few solid points to tell anything";
    EXPECT_LT(solidos, puntos * 3 * 49 / 50) << "too few empty points to tell anything";
    for (const double dx : {0.0, 0.5, 3.0}) {
      EXPECT_EQ(indexado(1e16 + dx, 2, true, false), lineal(1e16 + dx, 2, true, false)) << dx;
    }
  }

  // Moving every object to its place keeps the same index right.
  motor.Mover(40);
  // Vigente compares the index against the lists it was built from. Moving objects leaves the
  // lists unchanged, so it stays true.
  EXPECT_TRUE(indice.Vigente(solidas));
  auto indexado = [&](double x, double y, bool c, bool p) {
    return indice.SolidoEn(x, y, c, p, 0);
  };
  auto lineal = [&](double x, double y, bool c, bool p) {
    return SolidAtLinear(solidas, x, y, c, p, 0);
  };
  Comparar(indexado, lineal, azar, 6000, "after the objects took their places");

  // The same object is pushed a second time. Only the list's length changes, and that alone must
  // make the index stale.
  plataforma.push_back(&suelo);
  EXPECT_FALSE(indice.Vigente(solidas)) << "a longer list needs a new index";
}

// An empty stage folder: just enough for TMapa to stand up.
class FaseTemporal {
 public:
  FaseTemporal() {
    std::string plantilla = (fs::temp_directory_path() / "vm-solidos-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, and the changed path becomes the root.
    if (mkdtemp(plantilla.data())) raiz_ = plantilla;
    fs::create_directories(raiz_ / "Solidos");
    // A minimal Config.ini with CRLF line ends, written so TMapa can load the folder.
    std::ofstream(raiz_ / "Solidos" / "Config.ini") << "[Configuracion]\r\nVersionEditor=15\r\n";
  }
  ~FaseTemporal() {
    std::error_code error;
    // Uses the error_code overload, so a failed removal does not throw from the destructor.
    fs::remove_all(raiz_, error);
  }
  std::string Carpeta() const { return (raiz_ / "Solidos").string(); }

 private:
  fs::path raiz_;
};

// Members initialise in declaration order: fase and motor must come before mapa, whose constructor
// takes both.
struct Mundo {
  FaseTemporal fase;
  SpriteEngine motor;
  TMapa mapa{motor, kVespermoorKind, false, true, fase.Carpeta()};
  Image solida;

  Mundo() {
    // A 16 × 16 all-'#' picture drawn without key colour, so every pixel of it is solid.
    test::Dibujar(solida, std::vector<std::string>(16, std::string(16, '#')));
    solida.SetTransparent(false);
    // Planes scrolling both ways (1, 3, 4), across only (2) and up and down only (5).
    mapa.MultX = {0, 0.25, 0.5, 0.75, 1, 0};
    mapa.MultY = {0, 0.1, 0, 0.5, 1, 0.75};
  }
  // Places the object on screen, appends it to its kind's list and calls ObjetosCambiados, so the
  // stage knows to rebuild its index.
  TObjetoMapa& Objeto(int tipo, double x, double y, int plano = 0, const Image* imagen = nullptr) {
    auto& o = motor.Crear<TObjetoMapa>(&mapa);
    o.SetImage(imagen ? imagen : &solida);
    o.Tipo = static_cast<std::int16_t>(tipo);
    o.Plano = static_cast<std::int16_t>(plano);
    o.XMundo = x;
    o.YMundo = y;
    o.ActualizarPantalla();
    mapa.ListaDeTipo(tipo).push_back(&o);
    mapa.ObjetosCambiados();
    return o;
  }
  int Comparar(std::mt19937& azar, int puntos, const std::string& donde) {
    return vm::Comparar(
        [&](double x, double y, bool c, bool p) { return mapa.SolidoEn(x, y, c, p); },
        [&](double x, double y, bool c, bool p) { return SolidAtLinear(mapa, x, y, c, p); }, azar,
        puntos, donde);
  }
};

TEST(SolidoEn, AnswersAsTheWalkWhileTheViewMoves) {
  std::mt19937 azar(77);
  Mundo m;
  const auto imagenes = Imagenes(azar, 10);
  // Collision appears twice, making it twice as likely as each other kind.
  const int tipos[] = {kObjetoColision, kObjetoColision, kObjetoPlataforma, kObjetoEscalera,
                       kObjetoFondo,    kObjetoMuerte,   kObjetoMuro};
  for (int i = 0; i < 400; ++i) {
    auto& o = m.motor.Crear<TObjetoMapa>(&m.mapa);
    Preparar(o, azar, imagenes);
    o.Tipo = static_cast<std::int16_t>(tipos[azar() % std::size(tipos)]);
    // Every fifth object goes on a scrolling plane from 1 to 5, and the rest stay on plane 0.
    o.Plano = static_cast<std::int16_t>(i % 5 == 0 ? 1 + azar() % 5 : 0);
    m.mapa.ListaDeTipo(o.Tipo).push_back(&o);
  }
  // The objects were pushed straight into the lists, so the stage is told once at the end.
  m.mapa.ObjetosCambiados();

  // First asked before any object took its place on screen.
  m.Comparar(azar, 2500, "before the first move");
  struct Vista {
    double x, y;
  };
  // Each view is asked first with the objects still at the old view's places, then again after
  // Mover has placed them.
  for (const Vista v : {Vista{-350, -40}, Vista{-1200.5, 17.25}, Vista{-2999, -300}, Vista{0, 0}}) {
    m.motor.X = v.x;
    m.motor.Y = v.y;
    m.Comparar(azar, 1500, "view moved, objects not yet");
    m.motor.Mover(16);
    m.Comparar(azar, 1500, "objects moved with the view");
  }
}

TEST(SolidoEn, PlatformOnAScrollingPlaneIsFoundWhereTheViewPutIt) {
  Mundo m;
  m.Objeto(kObjetoPlataforma, 1000, 200, 4);  // MultX 1, MultY 1
  m.Objeto(kObjetoColision, 1000, 400);       // plane 0 stays
  EXPECT_TRUE(m.mapa.SolidoEn(1005, 205, false, true));
  m.motor.X = -500;
  m.motor.Y = 30;
  // Plane 4 moves one to one with the view, so the platform at (1000, 200) shifts by (+500, −30)
  // to (1500, 170) and the probe moves from (1005, 205) to (1505, 175).
  m.motor.Mover(16);
  EXPECT_FALSE(m.mapa.SolidoEn(1005, 205, false, true));
  EXPECT_TRUE(m.mapa.SolidoEn(1505, 175, false, true));
  EXPECT_TRUE(m.mapa.SolidoEn(1005, 405, true, false));
}

TEST(SolidoEn, ChangesToTheListsAndPlanesReachTheAnswer) {
  Mundo m;
  auto& a = m.Objeto(kObjetoColision, 100, 100);
  EXPECT_TRUE(m.mapa.SolidoEn(105, 105, true, false));
  EXPECT_FALSE(m.mapa.SolidoEn(305, 105, true, false));

  m.Objeto(kObjetoColision, 300, 100);
  EXPECT_TRUE(m.mapa.SolidoEn(305, 105, true, false)) << "an added object";

  // The object is removed from the engine only by RemoveDead. The answer must then drop it without
  // ObjetosCambiados being called.
  a.MarkDead();
  m.motor.RemoveDead();
  EXPECT_FALSE(m.mapa.SolidoEn(105, 105, true, false)) << "a destroyed object";

  // Plane 0 starts scrolling: the object follows the view although nobody said the lists changed.
  m.mapa.MultX[0] = 1;
  m.motor.X = -50;
  m.motor.Mover(16);
  EXPECT_FALSE(m.mapa.SolidoEn(305, 105, true, false));
  EXPECT_TRUE(m.mapa.SolidoEn(355, 105, true, false));

  // Pushed without telling the stage: the list grew, so the index is built again.
  auto& c = m.motor.Crear<TObjetoMapa>(&m.mapa);
  c.SetImage(&m.solida);
  c.X = c.XMundo = 600;
  c.Y = c.YMundo = 100;
  // Pushed without ObjetosCambiados. SolidoEn must still find c, since the longer list forces a
  // new index.
  m.mapa.ObjetosColision.push_back(&c);
  EXPECT_TRUE(m.mapa.SolidoEn(605, 105, true, false));
}

TEST(SolidoEn, KindsAndThePixelMethod) {
  Mundo m;
  Image conClave;
  std::vector<std::string> filas(16, std::string(16, '#'));
  // The key ends up at pixel (0, 15). The probe at (5, 5) hits '#', so the object at 600 is solid
  // there under method 0.
  filas[15][0] = '.';
  test::Dibujar(conClave, filas);
  m.Objeto(kObjetoColision, 0, 0);
  m.Objeto(kObjetoPlataforma, 100, 0);
  m.Objeto(kObjetoEscalera, 200, 0);
  m.Objeto(kObjetoMuerte, 300, 0);
  m.Objeto(kObjetoFondo, 400, 0);
  m.Objeto(kObjetoMuro, 500, 0);
  m.Objeto(kObjetoColision, 600, 0, 0, &conClave);
  struct Caso {
    double x;
    bool conColision, conPlataformas, esperado;
    int tipoColision;
  };
  // Collision objects count only with conColision, and platforms and ladders only with
  // conPlataformas. Death, background and wall objects are never solid. The keyed object at 605 is
  // solid under method 0 but not under method 4, while the unkeyed one at 5 is solid under both.
  const Caso casos[] = {
      {5, true, false, true, 0},   {5, false, true, false, 0},  {105, true, false, false, 0},
      {105, false, true, true, 0}, {205, false, true, true, 0}, {205, true, false, false, 0},
      {305, true, true, false, 0}, {405, true, true, false, 0}, {505, true, true, false, 0},
      {5, false, false, false, 0}, {605, true, false, true, 0}, {605, true, false, false, 4},
      {5, true, false, true, 4},  // drawn without key colour: solid whatever the method
  };
  for (const Caso& c : casos) {
    m.mapa.TipoColision = c.tipoColision;
    EXPECT_EQ(m.mapa.SolidoEn(c.x, 5, c.conColision, c.conPlataformas), c.esperado)
        << c.x << " " << c.conColision << c.conPlataformas << " method " << c.tipoColision;
  }
}

}  // namespace
}  // namespace vm
