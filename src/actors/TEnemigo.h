// Root of every enemy, enemy projectile, boss and base: the record they share, the common move
// (clocks, the shot decision, hurting players by touch, the online copies), how a weapon hit is
// taken and scored (`RecibirGolpe`) and how an enemy dies, drops its capsule and may end the
// stage (`Morir`).
#pragma once

#include <cstdint>
#include <string>

#include "actors/ActorHost.h"
#include "world/SessionCodec.h"
#include "world/WorldEnemy.h"
#include "world/WorldServices.h"

namespace vm {

class TJugador;

class TEnemigo : public WorldEnemy {
 public:
  // Made through `World::Create`: it joins the world's enemy list and the slot of its Id. Its
  // energy comes from the stage's table of that class letter ("N", "M", "B"), number and
  // variant; the class sets its image.
  TEnemigo(SpriteEngine& motor, World& world, ActorHost& host, TEvento* event, std::int32_t id,
           std::string variante, std::int32_t numero, std::string clase);

  // A weapon or projectile hit of `damage` at stage point (x, y) by `jugador` (null: its owner
  // left). Answers what it took; 0 or less is a refused hit.
  virtual std::int16_t RecibirGolpe(TJugador* jugador, double x, std::int16_t damage, double y);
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
  // What the enemy message says of this enemy now, with the class's two values.
  EnemyState MensajeEnemigo(std::int32_t valor, std::int32_t valor2) const;
  // Appends the enemy message with these values to the session's batch; the shot it reports is
  // then told.
  void SendState(std::int32_t valor, std::int32_t valor2);
  // The same with this copy's two class values.
  void SendState() { SendState(DatoMensaje, DatoMensaje2); }
  // Takes the state the session heard of this enemy: the hits it took, a shot to fire, its
  // death, its class's value; a client also steers it towards the position heard, paced by
  // `serverInterval` (the silence before the host's last message; 0 when two came at once).
  void RecibirEnemigo(const EnemyState& state, std::int32_t serverInterval);

  ActorHost& Host() const { return host_; }

  // Takes the request's place (X, Y) and its entry's depth, speed (in 256ths), Extra and the two
  // parameters.
  void TakeEntrySettings(const SpawnRequest& request);
  // The set-up of a creation by the enemy factory, once its shot chance, group and target are
  // set. Bosses took theirs in their constructor.
  virtual void SetUpSpawn(const SpawnRequest& request) { (void)request; }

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
  // Weapons hurt it only inside its definition's hit box (bosses, bases and their parts);
  // ordinary enemies are hurt anywhere on their picture.
  virtual bool HurtOnlyInHitBox() const { return false; }
  // A fatal hit only marks it dead: its own move plays its death (bosses).
  virtual bool PlaysOwnDeath() const { return false; }
  // The class's value of an enemy message heard (never 0), with the hits it reported.
  virtual void TakeReportedValue(std::int32_t valor, std::int32_t hits) { (void)valor, (void)hits; }

 private:
  ActorHost& host_;
};

// Every enemy of the game's world is a TEnemigo.
inline TEnemigo& AsEnemy(WorldEnemy& enemy) { return static_cast<TEnemigo&>(enemy); }
inline const TEnemigo& AsEnemy(const WorldEnemy& enemy) {
  return static_cast<const TEnemigo&>(enemy);
}

}  // namespace vm
