// Sonidos/ and Musica/ as the built contentgen leaves them and the mixer reads them: every sound
// the game asks for by name is in the table with a readable 16-bit mono WAV of sensible length
// and level; the musics are whole MPEG streams of the expected length; and the bytes do not
// depend on the run that wrote them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../../support/RunProgram.h"
#include "../../../support/TempFolder.h"
#include "audio/StageMusic.h"
#include "common/Generators.h"
#include "common/IniFile.h"

namespace vm::contenido {
namespace {

using test::TempFolder;
namespace fs = std::filesystem;

// Sounds the game plays by name: the shell and menus, map objects, the player and the
// characters' default voice and weapon sounds, explosions, bases.
const char* const kSonidosDelJuego[] = {
    "MenuMover",    "MenuAceptar",  "MenuCancelar", "MenuStart",  "MenuAcetar",   "Pause",
    "Credito",      "CogerCorazon", "Chat",         "Error",      "JugadorEntra", "JugadorSale",
    "Regenerative", "Wall",         "FinSalto",     "Muerte",     "J1Ataque1",    "J1Ataque2",
    "J1Ataque3",    "J1Danyo1",     "J1Danyo2",     "J1Danyo3",   "Arma1",        "Arma2",
    "Arma3",        "SubArma1",     "SubArma2",     "SubArma3",   "SubArma4",     "FinCuchillo",
    "Explosion1",   "Explosion2",   "Explosion3",   "Explosion4", "Puerta",       "Esqueleto",
    "Hueso"};

// The game's sound manager has room for this many effects.
constexpr std::size_t kEspaciosDeSonido = 51;

std::uint32_t Leer32(const std::string& s, std::size_t i) {
  return static_cast<unsigned char>(s[i]) | static_cast<unsigned char>(s[i + 1]) << 8 |
         static_cast<unsigned char>(s[i + 2]) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + 3])) << 24;
}
std::uint16_t Leer16(const std::string& s, std::size_t i) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(s[i]) |
                                    static_cast<unsigned char>(s[i + 1]) << 8);
}

struct Wav {
  std::string Error;  // empty when the file reads as PCM
  int Canales = 0, Frecuencia = 0, Bits = 0;
  std::vector<int> Muestras;
};

// Walks the RIFF chunks as a reader does: format first, then the data.
Wav LeerWav(const std::string& bytes) {
  Wav w;
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    w.Error = "not RIFF WAVE";
    return w;
  }
  if (Leer32(bytes, 4) != bytes.size() - 8) w.Error = "RIFF size disagrees with the file";
  bool formato = false;
  for (std::size_t i = 12; i + 8 <= bytes.size();) {
    const std::string id = bytes.substr(i, 4);
    const std::uint32_t largo = Leer32(bytes, i + 4);
    if (i + 8 + largo > bytes.size()) {
      w.Error = "chunk " + id + " runs past the end";
      return w;
    }
    if (id == "fmt ") {
      if (Leer16(bytes, i + 8) != 1) w.Error = "not PCM";
      w.Canales = Leer16(bytes, i + 10);
      w.Frecuencia = static_cast<int>(Leer32(bytes, i + 12));
      w.Bits = Leer16(bytes, i + 22);
      formato = true;
    } else if (id == "data") {
      if (!formato) w.Error = "data before format";
      for (std::uint32_t k = 0; k + 1 < largo; k += 2) {
        w.Muestras.push_back(static_cast<std::int16_t>(Leer16(bytes, i + 8 + k)));
      }
      return w;
    }
    i += 8 + largo + (largo & 1);
  }
  w.Error = "no data chunk";
  return w;
}

// Loudness of the loudest 50 ms, 1.0 being a full-scale square.
double RmsMaximo(const std::vector<int>& m) {
  const std::size_t ventana = std::min<std::size_t>(1102, m.size());
  double suma = 0, mayor = 0;
  for (std::size_t i = 0; i < m.size(); ++i) {
    suma += static_cast<double>(m[i]) * m[i];
    if (i >= ventana) suma -= static_cast<double>(m[i - ventana]) * m[i - ventana];
    if (i + 1 >= ventana) mayor = std::max(mayor, suma);
  }
  return std::sqrt(mayor / static_cast<double>(ventana)) / 32768.0;
}

// Counts the frames of an MPEG-2 Layer III mono stream at 22050 Hz, walking header to header
// to the very last byte; -1 (with the reason) when the stream breaks.
int ContarTramas(const std::string& bytes, std::string& error) {
  static const int kKbps[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
  int tramas = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    if (i + 4 > bytes.size()) {
      error = "truncated header at " + std::to_string(i);
      return -1;
    }
    const auto b = [&bytes, i](int k) { return static_cast<unsigned char>(bytes[i + k]); };
    if (b(0) != 0xFF || (b(1) & 0xFE) != 0xF2) {  // sync, MPEG-2, Layer III
      error = "no frame sync at " + std::to_string(i);
      return -1;
    }
    const int kbps = kKbps[b(2) >> 4];
    if (kbps == 0 || ((b(2) >> 2) & 3) != 0 || (b(3) >> 6) != 3) {
      error = "not a 22050 Hz mono frame at " + std::to_string(i);
      return -1;
    }
    i += static_cast<std::size_t>(72000 * kbps / 22050 + ((b(2) >> 1) & 1));
    ++tramas;
  }
  if (i != bytes.size()) {
    error = "last frame runs past the end";
    return -1;
  }
  return tramas;
}

