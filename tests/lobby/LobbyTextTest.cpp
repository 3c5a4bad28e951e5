// The lobby's parsers and reply builders: the query decoding the game's escaping needs, the
// bounded request reader, and every marker and list entry the game reads.
#include <gtest/gtest.h>

#include <string>

#include "lobby/HttpRequest.h"
#include "lobby/QueryText.h"
#include "lobby/Replies.h"

namespace vm::lobby {
namespace {

using namespace std::string_literals;

// The cases fix the rules: * turns into # and an escaped star stays a star, while + stays as it
// is. %XX gives one raw byte, even %00. Broken escapes such as a trailing % or %zz stay as text,
// and valid escapes after them still decode.
TEST(QueryText, DecodesTheGameEscaping) {
  struct Caso {
    const char* crudo;
    std::string esperado;
  };
  const Caso casos[] = {
      {"PARTIDA%20VESPERMOOR%20ONLINE", "PARTIDA VESPERMOOR ONLINE"},
      {"a*b", "a#b"},    // the game writes # as *
      {"a%2Ab", "a*b"},  // an escaped star stays a star
      {"1+1", "1+1"},    // the game leaves + alone
      {"Espa%F1a",
       "Espa\xF1"
       "a"},  // Latin-1 byte, not UTF-8
      {"%e9t%C9", "\xE9t\xC9"},
      {"%00x", "\0x"s},
      {"100%", "100%"},  // a lone % stays
      {"%4", "%4"},
      {"%zz%41", "%zzA"},
      {"", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(DecodeQueryValue(c.crudo), c.esperado) << c.crudo;
  // DecodeFormValue also turns + into a blank, but here it leaves * as a star, unlike
  // DecodeQueryValue.
  EXPECT_EQ(DecodeFormValue("a+b%2B*"), "a b+*");
}

// Pairs stay in order, including duplicates and a key without =. The empty piece between && is
// dropped, leaving six pairs. Get returns the first value for a key, and GetEither falls back to
// Ver when SVer is absent.
TEST(QueryText, KeysInOrderFirstWins) {
  const auto q = Query::Parse("Ser=ana&Pas=abc&&Ver=14&Ser=otro&vacio=&solo");
  ASSERT_TRUE(q);
  EXPECT_EQ(q->Get("Ser"), "ana");
  EXPECT_EQ(q->Get("Ver"), "14");
  EXPECT_EQ(q->Get("vacio"), "");
  EXPECT_EQ(q->Get("solo"), "");
  EXPECT_FALSE(q->Get("ser"));  // keys compare exactly
  EXPECT_EQ(q->GetEither("SVer", "Ver"), "14");
  EXPECT_EQ(q->Pairs().size(), 6u);
}

// 10000 keys exceed kMaxKeys, and the whole query is refused. Exactly kMaxKeys pairs, all with the
// same key, still parse, and the trailing & adds no pair.
TEST(QueryText, TooManyKeysRefusedWhole) {
  std::string texto;
  for (int i = 0; i < 10000; ++i) texto += "k" + std::to_string(i) + "=1&";
  EXPECT_FALSE(Query::Parse(texto));
  std::string justo;
  for (std::size_t i = 0; i < Query::kMaxKeys; ++i) justo += "k=1&";
  EXPECT_TRUE(Query::Parse(justo));
}

// Only an optional sign followed by digits is accepted, with no blanks or trailing text. 999999999
// passes and 1000000000 is refused, so nine digits is the bound held here.
TEST(QueryText, WholeNumbers) {
  struct Caso {
    const char* texto;
    std::optional<long> esperado;
  };
  const Caso casos[] = {{"6500", 6500},
                        {"-3", -3},
                        {"+7", 7},
                        {"0", 0},
                        {"", {}},
                        {"-", {}},
                        {"12a", {}},
                        {" 1", {}},
                        {"1.5", {}},
                        {"'1", {}},
                        {"999999999", 999999999},
                        {"1000000000", {}},
                        {"1;DROP", {}}};
  for (const Caso& c : casos) EXPECT_EQ(ParseWholeNumber(c.texto), c.esperado) << c.texto;
}

// The values of Pas and NPa are hidden. The second case shows the key is matched after decoding
// (%50 is P), while the logged key keeps its raw form.
TEST(QueryText, PasswordDigestsNeverReachTheLog) {
  EXPECT_EQ(QueryForLog("Jug=ana&Pas=0123&NPa=4567&Rec=5"),
            "Jug=ana&Pas=(hidden)&NPa=(hidden)&Rec=5");
  EXPECT_EQ(QueryForLog("%50as=0123"), "%50as=(hidden)");
}

TEST(Replies, Markers) {
  EXPECT_EQ(ErrorMarker(WebError::NoSuchUser), "*ERR3*");
  EXPECT_EQ(ErrorMarker(WebError::StageTooOld), "*ERR9*");
  EXPECT_EQ(PlayerMarker("ana"), "*JUG*ana*J*");
  EXPECT_EQ(MessageMarker("hola"), "\xBF\xBFhola\xBF\xBF");
  EXPECT_EQ(LinkMarker("http://x/y"), "[http://x/y]");
  EXPECT_EQ(GameIdMarker("Ab12"), "&&Ab12#");
  EXPECT_EQ(NoticeMarker("1#2"), "@@1#2@@");
}

// SafeField strips marker characters (# $ * @ [ ] & and byte 0xBF), control bytes, and < and >
// unless tags are allowed. The FFIFFIINNINN case shows removal repeats until no FFIINN is left,
// and a Latin-1 byte such as 0xF1 is kept.
TEST(Replies, PlayerTextCannotCarryMarkers) {
  struct Caso {
    std::string texto;
    bool etiquetas;
    std::string esperado;
  };
  const Caso casos[] = {
      {"a#b$c", false, "abc"},
      {"x*ERR4*y", false, "xERR4y"},
      {"FFIINN", false, ""},
      {"FFIFFIINNINN", false, ""},  // taking one out must not leave another
      {"\xBF\xBFmsg\xBF\xBF", false, "msg"},
      {"[http://evil]", false, "http://evil"},
      {"@@1#2@@", false, "12"},
      {"&&id#", false, "id"},
      {"<b>bold</b>", false, "bbold/b"},
      {"<b>bold</b>", true, "<b>bold</b>"},
      {"tab\there\x01\x7f"s, false, "tabhere"},
      {"Espa\xF1"
       "a",
       false,
       "Espa\xF1"
       "a"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(SafeField(c.texto, 100, c.etiquetas), c.esperado) << c.texto;
  // The second argument caps the length, so "abcdef" keeps 3 bytes.
  EXPECT_EQ(SafeField("abcdef", 3), "abc");
}

// Twelve fields are each followed by #, and the entry closes with $@#. Text fields are stripped
// like SafeField, though the tags in Texto7 stay, and Marca11 true prints as S.
TEST(Replies, ListEntryFieldsInTheGameOrder) {
  ListEntry e;
  e.Fase = "Cripta";
  e.Sesion = "jugando";
  e.Direccion = "10.0.0.7";
  e.Servidor = "ana";
  e.Valor5 = 3;
  e.NivelFase = 4;
  e.Texto7 = "<i>hola</i> #1";
  e.ListaNombres = "ana , bea , $cid";
  e.VersionJuego = 14;
  e.Texto10 = "es";
  e.Marca11 = true;
  e.PuertoJuego = 6500;
  EXPECT_EQ(EncodeListEntry(e),
            "Cripta#jugando#10.0.0.7#ana#3#4#<i>hola</i> 1#ana , bea , cid#14#es#S#6500#$@#");
  // ListReply puts the entries between $$ and $$FFIINN. A non-empty notice comes first, as an @@
  // marker.
  EXPECT_EQ(ListReply({}, ""), "$$$$FFIINN");
  const std::string una = EncodeListEntry(e);
  EXPECT_EQ(ListReply({e, e}, ""), "$$" + una + una + "$$FFIINN");
  EXPECT_EQ(ListReply({e}, "0#1"), "@@0#1@@$$" + una + "$$FFIINN");
}

// The block splits on # into 20 fields, with the number, text and key at positions 3 to 5. The
// last argument loses its trailing # and @, and fields 0, 2, 3 and 7 must parse as numbers.
TEST(Replies, NoticeBlockHasTheFieldsTheGameReads) {
  const std::string bloque = NoticeBlock(48, "news|here", "n7", "read [http://x/]#@");
  std::vector<std::string> campos;
  std::size_t inicio = 0;
  for (std::size_t p; (p = bloque.find('#', inicio)) != std::string::npos; inicio = p + 1) {
    campos.push_back(bloque.substr(inicio, p - inicio));
  }
  campos.push_back(bloque.substr(inicio));
  ASSERT_EQ(campos.size(), 20u);
  EXPECT_EQ(campos[3], "48");
  EXPECT_EQ(campos[4], "news|here");
  EXPECT_EQ(campos[5], "n7");
  EXPECT_EQ(campos[6], "read [http://x/]");
  for (int i : {0, 2, 3, 7}) EXPECT_NO_THROW((void)std::stoi(campos[static_cast<std::size_t>(i)]));
}

// A fresh parser reads each row. A whole request gives Done, a cut one NeedMore, and a refused one
// Bad with a status: a 9000-byte target is 414 even before its line ends, 65 headers give 431, a
// 70000-byte body 413, and chunked 411.
TEST(RequestParser, Table) {
  struct Caso {
    std::string bytes;
    RequestParser::Result resultado;
    int estado;
  };
  const std::string largo(9000, 'a');
  std::string muchas = "GET / HTTP/1.1\r\n";
  for (int i = 0; i < 65; ++i) muchas += "X-" + std::to_string(i) + ": 1\r\n";
  muchas += "\r\n";
  const Caso casos[] = {
      {"GET /a?b=1 HTTP/1.1\r\nHost: x\r\n\r\n", RequestParser::Result::Done, 0},
      {"GET /a HTTP/1.1\r\nHost: x\r\n", RequestParser::Result::NeedMore, 0},
      {"GET /a HTT", RequestParser::Result::NeedMore, 0},
      {"GET /" + largo + " HTTP/1.1\r\n\r\n", RequestParser::Result::Bad, 414},
      {"GET /" + largo, RequestParser::Result::Bad, 414},  // refused before it ends
      {muchas, RequestParser::Result::Bad, 431},
      {"GET / HTTP/1.1\r\nX: " + std::string(20000, 'b'), RequestParser::Result::Bad, 431},
      {"POST / HTTP/1.1\r\nContent-Length: 70000\r\n\r\n", RequestParser::Result::Bad, 413},
      {"POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\nab", RequestParser::Result::NeedMore, 0},
      {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", RequestParser::Result::Bad, 400},
      {"POST / HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nabc",
       RequestParser::Result::Bad, 400},
      {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", RequestParser::Result::Bad, 411},
      {"DELETE / HTTP/1.1\r\n\r\n", RequestParser::Result::Bad, 405},
      {"GET / HTTP/2.0\r\n\r\n", RequestParser::Result::Bad, 505},
      {"GET nohay HTTP/1.1\r\n\r\n", RequestParser::Result::Bad, 400},
      {"GET / HTTP/1.1\r\nsin dos puntos\r\n\r\n", RequestParser::Result::Bad, 400},
      {"GET /a\0b HTTP/1.1\r\n\r\n"s, RequestParser::Result::Bad, 400},
      {"garbage\r\n\r\n", RequestParser::Result::Bad, 400},
  };
  for (const Caso& c : casos) {
    RequestParser p;
    EXPECT_EQ(p.Parse(c.bytes), c.resultado) << c.bytes.substr(0, 60);
    if (c.resultado == RequestParser::Result::Bad) {
      EXPECT_EQ(p.ErrorStatus(), c.estado) << c.bytes.substr(0, 60);
    }
  }
}

// Two requests sit in one buffer. Parse stops after the first, whose 3-byte body comes from a
// lowercase content-length, and Consumed marks where the second starts. Parsing the rest then
// consumes it to the end.
TEST(RequestParser, PipelinedRequestsAndTheirParts) {
  const std::string dos =
      "POST /vespermoor/registro.php HTTP/1.1\r\ncontent-length: 3\r\nContent-Type: x/y\r\n"
      "Connection: close\r\nX-Forwarded-For: 1.2.3.4\r\n\r\nabc"
      "GET /b?c=d HTTP/1.0\r\n\r\n";
  RequestParser p;
  ASSERT_EQ(p.Parse(dos), RequestParser::Result::Done);
  EXPECT_EQ(p.Request().Method, "POST");
  EXPECT_EQ(p.Request().Path, "/vespermoor/registro.php");
  EXPECT_EQ(p.Request().Body, "abc");
  EXPECT_EQ(p.Request().ContentType, "x/y");
  EXPECT_EQ(p.Request().ForwardedFor, "1.2.3.4");
  EXPECT_FALSE(p.Request().KeepAlive);
  const std::string resto = dos.substr(p.Consumed());
  ASSERT_EQ(p.Parse(resto), RequestParser::Result::Done);
  EXPECT_EQ(p.Request().Path, "/b");
  EXPECT_EQ(p.Request().Query, "c=d");
  EXPECT_FALSE(p.Request().KeepAlive);  // HTTP/1.0 without keep-alive
  EXPECT_EQ(p.Consumed(), resto.size());
}

}  // namespace
}  // namespace vm::lobby
