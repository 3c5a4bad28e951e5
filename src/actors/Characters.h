// The eight characters (one per player number) and the weapon types they swing: probe offsets,
// hit-box margins, sounds, three weapon slots and four sub-weapon slots, read from
// `Personajes/PersonajeN.ini` and `Armas/ArmaT.ini`. Loading also puts the sheets it finds into
// the game's image list ("JugadorN", "ArmaT"). Every key has a default, and a bad item keeps its
// own default without touching the others.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace vm {

class ImageList;

struct TDatosJugadorArmas {
  std::int16_t Tipo = 1;
  std::int16_t XDer = -6;
  std::int16_t XIzq = -48;
  std::int16_t YPie = 6;
  std::int16_t YArr = 22;
  std::int16_t XDerArr = -6;
  std::int16_t XIzqArr = -48;
  std::string Sonido = "Arma1";
};

struct TDatosJugadorSubArmas {
  std::int16_t LanzarEnFrame = 5;
  std::int16_t XDer = 17;
  std::int16_t XIzq = 17;
  std::int16_t YPie = 18;
  std::int16_t YArr = 32;
  std::string Sonido = "SubArma1";
};

struct TDatosJugadores {
  TDatosJugadores();

  std::string Nombre = "Brannoc";
  std::string Grafico;
  std::int16_t ColCI = 20, ColI = 17, ColSI = 10, ColCD = 30, ColD = 33, ColSD = 40, ColC = 25,
               ColZ = 8, ColP = 16, ColMedio = 25, ColR = 35, ColA = 45, ColB = 51;
  std::array<std::string, 4> SonidosAtaque;       // 1..3
  std::array<std::string, 4> SonidosDanyo;        // 1..3
  std::array<TDatosJugadorArmas, 4> Armas;        // 1..3
  std::array<TDatosJugadorSubArmas, 5> SubArmas;  // 1..4
  std::int16_t MarcoSuperiorPie = 0, MarcoSuperiorArr = 0, MarcoDerecha = 0, MarcoInferior = 0,
               MarcoIzquierda = 0;
};

struct TDatosArmas {
  std::string Grafico;
  std::array<std::int16_t, 7> Frame = {50, 100, 150, 200, 250, 300, 350};
};

class Characters {
 public:
  static constexpr int kMaxWeaponType = 99;

  // Reads the eight characters and their weapons below `programFolder`, adjusting `images`;
  // the tables start again from their defaults. True when every item was read; an item that
  // fails (a sheet that cannot be read or leaves no frame, a missing image entry, a weapon type
  // outside 1..99) keeps its default and is reported through `log` (a line starting "ERROR"),
  // and the rest are read as usual. `Grafico` keeps the name the file gives either way.
  bool Load(const std::string& programFolder, ImageList& images,
            const std::function<void(const std::string&)>& log = {});

  // Character of player number 1..8 (any other number reads character 1).
  const TDatosJugadores& Jugador(int numero) const;
  // Weapon type 1..99 (any other type reads type 1).
  const TDatosArmas& Arma(int type) const;

  std::array<TDatosJugadores, 9> Jugadores;           // 1..8
  std::array<TDatosArmas, kMaxWeaponType + 1> Armas;  // 1..99
};

}  // namespace vm
