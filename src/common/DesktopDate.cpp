/*
 * Converts between proleptic Gregorian dates, times of day and the desktop day number, and reads
 * the local clock into it. Dates pass through a day count from 1970, shifted by the offset of day
 * 0. The time is the fractional part, and it is combined away from zero so that negative values
 * still decode to the right day.
 */
#include "DesktopDate.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace vm {
namespace {

// Days from 1 January 1970 of a proleptic Gregorian date (the usual era arithmetic).
std::int64_t DaysFromEpoch(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, so the leap day falls last in each
  // counted year.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

CalendarDate DateFromEpoch(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// 30 December 1899 counted from 1 January 1970.
constexpr std::int64_t kDiaCero = -25569;

}  // namespace

// Years outside 1..9999 are rejected; February gains a day in Gregorian leap years (2000 does,
// 1900 does not).
bool ValidDate(int anyo, int mes, int dia) {
  if (anyo < 1 || anyo > 9999 || mes < 1 || mes > 12 || dia < 1) return false;
  static const int kDias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool bisiesto = (anyo % 4 == 0 && anyo % 100 != 0) || anyo % 400 == 0;
  return dia <= kDias[mes - 1] + (mes == 2 && bisiesto ? 1 : 0);
}

TDateTime EncodeDate(int anyo, int mes, int dia) {
  return static_cast<double>(
      DaysFromEpoch(anyo, static_cast<unsigned>(mes), static_cast<unsigned>(dia)) - kDiaCero);
}

TDateTime EncodeTime(int hora, int minuto, int segundo, int milisegundo) {
  // Example: 12:00:00.000 is 43200000 ms, half of a day's 86400000, so 0.5.
  return (((hora * 60.0 + minuto) * 60.0 + segundo) * 1000.0 + milisegundo) / 86400000.0;
}

TDateTime CombineDateTime(TDateTime fecha, TDateTime hora) {
  // Example: day -1 with time 0.25 gives -1.25, not -0.75, so DecodeDate's truncation still lands
  // on day -1.
  return fecha < 0 ? fecha - hora : fecha + hora;
}

CalendarDate DecodeDate(TDateTime valor) {
  // Before day 0 the fraction still counts forward from the start of the day, so the whole part
  // is the day (-1.25 is 29 December 1899, 06:00).
  const auto dia = static_cast<std::int64_t>(std::trunc(valor));
  return DateFromEpoch(dia + kDiaCero);
}

TimeOfDay DecodeTime(TDateTime valor) {
  const double fraccion = std::fabs(valor - std::trunc(valor));
  auto ms = static_cast<std::int64_t>(std::llround(fraccion * 86400000.0));
  // A fraction that rounds up to a whole day would read as hour 24, so it is held at 23:59:59.999.
  if (ms >= 86400000) ms = 86400000 - 1;
  TimeOfDay hora;
  hora.Milisegundo = static_cast<int>(ms % 1000);
  hora.Segundo = static_cast<int>(ms / 1000 % 60);
  hora.Minuto = static_cast<int>(ms / 60000 % 60);
  hora.Hora = static_cast<int>(ms / 3600000);
  return hora;
}

TDateTime Ahora() {
  const auto ahora = std::chrono::system_clock::now();
  const std::time_t segundos = std::chrono::system_clock::to_time_t(ahora);
  std::tm local{};
  localtime_r(&segundos, &local);
  // The milliseconds come from the same clock reading as the local seconds, so the two parts
  // agree.
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(ahora.time_since_epoch()).count() %
      1000;
  return CombineDateTime(
      EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
      EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms)));
}

std::int32_t Hoy() { return static_cast<std::int32_t>(std::trunc(Ahora())); }

}  // namespace vm
