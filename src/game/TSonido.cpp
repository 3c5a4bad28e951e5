#include "game/TSonido.h"

#include <algorithm>

#include "common/Geometry.h"
#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"

namespace vm {
namespace {

int Posicion(const std::vector<std::string>& nombres, const std::string& mayusculas) {
  const auto it = std::find(nombres.begin(), nombres.end(), mayusculas);
  return it == nombres.end() ? -1 : static_cast<int>(it - nombres.begin());
}

struct FixedMusic {
  const char* nombre;
  const char* fichero;
};
constexpr FixedMusic kFixedMusics[] = {{"Menu", "menu.mp3"},
                                       {"GameOver", "gameover.mp3"},
                                       {"StageClear", "stageclear.mp3"},
                                       {"Start", "start.mp3"}};

}  // namespace

int MixerVolume(int volumen, int general) {
  return static_cast<int>(Round(volumen * 1.27 * general / 100.0));
}

TSonido::TSonido(std::unique_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {
  if (!mixer_->Abrir()) {
    musicaOn_ = false;
    sonidosOn_ = false;
  }
}

TSonido::~TSonido() {
  for (MixerEffect efecto : efectos_) mixer_->LiberarEfecto(efecto);
  for (MixerMusic musica : musicas_) mixer_->LiberarMusica(musica);
  mixer_->Cerrar();
}

bool TSonido::CargarSonido(const std::string& nombre, const std::string& rutaUtf8, int volumen) {
  if (nombre.empty()) return true;
  const std::string clave = UpperLatin1(nombre);
  int slot = Posicion(nombresSonidos_, clave);
  if (slot < 0) {
    nombresSonidos_.push_back(clave);
    efectos_.push_back(nullptr);
    slot = static_cast<int>(efectos_.size()) - 1;
  } else {
    mixer_->LiberarEfecto(efectos_[slot]);
    efectos_[slot] = nullptr;
  }
  efectos_[slot] = mixer_->CargarEfecto(rutaUtf8);
  if (efectos_[slot] == nullptr) return false;
  mixer_->VolumenEfecto(efectos_[slot], MixerVolume(volumen, volumenSonidos_));
  return true;
}

void TSonido::TocarSonido(const std::string& nombre, int repeticiones) {
  if (nombre.empty()) return;
  const int slot = Posicion(nombresSonidos_, UpperLatin1(nombre));
  if (slot < 0 || efectos_[slot] == nullptr) return;
  mixer_->TocarEfecto(efectos_[slot], repeticiones);
}

void TSonido::ReproducirSonido(const std::string& nombre) {
  if (sonidosOn_) TocarSonido(nombre, 0);
}

bool TSonido::CargarTablaSonidos(const std::string& carpetaJuego) {
  const auto tabla = FindPath(carpetaJuego, "Sonidos/Sonidos.ini");
  if (!tabla) return false;
  const IniFile ini(*tabla);
  for (const std::string& seccion : ini.ReadSections()) {
    const std::string fichero = ini.ReadString(seccion, "Fichero", "");
    const int volumen = ini.ReadInteger(seccion, "Volumen", 100);
    if (fichero.empty()) continue;
    const auto ruta = FindPath(carpetaJuego, "Sonidos/" + Latin1AUtf8(fichero));
    if (!ruta) continue;
    CargarSonido(seccion, *ruta, volumen);
  }
  return true;
}

bool TSonido::CargarMusica(const std::string& nombre, const std::string& rutaUtf8) {
  if (!musicaOn_ || nombre.empty()) return true;
  const std::string clave = UpperLatin1(nombre);
  int slot = Posicion(nombresMusicas_, clave);
  if (slot < 0) {
    nombresMusicas_.push_back(clave);
    musicas_.push_back(nullptr);
    slot = static_cast<int>(musicas_.size()) - 1;
  } else {
    mixer_->LiberarMusica(musicas_[slot]);
    musicas_[slot] = nullptr;
  }
  musicas_[slot] = mixer_->CargarMusica(rutaUtf8);
  if (musicas_[slot] == nullptr) {
    musicaOn_ = false;
    return false;
  }
  return true;
}

bool TSonido::CargarMusicasFijas(const std::string& carpetaJuego) {
  for (const FixedMusic& fija : kFixedMusics) {
    // A missing file keeps its written path so that it fails to load like a damaged one.
    const std::string ruta = ResolvePath(carpetaJuego, std::string("Musica/") + fija.fichero);
    if (!CargarMusica(fija.nombre, ruta)) return false;
  }
  return true;
}

void TSonido::TocarMusica(const std::string& nombre, bool bucle, int volumen, int fundidoMs) {
  if (!musicaOn_) return;
  const int slot = Posicion(nombresMusicas_, UpperLatin1(nombre));
  if (slot < 0 || musicas_[slot] == nullptr) return;
  mixer_->VolumenMusica(MixerVolume(volumen, volumenMusica_));
  mixer_->TocarMusica(musicas_[slot], bucle, fundidoMs);
  // Starting a music waits out a fade-out in progress and the replaced music may report its end:
  // that notice belongs to the old music, not to the one just started.
  mixer_->TomarFinMusica();
  finForzado_ = false;
  musicaActual_ = UpperLatin1(nombre);
}

void TSonido::PararMusica(int fundidoMs) {
  musicaPendiente_.clear();
  musicaActual_.clear();
  finForzado_ = false;
  if (!musicaOn_) return;
  if (fundidoMs > 0) {
    mixer_->FundirMusica(fundidoMs);
  } else {
    mixer_->PararMusica();
  }
}

void TSonido::CambiarMusica(const std::string& nombre, bool bucle, int volumen, int fundidoMs) {
  if (fundidoMs <= 0) {
    PararMusica(0);
    TocarMusica(nombre, bucle, volumen, 0);
    return;
  }
  musicaPendiente_ = nombre;
  buclePendiente_ = bucle;
  volumenPendiente_ = volumen;
  fundidoPendiente_ = fundidoMs;
  if (!finRegistrado_) {
    mixer_->RegistrarFinMusica();
    finRegistrado_ = true;
  }
  if (!mixer_->FundirMusica(fundidoMs)) finForzado_ = true;
}

void TSonido::PausarMusica() {
  if (musicaOn_) mixer_->PausarMusica();
}

void TSonido::ReanudarMusica() {
  if (musicaOn_) mixer_->ReanudarMusica();
}

void TSonido::Actualizar() {
  const bool termino = mixer_->TomarFinMusica() || finForzado_;
  finForzado_ = false;
  if (!termino) return;
  if (musicaPendiente_.empty()) {
    musicaActual_.clear();
    mixer_->PararMusica();
    mixer_->TomarFinMusica();
    return;
  }
  const std::string nombre = musicaPendiente_;
  musicaPendiente_.clear();
  TocarMusica(nombre, buclePendiente_, volumenPendiente_, fundidoPendiente_);
}

void TSonido::PonerVolumenMusica(int volumen) { volumenMusica_ = std::clamp(volumen, 0, 100); }

void TSonido::PonerVolumenSonidos(int volumen) { volumenSonidos_ = std::clamp(volumen, 0, 100); }

int TSonido::SlotSonido(const std::string& nombre) const {
  return Posicion(nombresSonidos_, UpperLatin1(nombre));
}

int TSonido::SlotMusica(const std::string& nombre) const {
  return Posicion(nombresMusicas_, UpperLatin1(nombre));
}

bool TSonido::SonidoCargado(const std::string& nombre) const {
  const int slot = SlotSonido(nombre);
  return slot >= 0 && efectos_[slot] != nullptr;
}

bool TSonido::MusicaCargada(const std::string& nombre) const {
  const int slot = SlotMusica(nombre);
  return slot >= 0 && musicas_[slot] != nullptr;
}

}  // namespace vm
