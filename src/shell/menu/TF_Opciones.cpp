#include "shell/menu/TF_Opciones.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "common/CodePage.h"
#include "common/IniFile.h"
#include "common/Latin1.h"
#include "common/PathResolver.h"
#include "game/Juego.h"
#include "game/KeyNames.h"
#include "game/Language.h"
#include "game/Notifier.h"
#include "game/TSonido.h"
#include "game/menu/WindowCaptions.h"
#include "shell/QtKeys.h"
#include "view/QtText.h"

namespace vm {

namespace {

constexpr int kAncho = 660;
constexpr int kAlto = 470;
// A first start opens with a line of what to do above everything else.
constexpr int kAltoPrimera = 30;

// A picture drawn in grey: each pixel's colour values replaced by their average.
QPixmap Gris(const QPixmap& imagen) {
  QImage gris = imagen.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < gris.height(); ++y) {
    auto* fila = reinterpret_cast<QRgb*>(gris.scanLine(y));
    for (int x = 0; x < gris.width(); ++x) {
      const int media = (qRed(fila[x]) + qGreen(fila[x]) + qBlue(fila[x])) / 3;
      fila[x] = qRgba(media, media, media, qAlpha(fila[x]));
    }
  }
  return QPixmap::fromImage(gris);
}

bool Legible(const std::string& ruta) { return std::ifstream(ruta, std::ios::binary).is_open(); }

}  // namespace

KeyBox::KeyBox(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setAlignment(Qt::AlignCenter);
  setFocusPolicy(Qt::ClickFocus);
}

void KeyBox::PonerCodigo(int codigo) {
  codigo_ = codigo;
  setText(ToQt(NombreTecla(codigo)));
}

void KeyBox::keyPressEvent(QKeyEvent* event) {
  const int codigo = TeclaVirtual(event->key(), event->modifiers());
  if (codigo == 0 || event->isAutoRepeat()) return;
  emit Pulsada(codigo);
}

