/*
 * A player, either local (read from its own input) or the copy of a remote one. `Reiniciar` sets
 * its gear, scores and start place and announces its status. `SendState` and `SendPositionIfDue`
 * append status and position messages to the session's batch. A remote copy takes what the session
 * heard through `RecibirPosicion` and `ApplyStatus`. `MessageArrived` records the interval since
 * its previous message, and `RecibirPosicion` uses that interval to choose between a short glide,
 * a longer glide and a jump.
 */
#include "actors/TJugador.h"

#include <cmath>
#include <utility>

#include "actors/Characters.h"
#include "common/Geometry.h"
#include "stage/Collision.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

// A remote player nearer than this to where it was heard glides there; further, it jumps. When
// its last two messages came in one tick (no interval between them), a larger gap is smoothed
// over a longer time.
constexpr double kGlideLimit = 100;
constexpr double kGlideLimitAfterSilence = 200;
constexpr double kGlideIntervals = 1.2;
constexpr double kGlideIntervalsAfterSilence = 2;
// A remote player heard blinking is shown half seen.
constexpr int kBlinkAlpha = 150;

}  // namespace

TJugador::TJugador(SpriteEngine& motor, World& world, ActorHost& host, int numero, bool local,
                   std::string nombre, int sessionId)
    : WorldPlayer(motor, world, numero, local, std::move(nombre)),
      IdSesion(static_cast<std::int16_t>(sessionId)),
      host_(host) {
  // The picture is found by the player's number, for example "Jugador2".
  SetImage(host_.Images().Find("Jugador" + std::to_string(numero)));
  AnimSpeed = 0;
  if (local) {
    Z = 10;
    Perfil = host_.ReadProfile(Nombre);
    Entrada = host_.MakeInput(Perfil, numero);
  } else {
    Z = 9;
    world_.Sound().ReproducirSonido("JugadorEntra");
  }
  // A remote player, or a local one for whom `MakeInput` gave nothing, gets `NoPlayerInput`, so
  // `Entrada` is never null after this.
  if (!Entrada) Entrada = std::make_unique<NoPlayerInput>();
  // A negative number leaves it hidden, with no reset, no place and no status message.
  if (numero < 0) {
    Visible = false;
    return;
  }
  EnFase = world_.MapaActual() != nullptr;
  ResetOptions everything;
  everything.Gear = everything.Scores = everything.Invulnerable = everything.NewStage = true;
  // A full reset that starts it blinking; it ends by sending the status, unless the number is
  // below 1.
  Reiniciar(everything);
  if (world_.MapaActual() == nullptr) {
    if (local) {
      // With no stage loaded, local players line up 30 px apart, so player 2 stands at X 60.
      X = numero * 30;
      Y = 90;
    } else {
      Visible = false;
    }
  }
}

TJugador::~TJugador() = default;

const TDatosJugadores& TJugador::Datos() const { return host_.CharacterSet().Jugador(Numero); }

int TJugador::AnimationPosition() const {
  // Left-facing frames come after the right-facing ones, so any value below `kFramesPerSide` faces
  // right; `RecibirPosicion` relies on that.
  return static_cast<int>(Fotograma) + Pose + (MiraDerecha ? 0 : kFramesPerSide);
}

double TJugador::TopMargin() const {
  return Agachado ? Datos().MarcoSuperiorArr : Datos().MarcoSuperiorPie;
}

