// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "form/user_actions.h"
#include "trigger/trigger_window.h"

namespace {

// Whatever a user does, in any order, no handler writes outside the twenty cells (the record
// throws if one does) and every line shown is the concatenation of the cells.
TEST(TriggerRobustness, RandomUserActionsStayWithinTheRecord) {
  const std::vector<std::string> typed = {"", " 7", "1,2", "-1", std::string(40000, '9'), "\"x\""};
  std::mt19937 random(20240611);
  for (int run = 0; run < 40; ++run) {
    trigger::TriggerWindow model(form::Environment{});
    model.load();
    const auto& controls = model.window().controls();
    for (int step = 0; step < 400; ++step) {
      const form::Control& c = controls[random() % controls.size()];
      const std::string name = c.name;
      bool clicked = false;
      ASSERT_NO_THROW({
        switch (random() % 4) {
          case 0:
            clicked = form::click(model, name) == form::ActionError::None;
            break;
          case 1:
            form::move(model, name);
            break;
          case 2:
            form::type(model, name, typed[random() % typed.size()]);
            break;
          default:
            form::choose(model, name, static_cast<int>(random() % 50));
        }
      }) << name;
      // Every button but the parameter buttons ends by showing the line in the focused line box.
      if (clicked && c.kind == form::Kind::Button && model.window().focus() == "Text2") {
        std::string line;
        for (int i = 1; i <= model.cellCount(); ++i) line += model.cell(i);
        ASSERT_EQ(model.window().text("Text2"), line) << "after " << name;
      }
    }
  }
}

}  // namespace
