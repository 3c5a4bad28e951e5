/*
 * Builds the list text as encoded entries between two $$ markers and keeps it in a shared pointer,
 * so a reader keeps a finished string while a later rebuild replaces the pointer. Both Entries and
 * Changed take the same mutex, so a rebuild and a change mark never interleave.
 */
#include "lobby/GameList.h"

namespace vm::lobby {

ListEntry EntryOf(const Game& g) {
  ListEntry e;
  e.Fase = g.Stage;
  e.Sesion = g.Stage.empty() ? "esperando" : "jugando";
  e.Direccion = g.Address;
  e.Servidor = g.Host;
  e.Valor5 = g.Players;
  e.NivelFase = g.Level;
  e.Texto7 = g.Comment;
  e.ListaNombres = g.Names;
  e.VersionJuego = g.Version;
  e.Texto10 = g.Country;
  e.Marca11 = g.Flag;
  e.PuertoJuego = g.Port;
  return e;
}

std::shared_ptr<const std::string> GameList::Entries(Clock::time_point now) {
  std::lock_guard lock(mutex_);
  // The list is rebuilt only when none exists yet, when Changed() was called, or when refresh_ has
  // passed since the last build.
  if (entries_ && !changed_ && now - built_ < refresh_) return entries_;
  try {
    std::string texto = "$$";
    for (const Game& g : repository_.ListGames()) texto += EncodeListEntry(EntryOf(g));
    texto += "$$";
    entries_ = std::make_shared<const std::string>(std::move(texto));
    built_ = now;
    changed_ = false;
  } catch (const StorageError&) {
    // A storage that does not answer for a moment leaves the last list in place.
    if (!entries_) throw;
  }
  return entries_;
}

void GameList::Changed() {
  std::lock_guard lock(mutex_);
  changed_ = true;
}

}  // namespace vm::lobby
