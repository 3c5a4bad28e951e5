// Every music as the synthesiser renders it, before encoding: loops exactly as long as their
// score and joining end to start without a click; fanfares starting and ending in silence;
// all of them with headroom under full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "audio/Songs.h"
#include "audio/StageMusic.h"

namespace vm::contenido {
namespace {

// The largest sample-to-sample step within `n` samples before the end and after the start.
float PasoMayorJuntoALaUnion(const Muestras& m, int n) {
  float mayor = 0;
  for (int i = 0; i < n; ++i) {
    mayor = std::max(mayor, std::fabs(m[i + 1] - m[i]));
    const std::size_t j = m.size() - 2 - i;
    mayor = std::max(mayor, std::fabs(m[j + 1] - m[j]));
  }
  return mayor;
}

TEST(Musicas, LosBuclesSeUnenSinSaltoYLasFanfarriasAcabanEnSilencio) {
  for (const Musica& musica : Musicas()) {
    SCOPED_TRACE(musica.Fichero);
    const Partitura p = musica.Escribir();
    const Muestras m = MusicaTerminada(musica);
    const double segundos = static_cast<double>(m.size()) / kMuestrasPorSegundo;
    EXPECT_LE(Pico(m), 0.8901);
    EXPECT_GT(Pico(m), 0.3);
    if (p.Bucle) {
      EXPECT_EQ(m.size(), static_cast<std::size_t>(p.Pasos) * p.MuestrasPorPaso);
      EXPECT_GE(segundos, 20.0);
      EXPECT_LE(segundos, 40.0);
      // The seam is no steeper than the music is anyway around it.
      const float salto = std::fabs(m.front() - m.back());
      EXPECT_LE(salto, 1.5f * PasoMayorJuntoALaUnion(m, 64) + 1e-4f);
    } else {
      EXPECT_GE(segundos, 3.0);
      EXPECT_LE(segundos, 10.0);
      EXPECT_LT(std::fabs(m.front()), 1e-3f);
      EXPECT_LT(std::fabs(m.back()), 1e-3f);
    }
  }
}

TEST(Musicas, LasDeFaseSonSeisBuclesDistintos) {
  const std::vector<std::string> fases = MusicasDeFase();
  EXPECT_EQ(fases.size(), 6u);
  EXPECT_EQ(std::set<std::string>(fases.begin(), fases.end()).size(), fases.size());
  for (const std::string& f : fases) {
    const auto it = std::find_if(Musicas().begin(), Musicas().end(),
                                 [&f](const Musica& m) { return f == m.Fichero; });
    ASSERT_NE(it, Musicas().end()) << f;
    EXPECT_TRUE(it->Escribir().Bucle) << f;
  }
}

}  // namespace
}  // namespace vm::contenido
