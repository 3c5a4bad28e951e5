// The shared enemy table Enemigos.ini and the help file, written from the catalogue.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "common/IniFile.h"
#include "enemies/EnemyTable.h"

namespace vm::contenido::enemigos {
namespace {

// Ordinary enemies first, then bosses, then bases, each by number: the order the editor lists.
int Orden(const std::string& seccion) {
  const int familia = seccion.rfind("Enemy", 0) == 0 ? 0 : seccion.rfind("Boss_", 0) == 0 ? 1 : 2;
  return familia * 100 + std::atoi(seccion.c_str() + 5);
}

// A new file each run, so that nothing of an older run survives in it.
void Escribir(const IniFile& ini) {
  if (!ini.UpdateFile()) throw std::runtime_error("cannot write " + ini.FileName());
}

}  // namespace

std::string NombreClase(const std::string& prefijo, int numero) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%s%02d", prefijo.c_str(), numero);
  return texto;
}

void ClavesComunes(Seccion& s, const Hoja& hoja, const AjustesEnemigo& a) {
  s.Marco(hoja);
  s.Entero("FreeFrames", 1);
  s.Entero("AnimSpeed", a.AnimSpeed);
  s.Entero("Animado", hoja.FramesH * hoja.FramesV > 1 ? 1 : 0);
  s.Entero("NHits", a.NHits);
  if (a.Instancias > 0) s.Entero("Instancias", a.Instancias);
  s.Entero("Disparo", a.Disparo);
  s.Entero("Velocidad", a.Velocidad);
  s.Entero("Parametro1", a.Param1 >= 0 ? 1 : 0);
  if (a.Param1 >= 0) s.Entero("Parametro1Value", a.Param1);
  s.Entero("Parametro2", a.Param2 >= 0 ? 1 : 0);
  if (a.Param2 >= 0) s.Entero("Parametro2Value", a.Param2);
}

void SeccionEnemigo(Catalogo& catalogo, int numero, const Hoja& hoja,
                    const AjustesEnemigo& ajustes) {
  ClavesComunes(catalogo.NuevaSeccion(NombreClase("Enemy", numero)), hoja, ajustes);
}

void EscribirTablas(const Catalogo& catalogo, const std::string& carpeta) {
  std::vector<const Seccion*> orden;
  for (const Seccion& s : catalogo.Secciones) orden.push_back(&s);
  std::stable_sort(orden.begin(), orden.end(), [](const Seccion* a, const Seccion* b) {
    return Orden(a->Nombre) < Orden(b->Nombre);
  });

  std::filesystem::remove(carpeta + "Enemigos.ini");
  std::filesystem::remove(carpeta + "english.ini");
  IniFile tabla(carpeta + "Enemigos.ini");
  IniFile ayuda(carpeta + "english.ini");
  for (const Seccion* s : orden) {
    for (const auto& [clave, valor] : s->Claves) tabla.WriteString(s->Nombre, clave, valor);
    ayuda.WriteString(s->Nombre, "Help", Ayuda(s->Nombre));
  }
  Escribir(tabla);
  Escribir(ayuda);
}

}  // namespace vm::contenido::enemigos
