/*
 * Builds the options dialog: player profiles with their online fields and controls, game-wide
 * sound, display and port settings, and language flags. All profiles are edited through one set of
 * boxes. Switching or creating a profile stores the boxes' content in pendientes_ under the
 * upper-case profile name, while editing_, newProfile_ and creados_ record which profile the boxes
 * show and which profiles were made here. Profiles reach disk in Guardar, which writes every
 * pending profile and the configuration, picks the profile the game starts with, and accepts. A
 * flag picture that cannot be shown ends the window, and WindowOptions then reports failure.
 */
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

// Base size of the dialog; a first start adds kAltoPrimera to the height.
constexpr int kWidth = 660;
constexpr int kHeight = 470;
// A first start opens with a line of what to do above everything else.
constexpr int kAltoPrimera = 30;

// A picture drawn in grey: each pixel's colour values replaced by their average.
QPixmap Gris(const QPixmap& image) {
  // The picture is converted to ARGB32 so each scan line can be read as QRgb values.
  QImage gris = image.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < gris.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(gris.scanLine(y));
    for (int x = 0; x < gris.width(); ++x) {
      // For example, (30, 60, 90) becomes (60, 60, 60), and the alpha is kept.
      const int average = (qRed(row[x]) + qGreen(row[x]) + qBlue(row[x])) / 3;
      row[x] = qRgba(average, average, average, qAlpha(row[x]));
    }
  }
  return QPixmap::fromImage(gris);
}

// A path counts as readable when it opens as a binary input stream.
bool Legible(const std::string& path) { return std::ifstream(path, std::ios::binary).is_open(); }

}  // namespace

// The box is read-only, so typing never edits its text. With ClickFocus, only a click or setFocus
// gives it focus.
KeyBox::KeyBox(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setAlignment(Qt::AlignCenter);
  setFocusPolicy(Qt::ClickFocus);
}

// The shown text is always the name of the stored code.
void KeyBox::SetCode(int code) {
  code_ = code;
  setText(ToQt(NombreTecla(code)));
}

void KeyBox::keyPressEvent(QKeyEvent* event) {
  // Codes with no virtual key (0) and auto-repeats are ignored. The box does not store the code
  // itself; the window checks it in TeclaEnCaja and calls SetCode when it accepts it.
  const int code = VirtualKey(event->key(), event->modifiers());
  if (code == 0 || event->isAutoRepeat()) return;
  emit Pulsada(code);
}

