/*
 * Builds the requests the enemy factory works from and converts them to and from the create
 * message. A stage entry becomes a request through `EntryAsPlaced`, which points at that entry
 * both as what to make and as the tracker. The host turns such a request into an `EnemyCreate`
 * with `MensajeCrear`. A receiver first rebuilds an entry with `EntryFromMessage`, keeps that
 * entry alive, and then passes it to `RequestFromMessage`.
 */
#include "world/SpawnRequest.h"

#include <string>

namespace vm {

SpawnRequest EntryAsPlaced(TEvento& entrada) {
  return {.Entry = &entrada,
          .Tracker = &entrada,
          .X = entrada.X,
          .Y = entrada.Y,
          .Id = entrada.Id,
          .Objetivo = entrada.Objetivo,
          .Capsula = entrada.Capsula};
}

// The entry supplies the class-level fields and the request supplies place, Id, target and
// capsule, so a request placed elsewhere than its entry still sends the request's values. Further1
// and Further2 keep their default 0. An empty Clase or Variante string sends 'N' or 'A'; otherwise
// only its first character travels.
EnemyCreate MensajeCrear(const SpawnRequest& pedido) {
  const TEvento& entrada = *pedido.Entry;
  return {.Numero = entrada.Numero,
          .X = pedido.X,
          .Y = pedido.Y,
          .Velocidad = entrada.Velocidad,
          .Disparo = entrada.Disparo,
          .Grupo = entrada.Grupo,
          .Id = pedido.Id,
          // Player 1 stands for none: the message carries numbers 1..8 only.
          .Objetivo = pedido.Objetivo >= 1 && pedido.Objetivo <= 8 ? pedido.Objetivo : 1,
          .FinNivel = entrada.FinNivel,
          .Clase = entrada.Clase.empty() ? 'N' : entrada.Clase[0],
          .Variante = entrada.Variante.empty() ? 'A' : entrada.Variante[0],
          .Z = entrada.Z,
          .Extra = entrada.Extra,
          .Param1 = entrada.Param1,
          .Param2 = entrada.Param2,
          .Capsula = pedido.Capsula};
}

// Numero, Velocidad, Disparo and Capsula are narrowed to 16 bits, and Clase and Variante become
// one-character strings. PosYFin and Cantidad are set to 0 explicitly, and the message's Further1
// and Further2 are not copied into the entry.
TEvento EntryFromMessage(const EnemyCreate& mensaje) {
  TEvento entrada;
  entrada.PosYFin = 0;
  entrada.Cantidad = 0;
  entrada.Numero = static_cast<std::int16_t>(mensaje.Numero);
  entrada.X = mensaje.X;
  entrada.Y = mensaje.Y;
  entrada.Velocidad = static_cast<std::int16_t>(mensaje.Velocidad);
  entrada.Disparo = static_cast<std::int16_t>(mensaje.Disparo);
  entrada.Grupo = mensaje.Grupo;
  entrada.Id = mensaje.Id;
  entrada.Objetivo = mensaje.Objetivo;
  entrada.FinNivel = mensaje.FinNivel;
  entrada.Clase = std::string(1, mensaje.Clase);
  entrada.Variante = std::string(1, mensaje.Variante);
  entrada.Z = mensaje.Z;
  entrada.Extra = mensaje.Extra;
  entrada.Param1 = mensaje.Param1;
  entrada.Param2 = mensaje.Param2;
  entrada.Capsula = static_cast<std::int16_t>(mensaje.Capsula);
  return entrada;
}

// `Entry` only borrows `reconstruida`, so the caller must keep that entry alive while the request
// is in use. `Tracker` is null, so nothing marks a stage entry for the enemy made from it.
SpawnRequest RequestFromMessage(const EnemyCreate& mensaje, const TEvento& reconstruida) {
  return {.Entry = &reconstruida,
          .Tracker = nullptr,
          .X = mensaje.X,
          .Y = mensaje.Y,
          .Id = mensaje.Id,
          .Objetivo = mensaje.Objetivo,
          .Capsula = static_cast<std::int16_t>(mensaje.Capsula)};
}

}  // namespace vm
