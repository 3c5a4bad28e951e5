// The session link as the tick and the actors use it: what is appended while a session is open
// leaves in order when the interval has passed, nothing is kept offline, and a changed interval
// applies at once.
#include <gtest/gtest.h>

#include "game/DefaultServices.h"
#include "game/SessionLink.h"

namespace vm {
namespace {

class Session : public Offline {
 public:
  bool EnLinea() const override { return open; }
  bool IsHost() const override { return host; }
  bool open = false;
  bool host = false;
};

TEST(SessionLink, OfflineNothingIsKeptAndThisMachineDecides) {
  Session red;
  GameNetwork* puntero = &red;
  int intervalo = 80;
  SessionLink link(puntero, intervalo);
  link.Append("x");
  link.Advance(500);
  EXPECT_TRUE(link.TramaSalida.empty());
  EXPECT_FALSE(link.SendDue());
  EXPECT_TRUE(link.Decides());
  EXPECT_FALSE(link.Hosting());
}

TEST(SessionLink, OnlineTheBatchKeepsItsOrderAndIsDueOnItsInterval) {
  Session red;
  red.open = true;
  GameNetwork* puntero = &red;
  int intervalo = 80;
  SessionLink link(puntero, intervalo);
  EXPECT_FALSE(link.Decides());  // a client
  link.Append("a");
  link.Append("b");
  EXPECT_EQ(link.TramaSalida, (std::vector<std::string>{"a", "b"}));
  link.Advance(79);
  EXPECT_FALSE(link.SendDue());
  link.Advance(1);
  EXPECT_TRUE(link.SendDue());
  // The options changed the interval: the next check reads the new one.
  intervalo = 200;
  EXPECT_FALSE(link.SendDue());
  link.TiempoDesdeTrama = 0;
  link.SendWithThisTick();
  EXPECT_TRUE(link.SendDue());
  red.host = true;
  EXPECT_TRUE(link.Hosting());
  EXPECT_TRUE(link.Decides());
}

TEST(SessionLink, TheRosterRequestClockStopsAtItsLimit) {
  Session red;
  red.open = true;
  GameNetwork* puntero = &red;
  int intervalo = 80;
  SessionLink link(puntero, intervalo);
  for (int i = 0; i < 30; ++i) link.Advance(200);
  EXPECT_EQ(link.TiempoPeticionJugadores, SessionLink::kRosterRequestMs);
  EXPECT_EQ(link.TiempoDesdeTrama, 6000);
}

}  // namespace
}  // namespace vm
