// The game's console and log: the lines the display shows (notices, errors and chat, wrapped for
// the surface's width), the lines kept for `log.txt`, and the chat's state (the line open for
// typing, player chat shown or hidden). It is the world's console.
#pragma once

#include <string>
#include <vector>

#include "world/WorldServices.h"

namespace vm {

class Surface;
class TSonido;

// One console line: who speaks and what; a long text goes on in lines that show blanks where
// the name was.
struct ConsoleLine {
  std::string Nombre;
  std::string Texto;
  bool Continuation = false;
  // The whole text as it was added, kept on the first line of a wrapped group so the group can
  // be wrapped again when the surface changes width.
  std::string Whole;
  // What the display writes: "NAME: text", or the continuation's blanks and text.
  std::string Shown() const;
};

// Adds `texto` said by `nombre` to `console`, wrapped for a surface `surfaceWidth` wide.
void SplitConsoleLine(const std::string& nombre, const std::string& texto, int surfaceWidth,
                      std::vector<ConsoleLine>& console);

class GameConsole : public WorldConsole {
 public:
  // `surface`: lines wrap for its width; `sonido` plays a line's sound; `masterKey`: the
  // digest whose holders' lines show even with the chat view off.
  GameConsole(const Surface& surface, TSonido& sonido, const std::string& masterKey)
      : surface_(surface), sound_(sonido), masterKey_(masterKey) {}

  // A line said by `nombre` ("CPU" for notices, "ERROR" for errors, else a player): logged,
  // heard, and shown unless it is player chat while the chat view is off.
  void AnyadirLineaConsola(const std::string& nombre, const std::string& texto) override;
  // Wraps the lines again for the surface's width as it is now.
  void RebuildConsole();
  // A line for `log.txt`.
  void AddLog(const std::string& line) { Log.push_back(line); }
  // The chat-view key: player chat hidden (the lines emptied first) or shown again, with the
  // notice of each.
  void ToggleChatView(const std::string& hiddenNotice, const std::string& shownNotice);

  std::vector<ConsoleLine> LineasConsola;
  std::vector<std::string> Log;
  // How long the first line has shown.
  int ShownMs = 0;
  // The chat line is open (players read no keys, letter hotkeys are typed, not obeyed).
  bool ChatActive = false;
  // Player chat shows on the console (the chat-view key).
  bool ChatVisible = true;

 private:
  const Surface& surface_;
  TSonido& sound_;
  const std::string& masterKey_;
};

}  // namespace vm
