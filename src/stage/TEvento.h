// One line of a stage's event file: an enemy entry (Tipo 0), which creates enemies while a player
// is inside its area, or a stage event (Tipo 1 and above), which acts while the view is inside it.
#pragma once

#include <cstdint>
#include <string>

namespace vm {

class TSpriteEvento;

struct TEvento {
  // The 24 stored fields, in file order.
  std::int32_t PosXIni = 0;
  std::int16_t Tipo = 0;
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int16_t Numero = 0;
  std::int16_t Velocidad = 0;
  std::int16_t Disparo = 0;
  std::int16_t Capsula = 0;
  bool FinNivel = false;
  std::int32_t Id = 0;
  std::int32_t Grupo = 0;
  std::int32_t PosXFin = 0;
  std::int32_t Cada = 0;
  std::int32_t VariacionX = 0;
  std::int32_t VariacionY = 0;
  std::string Variante = "A";
  std::string Clase = "N";
  std::int32_t Z = 7;
  std::int32_t Extra = 0;
  std::int32_t Param1 = 0;
  std::int32_t Param2 = 0;
  std::int32_t PosYIni = 0;
  std::int32_t PosYFin = 480;
  std::int32_t Cantidad = 1;

  // Not stored: the enemy's image name (Enemy<NN><V>, Boss_<NN><V>, Base_<NN><V>) and, in the
  // editor, the sprite that shows the entry (the stage kills it with the entry).
  std::string NombreImagen;
  TSpriteEvento* Sprite = nullptr;

  // Run-time state of the game's enemy creation and stage events.
  bool Activada = false;       // a player is inside the area in this tick
  std::int32_t Creados = 0;    // enemies created since a player entered
  bool EnSerie = false;        // a series of creations is running
  double ProximaCreacion = 0;  // ms until the next creation of the series
  double Espera = 0;           // ms of cool-down before the entry may fire again
  bool Vivo = false;           // the enemy created from the entry is alive
  std::int32_t Objetivo = 0;   // number of the player the enemy aims at
  bool Cumplido = false;       // a timed scroll stop has run out

  bool EsEnemigo() const { return Tipo == 0; }
};

}  // namespace vm
