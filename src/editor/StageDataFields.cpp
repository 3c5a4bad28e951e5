/*
 * Maps the stage-data page's items onto TMapa fields. DataItems gives the rows, ReadDataItem turns
 * each field into text and WriteDataItem parses text back, using Numero for every numeric item.
 */
#include "editor/StageDataFields.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "common/Latin1.h"
#include "common/PathResolver.h"

namespace vm {
namespace {

// The whole text as an integer, or `fallback`.
long long Numero(const std::string& text, long long fallback) {
  // Only a whole decimal text counts: "12" gives 12, while "", "12a", "x" or an out-of-range value
  // give the fallback. errno is cleared first because strtoll sets it only on failure.
  if (text.empty()) return fallback;
  errno = 0;
  char* end = nullptr;
  const long long n = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || end == text.c_str() || *end != '\0') return fallback;
  return n;
}

}  // namespace

std::vector<DataItemInfo> DataItems(const std::string& gameKind) {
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
  // Time is appended last, so the other rows keep the same positions for every kind.
  if (gameKind == kOrvantaKind) items.push_back({DataItem::Time, "Time", DataEditor::Text});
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
    // Dates show as the whole part of the stored double, e.g. 45000.75 shows as 45000.
    case DataItem::DateCreation: return std::to_string(static_cast<long long>(m.FechaCreacion));
    case DataItem::DateUpdate: return std::to_string(static_cast<long long>(m.FechaActualizacion));
    case DataItem::Observations: return m.Observaciones;
    case DataItem::Preview: return m.Preview;
    case DataItem::Nivel: return std::to_string(m.Nivel);
    case DataItem::PrecisionShoot: return std::to_string(m.PrecisionDisparo);
    case DataItem::SpeedShoot: return std::to_string(m.VelocidadDisparo);
    case DataItem::Time: {
      std::string t = std::to_string(m.Tiempo);
      // Time is zero-padded to three digits, e.g. 90 shows as "090"; longer values are unchanged.
      return std::string(t.size() < 3 ? 3 - t.size() : 0, '0') + t;
    }
  }
  return "";
}

bool WriteDataItem(TMapa& m, DataItem item, const std::string& value) {
  switch (item) {
    // False tells the caller the value was refused and nothing changed.
    case DataItem::Identifying: return false;
    case DataItem::Password:
      m.Password = value;
      // The flag marks the stored password as the plain text just typed.
      m.PasswordEnClaro = true;
      return true;
    case DataItem::Name: m.Nombre = value; return true;
    case DataItem::Author: m.Autor = value; return true;
    case DataItem::Email: m.Email = value; return true;
    case DataItem::Version:
      // A non-number keeps the current value; a number is clamped before narrowing, e.g. "35"
      // gives 20 and "0" gives 1.
      m.Version = static_cast<std::int16_t>(std::clamp<long long>(Numero(value, m.Version), 1, 20));
      return true;
    case DataItem::Nivel:
      m.Nivel = static_cast<std::int16_t>(std::clamp<long long>(Numero(value, m.Nivel), 1, 20));
      return true;
    // Only the whole day is kept.
    case DataItem::DateCreation:
      // The fractional part of the day is dropped, and a non-number keeps the current day.
      m.FechaCreacion = static_cast<double>(Numero(value, static_cast<long long>(m.FechaCreacion)));
      return true;
    case DataItem::DateUpdate:
      m.FechaActualizacion =
          static_cast<double>(Numero(value, static_cast<long long>(m.FechaActualizacion)));
      return true;
    case DataItem::Observations: m.Observaciones = value; return true;
    case DataItem::Preview:
      // An empty value clears the preview; a non-empty one must name a file in the stage folder,
      // looked up with its UTF-8 name.
      if (!value.empty() && !FindPath(m.Carpeta, Latin1AUtf8(value))) return false;
      m.Preview = value;
      return true;
    case DataItem::PrecisionShoot:
      // Unlike Version, a non-number gives the default 64 rather than keeping the current value.
      m.PrecisionDisparo = static_cast<std::int16_t>(Numero(value, 64));
      return true;
    case DataItem::SpeedShoot:
      m.VelocidadDisparo = static_cast<std::int16_t>(Numero(value, 8));
      return true;
    case DataItem::Time:
      // For example, "50" gives 100, "abc" gives 900 and "1200" gives 999.
      m.Tiempo = static_cast<std::int16_t>(std::clamp<long long>(Numero(value, 900), 100, 999));
      return true;
  }
  return false;
}

}  // namespace vm
