/*
 * Tests ReadEventLine, which turns one line of comma-terminated fields into a TEvento plus flags
 * saying whether Param1 and Param2 were present, and the writers WriteEventLine and WriteEvents.
 * Eleven fields are required. Later ones take defaults when absent, some areas and counts are
 * clamped into range, and lines that do not parse give no event. The round trip checks that
 * writing what was read reproduces the file byte for byte, with CRLF line ends.
 */
#include "stage/EventFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/ObjectMapFile.h"

namespace vm {
namespace {

// The eleven required fields of an ordinary line, for cases that vary what follows.
const std::string kRequeridos = "100,1,10,20,3,4,5,6,1,7,8,";

// Without optional fields, PosXFin copies PosXIni, text fields become "A" and "N", Z becomes 7,
// PosY becomes 0 to 480 and Cantidad becomes 1.
TEST(EventFile, ElevenFieldLineTakesTheDefaults) {
  const auto leida = ReadEventLine(kRequeridos);
  ASSERT_TRUE(leida);
  const TEvento& e = leida->Evento;
  EXPECT_EQ(e.PosXIni, 100);
  EXPECT_EQ(e.Tipo, 1);
  EXPECT_EQ(e.X, 10);
  EXPECT_EQ(e.Y, 20);
  EXPECT_EQ(e.Numero, 3);
  EXPECT_EQ(e.Velocidad, 4);
  EXPECT_EQ(e.Disparo, 5);
  EXPECT_EQ(e.Capsula, 6);
  EXPECT_TRUE(e.FinNivel);
  EXPECT_EQ(e.Id, 7);
  EXPECT_EQ(e.Grupo, 8);
  EXPECT_EQ(e.PosXFin, 100);
  EXPECT_EQ(e.Cada, 0);
  EXPECT_EQ(e.VariacionX, 0);
  EXPECT_EQ(e.VariacionY, 0);
  EXPECT_EQ(e.Variante, "A");
  EXPECT_EQ(e.Clase, "N");
  EXPECT_EQ(e.Z, 7);
  EXPECT_EQ(e.Extra, 0);
  EXPECT_EQ(e.PosYIni, 0);
  EXPECT_EQ(e.PosYFin, 480);
  EXPECT_EQ(e.Cantidad, 1);
  EXPECT_FALSE(leida->ConParam1);
  EXPECT_FALSE(leida->ConParam2);
}

// Fields 1, 12, 22, 23 and 24 are PosXIni, PosXFin, PosYIni, PosYFin and Cantidad. Negative starts
// and counts go to 0, and an end below its start is raised to it: PosXFin 50 with start 100 reads
// 100.
TEST(EventFile, AreasAndCountsAreKeptInRange) {
  struct Caso {
    const char* linea;
    std::int32_t posXIni, posXFin, posYIni, posYFin, cantidad;
  };
  const Caso casos[] = {
      {"-5,1,0,0,0,0,0,0,0,0,0,", 0, 0, 0, 480, 1},
      {"-5,1,0,0,0,0,0,0,0,0,0,-20,", 0, 0, 0, 480, 1},
      {"100,1,0,0,0,0,0,0,0,0,0,50,", 100, 100, 0, 480, 1},
      {"100,1,0,0,0,0,0,0,0,0,0,900,", 100, 900, 0, 480, 1},
      {"0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,A,N,7,0,0,0,-3,", 0, 0, 0, 480, 1},
      // A start below 480 with the end left out raises the defaulted end too.
      {"0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,A,N,7,0,0,0,600,", 0, 0, 600, 600, 1},
      {"0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,A,N,7,0,0,0,200,100,", 0, 0, 200, 200, 1},
      {"0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,A,N,7,0,0,0,10,300,-4,", 0, 0, 10, 300, 0},
      {"0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,A,N,7,0,0,0,10,300,25,", 0, 0, 10, 300, 25},
  };
  for (const auto& c : casos) {
    const auto leida = ReadEventLine(c.linea);
    ASSERT_TRUE(leida) << c.linea;
    const TEvento& e = leida->Evento;
    EXPECT_EQ(e.PosXIni, c.posXIni) << c.linea;
    EXPECT_EQ(e.PosXFin, c.posXFin) << c.linea;
    EXPECT_EQ(e.PosYIni, c.posYIni) << c.linea;
    EXPECT_EQ(e.PosYFin, c.posYFin) << c.linea;
    EXPECT_EQ(e.Cantidad, c.cantidad) << c.linea;
  }
}

TEST(EventFile, FinNivelIsTrueOnlyForExactlyOne) {
  const struct {
    const char* campo;
    bool finNivel;
  } casos[] = {{"1", true},   {"0", false},  {"2", false}, {" 1", false},
               {"01", false}, {"si", false}, {"", false},  {"$1", false}};
  for (const auto& c : casos) {
    const auto leida = ReadEventLine(std::string("0,1,0,0,0,0,0,0,") + c.campo + ",0,0,");
    ASSERT_TRUE(leida) << c.campo;
    EXPECT_EQ(leida->Evento.FinNivel, c.finNivel) << c.campo;
  }
}

TEST(EventFile, SixteenBitFieldsKeepTheLowBits) {
  // Low 16 bits are kept: 65539 gives 3, 70000 gives 4464, and 32768 and 65535 wrap to −32768 and
  // −1.
  const auto leida = ReadEventLine("0,65539,0,0,70000,-1,32768,65535,0,0,0,");
  ASSERT_TRUE(leida);
  EXPECT_EQ(leida->Evento.Tipo, 3);
  EXPECT_EQ(leida->Evento.Numero, 4464);
  EXPECT_EQ(leida->Evento.Velocidad, -1);
  EXPECT_EQ(leida->Evento.Disparo, -32768);
  EXPECT_EQ(leida->Evento.Capsula, -1);
}

// Param1 and Param2 are fields 20 and 21. Their flags tell a written 0 apart from a field that was
// absent.
TEST(EventFile, ParamsReportWhetherTheLineHeldThem) {
  const std::string hastaExtra = kRequeridos + "100,0,0,0,A,N,7,0,";
  const struct {
    std::string linea;
    bool conParam1, conParam2;
    std::int32_t param1, param2;
  } casos[] = {
      {hastaExtra, false, false, 0, 0},
      {hastaExtra + "-9,", true, false, -9, 0},
      {hastaExtra + "-9,0,", true, true, -9, 0},
      {hastaExtra + "-9,12,0,480,1,", true, true, -9, 12},
  };
  for (const auto& c : casos) {
    const auto leida = ReadEventLine(c.linea);
    ASSERT_TRUE(leida) << c.linea;
    EXPECT_EQ(leida->ConParam1, c.conParam1) << c.linea;
    EXPECT_EQ(leida->ConParam2, c.conParam2) << c.linea;
    EXPECT_EQ(leida->Evento.Param1, c.param1) << c.linea;
    EXPECT_EQ(leida->Evento.Param2, c.param2) << c.linea;
  }
}

// Every field needs its closing comma, and numbers must be whole and fit. 2147483648 fails, and
// 4294967296 fails even in the 16-bit kind field.
TEST(EventFile, MalformedLinesGiveNoEvent) {
  const std::string casos[] = {
      "",
      " \t",
      "100,1,10,20,3,4,5,6,1,7,8",  // last required field without its comma
      "100,1,10,20,3,4,5,6,1,7,",   // only ten fields
      kRequeridos + "900",          // optional field without its comma
      kRequeridos + "900,0,0,0,A,N,7,0,0,0,0,480,1",
      kRequeridos + "900,0,0,0,A",  // text field without its comma
      "abc,1,10,20,3,4,5,6,1,7,8,",
      "100,1,10,20,3,4,5,6,1,siete,8,",
      "100,1,10,,3,4,5,6,1,7,8,",
      kRequeridos + "900,0,0,0,A,N,alto,",
      "2147483648,1,10,20,3,4,5,6,1,7,8,",
      "100,4294967296,10,20,3,4,5,6,1,7,8,",
      kRequeridos + "900,0,0,0,A,N,7,0,0,0,0,480,-2147483649,",
  };
  for (const auto& linea : casos) EXPECT_FALSE(ReadEventLine(linea)) << linea;
}

TEST(EventFile, WriteReadRoundTripIsExact) {
  TEvento e;
  e.PosXIni = 100;
  e.Tipo = 2;
  e.X = 10;
  e.Y = -20;
  e.Numero = 3;
  e.Velocidad = 4;
  e.Disparo = 5;
  e.Capsula = 6;
  e.FinNivel = true;
  e.Id = 7;
  e.Grupo = 8;
  e.PosXFin = 900;
  e.Cada = 9;
  e.VariacionX = 10;
  e.VariacionY = 11;
  // Non-ASCII bytes in the text fields must come back unchanged.
  e.Variante = "\xD1";
  e.Clase = "M \xE9t\xE9";
  e.Z = 12;
  e.Extra = 13;
  e.Param1 = -14;
  e.Param2 = 15;
  e.PosYIni = 16;
  e.PosYFin = 470;
  e.Cantidad = 2;
  TEvento f;
  f.PosXIni = 2000;
  // f sets only positions, so its line shows every default as written.
  f.PosXFin = 2000;

  const std::string lineaE =
      "100,2,10,-20,3,4,5,6,1,7,8,900,9,10,11,\xD1,M \xE9t\xE9,12,13,-14,15,16,470,2,";
  const std::string lineaF = "2000,0,0,0,0,0,0,0,0,0,0,2000,0,0,0,A,N,7,0,0,0,0,480,1,";
  EXPECT_EQ(WriteEventLine(e), lineaE);
  EXPECT_EQ(WriteEventLine(f), lineaF);

  const std::string archivo = WriteEvents({&e, &f});
  EXPECT_EQ(archivo, lineaE + "\r\n" + lineaF + "\r\n");

  std::string conLf;
  // Strips the CRs and adds a blank, whitespace-only line. Reading must accept LF line ends and
  // skip lines that give no event.
  for (const char c : archivo) {
    if (c != '\r') conLf += c;
  }
  for (const std::string& texto : {archivo, conLf + "\n   \n"}) {
    std::vector<const TEvento*> lista;
    std::vector<TEvento> leidos;
    leidos.reserve(4);
    for (const auto linea : SplitLines(texto)) {
      if (const auto leida = ReadEventLine(linea)) leidos.push_back(leida->Evento);
    }
    ASSERT_EQ(leidos.size(), 2u);
    EXPECT_EQ(leidos[0].Clase, e.Clase);
    for (const auto& leido : leidos) lista.push_back(&leido);
    // The rewrite is always CRLF, so even the LF input reproduces the original file exactly.
    EXPECT_EQ(WriteEvents(lista), archivo);
  }
}

}  // namespace
}  // namespace vm
