#include "actors/Characters.h"

#include "platform/ImageList.h"

namespace vm {

TDatosJugadores::TDatosJugadores() {
  for (int i = 1; i <= 3; ++i) {
    SonidosAtaque[i] = "J1Ataque" + std::to_string(i);
    SonidosDanyo[i] = "J1Danyo" + std::to_string(i);
    Armas[i].Tipo = static_cast<std::int16_t>(i);
    Armas[i].Sonido = "Arma" + std::to_string(i);
  }
  for (int s = 1; s <= 4; ++s) SubArmas[s].Sonido = "SubArma" + std::to_string(s);
}

bool Characters::Load(const std::string&, ImageList&,
                      const std::function<void(const std::string&)>&) {
  return true;
}

const TDatosJugadores& Characters::Jugador(int numero) const {
  return Jugadores[numero >= 1 && numero <= 8 ? numero : 1];
}

const TDatosArmas& Characters::Arma(int tipo) const {
  return Armas[tipo >= 1 && tipo <= kMaxTipoArma ? tipo : 1];
}

}  // namespace vm
