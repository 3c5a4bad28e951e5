// The sequencer's loop rule on a score small enough to see: what rings past the last step of a
// looping score is heard at its first steps, exactly as a fanfare would have let it ring on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/Sequencer.h"

namespace vm::contenido {
namespace {

Partitura NotaAlFinal(bool bucle) {
  Timbre seno;
  seno.Onda = Forma::Seno;
  seno.Env = {0.001, 0.0, 1.0, 0.02};  // 441 samples of release after the note is let go
  Partitura p;
  p.MuestrasPorPaso = 100;
  p.Pasos = 8;
  p.Bucle = bucle;
  p.Cola = 0.05;
  p.Pistas.push_back({seno, 0.5, {{7, 1, 69.0}}});
  return p;
}

TEST(Secuenciador, LoQueSuenaTrasElUltimoPasoSigueAlPrincipioDelBucle) {
  const Muestras bucle = Interpretar(NotaAlFinal(true));
  const Muestras abierta = Interpretar(NotaAlFinal(false));
  ASSERT_EQ(bucle.size(), 800u);  // the loop is steps x samples, nothing more
  ASSERT_EQ(abierta.size(), 800u + MuestrasDe(0.05));

  EXPECT_EQ(abierta[0], 0.0f);  // a fanfare does not wrap
  float colaMaxima = 0;
  std::size_t distinta = bucle.size();
  for (std::size_t i = 0; i < bucle.size(); ++i) {
    const float cola = i + 800 < abierta.size() ? abierta[i + 800] : 0.0f;
    colaMaxima = std::max(colaMaxima, std::fabs(cola));
    if (distinta == bucle.size() && std::fabs(bucle[i] - (abierta[i] + cola)) > 1e-6f) distinta = i;
  }
  EXPECT_EQ(distinta, bucle.size()) << "first sample that is not the open render folded round";
  EXPECT_GT(colaMaxima, 0.1f);  // there was a tail to carry over
  // And so the end joins the start no more steeply than the sine moves anyway.
  const double pasoDelSeno = 0.5 * 2 * 3.14159265 * 440 / kMuestrasPorSegundo;
  EXPECT_LT(std::fabs(bucle.back() - bucle.front()), pasoDelSeno * 1.01);
}

TEST(Secuenciador, UnaNotaDeUnBucleQueEmpiezaPasadoElFinalSuenaDentro) {
  Partitura p = NotaAlFinal(true);
  p.Pistas[0].Notas[0].Paso = 10;  // two steps past the end: step 2 of the loop
  const Muestras m = Interpretar(p);
  ASSERT_EQ(m.size(), 800u);
  EXPECT_EQ(m[199], 0.0f);
  EXPECT_NE(m[210], 0.0f);
}

}  // namespace
}  // namespace vm::contenido
