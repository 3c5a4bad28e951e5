// What the stage does to its enemy entries and events between memory and file: the enemy Ids
// renumbered on save, the order of the saved list, and the conversion of event files written
// for Orvanta stages by editors before version 13.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "stage/TEvento.h"

namespace vm {

using EventList = std::vector<std::unique_ptr<TEvento>>;

// The stage event "stop the scroll until the enemy with Id ... is killed"; its Id names an enemy.
inline constexpr std::int16_t kEnemyKillEvent = 3;

// Before a save: the enemy entries are sorted (bosses, bases, ordinary enemies, each by Id) and
// numbered 1, 2, 3...; every kill-enemy event follows the entry it named. An event that named no
// entry keeps its Id raised by 50000, so it cannot name a renumbered entry by accident.
void RenumberEnemies(EventList& enemigos, EventList& eventos);

// The list the event file holds: enemy entries and events together, by PosXIni then Extra; ties
// keep the enemy entries first and each list's own order.
std::vector<const TEvento*> EventsForSaving(const EventList& enemigos, const EventList& eventos);

// What an Orvanta stage had in its configuration and had no events for: star and cloud
// backgrounds over the whole stage, and its first music.
struct OrvantaBackgrounds {
  bool Estrellas = false;
  bool Nubes = false;
  bool ConMusica1 = false;  // music 1 has a file name
};

// Old Orvanta events came as start and end markers of separate kinds; this turns them into the
// current kinds, each spanning its area from PosXIni to PosXFin, and gives every enemy entry its
// Cantidad. `eventos` ends sorted by PosXIni then Extra, except that unpaired star and cloud end
// markers move to PosXIni 0 where they stand.
void ConvertOrvantaEvents(EventList& enemigos, EventList& eventos, std::int32_t anchoMapa,
                          const OrvantaBackgrounds& fondos);

}  // namespace vm
