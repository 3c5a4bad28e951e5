// The enemy part of the demo content: Enemigos/enemigos.dxg, Enemigos.ini and english.ini.
#include <filesystem>
#include <stdexcept>

#include "common/Generators.h"
#include "enemies/EnemyTable.h"
#include "platform/ImageList.h"

namespace vm::contenido {

// Sheets are added family by family, so enemigos.dxg holds them in this order.
void GenerarEnemigos(const Contexto& c) {
  enemigos::Catalogo catalogo;
  enemigos::Criaturas(catalogo);
  enemigos::Proyectiles(catalogo);
  enemigos::Jefes(catalogo);
  enemigos::Artefactos(catalogo);
  enemigos::Lasers(catalogo);

  // The trailing '/' is what EscribirTablas expects of its folder.
  const std::string carpeta = c.Juego + "Enemigos/";
  std::filesystem::create_directories(carpeta);
  ImageList lista;
  // Each sheet becomes one named image, cut into frames of its own size.
  for (const enemigos::Hoja& hoja : catalogo.Hojas) {
    hoja.Imagen.AImagen(lista.Add(hoja.Nombre), hoja.AnchoFrame, hoja.AltoFrame);
  }
  // The images are written before the tables, so a failure here leaves no new tables.
  if (!lista.SaveToFile(carpeta + "enemigos.dxg"))
    throw std::runtime_error("cannot write enemigos.dxg");
  enemigos::EscribirTablas(catalogo, carpeta);
}

}  // namespace vm::contenido
