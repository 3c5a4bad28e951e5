#include "lobby/Replies.h"

namespace vm::lobby {

namespace {

// The inverted question mark in the game's code page.
constexpr char kQuestion = '\xBF';

std::string Number(long n) { return std::to_string(n); }

// The service's own notice may carry a link and line breaks; only what would end the block or
// its field goes.
std::string NoticeText(std::string_view text) {
  std::string limpio;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f || c == '#' || c == '@' || c == '$') continue;
    limpio += c;
  }
  for (std::size_t pos; (pos = limpio.find(kEnd)) != std::string::npos;)
    limpio.erase(pos, kEnd.size());
  if (limpio.size() > 500) limpio.resize(500);
  return limpio;
}

}  // namespace

std::string ErrorMarker(WebError code) {
  return "*ERR" + std::to_string(static_cast<int>(code)) + "*";
}

namespace {

// Built by appending: gcc 12 warns wrongly about a literal added in front of a new string.
std::string Wrapped(std::string_view before, const std::string& text, std::string_view after) {
  std::string s(before);
  s += text;
  s += after;
  return s;
}

}  // namespace

std::string PlayerMarker(std::string_view name) {
  return Wrapped("*JUG*", SafeField(name, 25), "*J*");
}

std::string MessageMarker(std::string_view text) {
  const std::string marca = {kQuestion, kQuestion};
  return marca + SafeField(text, 1000) + marca;
}

std::string LinkMarker(std::string_view address) {
  return Wrapped("[", SafeField(address, 1000), "]");
}

std::string GameIdMarker(std::string_view identifier) {
  return Wrapped("&&", SafeField(identifier, 64), "#");
}

std::string NoticeMarker(std::string_view block) { return Wrapped("@@", std::string(block), "@@"); }

std::string SafeField(std::string_view text, std::size_t maxLength, bool keepTags) {
  std::string limpio;
  limpio.reserve(text.size());
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) continue;
    switch (c) {
      case '#':
      case '$':
      case kQuestion:
      case '[':
      case ']':
      case '@':
      case '*':
      case '&': continue;
      case '<':
      case '>':
        if (!keepTags) continue;
        break;
      default: break;
    }
    limpio += c;
  }
  // Taking one end mark out can join two halves into another; repeat until none is left.
  for (std::size_t pos; (pos = limpio.find(kEnd)) != std::string::npos;)
    limpio.erase(pos, kEnd.size());
  if (limpio.size() > maxLength) limpio.resize(maxLength);
  // Every field is followed by a separator or a marker, so a cut end cannot join a neighbour
  // into an end mark.
  return limpio;
}

std::string EncodeListEntry(const ListEntry& e) {
  std::string s;
  s += SafeField(e.Fase, 64) + "#";
  s += SafeField(e.Sesion, 32) + "#";
  s += SafeField(e.Direccion, 64) + "#";
  s += SafeField(e.Servidor, 32) + "#";
  s += Number(e.Valor5) + "#";
  s += Number(e.NivelFase) + "#";
  s += SafeField(e.Texto7, 128, true) + "#";
  s += SafeField(e.ListaNombres, 256) + "#";
  s += Number(e.VersionJuego) + "#";
  s += SafeField(e.Texto10, 32) + "#";
  s += std::string(e.Marca11 ? "S" : "N") + "#";
  s += Number(e.PuertoJuego) + "#";
  s += "$@#";
  return s;
}

std::string ListReply(const std::vector<ListEntry>& entries, std::string_view notice) {
  std::string s;
  if (!notice.empty()) s += NoticeMarker(notice);
  s += "$$";
  for (const ListEntry& e : entries) s += EncodeListEntry(e);
  s += "$$";
  s += kEnd;
  return s;
}

std::string NoticeBlock(int hours, std::string_view newsText, std::string_view noticeId,
                        std::string_view noticeText) {
  // Fields 1, 3, 4 and 8 must read as whole numbers or the game ignores the block.
  std::string s = "0#0#0#" + std::to_string(hours) + "#" + NoticeText(newsText) + "#" +
                  SafeField(noticeId, 32) + "#" + NoticeText(noticeText) + "#0";
  for (int campo = 9; campo <= 20; ++campo) s += "#";
  return s;
}

}  // namespace vm::lobby
