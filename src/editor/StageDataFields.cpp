#include "editor/StageDataFields.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "common/Latin1.h"
#include "common/PathResolver.h"

namespace vm {
namespace {

// The whole text as an integer, or `defecto`.
long long Numero(const std::string& texto, long long defecto) {
  if (texto.empty()) return defecto;
  errno = 0;
  char* fin = nullptr;
  const long long n = std::strtoll(texto.c_str(), &fin, 10);
  if (errno != 0 || fin == texto.c_str() || *fin != '\0') return defecto;
  return n;
}

}  // namespace

std::vector<DataItemInfo> DataItems(const std::string& tipoJuego) {
  std::vector<DataItemInfo> items = {
      {DataItem::Identifying, "Identifying", DataEditor::None},
      {DataItem::Password, "Password", DataEditor::Secret},
      {DataItem::Name, "Name", DataEditor::Text},
      {DataItem::Author, "Author", DataEditor::Text},
      {DataItem::Email, "e-mail author", DataEditor::Text},
      {DataItem::Version, "Version", DataEditor::List},
      {DataItem::DateCreation, "Date Creation", DataEditor::Date},
      {DataItem::DateUpdate, "Date Update", DataEditor::Date},
      {DataItem::Observations, "Observations", DataEditor::Text},
      {DataItem::Preview, "Preview (.bmp)", DataEditor::List},
      {DataItem::Nivel, "Nivel", DataEditor::List},
      {DataItem::PrecisionShoot, "Precision enemy shoot", DataEditor::Text},
      {DataItem::SpeedShoot, "Speed enemy shoot", DataEditor::Text},
  };
  if (tipoJuego == kOrvantaKind) items.push_back({DataItem::Time, "Time", DataEditor::Text});
  return items;
}

std::string ReadDataItem(const TMapa& m, DataItem item) {
  switch (item) {
    case DataItem::Identifying: return m.Identificador;
    case DataItem::Password: return m.Password;
    case DataItem::Name: return m.Nombre;
    case DataItem::Author: return m.Autor;
    case DataItem::Email: return m.Email;
    case DataItem::Version: return std::to_string(m.Version);
    case DataItem::DateCreation: return std::to_string(static_cast<long long>(m.FechaCreacion));
    case DataItem::DateUpdate: return std::to_string(static_cast<long long>(m.FechaActualizacion));
    case DataItem::Observations: return m.Observaciones;
    case DataItem::Preview: return m.Preview;
    case DataItem::Nivel: return std::to_string(m.Nivel);
    case DataItem::PrecisionShoot: return std::to_string(m.PrecisionDisparo);
    case DataItem::SpeedShoot: return std::to_string(m.VelocidadDisparo);
    case DataItem::Time: {
      std::string t = std::to_string(m.Tiempo);
      return std::string(t.size() < 3 ? 3 - t.size() : 0, '0') + t;
    }
  }
  return "";
}

bool WriteDataItem(TMapa& m, DataItem item, const std::string& valor) {
  switch (item) {
    case DataItem::Identifying: return false;
    case DataItem::Password:
      m.Password = valor;
      m.PasswordEnClaro = true;
      return true;
    case DataItem::Name: m.Nombre = valor; return true;
    case DataItem::Author: m.Autor = valor; return true;
    case DataItem::Email: m.Email = valor; return true;
    case DataItem::Version:
      m.Version = static_cast<std::int16_t>(std::clamp<long long>(Numero(valor, m.Version), 1, 20));
      return true;
    case DataItem::Nivel:
      m.Nivel = static_cast<std::int16_t>(std::clamp<long long>(Numero(valor, m.Nivel), 1, 20));
      return true;
    // Only the whole day is kept.
    case DataItem::DateCreation:
      m.FechaCreacion = static_cast<double>(Numero(valor, static_cast<long long>(m.FechaCreacion)));
      return true;
    case DataItem::DateUpdate:
      m.FechaActualizacion =
          static_cast<double>(Numero(valor, static_cast<long long>(m.FechaActualizacion)));
      return true;
    case DataItem::Observations: m.Observaciones = valor; return true;
    case DataItem::Preview:
      if (!valor.empty() && !FindPath(m.Carpeta, Latin1AUtf8(valor))) return false;
      m.Preview = valor;
      return true;
    case DataItem::PrecisionShoot:
      m.PrecisionDisparo = static_cast<std::int16_t>(Numero(valor, 64));
      return true;
    case DataItem::SpeedShoot:
      m.VelocidadDisparo = static_cast<std::int16_t>(Numero(valor, 8));
      return true;
    case DataItem::Time:
      m.Tiempo = static_cast<std::int16_t>(std::clamp<long long>(Numero(valor, 900), 100, 999));
      return true;
  }
  return false;
}

}  // namespace vm
