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
constexpr std::int32_t kTiempoMaximo = 1 << 30;
// A fall of this long still allows a jump (a late press after walking off a ledge).
constexpr int kMargenCaida = 150;
// The knock-back jump is half the height of a jump; the death arc three halves of it.
constexpr double kAlturaSalto = 60;
constexpr double kAlturaRetroceso = 30;
constexpr double kAlturaMuerte = 90;

void Crecer(std::int32_t& tiempo, int ms) { tiempo = std::min(tiempo + ms, kTiempoMaximo); }

// Whether the point lies on an object of the list. A Regenerate object that was hit is gone
// until it is whole again, so nothing stands on it or bumps into it meanwhile.
bool EnLista(const std::vector<TObjetoMapa*>& lista, double x, double y, int tipoColision) {
  for (const TObjetoMapa* objeto : lista) {
    if (objeto->Tipo == kObjetoRegenerable && objeto->TiempoRegeneracion > 0) continue;
    if (PuntoEnSprite(*objeto, x, y, 0, 0, 0, 0, tipoColision)) return true;
  }
  return false;
}

const TObjetoMapa* PrimeroEnLista(const std::vector<TObjetoMapa*>& lista, double x, double y,
                                  int tipoColision) {
  for (const TObjetoMapa* objeto : lista) {
    if (PuntoEnSprite(*objeto, x, y, 0, 0, 0, 0, tipoColision)) return objeto;
  }
  return nullptr;
}

double Entre(double v, double menor, double mayor) { return std::clamp(v, menor, mayor); }

// The objects of `lista` whose rectangle meets [x0, x1] x [y0, y1], in the list's order.
void Acercar(const std::vector<TObjetoMapa*>& lista, std::vector<TObjetoMapa*>& cerca, double x0,
             double y0, double x1, double y1) {
  cerca.clear();
  for (TObjetoMapa* objeto : lista) {
    if (objeto->X <= x1 && objeto->X + objeto->Width > x0 && objeto->Y <= y1 &&
        objeto->Y + objeto->Height > y0) {
      cerca.push_back(objeto);
    }
  }
}

}  // namespace

void TJugador::Mover(int ms) {
  const double t = ms;
  if (Local) {
    host_.LocalPlayerMoved();
  } else {
    Crecer(TiempoSinDatos, ms);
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
    const bool subiendoAntes = Subiendo;
    ReadInput(ms);
    // On the ground the input steers it; in the air and while swinging it keeps its course.
    if (!Saltando && !Atacando && !(Cayendo && TiempoAire > kMargenCaida)) MoveOnGround(ms);
    if (Estado.Salto && !EstadoAnterior.Salto) PressJump();
    if (Saltando) {
      MoveJumping(ms);
    } else if (Cayendo) {
      MoveFalling(ms);
    }
    // The probes are taken where the moves above left it, for the stairs and the landing.
    TakeProbes();
    StairsStep();
    LandingStep(subiendoAntes);
    // The objects near the probes are this tick's only: a wall may go before the next.
    cercanos_ = {};
  } else if (TiempoSinDatos <= 1.2 * host_.SendInterval()) {
    // Remote players are carried on by their last known speed for a while.
    X += t * VelocidadRemotaX;
    Y += t * VelocidadRemotaY;
  }

  // Local and remote players swing alike; a remote swing is asked once per message.
  Crecer(TiempoAtaque, ms);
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
  if (Local || Atacando) SetFrame(PosicionAnimacion());
  SobreBase = false;
  SendPositionIfDue();
  ImageSpriteEx::Mover(ms);
}

