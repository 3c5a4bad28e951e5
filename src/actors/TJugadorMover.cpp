// The player's tick: the hit and death sequence, walking to the stairs, input, ground movement,
// jumps and falls, the probes against the map, the stairs, landing and steps. The attack is in
// TJugadorAtaque.cpp.
#include <algorithm>
#include <cmath>

#include "actors/Characters.h"
#include "actors/TExplosion.h"
#include "actors/TJugador.h"
#include "stage/Collision.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

namespace {

// Timers that only grow stop here, far from overflowing.
constexpr std::int32_t kMaxTime = 1 << 30;
// A fall of this long still allows a jump (a late press after walking off a ledge).
constexpr int kFallMargin = 150;
// The knock-back jump is half the height of a jump; the death arc three halves of it.
constexpr double kJumpHeight = 60;
constexpr double kRecoilHeight = 30;
constexpr double kDeathHeight = 90;

void Grow(std::int32_t& time, int ms) { time = std::min(time + ms, kMaxTime); }

// Whether the point lies on an object of the list. A Regenerate object that was hit is gone
// until it is whole again, so nothing stands on it or bumps into it meanwhile.
bool InList(const std::vector<TObjetoMapa*>& list, double x, double y, int collisionType) {
  for (const TObjetoMapa* object : list) {
    if (object->Tipo == kObjetoRegenerable && object->TiempoRegeneracion > 0) continue;
    if (PuntoEnSprite(*object, x, y, 0, 0, 0, 0, collisionType)) return true;
  }
  return false;
}

const TObjetoMapa* FirstInList(const std::vector<TObjetoMapa*>& list, double x, double y,
                               int collisionType) {
  for (const TObjetoMapa* object : list) {
    if (PuntoEnSprite(*object, x, y, 0, 0, 0, 0, collisionType)) return object;
  }
  return nullptr;
}

double Between(double v, double low, double high) { return std::clamp(v, low, high); }

// The objects of `list` whose rectangle meets [x0, x1] x [y0, y1], in the list's order.
void CollectNear(const std::vector<TObjetoMapa*>& list, std::vector<TObjetoMapa*>& nearby,
                 double x0, double y0, double x1, double y1) {
  nearby.clear();
  for (TObjetoMapa* object : list) {
    if (object->X <= x1 && object->X + object->Width > x0 && object->Y <= y1 &&
        object->Y + object->Height > y0) {
      nearby.push_back(object);
    }
  }
}

}  // namespace

void TJugador::Mover(int ms) {
  const double t = ms;
  if (Local) {
    host_.LocalPlayerMoved();
  } else {
    Grow(TiempoSinDatos, ms);
  }
  if (host_.ResultsShown()) {
    SendPositionIfDue();
    return;
  }
  const TMapa* mapa = world_.MapaActual();
  if (!EnFase || mapa == nullptr) {
    MoveFloating(ms);
    return;
  }

  // The invincibility cheat undoes a hit before it counts.
  if (Local && host_.Options().Invulnerable && TiempoGolpe > 0) TiempoGolpe = 0;
  // A hurt or dying player does nothing else this tick.
  if (!HitStep(ms)) return;

  if (Local) {
    // Walking itself onto the stairs takes the whole tick.
    if (!WalkToStairs(ms)) return;
    // Below the stage's bottom the player comes in again from above its top.
    if (Y > mapa->AltoMapa) Y = -Height;
    const bool risingBefore = Subiendo;
    ReadInput(ms);
    // On the ground the input steers it; in the air and while swinging it keeps its course.
    if (!Saltando && !Atacando && !(Cayendo && TiempoAire > kFallMargin)) MoveOnGround(ms);
    if (Estado.Jump && !EstadoAnterior.Jump) PressJump();
    if (Saltando) {
      MoveJumping(ms);
    } else if (Cayendo) {
      MoveFalling(ms);
    }
    // The probes are taken where the moves above left it, for the stairs and the landing.
    TakeProbes();
    StairsStep();
    LandingStep(risingBefore);
    // The objects near the probes are this tick's only: a wall may go before the next.
    nearby_ = {};
  } else if (TiempoSinDatos <= 1.2 * host_.SendInterval()) {
    // Remote players are carried on by their last known speed for a while.
    X += t * VelocidadRemotaX;
    Y += t * VelocidadRemotaY;
  }

  // Local and remote players swing alike; a remote swing is asked once per message.
  Grow(TiempoAtaque, ms);
  StartAttack();
  AtaqueRemoto = false;
  if (Atacando) MoveAttack(ms);

  if (TiempoGolpe < 0) {
    TiempoGolpe += ms;
    if (TiempoGolpe >= 0) {
      TiempoGolpe = 0;
      Alpha = 255;
      Blend = BlendMode::Normal;
    }
  }

  // A remote player keeps the frame it was told unless it swings here.
  if (Local || Atacando) SetFrame(AnimationPosition());
  SobreBase = false;
  SendPositionIfDue();
  ImageSpriteEx::Mover(ms);
}

