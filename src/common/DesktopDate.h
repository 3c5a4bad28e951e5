// The desktop date type the game's files store: days since 30 December 1899, the fraction being
// the time of day. Stage files keep whole day numbers.
#pragma once

#include <cstdint>

namespace vm {

using TDateTime = double;

struct CalendarDate {
  int Anyo = 1899;
  int Mes = 12;
  int Dia = 30;
};

struct TimeOfDay {
  int Hora = 0;
  int Minuto = 0;
  int Segundo = 0;
  int Milisegundo = 0;
};

// False for a day that does not exist (31 April, 29 February 2023, year 0).
bool ValidDate(int anyo, int mes, int dia);

// Day number of a calendar date (1 January 1900 is 2). The date must be valid.
TDateTime EncodeDate(int anyo, int mes, int dia);
// Fraction of a day of a time of day.
TDateTime EncodeTime(int hora, int minuto, int segundo, int milisegundo);

// A day number and a time of day in one value (before day 0 the time counts away from zero).
TDateTime CombineDateTime(TDateTime fecha, TDateTime hora);

// Calendar date of the day a value falls on.
CalendarDate DecodeDate(TDateTime valor);
// Time of day of a value, to the nearest millisecond.
TimeOfDay DecodeTime(TDateTime valor);

// Local date and time now, and today's whole day number.
TDateTime Ahora();
std::int32_t Hoy();

}  // namespace vm
