/*
 * Minimal versions of the game's services. There is a menu that clears to black and starts the
 * game when asked, and a stage choice that loads a forced or selected index. The remaining
 * versions draw the engine over black, make local players with no other behaviour, and leave a
 * session without a network. Completar fills only service pointers that are still null with this
 * object's members, so services set earlier are kept.
 */
#include "game/ServiciosProvisionales.h"

#include "actors/TJugador.h"
#include "common/TextHelpers.h"
#include "game/Avisador.h"
#include "game/Juego.h"
#include "game/Lenguaje.h"
#include "game/TSonido.h"
#include "stage/TMapa.h"

namespace vm {

bool MenuProvisional::Tick(Juego& juego, int ms) {
  Tiempo += ms;
  juego.Superficie.Fill(Rgb(0, 0, 0));
  if (Empezar) {
    Empezar = false;
    // Empezar acts once: it is cleared as the state changes.
    juego.Estado = EstadoComienzo;
  }
  return true;
}

SeleccionFase::Eleccion SeleccionProvisional::Elegir(Juego& juego, int seleccionada) {
  ++Veces;
  Eleccion eleccion;
  const int total = static_cast<int>(juego.Catalogo.Entradas.size());
  // A Forzada of 0 or more overrides the selection. An index out of the catalogue's range leaves
  // the choice as constructed, so nothing is loaded.
  const int indice = Forzada >= 0 ? Forzada : seleccionada;
  if (indice >= 0 && indice < total) {
    eleccion.Tipo = Resultado::Cargar;
    eleccion.Indice = indice;
  }
  return eleccion;
}

void DibujoBasico::DibujarCuadro(Juego& juego) {
  juego.Superficie.Fill(Rgb(0, 0, 0));
  juego.World().Motor.Dibujar();
}

TJugador* JugadoresQuietos::CrearJugadorLocal(Juego& juego, int ranura, const std::string& perfil) {
  World& world = juego.World();
  auto& jugador = world.Create<TJugador>(ranura, true, perfil, 0);
  jugador.SetImage(juego.Imagenes.Find("Jugador" + std::to_string(ranura)));
  jugador.EnFase = world.MapaActual() != nullptr;
  jugador.Reiniciar(true, true, true, true, world.MapaActual(), juego.Config.Trucos.NumVidas);
  // Outside a stage players stand in a row at y 90, 30 units apart: slot 3 stands at x 90.
  if (!jugador.EnFase) {
    jugador.X = ranura * 30;
    jugador.Y = 90;
  }
  return &jugador;
}

void SinRed::SalirDeSesion(Juego& juego, bool preguntar) {
  const Lenguaje& texto = juego.Texts;
  if (preguntar) {
    const std::uint16_t respuesta = juego.Avisar(texto.Mensaje(94), 6, 9, 2);
    // Answer 3 keeps the session. Answer 2 loads a stage named by a single space, restarts the
    // music and returns to stage choice. Any other answer, or no question, saves the config and
    // moves to the reset state.
    if (respuesta == 3) return;
    if (respuesta == 2) {
      juego.CargarFase(" ");
      juego.Sonido->PararMusica(0);
      juego.Sonido->TocarMusica("Start", false, 80, 0);
      juego.ElegirFase();
      return;
    }
  }
  juego.MostrarEspera(texto.Mensaje(59));
  juego.Config.Guardar(juego.Ini);
  juego.Estado = EstadoReinicio;
  juego.TimerActivo = true;
}

void ServiciosProvisionales::Completar(ServiciosJuego& servicios) {
  if (servicios.Ventana == nullptr) servicios.Ventana = &Ventana;
  if (servicios.Menu == nullptr) servicios.Menu = &Menu;
  if (servicios.Seleccion == nullptr) servicios.Seleccion = &Seleccion;
  if (servicios.Entrada == nullptr) servicios.Entrada = &Entrada;
  if (servicios.Dibujo == nullptr) servicios.Dibujo = &Dibujo;
  if (servicios.Jugadores == nullptr) servicios.Jugadores = &Jugadores;
  if (servicios.Red == nullptr) servicios.Red = &Red;
  if (servicios.Opciones == nullptr) servicios.Opciones = &Opciones;
  if (servicios.Avisos == nullptr) servicios.Avisos = &Avisos;
}

}  // namespace vm
