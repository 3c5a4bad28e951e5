// stagetool: checks, digests and re-saves stage folders from the command line.
// Exit 0 for a stage that loads (status 0), 1 for any other status or failure, 2 for a usage error.
#include <QGuiApplication>
#include <QImage>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "StageJson.h"
#include "common/CommandLine.h"
#include "common/Folders.h"
#include "common/Md5.h"
#include "common/PathResolver.h"
#include "platform/Headless.h"
#include "stage/StageDigest.h"
#include "stage/StageLoad.h"
#include "stage/StageRender.h"
#include "stage/TMapa.h"

namespace {

namespace fs = std::filesystem;
using vm::Json;

// The usage text, printed on standard error by Uso and passed to AnswerStandardOptions.
constexpr const char* kUso =
    "usage:\n"
    "  stagetool check <stage-folder> [--kind Vespermoor|Orvanta] [--editor] [--no-integrity]\n"
    "  stagetool digest <stage-folder>\n"
    "  stagetool md5 <file>\n"
    "  stagetool events <stage-folder> [--kind Vespermoor|Orvanta]\n"
    "  stagetool resave <stage-folder> <new-folder>\n"
    "  stagetool render <stage-folder> <out.png> [--x X --y Y --w W --h H]\n";

int Uso() {
  std::cerr << kUso;
  return 2;
}

// The options shared by every command: the positional arguments, the stage kind, the render
// window, which defaults to 640x480 at 0,0, and whether the command line was well formed.
struct Opciones {
  std::vector<std::string> posicionales;
  std::string tipo = vm::kVespermoorKind;
  int x = 0, y = 0, w = 640, h = 480;
  bool editor = false;
  bool sinComprobacion = false;
  bool valido = true;
};

Opciones LeerOpciones(int argc, char** argv) {
  Opciones o;
  // Parsing starts at argv[2], since argv[1] is the command.
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    // A --kind with no value that follows falls through to the unknown-option branch and makes the
    // line invalid.
    if (a == "--kind" && i + 1 < argc) {
      o.tipo = argv[++i];
      if (o.tipo != vm::kVespermoorKind && o.tipo != vm::kOrvantaKind) o.valido = false;
    } else if ((a == "--x" || a == "--y" || a == "--w" || a == "--h") && i + 1 < argc) {
      char* fin = nullptr;
      // The value must be a whole base-10 number filling the argument and between -1e9 and 1e9, so
      // it always fits an int.
      const long valor = std::strtol(argv[++i], &fin, 10);
      if (!fin || *fin != '\0' || valor < -1000000000L || valor > 1000000000L) o.valido = false;
      (a == "--x" ? o.x : a == "--y" ? o.y : a == "--w" ? o.w : o.h) = static_cast<int>(valor);
    } else if (a == "--editor") {
      o.editor = true;
    } else if (a == "--no-integrity") {
      o.sinComprobacion = true;
    } else if (a.rfind("--", 0) == 0) {
      o.valido = false;
    } else {
      o.posicionales.push_back(a);
    }
  }
  return o;
}

// Options that load the stage as the game (events, then objects) or the editor (objects, then
// events) does, with every effect on, and without writing into the folder: only the copy that
// resave makes is written to.
vm::StageLoadOptions Lectura(const Opciones& o, const std::string& carpeta, vm::StageMode modo,
                             bool sinComprobacion) {
  // Integrity checking is skipped only when the caller passes sinComprobacion.
  vm::StageLoadOptions opciones;
  opciones.Kind = o.tipo;
  opciones.Mode = modo;
  opciones.SkipIntegrityCheck = sinComprobacion;
  opciones.Folder = carpeta;
  return opciones;
}

// Exactly one stage folder is required. The summary is printed whatever the status, and the exit
// code is 0 only for kFaseCorrecta.
int Check(const Opciones& o) {
  if (o.posicionales.size() != 1) return Uso();
  vm::SpriteEngine motor;
  const auto mapa = vm::LoadStage(
      motor, Lectura(o, o.posicionales[0], o.editor ? vm::StageMode::Editor : vm::StageMode::Game,
                     o.sinComprobacion));
  std::cout << vm::ResumenFase(*mapa).dump() << "\n";
  return mapa->Estado == vm::kFaseCorrecta ? 0 : 1;
}