void TJugador::MoveFloating(int ms) {
  if (!Local) {
    Visible = false;
    return;
  }
  Pose = kPoseFloating;
  Fotograma += ms / 200.0;
  if (Fotograma >= 3) Fotograma -= 3;
  SetFrame(Pose + static_cast<int>(Fotograma));  // never mirrored
  ReadInput(ms);
  const double step = Velocidad * ms;
  if (Right(Estado)) X += step;
  if (Left(Estado)) X -= step;
  if (Estado.Down) Y += step;
  if (Estado.Up) Y -= step;
  X = std::clamp(X, 0.0, std::max(0.0, world_.ViewWidth() - static_cast<double>(Width)));
  Y = std::clamp(Y, 0.0, std::max(0.0, world_.ViewHeight() - static_cast<double>(Height)));
  SendPositionIfDue();
}

bool TJugador::HitStep(int ms) {
  const double t = ms;
  const double e = Velocidad;
  if (TiempoGolpe < 1) {
    Controlable = true;
    return true;
  }
  if (!Local) {
    if (TiempoGolpe == 1) {
      Alpha = 150;
      Blend = BlendMode::Alpha;
    }
    TiempoGolpe += ms;
    if (TiempoGolpe > 1000) TiempoGolpe = -1;
    return true;
  }

  if (TiempoGolpe == 1) {
    Controlable = false;
    Vidas -= 1.000001;
    Fotograma = 0;
    if (Atacando && !LanzandoSubArma && ArmaSprite != nullptr) {
      ArmaSprite->MarkDead();
      ArmaSprite = nullptr;
    }
    Atacando = false;
    if (EnEscalera) {
      Pose = kPoseStairsHit;
    } else if (Agachado) {
      Pose = kPoseCrouchedHit;
    } else {
      // Knocked back, up and away from where the player faces.
      Pose = kPoseHit;
      SaltoDobleUsado = Saltando = true;
      Cayendo = Descendiendo = false;
      CimaSalto = Y - kRecoilHeight;
      InicioSalto = Y;
      TiempoAire = 0;
      VelocidadSalto = MiraDerecha ? -e : e;
    }
    if (static_cast<int>(Vidas) >= 1) {
      world_.Sound().ReproducirSonido(Datos().SonidosDanyo[1 + world_.Chance.Entero(3)]);
      Alpha = 150;
      Blend = BlendMode::Alpha;
      SendState();
    } else {
      SoltarObjetos();
      Alpha = 255;
      Blend = BlendMode::Alpha;
      Descendiendo = false;
      CimaSalto = Y - kDeathHeight;
      InicioSalto = Y;
      VelocidadSalto = MiraDerecha ? -e / 2 : e / 2;
      host_.UploadRecord(*this, false, false);
    }
  }
  Grow(TiempoGolpe, ms);

  if (static_cast<int>(Vidas) >= 1) {
    if (TiempoGolpe > 399 || (!EnEscalera && !Agachado)) {
      if (!Controlable) {
        Controlable = true;
        Pose = kPoseStill;
        Fotograma = Agachado ? 2 : 0;
      }
      if (TiempoGolpe > 1000) TiempoGolpe = -1;
      return true;
    }
    // On stairs or crouching the hit freezes the player for a moment instead.
    Controlable = false;
    Fotograma = 0;
    SetFrame(Pose + (MiraDerecha ? 0 : kFramesPerSide));
    SendPositionIfDue();
    return false;
  }

  if (TiempoGolpe <= 6000) {
    MoveDying(ms);
  } else {
    // The death sequence is over: the player leaves the game.
    if (!IsDead()) {
      host_.AppendMessage(Encode(PlayerRemoved{.Numero = Numero, .Reason = RemovalReason::Died}));
      MarkDead();
      host_.PlayerDied(*this);
    }
  }
  (void)t;
  SendPositionIfDue();
  return false;
}