// Each captioned control is created with a built-in text and registered for Translate. Positions
// are fixed pixels for the base size.
TF_Opciones::TF_Opciones(OptionsInput entrada, QWidget* parent)
    : SmallWindow(parent), input_(std::move(entrada)) {
  setObjectName(QStringLiteral("F_Opciones"));
  setFixedSize(kWidth, kHeight);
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
  Label("l_Online", "informaci\xF3n online", 16, 10);
  cb_Jugadores = new QComboBox(this);
  cb_Jugadores->setObjectName(QStringLiteral("cb_Jugadores"));
  cb_Jugadores->setGeometry(16, 32, 130, 22);
  sb_Nuevo = Button("sb_Nuevo", "nuevo", QRect(152, 32, 56, 22));
  Label("l_Usuario", "usuario", 16, 62, 80);
  e_Nombre = LineEdit("e_Nombre", 100, 60, 108);
  // The name is limited to 9 characters and the country box to a 2-letter code.
  e_Nombre->setMaxLength(9);
  Label("l_Contrasenya",
        "contrase\xF1"
        "a",
        16, 88, 80);
  e_Contrasenya = LineEdit("e_Contrasenya", 100, 86, 108);
  e_Contrasenya->setEchoMode(QLineEdit::Password);
  bcb_Recordar = CheckBox("bcb_Recordar", 16, 112);
  Label("l_Recordar", "recordar", 36, 112, 190);
  Label("l_Pais", "pais", 16, 140, 80);
  e_Pais = LineEdit("e_Pais", 100, 138, 34);
  e_Pais->setMaxLength(2);
  i_Pais = new QLabel(this);
  i_Pais->setObjectName(QStringLiteral("i_Pais"));
  i_Pais->setGeometry(142, 136, 40, 26);
  Label("l_Nueva", "nueva cont.", 16, 172, 80);
  e_Nueva = LineEdit("e_Nueva", 100, 170, 108);
  e_Nueva->setEchoMode(QLineEdit::Password);
  Label("l_Confirmar", "confirmar", 16, 198, 80);
  e_Confirmar = LineEdit("e_Confirmar", 100, 196, 108);
  e_Confirmar->setEchoMode(QLineEdit::Password);
  sb_Cambiar = Button("sb_Cambiar",
                      "cambiar contrase\xF1"
                      "a",
                      QRect(16, 224, 192, 24));
  sb_Registrarse =
      Button("sb_Registrarse", "click aqu\xED para registrarse", QRect(16, 254, 192, 24));

  // The controls.
  Label("l_Controles", "controles", 232, 10);
  bcb_Teclado = CheckBox("bcb_Teclado", 232, 34);
  Label("l_Teclado", "teclado", 252, 34, 100);
  bcb_Joystick = CheckBox("bcb_Joystick", 232, 58);
  Label("l_Joystick", "joystick id", 252, 58, 90);
  e_Joystick = LineEdit("e_Joystick", 350, 56, 40);
  bcb_Invertir = CheckBox("bcb_Invertir", 232, 82);
  Label("l_Invertir", "invertir direc.", 252, 82, 140);
  const char* keyNames[] = {"e_Arriba", "e_Abajo", "e_Izquierda", "e_Derecha",
                            "e_Arma",   "e_Salto", "e_SubArma"};
  const char* keyLabels[][2] = {{"l_Arriba", "arriba"},       {"l_Abajo", "abajo"},
                                {"l_Izquierda", "izquierda"}, {"l_Derecha", "derecha"},
                                {"l_Arma", "arma"},           {"l_Salto", "salto"},
                                {"l_SubArma", "subarma"}};
  // There are seven action rows. Each box reports a pressed key together with its index, so
  // TeclaEnCaja knows which action the key is for.
  for (int i = 0; i < 7; ++i) {
    Label(keyLabels[i][0], keyLabels[i][1], 232, 112 + i * 26, 90);
    e_Keys[i] = new KeyBox(this);
    e_Keys[i]->setObjectName(QString::fromLatin1(keyNames[i]));
    e_Keys[i]->setGeometry(320, 110 + i * 26, 90, 22);
    connect(e_Keys[i], &KeyBox::Pulsada, this, [this, i](int code) { TeclaEnCaja(i, code); });
  }
  sb_Defecto = Button("sb_Defecto", "por defecto", QRect(320, 292, 90, 22));

  // The game-wide options.
  Label("l_Opciones", "opciones", 440, 10);
  bcb_Subir = CheckBox("bcb_Subir", 440, 34);
  Label("l_Subir", "subir records de offline", 460, 34, 190);
  bcb_Musica = CheckBox("bcb_Musica", 440, 58);
  Label("l_Musica", "musica", 460, 58, 120);
  e_Musica = LineEdit("e_Musica", 600, 56, 40);
  bcb_Sonidos = CheckBox("bcb_Sonidos", 440, 82);
  Label("l_Sonidos", "volumen sonidos", 460, 82, 130);
  e_Volumen = LineEdit("e_Volumen", 600, 80, 40);
  bcb_do3D = CheckBox("bcb_do3D", 440, 106);
  Label("l_do3d", "aceleraci\xF3n hardware", 460, 106, 190);
  bcb_Alpha = CheckBox("bcb_Alpha", 440, 130);
  Label("l_Alpha", "efectos de luces", 460, 130, 190);
  bcb_Transparencias = CheckBox("bcb_Transparencias", 440, 154);
  Label("l_Transparencias", "objetos transparentes", 460, 154, 190);
  bcb_VTransparentes = CheckBox("bcb_VTransparentes", 440, 178);
  Label("l_VTransparentes", "ventanas transparentes", 460, 178, 190);
  bcb_Prioridad = CheckBox("bcb_Prioridad", 440, 202);
  Label("l_Prioridad", "alta prioridad", 460, 202, 190);
  bcb_Panoramico = CheckBox("bcb_Panoramico", 440, 226);
  Label("l_Panoramico", "panor\xE1mico 16:9", 460, 226, 190);
  const char* zooms[][2] = {{"bcb_ZoomAuto", "auto"}, {"bcb_Zoom2X", "2x"}, {"bcb_Zoom1X", "1x"}};
  // After every click, the three zoom boxes are ticked again from zoom_, so what they show is what
  // ZoomChoice allows.
  for (int i = 0; i < 3; ++i) {
    bcb_Zoom[i] = CheckBox(zooms[i][0], 440 + i * 70, 252);
    bcb_Zoom[i]->setText(QString::fromLatin1(zooms[i][1]));
    bcb_Zoom[i]->resize(68, 20);
    connect(bcb_Zoom[i], &QCheckBox::clicked, this,
            [this, i](bool checked) { MarkZoom(i, checked); });
  }
  Label("l_Puerto", "puerto TCP", 460, 280, 120);
  e_Puerto = LineEdit("e_Puerto", 590, 278, 50);

  // The languages.
  Label("l_Lenguaje", "lenguaje", 16, 320);
  // There are nine flag slots; ShowFlags hides those without a language.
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
  sb_Guardar = Button("sb_Guardar", "guardar", QRect(kWidth / 2 - 190, 420, 180, 30));
  sb_Cancelar = Button("sb_Cancelar", "cancelar", QRect(kWidth / 2 + 10, 420, 180, 30));
  // The first-start line is created last and hidden. It is shown only when there are no profiles.
  l_Primera =
      Label("l_Primera", "crea tu jugador: escribe un nombre y pulsa guardar.", 16, 8, kWidth - 32);
  l_Primera->setStyleSheet(QStringLiteral("color:#ffe070;font-weight:bold;font-size:13px"));
  l_Primera->hide();

  connect(sb_Nuevo, &QPushButton::clicked, this, &TF_Opciones::CreateProfile);
  connect(sb_Defecto, &QPushButton::clicked, this, &TF_Opciones::TeclasPorDefecto);
  // Editing the name clears the remembered warning, so the rule can be said again for new text.
  connect(e_Nombre, &QLineEdit::textEdited, this, [this] { nombreAvisado_.clear(); });
  connect(sb_Guardar, &QPushButton::clicked, this, &TF_Opciones::Guardar);
  connect(sb_Cancelar, &QPushButton::clicked, this, &TF_Opciones::Cancel);
  connect(sb_Cambiar, &QPushButton::clicked, this, &TF_Opciones::ChangePassword);
  connect(sb_Registrarse, &QPushButton::clicked, this, &TF_Opciones::SignUp);
  // Leaving the name box confirms a new profile's name. Leaving the country box normalises the
  // code and shows its flag.
  connect(e_Nombre, &QLineEdit::editingFinished, this, &TF_Opciones::LeaveName);
  connect(e_Pais, &QLineEdit::editingFinished, this, &TF_Opciones::LeaveCountry);
  // Number boxes are clamped to their ranges as soon as they are left.
  connect(e_Joystick, &QLineEdit::editingFinished, this,
          [this] { e_Joystick->setText(ToQt(ClampJoystickText(FromQt(e_Joystick->text())))); });
  for (QLineEdit* volumen : {e_Volumen, e_Musica}) {
    connect(volumen, &QLineEdit::editingFinished, this,
            [volumen] { volumen->setText(ToQt(ClampVolumeText(FromQt(volumen->text())))); });
  }
  connect(e_Puerto, &QLineEdit::editingFinished, this,
          [this] { e_Puerto->setText(ToQt(ClampPortText(FromQt(e_Puerto->text())))); });
  connect(cb_Jugadores, &QComboBox::activated, this, &TF_Opciones::ChooseProfile);
  // Music follows the box at once, before any save.
  connect(bcb_Musica, &QCheckBox::clicked, this, [this](bool on) {
    input_.Sonido.SetMusicOn(on);
    if (on) {
      input_.Sonido.TocarMusica("Menu", true, 80, 0);
    } else {
      input_.Sonido.PararMusica(0);
    }
  });
  // The hardware acceleration box writes the configuration on the click itself, not in Guardar.
  connect(bcb_do3D, &QCheckBox::clicked, this,
          [this](bool on) { input_.Config.Pantalla.do3D = on; });
  // The filter handles Enter in these boxes and blanks in the password boxes.
  for (QLineEdit* box : {e_Nombre, e_Contrasenya, e_Nueva, e_Confirmar}) {
    box->installEventFilter(this);
  }

  // Opening: the texts, the profiles (the current one chosen, so saving keeps it current), the
  // game-wide options, the flags.
  Translate();
  for (const std::string& profile : input_.Profiles) cb_Jugadores->addItem(ToQt(profile));
  if (cb_Jugadores->count() > 0) {
    // The current profile is found by its upper-case name. When it is not in the list, the first
    // profile is shown.
    const auto actual = std::find(input_.Profiles.begin(), input_.Profiles.end(),
                                  UpperLatin1(input_.Config.Perfil.Nombre));
    const int index =
        actual == input_.Profiles.end() ? 0 : static_cast<int>(actual - input_.Profiles.begin());
    cb_Jugadores->setCurrentIndex(index);
    LoadProfile(input_.Profiles[static_cast<std::size_t>(index)]);
  } else {
    // A first start: the line that says what to do, above everything else.
    setFixedSize(kWidth, kHeight + kAltoPrimera);
    // Every direct child except the first-start line moves down 30 pixels, which makes room for
    // the line at the top.
    for (QWidget* hijo : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (hijo != l_Primera) hijo->move(hijo->x(), hijo->y() + kAltoPrimera);
    }
    l_Primera->show();
    // CreateProfile prepares the boxes for a new name.
    CreateProfile();
  }
  // ShowFlags may end the window if a flag picture is missing.
  ShowGeneralOptions();
  ShowFlags();
}

