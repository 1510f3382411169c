// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "form/user_actions.h"
#include "inspection/model_state.h"
#include "team/team_window.h"

namespace {

std::string joined(const team::TeamWindow& model, int last) {
  std::string line;
  for (int i = 1; i <= last; ++i) line += model.cell(i);
  return line;
}

// Whatever a user does, in any order, no handler writes outside the hundred cells (the record
// throws if one does), and every line shown is the run of cells up to LastCell.
TEST(TeamRobustness, RandomUserActionsStayWithinTheRecord) {
  const std::vector<std::string> typed = {"", "5", " 7 ", ",0", ":", std::string(40000, 'x'), "E1"};
  // Clicks on the class buttons and the count box weigh more, so that runs reach a full record.
  const std::vector<std::string> favoured = {"Command4", "Text8",    "Command3", "Command7",
                                             "Command5", "Command6", "Command10"};
  std::mt19937 random(20240612);
  for (int run = 0; run < 40; ++run) {
    team::TeamWindow model(form::Environment{});
    model.load();
    const auto& controls = model.window().controls();
    for (int step = 0; step < 1500; ++step) {
      const std::string name = random() % 2 == 0 ? favoured[random() % favoured.size()]
                                                 : controls[random() % controls.size()].name;
      bool acted = false;
      ASSERT_NO_THROW({
        switch (random() % 5) {
          case 0:
          case 1:
            acted = form::click(model, name) == form::ActionError::None;
            break;
          case 2:
            form::move(model, name);
            break;
          case 3:
            form::type(model, name, typed[random() % typed.size()]);
            break;
          default:
            form::choose(model, name, static_cast<int>(random() % 30));
        }
      }) << name;
      if (acted && model.window().focus() == "Text2") {
        const int last = static_cast<int>(inspection::variable(model, "LastCell")->front());
        ASSERT_GE(last, 12) << "after " << name;
        ASSERT_LE(last, 100) << "after " << name;
        ASSERT_EQ(model.window().text("Text2"), joined(model, last)) << "after " << name;
      }
    }
  }
}

// The handlers themselves, reached past the toolkit (hidden buttons included), in any order.
TEST(TeamRobustness, EveryHandlerInAnyStateStaysWithinTheRecord) {
  const std::vector<std::pair<std::string, form::Event>> handlers = {
      {"Command1", form::Event::Click},  {"Add1", form::Event::Click},
      {"Command2", form::Event::Click},  {"Option1", form::Event::Click},
      {"Option4", form::Event::Click},   {"Command14", form::Event::Click},
      {"Command4", form::Event::Click},  {"Command5", form::Event::Click},
      {"Command6", form::Event::Click},  {"Command10", form::Event::Click},
      {"Text8", form::Event::MouseMove}, {"Command3", form::Event::Click},
      {"Command7", form::Event::Click},  {"Command8", form::Event::Click},
      {"Command9", form::Event::Click},  {"Text3", form::Event::MouseMove},
      {"Command13", form::Event::Click}, {"Text12", form::Event::MouseMove},
      {"Text6", form::Event::MouseMove}, {"Text7", form::Event::MouseMove},
  };
  std::mt19937 random(7);
  for (int run = 0; run < 40; ++run) {
    team::TeamWindow model(form::Environment{});
    model.load();
    for (int step = 0; step < 5000; ++step) {
      // Clear team rarely, so that runs fill the record.
      const auto& [control, event] = handlers[random() % handlers.size()];
      if (control == "Command2" && random() % 200 != 0) continue;
      ASSERT_NO_THROW(model.handle(control, event)) << control;
    }
  }
}

}  // namespace