TF_Opciones::TF_Opciones(OptionsInput entrada, QWidget* parent)
    : SmallWindow(parent), input_(std::move(entrada)) {
  setObjectName(QStringLiteral("F_Opciones"));
  setFixedSize(kAncho, kAlto);
  SetTranslucent(input_.Config.Pantalla.VTransparentes);
  setStyleSheet(QStringLiteral(
      "QWidget{color:white;font-family:Verdana;font-size:11px}"
      "QLineEdit,QComboBox{background:#1c1c24;border:1px solid #50505c;padding:1px 3px}"
      "QLineEdit:focus{border:1px solid #e0b050}"
      "QPushButton{background:#22222a;border:1px solid #50505c;padding:3px}"
      "QPushButton:hover{border:1px solid #e0b050}"
      "QLabel#l_Online,QLabel#l_Controles,QLabel#l_Opciones,QLabel#l_Lenguaje"
      "{color:#ffc060;font-weight:bold;font-size:13px}"));

  // The online part.
  Etiqueta("l_Online", "informaci\xF3n online", 16, 10);
  cb_Jugadores = new QComboBox(this);
  cb_Jugadores->setObjectName(QStringLiteral("cb_Jugadores"));
  cb_Jugadores->setGeometry(16, 32, 130, 22);
  sb_Nuevo = Boton("sb_Nuevo", "nuevo", QRect(152, 32, 56, 22));
  Etiqueta("l_Usuario", "usuario", 16, 62, 80);
  e_Nombre = Linea("e_Nombre", 100, 60, 108);
  e_Nombre->setMaxLength(9);
  Etiqueta("l_Contrasenya",
           "contrase\xF1"
           "a",
           16, 88, 80);
  e_Contrasenya = Linea("e_Contrasenya", 100, 86, 108);
  e_Contrasenya->setEchoMode(QLineEdit::Password);
  bcb_Recordar = Caja("bcb_Recordar", 16, 112);
  Etiqueta("l_Recordar", "recordar", 36, 112, 190);
  Etiqueta("l_Pais", "pais", 16, 140, 80);
  e_Pais = Linea("e_Pais", 100, 138, 34);
  e_Pais->setMaxLength(2);
  i_Pais = new QLabel(this);
  i_Pais->setObjectName(QStringLiteral("i_Pais"));
  i_Pais->setGeometry(142, 136, 40, 26);
  Etiqueta("l_Nueva", "nueva cont.", 16, 172, 80);
  e_Nueva = Linea("e_Nueva", 100, 170, 108);
  e_Nueva->setEchoMode(QLineEdit::Password);
  Etiqueta("l_Confirmar", "confirmar", 16, 198, 80);
  e_Confirmar = Linea("e_Confirmar", 100, 196, 108);
  e_Confirmar->setEchoMode(QLineEdit::Password);
  sb_Cambiar = Boton("sb_Cambiar",
                     "cambiar contrase\xF1"
                     "a",
                     QRect(16, 224, 192, 24));
  sb_Registrarse =
      Boton("sb_Registrarse", "click aqu\xED para registrarse", QRect(16, 254, 192, 24));

  // The controls.
  Etiqueta("l_Controles", "controles", 232, 10);
  bcb_Teclado = Caja("bcb_Teclado", 232, 34);
  Etiqueta("l_Teclado", "teclado", 252, 34, 100);
  bcb_Joystick = Caja("bcb_Joystick", 232, 58);
  Etiqueta("l_Joystick", "joystick id", 252, 58, 90);
  e_Joystick = Linea("e_Joystick", 350, 56, 40);
  bcb_Invertir = Caja("bcb_Invertir", 232, 82);
  Etiqueta("l_Invertir", "invertir direc.", 252, 82, 140);
  const char* nombresTecla[] = {"e_Arriba", "e_Abajo", "e_Izquierda", "e_Derecha",
                                "e_Arma",   "e_Salto", "e_SubArma"};
  const char* etiquetasTecla[][2] = {{"l_Arriba", "arriba"},       {"l_Abajo", "abajo"},
                                     {"l_Izquierda", "izquierda"}, {"l_Derecha", "derecha"},
                                     {"l_Arma", "arma"},           {"l_Salto", "salto"},
                                     {"l_SubArma", "subarma"}};
  for (int i = 0; i < 7; ++i) {
    Etiqueta(etiquetasTecla[i][0], etiquetasTecla[i][1], 232, 112 + i * 26, 90);
    e_Teclas[i] = new KeyBox(this);
    e_Teclas[i]->setObjectName(QString::fromLatin1(nombresTecla[i]));
    e_Teclas[i]->setGeometry(320, 110 + i * 26, 90, 22);
    connect(e_Teclas[i], &KeyBox::Pulsada, this, [this, i](int codigo) { TeclaEnCaja(i, codigo); });
  }
  sb_Defecto = Boton("sb_Defecto", "por defecto", QRect(320, 292, 90, 22));

  // The game-wide options.
  Etiqueta("l_Opciones", "opciones", 440, 10);
  bcb_Subir = Caja("bcb_Subir", 440, 34);
  Etiqueta("l_Subir", "subir records de offline", 460, 34, 190);
  bcb_Musica = Caja("bcb_Musica", 440, 58);
  Etiqueta("l_Musica", "musica", 460, 58, 120);
  e_Musica = Linea("e_Musica", 600, 56, 40);
  bcb_Sonidos = Caja("bcb_Sonidos", 440, 82);
  Etiqueta("l_Sonidos", "volumen sonidos", 460, 82, 130);
  e_Volumen = Linea("e_Volumen", 600, 80, 40);
  bcb_do3D = Caja("bcb_do3D", 440, 106);
  Etiqueta("l_do3d", "aceleraci\xF3n hardware", 460, 106, 190);
  bcb_Alpha = Caja("bcb_Alpha", 440, 130);
  Etiqueta("l_Alpha", "efectos de luces", 460, 130, 190);
  bcb_Transparencias = Caja("bcb_Transparencias", 440, 154);
  Etiqueta("l_Transparencias", "objetos transparentes", 460, 154, 190);
  bcb_VTransparentes = Caja("bcb_VTransparentes", 440, 178);
  Etiqueta("l_VTransparentes", "ventanas transparentes", 460, 178, 190);
  bcb_Prioridad = Caja("bcb_Prioridad", 440, 202);
  Etiqueta("l_Prioridad", "alta prioridad", 460, 202, 190);
  bcb_Panoramico = Caja("bcb_Panoramico", 440, 226);
  Etiqueta("l_Panoramico", "panor\xE1mico 16:9", 460, 226, 190);
  const char* zooms[][2] = {{"bcb_ZoomAuto", "auto"}, {"bcb_Zoom2X", "2x"}, {"bcb_Zoom1X", "1x"}};
  for (int i = 0; i < 3; ++i) {
    bcb_Zoom[i] = Caja(zooms[i][0], 440 + i * 70, 252);
    bcb_Zoom[i]->setText(QString::fromLatin1(zooms[i][1]));
    bcb_Zoom[i]->resize(68, 20);
    connect(bcb_Zoom[i], &QCheckBox::clicked, this,
            [this, i](bool marcada) { MarcarZoom(i, marcada); });
  }
  Etiqueta("l_Puerto", "puerto TCP", 460, 280, 120);
  e_Puerto = Linea("e_Puerto", 590, 278, 50);

  // The languages.
  Etiqueta("l_Lenguaje", "lenguaje", 16, 320);
  for (int i = 0; i < 9; ++i) {
    i_Bandera[i] = new QLabel(this);
    i_Bandera[i]->setObjectName(QStringLiteral("i_Bandera%1").arg(i + 1));
    i_Bandera[i]->setGeometry(16 + i * 70, 346, 40, 26);
    i_Bandera[i]->setCursor(Qt::PointingHandCursor);
    i_Bandera[i]->installEventFilter(this);
    l_Bandera[i] = new QLabel(this);
    l_Bandera[i]->setObjectName(QStringLiteral("l_Bandera%1").arg(i + 1));
    l_Bandera[i]->setGeometry(8 + i * 70, 374, 64, 16);
    l_Bandera[i]->setAlignment(Qt::AlignHCenter);
  }
  sb_Guardar = Boton("sb_Guardar", "guardar", QRect(kAncho / 2 - 190, 420, 180, 30));
  sb_Cancelar = Boton("sb_Cancelar", "cancelar", QRect(kAncho / 2 + 10, 420, 180, 30));
  l_Primera = Etiqueta("l_Primera", "crea tu jugador: escribe un nombre y pulsa guardar.", 16, 8,
                       kAncho - 32);
  l_Primera->setStyleSheet(QStringLiteral("color:#ffe070;font-weight:bold;font-size:13px"));
  l_Primera->hide();

  connect(sb_Nuevo, &QPushButton::clicked, this, &TF_Opciones::Nuevo);
  connect(sb_Defecto, &QPushButton::clicked, this, &TF_Opciones::TeclasPorDefecto);
  connect(e_Nombre, &QLineEdit::textEdited, this, [this] { nombreAvisado_.clear(); });
  connect(sb_Guardar, &QPushButton::clicked, this, &TF_Opciones::Guardar);
  connect(sb_Cancelar, &QPushButton::clicked, this, &TF_Opciones::Cancelar);
  connect(sb_Cambiar, &QPushButton::clicked, this, &TF_Opciones::CambiarContrasenya);
  connect(sb_Registrarse, &QPushButton::clicked, this, &TF_Opciones::Registrarse);
  connect(e_Nombre, &QLineEdit::editingFinished, this, &TF_Opciones::SalirDeNombre);
  connect(e_Pais, &QLineEdit::editingFinished, this, &TF_Opciones::SalirDePais);
  connect(e_Joystick, &QLineEdit::editingFinished, this,
          [this] { e_Joystick->setText(ToQt(ClampJoystickText(FromQt(e_Joystick->text())))); });
  for (QLineEdit* volumen : {e_Volumen, e_Musica}) {
    connect(volumen, &QLineEdit::editingFinished, this,
            [volumen] { volumen->setText(ToQt(ClampVolumeText(FromQt(volumen->text())))); });
  }
  connect(e_Puerto, &QLineEdit::editingFinished, this,
          [this] { e_Puerto->setText(ToQt(ClampPortText(FromQt(e_Puerto->text())))); });
  connect(cb_Jugadores, &QComboBox::activated, this, &TF_Opciones::ElegirPerfil);
  connect(bcb_Musica, &QCheckBox::clicked, this, [this](bool on) {
    input_.Sonido.PonerMusicaOn(on);
    if (on) {
      input_.Sonido.TocarMusica("Menu", true, 80, 0);
    } else {
      input_.Sonido.PararMusica(0);
    }
  });
  connect(bcb_do3D, &QCheckBox::clicked, this,
          [this](bool on) { input_.Config.Pantalla.do3D = on; });
  for (QLineEdit* caja : {e_Nombre, e_Contrasenya, e_Nueva, e_Confirmar}) {
    caja->installEventFilter(this);
  }

  // Opening: the texts, the profiles (the current one chosen, so saving keeps it current), the
  // game-wide options, the flags.
  Traducir();
  for (const std::string& perfil : input_.Perfiles) cb_Jugadores->addItem(ToQt(perfil));
  if (cb_Jugadores->count() > 0) {
    const auto actual = std::find(input_.Perfiles.begin(), input_.Perfiles.end(),
                                  UpperLatin1(input_.Config.Perfil.Nombre));
    const int indice =
        actual == input_.Perfiles.end() ? 0 : static_cast<int>(actual - input_.Perfiles.begin());
    cb_Jugadores->setCurrentIndex(indice);
    CargarPerfil(input_.Perfiles[static_cast<std::size_t>(indice)]);
  } else {
    // A first start: the line that says what to do, above everything else.
    setFixedSize(kAncho, kAlto + kAltoPrimera);
    for (QWidget* hijo : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (hijo != l_Primera) hijo->move(hijo->x(), hijo->y() + kAltoPrimera);
    }
    l_Primera->show();
    Nuevo();
  }
  MostrarOpcionesGenerales();
  MostrarBanderas();
}

