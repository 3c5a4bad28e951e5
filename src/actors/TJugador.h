// The sprite of one player, local (steered on this machine from its input component) or remote
// (shown from the session's messages and extrapolated between them). It walks, runs, crouches,
// jumps (twice with the feather), falls, drops through platforms, climbs stairs, steps up low
// steps, swings its weapon, throws sub-weapons, is hurt and knocked back, and dies. All motion is
// by elapsed milliseconds; speeds are pixels per millisecond, Y grows downwards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actors/ActorHost.h"
#include "actors/PlayerControls.h"
#include "actors/PlayerProfile.h"
#include "world/SessionCodec.h"
#include "world/WorldPlayer.h"

namespace vm {

class TMapa;
class TObjetoMapa;
struct TDatosJugadores;

// The switches of `TJugador::Reiniciar`.
struct ResetOptions {
  bool Gear = false;          // items, weapon, sub-weapon, hearts, speed
  bool Scores = false;        // scores and life of a new game
  bool Invulnerable = false;  // blinking protection for 2 s
  bool NewStage = false;      // stage score and life of a new stage
};

class TJugador : public WorldPlayer {
 public:
  // The sheet frame of each pose (facing right; facing left adds kFramesPerSide).
  static constexpr int kFramesPerSide = 48;
  static constexpr int kPoseWalk = 0;
  static constexpr int kPoseStill = 8;
  static constexpr int kPoseCrouched = 11;
  static constexpr int kPoseJump = 16;
  static constexpr int kPoseAttack = 24;
  static constexpr int kPoseCrouchedAttack = 32;
  static constexpr int kPoseStairsHit = 40;
  static constexpr int kPoseCrouchedHit = 41;
  static constexpr int kPoseHit = 42;
  static constexpr int kPoseDeath2 = 43;
  static constexpr int kPoseDeath3 = 44;
  static constexpr int kPoseFloating = 93;

  // Made through `World::Create`. A local player reads its profile and makes its input through
  // the host; a negative number makes an invisible player that is entered in no table.
  TJugador(SpriteEngine& motor, World& world, ActorHost& host, int numero, bool local,
           std::string nombre, int sessionId);
  ~TJugador() override;

  void Mover(int ms) override;

  // Resets what the switches name; with a stage, the player goes to its start point.
  void Reiniciar(const ResetOptions& opciones);
  // Adds points to the score and the stage score (local players).
  void SumarPuntos(int points);
  // Drops the held items as capsules (at death).
  void SoltarObjetos();
  // The player's hit box (the sprite less the character's margins) overlaps the sprite.
  bool TocaSprite(const ImageSprite& other) const;
  // What the position and status messages say of this player now.
  PlayerPosition MensajePosicion() const;
  PlayerStatus MensajeEstado() const;
  // Appends the status message to the session's batch.
  void SendState();

  // --- what the session hears of a remote player ---
  // A message for this player's number arrived: the silence so far becomes the interval that
  // paces the next extrapolation.
  void MessageArrived();
  // Steers a remote player towards the position heard (near: along speeds that reach it in
  // about one send interval; far: there at once) and takes its frame and pose. A local player
  // ignores it.
  void RecibirPosicion(const PlayerPosition& position);
  // Takes the counters and items heard of a remote player; one without life drops its items.
  // A local player ignores it.
  void ApplyStatus(const PlayerStatus& state);

  const TDatosJugadores& Datos() const;
  ActorHost& Host() const { return host_; }
  // The frame shown: trunc(Fotograma) + Pose, plus 48 facing left.
  int AnimationPosition() const;
  // Hit-box margins of this moment (crouching raises the top margin).
  double TopMargin() const;

  // --- identity and input ---
  std::int16_t IdSesion;
  PlayerProfile Perfil;
  std::unique_ptr<PlayerInput> Entrada;
  PlayerControls Estado;          // this tick's input
  PlayerControls EstadoAnterior;  // the previous tick's

  // --- counters: their integer part is the value. Each starts a fraction above a whole number
  // and moves by amounts a hair above whole ones, so the sums' rounding never drops a counter
  // below the whole number it should show. ---
  double Puntos = 0.8;
  double PuntosFase = 0.6;
  double Vidas = 25.4;
  double Corazones = 0.4;
  double NivelArma = 1.7;
  double SubArma = 0.3;
  bool Llave = false;
  bool Pluma = false;
  bool Botas = false;

