// A scene of 2,000 sprites of 32x32 on a 640x480 surface (half keyed, 30 % alpha blended, 20 %
// additive), drawn by our surface and, in the same run, by SDL's software blitter with the
// matching blend modes. Figures: SDL's time over ours per mode (above 1: ours is faster), and
// rotated blits per millisecond.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "platform/Surface.h"
#include "support/MedianReporter.h"

namespace {

// kLado is the side of the square sprite in pixels, so each blit covers 32 x 32 = 1,024 pixels of
// the 640 x 480 destination.
constexpr int kAncho = 640, kAlto = 480, kLado = 32, kSprites = 2000;
// Pixels outside the sprite's circle get this colour, and both our image and the SDL sources are
// told to treat it as transparent.
constexpr vm::Pixel kClave = vm::Rgb(255, 0, 255);

// One scene shared by every benchmark: our image and destination, an SDL destination, and one SDL
// source per blend mode, each with its own key, blend mode and alpha.
struct Escena {
  vm::Image imagen;
  SDL_Surface* destinoSdl = nullptr;
  SDL_Surface* clave = nullptr;
  SDL_Surface* mezcla = nullptr;
  SDL_Surface* suma = nullptr;
  vm::Surface destino{kAncho, kAlto};
  struct Posicion {
    int x, y;
  };
  std::vector<Posicion> posiciones;  // the first half keyed, then 30 % alpha, then 20 % additive
};

// Built on the first call and kept until exit, because the pointer is static and never freed; main
// calls it first, so the setup is never inside a timing.
Escena& LaEscena() {
  static Escena* escena = [] {
    auto* e = new Escena;
    // A round sprite with shading: about a fifth of the square is key colour.
    std::vector<vm::Pixel> pixels;
    for (int y = 0; y < kLado; ++y) {
      for (int x = 0; x < kLado; ++x) {
        // 15.5 is the middle of pixels 0..31. A pixel whose centre lies farther than 16.5 from it
        // is key colour: the corner (0,0) gives 15.5² + 15.5² = 480.5 > 272.25, so it is keyed.
        const double dx = x - 15.5, dy = y - 15.5;
        pixels.push_back(dx * dx + dy * dy > 16.5 * 16.5
                             ? kClave
                             : vm::Rgb(40 + 6 * x, 30 + 5 * y, 200 - 3 * x));
      }
    }
    e->imagen.SetPicture(kLado, kLado, pixels);
    e->imagen.SetTransparentColor(kClave);
    e->imagen.Restore();

    SDL_Init(0);
    // A 32-pixel-wide 32-bit surface has 128-byte rows, so the memcpy below can copy the row-major
    // pixel vector in one block.
    e->destinoSdl = SDL_CreateRGBSurfaceWithFormat(0, kAncho, kAlto, 32, SDL_PIXELFORMAT_ARGB8888);
    // Builds one SDL source per mode from the same pixels. Each source's alpha modulation matches
    // the alpha of the Tramo with the same mode (255, 128, 200).
    auto hacer = [&](SDL_BlendMode modo, int alpha) {
      SDL_Surface* s =
          SDL_CreateRGBSurfaceWithFormat(0, kLado, kLado, 32, SDL_PIXELFORMAT_ARGB8888);
      std::memcpy(s->pixels, pixels.data(), pixels.size() * 4);
      SDL_SetColorKey(s, SDL_TRUE, kClave);
      SDL_SetSurfaceBlendMode(s, modo);
      SDL_SetSurfaceAlphaMod(s, static_cast<Uint8>(alpha));
      return s;
    };
    e->clave = hacer(SDL_BLENDMODE_NONE, 255);
    e->mezcla = hacer(SDL_BLENDMODE_BLEND, 128);
    e->suma = hacer(SDL_BLENDMODE_ADD, 200);
    std::uint32_t semilla = 12345;
    for (int i = 0; i < kSprites; ++i) {
      semilla = semilla * 1664525u + 1013904223u;
      // (semilla >> 8) fits in 24 bits, so the int is never negative. Taking it % 672 and
      // subtracting 16 gives -16..655, so a sprite can hang up to half its side over the left or
      // right edge and be clipped; y likewise gives -16..495.
      const int x = static_cast<int>(semilla >> 8) % (kAncho + kLado) - kLado / 2;
      semilla = semilla * 1664525u + 1013904223u;
      const int y = static_cast<int>(semilla >> 8) % (kAlto + kLado) - kLado / 2;
      e->posiciones.push_back({x, y});
    }
    return e;
  }();
  return *escena;
}

// A half-open range [desde, hasta) of positions, drawn with one blend mode and alpha.
struct Tramo {
  int desde, hasta;
  vm::BlendMode modo;
  int alpha;
};
// The three ranges are 0..1000, 1000..1600 and 1600..2000: half, 30 % and 20 % of the 2,000
// sprites, with no gap or overlap.
constexpr Tramo kClaves{0, kSprites / 2, vm::BlendMode::Normal, 255};
constexpr Tramo kMezclas{kSprites / 2, kSprites / 2 + kSprites * 3 / 10, vm::BlendMode::Alpha, 128};
constexpr Tramo kSumas{kSprites / 2 + kSprites * 3 / 10, kSprites, vm::BlendMode::Add, 200};

// The destination is not cleared, so the time is the blits alone; DoNotOptimize on the bits keeps
// the writes from being dropped.
void Nuestro(benchmark::State& state, Tramo t) {
  Escena& e = LaEscena();
  for (auto _ : state) {
    for (int i = t.desde; i < t.hasta; ++i) {
      e.destino.Draw(e.imagen, 0, e.posiciones[i].x, e.posiciones[i].y, t.modo, t.alpha);
    }
    benchmark::DoNotOptimize(e.destino.Bits());
  }
}

// The rectangle is rebuilt for every sprite because SDL_BlitSurface writes the clipped rectangle
// back into it.
void DeSdl(benchmark::State& state, Tramo t) {
  Escena& e = LaEscena();
  // Any mode other than Normal or Alpha takes the additive source.
  SDL_Surface* origen = t.modo == vm::BlendMode::Normal  ? e.clave
                        : t.modo == vm::BlendMode::Alpha ? e.mezcla
                                                         : e.suma;
  for (auto _ : state) {
    for (int i = t.desde; i < t.hasta; ++i) {
      SDL_Rect r{e.posiciones[i].x, e.posiciones[i].y, kLado, kLado};
      SDL_BlitSurface(origen, nullptr, e.destinoSdl, &r);
    }
    benchmark::DoNotOptimize(e.destinoSdl->pixels);
  }
}

// A whole frame: the clear plus all three ranges in the order keyed, blended, additive. This is
// the time main prints as the scene figure.
void NuestraEscena(benchmark::State& state) {
  Escena& e = LaEscena();
  for (auto _ : state) {
    e.destino.Fill(vm::Rgb(0, 0, 0));
    for (const Tramo& t : {kClaves, kMezclas, kSumas}) {
      for (int i = t.desde; i < t.hasta; ++i) {
        e.destino.Draw(e.imagen, 0, e.posiciones[i].x, e.posiciones[i].y, t.modo, t.alpha);
      }
    }
    benchmark::DoNotOptimize(e.destino.Bits());
  }
}

// Uses the first 1,000 positions, each shifted by half a side to give the centre. Odd sprites are
// alpha-blended and even ones drawn plain, all with alpha 160; the angle argument (i * 7) & 255
// stays within 0..255.
void Rotados(benchmark::State& state) {
  Escena& e = LaEscena();
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      e.destino.DrawRotate(e.imagen, 0, e.posiciones[i].x + 16.0, e.posiciones[i].y + 16.0, kLado,
                           kLado, (i * 7) & 255,
                           i % 2 ? vm::BlendMode::Alpha : vm::BlendMode::Normal, 160);
    }
    benchmark::DoNotOptimize(e.destino.Bits());
  }
}