QLabel* TF_Opciones::Etiqueta(const char* nombre, const char* defecto, int x, int y, int ancho) {
  auto* etiqueta = new QLabel(ToQt(defecto), this);
  etiqueta->setObjectName(QString::fromLatin1(nombre));
  etiqueta->setGeometry(x, y, ancho, 18);
  traducibles_[nombre] = etiqueta;
  return etiqueta;
}

QCheckBox* TF_Opciones::Caja(const char* nombre, int x, int y) {
  auto* caja = new QCheckBox(this);
  caja->setObjectName(QString::fromLatin1(nombre));
  caja->setGeometry(x, y, 18, 18);
  return caja;
}

QLineEdit* TF_Opciones::Linea(const char* nombre, int x, int y, int ancho) {
  auto* linea = new QLineEdit(this);
  linea->setObjectName(QString::fromLatin1(nombre));
  linea->setGeometry(x, y, ancho, 22);
  return linea;
}

QPushButton* TF_Opciones::Boton(const char* nombre, const char* defecto, const QRect& lugar) {
  auto* boton = new QPushButton(ToQt(defecto), this);
  boton->setObjectName(QString::fromLatin1(nombre));
  boton->setGeometry(lugar);
  boton->setAutoDefault(false);
  traducibles_[nombre] = boton;
  return boton;
}

