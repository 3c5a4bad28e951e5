// The loaded stage: its configuration, image lists, enemy, boss and base tables, background
// layers, map objects by kind, enemy entries and events. The game plays it, the editor edits and
// saves it (editor mode). Construction never throws: it leaves a status in Estado (0 success).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/DesktopDate.h"
#include "platform/ImageList.h"
#include "platform/SpriteEngine.h"
#include "stage/EnemyTables.h"
#include "stage/PictureCut.h"
#include "stage/StageServices.h"
#include "stage/StatusCodes.h"
#include "stage/TEvento.h"
#include "stage/TFondo.h"
#include "stage/TObjetoMapa.h"

namespace vm {

class IniFile;
class SolidIndex;
struct ObjectLine;

inline constexpr const char* kVespermoorKind = "Vespermoor";
inline constexpr const char* kOrvantaKind = "Orvanta";
inline constexpr int kCurrentEditorVersion = 15;

struct TInfoFondo {
  // No separator; AnimSpeed drives the layer's animation.
  PictureCut Picture = CutWithAnimSpeed(200);
  bool Trasparente = false;
  std::int32_t SpeedH = 0;
  std::int32_t SpeedV = 0;
  std::int16_t Alpha = 255;
  std::int16_t TipoDraw = 0;
  std::int16_t Z = -10;
  std::int32_t X = 0;
  std::int32_t Y = 0;
};

struct TInfoMusica {
  std::string Nombre;
  std::int32_t Volumen = 80;
  bool Loop = true;
};

struct StageLaserInfo {
  // No separator; replaces the shared picture of the laser kind when its file is there.
  PictureCut Picture = CutWithAnimSpeed(200);
};

class TMapa {
 public:
  // Reads the stage folder `carpeta` (with or without a trailing separator) as the game
  // (modoEditor false) or the editor does; `sinComprobacion` skips the integrity check.
  TMapa(SpriteEngine& motor, std::string tipoJuego, bool modoEditor, bool sinComprobacion,
        std::string carpeta, StageServices servicios = {});
  // A stage in memory with no folder and nothing loaded, `ancho` by `alto`, its status success:
  // what the rules of a stage in play are tried on without files.
  TMapa(SpriteEngine& motor, std::string tipoJuego, std::int32_t ancho, std::int32_t alto);
  ~TMapa();
  TMapa(const TMapa&) = delete;
  TMapa& operator=(const TMapa&) = delete;

  // mapa.pmg into map objects; eventos.pme into Eventos and Enemigos. False with Estado set.
  bool CargarObjetos();
  bool CargarEventos();
  // Editor mode only: writes mapa.pmg, eventos.pme, Config.ini and Info.ini.
  bool Guardar();

  // Where a save takes the INI files the editor keeps working copies of; empty: the stage's own.
  struct SaveSources {
    std::string Config;  // the file Config.ini is rebuilt on
    std::string Enemigos;
    std::string Graficos;
  };
  struct SavedFile {
    std::string Nombre;  // as named in the stage folder
    std::string Bytes;
  };
  // What a save would write, without writing anything: mapa.pmg, eventos.pme, Config.ini,
  // Enemigos.ini, Graficos.ini, then Info.ini, whose digest covers the five before it. Renumbers
  // the enemy entries as a save does. Empty when the stage is not open in editor mode.
  std::vector<SavedFile> ContenidoAGuardar(const SaveSources& fuentes);

  // Makes sure the images of an enemy, boss or base variant exist in ImagenesEnemigos.
  void PrepararGraficosEnemigo(const std::string& clase, int numero, const std::string& variante);
  // Draws one tile of a background layer.
  void DibujarFondo(BackgroundSprite& capa, const Rect& celda);
  // True when the world point lies on a Collision object (conColision), or on a Platform or
  // Stairs object (conPlataformas).
  bool SolidoEn(double x, double y, bool conColision, bool conPlataformas) const;

  // The list an object of that kind lives in (game), or Objetos (editor).
  std::vector<TObjetoMapa*>& ListaDeTipo(int tipo);
  // Every map object, in list order: Objetos in the editor, the six kind lists in the game.
  std::vector<TObjetoMapa*> TodosLosObjetos() const;
  // Called when an object list changes, so that point queries see it.
  void ObjetosCambiados();
  // Path of an entry of the stage folder, found whatever its letter case.
  std::string RutaEnFase(const std::string& relativa) const;
  // The game folder whose `Enemigos` the stage shares (ends in '/').
  std::string CarpetaJuego() const;
  // Today's day number as the owner gives it (Servicios.Today), else the calendar's.
  std::int32_t Today() const;

