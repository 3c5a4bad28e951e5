// The window tests drive real widgets, which need the widget application object.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/Headless.h"

int main(int argc, char** argv) {
  vm::PrepareWithoutWindow();  // headless everywhere, also when CTest lists the tests
  QApplication aplicacion(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
