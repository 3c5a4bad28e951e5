#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

namespace vm {
namespace {

TEST(NumberText, LeerEntero) {
  using R = std::optional<std::int32_t>;
  const std::pair<const char*, R> casos[] = {
      {"0", 0},
      {"42", 42},
      {"-7", -7},
      {"+7", 7},
      {"  12", 12},
      {"$FF", 255},
      {"0x1f", 31},
      {"0X10", 16},
      {"x10", 16},
      {"-$10", -16},
      {"$FFFFFFFF", -1},
      {"$7FFFFFFF", 2147483647},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"$100000000", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"12a", std::nullopt},
      {"1 2", std::nullopt},
      {"1.5", std::nullopt},
      {"0x", std::nullopt},
      {"$G", std::nullopt}};
  for (const auto& [texto, esperado] : casos) EXPECT_EQ(LeerEntero(texto), esperado) << texto;
}

TEST(NumberText, LeerRealWithAChosenSeparator) {
  using R = std::optional<double>;
  struct Caso {
    const char* texto;
    char separador;
    R esperado;
  };
  const Caso casos[] = {
      {"0,25", ',', 0.25},        {"0.25", '.', 0.25},        {"0.5", ',', std::nullopt},
      {"1,5", '.', std::nullopt}, {"-2,75", ',', -2.75},      {"3", ',', 3.0},
      {",5", ',', 0.5},           {"5,", ',', 5.0},           {" 1,5 ", ',', 1.5},
      {"1E3", ',', 1000.0},       {"2,5e-1", ',', 0.25},      {"1E", ',', std::nullopt},
      {"", ',', std::nullopt},    {",", ',', std::nullopt},   {"1,000,5", ',', std::nullopt},
      {"abc", ',', std::nullopt}, {"nan", '.', std::nullopt}, {"1e999", '.', std::nullopt}};
  for (const auto& c : casos) EXPECT_EQ(LeerReal(c.texto, c.separador), c.esperado) << c.texto;
}

TEST(NumberText, EscribirRealInTheStoredForm) {
  struct Caso {
    double valor;
    char separador;
    const char* texto;
  };
  const Caso casos[] = {
      {0.25, ',', "0,25"},     {0.5, '.', "0.5"}, {2, ',', "2"},
      {-1.125, ',', "-1,125"}, {0.1, ',', "0,1"}, {1e-5, ',', "1E-5"},
      {1.5e20, ',', "1,5E20"}, {0, ',', "0"},     {123456789012345.0, '.', "123456789012345"}};
  for (const auto& c : casos) {
    EXPECT_EQ(WriteReal(c.valor, c.separador), c.texto);
    EXPECT_EQ(LeerReal(WriteReal(c.valor, c.separador), c.separador), c.valor) << c.texto;
  }
}

}  // namespace
}  // namespace vm