  SpriteEngine& Motor;
  StageServices Servicios;
  std::int32_t VersionEditor = 1;
  std::int32_t MaxAncho = 999999;
  std::int32_t MaxAlto = 999999;
  std::string TipoJuego;
  std::string Carpeta;  // always ending in '/'
  ImageList ImagenesMapa;
  ImageList ImagenesEnemigos;
  std::uint16_t Estado = kFaseCorrecta;
  std::vector<TObjetoMapa*> Objetos;  // editor mode
  std::vector<TObjetoMapa*> ObjetosColision, ObjetosFondo, ObjetosMuro, ObjetosEscalera,
      ObjetosPlataforma, ObjetosMuerte;  // game
  std::vector<std::unique_ptr<TEvento>> Eventos;
  std::vector<std::unique_ptr<TEvento>> Enemigos;
  std::string CRCAlmacenado;  // as read from Info.ini
  std::string CRCCalculado;
  std::int32_t XOrigen = 0;
  std::int32_t YOrigen = 0;
  std::array<std::int32_t, 9> JugadorX{};  // 1..8
  std::array<std::int32_t, 9> JugadorY{};
  std::array<bool, 9> JugadorDerecha{};
  std::array<TInfoFondo, 100> Fondos{};     // 1..99
  std::array<TFondo*, 100> SpritesFondo{};  // 1..NumFondos
  std::array<TInfoMusica, 100> Musicas{};   // 1..99
  std::array<double, 6> MultX{};
  std::array<double, 6> MultY{};
  std::array<std::int16_t, 6> MultZ{};
  std::int32_t MaxId = 0;
  std::int32_t MaxGrupo = 0;
  std::string Identificador;
  std::string Preview;
  std::string Nombre;
  std::string Password;
  // Password holds the plain text (the editor asked for it) rather than its stored form.
  bool PasswordEnClaro = false;
  std::string NombreMayusculas;
  std::string Autor;
  std::string Email;
  std::int16_t Version = 1;
  std::int16_t Nivel = 1;
  TDateTime FechaCreacion = 0;
  TDateTime FechaActualizacion = 0;
  std::array<StageLaserInfo, 4> Laser{};  // 1..3
  bool Estrellas = true;
  bool Nuves = true;
  std::int32_t XGrid = 1, YGrid = 1, XGridDesp = 0, YGridDesp = 0;
  std::string URL;
  std::string Observaciones;
  std::int16_t PrecisionDisparo = 64;
  std::int16_t VelocidadDisparo = 8;
  std::int16_t Tiempo = 300;
  std::int32_t AnchoMapa = 0;
  std::int32_t AltoMapa = 0;
  bool AlphaActivo = false;
  std::uint16_t DrawActivo = 0;
  bool ModoEditor = false;
  TInfoTodosMonstruos Bosses;
  TInfoTodosEnemigos InfoEnemigos;
  TInfoTodasBases Bases;
  std::int16_t NumFondos = 0;
  std::int16_t NumMusicas = 0;
  // Pixel-reading method of collision tests (the game's setting); 0..3 all read the image.
  int TipoColision = 0;
  // Set while the stage takes itself down: its walls leave without a sound.
  bool Destruyendo = false;

 private:
  void Construir(bool sinComprobacion);
  // The editor's folder of enemy pictures as the owner gave it; empty when none was given or when
  // it holds the stage folder.
  std::string EditorPictureFolder() const;
  void LeerConfiguracion();
  // Shared enemy pictures with the stage's laser pictures, and the three tables; `temp` is the
  // editor's picture folder (empty: none).
  void CargarTablasEnemigos(const std::string& temp);
  void PrepararFondo(int n);
  // One map object from a line of mapa.pmg, set up and put in its list.
  TObjetoMapa& CrearObjeto(const ObjectLine& linea, Image& imagen, double x, double y, int columnas,
                           int filas);
  void EscribirConfig(IniFile& config) const;
  void EscribirInfo(IniFile& info, const std::string& crc) const;
  // Loads a stage picture into an enemy image cut as the table says.
  void CargarImagenEnemigo(Image& imagen, const std::string& fichero, const PictureCut& corte);

  mutable std::unique_ptr<SolidIndex> indiceSolidos_;
  std::string ultimaImagenQueFalta_;
};

}  // namespace vm