void TJugador::MoveFloating(int ms) {
  if (!Local) {
    Visible = false;
    return;
  }
  Pose = kPoseFlotando;
  Fotograma += ms / 200.0;
  if (Fotograma >= 3) Fotograma -= 3;
  SetFrame(Pose + static_cast<int>(Fotograma));  // never mirrored
  ReadInput(ms);
  const double paso = Velocidad * ms;
  if (Derecha(Estado)) X += paso;
  if (Izquierda(Estado)) X -= paso;
  if (Estado.Abajo) Y += paso;
  if (Estado.Arriba) Y -= paso;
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
      Pose = kPoseGolpeEscalera;
    } else if (Agachado) {
      Pose = kPoseGolpeAgachado;
    } else {
      // Knocked back, up and away from where the player faces.
      Pose = kPoseGolpe;
      SaltoDobleUsado = Saltando = true;
      Cayendo = Descendiendo = false;
      CimaSalto = Y - kAlturaRetroceso;
      InicioSalto = Y;
      TiempoAire = 0;
      VelocidadSalto = MiraDerecha ? -e : e;
    }
    if (static_cast<int>(Vidas) >= 1) {
      world_.Sound().ReproducirSonido(Datos().SonidosDanyo[1 + world_.Chance.Entero(3)]);
      Alpha = 150;
      Blend = BlendMode::Alpha;
      EnviarEstado();
    } else {
      SoltarObjetos();
      Alpha = 255;
      Blend = BlendMode::Alpha;
      Descendiendo = false;
      CimaSalto = Y - kAlturaMuerte;
      InicioSalto = Y;
      VelocidadSalto = MiraDerecha ? -e / 2 : e / 2;
      host_.UploadRecord(*this, false, false);
    }
  }
  Crecer(TiempoGolpe, ms);

  if (static_cast<int>(Vidas) >= 1) {
    if (TiempoGolpe > 399 || (!EnEscalera && !Agachado)) {
      if (!Controlable) {
        Controlable = true;
        Pose = kPoseQuieto;
        Fotograma = Agachado ? 2 : 0;
      }
      if (TiempoGolpe > 1000) TiempoGolpe = -1;
      return true;
    }
    // On stairs or crouching the hit freezes the player for a moment instead.
    Controlable = false;
    Fotograma = 0;
    SetFrame(Pose + (MiraDerecha ? 0 : kFramesPorLado));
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
    Y -= t * e * Entre((Y - CimaSalto) / 16, 0.8, 2) / 4;
  } else if (Y <= InicioSalto) {
    Y += t * e * (1 + Entre((Y - CimaSalto) / 16, 1, 2)) / 4;
  } else {
    Y += t * e / 2;
  }
  if (TiempoGolpe < 1200) {
    Pose = kPoseGolpe;
  } else if (TiempoGolpe < 3000) {
    Pose = kPoseMuerte2;
  } else {
    Pose = kPoseMuerte3;
    Alpha = std::max(0, Alpha - static_cast<int>(std::lround(t / 10)));
  }
  SetFrame(Pose + (MiraDerecha ? 0 : kFramesPorLado));
}

