// Text helpers on 8-bit strings: replacement, web query escaping, fixed-width fields and the
// one-character number code of session messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vm {

// Replaces every occurrence of `patron`, searching again from the start after each replacement
// (a replacement that joins with its surroundings into a new occurrence is replaced too). An
// empty pattern, or one equal to the replacement, leaves the text unchanged. When the
// replacement itself contains the pattern, each occurrence of the original text is replaced once.
std::string Reemplazar(const std::string& patron, const std::string& reemplazo,
                       const std::string& texto);

// Blanks become %20 and then every # becomes *; nothing else is escaped.
std::string CodificarURL(const std::string& texto);

// The text without the characters of `blancos` at either end: the one trimming of the project.
std::string Recortar(std::string_view texto, const char* blancos = " \t\r\n");

// Centres the text in `ancho` characters; a longer text keeps its middle part.
std::string Centrar(const std::string& texto, int ancho);

// Blanks in front up to `ancho`; a text of `ancho` characters or more keeps its first `ancho`.
std::string AlinearDerecha(const std::string& texto, int ancho);

// One byte for a number 0..249 that is never a zero, tab, line feed or carriage return. The
// sign is lost and 249 and above all come back as 249.
std::string NumeroACaracter(int numero);
std::uint8_t CaracterANumero(char caracter);
std::uint8_t CaracterANumero(const std::string& texto);

}  // namespace vm