class AudioGenerado : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    juego_ = std::make_unique<TempFolder>();
    generacion_ = test::EjecutarPrograma(CONTENTGEN, {juego_->Path()});
  }
  static void TearDownTestSuite() { juego_.reset(); }

  void SetUp() override {
    ASSERT_EQ(generacion_.codigo, 0) << generacion_.salida << generacion_.errores;
  }

  static std::string Ruta(const std::string& relativa) { return *juego_ / relativa; }

  static std::unique_ptr<TempFolder> juego_;
  static test::ResultadoPrograma generacion_;
};

std::unique_ptr<TempFolder> AudioGenerado::juego_;
test::ResultadoPrograma AudioGenerado::generacion_;

TEST_F(AudioGenerado, LaTablaNombraCadaSonidoDelJuegoConSuFichero) {
  const std::string texto = TempFolder::Read(Ruta("Sonidos/Sonidos.ini"));
  ASSERT_FALSE(texto.empty());
  EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'),
            std::count(texto.begin(), texto.end(), '\r'))
      << "lines end in CRLF";
  IniFile tabla(Ruta("Sonidos/Sonidos.ini"));
  EXPECT_LE(tabla.ReadSections().size(), kEspaciosDeSonido);
  for (const char* nombre : kSonidosDelJuego) {
    const std::string fichero = tabla.ReadString(nombre, "Fichero", "");
    ASSERT_FALSE(fichero.empty()) << nombre;
    EXPECT_TRUE(fs::is_regular_file(Ruta("Sonidos/" + fichero))) << nombre << ": " << fichero;
  }
}

TEST_F(AudioGenerado, CadaSonidoEsUnWavMonoDeDuracionYNivelParejos) {
  IniFile tabla(Ruta("Sonidos/Sonidos.ini"));
  for (const std::string& nombre : tabla.ReadSections()) {
    SCOPED_TRACE(nombre);
    const int volumen = tabla.ReadInteger(nombre, "Volumen", -1);
    EXPECT_GE(volumen, 1);
    EXPECT_LE(volumen, 100);
    const Wav w =
        LeerWav(TempFolder::Read(Ruta("Sonidos/" + tabla.ReadString(nombre, "Fichero", ""))));
    ASSERT_EQ(w.Error, "");
    EXPECT_EQ(w.Canales, 1);
    EXPECT_EQ(w.Frecuencia, 22050);
    EXPECT_EQ(w.Bits, 16);
    const double segundos = w.Muestras.size() / 22050.0;
    EXPECT_GE(segundos, 0.02);
    EXPECT_LE(segundos, 2.0);
    int pico = 0;
    for (int v : w.Muestras) pico = std::max(pico, std::abs(v));
    EXPECT_LT(pico, 32767) << "clipped";
    // Even levels: the loudest moment of every effect between -20 and -9 dB of full scale.
    const double rms = RmsMaximo(w.Muestras);
    EXPECT_GE(rms, 0.1);
    EXPECT_LE(rms, 0.35);
    // No click at either end.
    EXPECT_LT(std::abs(w.Muestras.front()), 330);
    EXPECT_LT(std::abs(w.Muestras.back()), 330);
  }
}

TEST_F(AudioGenerado, LasMusicasSonFlujosMpegEnterosDeLaDuracionEsperada) {
  struct Caso {
    std::string fichero;
    double minimo, maximo;  // seconds
  };
  std::vector<Caso> casos = {{"menu.mp3", 20, 40},
                             {"start.mp3", 3, 10},
                             {"stageclear.mp3", 3, 10},
                             {"gameover.mp3", 3, 10}};
  for (const std::string& f : MusicasDeFase()) casos.push_back({f, 20, 40});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fichero);
    const std::string bytes = TempFolder::Read(Ruta("Musica/" + c.fichero));
    ASSERT_GT(bytes.size(), 10000u);
    EXPECT_EQ(bytes.find("ID3"), std::string::npos) << "no tags";
    std::string error;
    const int tramas = ContarTramas(bytes, error);
    ASSERT_GT(tramas, 0) << error;
    const double segundos = tramas * 576 / 22050.0;
    EXPECT_GE(segundos, c.minimo);
    EXPECT_LE(segundos, c.maximo + 0.5);  // the encoder's delay and last frame
  }
}

// That two generations write the same bytes is the game folder's test, over every file.

}  // namespace
}  // namespace vm::contenido