QLabel* TF_Opciones::Label(const char* nombre, const char* fallback, int x, int y, int width) {
  auto* label = new QLabel(ToQt(fallback), this);
  label->setObjectName(QString::fromLatin1(nombre));
  label->setGeometry(x, y, width, 18);
  // The registration lets Translate replace the built-in text with the language's caption.
  translatable_[nombre] = label;
  return label;
}

QCheckBox* TF_Opciones::CheckBox(const char* nombre, int x, int y) {
  auto* box = new QCheckBox(this);
  box->setObjectName(QString::fromLatin1(nombre));
  box->setGeometry(x, y, 18, 18);
  return box;
}

QLineEdit* TF_Opciones::LineEdit(const char* nombre, int x, int y, int width) {
  auto* line = new QLineEdit(this);
  line->setObjectName(QString::fromLatin1(nombre));
  line->setGeometry(x, y, width, 22);
  return line;
}

QPushButton* TF_Opciones::Button(const char* nombre, const char* fallback, const QRect& place) {
  auto* button = new QPushButton(ToQt(fallback), this);
  button->setObjectName(QString::fromLatin1(nombre));
  button->setGeometry(place);
  // autoDefault is off, so Enter does not press a button; keyPressEvent moves the focus instead.
  button->setAutoDefault(false);
  translatable_[nombre] = button;
  return button;
}

void TF_Opciones::Translate() {
  for (const auto& [control, texto] : WindowCaptions(
           LanguageHome(input_.CarpetaUsuario, input_.ProgramFolder, input_.Config.General.Idioma),
           input_.Config.General.Idioma, "Opciones")) {
    const auto widget = translatable_.find(control);
    // Captions for controls that are not registered are skipped, and registered controls without a
    // caption keep their current text.
    if (widget == translatable_.end()) continue;
    // Captions are in the language's character set; names and numbers in the game's own.
    const QString unicode = QString::fromStdString(CodePageAUtf8(texto, input_.Texts.Charset()));
    if (auto* label = qobject_cast<QLabel*>(widget->second)) label->setText(unicode);
    if (auto* button = qobject_cast<QPushButton*>(widget->second)) button->setText(unicode);
  }
}