void TJugador::MoveDying(int ms) {
  const double t = ms;
  const double e = Velocidad;
  // An arc four times slower than a jump.
  X += t * VelocidadSalto;
  if (Y <= CimaSalto) Descendiendo = true;
  if (!Descendiendo) {
    Y -= t * e * Between((Y - CimaSalto) / 16, 0.8, 2) / 4;
  } else if (Y <= InicioSalto) {
    Y += t * e * (1 + Between((Y - CimaSalto) / 16, 1, 2)) / 4;
  } else {
    Y += t * e / 2;
  }
  if (TiempoGolpe < 1200) {
    Pose = kPoseHit;
  } else if (TiempoGolpe < 3000) {
    Pose = kPoseDeath2;
  } else {
    Pose = kPoseDeath3;
    Alpha = std::max(0, Alpha - static_cast<int>(std::lround(t / 10)));
  }
  SetFrame(Pose + (MiraDerecha ? 0 : kFramesPerSide));
}

bool TJugador::WalkToStairs(int ms) {
  if (!HaciaEscalera) return true;
  const double t = ms;
  Fotograma += t / 100;
  if (Fotograma >= 8) Fotograma -= 8;
  SetFrame(static_cast<int>(Fotograma) + (MiraDerecha ? 0 : kFramesPerSide));
  const double step = Velocidad * t;
  if (X < DestinoEscaleraX) {
    X = std::min(X + step, DestinoEscaleraX);
  } else if (X > DestinoEscaleraX) {
    X = std::max(X - step, DestinoEscaleraX);
  }
  if (X != DestinoEscaleraX) {
    SendPositionIfDue();
    return false;
  }
  Y = AlturaEscalera;
  HaciaEscalera = false;
  EnEscalera = true;
  return true;
}

void TJugador::ReadInput(int ms) {
  EstadoAnterior = Estado;
  Estado = host_.ChatOpen() || !Entrada ? PlayerControls{} : Entrada->Leer();
  Grow(TiempoAire, ms);
  Grow(TiempoSinEscalera, ms);
  Grow(TiempoSinDerecha, ms);
  Grow(TiempoSinIzquierda, ms);
}