void TJugador::Reiniciar(const ResetOptions& opciones) {
  const int lives = host_.Options().NumVidas;
  if (opciones.Gear) {
    // The fractions sit below the next whole number, and the status message truncates them, so it
    // reports weapon level 1, sub-weapon 0 and 0 hearts.
    Llave = Pluma = Botas = false;
    NivelArma = 1.7;
    SubArma = 0.3;
    Corazones = 0.4;
    Velocidad = 0.08;
    Multiplicador = 1;
  }
  if (opciones.Scores) {
    Puntos = 0.8;
    PuntosFase = 0.6;
    Vidas = lives + 0.4;
  }
  // This runs after the score block, so a reset with both options keeps these values. With 3 lives
  // set in the options, `Vidas` becomes 3.3 and the status message reports 3.
  if (opciones.NewStage) {
    PuntosFase = 0.7;
    Vidas = lives + 0.3;
  }
  // Only numbers 1 to 8 have start places in the stage.
  if (const TMapa* mapa = world_.MapaActual(); mapa != nullptr && Numero >= 1 && Numero <= 8) {
    X = mapa->JugadorX[Numero];
    Y = mapa->JugadorY[Numero] - Height;  // the start Y is the feet line
    MiraDerecha = mapa->JugadorDerecha[Numero];
  }
  VelocidadRemotaX = VelocidadRemotaY = 0;
  Visible = true;
  if (opciones.Invulnerable) {
    // A negative `TiempoGolpe` means blinking; `MensajePosicion` reports it as `kBlinking`.
    TiempoGolpe = -2000;
    Alpha = 150;
    Blend = BlendMode::Alpha;
  } else {
    TiempoGolpe = 0;
    Alpha = 255;
    Blend = BlendMode::Normal;
  }
  TiempoAire = TiempoAtaque = 0;
  AtaqueIniciado = AtaqueRemoto = SubArmaRemota = false;
  Angle = 0;
  Atacando = Cayendo = Saltando = Descendiendo = false;
  if (ArmaSprite != nullptr) {
    ArmaSprite->MarkDead();
    ArmaSprite = nullptr;
  }
  SendState();
}

void TJugador::SumarPuntos(int points) {
  // A hair above whole points, so the truncated score never falls one short.
  Puntos += points * 1.0000001;
  PuntosFase += points * 1.0000003;
  SendState();
}

bool TJugador::TocaSprite(const ImageSprite& other) const {
  const TDatosJugadores& datos = Datos();
  int x = 0, y = 0;
  // The player's box is trimmed by its character's margins, while the other sprite's box is not.
  // The contact point written to x and y is not used.
  return ChoqueSprites(*this, datos.MarcoIzquierda, datos.MarcoInferior, datos.MarcoDerecha,
                       TopMargin(), other, 0, 0, 0, 0, x, y);
}

PlayerPosition TJugador::MensajePosicion() const {
  int pose = 0;
  // The sub-weapon bit is sent only together with the attack-start bit.
  if (AtaqueIniciado) {
    pose += PlayerPosition::kAttackStarted;
    if (SubArmaRemota) pose += PlayerPosition::kSubWeaponAttack;
  }
  // With the Invulnerable option on, the hurt and blinking bits are never sent.
  if (!host_.Options().Invulnerable) {
    if (TiempoGolpe > 0) pose += PlayerPosition::kHurt;
    if (TiempoGolpe < 0) pose += PlayerPosition::kBlinking;
  }
  if (Saltando) pose += PlayerPosition::kJumping;
  if (Agachado) pose += PlayerPosition::kCrouching;
  if (Descendiendo) pose += PlayerPosition::kDropping;
  // Rounded half away from zero, as positions have always travelled.
  return {.Numero = Numero,
          .X = static_cast<std::int32_t>(std::lround(X + 500) - 500),
          .FeetY = static_cast<std::int32_t>(std::lround(Y + Height + 500) - 500),
          .Frame = AnimationPosition(),
          .Pose = pose};
}

PlayerStatus TJugador::MensajeEstado() const {
  return {.Numero = Numero,
          .NivelArma = static_cast<int>(NivelArma),
          .SubArma = static_cast<int>(SubArma),
          .Pluma = Pluma,
          .Botas = Botas,
          .Llave = Llave,
          .Vidas = static_cast<int>(Vidas),
          .Corazones = static_cast<int>(Corazones),
          .PuntosFase = static_cast<long>(PuntosFase)};
}

void TJugador::SendState() {
  // Players numbered below 1 never send a status.
  if (Numero < 1) return;
  host_.AppendMessage(Encode(MensajeEstado()));
}

void TJugador::MessageArrived() {
  // The interval is 0 when two messages came in one tick, which picks the wider glide in
  // `RecibirPosicion`.
  IntervaloDatos = TiempoSinDatos;
  TiempoSinDatos = 0;
}

