// The keyboard as the window reports it between ticks: the keys pressed since the last tick, in
// order, with their modifiers and what they typed, and the keys held down now. The window fills
// it; the tick takes the pressed keys once, and the players' input reads the held ones.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace vm {

// The modifier keys held with a key.
struct KeyModifiers {
  bool Ctrl = false;
  bool Shift = false;
  bool Alt = false;
};

// A key as the window reports it: its virtual-key code (0 for a key without one), the modifiers
// held and the characters it typed.
struct KeyPress {
  int Tecla = 0;
  KeyModifiers Modificadores;
  std::string Texto;
};

class KeyboardState {
 public:
  // A key pressed, kept for the next tick.
  void Queue(int tecla, KeyModifiers modificadores = {}, std::string texto = {});
  // Keys queued that no tick has taken yet.
  bool Pending() const { return !queued_.empty(); }
  // The tick takes what was queued since the previous one; those are its keys until the next.
  const std::vector<KeyPress>& TakeQueued();
  // The keys of this tick are spent (what they would have done no longer applies).
  void ForgetThisTick() { thisTick_.clear(); }
  // How often the key was pressed in this tick.
  int TimesPressed(int tecla) const;
  bool Pressed(int tecla) const { return TimesPressed(tecla) > 0; }
  // Whether any key was pressed in this tick.
  bool AnyPressed() const { return !thisTick_.empty(); }

  void Down(int tecla) { held_.insert(tecla); }
  void Up(int tecla) { held_.erase(tecla); }
  bool Held(int tecla) const { return held_.count(tecla) > 0; }
  // The window lost the focus: no key stays down.
  void ReleaseAll() { held_.clear(); }

 private:
  std::vector<KeyPress> queued_;
  std::vector<KeyPress> thisTick_;
  std::set<int> held_;
};

}  // namespace vm