void TF_Opciones::Traducir() {
  for (const auto& [control, texto] :
       WindowCaptions(LanguageHome(input_.CarpetaUsuario, input_.CarpetaPrograma,
                                   input_.Config.General.Idioma),
                      input_.Config.General.Idioma, "Opciones")) {
    const auto widget = traducibles_.find(control);
    if (widget == traducibles_.end()) continue;
    // Captions are in the language's character set; names and numbers in the game's own.
    const QString unicode = QString::fromStdString(CodePageAUtf8(texto, input_.Texts.Charset()));
    if (auto* etiqueta = qobject_cast<QLabel*>(widget->second)) etiqueta->setText(unicode);
    if (auto* boton = qobject_cast<QPushButton*>(widget->second)) boton->setText(unicode);
  }
}

void TF_Opciones::MostrarOpcionesGenerales() {
  const Configuracion& config = input_.Config;
  e_Volumen->setText(ToQt(ClampVolumeText(std::to_string(input_.Sonido.VolumenSonidos()))));
  e_Musica->setText(ToQt(ClampVolumeText(std::to_string(input_.Sonido.VolumenMusica()))));
  bcb_Musica->setChecked(input_.Sonido.MusicaOn());
  bcb_Sonidos->setChecked(input_.Sonido.SonidosOn());
  bcb_Prioridad->setChecked(config.General.Prioridad);
  const bool panoramicoPosible = input_.Ventana.HayModoPanoramico();
  bcb_Panoramico->setChecked(config.Pantalla.Panoramico);
  bcb_Panoramico->setEnabled(panoramicoPosible);
  if (!panoramicoPosible) {
    // The unticked box of a mode the display lacks is drawn in grey.
    QPixmap caja(bcb_Panoramico->size());
    caja.fill(Qt::transparent);
    bcb_Panoramico->render(&caja, QPoint(), QRegion(), QWidget::DrawChildren);
    auto* gris = new QLabel(this);
    gris->setObjectName(QStringLiteral("i_PanoramicoGris"));
    gris->setPixmap(Gris(caja));
    gris->setGeometry(bcb_Panoramico->geometry());
    gris->show();
  }
  zoom_ = ZoomChoice::De(config.Pantalla.Zoom);
  bcb_Zoom[0]->setChecked(zoom_.Auto);
  bcb_Zoom[1]->setChecked(zoom_.Doble);
  bcb_Zoom[2]->setChecked(zoom_.Uno);
  bcb_do3D->setChecked(config.Pantalla.do3D);
  bcb_Alpha->setChecked(config.Pantalla.CanalAlpha != 0);
  bcb_Transparencias->setChecked(config.Pantalla.Transparencias);
  bcb_VTransparentes->setChecked(config.Pantalla.VTransparentes);
  e_Puerto->setText(QString::number(config.Conexiones.Puerto));
}

bool TF_Opciones::MostrarBandera(QLabel* destino, const std::string& codigo) {
  const std::string relativa = "Paises/" + Latin1AUtf8(codigo) + ".gif";
  const auto ruta = FindPath(input_.CarpetaPrograma, relativa);
  QPixmap bandera;
  if (!ruta || !bandera.load(QString::fromStdString(*ruta))) {
    FatalBandera(input_.CarpetaPrograma + relativa);
    return false;
  }
  destino->setPixmap(bandera.scaled(destino->size(), Qt::KeepAspectRatio));
  return true;
}

