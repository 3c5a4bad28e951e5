// The enemy entries of the stage: enemies created while players are inside their areas.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "actors/TJugador.h"
#include "game/Juego.h"
#include "stage/TMapa.h"

namespace vm {

namespace {

// Identifiers above this one do not fit the session's messages.
constexpr std::int32_t kIdMaximo = 62499;
// After the last player leaves the area the entry rests this long (while no enemy of it lives).
constexpr double kEsperaTrasSalir = 5000;
// A series never creates faster than this.
constexpr double kIntervaloMinimo = 100;

bool JugadorDentro(const TJugador& jugador, const TEvento& entrada) {
  return jugador.X >= entrada.PosXIni && jugador.X <= entrada.PosXFin &&
         jugador.Y >= entrada.PosYIni && jugador.Y <= entrada.PosYFin;
}

}  // namespace

std::int32_t VariarPosicion(std::int32_t valor, std::int32_t variacion, Azar& azar) {
  if (variacion <= 0) return valor;
  const std::int32_t limite = std::min(variacion, std::numeric_limits<std::int32_t>::max() / 2);
  const std::int64_t movido = std::int64_t{valor} + azar.Entero(2 * limite) - limite;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      movido, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void Juego::ProcesarEntradasEnemigos(int ms) {
  if (!MapaActual) return;
  // By index: the spawned enemy may add to the stage's lists; the entries themselves stay put.
  for (std::size_t i = 0; i < MapaActual->Enemigos.size(); ++i) {
    TEvento& entrada = *MapaActual->Enemigos[i];
    if (!entrada.EsEnemigo()) continue;

    const bool estabaActivada = entrada.Activada;
    entrada.Activada =
        std::any_of(ListaJugadores.begin(), ListaJugadores.end(),
                    [&](const TJugador* jugador) { return JugadorDentro(*jugador, entrada); });

    if (!entrada.Activada && !entrada.EnSerie) {
      entrada.Creados = 0;
      entrada.ProximaCreacion = 0;
      if (estabaActivada) entrada.Espera = kEsperaTrasSalir;
      if (!entrada.Vivo) entrada.Espera -= ms;
      continue;
    }
    if (entrada.Espera >= 1) continue;
    const bool esperar = entrada.ProximaCreacion > 0 || entrada.Creados >= entrada.Cantidad ||
                         entrada.Cantidad < 1 || (entrada.Cantidad == 1 && entrada.Vivo);
    if (esperar) {
      entrada.ProximaCreacion -= ms;
      continue;
    }

    entrada.EnSerie = entrada.Cantidad > 1;
    const std::int32_t x = entrada.X;
    const std::int32_t y = entrada.Y;
    const std::int32_t id = entrada.Id;
    entrada.X = VariarPosicion(entrada.X, entrada.VariacionX, Aleatorio);
    entrada.Y = VariarPosicion(entrada.Y, entrada.VariacionY, Aleatorio);
    entrada.Objetivo = JugadorMasCercano(entrada.X, entrada.Y);
    // The first enemy of a series keeps the entry's own Id (other events refer to it); the
    // rest need Ids of their own.
    if (entrada.Creados > 0) {
      entrada.Id = static_cast<std::int32_t>(
          std::min<std::int64_t>(MapaActual->MaxId + std::int64_t{1}, kIdMaximo));
      if (MapaActual->MaxId < std::numeric_limits<std::int32_t>::max()) ++MapaActual->MaxId;
    }
    CrearEnemigoDeEntrada(entrada);
    entrada.X = x;
    entrada.Y = y;
    entrada.Id = id;

    entrada.ProximaCreacion = std::max<double>(entrada.Cada, kIntervaloMinimo);
    ++entrada.Creados;
    if (entrada.Creados >= entrada.Cantidad) entrada.EnSerie = false;
  }
}

TEnemigo* Juego::CrearEnemigoDeEntrada(TEvento& entrada) {
  return Servicios.Enemigos->CrearEnemigo(*this, entrada);
}

}  // namespace vm
