#include "actors/TEnemigo.h"

#include "stage/TEvento.h"

namespace vm {

TEnemigo::TEnemigo(SpriteEngine& motor, TEvento* evento, std::int32_t id)
    : ImageSpriteEx(motor), Id(id), Evento(evento) {
  if (Evento != nullptr) Evento->Vivo = true;
}

TEnemigo::~TEnemigo() {
  if (Evento != nullptr) Evento->Vivo = false;
}

void TEnemigo::Morir() {
  Visible = false;
  MarkDead();
  if (Evento != nullptr) Evento->Vivo = false;
}

}  // namespace vm
