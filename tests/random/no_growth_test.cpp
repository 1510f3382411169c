// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Opening and closing an editor again and again leaves nothing behind: LeakSanitizer checks
// the sanitizer build at exit, and elsewhere the resident memory stays where it was after the
// first hundred rounds.

#include <gtest/gtest.h>

#include <iostream>

#include "app/program.h"
#include "form/user_actions.h"
#include "resident_memory.h"

namespace app {

// Names the window in test reports.
inline void PrintTo(WindowId id, std::ostream* out) {
  *out << name(id);
}

}  // namespace app

namespace {

using app::WindowId;

constexpr int kRounds = 1000;
constexpr int kWarmUp = 100;
// Far less than a thousand windows would leave behind, far more than the allocator's slack.
constexpr std::size_t kSlack = 2u << 20;

class OpenAndClose : public ::testing::TestWithParam<WindowId> {};

TEST_P(OpenAndClose, LeavesTheResidentMemoryFlat) {
  app::Program program{form::Environment{}};
  program.start();
  std::size_t settled = 0;
  for (int round = 0; round < kRounds; ++round) {
    if (round == kWarmUp) settled = random_use::residentBytes();
    form::click(*program.model(WindowId::Launcher),
                GetParam() == WindowId::Trigger ? "Command1" : "Command2");
    ASSERT_TRUE(program.isOpen(GetParam()));
    // A little use, so that a window dies with state of its own.
    form::click(*program.model(GetParam()), "Command2");
    program.close(GetParam());
  }
  std::cout << "resident memory after " << kWarmUp << " rounds " << (settled >> 10)
            << " KiB, after " << kRounds << " rounds " << (random_use::residentBytes() >> 10)
            << " KiB" << std::endl;
  if (random_use::kResidentMemoryMeaningful) {
    EXPECT_LE(random_use::residentBytes(), settled + kSlack);
  }
}

INSTANTIATE_TEST_SUITE_P(Editors, OpenAndClose,
                         ::testing::Values(WindowId::Trigger, WindowId::Team),
                         [](const ::testing::TestParamInfo<WindowId>& test) {
                           return std::string(app::name(test.param));
                         });

}  // namespace