void TJugador::MoveOnGround(int ms) {
  const double t = ms;
  const double e = Velocidad;
  const bool derecha = Right(Estado);
  const bool izquierda = Left(Estado);

  if (!derecha && !izquierda && !Estado.Down && !Agachado && !(EnEscalera && Estado.Up)) {
    Multiplicador = 1;
    Fotograma += t / 128;
    if (Fotograma >= 3) Fotograma -= 3;
    Pose = kPoseStill;
  }

  if (Estado.Down && !TocaEscalera && !EnEscalera) {
    Multiplicador = 1;
    Fotograma = Agachado ? std::min(Fotograma + t / 64, 2.0) : 0.0;
    Agachado = true;
    if (derecha) MiraDerecha = true;
    if (izquierda) MiraDerecha = false;
    Pose = kPoseCrouched;
    return;
  }
  if (Agachado) {
    // Getting up: frames 13 to 15.
    Pose = kPoseCrouched;
    Fotograma += t / 64;
    if (Fotograma >= 4.9) {
      Agachado = false;
      Fotograma = 4;
    }
    return;
  }

  // On stairs, up and down walk along the stairs.
  const bool toRight =
      derecha ||
      (EnEscalera && ((SentidoEscalera && Estado.Up) || (!SentidoEscalera && Estado.Down)));
  const bool toLeft =
      izquierda ||
      (EnEscalera && ((!SentidoEscalera && Estado.Up) || (SentidoEscalera && Estado.Down)));
  if (toRight) {
    // A second press within 120 ms of letting go runs, with the boots.
    if (Botas && TiempoSinDerecha < 120) Multiplicador = 2;
    MiraDerecha = true;
    Fotograma += Multiplicador * t / 100;
    if (Fotograma >= 8) Fotograma -= 8;
    Pose = kPoseWalk;
    if (!(MedioDer && RodillaDer) && X < world_.LimiteDerecho - Width) {
      X += Multiplicador * e * t;
    }
  } else if (Right(EstadoAnterior)) {
    TiempoSinDerecha = 0;
  }
  if (toLeft) {
    if (Botas && TiempoSinIzquierda < 120) Multiplicador = 2;
    MiraDerecha = false;
    Fotograma += Multiplicador * t / 100;
    if (Fotograma >= 8) Fotograma -= 8;
    Pose = kPoseWalk;
    if (!(MedioIzq && RodillaIzq) && X > world_.LimiteIzquierdo) X -= Multiplicador * e * t;
  } else if (Left(EstadoAnterior)) {
    TiempoSinIzquierda = 0;
  }
}

void TJugador::PressJump() {
  const double e = Velocidad;
  if (Estado.Down && (EnEscalera || SobrePlataforma) && !Saltando && !Cayendo) {
    // Down and jump drops through a platform or off the stairs.
    Agachado = EnEscalera = SobrePlataforma = false;
    Cayendo = true;
    Y += 8;
    TiempoAire = 0;
    return;
  }
  if (Cayendo && TiempoAire > kFallMargin) return;
  if (Atacando) return;
  if (Saltando && !(Pluma && !Descendiendo && !SaltoDobleUsado)) return;
  SaltoDobleUsado = Saltando;
  Saltando = true;
  Agachado = Cayendo = Descendiendo = false;
  CimaSalto = Y - kJumpHeight;
  InicioSalto = Y;
  TiempoAire = 0;
  VelocidadSalto = 0;
  if (Right(Estado)) {
    MiraDerecha = true;
    if (!CabezaDer) VelocidadSalto = Multiplicador * e / 1.2;
  } else if (Left(Estado)) {
    MiraDerecha = false;
    if (!CabezaIzq) VelocidadSalto = -Multiplicador * e / 1.2;
  }
  Fotograma = 0;
  Pose = kPoseJump;
}

void TJugador::AirControl(int ms, bool turn) {
  const double step = Multiplicador * Velocidad / 4 * ms;
  if (Right(Estado)) {
    if (turn) MiraDerecha = true;
    if (!CabezaDer && !MedioDer && !RodillaDer && X < world_.LimiteDerecho - Width) X += step;
  }
  if (Left(Estado)) {
    if (turn) MiraDerecha = false;
    if (!CabezaIzq && !MedioIzq && !RodillaIzq && X > world_.LimiteIzquierdo) X -= step;
  }
}

