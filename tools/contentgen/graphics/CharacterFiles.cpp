// Personajes/Personaje1..8.ini and Armas/Arma1..3.ini: names, voices, probe points and hit boxes
// of the eight characters, the place of their whips and thrown weapons, and the timing of each
// whip's swing. The sheets themselves are built into the image list, so `Grafico` stays empty.
#include <filesystem>
#include <stdexcept>

#include "common/IniFile.h"
#include "graphics/CharacterGeometry.h"
#include "graphics/CharacterLooks.h"
#include "graphics/GraphicsParts.h"

namespace vm::contenido {

namespace {

using namespace figura;

void Guardar(const IniFile& ini) {
  if (!ini.UpdateFile()) throw std::runtime_error("cannot write " + ini.FileName());
}

// A thrown weapon leaves from the hand at the frame the arm is straight ahead (frame 4 of the
// throw); the projectile's picture is centred on the hand.
struct Lanzamiento {
  int Ancho, Alto;
};
constexpr Lanzamiento kLanzamientos[4] = {{16, 8}, {16, 16}, {16, 16}, {16, 16}};
constexpr int kFrameLanzar = 4;

}  // namespace

void EscribirPersonajes(const std::string& carpeta) {
  std::filesystem::create_directories(carpeta);
  const auto& personajes = Personajes();
  const auto& mano = kManoAtaque[kFrameLanzar];
  for (std::size_t n = 0; n < personajes.size(); ++n) {
    const Aspecto& a = personajes[n];
    const std::string ruta = carpeta + "Personaje" + std::to_string(n + 1) + ".ini";
    std::filesystem::remove(ruta);  // a file of an earlier run would keep its order and keys
    IniFile ini(ruta);
    ini.WriteString("Datos", "Nombre", a.Nombre);
    ini.WriteString("Datos", "Grafico", "");
    ini.WriteInteger("Datos", "SeparadorSprite", 0);

    ini.WriteInteger("Colisiones", "ColCI", kColCI);
    ini.WriteInteger("Colisiones", "ColI", kColI);
    ini.WriteInteger("Colisiones", "ColSI", kColSI);
    ini.WriteInteger("Colisiones", "ColCD", kColCD);
    ini.WriteInteger("Colisiones", "ColD", kColD);
    ini.WriteInteger("Colisiones", "ColSD", kColSD);
    ini.WriteInteger("Colisiones", "ColC", kColC);
    ini.WriteInteger("Colisiones", "ColZ", kColZ);
    ini.WriteInteger("Colisiones", "ColP", 16);
    ini.WriteInteger("Colisiones", "ColR", 35);
    ini.WriteInteger("Colisiones", "ColA", kColA);
    ini.WriteInteger("Colisiones", "ColB", kColB);
    // The hit box: the body without the hat or hair tips, lower while crouching.
    ini.WriteInteger("Colisiones", "MarcoSuperiorPie", 5);
    ini.WriteInteger("Colisiones", "MarcoSuperiorArr", 16);
    ini.WriteInteger("Colisiones", "MarcoDerecha", a.MargenLateral);
    ini.WriteInteger("Colisiones", "MarcoInferior", 1);
    ini.WriteInteger("Colisiones", "MarcoIzquierda", a.MargenLateral);

    const std::string voz = "J" + std::to_string(a.Voz);
    for (int i = 1; i <= 3; ++i) {
      ini.WriteString("Sonidos", "Ataque" + std::to_string(i), voz + "Ataque" + std::to_string(i));
    }
    for (int i = 1; i <= 3; ++i) {
      ini.WriteString("Sonidos", "Danyo" + std::to_string(i), voz + "Danyo" + std::to_string(i));
    }

    for (int k = 1; k <= 3; ++k) {
      const std::string s = "Arma" + std::to_string(k);
      ini.WriteInteger(s, "Tipo", k);
      ini.WriteInteger(s, "XDer", kArmaXDer);
      ini.WriteInteger(s, "XIzq", kArmaXIzq);
      ini.WriteInteger(s, "YPie", kArmaYPie);
      ini.WriteInteger(s, "YArr", kArmaYArr);
      ini.WriteInteger(s, "XDerArr", kArmaXDer);
      ini.WriteInteger(s, "XIzqArr", kArmaXIzq);
      ini.WriteString(s, "Sonido", "Arma" + std::to_string(k));
    }
    for (int k = 1; k <= 4; ++k) {
      const std::string s = "SubArma" + std::to_string(k);
      const Lanzamiento& l = kLanzamientos[k - 1];
      const int xDer = static_cast<int>(mano.X) - l.Ancho / 2;
      const int xIzq = (kAncho - 1 - static_cast<int>(mano.X)) - l.Ancho / 2;
      const int yPie = static_cast<int>(mano.Y) - l.Alto / 2;
      ini.WriteInteger(s, "LanzarEnFrame", kFrameLanzar);
      ini.WriteInteger(s, "XDer", xDer);
      ini.WriteInteger(s, "XIzq", xIzq);
      ini.WriteInteger(s, "YPie", yPie);
      ini.WriteInteger(s, "YArr", yPie + kBajadaAgachado);
      ini.WriteString(s, "Sonido", "SubArma" + std::to_string(k));
    }
    Guardar(ini);
  }
}

void EscribirArmas(const std::string& carpeta) {
  std::filesystem::create_directories(carpeta);
  // End times of the seven swing frames: the heavier chains wind up longer and hold the lash.
  constexpr int kTiempos[3][7] = {
      {50, 100, 150, 200, 250, 300, 350},
      {50, 100, 140, 180, 240, 300, 340},
      {60, 110, 150, 190, 260, 330, 380},
  };
  for (int n = 1; n <= 3; ++n) {
    const std::string ruta = carpeta + "Arma" + std::to_string(n) + ".ini";
    std::filesystem::remove(ruta);
    IniFile ini(ruta);
    ini.WriteString("Datos", "Grafico", "");
    ini.WriteInteger("Datos", "FramesH", 7);
    ini.WriteInteger("Datos", "FramesV", 2);
    ini.WriteInteger("Datos", "SeparadorSprite", 0);
    for (int i = 0; i < 7; ++i)
      ini.WriteInteger("TiempoDisparo", "Frame" + std::to_string(i), kTiempos[n - 1][i]);
    Guardar(ini);
  }
}

}  // namespace vm::contenido
