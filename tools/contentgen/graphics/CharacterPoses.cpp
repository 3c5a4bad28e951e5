/*
 * Poses of the one shared skeleton for each frame of a player sheet. Postura maps a frame number
 * onto a builder by range: 0-7 walk, 8-10 idle, 11-15 crouch, 16-23 jump, 24-31 standing attack,
 * 32-39 crouching attack, 40-44 hurt and 45 onward wave. PosturaFlotando gives a separate
 * three-phase floating pose. Walk, idle, crouch, wave and float start from DePie and move its
 * points. Jump, attack and hurt set the points directly, and any field they skip keeps its
 * Esqueleto default. Feet on the floor use kTobillo so the soles land on figura::kSuelo.
 */
#include "graphics/CharacterPoses.h"

#include <cmath>

#include "graphics/CharacterGeometry.h"

namespace vm::contenido {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kTobillo = 45.0f;  // ankle of a foot on the floor: the sole lies on row 46

Esqueleto DePie() {
  Esqueleto e;
  e.Cadera = {23.5f, 25.5f};
  e.Cuello = {24.3f, 13.5f};
  e.Cabeza = {25.0f, 8.5f};
  e.PieN = {27.0f, kTobillo};
  e.PieF = {20.5f, kTobillo};
  e.ManoN = {27.5f, 26.5f};
  e.ManoF = {20.5f, 26.5f};
  return e;
}

// Moves the upper body (hips, neck, head, hands) by (dx, dy).
void Subir(Esqueleto& e, float dx, float dy) {
  // The feet are left alone; callers that need them elsewhere set them afterwards.
  const PuntoF d{dx, dy};
  e.Cadera = e.Cadera + d;
  e.Cuello = e.Cuello + d;
  e.Cabeza = e.Cabeza + d;
  e.ManoN = e.ManoN + d;
  e.ManoF = e.ManoF + d;
}

Esqueleto Andar(int i) {
  Esqueleto e = DePie();
  // One stride spans 8 frames. At i=0, c=1, so the feet stand at x 30 and 17, both down, and the
  // hips sink the full 1.1. At i=2, c=0 and s=1, so the feet pass under the hips and the far foot
  // is raised 3.2.
  const float fase = 2 * kPi * i / 8;
  const float c = std::cos(fase), s = std::sin(fase);
  // Only the foot on the rising half of the cycle lifts; the other stays on the floor.
  const float alzaN = 3.2f * std::fmax(0.0f, -s), alzaF = 3.2f * std::fmax(0.0f, s);
  e.PieN = {23.5f + 6.5f * c, kTobillo - alzaN};
  e.PieF = {23.5f - 6.5f * c, kTobillo - alzaF};
  // A lifted foot tilts in step with its lift, by 0.8 at the full lift of 3.2.
  e.AnguloPieN = 0.25f * alzaN;
  e.AnguloPieF = 0.25f * alzaF;
  const float bajada = 1.1f * c * c;  // lowest with the legs apart
  e.Cadera = {23.5f, 25.0f + bajada};
  e.Cuello = {25.3f, 13.0f + bajada};
  e.Cabeza = {26.2f, 8.0f + bajada};
  // Each hand swings opposite to the foot on its own side.
  e.ManoN = {24.0f - 5.0f * c, 26.0f + bajada - 0.8f * c * c};
  e.ManoF = {24.0f + 5.0f * c, 26.0f + bajada - 0.8f * c * c};
  e.CodoN = {-0.6f, 1};
  e.CodoF = {-0.6f, 1};
  // sin(2*fase) makes the wind flutter twice per stride.
  e.Viento = {-3.0f - 0.8f * std::sin(2 * fase), -0.6f};
  e.Ondeo = 0.6f * s;
  return e;
}

Esqueleto Quieto(int k) {
  Esqueleto e = DePie();
  // Postura passes k = 0..2. At k = 2, the neck and head rise 1 pixel and the hands rise 0.5.
  const float alza = 0.5f * k;  // breathing in
  e.Cuello.Y -= alza;
  e.Cabeza.Y -= alza;
  e.ManoN.Y -= 0.5f * alza;
  e.ManoF.Y -= 0.5f * alza;
  e.Viento = {-1.0f - 0.4f * k, 0.3f * k};
  e.Ondeo = 0.35f * k - 0.2f;
  return e;
}

Esqueleto Agacharse(float h) {
  Esqueleto e = DePie();
  e.Cadera = {23.5f, 25.5f + h};
  // As the hips sink, the neck leans forward and drops a little. At h = 10, it sits 3.1 ahead of
  // and 10.5 above the hips.
  e.Cuello = e.Cadera + PuntoF{0.9f + 0.22f * h, -12.0f + 0.15f * h};
  e.Cabeza = e.Cuello + PuntoF{0.9f, -5.0f};
  e.PieN = {27.5f, kTobillo};
  e.PieF = {19.5f, kTobillo};
  e.ManoN = {28.0f + 0.25f * h, 26.5f + 0.8f * h};
  e.ManoF = {21.5f + 0.2f * h, 27.0f + 0.8f * h};
  e.Viento = {-1.5f, -0.1f * h};
  return e;
}

Esqueleto Saltar(int k) {
  struct Clave {
    PuntoF Cadera, Cuello, PieN, PieF, ManoN, ManoF, Viento;
    float Pie;
  };
  // Each jump frame 0..7 has one key, indexed directly by k, which Postura keeps within 0..7.
  static const Clave claves[8] = {
      {{23.5f, 24.5f},
       {25.0f, 12.5f},
       {25.0f, 43.5f},
       {21.0f, 44.0f},
       {31.0f, 10.0f},
       {28.5f, 12.0f},
       {-1.5f, 2.0f},
       0.6f},
      {{23.5f, 24.5f},
       {25.2f, 12.5f},
       {27.0f, 41.0f},
       {19.5f, 43.0f},
       {31.5f, 9.5f},
       {28.0f, 11.5f},
       {-2.0f, 3.0f},
       0.5f},
      {{23.5f, 25.0f},
       {25.6f, 13.3f},
       {29.0f, 38.5f},
       {22.0f, 41.0f},
       {31.0f, 13.5f},
       {27.0f, 15.5f},
       {-2.5f, 3.0f},
       0.4f},
      {{23.0f, 26.0f},
       {26.5f, 14.5f},
       {28.0f, 36.5f},
       {24.5f, 37.5f},
       {31.5f, 26.0f},
       {29.0f, 26.5f},
       {-3.0f, 2.0f},
       0.3f},
      {{23.0f, 26.0f},
       {26.3f, 14.3f},
       {27.5f, 36.2f},
       {24.0f, 37.2f},
       {31.0f, 25.5f},
       {28.5f, 26.0f},
       {-3.5f, 0.0f},
       0.3f},
      {{23.5f, 25.5f},
       {25.6f, 13.5f},
       {28.0f, 39.5f},
       {23.0f, 40.5f},
       {31.0f, 17.0f},
       {28.0f, 19.0f},
       {-3.0f, -2.0f},
       0.3f},
      {{23.5f, 25.0f},
       {25.0f, 13.0f},
       {26.5f, 42.5f},
       {21.0f, 42.0f},
       {31.0f, 12.0f},
       {18.0f, 13.0f},
       {-2.5f, -5.0f},
       0.4f},
      {{23.5f, 25.0f},
       {24.8f, 13.0f},
       {26.0f, 43.5f},
       {20.5f, 43.0f},
       {32.0f, 11.0f},
       {16.5f, 12.0f},
       {-2.0f, -8.0f},
       0.4f},
  };
  const Clave& c = claves[k];
  Esqueleto e;
  e.Cadera = c.Cadera;
  e.Cuello = c.Cuello;
  // In frames 3 and 4, the head leans 0.8 further forward than in the other jump frames.
  e.Cabeza = c.Cuello + PuntoF{0.9f + (k == 3 || k == 4 ? 0.8f : 0.0f), -5.0f};
  e.PieN = c.PieN;
  e.PieF = c.PieF;
  e.AnguloPieN = e.AnguloPieF = c.Pie;
  e.ManoN = c.ManoN;
  e.ManoF = c.ManoF;
  e.CodoN = e.CodoF = (k >= 3 && k <= 5) ? PuntoF{0.2f, 1} : PuntoF{-0.5f, 1};
  e.Viento = c.Viento;
  // Hair and plumes sway one way while the wind points up and the other way while it points down.
  e.Ondeo = c.Viento.Y < 0 ? -0.8f : 0.8f;
  return e;
}

Esqueleto Atacar(int j, bool agachado) {
  Esqueleto e;
  e.Cadera = {23.0f, 26.0f};
  e.Cuello = j < 2 ? PuntoF{22.4f, 14.2f} : j == 2 ? PuntoF{23.6f, 13.8f} : PuntoF{25.6f, 14.0f};
  e.Cabeza = e.Cuello + PuntoF{j < 2 ? 0.4f : 1.0f, -5.0f};
  // The weapon hand comes from the table that also places the weapon pictures and the thrown
  // weapons. That keeps the grip on the whip in every swing frame; j must be 0..7.
  const auto& mano = figura::kManoAtaque[static_cast<std::size_t>(j)];
  e.ManoN = {mano.X, mano.Y};
  e.ManoF = j < 3 ? PuntoF{29.5f, 22.0f} : PuntoF{18.0f, 24.5f};
  e.CodoN = j < 2 ? PuntoF{1, -0.6f} : j < 4 ? PuntoF{0.4f, -1} : PuntoF{-0.2f, 1};
  e.CodoF = {-0.5f, 1};
  e.Viento = j < 3 ? PuntoF{-1.0f, 0.5f} : PuntoF{-3.5f, -1.0f};
  e.Ondeo = j < 3 ? 0.8f : -0.8f;
  if (agachado) {
    // The upper body, hands included, drops by kBajadaAgachado. This is the same amount that
    // kArmaYArr lowers the weapon frame, so a crouching swing is the standing one moved down.
    Subir(e, 0, static_cast<float>(figura::kBajadaAgachado));
    e.PieN = {29.5f, kTobillo};
    e.PieF = {17.5f, kTobillo};
  } else {
    e.PieN = {30.0f, kTobillo};
    e.PieF = {16.5f, kTobillo};
  }
  return e;
}

Esqueleto Herido(int frame) {
  Esqueleto e;
  // Postura passes the frame number itself here, not an offset. Any value other than 40..43 takes
  // the lying pose.
  switch (frame) {
    case 40:  // on stairs: one foot up a step, thrown back
      e.Cadera = {23.0f, 25.5f};
      e.Cuello = {21.3f, 14.0f};
      e.Cabeza = {20.4f, 9.0f};
      e.AnguloCabeza = -0.3f;
      e.PieN = {28.5f, 40.3f};
      e.PieF = {20.0f, kTobillo};
      e.ManoN = {28.5f, 9.0f};
      e.ManoF = {14.0f, 15.0f};
      e.Viento = {2.0f, -2.0f};
      break;
    case 41:  // crouching
      e.Cadera = {22.5f, 35.5f};
      e.Cuello = {19.8f, 24.2f};
      e.Cabeza = {18.6f, 19.4f};
      e.AnguloCabeza = -0.35f;
      e.PieN = {28.0f, kTobillo};
      e.PieF = {19.0f, kTobillo};
      e.ManoN = {27.5f, 18.0f};
      e.ManoF = {12.5f, 22.0f};
      e.Viento = {2.0f, -1.0f};
      break;
    case 42:  // standing: knocked back, arms flung up
      e.Cadera = {24.0f, 26.0f};
      e.Cuello = {19.6f, 15.0f};
      e.Cabeza = {17.6f, 10.5f};
      e.AnguloCabeza = -0.5f;
      e.PieN = {31.0f, 41.5f};
      e.PieF = {27.0f, kTobillo};
      e.AnguloPieN = 0.4f;
      e.ManoN = {26.5f, 7.0f};
      e.ManoF = {11.0f, 13.0f};
      e.Viento = {3.0f, -3.0f};
      e.Ondeo = 1;
      break;
    case 43:  // tumbling over backwards
      e.Cadera = {27.0f, 30.0f};
      e.Cuello = {16.5f, 25.5f};
      e.Cabeza = {11.8f, 23.4f};
      e.AnguloCabeza = -1.15f;
      e.PieN = {37.0f, 24.0f};
      e.PieF = {36.0f, 30.5f};
      e.AnguloPieN = e.AnguloPieF = -0.6f;
      e.Rodilla = {0.3f, -1};
      e.ManoN = {18.0f, 13.0f};
      e.ManoF = {8.0f, 18.5f};
      e.CodoN = e.CodoF = {0, -1};
      e.Viento = {3.0f, -4.0f};
      e.Ondeo = 1;
      break;
    default:  // 44: lying still
      e.Cadera = {29.0f, 40.0f};
      e.Cuello = {17.5f, 40.6f};
      e.Cabeza = {12.6f, 40.2f};
      e.AnguloCabeza = -1.57f;
      e.PieN = {41.5f, 36.5f};
      e.PieF = {43.0f, 42.8f};
      e.AnguloPieN = -0.8f;
      e.AnguloPieF = -1.2f;
      e.Rodilla = {0.2f, -1};
      e.ManoN = {21.0f, 33.5f};
      e.ManoF = {23.0f, 45.0f};
      e.CodoN = {-0.5f, -1};
      e.Viento = {0.0f, 3.0f};
      break;
  }
  return e;
}

Esqueleto Saludar(int q) {
  Esqueleto e = DePie();
  // One raised-hand position per wave frame. q comes from frame - 45, so frames 45..47 fall inside
  // this table.
  static const PuntoF manos[3] = {{29.5f, 4.0f}, {32.0f, 4.5f}, {34.0f, 6.5f}};
  e.ManoN = manos[q];
  e.CodoN = {1, 0.6f};
  e.ManoF = {19.5f, 24.0f};
  e.CodoF = {-1, 0};
  e.Cabeza = {25.3f, 8.2f};
  e.Viento = {-1.5f, 0.2f * q};
  e.Ondeo = 0.4f * q - 0.4f;
  return e;
}

}  // namespace