void TF_Opciones::ShowGeneralOptions() {
  const Configuracion& config = input_.Config;
  // Sound values come from the sound system and the rest from the configuration. Volumes pass
  // through ClampVolumeText like typed ones.
  e_Volumen->setText(ToQt(ClampVolumeText(std::to_string(input_.Sonido.VolumenSonidos()))));
  e_Musica->setText(ToQt(ClampVolumeText(std::to_string(input_.Sonido.VolumenMusica()))));
  bcb_Musica->setChecked(input_.Sonido.MusicaOn());
  bcb_Sonidos->setChecked(input_.Sonido.SonidosOn());
  bcb_Prioridad->setChecked(config.General.Prioridad);
  const bool wideAvailable = input_.Window.HasWideMode();
  bcb_Panoramico->setChecked(config.Pantalla.Panoramico);
  bcb_Panoramico->setEnabled(wideAvailable);
  // The panoramic box is disabled when the display lacks a wide mode.
  if (!wideAvailable) {
    // The unticked box of a mode the display lacks is drawn in grey.
    QPixmap box(bcb_Panoramico->size());
    box.fill(Qt::transparent);
    // The box is rendered into a transparent pixmap of its own size and then greyed. The label
    // goes on top, at the box's own place.
    bcb_Panoramico->render(&box, QPoint(), QRegion(), QWidget::DrawChildren);
    auto* gris = new QLabel(this);
    gris->setObjectName(QStringLiteral("i_PanoramicoGris"));
    gris->setPixmap(Gris(box));
    gris->setGeometry(bcb_Panoramico->geometry());
    gris->show();
  }
  // zoom_ holds the choice, and MarkZoom and Guardar work on it rather than on the boxes.
  zoom_ = ZoomChoice::De(config.Pantalla.Zoom);
  bcb_Zoom[0]->setChecked(zoom_.Auto);
  bcb_Zoom[1]->setChecked(zoom_.Double);
  bcb_Zoom[2]->setChecked(zoom_.Single);
  bcb_do3D->setChecked(config.Pantalla.do3D);
  bcb_Alpha->setChecked(config.Pantalla.CanalAlpha != 0);
  bcb_Transparencias->setChecked(config.Pantalla.Transparencias);
  bcb_VTransparentes->setChecked(config.Pantalla.VTransparentes);
  e_Puerto->setText(QString::number(config.Conexiones.Puerto));
}

bool TF_Opciones::ShowFlag(QLabel* destino, const std::string& code) {
  // Flags are GIF files under Paises, named by the country code.
  const std::string relative = "Paises/" + Latin1AUtf8(code) + ".gif";
  const auto path = FindPath(input_.ProgramFolder, relative);
  QPixmap flag;
  // A missing file and a picture that fails to load are both reported as missing, with the program
  // folder's path.
  if (!path || !flag.load(QString::fromStdString(*path))) {
    FlagMissing(input_.ProgramFolder + relative);
    return false;
  }
  // The flag is scaled to the label, keeping its proportions.
  destino->setPixmap(flag.scaled(destino->size(), Qt::KeepAspectRatio));
  return true;
}

