/*
 * Answers each session question by asking the network at the time of the call, and keeps the
 * outgoing batch and the two clocks that each tick advances.
 */
#include "game/SessionLink.h"

#include <utility>

#include "game/GameServices.h"

namespace vm {

bool SessionLink::Online() const { return network_->EnLinea(); }

bool SessionLink::Hosting() const { return Online() && network_->IsHost(); }

void SessionLink::Append(std::string texto) {
  if (Online()) TramaSalida.push_back(std::move(texto));
}

void SessionLink::Advance(int ms) {
  TiempoDesdeTrama += ms;
  if (TiempoPeticionJugadores < kRosterRequestMs) TiempoPeticionJugadores += ms;
}

}  // namespace vm
