// The session's message texts: every kind's bytes, decoded back to the same message, and how a
// received text ends when it is damaged.
#include "world/SessionCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace vm::test {
namespace {

using namespace std::string_literals;

// Pairs a message with the exact text Encode must give for it, so one table checks both
// directions.
struct KindCase {
  const char* name;
  SessionMessage message;
  std::string bytes;
};

// One message of every kind with the bytes it travels as. Codes are kind x 9 + number; the
// numbers 0, 9, 10, 13, 30 and 31 travel as bytes 250..255.
const KindCase kKinds[] = {
    {"join", PlayerJoin{.Numero = 3, .IdSesion = 2, .Nombre = "Ana"},
     "\x0c\x02"
     "Ana$$"s},
    // X 100 and feet line 250 travel as 600 = 100 + 2 x 250 and 750 = 0 + 3 x 250.
    {"position", PlayerPosition{.Numero = 1, .X = 100, .FeetY = 250, .Frame = 50, .Pose = 64 + 4},
     "\x13\x64\x02\xfa\x03\x32\x44"s},
    // Weapon 2 + 8 x sub-weapon 1 = 10; feather and key 64 + 16; no lives travel as 0; 13
    // hearts; the stage score's characters 4 and 2 make 2 x 25000 + 4 x 100.
    {"status",
     PlayerStatus{.Numero = 2,
                  .NivelArma = 2,
                  .SubArma = 1,
                  .Pluma = true,
                  .Llave = true,
                  .Vidas = 0,
                  .Corazones = 13,
                  .PuntosFase = 50400},
     "\x1d\xfc\x50\xfa\xfd\x04\x02"s},
    {"removed", PlayerRemoved{.Numero = 5, .Reason = RemovalReason::Died},
     "\x29"
     "5"s},
    {"chat", ChatLine{.Numero = 0, .Text = "hola"},
     "\x48"
     "hola$$"s},
    // Speed -10 and depth 7 travel shifted by 120; target 2 and the end of the stage as
    // 1 + 8 = 9; a boss of variant C as 8 + 2; Id 600 as 100, then 2 at the end.
    {"enemy create",
     EnemyCreate{.Numero = 3,
                 .X = -20,
                 .Y = 1000,
                 .Velocidad = -10,
                 .Disparo = 50,
                 .Grupo = 2,
                 .Id = 600,
                 .Objetivo = 2,
                 .FinNivel = true,
                 .Clase = 'M',
                 .Variante = 'C',
                 .Z = 7,
                 .Extra = 1,
                 .Param1 = 4,
                 .Param2 = 5,
                 .Capsula = 1},
     "\x51\x03\xe6\x01\xfa\x06\x6e\x32\x02\x64\xfb\xfc\xfa\xfa\x7f\x01\x04\x05\x01\x02"s},
    {"enemy state",
     EnemyState{
         .X = 10, .Y = 20, .Frame = 3, .Shot = true, .Hits = 2, .Id = 7, .Value = 1, .Value2 = 0},
     "\x5a\xfc\x02\x14\x02\x03\x40\x02\x07\xfa\x01\xfa"s},
    {"keep-alive", KeepAlive{}, "\x87"s},
    {"machine leaves", MachineLeaves{.IdPropio = 3}, "\x90\x03"s},
    {"stage choice", StageChoice{.Key = "1a2b", .Level = 2, .Name = "Bosque"},
     "\x99"
     "1a2b\x02"
     "Bosque"s},
    {"stage report", StageReport{.IdPropio = 4, .Differs = true, .Name = "Bosque"},
     "\xa2\x04"
     "1Bosque"s},
    {"stage clear", StageClear{}, "\xab"s},
    {"version", VersionCheck{.Version = 14, .DireccionPartida = "game-42"},
     "\xb4"
     "014game-42"s},
    {"enemy request", EnemyRequest{.Id = 62499}, "\xbd\xf9\xf9"s},
    {"roster request", RosterRequest{}, "\xc6"s},
    {"roster",
     Roster{{{.Numero = 1, .IdSesion = 1, .Nombre = "Ana"},
             {.Numero = 2, .IdSesion = 3, .Nombre = "Luis"}}},
     "\xcf\x01\x01"
     "Ana$\x02\x03"
     "Luis$"s},
    {"machine id", MachineIdGiven{.Id = 2}, "\xd8\x02"s},
    {"datagram port", DatagramPort{.IdPropio = 2, .Port = 6501},
     "\xe1\x02"
     "006501"s},
};

TEST(SessionCodec, EveryKindTravelsAsItsBytesAndComesBackTheSame) {
  for (const KindCase& c : kKinds) {
    // Codes follow kind x 9 + number. The join for player 3 is kind 1: 1 x 9 + 3 = 12, byte 0x0c.
    // The position for player 1 is kind 2: 2 x 9 + 1 = 19, byte 0x13. The keep-alive byte 0x87 =
    // 135 = 15 x 9.
    EXPECT_EQ(Encode(c.message), c.bytes) << c.name;
    // Every text in the table decodes to exactly one message, control kinds included.
    const DecodedText leido = DecodeText(c.bytes);
    EXPECT_EQ(leido.Status, DecodeStatus::Complete) << c.name;
    ASSERT_EQ(leido.Messages.size(), 1u) << c.name;
    EXPECT_EQ(leido.Messages[0], c.message) << c.name;
  }
}

TEST(SessionCodec, NumbersOutsideWhatACharacterCarriesArriveHeld) {
  // Above 249 a number arrives as 249, and its sign is lost.
  const auto status = std::get<PlayerStatus>(
      DecodeText(Encode(PlayerStatus{
                     .Numero = 1, .Vidas = 300, .Corazones = -7, .PuntosFase = 9000000000}))
          .Messages.at(0));
  // 300 lives exceed 249 and arrive as 249.
  EXPECT_EQ(status.Vidas, 249);
  // -7 hearts arrive as 7: only the magnitude travels.
  EXPECT_EQ(status.Corazones, 7);
  EXPECT_EQ(status.PuntosFase, 6249900) << "the score in hundreds stops at 62499";

  struct Caso {
    std::int32_t x, llega;
  };
  // A coordinate travels plus 500 within 0..62499.
  const Caso casos[] = {{-500, -500}, {-900, -500}, {61999, 61999}, {70000, 61999}, {0, 0}};
  // -900 is held at -500 and 70000 at 61999 (62499 - 500). -500, 61999 and 0 pass unchanged.
  for (const Caso& c : casos) {
    const auto p = std::get<PlayerPosition>(
        DecodeText(Encode(PlayerPosition{.Numero = 1, .X = c.x})).Messages.at(0));
    EXPECT_EQ(p.X, c.llega) << c.x;
  }
}

TEST(SessionCodec, ABatchIsReadInOrderUntilItEnds) {
  // Three messages of kinds 2, 3 and 1, put together into batches below.
  const std::string posicion = Encode(PlayerPosition{.Numero = 2, .X = 5, .FeetY = 6});
  const std::string estado = Encode(PlayerStatus{.Numero = 3, .Vidas = 4});
  const std::string entrada = Encode(PlayerJoin{.Numero = 1, .IdSesion = 2, .Nombre = "Eva"});
  struct Caso {
    const char* name;
    std::string text;
    std::size_t messages;
    DecodeStatus status;
  };
  // Decoding keeps every message read before the damage and stops there, with a status saying why.
  // A lone 0xfa reads as code 0, and so does 0x01 (kind 0, player 1): both give ZeroKind. Code
  // 0x2d = 45 = 5 x 9 is kind 5, UnknownKind. A chat of only $$ is EmptyPart even with a good
  // position after it. A keep-alive after a batch message is UnknownKind. An empty text is
  // Complete with nothing in it.
  const Caso casos[] = {
      {"kinds 2, 3, 1", posicion + estado + entrada, 3, DecodeStatus::Complete},
      {"kind 0 in the middle", posicion + "\xfa"s + estado, 1, DecodeStatus::ZeroKind},
      {"kind 0 of a player", posicion + "\x01"s + estado, 1, DecodeStatus::ZeroKind},
      {"status cut short", posicion + estado.substr(0, 4), 1, DecodeStatus::CutShort},
      {"create cut short", posicion + Encode(EnemyCreate{}).substr(0, 19), 1,
       DecodeStatus::CutShort},
      {"enemy state cut short", Encode(EnemyState{}).substr(0, 11), 0, DecodeStatus::CutShort},
      {"removal without its reason", posicion + Encode(PlayerRemoved{.Numero = 1}).substr(0, 1), 1,
       DecodeStatus::CutShort},
      {"join without $$", posicion + entrada.substr(0, entrada.size() - 1), 1,
       DecodeStatus::MissingEnd},
      {"chat without $$",
       estado + "\x49"
                "hola"s,
       1, DecodeStatus::MissingEnd},
      {"empty chat", "\x49$$"s + posicion, 0, DecodeStatus::EmptyPart},
      {"kind 5", posicion + "\x2d"s + estado, 1, DecodeStatus::UnknownKind},
      {"a control kind after a batch message", posicion + Encode(KeepAlive{}), 1,
       DecodeStatus::UnknownKind},
      {"kind 26",
       "\xea"
       "xyz"s,
       0, DecodeStatus::UnknownKind},
      {"nothing", ""s, 0, DecodeStatus::Complete},
  };
  for (const Caso& c : casos) {
    const DecodedText leido = DecodeText(c.text);
    EXPECT_EQ(leido.Messages.size(), c.messages) << c.name;
    EXPECT_EQ(leido.Status, c.status) << c.name;
  }
  // Messages come out in the order they stand in the text.
  const DecodedText lote = DecodeText(posicion + estado + entrada);
  ASSERT_EQ(lote.Messages.size(), 3u);
  EXPECT_TRUE(std::holds_alternative<PlayerPosition>(lote.Messages[0]));
  EXPECT_TRUE(std::holds_alternative<PlayerStatus>(lote.Messages[1]));
  EXPECT_TRUE(std::holds_alternative<PlayerJoin>(lote.Messages[2]));
}

TEST(SessionCodec, AControlTextIsOneMessageAndItsBodyIsChecked) {
  struct Caso {
    const char* name;
    std::string text;
    std::size_t messages;
    DecodeStatus status;
  };
  // A control text is read as one message whose body must be whole. Numbers written as text must
  // have their full width of digits: the version takes three characters ("014" for 14) and the
  // port six ("006501"). So "0x4" is BadNumber and "01" or "0065" is CutShort.
  const Caso casos[] = {
      {"stage choice without its level",
       "\x99"
       "1a2b"s,
       0, DecodeStatus::CutShort},
      {"version in letters",
       "\xb4"
       "0x4abc"s,
       0, DecodeStatus::BadNumber},
      {"version cut short",
       "\xb4"
       "01"s,
       0, DecodeStatus::CutShort},
      {"port cut short",
       "\xe1\x02"
       "0065"s,
       0, DecodeStatus::CutShort},
      {"port in letters",
       "\xe1\x02"
       "00a501"s,
       0, DecodeStatus::BadNumber},
      {"machine id without its id", "\xd8"s, 0, DecodeStatus::CutShort},
      {"enemy request cut short", "\xbd\x05"s, 0, DecodeStatus::CutShort},
      // What follows a keep-alive is not another message.
      {"keep-alive with more", "\x87\x13\x64\x02\xfa\x03\x32\x44"s, 1, DecodeStatus::Complete},
  };
  for (const Caso& c : casos) {
    // The keep-alive case still gives its one message and Complete: the position bytes after it
    // are never read.
    const DecodedText leido = DecodeText(c.text);
    EXPECT_EQ(leido.Messages.size(), c.messages) << c.name;
    EXPECT_EQ(leido.Status, c.status) << c.name;
  }
}

TEST(SessionCodec, ARosterSkipsAPartTooShortForItsNumbers) {
  // The first part, number 1 alone before $, is too short and is dropped. Luis keeps number 2 and
  // session 3. The empty part made by $$ adds nothing. Eva's last part is read without a closing
  // $.
  const DecodedText leido = DecodeText(
      "\xcf\x01$\x02\x03"
      "Luis$$\x05\x01"
      "Eva"s);
  ASSERT_EQ(leido.Messages.size(), 1u);
  const auto& lista = std::get<Roster>(leido.Messages[0]).Players;
  // Two of the four parts survive.
  ASSERT_EQ(lista.size(), 2u);
  EXPECT_EQ(lista[0], (RosterEntry{.Numero = 2, .IdSesion = 3, .Nombre = "Luis"}));
  EXPECT_EQ(lista[1], (RosterEntry{.Numero = 5, .IdSesion = 1, .Nombre = "Eva"}));
}

}  // namespace
}  // namespace vm::test
