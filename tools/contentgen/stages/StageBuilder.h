// Writes one stage folder the way the editor saves it: pictures into Graficos with their
// Graficos.ini sections, the configuration, then the object map, events and description through
// the stage model's own save, which also stores the integrity digest. Ends with a preview.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/Generators.h"
#include "common/PixelArt.h"
#include "stage/TMapa.h"

namespace vm::contenido {

struct ObjetoFase {
  int X, Y, Columnas, Filas, Z;
  std::string Imagen;
  int Tipo;
  int VelocidadAnim = 0;
  int Plano = 0;
  int Alpha = 255;
  int TipoDraw = 0;
};

class StageBuilder {
 public:
  StageBuilder(const Contexto& contexto, std::string id);

  // A picture of Graficos cut into framesH x framesV frames; `tipo`, `velocidad`: the presets the
  // editor offers for new objects made from it.
  void Grafico(const std::string& nombre, const Lienzo& dibujo, int framesH = 1, int framesV = 1,
               bool transparente = true, int tipo = 0, int velocidad = 200);
  void Objeto(const ObjetoFase& objeto) { objetos_.push_back(objeto); }
  // An enemy entry; returns it so that the caller can set the rarer fields.
  TEvento& Enemigo(const std::string& clase, int numero, int x, int y, int posXIni, int posXFin,
                   int id);
  TEvento& Evento(int tipo, int posXIni, int posXFin, int valor);
  // Copies a music of the game's Musica folder into the stage and takes slot n.
  void Musica(int n, const std::string& fichero, int volumen = 80, bool bucle = true);
  void Fondo(int n, const TInfoFondo& fondo) { fondos_.push_back({n, fondo}); }
  // A value of the stage's own enemy table, over the shared one for this stage only: `seccion`
  // is a class and variant ("Boss_03A").
  void AjusteEnemigo(const std::string& seccion, const std::string& clave, int valor) {
    ajustesEnemigos_.push_back({seccion, clave, valor});
  }

  // Everything else of the stage's configuration and description.
  std::string Nombre, Autor = "Vespermoor team", Observaciones;
  int Nivel = 1, Version = 1, Tiempo = 300;
  std::int32_t FechaCreacion = 46300;  // fixed, so that the files never change between builds
  std::array<double, 6> MultX{0, 0.25, 0.5, 0.75, 1, 1.25};
  std::array<double, 6> MultY{0, 0, 0, 0, 0, 0};
  std::array<std::array<int, 3>, 9> Jugadores{};  // x, y (feet), facing right; 1..8

  // Writes the stage; throws when the stage model does not load what was written.
  void Escribir();

 private:
  const Contexto& contexto_;
  std::string id_;
  std::string carpeta_;
  std::string graficosIni_;
  std::vector<ObjetoFase> objetos_;
  std::vector<TEvento> enemigos_, eventos_;
  std::vector<std::pair<int, TInfoFondo>> fondos_;
  std::vector<std::pair<int, TInfoMusica>> musicas_;
  struct AjusteTabla {
    std::string Seccion, Clave;
    int Valor;
  };
  std::vector<AjusteTabla> ajustesEnemigos_;
};

}  // namespace vm::contenido
