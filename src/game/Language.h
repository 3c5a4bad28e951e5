// The game's language: the button and message texts every window and message box shows, read
// from `Lenguajes/<name>.lng` beside the program with the built-in Spanish texts as defaults,
// and written back so that a language file always ends up holding every key.
// Texts are 8-bit strings of the Western code page; a line break in memory is a carriage return.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

class IniFile;

// A stored value ("|" for each line break, a closing "@" that survives the INI layer's trimming)
// into the text it stands for. A blank after a line break is dropped, and the last character is
// removed whatever it is.
std::string LngATexto(const std::string& stored);
// The reverse: each line break becomes "|", the blanks after it are dropped, "@" is appended.
std::string TextoALng(const std::string& texto);

// The font character-set code of an `Idioma`/`CharSet` name; an unknown name gives 1 (default).
int CharsetCode(std::string_view nombre);
constexpr int kDefaultCharset = 1;

// A button or message key with its built-in text in the stored form.
struct BuiltinText {
  const char* Key;
  const char* Stored;
};
// `Botones` b1..b12, then every `Mensajes` key, in the order they are read and written.
std::span<const BuiltinText> BuiltinTexts();
constexpr int kButtonCount = 12;

// A caption of a translated window: its section and key in the language file, the control that
// shows it and its design caption, the one used when the language file lacks the key.
struct WindowTitle {
  const char* Seccion;
  const char* Key;
  const char* Control;
  const char* Default;
};
// `Opciones`, `Conectarse`, `PartidasOnline`, `ElegirMapa`, in the order the file holds them.
std::span<const WindowTitle> WindowTitles();
// The captions of one window's section (empty for an unknown section).
std::vector<WindowTitle> TitlesOfWindow(std::string_view section);

// What a window shows for one of its captions once the language file's section is applied:
// the stored value, or the control's current caption when the key is missing.
std::string TranslatedTitle(const IniFile& fichero, const std::string& section,
                            const std::string& key, const std::string& currentTitle);

// A caption as a window shows it now, for writing back into a language file.
struct CurrentTitle {
  std::string Seccion;
  std::string Key;
  std::string Texto;
};
// The captions every translated window shows when it is created with `fichero` applied.
std::vector<CurrentTitle> TitlesOnCreate(const IniFile& fichero);

// The button texts `b1`..`b12` a message box shows, by number (0: no button).
namespace button {
constexpr int kNone = 0;
constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kYes = 3;
constexpr int kNo = 4;
constexpr int kRetry = 5;
constexpr int kExit = 6;
constexpr int kRestart = 9;
}  // namespace button

// The message texts `m<n>` the game shows, by number.
namespace msg {
constexpr int kFileNotFound = 1;
constexpr int kPlayerNameNeeded = 6;
constexpr int kLoadingLanguage = 7;
constexpr int kStageTooOld = 13;
constexpr int kMusicError = 18;
constexpr int kQuitGame = 24;
constexpr int kStageAlreadyCleared = 29;
constexpr int kLevelTooLow = 30;
constexpr int kStageLoadError = 32;
constexpr int kLeaveSession = 36;
constexpr int kNoPlayerNamed = 37;
constexpr int kChatViewOff = 40;
constexpr int kChatViewOn = 41;
constexpr int kTakingSnapshot = 55;
constexpr int kClosing = 59;
constexpr int kPreparingDownload = 62;
constexpr int kNameHasBlank = 69;
constexpr int kPasswordHasBlank = 70;
constexpr int kServerUnreachable = 76;
constexpr int kInvalidName = 79;
constexpr int kDownloadNewVersion = 90;
constexpr int kLeaveOrRestart = 94;
constexpr int kPressFunctionKeys = 97;
constexpr int kSkinPictureError = 101;
constexpr int kNoFreeProfiles = 107;
constexpr int kEscChangesStage = 109;
// Texts of this version (older language files lack them and show the Spanish ones).
constexpr int kProfileNameRule = 111;
constexpr int kCannotWrite = 112;
constexpr int kGameGoesOn = 113;
constexpr int kKeyReserved = 114;
constexpr int kKeyOfOtherAction = 115;
constexpr int kKeyIsHotkey = 116;
constexpr int kGuestPlaysWith = 117;   // %d: the guest's name
constexpr int kPausedSign = 118;       // %k: the pause key
constexpr int kEscChoosesStage = 119;  // %k: the exit key
constexpr int kKeyBringsBack = 120;    // %k: the function key, %d: the player's name
}  // namespace msg

// The current button and message texts and the language's character set.
class Language {
 public:
  // The built-in Spanish texts.
  Language();

  // The text of a key ("b1", "m42a"); an unknown key gives an empty text.
  const std::string& Texto(std::string_view key) const;
  // The text of button `n` (1..12).
  const std::string& Button(int n) const;
  // The text of message `n` ("m" followed by the number).
  const std::string& Mensaje(int n) const;
  void SetText(std::string_view key, std::string texto);

  int Charset() const { return charset_; }

  // Replaces every text from the language file at `path` (UTF-8); a missing file or key gives
  // the built-in text, an unknown character set the default one.
  void Load(const std::string& path);
  // Writes every text, then the window captions, into the file at `path`, keeping whatever else
  // it holds (the `Idioma` section is never written). Without `titles`, the captions are the
  // ones the windows show when created with this file applied. False when the file could not
  // be written.
  bool Guardar(const std::string& path, const std::vector<CurrentTitle>* titles = nullptr) const;

 private:
  std::vector<std::string> texts_;  // in the order of BuiltinTexts
  int charset_ = kDefaultCharset;
};

// The file of language `nombre` (8-bit) in the `Lenguajes` folder of `gameFolder`, found
// whatever the letter case of its name.
std::string LanguagePath(const std::string& gameFolder, const std::string& nombre);
// The texts of language `nombre` into `lenguaje` (the built-in ones where the file has none).
void CargarLenguaje(Language& lenguaje, const std::string& gameFolder, const std::string& nombre);
bool GuardarLenguaje(const Language& lenguaje, const std::string& gameFolder,
                     const std::string& nombre, const std::vector<CurrentTitle>* titles = nullptr);

// The languages available: the base names of the ordinary `*.lng` files of `Lenguajes`,
// lower-cased 8-bit texts, sorted.
std::vector<std::string> LanguageList(const std::string& gameFolder);
// The languages of the user's folder and of the data folder, each once.
std::vector<std::string> LanguageList(const std::string& carpetaUsuario,
                                      const std::string& carpetaDatos);
// The folder whose `Lenguajes` holds language `nombre`: the user's when it has the file (a copy
// written there wins), else the data folder.
std::string LanguageHome(const std::string& carpetaUsuario, const std::string& carpetaDatos,
                         const std::string& nombre);
// The index of `nombre` in the list without regard to case, or -1.
int LanguageIndex(const std::vector<std::string>& list, std::string_view nombre);

}  // namespace vm