Esqueleto Postura(int frame) {
  if (frame < 8) return Andar(frame);
  if (frame < 11) return Quieto(frame - 8);
  if (frame < 16) {
    // Crouch depth rises from 3.5 to 10 at frame 13, then eases back to 3.
    static const float hondo[5] = {3.5f, 7.0f, 10.0f, 6.5f, 3.0f};
    return Agacharse(hondo[frame - 11]);
  }
  if (frame < 24) return Saltar(frame - 16);
  if (frame < 32) return Atacar(frame - 24, false);
  if (frame < 40) return Atacar(frame - 32, true);
  if (frame < 45) return Herido(frame);
  return Saludar(frame - 45);
}

Esqueleto PosturaFlotando(int fase) {
  // There is one bob offset per fase 0..2. The whole body floats 1.5 higher plus the bob, and the
  // feet hang tilted below.
  static const float vaiven[3] = {0.0f, -1.0f, -0.5f};
  Esqueleto e = DePie();
  Subir(e, 0, -1.5f + vaiven[fase]);
  e.PieN = {25.5f, 41.5f + vaiven[fase]};
  e.PieF = {22.0f, 42.3f + vaiven[fase]};
  e.AnguloPieN = e.AnguloPieF = 1.0f;
  e.ManoN = {33.5f, 17.5f + vaiven[fase]};
  e.ManoF = {14.0f, 17.5f + vaiven[fase]};
  e.CodoN = {0, 1};
  e.CodoF = {0, 1};
  e.Viento = {-1.0f + 0.8f * fase, -6.0f};
  e.Ondeo = 0.6f * fase - 0.6f;
  // Chispas simply carries the phase number.
  e.Chispas = fase;
  return e;
}

}  // namespace vm::contenido
