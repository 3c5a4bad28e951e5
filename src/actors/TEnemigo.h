// Root of every enemy, enemy projectile, boss and base: the record they share, the common move
// (clocks, the shot decision, hurting players by touch, the online copies), how a weapon hit is
// taken and scored (`RecibirGolpe`) and how an enemy dies, drops its capsule and may end the
// stage (`Morir`).
#pragma once

#include <cstdint>
#include <string>

#include "actors/ActorHost.h"
#include "world/WorldEnemy.h"

namespace vm {

class TJugador;

class TEnemigo : public WorldEnemy {
 public:
  // Made through `World::Create`: it joins the world's enemy list and the slot of its Id. Its
  // energy comes from the stage's table of that class letter ("N", "M", "B"), number and
  // variant; the class sets its image.
  TEnemigo(SpriteEngine& motor, World& world, ActorHost& host, TEvento* evento, std::int32_t id,
           std::string variante, std::int32_t numero, std::string clase);

  // A weapon or projectile hit of `danyo` at stage point (x, y) by `jugador` (null: its owner
  // left). Answers what it took; 0 or less is a refused hit.
  virtual std::int16_t RecibirGolpe(TJugador* jugador, double x, std::int16_t danyo, double y);
  // Marks it dying, leaves its death explosion and its capsule centred on it and removes it. The
  // game clears the stage when it finds a dead stage-ending enemy.
  void Morir() override;
  // The common move; classes call it at the end of their own.
  void Mover(int ms) override;
  // Shows the hit flash for 300 ms after an accepted hit, unless it is turned.
  void Dibujar() override;

  double CentroX() const { return X + Width / 2.0; }
  double CentroY() const { return Y + Height / 2.0; }

  // The picture of `nombre` + variant in the stage's enemy pictures, or variant "A".
  const Image* ImagenEnemigo(const std::string& nombre) const;
  // The session text of this enemy's state (type 10); it reports the shot fired since the last
  // one, so building it clears DisparoPendiente.
  std::string MensajeEnemigo(std::int32_t valor, std::int32_t valor2);

  ActorHost& Host() const { return host_; }

  // Takes the entry's place (X, Y, Z), speed (in 256ths), Extra and the two parameters.
  void TakeEntrySettings(const TEvento& entrada);

  double VelocidadRemotaX = 0;
  double VelocidadRemotaY = 0;
  std::int32_t TiempoEstado = 0;
  std::int32_t TiempoSinDisparo = 0;
  std::int32_t TiempoAux = 0;
  std::int32_t TiempoSinGolpe = 300;
  std::int16_t Capsula = 0;
  std::int16_t Danyo = 0;
  std::int16_t Energia = -1;  // -1: cannot be hurt
  std::int16_t PuntosGolpe = 0;
  std::int16_t PuntosMuerte = 0;
  std::int16_t ExplosionGolpe = -1;
  std::int16_t ExplosionMuerte = -1;
  double Velocidad = 0;
  std::int16_t DivisorDisparo = 0;
  std::int32_t IntervaloDisparo = 0;
  std::int32_t Grupo = 0;
  bool PuedeDisparar = false;
  bool DisparoPendiente = false;
  bool Muerto = false;
  bool DisparoRemoto = false;
  bool Sincronizado = false;
  std::string Variante;
  std::string Clase;
  std::int32_t Numero;
  std::int32_t DatoMensaje = 0;
  std::int32_t DatoMensaje2 = 0;
  std::int32_t XInicial = 0;
  std::int32_t YInicial = 0;
  bool Golpeable = false;
  bool Danino = true;
  bool IgnoraGolpes = false;
  std::int32_t ColisionX1 = 0, ColisionX2 = 0, ColisionY1 = 0, ColisionY2 = 0;
  std::int32_t Extra = 0;
  std::int32_t Param1 = 0;
  std::int32_t Param2 = 0;
  // ms since the host's last message about this copy (the session sets it to 0 on arrival); a
  // client moves the copy along its remote speeds for 1.2 send intervals after one.
  std::int32_t MessageAge = 0;

 protected:
  // The damage the enemy message reports for `valor` (a boss reports a core's).
  virtual std::int32_t ReportedDamage(std::int32_t valor) const {
    (void)valor;
    return Danyo;
  }

 private:
  // Appends the enemy message with this copy's two class values to the session's batch.
  void SendState();

  ActorHost& host_;
};

// Every enemy of the game's world is a TEnemigo.
inline TEnemigo& AsEnemigo(WorldEnemy& enemigo) { return static_cast<TEnemigo&>(enemigo); }
inline const TEnemigo& AsEnemigo(const WorldEnemy& enemigo) {
  return static_cast<const TEnemigo&>(enemigo);
}

}  // namespace vm
