// The parts a game gets when its owner installs none: a game without a window, a menu that waits
// for the owner to start a game, a stage selection that takes the selected entry, no input, the
// sprites drawn on black, no enemy creator, players without their movement, no session.
#pragma once

#include <string>
#include <vector>

#include "game/Avisador.h"
#include "game/ServiciosJuego.h"

namespace vm {

class VentanaSinPantalla : public VentanaJuego {
 public:
  bool AplicarPantalla(bool) override { return false; }
  bool PantallaCompleta() const override { return false; }
  bool HayModoPanoramico() const override { return Panoramico; }
  void MostrarCursor(bool visible) override { CursorVisible = visible; }
  void Cerrar() override { CierrePedido = true; }
  void ProcesarEventos() override {}
  void AbrirDireccion(const std::string& url) override { Direcciones.push_back(url); }

  bool Panoramico = false;
  bool CursorVisible = true;
  bool CierrePedido = false;
  std::vector<std::string> Direcciones;
};

// Waits in the menu until `Empezar` is set, then starts an offline game.
class MenuProvisional : public MenuJuego {
 public:
  bool Tick(Juego& juego, int ms) override;
  void Reiniciar() override { Tiempo = 0; }

  bool Empezar = false;
  double Tiempo = 0;
};

// Loads the entry it is asked to select (or `Forzada` when set); continues on an empty catalogue.
// Asked for the stage already loaded, it answers as the window's exit button would. While a
// stage is played, Page Up and Page Down choose the previous or the next stage.
class SeleccionProvisional : public SeleccionFase {
 public:
  Eleccion Elegir(Juego& juego, int seleccionada) override;
  bool Abierta() const override { return true; }
  void Navegar(Juego& juego, int ms) override;

  int Forzada = -1;
  int Veces = 0;
};

class EntradaNula : public EntradaJuego {
 public:
  void Actualizar() override {}
  void AtajosJoystick(Juego&) override {}
  void LimpiarTecleado() override {}
  bool ArranqueReforzado() const override { return false; }
};

// The frame: black, then every visible sprite. Until players steer the view, the arrows move it
// within the stage.
class DibujoBasico : public DibujoJuego {
 public:
  void DibujarCuadro(Juego& juego) override;
};

// A local player with its picture and start, standing where the stage puts it.
class JugadoresQuietos : public CreadorJugadores {
 public:
  TJugador* CrearJugadorLocal(Juego& juego, int ranura, const std::string& perfil) override;
};

class SinRed : public RedJuego {
 public:
  bool EnLinea() const override { return false; }
  bool EsAnfitrion() const override { return false; }
  void ProcesarRed(Juego&, int) override {}
  void EnviarTrama(Juego&) override {}
  void EnviarFase(Juego&, const std::string&, bool) override {}
  void AnunciarFase(Juego&) override {}
  void CerrarSesion(Juego&) override {}
  void AtenderRespuestaRegistro(Juego&) override {}
  void SubirResultado(Juego&, TJugador&, bool, bool) override {}
  void AnunciarJugador(Juego&, TJugador&) override {}
  void EnviarListaJugadores(Juego&) override {}
};

// Accepts at once: the start-up goes on without a profile.
class OpcionesAceptadas : public OpcionesJuego {
 public:
  bool MostrarOpciones(Juego&) override { return true; }
};

struct ServiciosProvisionales {
  VentanaSinPantalla Ventana;
  MenuProvisional Menu;
  SeleccionProvisional Seleccion;
  EntradaNula Entrada;
  DibujoBasico Dibujo;
  JugadoresQuietos Jugadores;
  SinRed Red;
  OpcionesAceptadas Opciones;
  AvisadorGuionizado Avisos;

  // Fills every null member of `servicios` with the provisional part.
  void Completar(ServiciosJuego& servicios);
};

}  // namespace vm