void TJugador::MoveJumping(int ms) {
  const double t = ms;
  const double e = Velocidad;
  if (Y <= CimaSalto || CabezaIzq || CabezaDer) Descendiendo = true;

  if (VelocidadSalto > 0) {
    if (!CabezaDer && !MedioDer && !RodillaDer && X < world_.LimiteDerecho - Width) {
      X += t * VelocidadSalto;
    }
    VelocidadSalto -= t / 32768;
  } else if (VelocidadSalto < 0) {
    if (!CabezaIzq && !MedioIzq && !RodillaIzq && X > world_.LimiteIzquierdo) {
      X += t * VelocidadSalto;
    }
    VelocidadSalto += t / 32768;
  }
  AirControl(ms, !Atacando && Controlable);
  if (!Atacando) Pose = kPoseJump;

  if (Descendiendo) {
    if (Y <= InicioSalto) {
      Y += t * e * (1 + Between((Y - CimaSalto) / 16, 1, 2));
    } else {
      Y += 2 * e * t;
      VelocidadSalto = 0;
    }
    if (!Atacando) Fotograma = std::min(Fotograma + t / 128, 7.0);
  } else {
    Y -= t * e * Between((Y - CimaSalto) / 16, 0.8, 2);
    if (!Atacando && InicioSalto != CimaSalto) {
      Fotograma = std::clamp((InicioSalto - Y) * 7 / (InicioSalto - CimaSalto), 0.0, 7.0);
    }
  }
  if (TiempoGolpe > 1) {
    Fotograma = 0;
    Pose = kPoseHit;
  }
}

void TJugador::MoveFalling(int ms) {
  Y += 2 * Velocidad * ms;
  if (TiempoAire > kFallMargin) AirControl(ms, !Atacando);
  if (TiempoAire > Multiplicador * kFallMargin && !Atacando) {
    Pose = kPoseJump;
    Fotograma = TiempoAire >= 300 ? 7 : TiempoAire >= 225 ? 6 : 0;
  }
}

void TJugador::TakeProbes() {
  const TMapa& mapa = *world_.MapaActual();
  const TDatosJugadores& d = Datos();
  const int type = mapa.TipoColision;
  CabezaIzq = MedioIzq = RodillaIzq = PieIzq = false;
  CabezaDer = MedioDer = RodillaDer = PieDer = false;
  TocaEscalera = false;
  FeetOnPlatform = false;
  touchedStairs_ = nullptr;

  const int x = static_cast<int>(X);
  const int y = static_cast<int>(Y);
  probeX_ = x;
  probeY_ = y;
  const int xCI = x + d.ColCI, xI = x + d.ColI, xSI = x + d.ColSI, xC = x + d.ColC;
  const int xCD = x + d.ColCD, xD = x + d.ColD, xSD = x + d.ColSD;
  const int yZ = y + d.ColZ, yM = y + d.ColMedio, yA = y + d.ColA, yB = y + d.ColB;

  // Every point the tick tests lies in this box (the step and snap rows reach 9 above the knee
  // and foot rows).
  const double x0 = std::min({xCI, xI, xSI, xC, xCD, xD, xSD});
  const double x1 = std::max({xCI, xI, xSI, xC, xCD, xD, xSD});
  const double y0 = std::min({yZ, yM, yA - 9, yB - 9});
  const double y1 = std::max({yZ, yM, yA, yB});
  CollectNear(mapa.ObjetosColision, nearby_.Colision, x0, y0, x1, y1);
  CollectNear(mapa.ObjetosMuro, nearby_.Wall, x0, y0, x1, y1);
  CollectNear(mapa.ObjetosPlataforma, nearby_.Platform, x0, y0, x1, y1);
  CollectNear(mapa.ObjetosEscalera, nearby_.Stairs, x0, y0, x1, y1);
  CollectNear(mapa.ObjetosMuerte, nearby_.Muerte, x0, y0, x1, y1);

  // Death objects strike whatever the life count, but not through the invincibility cheat.
  if (!(Local && host_.Options().Invulnerable) &&
      (InList(nearby_.Muerte, xC, yM, type) || InList(nearby_.Muerte, xC, yA, type) ||
       InList(nearby_.Muerte, xC, yZ, type))) {
    Vidas = 1.0002;
    TiempoGolpe = 1;
  }

  const auto solid = [&](int px, int py) {
    return InList(nearby_.Colision, px, py, type) || InList(nearby_.Wall, px, py, type);
  };
  CabezaIzq = solid(xCI, yZ);
  MedioIzq = solid(xSI, yM);
  RodillaIzq = solid(xI, yA);
  PieIzq = solid(xI, yB);
  CabezaDer = solid(xCD, yZ);
  MedioDer = solid(xSD, yM);
  RodillaDer = solid(xD, yA);
  PieDer = solid(xD, yB);

  const bool platformLeft = InList(nearby_.Platform, xI, yB, type);
  const bool platformRight = InList(nearby_.Platform, xD, yB, type);
  FeetOnPlatform = platformLeft || platformRight;
  PieIzq = PieIzq || platformLeft;
  PieDer = PieDer || platformRight;
  if (!EnEscalera) {
    RodillaIzq = RodillaIzq || InList(nearby_.Platform, xI, yA, type);
    RodillaDer = RodillaDer || InList(nearby_.Platform, xD, yA, type);
  }

  for (const auto& [px, py] : {std::pair{xI, yA}, {xI, yB}, {xD, yA}, {xD, yB}}) {
    if (const TObjetoMapa* tile = FirstInList(nearby_.Stairs, px, py, type)) {
      TocaEscalera = true;
      touchedStairs_ = tile;
      break;
    }
  }
  if (EnEscalera) {
    const auto stairs = [&](int px, int py) { return InList(nearby_.Stairs, px, py, type); };
    MedioIzq = MedioIzq || stairs(xSI, yM);
    RodillaIzq = RodillaIzq || stairs(xI, yA);
    PieIzq = PieIzq || stairs(xI, yB);
    MedioDer = MedioDer || stairs(xSD, yM);
    RodillaDer = RodillaDer || stairs(xD, yA);
    PieDer = PieDer || stairs(xD, yB);
  }
}

