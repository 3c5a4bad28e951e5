// The player's attack: a swing of the main weapon, whose sprite hits enemies and breaks walls,
// or the throw of a sub-weapon for a heart.
#include <algorithm>
#include <vector>

#include "actors/Characters.h"
#include "actors/SubWeaponCreator.h"
#include "actors/TEnemigo.h"
#include "actors/TJugador.h"
#include "actors/TSubArma.h"
#include "stage/Collision.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

// A throw shows frames 0..6 for 50 ms each, then holds the last one; it lasts 500 ms.
constexpr int kThrowEnd = 500;
// The weapon sheet has 7 frames per side; facing left, the frame shown is 7 further on.
constexpr int kWeaponFrames = 7;

// Truncates the counter and keeps it in 1..3 to index Armas: 1.7 gives 1 and 3.4 gives 3.
int WeaponLevel(double weaponLevel) { return std::clamp(static_cast<int>(weaponLevel), 1, 3); }

}  // namespace

// A local player attacks only on a fresh press (neither button held the tick before), unless
// knocked into the air by a hit. A remote one attacks when AtaqueRemoto was set for this tick.
void TJugador::StartAttack() {
  if (Atacando) return;
  const bool pressed =
      (Estado.Arma || Estado.SubArma) && !EstadoAnterior.Arma && !EstadoAnterior.SubArma;
  const bool local = Local && !(Saltando && TiempoGolpe >= 1) && pressed;
  if (!local && !(!Local && AtaqueRemoto)) return;

  const TDatosJugadores& d = Datos();
  world_.Sound().ReproducirSonido(d.SonidosAtaque[1 + world_.Chance.Entero(3)]);
  Multiplicador = 1;
  TiempoAtaque = 0;
  AtaqueIniciado = true;
  Atacando = true;
  Fotograma = 0;

  const bool wantsSubWeapon = Local ? Estado.SubArma : SubArmaRemota;
  const int subWeapon = static_cast<int>(SubArma);
  // A throw needs one whole heart and a sub-weapon of 1..4. Otherwise the main weapon swings, even
  // if the sub-weapon button was pressed.
  if (wantsSubWeapon && static_cast<int>(Corazones) >= 1 && subWeapon >= 1 && subWeapon <= 4) {
    if (subWeapon != 4) world_.Sound().ReproducirSonido(d.SubArmas[subWeapon].Sonido);
    LanzandoSubArma = true;
    SubArmaLanzada = false;
    if (Local) {
      SubArmaRemota = true;
      // Keeps the counter's fraction: 3.4 becomes 2.399998, which shows 2. The status sent next
      // carries the new count and SubArmaRemota.
      Corazones -= 1.000002;
      SendState();
    }
  } else {
    world_.Sound().ReproducirSonido(d.Armas[WeaponLevel(NivelArma)].Sonido);
    SubArmaRemota = false;
    LanzandoSubArma = false;
    // Any leftover weapon sprite is dropped, so only one is ever shown.
    if (ArmaSprite != nullptr) ArmaSprite->MarkDead();
    ArmaSprite = &world_.Motor.Crear<ImageSpriteEx>();
    ArmaSprite->Z = 12;
    ArmaSprite->SetImage(
        host_.Images().Find("Arma" + std::to_string(d.Armas[WeaponLevel(NivelArma)].Tipo)));
    // No animation of its own: PlaceWeapon sets the frame from Fotograma each tick.
    ArmaSprite->AnimSpeed = 0;
    ArmaSprite->AnimLooped = false;
    PlaceWeapon();
  }
  Pose = Agachado ? kPoseCrouchedAttack : kPoseAttack;
}

