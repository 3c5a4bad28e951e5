// The game itself, without its window: the state the main window owns (configuration, sound,
// image list, sprite engine, the loaded stage, the players and enemies, the console, the log)
// and the flow of the main loop. The main window `TF_Principal` and the simulator each own one
// and install the parts around it (`ServiciosJuego`).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/Azar.h"
#include "common/IniFile.h"
#include "platform/BitmapFont.h"
#include "platform/ImageList.h"
#include "platform/SpriteEngine.h"
#include "platform/Surface.h"
#include "game/CatalogoFases.h"
#include "game/Configuracion.h"
#include "game/EstadoJuego.h"
#include "game/Mixer.h"
#include "game/ServiciosJuego.h"
#include "game/ServiciosProvisionales.h"
#include "game/TSonido.h"
#include "stage/StageServices.h"

namespace vm {

class TEnemigo;
class TJugador;
class TMapa;
struct TEvento;

// One row of the stage results.
struct FilaResultado {
  std::string Nombre = "---------";
  std::int32_t Puntos = 0;
  bool Superada = false;
  bool Ganador = false;
  bool Local = false;
  std::int16_t Numero = 0;
};

// One console line: who speaks and what.
struct LineaConsola {
  std::string Nombre;
  std::string Texto;
};

class Juego : public SonidosFase {
 public:
  // `carpetaPrograma`: the folder holding the program and its data folders. The mixer is the
  // sound manager's device (null: the dummy mixer, a silent game).
  Juego(std::string carpetaPrograma, ServiciosJuego servicios, std::unique_ptr<Mixer> mixer,
        std::uint64_t semilla);
  ~Juego() override;
  Juego(const Juego&) = delete;
  Juego& operator=(const Juego&) = delete;

  // The start-up of the main window without its windows, in its order: main INI, countries and
  // languages, sound manager, world lists, image list, profiles, configuration, musics and
  // effects, first-start steps, log; the state becomes `EstadoInicio`.
  void Crear();
  // The exit after the window agreed to close: music stopped, configuration written, the world
  // and the stage taken down. The main INI stays open until the object goes.
  void Finalizar();

  // --- the main loop (BucleJuego.cpp) ---
  // One tick of `ms` milliseconds (capped at 200); false when the state's handler ended it.
  bool Tick(int ms);
  bool TickInicio();
  bool TickReinicio();
  bool TickComienzo();
  bool TickJugando(int ms);
  // Local players waiting with a function key enter when their countdown runs out.
  void EntrarJugadoresPendientes(int ms);
  // Moves the sprites, removes the dead ones and draws the frame.
  void MoverYDibujar(int ms);
  // Takes the dead players, enemies and bases out of the lists, then out of the engine.
  void QuitarMuertos();
  // The display in full screen or windowed, at the configured width.
  void AplicarPantalla(bool pantallaCompleta);

  // --- stage entries and events (EntradasEnemigos.cpp, EventosFase.cpp) ---
  void ProcesarEntradasEnemigos(int ms);
  // Creates the enemy of one entry at the entry's current X, Y and Id (the spawning operation).
  TEnemigo* CrearEnemigoDeEntrada(TEvento& entrada);
  void AplicarEventosFase(int ms);

  // --- the stage (CargaFase.cpp) ---
  void CargarFase(const std::string& carpeta);
  void LimpiarFase();
  SeleccionFase::Resultado ElegirFase();

  // --- the end of a stage (FaseSuperada.cpp) ---
  // An enemy whose death ends the stage died, or the host said the stage was cleared.
  void TerminarFase();
  bool TickFaseSuperada();