int Events(const Opciones& o) {
  if (o.posicionales.size() != 1) return Uso();
  vm::SpriteEngine motor;
  // Events always loads in game mode with the integrity check on, and prints the enemy entries
  // before the events, one JSON line each.
  const auto mapa = vm::LoadStage(motor, Lectura(o, o.posicionales[0], vm::StageMode::Game, false));
  if (mapa->Estado != vm::kFaseCorrecta) {
    std::cerr << "stagetool: the stage does not load (status " << mapa->Estado << ")\n";
    return 1;
  }
  for (const auto& e : mapa->Enemigos) std::cout << vm::EventoJson(*e, "enemy").dump() << "\n";
  for (const auto& e : mapa->Eventos) std::cout << vm::EventoJson(*e, "event").dump() << "\n";
  return 0;
}

int Resave(const Opciones& o) {
  if (o.posicionales.size() != 2) return Uso();
  const fs::path origen = o.posicionales[0], destino = o.posicionales[1];
  std::error_code error;
  if (!fs::is_directory(origen, error)) {
    std::cerr << "stagetool: " << origen.string() << " is not a folder\n";
    return 1;
  }
  // An existing destination is refused, so no folder is ever overwritten or merged into.
  if (fs::exists(destino, error)) {
    std::cerr << "stagetool: " << destino.string() << " already exists\n";
    return 1;
  }
  fs::copy(origen, destino, fs::copy_options::recursive, error);
  if (error) {
    std::cerr << "stagetool: cannot copy the stage: " << error.message() << "\n";
    return 1;
  }
  vm::SpriteEngine motor;
  // The copy is opened as the editor opens it, free to complete its folders.
  vm::StageLoadOptions opciones = Lectura(o, destino.string(), vm::StageMode::Editor, true);
  opciones.Services.CreateMissingFolders = true;
  const auto mapa = vm::LoadStage(motor, opciones);
  if (mapa->Estado != vm::kFaseCorrecta) {
    std::cerr << "stagetool: the copy does not load (status " << mapa->Estado << ")\n";
    return 1;
  }
  if (!mapa->Guardar()) {
    std::cerr << "stagetool: the copy could not be saved\n";
    return 1;
  }
  std::cout << vm::ResumenFase(*mapa).dump() << "\n";
  return 0;
}

int Render(const Opciones& o) {
  // Both sizes must be between 1 and 16384; otherwise the usage is printed with exit code 2.
  if (o.posicionales.size() != 2 || o.w < 1 || o.h < 1 || o.w > 16384 || o.h > 16384) return Uso();
  vm::SpriteEngine motor;
  const auto mapa =
      vm::LoadStage(motor, Lectura(o, o.posicionales[0], vm::StageMode::Editor, true));
  if (mapa->Estado != vm::kFaseCorrecta) {
    std::cerr << "stagetool: the stage does not load (status " << mapa->Estado << ")\n";
    return 1;
  }
  // The player starts show with the game's own pictures when its image list is there.
  vm::ImageList graficos;
  const bool conMarcas =
      graficos.LoadFromFile(vm::ResolvePath(mapa->Carpeta + "../../", "Graficos/graficos.dxg"));
  vm::Surface superficie(o.w, o.h);
  vm::RenderStage(*mapa, superficie, o.x, o.y, conMarcas ? &graficos : nullptr);
  if (!superficie.AsQImage().save(QString::fromStdString(o.posicionales[1]))) {
    std::cerr << "stagetool: cannot write " << o.posicionales[1] << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto code = vm::AnswerStandardOptions(argc, argv, "stagetool", kUso)) return *code;
  vm::PrepareWithoutWindow();
  QGuiApplication aplicacion(argc, argv);  // picture format plugins
  // Without a command, only the usage is printed.
  if (argc < 2) return Uso();
  const std::string orden = argv[1];
  // Options are parsed for every command, so a bad option also fails digest and md5 with exit code
  // 2.
  const Opciones o = LeerOpciones(argc, argv);
  if (!o.valido) return Uso();
  // An exception from any command gives exit code 1; an unknown command, or digest or md5 without
  // exactly one argument, falls through to the usage.
  try {
    if (orden == "check") return Check(o);
    if (orden == "events") return Events(o);
    if (orden == "resave") return Resave(o);
    if (orden == "render") return Render(o);
    if (orden == "digest" && o.posicionales.size() == 1) {
      std::cout << vm::ComputeStageCRC(vm::IncluirBarra(o.posicionales[0])) << "\n";
      return 0;
    }
    if (orden == "md5" && o.posicionales.size() == 1) {
      std::cout << vm::MD5Hex(vm::MD5Fichero(o.posicionales[0])) << "\n";
      return 0;
    }
  } catch (const std::exception& e) {
    std::cerr << "stagetool: " << e.what() << "\n";
    return 1;
  }
  return Uso();
}
