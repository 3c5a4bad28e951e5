// Widgets need an application object before the first one is made, so this program brings its
// own main instead of the GoogleTest one.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // Headless unless told otherwise: the build lists the tests by running this program without
  // the test environment, where there may be no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
