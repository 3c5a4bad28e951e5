// This machine's side of the session as the tick, the flow and the actors see it: whether a
// session is open and whether this machine decides, the outgoing batch they append to, and the
// clocks the tick advances. The session (`GameNetwork`) sends the batch and empties it; later
// it hands the batch to its own I/O thread.
#pragma once

#include <string>
#include <vector>

namespace vm {

class GameNetwork;

class SessionLink {
 public:
  // The roster may be asked for again once this many ms passed.
  static constexpr int kRosterRequestMs = 5000;

  // `network`: the session (never null while the game lives); `interval`: the configured batch
  // interval in ms, read each time it is used, so a change in the options applies at once.
  SessionLink(GameNetwork* const& network, const int& interval)
      : network_(network), interval_(interval) {}

  bool Online() const;
  // Hosting an open session.
  bool Hosting() const;
  // Offline, or hosting: this machine decides about enemies and stages.
  bool Decides() const { return !Online() || Hosting(); }

  // A message for the outgoing batch; dropped while offline.
  void Append(std::string texto);
  // The batch interval has passed: position and state messages are due in this tick.
  bool SendDue() const { return Online() && TiempoDesdeTrama >= interval_; }
  // The batch interval in ms.
  int SendInterval() const { return interval_; }
  // The tick's time passes for the batch and for the roster request.
  void Advance(int ms);
  // What was appended leaves with this tick's batch (a client's chat does not wait).
  void SendWithThisTick() { TiempoDesdeTrama = interval_; }

  // The outgoing batch of this interval, in order.
  std::vector<std::string> TramaSalida;
  // Ms since the batch was last sent.
  int TiempoDesdeTrama = 0;
  // Ms since the roster was last asked for, held at `kRosterRequestMs`.
  int TiempoPeticionJugadores = 0;

 private:
  GameNetwork* const& network_;
  const int& interval_;
};

}  // namespace vm
