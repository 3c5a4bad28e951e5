// The stage events of the world's stage, evaluated every playing tick: the scroll limits and
// lock, background fades and music areas.
#pragma once

namespace vm {

class World;

// Sets the world's scroll limits and lock from the events the view is inside, fades background
// layers in and out and starts or stops area musics. Without a stage the limits are zero.
void ApplyStageEvents(World& world, int ms);

}  // namespace vm