// Each capture registers as "Nuestro/colorkey", "DeSdl/colorkey" and so on, which are the names
// main looks up to pair the two sides.
BENCHMARK_CAPTURE(Nuestro, colorkey, kClaves)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK_CAPTURE(DeSdl, colorkey, kClaves)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK_CAPTURE(Nuestro, alpha, kMezclas)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK_CAPTURE(DeSdl, alpha, kMezclas)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK_CAPTURE(Nuestro, additive, kSumas)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK_CAPTURE(DeSdl, additive, kSumas)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(NuestraEscena)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(Rotados)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  LaEscena();
  benchmark::Initialize(&argc, argv);
  vm::bench::MedianReporter informe;
  benchmark::RunSpecifiedBenchmarks(&informe);
  benchmark::Shutdown();
  auto& t = informe.medianas;
  for (const std::string modo : {"colorkey", "alpha", "additive"}) {
    const std::string nuestro = "Nuestro/" + modo, suyo = "DeSdl/" + modo;
    // A figure is printed only when both sides ran and ours took more than zero, so a filtered run
    // prints nothing and never divides by zero.
    if (t.count(nuestro) && t.count(suyo) && t[nuestro] > 0) {
      std::cout << "figure blit_" << modo << "_vs_sdl " << t[suyo] / t[nuestro] << " ratio\n";
    }
  }
  for (const auto& [nombre, tiempo] : t) {
    // rfind(name, 0) == 0 tests whether the reported name starts with the benchmark's name.
    if (nombre.rfind("NuestraEscena", 0) == 0)
      std::cout << "figure scene_2000_sprites_frame " << tiempo << " us\n";
    // The time is in microseconds for 1,000 blits: 2,000 us is 2 ms, which prints 500 blits/ms.
    if (nombre.rfind("Rotados", 0) == 0 && tiempo > 0)
      std::cout << "figure rotated_blits_per_ms " << 1000.0 / (tiempo / 1000.0) << " blits/ms\n";
  }
  return 0;
}