  // --- helpers of the main window ---
  // The profile list (`Jugadores/*.ini`, upper case) and the index of `Perfil`/`Nombre` in it.
  void ListarPerfiles();
  // The number of the player inside the stage nearest to the point; -1 with no player.
  int JugadorMasCercano(double x, double y) const;
  bool HayJugadorLocal() const;
  void AnyadirLineaConsola(const std::string& nombre, const std::string& texto);
  // A line for `log.txt`.
  void AnyadirLog(const std::string& linea);
  // Display geometry: a surface 480 high, 640 wide or 720 in wide mode.
  void AplicarGeometria(bool panoramico);
  // `Mensaje` with the language's texts.
  std::uint16_t Avisar(const std::string& texto, int boton1, int boton2, int boton3);
  bool EnLinea() const;
  // Offline, or hosting a session: this machine decides about enemies and stages.
  bool Decide() const;
  std::string CarpetaMapas() const;
  // SonidosFase: every effect of the stage goes through the sound manager's switch.
  void ReproducirSonido(const std::string& nombre) override;

  // --- parts ---
  const std::string CarpetaPrograma;
  ServiciosJuego Servicios;
  IniFile Ini;
  Configuracion Config;
  std::unique_ptr<TSonido> Sonido;
  Surface Superficie;
  SpriteEngine Motor;
  ImageList Imagenes;
  // The bitmap font "Fonts" of the image list with the configured alphabet.
  BitmapFont Letras;
  // The chat's frame (hidden until the chat shows); owned by the engine.
  ImageSpriteEx* MarcoChat = nullptr;
  Azar Aleatorio;
  CatalogoFases Catalogo;
  std::vector<std::string> Paises;
  std::vector<std::string> Lenguajes;
  int IndiceLenguaje = -1;
  std::vector<std::string> Perfiles;
  int IndicePerfil = 0;
  // Whether the start-up ran the first-start steps (no configuration of this version found).
  bool PrimerInicio = false;

  // --- the timer (the owner's pacing reads these) ---
  // Interval of the main timer in ms: 1000 until the first reset, then `Intervalo`.
  int IntervaloTimer = 1000;
  bool TimerActivo = false;

  // --- display ---
  double EscalaPantalla = 1.0;
  std::int16_t DesplazamientoX = 0;
  bool CambioPantalla = false;

  // --- flow ---
  EstadoJuego Estado = EstadoInicio;
  bool FaseTerminada = false;
  std::unique_ptr<TMapa> MapaActual;
  // The status of the last stage load (0 when it loaded): a failed stage is not kept.
  std::uint16_t UltimoEstadoCarga = 0;
  std::string FaseActual;
  int IndiceFaseActual = -1;
  std::int16_t NivelAlcanzado = 1;
  std::int16_t MusicaFase = -1;
  std::array<TJugador*, 9> Jugadores{};  // 1..8
  std::vector<TJugador*> ListaJugadores;
  std::array<std::string, 9> PerfilPendiente{};
  std::array<int, 9> EsperaEntrada{};
  std::int16_t PrimeraRanuraLocal = 0;
  TJugador* JugadorSeguido = nullptr;
  std::int32_t LimiteIzquierdo = 0, LimiteDerecho = 0, LimiteSuperior = 0, LimiteInferior = 0;
  bool ScrollBloqueado = false;
  bool ScrollBloqueadoAntes = false;
  std::int32_t TiempoParada = 0;
  std::int32_t VidaJefe = -1;
  std::array<FilaResultado, 9> Resultados{};  // 1..8
  std::vector<TEnemigo*> ListaEnemigos;
  std::vector<TEnemigo*> ListaBases;
  std::vector<LineaConsola> Consola;
  std::vector<std::string> Log;
  // Ticks of the session's batch interval and keep-alive.
  int TiempoDesdeTrama = 0;
  int TiempoVivo = 0;
  // Set when the game may leave without the exit question.
  bool SalidaConfirmada = false;

 private:
  // The parts not installed by the owner.
  std::unique_ptr<ServiciosProvisionales> provisionales_;
};

// An entry's position moved by a chance amount in [-variacion, +variacion); a damaged file's
// huge values stay within range instead of overflowing.
std::int32_t VariarPosicion(std::int32_t valor, std::int32_t variacion, Azar& azar);

// The process's scheduling priority: raised, or the ordinary one.
void AplicarPrioridad(bool alta);

// `log.txt` and the like: the file made anew with each line followed by a line break (CRLF), then
// the list emptied; false (list kept) when the file could not be written.
bool GuardarLog(const std::string& ruta, std::vector<std::string>& lineas);

}  // namespace vm
