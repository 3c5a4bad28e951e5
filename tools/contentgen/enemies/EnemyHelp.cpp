// The editor's help for every class of the table: what the thing does and what its two
// parameters mean. '|' starts a new line in the help box.
#include <map>

#include "enemies/EnemyCatalog.h"

namespace vm::contenido::enemigos {

// The section name is matched exactly, as produced by NombreClase, e.g. "Enemy07" or "Boss_02";
// EscribirTablas calls this once for every table section, in table order.
std::string Ayuda(const std::string& seccion) {
  // The map is built once, on the first call. Adjacent string literals join at compile time, so
  // the splits inside sentences add no line breaks; only '|' does, and the spaces at the split
  // points must be kept. The parameter meanings here must agree with the defaults set elsewhere:
  // Enemy11's text takes 120 as the entry's speed, and Proyectiles gives it Param1 = 120 and
  // Param2 = 120. Enemy08's Param2 values 1 and 2 name Enemy10 and Enemy11.
  static const std::map<std::string, std::string> kTextos = {
      {"Enemy01",
       "Mire geyser. Hidden in the ground; bursts into a column of marsh water, then hides again.|"
       "Cannot be destroyed. Touching the column hurts.|"
       "Param1: how many bursts before it is gone for good.|Param2: seconds of waiting before each "
       "burst."},
      {"Enemy02",
       "Dusk bat. Flies straight across the stage towards the player it was made for, and may "
       "shoot.|"
       "Param1: 0 flies level; above 0 it waves up and down (higher values give slower, wider "
       "waves)."},
      {"Enemy03",
       "Mire crawler. Walks along the ground and turns back at walls and ledges.|"
       "Place it on a floor. No parameters."},
      {"Enemy04",
       "Puffball. A still fungus that swells and bursts into spores when a player comes near, then "
       "is "
       "gone.|Cannot be destroyed.|Param1: distance in pixels at which it bursts."},
      {"Enemy05",
       "Moor wraith. Waits facing the nearest player; once one comes near it drifts back and "
       "forth, "
       "turning at random.|Param1: 0 glides level; above 0 it sways up and down.|"
       "Param2: distance in pixels at which it wakes."},
      {"Enemy06",
       "Bog ghoul. Hidden in the mud until a player comes near; then it rises and shambles along, "
       "turning at walls and ledges. Sinks back when destroyed.|Place it on a floor.|"
       "Param1: distance in pixels at which it rises."},
      {"Enemy07",
       "Snapjaw. A carnivorous plant that grows out of the ground when a player comes near, then "
       "stays "
       "and snaps.|Place it on a floor.|Param1: distance in pixels at which it grows."},
      {"Enemy08",
       "Marsh goblin. Patrols a floor, faces players on its level, backs away from those too close "
       "and "
       "throws at them.|Param1: 1 sets its soul (Enemy09) free when it dies.|"
       "Param2: what it throws: 0 nothing, 1 a dagger (Enemy10), 2 a lobbed stone (Enemy11)."},
      {"Enemy09",
       "Goblin soul. Flies straight on, rising during its first half second. Cannot be hit.|"
       "Left behind by a goblin with Param1 = 1. No parameters."},
      {"Enemy10",
       "Dagger. Flies straight on until it meets a wall or leaves the stage. No parameters."},
      {"Enemy11",
       "Stone. Thrown in an arc and falls; breaks on walls.|"
       "Param1: horizontal push (120 = the entry's speed).|Param2: upward push (120 rises about "
       "130 "
       "pixels)."},
      {"Enemy12",
       "Mire tentacle. Reaches out of a puddle, stays a while and draws back. Cannot be destroyed.|"
       "Place it on a floor.|Param1: seconds it stays out."},
      {"Enemy13",
       "Bone minnow. Flies level and climbs or dives towards the nearest player's height; breaks "
       "on "
       "walls.|A negative speed flies right. No parameters."},
      {"Enemy14",
       "Ember. A shot aimed at the player it was made for; breaks on walls. No parameters."},
      {"Enemy15",
       "Hunter wasp. Turns steadily towards its prey and never gives up until destroyed. "
       "No parameters."},
      {"Enemy16",
       "Bog toad. Hops along the ground, leaps at a player ahead of it and over gaps.|"
       "Place it on a floor.|Param1: length of a leap (8 = about a second, 40 pixels high at "
       "speed 32)."},
      {"Enemy17",
       "Bog slime. Bounces along and turns at walls.|"
       "Param1: length of a bounce (6 = about three quarters of a second)."},
      {"Enemy18",
       "Bone. Thrown at a player by the skeleton; bursts on walls, floors and contraptions. "
       "No parameters."},
      {"Boss_01",
       "The brood mother. Paces her floor and lays mire crawlers.|"
       "Burst her two egg sacs first; then her shell opens and her heart can be struck.|"
       "Param1: speed of the crawlers she lays (24 is a slow crawl)."},
      {"Boss_02",
       "The mire wyrm. Its head steers after the nearest player and spits embers; its body follows "
       "its path and cannot be hurt. Strike the head.|Param1: spacing of the body rings (4 suits "
       "speed "
       "36).|Param2: number of body rings minus one (the last is the tail)."},
      {"Boss_03",
       "The gloom owl. Hovers around the player, dives at it and shrieks bone minnows.|"
       "Its chest gem opens as it appears; strike the gem. No parameters."},
      {"Boss_04",
       "The toad king. Waddles towards the player, leaps, and sprays stones at the end of every "
       "waddle.|Place it on a floor: it lands on the height where it was placed.|"
       "Param1: tenths of a second between sprays of its own choosing."},
      {"Base_01",
       "Locked gate. Stops players; one carrying a key opens it for good. No parameters."},
      {"Base_02",
       "Floating slab. Carries players while it moves back and forth, starting right and down.|"
       "Param1: width of its path in tens of pixels.|Param2: height of its path in tens of "
       "pixels."},
      {"Base_03", "Lantern. Breaks when struck and leaves its capsule. No parameters."},
      {"Base_04",
       "Crumbling ledge. Holds players a while, then gives way under them and mends itself.|"
       "Param1: tenths of a second it holds."},
      {"Base_05",
       "Conveyor. Carries players standing on it; a negative speed carries them left. No "
       "parameters."},
      {"Base_06",
       "Updraught. Lifts players inside it; a positive speed pushes them down instead. No "
       "parameters."},
      {"Base_07", "Mill wheel. Turns and carries players standing on its rim. No parameters."},
      {"Base_08",
       "Rotten raft. Holds players a while, then sinks out of the stage.|"
       "Param1: tenths of a second before it sinks."},
      {"Base_09",
       "Skeleton. A pile of bones that stands up when a player comes near and throws bones; "
       "falls apart when struck and rises again.|Place it on a floor.|"
       "Param1: tenths of a second it lies still before it may rise."},
      {"Base_10",
       "Thorn idol. Its arm of knotted vine sways up and down; the pod at its end spits bone "
       "minnows. "
       "Strike the pod to destroy the arm.|Variants B and D hang on a left wall and reach right.|"
       "Param1: number of arm knots, the pod included."},
  };
  // Keys cover Enemy01..18, Boss_01..04 and Base_01..10.
  const auto texto = kTextos.find(seccion);
  // A section with no entry gets an empty string, and EscribirTablas still writes it as its Help
  // key.
  return texto == kTextos.end() ? std::string() : texto->second;
}

}  // namespace vm::contenido::enemigos
