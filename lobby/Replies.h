// The plain-text replies of the game's pages: the markers the game looks for, and the game list's
// entries. Every text that came from a player goes through `SafeField` first, so no player can
// put a marker into somebody else's reply.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vm::lobby {

// Where the game stops reading a reply.
inline constexpr std::string_view kEnd = "FFIINN";

// The error codes of the replies: 1-4 for every page, 5-9 for records.
enum class WebError {
  Disabled = 1,    // the service's game pages are switched off
  GameTooOld = 2,  // the game must be updated (with the download link when there is one)
  NoSuchUser = 3,
  WrongPassword = 4,
  ScoreTampered = 5,
  StageTampered = 6,
  UnknownStage = 7,
  UploadFailed = 8,
  StageTooOld = 9,
};

std::string ErrorMarker(WebError code);                 // *ERRn*
std::string PlayerMarker(std::string_view name);        // *JUG*name*J*
std::string MessageMarker(std::string_view text);       // ¿¿text¿¿ (Windows-1252 bytes)
std::string LinkMarker(std::string_view address);       // [address]
std::string GameIdMarker(std::string_view identifier);  // &&identifier#
std::string NoticeMarker(std::string_view block);       // @@block@@

// A player's text as it may stand inside a reply: control bytes, the field and entry
// separators `#` and `$`, and what the game reads as markers (`¿`, `[`, `]`, `@`, `*`, `&`,
// `FFIINN`) are taken out; `<` and `>` too unless `keepTags`. At most `maxLength` bytes remain.
std::string SafeField(std::string_view text, std::size_t maxLength, bool keepTags = false);

// One listed game, its fields in the order the game reads them.
struct ListEntry {
  std::string Fase;
  std::string Sesion;
  std::string Direccion;
  std::string Servidor;
  long Valor5 = 0;
  long NivelFase = 1;
  std::string Texto7;
  std::string ListaNombres;
  long VersionJuego = 0;
  std::string Texto10;
  bool Marca11 = false;
  long PuertoJuego = 0;
};

// f1#f2#...#f12#$@# with every text made safe.
std::string EncodeListEntry(const ListEntry& entry);

// The whole list reply: the notice block when there is one, then $$entries$$, then the end mark.
std::string ListReply(const std::vector<ListEntry>& entries, std::string_view notice);

// The notice block's twenty fields: the news window every `hours` hours with `newsText`, and the
// notice `noticeId` with `noticeText` (empty: none).
std::string NoticeBlock(int hours, std::string_view newsText, std::string_view noticeId,
                        std::string_view noticeText);

}  // namespace vm::lobby
