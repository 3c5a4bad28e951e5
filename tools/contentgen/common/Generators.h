// The parts of the demo content, each written into the game folder by its own module. They run
// in this order; later ones may read what earlier ones wrote (the stages use the enemy table).
#pragma once

#include <string>

namespace vm::contenido {

struct Contexto {
  std::string Juego;  // the game folder, ending in '/'
};

void GenerarGraficosJuego(const Contexto& c);  // Graficos/graficos.dxg, Logo.bmp, Personajes, Armas
void GenerarEnemigos(const Contexto& c);       // Enemigos/enemigos.dxg, Enemigos.ini, help texts
void GenerarSonidos(const Contexto& c);        // Sonidos/Sonidos.ini and its WAVs
void GenerarMusicas(const Contexto& c);        // Musica/*.mp3 and the stage musics
void GenerarPresentacion(const Contexto& c);   // Skins, Lenguajes, Paises, Fonts
void GenerarFases(const Contexto& c);          // Mapas/<stage>/ (needs the enemies and musics)

// The desktop icons of the game and the editor, outside the game folder: hicolor/<n>x<n>/apps/.
void GenerarIconos(const std::string& carpeta);

}  // namespace vm::contenido
