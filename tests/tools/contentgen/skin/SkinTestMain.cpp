// The presentation's tests load pictures through Qt's plugins and register fonts, which needs the
// Qt application object.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/Headless.h"

int main(int argc, char** argv) {
  vm::PrepareWithoutWindow();
  QGuiApplication aplicacion(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
