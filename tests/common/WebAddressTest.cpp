// Which addresses from stage files and the web service the desktop may be asked to open.
#include "common/WebAddress.h"

#include <gtest/gtest.h>

#include <string>

namespace vm {
namespace {

TEST(WebAddress, OnlyPlainWebPagesMayBeOpened) {
  struct Caso {
    std::string direccion;
    bool abre;
  };
  const Caso casos[] = {
      {"http://example.org/vespermoor/", true},
      {"HTTPS://example.org/registro?id=3", true},
      {"hTtP://Example.ORG", true},
      {"http://example.org?fase=1#arriba", true},
      {"https://descargas.example.org:8080/fases/Castillo%20Negro.zip", true},
      {"http://192.168.1.20/fase.zip", true},
      {"http://a-b.c-d.example/", true},
      // not a web page
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org/fase.zip", false},
      {"mailto:autor@example.org", false},
      {"example.org", false},
      {"http:example.org", false},
      {"http:/example.org", false},
      {"--help http://example.org", false},
      // no host
      {"http://", false},
      {"https:///fase.zip", false},
      {"http://?q", false},
      {"http://:80/", false},
      {"", false},
      // blanks and control characters anywhere, even where a trim would remove them
      {"http://exa mple.org", false},
      {"http://example.org/mi fase", false},
      {" http://example.org", false},
      {"http://example.org ", false},
      {"http://example.org\t", false},
      {"http://example.org/\r\nSet-Cookie: x", false},
      {std::string("http://example.org/\0.zip", 24), false},
      {"http://example.org/\x7F", false},
      // 8-bit bytes of the code page, which the address would carry in another form
      {"http://example.org/espa\xF1"
       "a",
       false},
      {"http://b\xFC"
       "cher.example/",
       false},
      // characters an address must escape, and broken escapes
      {"http://example.org/\"onmouseover", false},
      {"http://example.org/<script>", false},
      {"http://example.org/a\\..\\b", false},
      {"http://example.org/{x}|^`", false},
      {"http://example.org/%zz", false},
      {"http://example.org/%2", false},
      {"http://example.org/100%", false},
      // host names: letters, digits and hyphens in dot-separated labels
      {"http://usuario:clave@example.org/", false},
      {"http://example.org@otro.example/", false},
      {"http://[::1]/", false},
      {"http://-example.org/", false},
      {"http://example-.org/", false},
      {"http://example..org/", false},
      {"http://.example.org/", false},
      {"http://example.org./", false},
      {"http://ex_ample.org/", false},
      {"http://" + std::string(63, 'a') + ".org/", true},
      {"http://" + std::string(64, 'a') + ".org/", false},
      // ports
      {"http://example.org:65535/", true},
      {"http://example.org:65536/", false},
      {"http://example.org:0/", false},
      {"http://example.org:/", false},
      {"http://example.org:8o/", false},
      {"http://example.org:80:80/", false},
  };
  for (const auto& c : casos) EXPECT_EQ(IsOpenableWebAddress(c.direccion), c.abre) << c.direccion;
}

}  // namespace
}  // namespace vm