void TJugador::StairsStep() {
  const TMapa& mapa = *world_.MapaActual();
  const TDatosJugadores& d = Datos();
  const int type = mapa.TipoColision;
  if (EnEscalera) {
    if (TocaEscalera) TiempoSinEscalera = 0;
    EnEscalera =
        ((Cayendo || TocaEscalera) && (!Saltando || Descendiendo)) || TiempoSinEscalera < 151;
  } else if (touchedStairs_ != nullptr) {
    const TObjetoMapa& T = *touchedStairs_;
    const double w = std::round(T.Width / 4.0);
    const double h = std::round(T.Height / 4.0);
    const int xI = probeX_ + d.ColI;
    const int xD = probeX_ + d.ColD;
    const int yA = probeY_ + d.ColA;

    // How far the player walks to stand where the stairs begin, along the knee row `row`.
    const auto stepsToEdge = [&](int row) {
      int n = 1;
      for (; n <= 100; ++n) {
        if (SentidoEscalera) {
          if (!PuntoEnSprite(T, xD - n, row, 0, 0, 0, 0, type) && T.X + T.Width > X + Width - n) {
            break;
          }
        } else if (!PuntoEnSprite(T, xI + n, row, 0, 0, 0, 0, type) && X + n > T.X) {
          break;
        }
      }
      return std::min(n, 100);
    };

    if (Estado.Up && yA > T.Y) {
      for (const TObjetoMapa* U : mapa.ObjetosEscalera) {
        if (!(T.Y - 5 * h < U->Y && U->Y < T.Y - h)) continue;
        if (T.X + w < U->X && U->X < T.X + 5 * w) {
          SentidoEscalera = true;
        } else if (T.X - 5 * w < U->X && U->X < T.X - w) {
          SentidoEscalera = false;
        } else {
          continue;
        }
        if (Saltando || Cayendo) {
          EnEscalera = true;  // caught in the air
        } else {
          HaciaEscalera = true;
          AlturaEscalera = T.Y - d.ColB;
          const int n = stepsToEdge(yA);
          DestinoEscaleraX = SentidoEscalera ? X - (n - 4) : X + (n - 4);
          MiraDerecha = SentidoEscalera;
        }
        break;
      }
    } else if (Estado.Down && !Cayendo && yA < T.Y) {
      for (const TObjetoMapa* U : mapa.ObjetosEscalera) {
        if (!(T.Y + h < U->Y && U->Y < T.Y + 5 * h)) continue;
        if (T.X + w < U->X && U->X < T.X + 5 * w) {
          SentidoEscalera = false;  // going down to the right: they ascend to the left
        } else if (T.X - 5 * w < U->X && U->X < T.X - w) {
          SentidoEscalera = true;
        } else {
          continue;
        }
        HaciaEscalera = true;
        AlturaEscalera = U->Y - d.ColB;
        const int n = stepsToEdge(static_cast<int>(AlturaEscalera) + d.ColA);
        DestinoEscaleraX = SentidoEscalera ? X - n : X + n;
        MiraDerecha = !SentidoEscalera;
        break;
      }
    }
  }
  SobrePlataforma = FeetOnPlatform && !Saltando && !Cayendo;
}

