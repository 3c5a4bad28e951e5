/*
 * Builds the lantern and its additive glow sprite, keeps the glow centred on it each tick and one
 * depth behind once placed, and lets the glow go when the lantern breaks or is freed.
 */
#include "actors/TBase3.h"

#include "world/World.h"

namespace vm {

namespace {

constexpr int kAlphaBrillo = 100;

}  // namespace

TBase3::TBase3(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
               const std::string& variante, std::int16_t capsule)
    : TBase(motor, world, host, event, id, variante, 3, capsule) {
  Danino = false;
  PuntosMuerte = 100;
  Sincronizado = false;
  // The BasePart constructor writes itself into SpriteBrillo through the link, and clears it if
  // the engine frees the part first.
  world_.Motor.Crear<BasePart>(SpriteBrillo);
  SpriteBrillo->SetImage(ImagenEnemigo("Bas2_03"));
  SpriteBrillo->Blend = BlendMode::Add;
  SpriteBrillo->Alpha = kAlphaBrillo;
  SpriteBrillo->AnimSpeed = DefinedSpeed();
  SpriteBrillo->AnimLooped = SpriteBrillo->AnimCount > 1;
  if (!SpriteBrillo->AnimLooped) SpriteBrillo->AnimSpeed = 0;
  // The glow shows only when the alpha channel option is on.
  SpriteBrillo->Visible = Host().Options().CanalAlpha;
}

TBase3::~TBase3() {
  if (SpriteBrillo != nullptr) SpriteBrillo->Drop();
}

void TBase3::Place() {
  if (SpriteBrillo != nullptr) SpriteBrillo->Z = Z - 1;
}

void TBase3::Morir() {
  if (SpriteBrillo != nullptr) SpriteBrillo->Drop();
  SpriteBrillo = nullptr;
  TEnemigo::Morir();
}

void TBase3::MoveClass(int ms) {
  (void)ms;
  if (SpriteBrillo == nullptr) return;
  SpriteBrillo->X = CentroX() - SpriteBrillo->Width / 2.0;
  SpriteBrillo->Y = CentroY() - SpriteBrillo->Height / 2.0;
}

}  // namespace vm
