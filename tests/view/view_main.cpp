/*
 * Runs every view test on Qt's offscreen platform, set before QApplication exists, with the
 * classic look applied first.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "app/qt/view.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  app::qt::UseClassicLook();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
