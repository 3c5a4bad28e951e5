// The measures every character shares: the frame, where the feet stand, the probe points that
// touch the map, and where the hand holds the weapon in each frame of a swing. The sheets, the
// weapon pictures and the character files are all drawn or written from these numbers, so the
// whip stays in the hand and the feet stay on the floor.
#pragma once

#include <array>

namespace vm::contenido::figura {

inline constexpr int kAncho = 48;  // frame of a player sheet
inline constexpr int kAlto = 48;
inline constexpr int kColumnas = 8;
inline constexpr int kFilas = 12;
inline constexpr int kIzquierda = 48;  // frame i facing left is i + 48

// The soles rest on the row above the frame's bottom edge (the outline takes the last row), so
// the foot probe one row below the sprite is the floor's top row.
inline constexpr int kSuelo = 46;

// Probe offsets from the sprite's top-left corner, symmetric about the frame's middle (x 23.5)
// so that the left-facing frames, which are mirror images, touch the map the same way.
inline constexpr int kColCI = 19, kColCD = 28;  // head row, left and right
inline constexpr int kColI = 17, kColD = 30;    // knees and feet
inline constexpr int kColSI = 13, kColSD = 34;  // middle row, wider than the body
inline constexpr int kColC = 24;                // centre column, and the middle row's depth
inline constexpr int kColZ = 8;                 // head row
inline constexpr int kColA = 42;  // knee row: steps 6 to 14 pixels high are stepped up
inline constexpr int kColB = 48;  // foot row: just under the soles

// How far the hips sink when crouching: a crouching swing is the standing one this much lower.
inline constexpr int kBajadaAgachado = 10;

// The hand of the weapon arm in attack frames 0..7 (24..31 standing), facing right.
struct Punto {
  float X, Y;
};
inline constexpr std::array<Punto, 8> kManoAtaque{{
    {15.5f, 11.0f},  // wound up behind the head
    {18.0f, 6.0f},   // raised behind
    {24.0f, 3.5f},   // overhead
    {32.0f, 8.0f},   // coming forward
    {37.0f, 15.0f},  // lashing out
    {37.5f, 15.5f},  // full reach
    {35.5f, 18.5f},  // pulling back
    {33.0f, 24.0f},  // follow-through of a throw
}};

// Weapon pictures: one frame per swing frame, the grip placed where the hand is. The frame
// reaches far in front for the lash and above for the wind-up.
inline constexpr int kArmaAncho = 116;
inline constexpr int kArmaAlto = 64;
inline constexpr int kArmaXDer =
    -14;  // weapon frame left edge relative to the player, facing right
inline constexpr int kArmaYPie = -30;
// Facing left the weapon frame is mirrored about the player's middle as well.
inline constexpr int kArmaXIzq = kAncho - kArmaAncho - kArmaXDer;
inline constexpr int kArmaYArr = kArmaYPie + kBajadaAgachado;

}  // namespace vm::contenido::figura
