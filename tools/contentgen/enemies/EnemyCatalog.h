// What the enemy module writes: the pictures of enemigos.dxg and the sections of Enemigos.ini,
// filled family by family (ordinary creatures, projectiles, bosses, bases, lasers).
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "enemies/EnemyArt.h"

namespace vm::contenido::enemigos {

// One section of the shared enemy table, its keys in the order they are written.
struct Seccion {
  std::string Nombre;
  std::vector<std::pair<std::string, std::string>> Claves;

  void Entero(const std::string& clave, int valor) {
    Claves.emplace_back(clave, std::to_string(valor));
  }
  void Texto(const std::string& clave, const std::string& valor) {
    Claves.emplace_back(clave, valor);
  }
  // FramesH, FramesV and SeparadorSprite of a sheet, each key named prefijo + key + sufijo.
  void Marco(const Hoja& hoja, const std::string& prefijo = "", const std::string& sufijo = "") {
    Entero(prefijo + "FramesH" + sufijo, hoja.FramesH);
    Entero(prefijo + "FramesV" + sufijo, hoja.FramesV);
    Entero(prefijo + "SeparadorSprite" + sufijo, 0);
  }
  void Colision(int x1, int y1, int x2, int y2) {
    Entero("ColisionX1", x1);
    Entero("ColisionY1", y1);
    Entero("ColisionX2", x2);
    Entero("ColisionY2", y2);
  }
};

struct Catalogo {
  // Deques: references handed out stay valid while more are added.
  std::deque<Hoja> Hojas;
  std::deque<Seccion> Secciones;

  const Hoja& Agregar(Hoja hoja) {
    Hojas.push_back(std::move(hoja));
    return Hojas.back();
  }
  Seccion& NuevaSeccion(const std::string& nombre) {
    Secciones.push_back(Seccion{nombre, {}});
    return Secciones.back();
  }
};

// The editor's settings of an ordinary enemy class: animation in 1/8192 frame per ms, hits
// (-1 cannot be destroyed), default shot chance and speed of new entries, and the default
// values of the parameters the class reads (-1: the class has no such parameter).
struct AjustesEnemigo {
  int AnimSpeed = 64;
  int NHits = 1;
  int Disparo = 0;
  int Velocidad = 32;
  int Param1 = -1;
  int Param2 = -1;
  int Instancias = 0;
};

// The keys every class has: frames of the sheet of variant A, animation, hits, the editor's
// defaults and the parameters.
void ClavesComunes(Seccion& seccion, const Hoja& hoja, const AjustesEnemigo& ajustes);
// Enemy<NN> with just those keys.
void SeccionEnemigo(Catalogo& catalogo, int numero, const Hoja& hoja,
                    const AjustesEnemigo& ajustes);

void Criaturas(Catalogo& catalogo);    // Enemy01..09, 12, 16, 17
void Proyectiles(Catalogo& catalogo);  // Enemy10, 11, 13, 14, 15, 18
void Jefes(Catalogo& catalogo);        // Boss_01..04 with their parts and cores
void Artefactos(Catalogo& catalogo);   // Base_01..10 with their parts
void Lasers(Catalogo& catalogo);       // Laser1..3

// The editor's help text of a table section, lines separated by '|'.
std::string Ayuda(const std::string& seccion);

// "Enemy07", "Boss_02", ...
std::string NombreClase(const std::string& prefijo, int numero);

}  // namespace vm::contenido::enemigos
