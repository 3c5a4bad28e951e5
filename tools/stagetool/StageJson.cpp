/*
 * Turns a loaded stage into JSON for stagetool. ResumenFase counts the objects by type, lists the
 * parallax multipliers and the start positions of the 8 players, and gives the sizes of the
 * stage's tables. EventoJson copies one event's fields under their own names and tags the event
 * with the list it came from. Every Latin-1 text goes through U to become UTF-8.
 */
#include "StageJson.h"

#include "common/Latin1.h"

namespace vm {
namespace {

std::string U(const std::string& latin1) { return Latin1AUtf8(latin1); }

template <class Tabla>
int Numeros(const Tabla& tabla) {
  // Tables are counted without entry 0: a table of size 5 gives 4, and an empty table gives 0.
  return tabla.empty() ? 0 : static_cast<int>(tabla.size()) - 1;
}

}  // namespace

Json ResumenFase(const TMapa& m) {
  // Only types 0 to 6 are counted here; any other type appears only in the total.
  int cuenta[7] = {};
  for (const TObjetoMapa* objeto : m.TodosLosObjetos()) {
    if (objeto->Tipo >= 0 && objeto->Tipo <= 6) ++cuenta[objeto->Tipo];
  }
  Json objetos;
  objetos["collision"] = cuenta[kObjetoColision];
  objetos["background"] = cuenta[kObjetoFondo];
  // Regenerable walls are reported together with walls.
  objetos["wall"] = cuenta[kObjetoMuro] + cuenta[kObjetoRegenerable];
  objetos["stairs"] = cuenta[kObjetoEscalera];
  objetos["platform"] = cuenta[kObjetoPlataforma];
  objetos["death"] = cuenta[kObjetoMuerte];
  objetos["total"] = m.TodosLosObjetos().size();

  Json planos;
  planos["multx"] = std::vector<double>(m.MultX.begin(), m.MultX.end());
  planos["multy"] = std::vector<double>(m.MultY.begin(), m.MultY.end());
  planos["multz"] = std::vector<int>(m.MultZ.begin(), m.MultZ.end());
  Json jugadores = Json::array();
  // Each start position is written as [x, y, faces right], for slots 1 to 8.
  for (int n = 1; n <= 8; ++n)
    jugadores.push_back({m.JugadorX[n], m.JugadorY[n], m.JugadorDerecha[n]});

  Json r;
  r["status"] = m.Estado;
  r["message"] = U(StageStatusMessage(m.Estado));
  r["identifier"] = U(m.Identificador);
  r["kind"] = U(m.TipoJuego);
  r["version_editor"] = m.VersionEditor;
  r["crc_stored"] = U(m.CRCAlmacenado);
  r["crc_computed"] = m.CRCCalculado;
  r["name"] = U(m.Nombre);
  r["level"] = m.Nivel;
  r["version"] = m.Version;
  r["extent"] = {m.AnchoMapa, m.AltoMapa};
  r["objects"] = objetos;
  r["events"] = m.Eventos.size();
  r["enemy_entries"] = m.Enemigos.size();
  r["backgrounds"] = m.NumFondos;
  r["musics"] = m.NumMusicas;
  r["planes"] = planos;
  r["players"] = jugadores;
  r["enemy_tables"] = {{"enemies", Numeros(m.InfoEnemigos)},
                       {"bosses", Numeros(m.Bosses)},
                       {"bases", Numeros(m.Bases)}};
  return r;
}

Json EventoJson(const TEvento& e, const char* lista) {
  Json j;
  j["list"] = lista;
  j["PosXIni"] = e.PosXIni;
  j["Tipo"] = e.Tipo;
  j["X"] = e.X;
  j["Y"] = e.Y;
  j["Numero"] = e.Numero;
  j["Velocidad"] = e.Velocidad;
  j["Disparo"] = e.Disparo;
  j["Capsula"] = e.Capsula;
  j["FinNivel"] = e.FinNivel;
  j["Id"] = e.Id;
  j["Grupo"] = e.Grupo;
  j["PosXFin"] = e.PosXFin;
  j["Cada"] = e.Cada;
  j["VariacionX"] = e.VariacionX;
  j["VariacionY"] = e.VariacionY;
  j["Variante"] = U(e.Variante);
  j["Clase"] = U(e.Clase);
  j["Z"] = e.Z;
  j["Extra"] = e.Extra;
  j["Param1"] = e.Param1;
  j["Param2"] = e.Param2;
  j["PosYIni"] = e.PosYIni;
  j["PosYFin"] = e.PosYFin;
  j["Cantidad"] = e.Cantidad;
  return j;
}

}  // namespace vm
