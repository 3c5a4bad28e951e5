// The keys of the game's window: the hotkeys of the main INI, the function keys that bring in
// local players, the cheat entry, the chat line, following another player and snapshots.
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "actors/TJugador.h"
#include "common/Latin1.h"
#include "common/MasterKey.h"
#include "common/Md5.h"
#include "common/PathResolver.h"
#include "common/TextHelpers.h"
#include "game/Juego.h"
#include "game/KeyNames.h"
#include "game/TSonido.h"
#include "game/menu/ProfileKeys.h"
#include "platform/VirtualKeys.h"
#include "world/SessionCodec.h"

namespace vm {

namespace {

constexpr int kTeclaCtrl = 0x11;
constexpr std::size_t kMaxTecleado = 64;
constexpr int kCalidadCaptura = 80;

// A key that types a character: while the chat line is open it writes, it does not command.
bool EscribeTexto(int tecla) {
  return tecla == vk::Space || (tecla >= '0' && tecla <= '9') || (tecla >= 'A' && tecla <= 'Z') ||
         (tecla >= 0x60 && tecla <= 0x6F) || tecla >= 0xBA;
}

constexpr std::array<const char*, kNumAtajos> kEtiquetasAyuda = {
    "   PAUSE",        "   HELP",      "   CHAT VIEW",   "   CHAT WRITE",      "   ZOOM",
    "   SHOW FPS/OSD", "   SNAPSHOOT", "   NEXT PLAYER", "   PREVIOUS PLAYER", "   EXIT"};
// The help lists the keys in this order.
constexpr std::array<Atajo, kNumAtajos> kOrdenAyuda = {kAtajoPause,
                                                       kAtajoAyuda,
                                                       kAtajoVChat,
                                                       kAtajoChat,
                                                       kAtajoZoom,
                                                       kAtajoVerFrames,
                                                       kAtajoCaptura,
                                                       kAtajoSalir,
                                                       kAtajoJugadorAnterior,
                                                       kAtajoJugadorSiguiente};

std::string TextoAyuda(const Configuracion& config) {
  std::string texto = "KEYS\r\r";
  for (const Atajo atajo : kOrdenAyuda) {
    texto += NombreTecla(config.Teclas[atajo]) + kEtiquetasAyuda[atajo] + "\r";
  }
  return texto + "alt + return   FULL SCREEN";
}

// Accented letters travel as their plain ones.
std::string SinAcentos(const std::string& texto) {
  static const std::pair<const char*, char> kCambios[] = {{"\xE1\xE0\xE4\xE2", 'a'},
                                                          {"\xE9\xE8\xEB\xEA", 'e'},
                                                          {"\xED\xEC\xEF\xEE", 'i'},
                                                          {"\xF3\xF2\xF6\xF4", 'o'},
                                                          {"\xFA\xF9\xFC\xFB", 'u'},
                                                          {"\xF1", 'n'},
                                                          {"\xE7", 'c'},
                                                          {"\xC1\xC0\xC4\xC2", 'A'},
                                                          {"\xC9\xC8\xCB\xCA", 'E'},
                                                          {"\xCD\xCC\xCF\xCE", 'I'},
                                                          {"\xD3\xD2\xD6\xD4", 'O'},
                                                          {"\xDA\xD9\xDC\xDB", 'U'},
                                                          {"\xD1", 'N'},
                                                          {"\xC7", 'C'}};
  std::string salida = texto;
  for (char& c : salida) {
    for (const auto& [acentos, llana] : kCambios) {
      if (c != '\0' && std::string_view(acentos).find(c) != std::string_view::npos) c = llana;
    }
  }
  return salida;
}

}  // namespace

void Juego::AtenderTeclas(int ms) {
  salidaPedida_ = false;
  for (const KeyPress& tecla : keys_.TakeQueued()) {
    if (tecla.Tecla != 0) FormKeyDown(tecla.Tecla, tecla.Modificadores);
    for (const char c : tecla.Texto) FormKeyPress(c);
  }
  Servicios.Entrada->AtajosJoystick({.Botones = Config.Joystick,
                                     .Teclas = Config.Teclas,
                                     .Ventana = *Servicios.Ventana,
                                     .Estado = Estado,
                                     .Pulsar = [this](int tecla) { FormKeyDown(tecla, {}); }},
                                    ms);
  if (salidaPedida_) {
    salidaPedida_ = false;
    // Over the title sequence the exit key only skips it, as any key does in the menu's tick.
    if (Estado == EstadoMenu && Servicios.Menu->TitleSequenceShowing()) return;
    TeclaSalir();
    // Whatever else was pressed waited for a question or a stage that is no longer there.
    keys_.ForgetThisTick();
  }
}

void Juego::FormKeyDown(int tecla, KeyModifiers mods) {
  const auto& teclas = Config.Teclas;
  const auto es = [&](Atajo atajo) {
    return tecla == teclas[atajo] && !(console_.ChatAbierto && EscribeTexto(tecla));
  };
  const bool jugando = Estado == EstadoJugando;

  if (mods.Ctrl && tecla != kTeclaCtrl) actors_.UltimaTeclaCtrl = static_cast<char>(tecla);
  if (jugando && tecla >= vk::F1 && tecla <= vk::F8) joins_.RequestJoin(tecla - vk::F1 + 1);
  if (mods.Alt && tecla == vk::Return) AplicarPantalla(!Servicios.Ventana->PantallaCompleta());
  if (es(kAtajoVerFrames)) {
    auto& pantalla = Config.Pantalla;
    // (counters, invitations): (no, yes) → (yes, no) → (yes, yes) → (no, no) → (no, yes).
    if (!pantalla.VerFrames && pantalla.VerMarcadores) {
      pantalla.VerFrames = true;
      pantalla.VerMarcadores = false;
    } else if (pantalla.VerFrames && !pantalla.VerMarcadores) {
      pantalla.VerMarcadores = true;
    } else if (pantalla.VerFrames) {
      pantalla.VerFrames = false;
      pantalla.VerMarcadores = false;
    } else {
      pantalla.VerMarcadores = true;
    }
  }
  if (es(kAtajoCaptura)) CapturarPantalla();
  if (es(kAtajoPause) && jugando && !session_.Online() && !console_.ChatAbierto) AlternarPausa();
  if (es(kAtajoZoom) && jugando) {
    Config.Pantalla.Zoom = (Config.Pantalla.Zoom + 1) % 3;
    static constexpr const char* kZoom[] = {"Zoom Auto", "Zoom 1X", "Zoom 2X"};
    console_.AnyadirLineaConsola("CPU", kZoom[Config.Pantalla.Zoom]);
  }
  if (es(kAtajoChat) && jugando) MostrarChat(!console_.ChatAbierto);
  if (es(kAtajoJugadorSiguiente)) CambiarJugadorSeguido(true);
  if (es(kAtajoJugadorAnterior)) CambiarJugadorSeguido(false);
  if (es(kAtajoAyuda) && !console_.ChatAbierto) {
    // Then the keys each player of this machine plays with.
    std::string texto = TextoAyuda(Config);
    const auto acciones = ActionCaptions(CarpetaPrograma, Config.General.Idioma);
    for (const WorldPlayer* jugador : world_.ListaJugadores()) {
      if (!jugador->Local) continue;
      const ActionKeys teclasJugador = KeysOf(actors_.ReadProfile(jugador->Nombre));
      texto += "\r\r" + jugador->Nombre + "\r" + DescribeKeys(teclasJugador, acciones);
    }
    Avisar(texto, button::kNone, button::kOk, button::kNone);
  }
  if (es(kAtajoVChat))
    console_.ToggleChatView(Texts.Mensaje(msg::kChatViewOff), Texts.Mensaje(msg::kChatViewOn));
  // The exit needs the game running; it is acted on once the other keys of the tick are.
  if (tecla == teclas[kAtajoSalir] && !Pausado) {
    if (jugando && console_.ChatAbierto) {
      MostrarChat(false);
    } else {
      salidaPedida_ = true;
    }
  }
}

void Juego::FormKeyPress(char caracter) {
  if (caracter == '\r' || caracter == '\n') {
    if (CoincideConClave(TextoTecleado, Config.Trucos.CodigoInvulnerable)) {
      actors_.CheatInvulnerable = true;
      Sonido->ReproducirSonido("CogerCorazon");
    }
    TextoTecleado.clear();
    return;
  }
  TextoTecleado.push_back(caracter);
  if (TextoTecleado.size() > kMaxTecleado) {
    TextoTecleado.erase(0, TextoTecleado.size() - kMaxTecleado);
  }
}

void Juego::CambiarJugadorSeguido(bool adelante) {
  const auto& lista = world_.ListaJugadores();
  const int total = static_cast<int>(lista.size());
  if (total == 0) return;
  const WorldPlayer* seguido = world_.JugadorSeguido();
  const auto donde = std::find(lista.begin(), lista.end(), seguido);
  int posicion = donde != lista.end() ? static_cast<int>(donde - lista.begin()) : total - 1;
  const int paso = adelante ? 1 : -1;
  for (int vueltas = 0; vueltas < 2 * total; ++vueltas) {
    posicion = ((posicion + paso) % total + total) % total;
    WorldPlayer* candidato = lista[static_cast<std::size_t>(posicion)];
    if (candidato != seguido && candidato->EnFase) {
      world_.Follow(candidato);
      return;
    }
  }
}

std::string Juego::CapturarPantalla() {
  namespace fs = std::filesystem;
  // The data folder made at start-up, whatever the letter case it was made with.
  const fs::path carpeta = ResolvePath(CarpetaUsuario, "Snapshots");
  std::error_code fallo;
  fs::create_directories(carpeta, fallo);
  fs::path ruta;
  for (int n = 1;; ++n) {
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "Snapshot%03d.jpg", n);
    ruta = carpeta / nombre;
    if (!fs::exists(ruta, fallo)) break;
  }
  MostrarEspera(Texts.Mensaje(msg::kTakingSnapshot));
  QImage imagen = Superficie.AsQImage().convertToFormat(QImage::Format_RGB32);
  // The snapshot is what the player sees: the surface at the size the window shows it.
  const auto [ancho, alto] = Servicios.Ventana->TamanoVista();
  if (ancho > 0 && alto > 0 && (ancho != imagen.width() || alto != imagen.height())) {
    imagen = imagen.scaled(ancho, alto, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  QImageWriter escritor(QString::fromStdString(ruta.string()), "jpg");
  escritor.setQuality(kCalidadCaptura);
  const bool escrito = escritor.write(imagen);
  OcultarEspera();
  if (!escrito) {
    console_.AnyadirLineaConsola("ERROR", escritor.errorString().toStdString());
    return {};
  }
  return ruta.string();
}

void Juego::AlternarPausa() {
  Pausado = !Pausado;
  if (Pausado) {
    InicioPausa = Ahora();
    Sonido->PausarMusica();
    Sonido->ReproducirSonido("Pause");
    // Nothing is drawn while the game stands still: the sign goes over the last frame once.
    Servicios.Dibujo->DibujarPausa(
        DisplayInputOf(*this),
        Reemplazar("%k", NombreTecla(Config.Teclas[kAtajoPause]), Texts.Mensaje(msg::kPausedSign)));
  } else {
    Sonido->ReanudarMusica();
  }
}

void Juego::MostrarChat(bool visible) {
  if (console_.ChatAbierto == visible) return;
  console_.ChatAbierto = visible;
  if (visible) CambioPantalla = true;
  try {
    Servicios.Ventana->MostrarChat(visible);
  } catch (...) {
    // A chat line that cannot show leaves the game as it was.
  }
}

void Juego::EnviarLineaChat(const std::string& texto) {
  const std::string recortado = Recortar(texto);
  if (recortado.empty()) {
    Servicios.Ventana->MostrarChat(true);  // emptied, still open
    return;
  }
  EnviarChat(joins_.PrimeraRanuraLocal, texto);
  MostrarChat(false);
}

void Juego::EnviarChat(int numero, const std::string& texto) {
  const auto nombreDe = [this](int n) -> std::string {
    const WorldPlayer* jugador = n > 0 ? world_.Jugador(n) : nullptr;
    return jugador != nullptr ? jugador->Nombre : "???";
  };
  const bool privado = !texto.empty() && texto[0] == '/';
  std::string destino;
  std::string resto;
  if (privado) {
    const auto blanco = texto.find(' ');
    destino = texto.substr(1, blanco == std::string::npos ? std::string::npos : blanco - 1);
    resto = blanco == std::string::npos ? std::string() : texto.substr(blanco);
    const std::string buscado = UpperLatin1(destino);
    const auto& lista = world_.ListaJugadores();
    if (std::none_of(lista.begin(), lista.end(),
                     [&](const WorldPlayer* j) { return UpperLatin1(j->Nombre) == buscado; })) {
      Avisar(Texts.Mensaje(msg::kNoPlayerNamed) + destino, button::kNone, button::kOk,
             button::kNone);
      return;
    }
  }
  const std::string limpio = SinAcentos(Reemplazar("$$", "", texto));
  if (session_.Online()) {
    session_.Append(Encode(ChatLine{.Numero = numero, .Text = limpio}));
    if (!session_.Hosting()) session_.SendWithThisTick();
  }
  if (session_.Decides() || privado) {
    console_.AnyadirLineaConsola(nombreDe(numero), privado ? "(" + destino + ")" + resto : texto);
  }
}

}  // namespace vm