void TF_Opciones::FlagMissing(const std::string& path) {
  // Only the first missing picture is reported; later calls return at once.
  if (fatal_) return;
  fatal_ = true;
  // The game cannot go on without its pictures: the message, then the program ends.
  Notify(input_.Texts.Mensaje(msg::kFileNotFound) + Utf8ALatin1(path));
  input_.ExitConfirmed = true;
  input_.Window.Close();
  // done is queued because this can run inside the constructor, before exec has started. The
  // queued call runs once exec's event loop does.
  QMetaObject::invokeMethod(
      this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
}

bool TF_Opciones::ShowFlags() {
  // flags_ maps each visible slot to its language name for ChooseLanguage, rebuilt from
  // input_.Lenguajes on every call.
  flags_.clear();
  for (int i = 0; i < 9; ++i) {
    const bool hay = i < static_cast<int>(input_.Lenguajes.size());
    i_Bandera[i]->setVisible(hay);
    l_Bandera[i]->setVisible(hay);
    if (!hay) continue;
    const std::string& lenguaje = input_.Lenguajes[i];
    flags_.push_back(lenguaje);
    const IniFile fichero(LanguagePath(
        LanguageHome(input_.CarpetaUsuario, input_.ProgramFolder, lenguaje), lenguaje));
    // The flag's country comes from the language file's Idioma section, with "xx" passed to
    // CountryCode when the key is absent.
    const std::string code =
        CountryCode(fichero.ReadString("Idioma", "Bandera", "xx"), input_.Paises);
    // The loop stops at the first flag that cannot be shown, so later slots keep no picture.
    if (!ShowFlag(i_Bandera[i], code)) return false;
    l_Bandera[i]->setText(ToQt(LowerLatin1(lenguaje)));
  }
  return true;
}

void TF_Opciones::ShowKeys() {
  // Each box gets its own code again, which rebuilds its text from the key's name.
  for (KeyBox* box : e_Keys) box->SetCode(box->Code());
}

// Returns the profile as the boxes show it now.
PlayerProfile TF_Opciones::PerfilDeVentana() const {
  PlayerProfile profile;
  profile.Nombre = FromQt(e_Nombre->text());
  // The password is kept only when remember is ticked; otherwise an empty one is stored.
  profile.Contrasenya = bcb_Recordar->isChecked() ? FromQt(e_Contrasenya->text()) : std::string();
  profile.Pais = CountryCode(FromQt(e_Pais->text()), input_.Paises);
  profile.SubirOffline = bcb_Subir->isChecked();
  profile.Teclado = bcb_Teclado->isChecked();
  profile.Joystick = bcb_Joystick->isChecked();
  // A non-number gives 0, and the id is held to 0..15, so "42" becomes 15.
  profile.IDJoystick = std::clamp(NumberOr(FromQt(e_Joystick->text()), 0), 0, 15);
  profile.InvertirDireccion = bcb_Invertir->isChecked();
  ActionKeys teclas{};
  for (int i = 0; i < kActionCount; ++i) teclas[i] = e_Keys[i]->Code();
  SetKeys(profile, teclas);
  // Joystick buttons have no boxes; they come from joystickButtons_, set by MostrarPerfil or
  // CreateProfile.
  profile.TeclaArmaJoy = joystickButtons_[0];
  profile.TeclaSaltoJoy = joystickButtons_[1];
  profile.TeclaSubArmaJoy = joystickButtons_[2];
  return profile;
}

void TF_Opciones::MostrarPerfil(const PlayerProfile& profile) {
  // loading_ keeps LeaveName from acting on the box changes made here.
  loading_ = true;
  e_Nombre->setText(ToQt(profile.Nombre));
  // The name counts as unedited, so LeaveName does not check an existing profile's name until the
  // user changes it.
  e_Nombre->setModified(false);
  nombreAvisado_.clear();
  e_Contrasenya->setText(ToQt(profile.Contrasenya));
  // A stored password means remember was on when it was saved.
  bcb_Recordar->setChecked(!profile.Contrasenya.empty());
  e_Nueva->clear();
  e_Confirmar->clear();
  bcb_Subir->setChecked(profile.SubirOffline);
  e_Pais->setText(ToQt(profile.Pais));
  // The stored country is normalised and its flag shown.
  LeaveCountry();
  const ActionKeys teclas = KeysOf(profile);
  for (int i = 0; i < kActionCount; ++i) e_Keys[i]->SetCode(teclas[i]);
  joystickButtons_ = {profile.TeclaArmaJoy, profile.TeclaSaltoJoy, profile.TeclaSubArmaJoy};
  bcb_Teclado->setChecked(profile.Teclado);
  bcb_Joystick->setChecked(profile.Joystick);
  bcb_Invertir->setChecked(profile.InvertirDireccion);
  e_Joystick->setText(ToQt(ClampJoystickText(std::to_string(profile.IDJoystick))));
  loading_ = false;
}

bool TF_Opciones::LoadProfile(const std::string& fichero) {
  // An empty name loads nothing and counts as success.
  if (fichero.empty()) return true;
  const std::string nombre = UpperLatin1(fichero);
  // Edits waiting in pendientes_ take precedence over the file, so switching back to a profile
  // shows them.
  if (const auto pending = pendientes_.find(nombre); pending != pendientes_.end()) {
    MostrarPerfil(pending->second);
    editing_ = nombre;
    return true;
  }
  const auto path = FindPath(input_.CarpetaUsuario, "Jugadores/" + Latin1AUtf8(nombre) + ".ini");
  // A missing or unreadable file leaves the boxes and editing_ as they were and returns false.
  if (!path || !Legible(*path)) return false;
  MostrarPerfil(LoadPlayerProfile(input_.CarpetaUsuario, fichero));
  editing_ = nombre;
  return true;
}

bool TF_Opciones::SaveProfile(const std::string& fichero) {
  if (fichero.empty()) return true;
  return SavePlayerProfile(input_.CarpetaUsuario, fichero, PerfilDeVentana());
}

// Collects the key sets of every profile except the one in the boxes, for TeclasPorDefecto. A
// pending version replaces the file's version.
std::vector<ActionKeys> TF_Opciones::TeclasDeOtros() const {
  std::vector<ActionKeys> usadas;
  // While a new profile is being made, every listed profile counts as another one.
  const auto other = [&](const std::string& nombre) { return nombre != editing_ || newProfile_; };
  for (const auto& [nombre, profile] : pendientes_) {
    if (other(nombre)) usadas.push_back(KeysOf(profile));
  }
  for (const std::string& nombre : input_.Profiles) {
    // Profiles with pending edits were already counted from pendientes_.
    if (other(nombre) && pendientes_.count(nombre) == 0) {
      usadas.push_back(KeysOf(LoadPlayerProfile(input_.CarpetaUsuario, nombre)));
    }
  }
  return usadas;
}

void TF_Opciones::TeclasPorDefecto() {
  // Players sharing the keyboard must not share a key: the first set nobody else has.
  const ActionKeys teclas = FirstFreeKeySet(TeclasDeOtros()).value_or(KeyPresets().front());
  for (int i = 0; i < kActionCount; ++i) e_Keys[i]->SetCode(teclas[i]);
}

void TF_Opciones::TeclaEnCaja(int accion, int code) {
  ActionKeys teclas{};
  for (int i = 0; i < kActionCount; ++i) teclas[i] = e_Keys[i]->Code();
  // CheckKey weighs the key against the other boxes' keys and the configuration's keys.
  const KeyCheck prueba = CheckKey(teclas, accion, code, input_.Config.Teclas);
  const Language& texts = input_.Texts;
  switch (prueba.Motivo) {
    case KeyRefusal::None:
      // An accepted key is stored, and the focus moves on so the next key can be pressed at once.
      e_Keys[accion]->SetCode(code);
      // up -> down -> ... -> sub-weapon -> the profile choice
      if (accion + 1 < kActionCount) {
        e_Keys[accion + 1]->setFocus();
      } else {
        cb_Jugadores->setFocus();
      }
      return;
    case KeyRefusal::Reserved: Notify(texts.Mensaje(msg::kKeyReserved)); return;
    case KeyRefusal::OtherAction:
      // The refusal names the action that already has the key, by its caption in the current
      // language.
      Notify(texts.Mensaje(msg::kKeyOfOtherAction) +
             ActionCaptions(input_.ProgramFolder,
                            input_.Config.General.Idioma)[static_cast<std::size_t>(prueba.Accion)]);
      return;
    case KeyRefusal::Hotkey: Notify(texts.Mensaje(msg::kKeyIsHotkey)); return;
  }
}

void TF_Opciones::CreateProfile() {
  // What was typed for the profile left waits with it until saving.
  if (!editing_.empty() && !newProfile_) pendientes_[editing_] = PerfilDeVentana();
  // From here, the boxes belong to no profile until LeaveName names one.
  newProfile_ = true;
  editing_.clear();
  // Index -1 leaves the list with no selection.
  cb_Jugadores->setCurrentIndex(-1);
  e_Nombre->clear();
  nombreAvisado_.clear();
  e_Contrasenya->clear();
  e_Nueva->clear();
  e_Confirmar->clear();
  bcb_Recordar->setChecked(false);
  // Keys default to a set that no other profile uses.
  TeclasPorDefecto();
  joystickButtons_ = {1, 2, 3};
  bcb_Teclado->setChecked(true);
  bcb_Joystick->setChecked(true);
  bcb_Invertir->setChecked(false);
  // The country is guessed from the locale variables only when the box is empty, so a country
  // already shown carries over.
  if (e_Pais->text().isEmpty()) {
    e_Pais->setText(ToQt(DesktopCountry(input_.Paises, std::getenv("LC_ALL"),
                                        std::getenv("LC_MESSAGES"), std::getenv("LANG"))));
    LeaveCountry();
  }
  if (e_Joystick->text().isEmpty()) e_Joystick->setText(QStringLiteral("00"));
  bcb_Subir->setChecked(true);
  // When the window is not visible yet, showEvent gives the name box the focus.
  if (isVisible()) e_Nombre->setFocus();
}

void TF_Opciones::Notify(const std::string& texto) {
  // The message takes the focus away from the box that asked; that is not leaving the box.
  notifying_ = true;
  input_.Notify(texto);
  notifying_ = false;
}

bool TF_Opciones::NombreValido(bool avisar) {
  const std::string nombre = FromQt(e_Nombre->text());
  if (ValidProfileName(nombre)) return true;
  // The name is the file's name: nothing that could leave the profiles' folder.
  if (avisar && e_Nombre->text() != nombreAvisado_) {
    // The text warned about is remembered, so leaving the box again with the same text says
    // nothing.
    nombreAvisado_ = e_Nombre->text();
    Notify(input_.Texts.Mensaje(msg::kProfileNameRule));
  }
  return false;
}

void TF_Opciones::LeaveName() {
  // Box changes made by MostrarPerfil, and focus lost to a message, are ignored.
  if (loading_ || notifying_) return;
  const std::string nombre = FromQt(e_Nombre->text());
  if (nombre.empty()) return;
  // The account name of a profile that exists is checked only once it was edited.
  if (!newProfile_) {
    // For an existing profile, only the name rule is checked; the profile keeps its file name.
    if (e_Nombre->isModified()) NombreValido(true);
    return;
  }
  if (!NombreValido(true)) return;
  // Profile names are upper case, so "ana" is kept as "ANA".
  const std::string fichero = UpperLatin1(nombre);
  // MatchFixedString compares without regard to case.
  const int existing = cb_Jugadores->findText(ToQt(fichero), Qt::MatchFixedString);
  if (existing < 0) {
    // Named, not written: the file is made when the window is saved.
    newProfile_ = false;
    // The new name is added to the list and selected. It joins pendientes_, so Guardar writes it,
    // and creados_, so Guardar knows it was made here.
    cb_Jugadores->addItem(ToQt(fichero));
    cb_Jugadores->setCurrentIndex(cb_Jugadores->count() - 1);
    editing_ = fichero;
    creados_.push_back(fichero);
    pendientes_[fichero] = PerfilDeVentana();
    return;
  }
  // A name already taken switches the boxes to that profile instead of making a second one.
  Notify("ya existe el perfil " + fichero + ".");
  newProfile_ = false;
  cb_Jugadores->setCurrentIndex(existing);
  LoadProfile(fichero);
}

void TF_Opciones::ChooseProfile(int index) {
  // Index -1 comes with an empty selection.
  if (index < 0) return;
  const std::string chosen = FromQt(cb_Jugadores->itemText(index));
  // Choosing the profile already shown does nothing.
  if (chosen == editing_ && !newProfile_) return;
  // The edits wait for the save with the profile they belong to.
  if (!editing_.empty() && !newProfile_) pendientes_[editing_] = PerfilDeVentana();
  // A profile still being created and not yet named is dropped when another one is chosen.
  newProfile_ = false;
  LoadProfile(chosen);
}

std::vector<std::string> TF_Opciones::EscribirPerfiles() {
  std::vector<std::string> fallidos;
  for (const auto& [nombre, profile] : pendientes_) {
    // Each pending profile is written, and the path of each one that fails is collected for
    // Guardar's messages.
    if (!SavePlayerProfile(input_.CarpetaUsuario, nombre, profile)) {
      fallidos.push_back(
          ResolvePath(input_.CarpetaUsuario, "Jugadores/" + Latin1AUtf8(nombre) + ".ini"));
    }
  }
  return fallidos;
}

void TF_Opciones::LeaveCountry() {
  const std::string code = CountryCode(FromQt(e_Pais->text()), input_.Paises);
  // The box is rewritten with the normalised code before its flag is looked up.
  e_Pais->setText(ToQt(code));
  ShowFlag(i_Pais, code);
}

void TF_Opciones::MarkZoom(int box, bool checked) {
  zoom_.Mark(box, checked);
  bcb_Zoom[0]->setChecked(zoom_.Auto);
  bcb_Zoom[1]->setChecked(zoom_.Double);
  bcb_Zoom[2]->setChecked(zoom_.Single);
}

void TF_Opciones::ChooseLanguage(int n) {
  // A click on a slot with no language does nothing.
  if (n < 0 || n >= static_cast<int>(flags_.size())) return;
  input_.Notices.MostrarEspera(input_.Texts.Mensaje(msg::kLoadingLanguage));
  // The current language is passed to GuardarLenguaje under its own name before the setting
  // changes.
  GuardarLenguaje(input_.Texts, input_.CarpetaUsuario, input_.Config.General.Idioma);
  input_.Config.General.Idioma = flags_[n];
  CargarLenguaje(input_.Texts, LanguageHome(input_.CarpetaUsuario, input_.ProgramFolder, flags_[n]),
                 flags_[n]);
  // LanguageIndex is kept in step with the new language name.
  input_.LanguageIndex = LanguageIndex(input_.Lenguajes, flags_[n]);
  Translate();
  input_.Notices.OcultarEspera();
}

void TF_Opciones::ChangePassword() {
  struct Rule {
    bool fails;
    int message;
    QLineEdit* box;
  };
  // Rules are checked in order, and the first failing rule gives its message and focuses its box.
  // An empty name together with an empty new password reports only the name.
  const Rule rules[] = {{e_Nombre->text().isEmpty(), 2, e_Nombre},
                        {e_Contrasenya->text().isEmpty(), 3, e_Contrasenya},
                        {e_Nueva->text().isEmpty(), 4, e_Nueva},
                        {e_Nueva->text() != e_Confirmar->text(), 5, e_Confirmar}};
  for (const Rule& rule : rules) {
    if (!rule.fails) continue;
    Notify(input_.Texts.Mensaje(rule.message));
    rule.box->setFocus();
    return;
  }
  // The web service's client is not part of this game yet: it answers as an unreachable one.
  Notify(input_.Texts.Mensaje(msg::kServerUnreachable));
}

void TF_Opciones::SignUp() {
  const std::string root = ServiceRoot(input_.Config.Conexiones.URL);
  // With no service root, nothing opens.
  if (!root.empty()) input_.Window.OpenAddress(root + "vespermoor/registro.php");
}

void TF_Opciones::Guardar() {
  input_.Sonido.ReproducirSonido("MenuAceptar");
  // When nothing is selected and no profile is being made, the user is told a name is needed and a
  // new profile is started.
  if (editing_.empty() && cb_Jugadores->currentIndex() < 0 && !newProfile_) {
    Notify(input_.Texts.Mensaje(msg::kPlayerNameNeeded));
    CreateProfile();
    return;
  }
  // A blank or space-only name is refused.
  if (e_Nombre->text().trimmed().isEmpty()) {
    Notify(input_.Texts.Mensaje(msg::kPlayerNameNeeded));
    e_Nombre->setFocus();
    return;
  }
  // Saving says the rule of a name that breaks it, every time it is asked.
  if ((newProfile_ || e_Nombre->isModified()) && !NombreValido(false)) {
    // Unlike LeaveName, saving repeats the rule message every time. It also remembers the text, so
    // leaving the box afterwards does not say it again.
    nombreAvisado_ = e_Nombre->text();
    Notify(input_.Texts.Mensaje(msg::kProfileNameRule));
    e_Nombre->setFocus();
    return;
  }
  // A new name typed and never left: confirm it now, as leaving the box would.
  if (newProfile_) LeaveName();
  // If the name was not confirmed, nothing is saved and the window stays open.
  if (newProfile_ || editing_.empty()) return;
  // The boxes' state becomes the edited profile's pending entry, and then every pending profile is
  // written.
  pendientes_[editing_] = PerfilDeVentana();
  const std::vector<std::string> fallidos = EscribirPerfiles();
  // True when the edited profile's own file was written.
  const bool editadoEscrito =
      std::none_of(fallidos.begin(), fallidos.end(), [&](const std::string& path) {
        return path ==
               ResolvePath(input_.CarpetaUsuario, "Jugadores/" + Latin1AUtf8(editing_) + ".ini");
      });

  Configuracion& config = input_.Config;
  config.General.Prioridad = bcb_Prioridad->isChecked();
  input_.Sonido.SetMusicOn(bcb_Musica->isChecked());
  input_.Sonido.SetSoundsOn(bcb_Sonidos->isChecked());
  // Unreadable volumes fall back to 25 for sounds and 100 for music, held to 0..100.
  input_.Sonido.SetSoundVolume(std::clamp(NumberOr(FromQt(e_Volumen->text()), 25), 0, 100));
  input_.Sonido.SetMusicVolume(std::clamp(NumberOr(FromQt(e_Musica->text()), 100), 0, 100));
  config.Volumen.MusicaOn = input_.Sonido.MusicaOn();
  config.Volumen.SonidosOn = input_.Sonido.SonidosOn();
  config.Volumen.Sonido = input_.Sonido.VolumenSonidos();
  config.Volumen.Musica = input_.Sonido.VolumenMusica();
  // A disabled panoramic box counts as off. The screen is applied again only when the setting
  // changed.
  const bool wide = bcb_Panoramico->isEnabled() && bcb_Panoramico->isChecked();
  if (wide != config.Pantalla.Panoramico) {
    config.Pantalla.Panoramico = wide;
    input_.AplicarPantalla(input_.Window.PantallaCompleta());
  }
  config.Pantalla.Zoom = zoom_.Zoom();
  config.Pantalla.Transparencias = bcb_Transparencias->isChecked();
  config.Pantalla.VTransparentes = bcb_VTransparentes->isChecked();
  config.Pantalla.CanalAlpha = bcb_Alpha->isChecked() ? 1 : 0;
  // The port text is clamped by ClampPort before it is narrowed to 16 bits.
  config.Conexiones.Puerto = static_cast<std::uint16_t>(ClampPort(FromQt(e_Puerto->text())));
  // The profile saved becomes the one the game starts with, unless it was only made here for
  // another player while a current profile exists.
  const bool actualExiste = std::find(input_.Profiles.begin(), input_.Profiles.end(),
                                      UpperLatin1(config.Perfil.Nombre)) != input_.Profiles.end();
  const bool creadoAqui = std::find(creados_.begin(), creados_.end(), editing_) != creados_.end();
  // The starting profile changes only when the edited file was written and either no current
  // profile exists or the edited one was not made here. With "ANA" current and "LUIS" made here,
  // ANA stays current; if LUIS was chosen from the list instead, LUIS becomes current.
  if (editadoEscrito && (!actualExiste || !creadoAqui)) {
    config.Perfil.Nombre = editing_;
    input_.Ini.WriteString("Perfil", "Nombre", editing_);
  }
  std::vector<std::string> fallos = fallidos;
  // A failed configuration write joins the failed profiles.
  if (!config.Guardar(input_.Ini)) fallos.push_back(input_.Ini.FileName());
  ApplyPriority(config.General.Prioridad);
  // What could not be written is named; the game goes on with what it has.
  for (const std::string& path : fallos) {
    Notify(input_.Texts.Mensaje(msg::kCannotWrite) + Utf8ALatin1(path) + "\r" +
           input_.Texts.Mensaje(msg::kGameGoesOn));
  }
  // The dialog accepts even when some writes failed.
  accept();
}

void TF_Opciones::Cancel() {
  input_.Sonido.ReproducirSonido("MenuCancelar");
  reject();
}

void TF_Opciones::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Cancel();
    return;
  }
  // Enter steps to the next control instead of closing the dialog.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    focusNextChild();
    return;
  }
  SmallWindow::keyPressEvent(event);
}