bool TJugador::WalkToStairs(int ms) {
  if (!HaciaEscalera) return true;
  const double t = ms;
  Fotograma += t / 100;
  if (Fotograma >= 8) Fotograma -= 8;
  SetFrame(static_cast<int>(Fotograma) + (MiraDerecha ? 0 : kFramesPorLado));
  const double paso = Velocidad * t;
  if (X < DestinoEscaleraX) {
    X = std::min(X + paso, DestinoEscaleraX);
  } else if (X > DestinoEscaleraX) {
    X = std::max(X - paso, DestinoEscaleraX);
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
  Crecer(TiempoAire, ms);
  Crecer(TiempoSinEscalera, ms);
  Crecer(TiempoSinDerecha, ms);
  Crecer(TiempoSinIzquierda, ms);
}

void TJugador::MoveOnGround(int ms) {
  const double t = ms;
  const double e = Velocidad;
  const bool derecha = Derecha(Estado);
  const bool izquierda = Izquierda(Estado);

  if (!derecha && !izquierda && !Estado.Abajo && !Agachado && !(EnEscalera && Estado.Arriba)) {
    Multiplicador = 1;
    Fotograma += t / 128;
    if (Fotograma >= 3) Fotograma -= 3;
    Pose = kPoseQuieto;
  }

  if (Estado.Abajo && !TocaEscalera && !EnEscalera) {
    Multiplicador = 1;
    Fotograma = Agachado ? std::min(Fotograma + t / 64, 2.0) : 0.0;
    Agachado = true;
    if (derecha) MiraDerecha = true;
    if (izquierda) MiraDerecha = false;
    Pose = kPoseAgachado;
    return;
  }
  if (Agachado) {
    // Getting up: frames 13 to 15.
    Pose = kPoseAgachado;
    Fotograma += t / 64;
    if (Fotograma >= 4.9) {
      Agachado = false;
      Fotograma = 4;
    }
    return;
  }

  // On stairs, up and down walk along the stairs.
  const bool alaDerecha =
      derecha ||
      (EnEscalera && ((SentidoEscalera && Estado.Arriba) || (!SentidoEscalera && Estado.Abajo)));
  const bool alaIzquierda =
      izquierda ||
      (EnEscalera && ((!SentidoEscalera && Estado.Arriba) || (SentidoEscalera && Estado.Abajo)));
  if (alaDerecha) {
    // A second press within 120 ms of letting go runs, with the boots.
    if (Botas && TiempoSinDerecha < 120) Multiplicador = 2;
    MiraDerecha = true;
    Fotograma += Multiplicador * t / 100;
    if (Fotograma >= 8) Fotograma -= 8;
    Pose = kPoseAndar;
    if (!(MedioDer && RodillaDer) && X < world_.LimiteDerecho - Width) {
      X += Multiplicador * e * t;
    }
  } else if (Derecha(EstadoAnterior)) {
    TiempoSinDerecha = 0;
  }
  if (alaIzquierda) {
    if (Botas && TiempoSinIzquierda < 120) Multiplicador = 2;
    MiraDerecha = false;
    Fotograma += Multiplicador * t / 100;
    if (Fotograma >= 8) Fotograma -= 8;
    Pose = kPoseAndar;
    if (!(MedioIzq && RodillaIzq) && X > world_.LimiteIzquierdo) X -= Multiplicador * e * t;
  } else if (Izquierda(EstadoAnterior)) {
    TiempoSinIzquierda = 0;
  }
}

void TJugador::PressJump() {
  const double e = Velocidad;
  if (Estado.Abajo && (EnEscalera || SobrePlataforma) && !Saltando && !Cayendo) {
    // Down and jump drops through a platform or off the stairs.
    Agachado = EnEscalera = SobrePlataforma = false;
    Cayendo = true;
    Y += 8;
    TiempoAire = 0;
    return;
  }
  if (Cayendo && TiempoAire > kMargenCaida) return;
  if (Atacando) return;
  if (Saltando && !(Pluma && !Descendiendo && !SaltoDobleUsado)) return;
  SaltoDobleUsado = Saltando;
  Saltando = true;
  Agachado = Cayendo = Descendiendo = false;
  CimaSalto = Y - kAlturaSalto;
  InicioSalto = Y;
  TiempoAire = 0;
  VelocidadSalto = 0;
  if (Derecha(Estado)) {
    MiraDerecha = true;
    if (!CabezaDer) VelocidadSalto = Multiplicador * e / 1.2;
  } else if (Izquierda(Estado)) {
    MiraDerecha = false;
    if (!CabezaIzq) VelocidadSalto = -Multiplicador * e / 1.2;
  }
  Fotograma = 0;
  Pose = kPoseSalto;
}

void TJugador::AirControl(int ms, bool girar) {
  const double paso = Multiplicador * Velocidad / 4 * ms;
  if (Derecha(Estado)) {
    if (girar) MiraDerecha = true;
    if (!CabezaDer && !MedioDer && !RodillaDer && X < world_.LimiteDerecho - Width) X += paso;
  }
  if (Izquierda(Estado)) {
    if (girar) MiraDerecha = false;
    if (!CabezaIzq && !MedioIzq && !RodillaIzq && X > world_.LimiteIzquierdo) X -= paso;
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
  if (!Atacando) Pose = kPoseSalto;

  if (Descendiendo) {
    if (Y <= InicioSalto) {
      Y += t * e * (1 + Entre((Y - CimaSalto) / 16, 1, 2));
    } else {
      Y += 2 * e * t;
      VelocidadSalto = 0;
    }
    if (!Atacando) Fotograma = std::min(Fotograma + t / 128, 7.0);
  } else {
    Y -= t * e * Entre((Y - CimaSalto) / 16, 0.8, 2);
    if (!Atacando && InicioSalto != CimaSalto) {
      Fotograma = std::clamp((InicioSalto - Y) * 7 / (InicioSalto - CimaSalto), 0.0, 7.0);
    }
  }
  if (TiempoGolpe > 1) {
    Fotograma = 0;
    Pose = kPoseGolpe;
  }
}

void TJugador::MoveFalling(int ms) {
  Y += 2 * Velocidad * ms;
  if (TiempoAire > kMargenCaida) AirControl(ms, !Atacando);
  if (TiempoAire > Multiplicador * kMargenCaida && !Atacando) {
    Pose = kPoseSalto;
    Fotograma = TiempoAire >= 300 ? 7 : TiempoAire >= 225 ? 6 : 0;
  }
}

void TJugador::TakeProbes() {
  const TMapa& mapa = *world_.MapaActual();
  const TDatosJugadores& d = Datos();
  const int tipo = mapa.TipoColision;
  CabezaIzq = MedioIzq = RodillaIzq = PieIzq = false;
  CabezaDer = MedioDer = RodillaDer = PieDer = false;
  TocaEscalera = false;
  PiesEnPlataforma = false;
  escaleraTocada_ = nullptr;

  const int x = static_cast<int>(X);
  const int y = static_cast<int>(Y);
  xSonda_ = x;
  ySonda_ = y;
  const int xCI = x + d.ColCI, xI = x + d.ColI, xSI = x + d.ColSI, xC = x + d.ColC;
  const int xCD = x + d.ColCD, xD = x + d.ColD, xSD = x + d.ColSD;
  const int yZ = y + d.ColZ, yM = y + d.ColMedio, yA = y + d.ColA, yB = y + d.ColB;

  // Every point the tick tests lies in this box (the step and snap rows reach 9 above the knee
  // and foot rows).
  const double x0 = std::min({xCI, xI, xSI, xC, xCD, xD, xSD});
  const double x1 = std::max({xCI, xI, xSI, xC, xCD, xD, xSD});
  const double y0 = std::min({yZ, yM, yA - 9, yB - 9});
  const double y1 = std::max({yZ, yM, yA, yB});
  Acercar(mapa.ObjetosColision, cercanos_.Colision, x0, y0, x1, y1);
  Acercar(mapa.ObjetosMuro, cercanos_.Muro, x0, y0, x1, y1);
  Acercar(mapa.ObjetosPlataforma, cercanos_.Plataforma, x0, y0, x1, y1);
  Acercar(mapa.ObjetosEscalera, cercanos_.Escalera, x0, y0, x1, y1);
  Acercar(mapa.ObjetosMuerte, cercanos_.Muerte, x0, y0, x1, y1);

  // Death objects strike whatever the life count, but not through the invincibility cheat.
  if (!(Local && host_.Options().Invulnerable) &&
      (EnLista(cercanos_.Muerte, xC, yM, tipo) || EnLista(cercanos_.Muerte, xC, yA, tipo) ||
       EnLista(cercanos_.Muerte, xC, yZ, tipo))) {
    Vidas = 1.0002;
    TiempoGolpe = 1;
  }

  const auto solido = [&](int px, int py) {
    return EnLista(cercanos_.Colision, px, py, tipo) || EnLista(cercanos_.Muro, px, py, tipo);
  };
  CabezaIzq = solido(xCI, yZ);
  MedioIzq = solido(xSI, yM);
  RodillaIzq = solido(xI, yA);
  PieIzq = solido(xI, yB);
  CabezaDer = solido(xCD, yZ);
  MedioDer = solido(xSD, yM);
  RodillaDer = solido(xD, yA);
  PieDer = solido(xD, yB);

  const bool plataformaIzq = EnLista(cercanos_.Plataforma, xI, yB, tipo);
  const bool plataformaDer = EnLista(cercanos_.Plataforma, xD, yB, tipo);
  PiesEnPlataforma = plataformaIzq || plataformaDer;
  PieIzq = PieIzq || plataformaIzq;
  PieDer = PieDer || plataformaDer;
  if (!EnEscalera) {
    RodillaIzq = RodillaIzq || EnLista(cercanos_.Plataforma, xI, yA, tipo);
    RodillaDer = RodillaDer || EnLista(cercanos_.Plataforma, xD, yA, tipo);
  }

  for (const auto& [px, py] : {std::pair{xI, yA}, {xI, yB}, {xD, yA}, {xD, yB}}) {
    if (const TObjetoMapa* tile = PrimeroEnLista(cercanos_.Escalera, px, py, tipo)) {
      TocaEscalera = true;
      escaleraTocada_ = tile;
      break;
    }
  }
  if (EnEscalera) {
    const auto escalera = [&](int px, int py) { return EnLista(cercanos_.Escalera, px, py, tipo); };
    MedioIzq = MedioIzq || escalera(xSI, yM);
    RodillaIzq = RodillaIzq || escalera(xI, yA);
    PieIzq = PieIzq || escalera(xI, yB);
    MedioDer = MedioDer || escalera(xSD, yM);
    RodillaDer = RodillaDer || escalera(xD, yA);
    PieDer = PieDer || escalera(xD, yB);
  }
}

void TJugador::StairsStep() {
  const TMapa& mapa = *world_.MapaActual();
  const TDatosJugadores& d = Datos();
  const int tipo = mapa.TipoColision;
  if (EnEscalera) {
    if (TocaEscalera) TiempoSinEscalera = 0;
    EnEscalera =
        ((Cayendo || TocaEscalera) && (!Saltando || Descendiendo)) || TiempoSinEscalera < 151;
  } else if (escaleraTocada_ != nullptr) {
    const TObjetoMapa& T = *escaleraTocada_;
    const double w = std::round(T.Width / 4.0);
    const double h = std::round(T.Height / 4.0);
    const int xI = xSonda_ + d.ColI;
    const int xD = xSonda_ + d.ColD;
    const int yA = ySonda_ + d.ColA;

    // How far the player walks to stand where the stairs begin, along the knee row `fila`.
    const auto pasosHastaBorde = [&](int fila) {
      int n = 1;
      for (; n <= 100; ++n) {
        if (SentidoEscalera) {
          if (!PuntoEnSprite(T, xD - n, fila, 0, 0, 0, 0, tipo) && T.X + T.Width > X + Width - n) {
            break;
          }
        } else if (!PuntoEnSprite(T, xI + n, fila, 0, 0, 0, 0, tipo) && X + n > T.X) {
          break;
        }
      }
      return std::min(n, 100);
    };

    if (Estado.Arriba && yA > T.Y) {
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
          const int n = pasosHastaBorde(yA);
          DestinoEscaleraX = SentidoEscalera ? X - (n - 4) : X + (n - 4);
          MiraDerecha = SentidoEscalera;
        }
        break;
      }
    } else if (Estado.Abajo && !Cayendo && yA < T.Y) {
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
        const int n = pasosHastaBorde(static_cast<int>(AlturaEscalera) + d.ColA);
        DestinoEscaleraX = SentidoEscalera ? X - n : X + n;
        MiraDerecha = !SentidoEscalera;
        break;
      }
    }
  }
  SobrePlataforma = PiesEnPlataforma && !Saltando && !Cayendo;
}