  // --- motion and pose ---
  double Velocidad = 0.08;
  std::int16_t Multiplicador = 1;
  bool MiraDerecha = true;
  std::int16_t Pose = kPoseStill;
  double Fotograma = 0;
  bool Saltando = false;
  bool Descendiendo = false;
  bool Cayendo = false;
  bool Agachado = false;
  bool EnEscalera = false;
  bool HaciaEscalera = false;
  bool TocaEscalera = false;
  bool SentidoEscalera = false;  // the stairs ascend to the right
  bool SobrePlataforma = false;
  bool Subiendo = false;
  bool SobreBase = false;  // carried by a base this tick
  bool SaltoDobleUsado = false;
  bool Controlable = true;
  double CimaSalto = 0;
  double InicioSalto = 0;
  double VelocidadSalto = 0;
  double DestinoEscaleraX = 0;
  double AlturaEscalera = 0;
  std::int32_t TiempoGolpe = 0;  // <0 invulnerable, 0 normal, >=1 hurt or dying
  std::int32_t TiempoAire = 0;
  std::int32_t TiempoAtaque = 0;
  std::int32_t TiempoSinDerecha = 1000;
  std::int32_t TiempoSinIzquierda = 1000;
  std::int32_t TiempoSinEscalera = 1000;
  std::int32_t TiempoSinDatos = 0;  // ms since the last message about a remote player
  std::int32_t IntervaloDatos = 0;  // TiempoSinDatos when the last message arrived
  double VelocidadRemotaX = 0;
  double VelocidadRemotaY = 0;

  // --- probes, recomputed every tick ---
  bool CabezaIzq = false, MedioIzq = false, RodillaIzq = false, PieIzq = false;
  bool CabezaDer = false, MedioDer = false, RodillaDer = false, PieDer = false;
  bool FeetOnPlatform = false;

  // --- attack ---
  bool Atacando = false;
  bool LanzandoSubArma = false;
  bool SubArmaLanzada = false;
  bool AtaqueIniciado = false;
  bool AtaqueRemoto = false;
  bool SubArmaRemota = false;
  // The swung weapon's sprite, owned by the engine; null when none.
  ImageSpriteEx* ArmaSprite = nullptr;

 private:
  // Input with the profile's swap of left and right applied.
  bool Right(const PlayerControls& c) const;
  bool Left(const PlayerControls& c) const;
  // The frame shown, set directly (poses that bypass Fotograma).
  void SetFrame(int frame);
  void SendPositionIfDue();

  // The steps of a tick (TJugadorMover.cpp); a step answering false ends the tick.
  void MoveFloating(int ms);
  bool HitStep(int ms);
  void MoveDying(int ms);
  bool WalkToStairs(int ms);
  void ReadInput(int ms);
  void MoveOnGround(int ms);
  void PressJump();
  void MoveJumping(int ms);
  void MoveFalling(int ms);
  void AirControl(int ms, bool turn);
  void TakeProbes();
  void StairsStep();
  void LandingStep(bool risingBefore);
  // First n in 1..9 where both probes at the row `row` - n are clear of the ground objects
  // (Collision, plus Stairs on stairs or Platforms under the feet); 9 when none is.
  int ClearHeight(int row) const;

  // The attack (TJugadorAtaque.cpp).
  void StartAttack();
  void MoveAttack(int ms);
  void EndAttack();
  void PlaceWeapon();
  void Throw();

  ActorHost& host_;
  int probeX_ = 0, probeY_ = 0;                 // the truncated position the probes were taken at
  const TObjetoMapa* touchedStairs_ = nullptr;  // the first stairs tile touched
  // The map objects of each kind that reach the probes' area this tick, in their lists' order:
  // every point test of the tick looks only at these.
  struct Nearby {
    std::vector<TObjetoMapa*> Colision, Wall, Platform, Stairs, Muerte;
  };
  Nearby nearby_;
};

// A player steered on this machine, reading the profile `profile`.
TJugador& CreateLocalPlayer(World& world, ActorHost& host, int numero, const std::string& profile);
// A player of the machine `sessionId`, shown from what the session hears of it.
TJugador& CreateRemotePlayer(World& world, ActorHost& host, int numero, const std::string& nombre,
                             int sessionId);

// Every player of the game's world is a TJugador.
inline TJugador& AsPlayer(WorldPlayer& jugador) { return static_cast<TJugador&>(jugador); }
inline const TJugador& AsPlayer(const WorldPlayer& jugador) {
  return static_cast<const TJugador&>(jugador);
}

}  // namespace vm
