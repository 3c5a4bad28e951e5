// The game's own pictures and the files that describe its characters and weapons:
// Graficos/graficos.dxg, Graficos/Logo.bmp, Personajes/*.ini and Armas/*.ini.
#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "common/Generators.h"
#include "graphics/GraphicsParts.h"

namespace vm::contenido {

// The entry is added to the list before it is filled, and the returned reference points into the
// list.
Image& AnyadirImagen(ImageList& lista, const std::string& nombre, const Lienzo& lienzo, int fw,
                     int fh) {
  Image& imagen = lista.Add(nombre);
  lienzo.AImagen(imagen, fw, fh);
  return imagen;
}

// Every frame is taken to be the size of the first. For example, 8 frames at 3 per row give 3
// columns and 3 rows, with the last row holding two frames.
Lienzo Tira(const std::vector<Lienzo>& cuadros, int porFila) {
  // An empty input gives a 1 x 1 canvas rather than a zero-sized one.
  if (cuadros.empty()) return Lienzo(1, 1);
  const int w = cuadros[0].Ancho(), h = cuadros[0].Alto();
  const int n = static_cast<int>(cuadros.size());
  const int columnas = std::min(n, porFila), filas = (n + porFila - 1) / porFila;
  Lienzo r(w * columnas, h * filas);
  for (int i = 0; i < n; ++i)
    r.Pegar(cuadros[static_cast<std::size_t>(i)], (i % porFila) * w, (i / porFila) * h, true);
  return r;
}

// The images go into the list in the order they are added. A failed write throws, so nothing after
// it is written.
void GenerarGraficosJuego(const Contexto& c) {
  const std::string graficos = c.Juego + "Graficos/";
  std::filesystem::create_directories(graficos);
  ImageList lista;
  AnyadirJugadores(lista);
  AnyadirArmas(lista);
  AnyadirMarcadores(lista);
  AnyadirObjetos(lista);
  AnyadirSubArmas(lista);
  AnyadirExplosiones(lista);
  AnyadirFuente(lista);
  AnyadirPreviewDefecto(lista);
  if (!lista.SaveToFile(graficos + "graficos.dxg")) {
    throw std::runtime_error("cannot write " + graficos + "graficos.dxg");
  }
  if (!DibujarLogo().GuardarBmp(graficos + "Logo.bmp")) {
    throw std::runtime_error("cannot write " + graficos + "Logo.bmp");
  }
  EscribirPersonajes(c.Juego + "Personajes/");
  EscribirArmas(c.Juego + "Armas/");
}

}  // namespace vm::contenido