void TF_Opciones::FatalBandera(const std::string& ruta) {
  if (fatal_) return;
  fatal_ = true;
  // The game cannot go on without its pictures: the message, then the program ends.
  Avisar(input_.Texts.Mensaje(msg::kFileNotFound) + Utf8ALatin1(ruta));
  input_.SalidaConfirmada = true;
  input_.Ventana.Cerrar();
  QMetaObject::invokeMethod(
      this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
}

bool TF_Opciones::MostrarBanderas() {
  banderas_.clear();
  for (int i = 0; i < 9; ++i) {
    const bool hay = i < static_cast<int>(input_.Lenguajes.size());
    i_Bandera[i]->setVisible(hay);
    l_Bandera[i]->setVisible(hay);
    if (!hay) continue;
    const std::string& lenguaje = input_.Lenguajes[i];
    banderas_.push_back(lenguaje);
    const IniFile fichero(LanguagePath(
        LanguageHome(input_.CarpetaUsuario, input_.CarpetaPrograma, lenguaje), lenguaje));
    const std::string codigo =
        CountryCode(fichero.ReadString("Idioma", "Bandera", "xx"), input_.Paises);
    if (!MostrarBandera(i_Bandera[i], codigo)) return false;
    l_Bandera[i]->setText(ToQt(LowerLatin1(lenguaje)));
  }
  return true;
}

void TF_Opciones::MostrarTeclas() {
  for (KeyBox* caja : e_Teclas) caja->PonerCodigo(caja->Codigo());
}

PlayerProfile TF_Opciones::PerfilDeVentana() const {
  PlayerProfile perfil;
  perfil.Nombre = FromQt(e_Nombre->text());
  perfil.Contrasenya = bcb_Recordar->isChecked() ? FromQt(e_Contrasenya->text()) : std::string();
  perfil.Pais = CountryCode(FromQt(e_Pais->text()), input_.Paises);
  perfil.SubirOffline = bcb_Subir->isChecked();
  perfil.Teclado = bcb_Teclado->isChecked();
  perfil.Joystick = bcb_Joystick->isChecked();
  perfil.IDJoystick = std::clamp(NumberOr(FromQt(e_Joystick->text()), 0), 0, 15);
  perfil.InvertirDireccion = bcb_Invertir->isChecked();
  ActionKeys teclas{};
  for (int i = 0; i < kActionCount; ++i) teclas[i] = e_Teclas[i]->Codigo();
  SetKeys(perfil, teclas);
  perfil.TeclaArmaJoy = botonesJoystick_[0];
  perfil.TeclaSaltoJoy = botonesJoystick_[1];
  perfil.TeclaSubArmaJoy = botonesJoystick_[2];
  return perfil;
}

void TF_Opciones::MostrarPerfil(const PlayerProfile& perfil) {
  cargando_ = true;
  e_Nombre->setText(ToQt(perfil.Nombre));
  e_Nombre->setModified(false);
  nombreAvisado_.clear();
  e_Contrasenya->setText(ToQt(perfil.Contrasenya));
  bcb_Recordar->setChecked(!perfil.Contrasenya.empty());
  e_Nueva->clear();
  e_Confirmar->clear();
  bcb_Subir->setChecked(perfil.SubirOffline);
  e_Pais->setText(ToQt(perfil.Pais));
  SalirDePais();
  const ActionKeys teclas = KeysOf(perfil);
  for (int i = 0; i < kActionCount; ++i) e_Teclas[i]->PonerCodigo(teclas[i]);
  botonesJoystick_ = {perfil.TeclaArmaJoy, perfil.TeclaSaltoJoy, perfil.TeclaSubArmaJoy};
  bcb_Teclado->setChecked(perfil.Teclado);
  bcb_Joystick->setChecked(perfil.Joystick);
  bcb_Invertir->setChecked(perfil.InvertirDireccion);
  e_Joystick->setText(ToQt(ClampJoystickText(std::to_string(perfil.IDJoystick))));
  cargando_ = false;
}

bool TF_Opciones::CargarPerfil(const std::string& fichero) {
  if (fichero.empty()) return true;
  const std::string nombre = UpperLatin1(fichero);
  if (const auto pendiente = pendientes_.find(nombre); pendiente != pendientes_.end()) {
    MostrarPerfil(pendiente->second);
    editando_ = nombre;
    return true;
  }
  const auto ruta = FindPath(input_.CarpetaUsuario, "Jugadores/" + Latin1AUtf8(nombre) + ".ini");
  if (!ruta || !Legible(*ruta)) return false;
  MostrarPerfil(LoadPlayerProfile(input_.CarpetaUsuario, fichero));
  editando_ = nombre;
  return true;
}

bool TF_Opciones::GuardarPerfil(const std::string& fichero) {
  if (fichero.empty()) return true;
  return SavePlayerProfile(input_.CarpetaUsuario, fichero, PerfilDeVentana());
}

std::vector<ActionKeys> TF_Opciones::TeclasDeOtros() const {
  std::vector<ActionKeys> usadas;
  const auto otro = [&](const std::string& nombre) { return nombre != editando_ || nuevo_; };
  for (const auto& [nombre, perfil] : pendientes_) {
    if (otro(nombre)) usadas.push_back(KeysOf(perfil));
  }
  for (const std::string& nombre : input_.Perfiles) {
    if (otro(nombre) && pendientes_.count(nombre) == 0) {
      usadas.push_back(KeysOf(LoadPlayerProfile(input_.CarpetaUsuario, nombre)));
    }
  }
  return usadas;
}

void TF_Opciones::TeclasPorDefecto() {
  // Players sharing the keyboard must not share a key: the first set nobody else has.
  const ActionKeys teclas = FirstFreeKeySet(TeclasDeOtros()).value_or(KeyPresets().front());
  for (int i = 0; i < kActionCount; ++i) e_Teclas[i]->PonerCodigo(teclas[i]);
}

void TF_Opciones::TeclaEnCaja(int accion, int codigo) {
  ActionKeys teclas{};
  for (int i = 0; i < kActionCount; ++i) teclas[i] = e_Teclas[i]->Codigo();
  const KeyCheck prueba = CheckKey(teclas, accion, codigo, input_.Config.Teclas);
  const Language& textos = input_.Texts;
  switch (prueba.Motivo) {
    case KeyRefusal::None:
      e_Teclas[accion]->PonerCodigo(codigo);
      // up -> down -> ... -> sub-weapon -> the profile choice
      if (accion + 1 < kActionCount) {
        e_Teclas[accion + 1]->setFocus();
      } else {
        cb_Jugadores->setFocus();
      }
      return;
    case KeyRefusal::Reserved: Avisar(textos.Mensaje(msg::kKeyReserved)); return;
    case KeyRefusal::OtherAction:
      Avisar(textos.Mensaje(msg::kKeyOfOtherAction) +
             ActionCaptions(input_.CarpetaPrograma,
                            input_.Config.General.Idioma)[static_cast<std::size_t>(prueba.Accion)]);
      return;
    case KeyRefusal::Hotkey: Avisar(textos.Mensaje(msg::kKeyIsHotkey)); return;
  }
}

void TF_Opciones::Nuevo() {
  // What was typed for the profile left waits with it until saving.
  if (!editando_.empty() && !nuevo_) pendientes_[editando_] = PerfilDeVentana();
  nuevo_ = true;
  editando_.clear();
  cb_Jugadores->setCurrentIndex(-1);
  e_Nombre->clear();
  nombreAvisado_.clear();
  e_Contrasenya->clear();
  e_Nueva->clear();
  e_Confirmar->clear();
  bcb_Recordar->setChecked(false);
  TeclasPorDefecto();
  botonesJoystick_ = {1, 2, 3};
  bcb_Teclado->setChecked(true);
  bcb_Joystick->setChecked(true);
  bcb_Invertir->setChecked(false);
  if (e_Pais->text().isEmpty()) {
    e_Pais->setText(ToQt(DesktopCountry(input_.Paises, std::getenv("LC_ALL"),
                                        std::getenv("LC_MESSAGES"), std::getenv("LANG"))));
    SalirDePais();
  }
  if (e_Joystick->text().isEmpty()) e_Joystick->setText(QStringLiteral("00"));
  bcb_Subir->setChecked(true);
  if (isVisible()) e_Nombre->setFocus();
}

void TF_Opciones::Avisar(const std::string& texto) {
  // The message takes the focus away from the box that asked; that is not leaving the box.
  avisando_ = true;
  input_.Avisar(texto);
  avisando_ = false;
}

bool TF_Opciones::NombreValido(bool avisar) {
  const std::string nombre = FromQt(e_Nombre->text());
  if (ValidProfileName(nombre)) return true;
  // The name is the file's name: nothing that could leave the profiles' folder.
  if (avisar && e_Nombre->text() != nombreAvisado_) {
    nombreAvisado_ = e_Nombre->text();
    Avisar(input_.Texts.Mensaje(msg::kProfileNameRule));
  }
  return false;
}

void TF_Opciones::SalirDeNombre() {
  if (cargando_ || avisando_) return;
  const std::string nombre = FromQt(e_Nombre->text());
  if (nombre.empty()) return;
  // The account name of a profile that exists is checked only once it was edited.
  if (!nuevo_) {
    if (e_Nombre->isModified()) NombreValido(true);
    return;
  }
  if (!NombreValido(true)) return;
  const std::string fichero = UpperLatin1(nombre);
  const int existente = cb_Jugadores->findText(ToQt(fichero), Qt::MatchFixedString);
  if (existente < 0) {
    // Named, not written: the file is made when the window is saved.
    nuevo_ = false;
    cb_Jugadores->addItem(ToQt(fichero));
    cb_Jugadores->setCurrentIndex(cb_Jugadores->count() - 1);
    editando_ = fichero;
    creados_.push_back(fichero);
    pendientes_[fichero] = PerfilDeVentana();
    return;
  }
  Avisar("ya existe el perfil " + fichero + ".");
  nuevo_ = false;
  cb_Jugadores->setCurrentIndex(existente);
  CargarPerfil(fichero);
}

void TF_Opciones::ElegirPerfil(int indice) {
  if (indice < 0) return;
  const std::string elegido = FromQt(cb_Jugadores->itemText(indice));
  if (elegido == editando_ && !nuevo_) return;
  // The edits wait for the save with the profile they belong to.
  if (!editando_.empty() && !nuevo_) pendientes_[editando_] = PerfilDeVentana();
  nuevo_ = false;
  CargarPerfil(elegido);
}

std::vector<std::string> TF_Opciones::EscribirPerfiles() {
  std::vector<std::string> fallidos;
  for (const auto& [nombre, perfil] : pendientes_) {
    if (!SavePlayerProfile(input_.CarpetaUsuario, nombre, perfil)) {
      fallidos.push_back(
          ResolvePath(input_.CarpetaUsuario, "Jugadores/" + Latin1AUtf8(nombre) + ".ini"));
    }
  }
  return fallidos;
}

void TF_Opciones::SalirDePais() {
  const std::string codigo = CountryCode(FromQt(e_Pais->text()), input_.Paises);
  e_Pais->setText(ToQt(codigo));
  MostrarBandera(i_Pais, codigo);
}

void TF_Opciones::MarcarZoom(int caja, bool marcada) {
  zoom_.Marcar(caja, marcada);
  bcb_Zoom[0]->setChecked(zoom_.Auto);
  bcb_Zoom[1]->setChecked(zoom_.Doble);
  bcb_Zoom[2]->setChecked(zoom_.Uno);
}

void TF_Opciones::ElegirLenguaje(int n) {
  if (n < 0 || n >= static_cast<int>(banderas_.size())) return;
  input_.Avisos.MostrarEspera(input_.Texts.Mensaje(msg::kLoadingLanguage));
  GuardarLenguaje(input_.Texts, input_.CarpetaUsuario, input_.Config.General.Idioma);
  input_.Config.General.Idioma = banderas_[n];
  CargarLenguaje(input_.Texts,
                 LanguageHome(input_.CarpetaUsuario, input_.CarpetaPrograma, banderas_[n]),
                 banderas_[n]);
  input_.LanguageIndex = LanguageIndex(input_.Lenguajes, banderas_[n]);
  Traducir();
  input_.Avisos.OcultarEspera();
}

void TF_Opciones::CambiarContrasenya() {
  struct Regla {
    bool falla;
    int mensaje;
    QLineEdit* caja;
  };
  const Regla reglas[] = {{e_Nombre->text().isEmpty(), 2, e_Nombre},
                          {e_Contrasenya->text().isEmpty(), 3, e_Contrasenya},
                          {e_Nueva->text().isEmpty(), 4, e_Nueva},
                          {e_Nueva->text() != e_Confirmar->text(), 5, e_Confirmar}};
  for (const Regla& regla : reglas) {
    if (!regla.falla) continue;
    Avisar(input_.Texts.Mensaje(regla.mensaje));
    regla.caja->setFocus();
    return;
  }
  // The web service's client is not part of this game yet: it answers as an unreachable one.
  Avisar(input_.Texts.Mensaje(msg::kServerUnreachable));
}

void TF_Opciones::Registrarse() {
  const std::string raiz = ServiceRoot(input_.Config.Conexiones.URL);
  if (!raiz.empty()) input_.Ventana.AbrirDireccion(raiz + "vespermoor/registro.php");
}

void TF_Opciones::Guardar() {
  input_.Sonido.ReproducirSonido("MenuAceptar");
  if (editando_.empty() && cb_Jugadores->currentIndex() < 0 && !nuevo_) {
    Avisar(input_.Texts.Mensaje(msg::kPlayerNameNeeded));
    Nuevo();
    return;
  }
  if (e_Nombre->text().trimmed().isEmpty()) {
    Avisar(input_.Texts.Mensaje(msg::kPlayerNameNeeded));
    e_Nombre->setFocus();
    return;
  }
  // Saving says the rule of a name that breaks it, every time it is asked.
  if ((nuevo_ || e_Nombre->isModified()) && !NombreValido(false)) {
    nombreAvisado_ = e_Nombre->text();
    Avisar(input_.Texts.Mensaje(msg::kProfileNameRule));
    e_Nombre->setFocus();
    return;
  }
  // A new name typed and never left: confirm it now, as leaving the box would.
  if (nuevo_) SalirDeNombre();
  if (nuevo_ || editando_.empty()) return;
  pendientes_[editando_] = PerfilDeVentana();
  const std::vector<std::string> fallidos = EscribirPerfiles();
  const bool editadoEscrito =
      std::none_of(fallidos.begin(), fallidos.end(), [&](const std::string& ruta) {
        return ruta ==
               ResolvePath(input_.CarpetaUsuario, "Jugadores/" + Latin1AUtf8(editando_) + ".ini");
      });

  Configuracion& config = input_.Config;
  config.General.Prioridad = bcb_Prioridad->isChecked();
  input_.Sonido.PonerMusicaOn(bcb_Musica->isChecked());
  input_.Sonido.PonerSonidosOn(bcb_Sonidos->isChecked());
  input_.Sonido.PonerVolumenSonidos(std::clamp(NumberOr(FromQt(e_Volumen->text()), 25), 0, 100));
  input_.Sonido.PonerVolumenMusica(std::clamp(NumberOr(FromQt(e_Musica->text()), 100), 0, 100));
  config.Volumen.MusicaOn = input_.Sonido.MusicaOn();
  config.Volumen.SonidosOn = input_.Sonido.SonidosOn();
  config.Volumen.Sonido = input_.Sonido.VolumenSonidos();
  config.Volumen.Musica = input_.Sonido.VolumenMusica();
  const bool panoramico = bcb_Panoramico->isEnabled() && bcb_Panoramico->isChecked();
  if (panoramico != config.Pantalla.Panoramico) {
    config.Pantalla.Panoramico = panoramico;
    input_.AplicarPantalla(input_.Ventana.PantallaCompleta());
  }
  config.Pantalla.Zoom = zoom_.Zoom();
  config.Pantalla.Transparencias = bcb_Transparencias->isChecked();
  config.Pantalla.VTransparentes = bcb_VTransparentes->isChecked();
  config.Pantalla.CanalAlpha = bcb_Alpha->isChecked() ? 1 : 0;
  config.Conexiones.Puerto = static_cast<std::uint16_t>(ClampPort(FromQt(e_Puerto->text())));
  // The profile saved becomes the one the game starts with, unless it was only made here for
  // another player while a current profile exists.
  const bool actualExiste = std::find(input_.Perfiles.begin(), input_.Perfiles.end(),
                                      UpperLatin1(config.Perfil.Nombre)) != input_.Perfiles.end();
  const bool creadoAqui = std::find(creados_.begin(), creados_.end(), editando_) != creados_.end();
  if (editadoEscrito && (!actualExiste || !creadoAqui)) {
    config.Perfil.Nombre = editando_;
    input_.Ini.WriteString("Perfil", "Nombre", editando_);
  }
  std::vector<std::string> fallos = fallidos;
  if (!config.Guardar(input_.Ini)) fallos.push_back(input_.Ini.FileName());
  ApplyPriority(config.General.Prioridad);
  // What could not be written is named; the game goes on with what it has.
  for (const std::string& ruta : fallos) {
    Avisar(input_.Texts.Mensaje(msg::kCannotWrite) + Utf8ALatin1(ruta) + "\r" +
           input_.Texts.Mensaje(msg::kGameGoesOn));
  }
  accept();
}

void TF_Opciones::Cancelar() {
  input_.Sonido.ReproducirSonido("MenuCancelar");
  reject();
}

void TF_Opciones::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Cancelar();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    focusNextChild();
    return;
  }
  SmallWindow::keyPressEvent(event);
}

