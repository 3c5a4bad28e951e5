/*
 * Builds the eight character looks and answers which material a point of a head belongs to. Tonos
 * fills one Colores entry per material slot. Crear sets each Aspecto, and any field it leaves
 * alone keeps the default from the header. Personajes builds that array once and hands every
 * caller the same copy. FormaCabeza is a point test: for the look's headwear it tries disc,
 * tapered-stroke and box shapes in a fixed order and returns the first material that claims (u,
 * v). Earlier tests therefore draw over later ones, and kVacio means the point lies outside the
 * head.
 */
#include "graphics/CharacterLooks.h"

#include <cmath>

#include "graphics/GamePalette.h"

namespace vm::contenido {

namespace {

using namespace paleta;

Colores Tonos(Pixel piel, Pixel pelo, Pixel tunica, Pixel adorno, Pixel pantalon, Pixel bota,
              Pixel capa, Pixel metal, Pixel guante, Pixel ojo = kTinta) {
  Colores c;
  c.Base[kPiel] = piel;
  c.Base[kPelo] = pelo;
  c.Base[kTunica] = tunica;
  c.Base[kAdorno] = adorno;
  c.Base[kPantalon] = pantalon;
  c.Base[kBota] = bota;
  c.Base[kCapa] = capa;
  // The inside of the cape is not given; it is always derived from the cape colour.
  c.Base[kCapaDentro] = Oscurecer(capa, 0.3);
  c.Base[kMetal] = metal;
  c.Base[kGuante] = guante;
  c.Ojo = ojo;
  return c;
}

std::array<Aspecto, 8> Crear() {
  std::array<Aspecto, 8> p;
  // 1: the wanderer in crimson, the game's face.
  p[0].Nombre = "Corvin";
  p[0].Voz = 1;
  p[0].Tonos =
      Tonos(kPielClara, kCuero0, kCarmesi1, kOro1, kCuero1, kCuero0, kMorado0, kAcero1, kCuero2);
  p[0].Cabeza = Tocado::CintaCorta;
  p[0].Capa = true;
  p[0].LargoCapa = 17;
  // 2: the teal-clad huntress with a golden braid.
  p[1].Nombre = "Isolde";
  p[1].Voz = 2;
  p[1].Tonos =
      Tonos(kPielClara, kOro2, kTurquesa1, kHueso2, kNoche2, kCuero1, kTurquesa0, kAcero1, kHueso1);
  p[1].Cabeza = Tocado::Trenza;
  p[1].Pecho = 3.3f;
  p[1].Cintura = 2.7f;
  p[1].Faldon = 7;
  p[1].MargenLateral = 16;
  // 3: the bare-armed brute in furs.
  p[2].Nombre = "Thorne";
  p[2].Voz = 1;
  p[2].Tonos =
      Tonos(kPielMedia, kCarmesi0, kCuero0, kHueso1, kNoche2, kCuero0, kCuero0, kAcero1, kCuero0);
  p[2].Cabeza = Tocado::CalvoBarba;
  p[2].Pecho = 4.6f;
  p[2].Cintura = 3.8f;
  p[2].Brazo = 1.7f;
  // With skin as the material for both arm parts, Thorne's arms are drawn bare.
  p[2].Manga = kPiel;
  p[2].Antebrazo = kPiel;
  p[2].MargenLateral = 13;
  // 4: the hooded stalker, eyes glowing under a green cloak.
  p[3].Nombre = "Maelis";
  p[3].Voz = 2;
  p[3].Tonos = Tonos(kPielOscura, kVerde0, kVerde1, kOro1, kCuero0, kNoche1, kVerde0, kAcero1,
                     kCuero1, kTurquesa2);
  p[3].Cabeza = Tocado::Capucha;
  p[3].Pecho = 3.2f;
  p[3].Cintura = 2.6f;
  p[3].Capa = true;
  p[3].LargoCapa = 24;
  p[3].MargenLateral = 16;
  // 5: the knight in steel and a blue tabard.
  p[4].Nombre = "Orsolya";
  p[4].Voz = 2;
  p[4].Tonos =
      Tonos(kPielClara, kCarmesi1, kNoche2, kOro1, kAcero0, kAcero0, kNoche3, kAcero1, kAcero1);
  p[4].Cabeza = Tocado::Yelmo;
  p[4].Pecho = 3.9f;
  // Orsolya's whole arm takes the metal material, matching the armour.
  p[4].Manga = kMetal;
  p[4].Antebrazo = kMetal;
  p[4].Capa = true;
  p[4].LargoCapa = 14;
  p[4].Faldon = 5;
  p[4].MargenLateral = 14;
  // 6: the old sage in a long purple robe.
  p[5].Nombre = "Wendel";
  p[5].Voz = 1;
  p[5].Tonos =
      Tonos(kPielClara, kHueso2, kMorado1, kOro1, kMorado0, kCuero0, kMorado0, kAcero1, kPielClara);
  p[5].Cabeza = Tocado::Sombrero;
  p[5].Faldon = 13;
  p[5].MargenLateral = 15;
  // 7: the quick one in a golden jerkin with a red ponytail.
  p[6].Nombre = "Sabine";
  p[6].Voz = 2;
  p[6].Tonos =
      Tonos(kPielMedia, kCarmesi2, kOro1, kCarmesi1, kNoche0, kCarmesi0, kOro0, kAcero1, kCuero1);
  p[6].Cabeza = Tocado::Coleta;
  p[6].Pecho = 3.2f;
  p[6].Cintura = 2.6f;
  p[6].Antebrazo = kPiel;
  p[6].MargenLateral = 16;
  // 8: the masked duellist in a long night-blue coat.
  p[7].Nombre = "Kestrel";
  p[7].Voz = 1;
  p[7].Tonos = Tonos(kPielOscura, kAcero2, kNoche2, kOro1, kHueso0, kNoche0, kNoche0, kMorado0,
                     kCuero0, kBlanco);
  p[7].Cabeza = Tocado::Tricornio;
  p[7].Faldon = 10;
  p[7].MargenLateral = 15;
  return p;
}

bool EnDisco(float u, float v, float cu, float cv, float r) {
  // The test uses <=, so points exactly on the rim count as inside.
  return (u - cu) * (u - cu) + (v - cv) * (v - cv) <= r * r;
}

// Distance test to a stroke from a to b with a radius going from ra to rb.
bool EnTrazo(float u, float v, float au, float av, float bu, float bv, float ra, float rb) {
  const float du = bu - au, dv = bv - av, l2 = du * du + dv * dv;
  // t is the projection of the point onto the segment. It is clamped to 0..1 so the nearest point
  // stays between a and b, and a zero-length segment becomes a disc of radius ra. For example,
  // with a=(0,0), b=(10,0), ra=2, rb=1, the point (5,1.4) gives t=0.5, a distance of 1.4 and a
  // radius of 1.5, so it is inside.
  float t = l2 > 0 ? ((u - au) * du + (v - av) * dv) / l2 : 0;
  t = std::fmax(0.0f, std::fmin(1.0f, t));
  const float eu = u - au - t * du, ev = v - av - t * dv, r = ra + (rb - ra) * t;
  return eu * eu + ev * ev <= r * r;
}

bool EnCaja(float u, float v, float u0, float u1, float v0, float v1) {
  return u >= u0 && u <= u1 && v >= v0 && v <= v1;
}

constexpr float kR = 5.0f;

bool Ojo(float u, float v) { return EnCaja(u, v, 1.7f, 3.0f, -1.3f, -0.05f); }
bool Nariz(float u, float v) { return EnCaja(u, v, 4.6f, 5.6f, 0.0f, 1.1f); }
// The face is the disc of radius kR plus the nose box, which sticks out in front of the disc.
bool Cara(float u, float v) { return EnDisco(u, v, 0, 0, kR) || Nariz(u, v); }

}  // namespace

const std::array<Aspecto, 8>& Personajes() {
  // A function-local static is built on the first call only. Every later call returns a reference
  // to the same array.
  static const std::array<Aspecto, 8> personajes = Crear();
  return personajes;
}

Material FormaCabeza(const Aspecto& a, float u, float v, float ondeo) {
  switch (a.Cabeza) {
    case Tocado::CintaCorta: {
      // The two headband tails start behind the head, and their ends move with `ondeo`. At ondeo
      // 1, the first tail's end drops from v 0.8 to v 2.3.
      if (EnTrazo(u, v, -4.6f, -2.4f, -8.2f, 0.8f + 1.5f * ondeo, 0.85f, 0.6f) ||
          EnTrazo(u, v, -4.6f, -2.0f, -7.0f, 3.2f + ondeo, 0.8f, 0.55f)) {
        return kAdorno;
      }
      // The hair disc is kept only above v -2.2 or behind u -1.6, which leaves the face uncovered.
      const bool pelo = EnDisco(u, v, -0.5f, -0.8f, 5.4f) && (v < -2.2f || u < -1.6f);
      const bool mechon = EnDisco(u, v, 2.2f, -4.7f, 1.3f) || EnDisco(u, v, -0.5f, -5.6f, 1.3f);
      if (!Cara(u, v) && !pelo && !mechon) return kVacio;
      // The band strip is tested after the emptiness test but before hair, so across the head the
      // band covers hair and skin.
      if (EnCaja(u, v, -9, 9, -3.2f, -2.2f)) return kAdorno;
      if (pelo || mechon) return kPelo;
      return Ojo(u, v) ? kOjo : kPiel;
    }
    case Tocado::Trenza: {
      // The braid hangs from the back of the head in beads and sways with the body.
      for (int k = 0; k < 6; ++k) {
        // Six beads run down the back, each 2.3 lower and pushed 0.35 further back per step, plus
        // ondeo*0.5*k. At ondeo 0, the last bead sits at (-6.35, 12.3) with radius 1.0 and is
        // drawn as the tie.
        const float bu = -4.6f - 0.35f * k - ondeo * 0.5f * k, bv = 0.8f + 2.3f * k;
        if (EnDisco(u, v, bu, bv, k == 5 ? 1.0f : 1.45f)) return k == 5 ? kAdorno : kPelo;
      }
      if (EnDisco(u, v, -0.5f, -0.8f, 5.0f) && (v < -1.6f || u < -0.8f)) return kPelo;
      if (!Cara(u, v)) return kVacio;
      if (EnCaja(u, v, 1.5f, 5, -5, -1.9f)) return kPelo;  // fringe
      return Ojo(u, v) ? kOjo : kPiel;
    }
    case Tocado::CalvoBarba: {
      if (EnDisco(u, v, -2.6f, -5.0f, 1.7f)) return kPelo;  // topknot
      // The beard stroke counts only below v 1.0, so its upper end does not cover the mouth area.
      if (EnTrazo(u, v, 0.8f, 2.6f, 2.2f, 6.6f, 2.6f, 1.4f) && v > 1.0f) return kPelo;
      if (!Cara(u, v) && !EnDisco(u, v, 0, 0, 4.9f)) return kVacio;
      if (EnCaja(u, v, 0.9f, 3.8f, -2.6f, -1.7f)) return kPelo;  // brow
      // Any remaining head point below v 1.0 and forward of u -2.2 is beard.
      if (v > 1.0f && u > -2.2f) return kPelo;                   // beard along the jaw
      return Ojo(u, v) ? kOjo : kPiel;
    }
    case Tocado::Capucha: {
      if (EnTrazo(u, v, -3.0f, -4.0f, -8.0f, -1.0f + 1.6f * ondeo, 1.6f, 0.7f)) return kCapa;
      if (!EnDisco(u, v, -0.4f, -0.4f, 5.7f) && !Nariz(u, v)) return kVacio;
      // The face opening is an ellipse centred at (2.4, 0.7) with half-axes 2.9 across and 3.2
      // down. Everything else inside the hood disc is cloth.
      const bool hueco =
          ((u - 2.4f) * (u - 2.4f)) / (2.9f * 2.9f) + ((v - 0.7f) * (v - 0.7f)) / (3.2f * 3.2f) <=
          1;
      if (!hueco) return kCapa;
      if (Ojo(u, v)) return kOjo;
      return v < -0.2f ? kCapaDentro : kPiel;  // the hood's shadow over the brow
    }
    case Tocado::Yelmo: {
      if (EnTrazo(u, v, -0.8f, -5.4f, -5.5f, -7.2f, 1.8f, 1.5f) ||
          EnTrazo(u, v, -5.5f, -7.2f, -10.0f, -3.0f + 2.2f * ondeo, 1.5f, 0.9f)) {
        return kPelo;  // plume
      }
      if (!EnDisco(u, v, -0.2f, -0.5f, 5.1f) && !Nariz(u, v)) return kVacio;
      // The visor slit is tested before the chin, so the slit wins where the two overlap.
      if (EnCaja(u, v, 0.6f, 6, -1.4f, -0.1f)) return kOjo;  // visor slit
      if (u > 1.2f && v > 0.9f) return kPiel;                // chin under the guard
      return kMetal;
    }
    case Tocado::Sombrero: {
      // A cone whose tip droops back, on a wide brim.
      const bool cono = v < -3.0f && v > -7.6f && [&] {
        const float t = (-3.0f - v) / 4.6f;  // 0 at the brim, 1 at the top
        const float centro = -0.4f - 1.6f * t * t;
        const float mitad = 4.0f * (1 - t) + 0.9f;
        return std::fabs(u - centro) <= mitad;
      }();
      // A band just above the brim, between v -4.8 and -3.8, takes the trim material.
      if (cono) return (v > -4.8f && v < -3.8f) ? kAdorno : kCapa;
      if (EnTrazo(u, v, -2.0f, -6.9f, -6.4f, -5.4f + 1.4f * ondeo, 1.2f, 0.6f)) return kCapa;
      if (EnCaja(u, v, -6.8f, 6.4f, -3.4f, -2.2f)) return kCapa;  // brim
      if (EnTrazo(u, v, 1.4f, 2.4f, 2.4f, 8.8f, 2.5f, 1.0f) && v > 0.6f)
        return kPelo;  // long beard
      if (!Cara(u, v) && !EnDisco(u, v, -0.6f, 0, 4.9f)) return kVacio;
      // On the face, everything behind u -1.8 is hair. Below v 0.8, the beard reaches forward.
      if (u < -1.8f) return kPelo;
      if (v > 0.8f && u > -1.5f) return kPelo;
      return Ojo(u, v) ? kOjo : kPiel;
    }
    case Tocado::Coleta: {
      // The ponytail is two strokes that share a joint at (-7.4, -3.2 + 0.6*ondeo), so both pieces
      // stay joined as it sways.
      if (EnTrazo(u, v, -3.6f, -3.4f, -7.4f, -3.2f + 0.6f * ondeo, 1.8f, 1.5f) ||
          EnTrazo(u, v, -7.4f, -3.2f + 0.6f * ondeo, -8.8f, 3.0f + 1.6f * ondeo, 1.5f, 0.8f)) {
        return kPelo;
      }
      // The tie is tested after the tail strokes, so the tail covers it where they overlap.
      if (EnDisco(u, v, -3.8f, -3.6f, 1.2f)) return kAdorno;  // the tie
      if (EnDisco(u, v, -0.5f, -0.9f, 5.0f) && (v < -1.5f || u < -1.4f)) return kPelo;
      if (!Cara(u, v)) return kVacio;
      if (EnCaja(u, v, 2.0f, 5, -5, -2.2f)) return kPelo;
      return Ojo(u, v) ? kOjo : kPiel;
    }
    case Tocado::Tricornio: {
      const bool copa =
          ((u + 0.4f) * (u + 0.4f)) / (4.3f * 4.3f) + ((v + 4.4f) * (v + 4.4f)) / (2.5f * 2.5f) <=
          1;
      const bool ala = EnCaja(u, v, -6.8f, 6.2f, -3.3f, -2.1f) ||
                       EnTrazo(u, v, 5.6f, -2.6f, 6.6f, -5.2f, 0.8f, 0.6f) ||
                       EnTrazo(u, v, -6.2f, -2.6f, -7.4f, -5.4f, 0.8f, 0.6f);
      // A thin strip within the hat's own shape takes the trim material.
      if (EnCaja(u, v, -6.8f, 6.2f, -3.5f, -3.0f) && (copa || ala)) return kAdorno;
      if (copa || ala) return kCapa;
      if (EnTrazo(u, v, -4.0f, -1.5f, -5.8f, 3.4f + ondeo, 1.6f, 1.0f))
        return kPelo;  // tail of hair
      if (!Cara(u, v)) return kVacio;
      if (u < -1.6f) return kPelo;
      // Inside the mask box, the eye box is kept as the eye, and the rest of the box takes the
      // metal material.
      if (EnCaja(u, v, -1.4f, 6, -1.8f, 0.7f)) return Ojo(u, v) ? kOjo : kMetal;  // mask
      return kPiel;
    }
  }
  // Reached only when Cabeza holds a value outside the eight cases above.
  return kVacio;
}

}  // namespace vm::contenido
