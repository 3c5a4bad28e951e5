// The game-flow tests load stages, whose pictures come through Qt's picture plugins, and draw the
// display, whose texts need the font database: both need the application object.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/Headless.h"

int main(int argc, char** argv) {
  vm::PrepareWithoutWindow();
  QGuiApplication aplicacion(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
