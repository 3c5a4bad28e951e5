/*
 * Tests the day-number calendar in which day 0 is 30 December 1899 and the fraction of a day is
 * the time. It covers fixed dates both ways, a 400-year round trip, date validity, time fractions
 * including negative days, and the current day against the C library's local time.
 */
#include "common/DesktopDate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

namespace vm {
namespace {

TEST(DesktopDate, KnownDayNumbersBothWays) {
  struct Caso {
    int anyo, mes, dia;
    double numero;
  };
  // Worked number: 1 March 1900 is 2 days to 1 January, plus 31 and 28 because 1900 is no leap
  // year, giving 61. The table spans years 1 to 9999, with negative numbers before day 0.
  const Caso casos[] = {{1899, 12, 30, 0},      {1899, 12, 29, -1},   {1900, 1, 1, 2},
                        {1900, 3, 1, 61},       {2000, 1, 1, 36526},  {2000, 2, 29, 36585},
                        {2026, 12, 12, 46368},  {1800, 1, 1, -36522}, {1, 1, 1, -693593},
                        {9999, 12, 31, 2958465}};
  for (const auto& c : casos) {
    EXPECT_EQ(EncodeDate(c.anyo, c.mes, c.dia), c.numero) << c.anyo << "-" << c.mes << "-" << c.dia;
    const CalendarDate f = DecodeDate(c.numero);
    EXPECT_EQ(f.Anyo, c.anyo);
    EXPECT_EQ(f.Mes, c.mes);
    EXPECT_EQ(f.Dia, c.dia);
  }
}

TEST(DesktopDate, EveryDayOfFourHundredYearsRoundTrips) {
  const double desde = EncodeDate(1850, 1, 1);
  const double hasta = EncodeDate(2250, 1, 1);
  // 400 Gregorian years are 146097 days, one full leap cycle. ASSERT stops at the first failing
  // day instead of reporting thousands of them.
  for (double d = desde; d < hasta; ++d) {
    const CalendarDate f = DecodeDate(d);
    ASSERT_TRUE(ValidDate(f.Anyo, f.Mes, f.Dia)) << d;
    ASSERT_EQ(EncodeDate(f.Anyo, f.Mes, f.Dia), d);
  }
}

TEST(DesktopDate, ValidDates) {
  EXPECT_TRUE(ValidDate(2024, 2, 29));
  EXPECT_TRUE(ValidDate(2000, 2, 29));
  EXPECT_FALSE(ValidDate(1900, 2, 29));
  EXPECT_FALSE(ValidDate(2023, 2, 29));
  EXPECT_FALSE(ValidDate(2023, 4, 31));
  EXPECT_FALSE(ValidDate(2023, 13, 1));
  // Year 0 is out of range, so the lowest valid year is 1, matching the -693593 case above.
  EXPECT_FALSE(ValidDate(0, 1, 1));
  EXPECT_FALSE(ValidDate(2023, 1, 0));
}

TEST(DesktopDate, TimeOfDayIsTheFraction) {
  const double mediodia = CombineDateTime(EncodeDate(2026, 12, 12), EncodeTime(12, 0, 0, 0));
  EXPECT_DOUBLE_EQ(mediodia, 46368.5);
  const TimeOfDay h = DecodeTime(CombineDateTime(46368, EncodeTime(23, 59, 58, 999)));
  EXPECT_EQ(h.Hora, 23);
  EXPECT_EQ(h.Minuto, 59);
  EXPECT_EQ(h.Segundo, 58);
  EXPECT_EQ(h.Milisegundo, 999);

  // Before day 0 the time counts away from zero: -1.25 is 29 December 1899 at 06:00.
  const double antes = CombineDateTime(-1, EncodeTime(6, 0, 0, 0));
  EXPECT_DOUBLE_EQ(antes, -1.25);
  EXPECT_EQ(DecodeDate(antes).Dia, 29);
  EXPECT_EQ(DecodeTime(antes).Hora, 6);
}

TEST(DesktopDate, TodayIsTheLocalCalendarDay) {
  const std::time_t ahora = std::time(nullptr);
  std::tm local{};
  localtime_r(&ahora, &local);
  const double esperado = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  // Allow for midnight passing between the two readings.
  EXPECT_LE(std::fabs(Hoy() - esperado), 1);
  // Ahora's whole part must be today's day number, allowing one day for midnight passing.
  EXPECT_LE(std::fabs(std::trunc(Ahora()) - Hoy()), 1);
}

}  // namespace
}  // namespace vm