int TJugador::ClearHeight(int row) const {
  const TMapa& mapa = *world_.MapaActual();
  const TDatosJugadores& d = Datos();
  const int type = mapa.TipoColision;
  const int xI = probeX_ + d.ColI;
  const int xD = probeX_ + d.ColD;
  const auto occupied = [&](int px, int py) {
    if (InList(nearby_.Colision, px, py, type)) return true;
    if (EnEscalera) return InList(nearby_.Stairs, px, py, type);
    return FeetOnPlatform && InList(nearby_.Platform, px, py, type);
  };
  for (int n = 1; n <= 9; ++n) {
    if (!occupied(xI, row - n) && !occupied(xD, row - n)) return n;
  }
  return 9;
}

void TJugador::LandingStep(bool risingBefore) {
  const TDatosJugadores& d = Datos();
  bool landed = false;
  const bool stepLeft = !MedioIzq && RodillaIzq;
  const bool stepRight = !MedioDer && RodillaDer;
  if (((Saltando && Descendiendo) || Cayendo) && Y > -50 && (PieIzq || PieDer) &&
      (!FeetOnPlatform || !(RodillaIzq || RodillaDer))) {
    const int longFall = Multiplicador * kFallMargin;
    if (Saltando || TiempoAire > longFall) world_.Sound().ReproducirSonido("FinSalto");
    if ((!Atacando && Saltando && Y > InicioSalto + 20) || (Cayendo && TiempoAire > longFall)) {
      // A long fall ends in a cloud of dust and a short crouch.
      auto& dust = world_.Create<TExplosion>(host_, TExplosion::kDust);
      dust.Y = Y + Height - dust.Height;
      dust.X = MiraDerecha ? X + Width / 6.0 : X + 5.0 * Width / 6.0 - dust.Width;
      Agachado = true;
      if (Atacando) {
        Pose = kPoseCrouchedAttack;
      } else {
        Fotograma = 2;
        Pose = kPoseCrouched;
      }
    }
    Subiendo = Saltando = Cayendo = false;
    TiempoAire = 0;
    landed = true;
  } else if (Saltando || Cayendo || !(stepLeft || stepRight)) {
    Subiendo = false;
    if (!Saltando && !PieIzq && !PieDer && !SobreBase) {
      if (!Cayendo) TiempoAire = 0;
      Cayendo = true;
      Agachado = false;
    }
  } else {
    // A low step: the player walks up onto it.
    Subiendo = true;
    Y -= ClearHeight(probeY_ + d.ColA);
  }

  if ((risingBefore && !Subiendo) || landed) {
    // Standing with the feet one pixel into the ground.
    Y -= ClearHeight(probeY_ + d.ColB) - 1;
  }

  if (Saltando || (!Right(Estado) && !Left(Estado))) {
    if (MedioDer) X -= 1;
    if (MedioIzq) X += 1;
  }
}

}  // namespace vm
