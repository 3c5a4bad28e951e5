#include "actors/TJugador.h"

#include <cmath>
#include <utility>

#include "actors/Characters.h"
#include "actors/SessionText.h"
#include "common/TextHelpers.h"
#include "stage/Collision.h"
#include "stage/TMapa.h"
#include "world/World.h"

namespace vm {

TJugador::TJugador(SpriteEngine& motor, World& world, ActorHost& host, int numero, bool local,
                   std::string nombre, int idSesion)
    : WorldPlayer(motor, world, numero, local, std::move(nombre)),
      IdSesion(static_cast<std::int16_t>(idSesion)),
      host_(host) {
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
  if (!Entrada) Entrada = std::make_unique<NoPlayerInput>();
  if (numero < 0) {
    Visible = false;
    return;
  }
  EnFase = world_.MapaActual() != nullptr;
  ResetOptions todo;
  todo.Equipo = todo.Puntuaciones = todo.Invulnerable = todo.FaseNueva = true;
  Reiniciar(todo);
  if (world_.MapaActual() == nullptr) {
    if (local) {
      X = numero * 30;
      Y = 90;
    } else {
      Visible = false;
    }
  }
}

TJugador::~TJugador() = default;

const TDatosJugadores& TJugador::Datos() const { return host_.CharacterSet().Jugador(Numero); }

int TJugador::PosicionAnimacion() const {
  return static_cast<int>(Fotograma) + Pose + (MiraDerecha ? 0 : kFramesPorLado);
}

double TJugador::MargenSuperior() const {
  return Agachado ? Datos().MarcoSuperiorArr : Datos().MarcoSuperiorPie;
}

void TJugador::Reiniciar(const ResetOptions& opciones) {
  const int vidas = host_.Options().NumVidas;
  if (opciones.Equipo) {
    Llave = Pluma = Botas = false;
    NivelArma = 1.7;
    SubArma = 0.3;
    Corazones = 0.4;
    Velocidad = 0.08;
    Multiplicador = 1;
  }
  if (opciones.Puntuaciones) {
    Puntos = 0.8;
    PuntosFase = 0.6;
    Vidas = vidas + 0.4;
  }
  if (opciones.FaseNueva) {
    PuntosFase = 0.7;
    Vidas = vidas + 0.3;
  }
  if (const TMapa* mapa = world_.MapaActual(); mapa != nullptr && Numero >= 1 && Numero <= 8) {
    X = mapa->JugadorX[Numero];
    Y = mapa->JugadorY[Numero] - Height;  // the start Y is the feet line
    MiraDerecha = mapa->JugadorDerecha[Numero];
  }
  VelocidadRemotaX = VelocidadRemotaY = 0;
  Visible = true;
  if (opciones.Invulnerable) {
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
  EnviarEstado();
}

void TJugador::SumarPuntos(int puntos) {
  Puntos += puntos * 1.0000001;
  PuntosFase += puntos * 1.0000003;
  EnviarEstado();
}

bool TJugador::TocaSprite(const ImageSprite& otro) const {
  const TDatosJugadores& datos = Datos();
  int x = 0, y = 0;
  return ChoqueSprites(*this, datos.MarcoIzquierda, datos.MarcoInferior, datos.MarcoDerecha,
                       MargenSuperior(), otro, 0, 0, 0, 0, x, y);
}

std::string TJugador::MensajePosicion() {
  const long x = std::lround(X + 500);
  const long y = std::lround(Y + Height + 500);
  int bits = 0;
  if (AtaqueIniciado) {
    bits += 64;
    if (SubArmaRemota) bits += 32;
  }
  if (!host_.Options().Invulnerable) {
    if (TiempoGolpe > 0) bits += 16;
    if (TiempoGolpe < 0) bits += 8;
  }
  if (Saltando) bits += 4;
  if (Agachado) bits += 2;
  if (Descendiendo) bits += 1;
  AtaqueIniciado = false;
  return MessageHeader(2, Numero) + TwoChars(x) + TwoChars(y) +
         NumeroACaracter(PosicionAnimacion()) + NumeroACaracter(bits);
}

std::string TJugador::MensajeEstado() const {
  const int nivel = static_cast<int>(NivelArma);
  const int sub = static_cast<int>(SubArma);
  const int items = (Pluma ? 64 : 0) + (Botas ? 32 : 0) + (Llave ? 16 : 0);
  long p = static_cast<long>(PuntosFase) / 100;
  if (p > 62499) p = 62499;
  return MessageHeader(3, Numero) + NumeroACaracter(nivel + 8 * sub) + NumeroACaracter(items) +
         NumeroACaracter(static_cast<int>(Vidas)) + NumeroACaracter(static_cast<int>(Corazones)) +
         TwoChars(p);
}

void TJugador::EnviarEstado() {
  if (Numero < 1) return;
  host_.AppendMessage(MensajeEstado());
}

bool TJugador::Derecha(const PlayerControls& c) const {
  return Perfil.InvertirDireccion ? c.Izquierda : c.Derecha;
}

bool TJugador::Izquierda(const PlayerControls& c) const {
  return Perfil.InvertirDireccion ? c.Derecha : c.Izquierda;
}

void TJugador::PonerFrame(int frame) {
  AnimStart = frame;
  AnimPos = 0;
}

void TJugador::EnviarPosicionSiToca() {
  if (Numero >= 1 && host_.SendDue() && (Local || host_.Hosting())) {
    host_.AppendMessage(MensajePosicion());
  }
}

}  // namespace vm
