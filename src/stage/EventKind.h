// The kinds of the lines of a stage's event file (`TEvento::Tipo`): an enemy entry, or one of the
// stage events that act while the view is inside their area.
#pragma once

#include <cstdint>

namespace vm::EventKind {

constexpr std::int16_t EnemyEntry = 0;
// Plays the stage music of its value.
constexpr std::int16_t PlayMusic = 1;
// Fades in the background layer of its value.
constexpr std::int16_t ShowBackground = 2;
// Stops the scroll while the enemy of its value lives.
constexpr std::int16_t StopUntilKilled = 3;
// Stops the scroll for its value in seconds, once in the stage.
constexpr std::int16_t StopForTime = 4;
// Locks the scroll in one direction while every local player is inside.
constexpr std::int16_t LockRight = 5;
constexpr std::int16_t LockDown = 6;
constexpr std::int16_t LockLeft = 7;
constexpr std::int16_t LockUp = 8;

}  // namespace vm::EventKind
