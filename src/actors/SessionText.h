// The pieces of the session's message texts the actors build: the code of a message (its kind
// and player number as one wire character) and numbers 0..62499 as two wire characters.
#pragma once

#include <string>

#include "common/TextHelpers.h"

namespace vm {

inline std::string MessageHeader(int tipo, int numero) {
  return NumeroACaracter(tipo * 9 + numero);
}

// Low, then high: v mod 250, v div 250; negative values travel as 0.
inline std::string TwoChars(long valor) {
  if (valor < 0) valor = 0;
  return NumeroACaracter(static_cast<int>(valor % 250)) +
         NumeroACaracter(static_cast<int>(valor / 250));
}

}  // namespace vm