bool TF_Opciones::eventFilter(QObject* object, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    // A click on a flag picks its language.
    for (int i = 0; i < 9; ++i) {
      if (object == i_Bandera[i]) {
        ChooseLanguage(i);
        return true;
      }
    }
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString texto = key->text();
    // In the name box, Enter confirms the name before the focus moves on.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Enter leaves the box for the next control.
      if (object == e_Nombre) LeaveName();
      focusNextChild();
      return true;
    }
    // The name is checked against its rule once, when the box is left or the window saved.
    if ((object == e_Contrasenya || object == e_Nueva || object == e_Confirmar) &&
        texto.contains(QChar(' '))) {
      // In the password boxes, a key whose text holds a blank is swallowed and a message is shown.
      Notify(input_.Texts.Mensaje(msg::kPasswordHasBlank));
      return true;
    }
  }
  return SmallWindow::eventFilter(object, event);
}

void TF_Opciones::showEvent(QShowEvent* event) {
  SmallWindow::showEvent(event);
  // A new profile starts with its name; nothing else takes the focus by itself.
  if (newProfile_) e_Nombre->setFocus();
}

bool WindowOptions::ShowOptions(const OptionsInput& entrada) {
  TF_Opciones window(entrada, principal_);
  // The mouse cursor is shown only while the dialog is open.
  entrada.Window.ShowCursor(true);
  const bool accepted = window.exec() == QDialog::Accepted;
  entrada.Window.ShowCursor(false);
  // A missing flag picture makes the result false even when the dialog was accepted.
  return accepted && !window.Fatal();
}

}  // namespace vm