void TJugador::RecibirPosicion(const PlayerPosition& position) {
  if (Local) return;
  const double targetX = position.X;
  // The message carries the feet line, so the top is that line minus the height.
  const double targetY = position.FeetY - Height;
  const bool intervalKnown = IntervaloDatos != 0;
  const double limit = intervalKnown ? kGlideLimit : kGlideLimitAfterSilence;
  const double base =
      host_.SendInterval() * (intervalKnown ? kGlideIntervals : kGlideIntervalsAfterSilence);
  // For example, with a 50 ms send interval and a known interval, a 30 px gap is covered in 60 ms
  // at 0.5 px/ms.
  if (Distancia(X, Y, targetX, targetY) < limit) {
    VelocidadRemotaX = (targetX - X) / base;
    VelocidadRemotaY = (targetY - Y) / base;
  } else {
    X = targetX;
    Y = targetY;
    VelocidadRemotaX = VelocidadRemotaY = 0;
  }
  SetFrame(position.Frame);
  MiraDerecha = position.Frame < kFramesPerSide;
  if ((position.Pose & PlayerPosition::kAttackStarted) != 0) {
    // A new attack first clears the sub-weapon flag, so the check below decides which attack this
    // is.
    AtaqueRemoto = true;
    SubArmaRemota = false;
  }
  if ((position.Pose & PlayerPosition::kSubWeaponAttack) != 0) SubArmaRemota = true;
  // A hurt report starts the hurt time only when the player is not already hurt.
  if ((position.Pose & PlayerPosition::kHurt) != 0 && TiempoGolpe <= 0) TiempoGolpe = 1;
  if ((position.Pose & PlayerPosition::kBlinking) != 0 && TiempoGolpe >= 0) {
    // Blinks for two send intervals, until the next message says whether it still does.
    TiempoGolpe = -2 * host_.SendInterval();
    Visible = true;
    if (host_.Options().Transparencias) {
      Alpha = kBlinkAlpha;
      Blend = BlendMode::Alpha;
    }
  }
  Saltando = (position.Pose & PlayerPosition::kJumping) != 0;
  Agachado = (position.Pose & PlayerPosition::kCrouching) != 0;
  Descendiendo = (position.Pose & PlayerPosition::kDropping) != 0;
}

void TJugador::ApplyStatus(const PlayerStatus& state) {
  if (Local) return;
  NivelArma = state.NivelArma;
  SubArma = state.SubArma;
  Pluma = state.Pluma;
  Botas = state.Botas;
  Llave = state.Llave;
  Vidas = state.Vidas;
  // At 0 lives, `SoltarObjetos` runs after the gear has been taken and before the hearts are
  // overwritten.
  if (state.Vidas == 0) SoltarObjetos();
  Corazones = state.Corazones;
  PuntosFase = static_cast<double>(state.PuntosFase);
}

bool TJugador::Right(const PlayerControls& c) const {
  // With the profile's inverted direction, left and right are swapped.
  return Perfil.InvertirDireccion ? c.Left : c.Right;
}

bool TJugador::Left(const PlayerControls& c) const {
  return Perfil.InvertirDireccion ? c.Right : c.Left;
}

void TJugador::SetFrame(int frame) {
  AnimStart = frame;
  AnimPos = 0;
}

void TJugador::SendPositionIfDue() {
  // The host also sends the positions of remote players; a client sends only its local players.
  if (Numero >= 1 && host_.SendDue() && (Local || host_.Hosting())) {
    host_.AppendMessage(Encode(MensajePosicion()));
    // The attack is told once.
    AtaqueIniciado = false;
  }
}

TJugador& CreateLocalPlayer(World& world, ActorHost& host, int numero, const std::string& profile) {
  // Local players have session id 0.
  return world.Create<TJugador>(host, numero, true, profile, 0);
}

TJugador& CreateRemotePlayer(World& world, ActorHost& host, int numero, const std::string& nombre,
                             int sessionId) {
  return world.Create<TJugador>(host, numero, false, nombre, sessionId);
}

}  // namespace vm
