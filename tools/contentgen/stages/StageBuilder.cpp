/*
 * Builds one stage folder in steps. The constructor wipes the folder and sets default player
 * starts. Grafico writes each picture at once and collects its Graficos.ini section as text.
 * Objeto, Enemigo, Evento, Musica, Fondo and AjusteEnemigo only collect entries in memory.
 * Escribir then writes the INI files, opens the stage through TMapa so its pictures are loaded,
 * fills and saves it, writes Info.ini, reloads it as the game does and renders the preview.
 * Escribir must therefore come last, since objects look up pictures the map loaded from
 * Graficos.ini.
 */
#include "stages/StageBuilder.h"

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "common/IniFile.h"
#include "common/PathResolver.h"
#include "stage/StageLoad.h"
#include "stage/StageRender.h"

namespace vm::contenido {
namespace fs = std::filesystem;

StageBuilder::StageBuilder(const Contexto& contexto, std::string id)
    : contexto_(contexto), id_(std::move(id)), carpeta_(contexto.Juego + "Mapas/" + id_ + "/") {
  // Removes everything from an earlier build of the same id, so no stale picture or music
  // survives.
  fs::remove_all(carpeta_);
  for (const char* sub :
       {"Enemigos", "Graficos", "Lasers", "Musicas", "Sonidos", "Explosiones", "Fondos"}) {
    fs::create_directories(carpeta_ + sub);
  }
  // Default starts: player n at x = 50n, feet at y = 416, facing right; player 3 starts at x 150.
  // Index 0 is never set.
  for (int n = 1; n <= 8; ++n) Jugadores[static_cast<std::size_t>(n)] = {50 * n, 416, 1};
}

void StageBuilder::Grafico(const std::string& nombre, const Lienzo& dibujo, int framesH,
                           int framesV, bool transparente, int tipo, int velocidad) {
  // The BMP is written immediately, but its section stays in graficosIni_ until Escribir parses
  // it.
  if (!dibujo.GuardarBmp(carpeta_ + "Graficos/" + nombre))
    throw std::runtime_error("cannot write " + nombre);
  // Every line ends in '\n', including the last, which the parser in Escribir relies on.
  graficosIni_ += "[" + nombre + "]\nFramesH=" + std::to_string(framesH) +
                  "\nFramesV=" + std::to_string(framesV) +
                  "\nSeparadorSprite=0\nTransparent=" + (transparente ? "1" : "0") +
                  "\nTipo=" + std::to_string(tipo) + "\nAnimSpeed=" + std::to_string(velocidad) +
                  "\nAlpha=255\nTipoDraw=0\n";
}

TEvento& StageBuilder::Enemigo(const std::string& clase, int numero, int x, int y, int posXIni,
                               int posXFin, int id) {
  TEvento e;
  e.Tipo = 0;
  e.Clase = clase;
  e.Numero = static_cast<std::int16_t>(numero);
  e.X = x;
  e.Y = y;
  e.PosXIni = posXIni;
  e.PosXFin = posXFin;
  e.Id = id;
  e.Velocidad = 20;
  e.Disparo = 20;
  e.PosYFin = 480;
  enemigos_.push_back(e);
  // The reference points into the vector, so it stays valid only until the next Enemigo call may
  // grow it.
  return enemigos_.back();
}

TEvento& StageBuilder::Evento(int tipo, int posXIni, int posXFin, int valor) {
  TEvento e;
  e.Tipo = static_cast<std::int16_t>(tipo);
  e.PosXIni = posXIni;
  e.PosXFin = posXFin;
  // For an event, the single value is stored in the Id field.
  e.Id = valor;
  eventos_.push_back(e);
  return eventos_.back();
}

void StageBuilder::Musica(int n, const std::string& fichero, int volumen, bool bucle) {
  const fs::path origen = contexto_.Juego + "Musica/" + fichero;
  std::error_code error;
  // A music missing from the game's folder is not copied and raises no error, but its slot is
  // still recorded.
  if (fs::exists(origen, error)) {
    fs::copy_file(origen, carpeta_ + "Musicas/" + fichero, fs::copy_options::overwrite_existing,
                  error);
  }
  TInfoMusica musica;
  musica.Nombre = fichero;
  musica.Volumen = volumen;
  musica.Loop = bucle;
  musicas_.push_back({n, musica});
}

void StageBuilder::Escribir() {
  // The three files the stage model reads before anything else.
  {
    IniFile graficos(carpeta_ + "Graficos.ini");
    std::string seccion;
    std::size_t inicio = 0;
    while (inicio < graficosIni_.size()) {
      // fin is always found because graficosIni_ always ends with '\n'.
      const std::size_t fin = graficosIni_.find('\n', inicio);
      const std::string linea = graficosIni_.substr(inicio, fin - inicio);
      inicio = fin + 1;
      if (linea.empty()) continue;
      if (linea.front() == '[') {
        // Drops the enclosing brackets: "[piedra.bmp]" gives the section piedra.bmp.
        seccion = linea.substr(1, linea.size() - 2);
      } else {
        const auto igual = linea.find('=');
        // Splits at the first '=', so a value may itself hold '='.
        graficos.WriteString(seccion, linea.substr(0, igual), linea.substr(igual + 1));
      }
    }
    IniFile config(carpeta_ + "Config.ini");
    config.WriteInteger("Configuracion", "VersionEditor", kCurrentEditorVersion);
    IniFile enemigos(carpeta_ + "Enemigos.ini");
    for (const AjusteTabla& a : ajustesEnemigos_)
      enemigos.WriteInteger(a.Seccion, a.Clave, a.Valor);
    // With short-circuit evaluation, a failure of Graficos.ini leaves the other two files
    // unwritten.
    if (!graficos.UpdateFile() || !config.UpdateFile() || !enemigos.UpdateFile()) {
      throw std::runtime_error("cannot write the stage " + id_);
    }
  }

  {
    SpriteEngine motor;
    // Opening the map reads the files just written, so this block must follow the one above.
    TMapa mapa(motor, kVespermoorKind, true, true, carpeta_);
    if (mapa.Estado != kFaseCorrecta)
      throw std::runtime_error("stage " + id_ + " does not open: status " +
                               std::to_string(mapa.Estado));
    mapa.AlphaActivo = true;
    mapa.DrawActivo = 1;
    mapa.Nombre = Nombre;
    mapa.Autor = Autor;
    mapa.Observaciones = Observaciones;
    mapa.Nivel = static_cast<std::int16_t>(Nivel);
    mapa.Version = static_cast<std::int16_t>(Version);
    mapa.Tiempo = static_cast<std::int16_t>(Tiempo);
    mapa.FechaCreacion = FechaCreacion;
    mapa.Preview = "preview.bmp";
    mapa.Estrellas = false;
    mapa.Nuves = false;
    mapa.XGrid = 16;
    mapa.YGrid = 16;
    for (int p = 0; p < 6; ++p) {
      mapa.MultX[static_cast<std::size_t>(p)] = MultX[static_cast<std::size_t>(p)];
      mapa.MultY[static_cast<std::size_t>(p)] = MultY[static_cast<std::size_t>(p)];
      // Depth planes get Z values 0, -1, …, -5.
      mapa.MultZ[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(-p);
    }
    for (int n = 1; n <= 8; ++n) {
      const auto& j = Jugadores[static_cast<std::size_t>(n)];
      mapa.JugadorX[static_cast<std::size_t>(n)] = j[0];
      mapa.JugadorY[static_cast<std::size_t>(n)] = j[1];
      mapa.JugadorDerecha[static_cast<std::size_t>(n)] = j[2] != 0;
    }
    for (const auto& [n, fondo] : fondos_) {
      mapa.Fondos[static_cast<std::size_t>(n)] = fondo;
      // The count becomes the highest slot used: slots 1 and 3 give 3.
      mapa.NumFondos = static_cast<std::int16_t>(std::max<int>(mapa.NumFondos, n));
    }
    for (const auto& [n, musica] : musicas_) {
      mapa.Musicas[static_cast<std::size_t>(n)] = musica;
      mapa.NumMusicas = static_cast<std::int16_t>(std::max<int>(mapa.NumMusicas, n));
    }
    // The editor keeps its objects in Z order.
    std::vector<ObjetoFase> ordenados = objetos_;
    // A stable sort keeps objects of equal Z in the order they were added.
    std::stable_sort(ordenados.begin(), ordenados.end(),
                     [](const ObjetoFase& a, const ObjetoFase& b) { return a.Z < b.Z; });
    for (const ObjetoFase& o : ordenados) {
      Image* imagen = mapa.ImagenesMapa.Find(o.Imagen);
      if (!imagen) throw std::runtime_error("stage " + id_ + ": no picture " + o.Imagen);
      TObjetoMapa& objeto = motor.Crear<TObjetoMapa>(&mapa);
      objeto.SetImage(imagen);
      objeto.Imagen = o.Imagen;
      objeto.XMundo = o.X;
      objeto.YMundo = o.Y;
      objeto.Columnas = o.Columnas;
      objeto.Filas = o.Filas;
      objeto.Z = o.Z;
      objeto.Tipo = static_cast<std::int16_t>(o.Tipo);
      objeto.VelocidadAnim = static_cast<std::int16_t>(o.VelocidadAnim);
      objeto.Plano = static_cast<std::int16_t>(o.Plano);
      objeto.Alpha = o.Alpha;
      objeto.TipoDraw = static_cast<std::int16_t>(o.TipoDraw);
      mapa.Objetos.push_back(&objeto);
    }
    for (const TEvento& e : enemigos_) mapa.Enemigos.push_back(std::make_unique<TEvento>(e));
    for (const TEvento& e : eventos_) mapa.Eventos.push_back(std::make_unique<TEvento>(e));
    // The stage model's own save, which also stores the integrity digest.
    if (!mapa.Guardar()) throw std::runtime_error("stage " + id_ + " could not be saved");
  }

  // The description outside the digest keeps a fixed date, so that builds give the same bytes.
  {
    IniFile info(carpeta_ + "Info.ini");
    // Uses the fixed creation date as the update date, so repeated builds write identical bytes.
    info.WriteInteger("Datos", "FechaActualizacion", FechaCreacion);
    if (!info.UpdateFile()) throw std::runtime_error("cannot write the stage " + id_);
  }

  // Loads as the game does, with the digest checked, and gives its preview.
  SpriteEngine motor;
  StageLoadOptions opciones;
  opciones.Folder = carpeta_;
  // The preview draws every object opaque and plain.
  opciones.AlphaActivo = false;
  opciones.DrawActivo = 0;
  // Reloads from disk, checking the digest, so a stage that saved but cannot load fails here.
  const auto cargada = LoadStage(motor, opciones);
  TMapa& mapa = *cargada;
  if (mapa.Estado != kFaseCorrecta) {
    throw std::runtime_error("stage " + id_ + " does not load: status " +
                             std::to_string(mapa.Estado));
  }
  ImageList marcas;
  // Without the game's marker list, the render is given nullptr instead.
  const bool conMarcas = marcas.LoadFromFile(contexto_.Juego + "Graficos/graficos.dxg");
  Surface vista(640, 480);
  // The view starts 200 px left of player 1, never before x 0.
  const double x = std::max(0, mapa.JugadorX[1] - 200);
  // Places player 1's feet 360 px down the view, kept inside the map: y 416 gives 56 when the map
  // is at least 536 high.
  const double y = std::clamp(mapa.JugadorY[1] - 360, 0, std::max(0, mapa.AltoMapa - 480));
  RenderStage(mapa, vista, x, y, conMarcas ? &marcas : nullptr);
  const QImage preview =
      vista.AsQImage().scaled(120, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (!preview.save(QString::fromStdString(carpeta_ + "preview.bmp"), "BMP")) {
    throw std::runtime_error("cannot write the preview of " + id_);
  }
}

}  // namespace vm::contenido