bool TF_Opciones::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonPress) {
    for (int i = 0; i < 9; ++i) {
      if (objeto == i_Bandera[i]) {
        ElegirLenguaje(i);
        return true;
      }
    }
  }
  if (evento->type() == QEvent::KeyPress) {
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    const QString texto = tecla->text();
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
      // Enter leaves the box for the next control.
      if (objeto == e_Nombre) SalirDeNombre();
      focusNextChild();
      return true;
    }
    // The name is checked against its rule once, when the box is left or the window saved.
    if ((objeto == e_Contrasenya || objeto == e_Nueva || objeto == e_Confirmar) &&
        texto.contains(QChar(' '))) {
      Avisar(input_.Texts.Mensaje(msg::kPasswordHasBlank));
      return true;
    }
  }
  return SmallWindow::eventFilter(objeto, evento);
}

void TF_Opciones::showEvent(QShowEvent* event) {
  SmallWindow::showEvent(event);
  // A new profile starts with its name; nothing else takes the focus by itself.
  if (nuevo_) e_Nombre->setFocus();
}

bool WindowOptions::MostrarOpciones(const OptionsInput& entrada) {
  TF_Opciones ventana(entrada, principal_);
  entrada.Ventana.MostrarCursor(true);
  const bool aceptada = ventana.exec() == QDialog::Accepted;
  entrada.Ventana.MostrarCursor(false);
  return aceptada && !ventana.Fatal();
}

}  // namespace vm
