// The actors' tests load pictures, which needs the Qt application object for its image plugins.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/Headless.h"

int main(int argc, char** argv) {
  vm::PrepareWithoutWindow();  // headless everywhere, also when CTest lists the tests
  QGuiApplication aplicacion(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
