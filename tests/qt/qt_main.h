#pragma once
// A main() for Qt-linked GoogleTest programs: one QApplication on the platform the test
// environment names (offscreen in CTest).

#include <gtest/gtest.h>

#include <QApplication>

#define RA_QT_TEST_MAIN()                             \
  int main(int argc, char** argv) {                   \
    QApplication application(argc, argv);             \
    ::testing::InitGoogleTest(&argc, argv);           \
    return RUN_ALL_TESTS();                           \
  }
