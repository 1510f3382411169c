// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Random use of each editor on the plain models: a long run per editor (the one that shows
// nothing grows, under LeakSanitizer) and shorter runs from other seeds, which ctest runs side
// by side.

#include <gtest/gtest.h>

#include <iostream>

#include "random_run.h"

namespace random_use {

void PrintTo(const RunPlan& plan, std::ostream* out) {
  *out << app::name(plan.editor) << ", seed " << plan.seed << ", " << plan.actions << " actions";
}

}  // namespace random_use

namespace {

using app::WindowId;
using random_use::RunPlan;

class ModelRandomUse : public ::testing::TestWithParam<RunPlan> {};

TEST_P(ModelRandomUse, EveryActionLeavesASoundLine) {
  const random_use::RunResult result =
      random_use::runRandomUse(GetParam(), random_use::modelSession);
  std::cout << random_use::describe(result.reach) << std::endl;
  if (!result.failure.empty()) ADD_FAILURE() << result.failure;
  // The long team run holds users who fill the record with classes and missions by turns and
  // press on past its end.
  if (GetParam().editor == WindowId::Team && GetParam().actions >= 100'000) {
    EXPECT_GE(result.reach.mixedFull, 20);
    EXPECT_GT(result.reach.classRefusals, 0);
    EXPECT_GT(result.reach.insertsPastTheEnd, 0);
    EXPECT_GT(result.reach.reopens, 5);
  }
}

std::vector<RunPlan> plans() {
  std::vector<RunPlan> all;
  for (WindowId editor : {WindowId::Trigger, WindowId::Team}) {
    all.push_back({editor, 1, 100'000});
    for (std::uint64_t seed = 2; seed <= 9; ++seed) all.push_back({editor, seed, 25'000});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(Seeds, ModelRandomUse, ::testing::ValuesIn(plans()),
                         [](const ::testing::TestParamInfo<RunPlan>& test) {
                           return std::string(app::name(test.param.editor)) + "_seed" +
                                  std::to_string(test.param.seed);
                         });

}  // namespace
