// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A main() for Qt-linked GoogleTest programs: one QApplication on the platform the test
// environment names (offscreen in CTest). Listing the tests, as the build does to register
// them, needs no display and so makes no application.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>
#include <memory>

#define RA_QT_TEST_MAIN()                                                   \
  int main(int argc, char** argv) {                                         \
    bool listing = false;                                                   \
    for (int i = 1; i < argc; ++i)                                          \
      if (std::strcmp(argv[i], "--gtest_list_tests") == 0) listing = true;  \
    std::unique_ptr<QApplication> application;                              \
    if (!listing) application = std::make_unique<QApplication>(argc, argv); \
    ::testing::InitGoogleTest(&argc, argv);                                 \
    return RUN_ALL_TESTS();                                                 \
  }
