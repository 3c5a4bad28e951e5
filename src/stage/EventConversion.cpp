#include "stage/EventConversion.h"

#include <algorithm>
#include <cstddef>

#include "common/SortComparisons.h"

namespace vm {
namespace {

// Sums as the stored 32-bit fields wrap, so that no file value can overflow them.
std::int32_t Sumar(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t kIdOffset = 50000;

// Old Orvanta event kinds, which the conversion pairs into areas.
constexpr std::int16_t kOldStars = 17;
constexpr std::int16_t kOldClouds = 18;
constexpr std::int16_t kOldStarsEnd = 19;
constexpr std::int16_t kOldCloudsEnd = 20;
constexpr std::int16_t kOldMusic1 = 12;

// The area of a converted event spans one screen when nothing marks its end.
constexpr std::int32_t kScreenWidth = 640;

bool Entre(std::int16_t valor, std::int16_t desde, std::int16_t hasta) {
  return valor >= desde && valor <= hasta;
}

}  // namespace

void RenumberEnemies(EventList& enemigos, EventList& eventos) {
  std::stable_sort(enemigos.begin(), enemigos.end(),
                   [](const auto& a, const auto& b) { return CompararEnemigos(*a, *b) < 0; });
  for (auto& entrada : enemigos) entrada->Id = Sumar(entrada->Id, kIdOffset);
  for (auto& evento : eventos) {
    if (evento->Tipo == kEnemyKillEvent) evento->Id = Sumar(evento->Id, kIdOffset);
  }
  std::int32_t numero = 1;
  for (auto& entrada : enemigos) {
    for (auto& evento : eventos) {
      if (evento->Tipo == kEnemyKillEvent && evento->Id == entrada->Id) evento->Id = numero;
    }
    entrada->Id = numero++;
  }
}

std::vector<const TEvento*> EventsForSaving(const EventList& enemigos, const EventList& eventos) {
  std::vector<const TEvento*> lista;
  lista.reserve(enemigos.size() + eventos.size());
  for (const auto& entrada : enemigos) lista.push_back(entrada.get());
  for (const auto& evento : eventos) lista.push_back(evento.get());
  std::stable_sort(lista.begin(), lista.end(),
                   [](const TEvento* a, const TEvento* b) { return CompararEventos(*a, *b) < 0; });
  return lista;
}

void ConvertOrvantaEvents(EventList& enemigos, EventList& eventos, std::int32_t anchoMapa,
                          const OrvantaBackgrounds& fondos) {
  // Old entries had no Cantidad: a point entry becomes one enemy over 500 pixels, a wider one
  // 1000 enemies.
  for (auto& entrada : enemigos) {
    if (entrada->PosXIni == entrada->PosXFin) {
      entrada->Cantidad = 1;
      entrada->PosXFin = Sumar(entrada->PosXFin, 500);
    } else {
      entrada->Cantidad = 1000;
    }
  }

  auto anadir = [&](std::int16_t tipoViejo) {
    auto evento = std::make_unique<TEvento>();
    evento->Tipo = tipoViejo;
    evento->Id = 0;
    evento->PosXIni = 0;
    evento->PosXFin = anchoMapa;
    evento->PosYIni = 0;
    evento->PosYFin = 480;
    eventos.push_back(std::move(evento));
  };
  if (fondos.Estrellas) anadir(kOldStars);
  if (fondos.Nubes) anadir(kOldClouds);
  if (fondos.ConMusica1) anadir(kOldMusic1);

  std::stable_sort(eventos.begin(), eventos.end(),
                   [](const auto& a, const auto& b) { return CompararEventos(*a, *b) < 0; });

  // The new kinds reuse old numbers (a converted old 11 is a 5, which an old 1 pairs with), so
  // the two never share a list: `pendientes` holds only events not yet converted, each leaves it
  // as it is converted, and a search looks only at pendientes. A paired end marker that is
  // consumed leaves an empty slot.
  EventList pendientes = std::move(eventos);
  eventos.clear();
  constexpr std::size_t kNinguno = static_cast<std::size_t>(-1);
  for (std::size_t i = 0; i < pendientes.size(); ++i) {
    std::unique_ptr<TEvento> actual = std::move(pendientes[i]);
    if (!actual) continue;

    auto buscar = [&](auto coincide) {
      for (std::size_t j = i + 1; j < pendientes.size(); ++j) {
        if (pendientes[j] && coincide(pendientes[j]->Tipo)) return j;
      }
      return kNinguno;
    };
    auto finEn = [&](std::size_t j) { return j == kNinguno ? anchoMapa : pendientes[j]->PosXIni; };
    auto borrar = [&](std::size_t j) {
      if (j != kNinguno) pendientes[j].reset();
    };

    const std::int16_t viejo = actual->Tipo;
    if (Entre(viejo, 1, 4)) {
      // Start of a paired area; its end marker is the old kind four above.
      actual->Tipo = 2;
      actual->Id = viejo;
      const std::size_t fin = buscar([&](std::int16_t t) { return t == viejo + 4; });
      actual->PosXFin = finEn(fin);
      borrar(fin);
    } else if (Entre(viejo, 5, 8)) {
      continue;  // an end marker without its start means nothing
    } else if (viejo == 9) {
      actual->Tipo = 3;
      actual->PosXFin = Sumar(actual->PosXIni, kScreenWidth);
    } else if (viejo == 10) {
      actual->Tipo = 4;
      actual->PosXFin = Sumar(actual->PosXIni, kScreenWidth);
    } else if (viejo == 11) {
      // Runs to the next old 11, which is consumed only when its Id is 1.
      actual->Tipo = 5;
      const std::size_t fin = buscar([](std::int16_t t) { return t == 11; });
      actual->PosXFin = finEn(fin);
      if (fin != kNinguno && pendientes[fin]->Id == 1) borrar(fin);
    } else if (Entre(viejo, 12, 16)) {
      // A music plays until the next music starts.
      actual->Tipo = 1;
      actual->Id = viejo - 11;
      const std::size_t fin = buscar([](std::int16_t t) { return Entre(t, 12, 16); });
      actual->PosXFin = finEn(fin);
    } else if (viejo == kOldStars || viejo == kOldClouds) {
      const std::int16_t marcaFin = viejo == kOldStars ? kOldStarsEnd : kOldCloudsEnd;
      actual->Tipo = viejo == kOldStars ? 7 : 8;
      actual->Id = 0;
      const std::size_t fin = buscar([&](std::int16_t t) { return t == marcaFin; });
      actual->PosXFin = finEn(fin);
      borrar(fin);
    } else if (viejo == kOldStarsEnd || viejo == kOldCloudsEnd) {
      // An end marker with no start: its area begins at the stage's start.
      actual->Tipo = viejo == kOldStarsEnd ? 7 : 8;
      actual->Id = 0;
      actual->PosXIni = 0;
    }
    eventos.push_back(std::move(actual));
  }
}

}  // namespace vm