void TJugador::PlaceWeapon() {
  if (ArmaSprite == nullptr) return;
  const TDatosJugadorArmas& arma = Datos().Armas[WeaponLevel(NivelArma)];
  // For example, frame 3 facing left starts the sprite at 10.
  ArmaSprite->AnimStart = static_cast<int>(Fotograma) + (MiraDerecha ? 0 : kWeaponFrames);
  ArmaSprite->AnimPos = 0;
  if (Agachado) {
    ArmaSprite->X = X + (MiraDerecha ? arma.XDerArr : arma.XIzqArr);
    ArmaSprite->Y = Y + arma.YArr;
  } else {
    ArmaSprite->X = X + (MiraDerecha ? arma.XDer : arma.XIzq);
    ArmaSprite->Y = Y + arma.YPie;
  }
}

void TJugador::Throw() {
  SubArmaLanzada = true;
  ThrowSubWeapon(world_, host_, *this, static_cast<int>(SubArma));
}

void TJugador::MoveAttack(int) {
  const int t = TiempoAtaque;
  if (LanzandoSubArma) {
    if (t >= kThrowEnd) {
      // A throw whose release frame never came (a crouching one) lets go at its end.
      if (!SubArmaLanzada) Throw();
      EndAttack();
      return;
    }
    // Integer division picks the frame: at 120 ms it is 2. From 350 ms on it holds 6 crouching and
    // 7 standing.
    Fotograma = t < 350 ? t / 50 : (Agachado ? 6 : 7);
    const int release = Datos().SubArmas[std::clamp(static_cast<int>(SubArma), 1, 4)].LanzarEnFrame;
    if (!SubArmaLanzada && Fotograma >= release) Throw();
    return;
  }

  const TDatosArmas& type = host_.CharacterSet().Arma(Datos().Armas[WeaponLevel(NivelArma)].Tipo);
  if (t > type.Frame[6]) {
    EndAttack();
    return;
  }
  Fotograma = 0;
  // The frame is one more than the highest j whose threshold t has passed. With Frame[0]=50,
  // Frame[1]=100 and later thresholds above 120, t=120 gives frame 2.
  for (int j = 5; j >= 0; --j) {
    if (type.Frame[j] < t) {
      Fotograma = j + 1;
      break;
    }
  }
  PlaceWeapon();
  if (ArmaSprite == nullptr) return;

  // Without a map, collision type 0 is used.
  const int collisionType = world_.MapaActual() ? world_.MapaActual()->TipoColision : 0;
  // A copy: a hit may end an enemy, which may make others.
  const std::vector<WorldEnemy*> enemigos = world_.ListaEnemigos();
  for (WorldEnemy* one : enemigos) {
    TEnemigo& enemy = AsEnemy(*one);
    if (enemy.Muerto || enemy.IsDead()) continue;
    int px = 0, py = 0;
    if (ChoqueSprites(*ArmaSprite, 0, 0, 0, 0, enemy, 0, 0, 0, 0, px, py, collisionType)) {
      enemy.RecibirGolpe(this, px, static_cast<std::int16_t>(NivelArma), py);
    }
  }
  // Only the first overlapping wall that takes the hit counts each tick. The break is needed after
  // the erase, which ends the iterator. Regenerable walls stay in the list.
  if (TMapa* mapa = world_.MapaActual()) {
    auto& walls = mapa->ObjetosMuro;
    for (auto it = walls.begin(); it != walls.end(); ++it) {
      TObjetoMapa& wall = **it;
      int px = 0, py = 0;
      if (!ChoqueSprites(*ArmaSprite, 0, 0, 0, 0, wall, 0, 0, 0, 0, px, py, collisionType))
        continue;
      if (!wall.Golpear()) continue;
      if (wall.Tipo != kObjetoRegenerable) walls.erase(it);
      break;
    }
  }
}

void TJugador::EndAttack() {
  Atacando = false;
  if (ArmaSprite != nullptr) {
    ArmaSprite->MarkDead();
    ArmaSprite = nullptr;
  }
  // Crouching goes back to the fully crouched frame 2; standing goes back to the still pose.
  if (Agachado) {
    Fotograma = 2;
    Pose = kPoseCrouched;
  } else {
    Fotograma = 0;
    Pose = kPoseStill;
  }
}

}  // namespace vm