int TJugador::ClearHeight(int fila) const {
  const TMapa& mapa = *world_.MapaActual();
  const TDatosJugadores& d = Datos();
  const int tipo = mapa.TipoColision;
  const int xI = xSonda_ + d.ColI;
  const int xD = xSonda_ + d.ColD;
  const auto ocupado = [&](int px, int py) {
    if (EnLista(cercanos_.Colision, px, py, tipo)) return true;
    if (EnEscalera) return EnLista(cercanos_.Escalera, px, py, tipo);
    return PiesEnPlataforma && EnLista(cercanos_.Plataforma, px, py, tipo);
  };
  for (int n = 1; n <= 9; ++n) {
    if (!ocupado(xI, fila - n) && !ocupado(xD, fila - n)) return n;
  }
  return 9;
}

void TJugador::LandingStep(bool subiendoAntes) {
  const TDatosJugadores& d = Datos();
  bool aterrizado = false;
  const bool escalonIzq = !MedioIzq && RodillaIzq;
  const bool escalonDer = !MedioDer && RodillaDer;
  if (((Saltando && Descendiendo) || Cayendo) && Y > -50 && (PieIzq || PieDer) &&
      (!PiesEnPlataforma || !(RodillaIzq || RodillaDer))) {
    const int caidaLarga = Multiplicador * kMargenCaida;
    if (Saltando || TiempoAire > caidaLarga) world_.Sound().ReproducirSonido("FinSalto");
    if ((!Atacando && Saltando && Y > InicioSalto + 20) || (Cayendo && TiempoAire > caidaLarga)) {
      // A long fall ends in a cloud of dust and a short crouch.
      auto& polvo = world_.Create<TExplosion>(host_, TExplosion::kPolvo);
      polvo.Y = Y + Height - polvo.Height;
      polvo.X = MiraDerecha ? X + Width / 6.0 : X + 5.0 * Width / 6.0 - polvo.Width;
      Agachado = true;
      if (Atacando) {
        Pose = kPoseAtaqueAgachado;
      } else {
        Fotograma = 2;
        Pose = kPoseAgachado;
      }
    }
    Subiendo = Saltando = Cayendo = false;
    TiempoAire = 0;
    aterrizado = true;
  } else if (Saltando || Cayendo || !(escalonIzq || escalonDer)) {
    Subiendo = false;
    if (!Saltando && !PieIzq && !PieDer && !SobreBase) {
      if (!Cayendo) TiempoAire = 0;
      Cayendo = true;
      Agachado = false;
    }
  } else {
    // A low step: the player walks up onto it.
    Subiendo = true;
    Y -= ClearHeight(ySonda_ + d.ColA);
  }

  if ((subiendoAntes && !Subiendo) || aterrizado) {
    // Standing with the feet one pixel into the ground.
    Y -= ClearHeight(ySonda_ + d.ColB) - 1;
  }

  if (Saltando || (!Derecha(Estado) && !Izquierda(Estado))) {
    if (MedioDer) X -= 1;
    if (MedioIzq) X += 1;
  }
}

}  // namespace vm
