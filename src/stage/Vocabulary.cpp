/*
 * Holds fixed name lists the editor offers, each built once as a function-local static, so every
 * call returns a reference to the same vector. Event kinds and gifts depend on the game kind: a
 * string equal to kOrvantaKind picks the Orvanta list, and any other string picks the Vespermoor
 * one. Enemy classes and variants are the same for both.
 */
#include "stage/Vocabulary.h"

#include "stage/TMapa.h"

namespace vm {

const std::vector<std::string>& EventKinds(const std::string& tipoJuego) {
  static const std::vector<std::string> kVespermoor = {"Play Music",
                                                       "Show Background",
                                                       "Stop scroll until kill enemy Id",
                                                       "Stop scroll for time in seconds",
                                                       "Lock right scroll",
                                                       "Lock down scroll",
                                                       "Lock left scroll",
                                                       "Lock up scroll"};
  static const std::vector<std::string> kOrvanta = {"Play Music",
                                                    "Show Background",
                                                    "Stop scroll until kill enemy Id",
                                                    "Stop scroll for time in seconds",
                                                    "Change speed scroll horizontal",
                                                    "Change speed scroll vertical",
                                                    "Show Stars",
                                                    "Show Clouds",
                                                    "End Stage"};
  // Vespermoor names eight kinds and Orvanta nine, so kind 9, "End Stage", has a name only in
  // Orvanta.
  return tipoJuego == kOrvantaKind ? kOrvanta : kVespermoor;
}

const std::vector<std::string>& Regalos(const std::string& tipoJuego) {
  static const std::vector<std::string> kVespermoor = {
      "None",      "Random",  "Heart",   "Big Heart", "Key",   "Feather", "Boots", "Big Eat",
      "Small Eat", "Weapon1", "Weapon2", "Weapon3",   "Knife", "Axe",     "Cross", "Holy Water"};
  static const std::vector<std::string> kOrvanta = {"None", "Capsule"};
  // In Orvanta only gifts 0 and 1 have names; gift 5 is kept, just unnamed.
  return tipoJuego == kOrvantaKind ? kOrvanta : kVespermoor;
}

const std::vector<EnemyClass>& EnemyClasses() {
  // Each class pairs its shown text with the letter stored for it.
  static const std::vector<EnemyClass> kClases = {{"Enemy", "N"}, {"Base", "B"}, {"Boss", "M"}};
  return kClases;
}

const std::vector<std::string>& Variantes() {
  static const std::vector<std::string> kVariants = {"A", "B", "C", "D"};
  return kVariants;
}

}  // namespace vm
