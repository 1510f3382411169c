// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include <gtest/gtest.h>

#include <string>

#include "form/user_actions.h"
#include "inspection/model_state.h"
#include "line/contact.h"
#include "line/trigger_pickers.h"
#include "trigger/parameter_tables.h"
#include "trigger/trigger_window.h"

namespace {

using trigger::TriggerWindow;

// The screen is narrower than the window on purpose: (9600 - 10065) / 2 = -232.5, so centring must
// give a negative left and not stop at 0. Down, (7200 - 6375) / 2 = 412.5.
TEST(TriggerWindow, StandsAtItsDesignPlaceUntilTheLoadCentresIt) {
  TriggerWindow model(form::Environment{.screenWidth = 9600, .screenHeight = 7200});
  EXPECT_EQ(model.window().caption(), "Ver 1.2 of Selundra " + std::string(line::kContactAddress) +
                                          " Please write if you find any bugs !");
  EXPECT_EQ(model.window().outerSize().width, 10065);
  // The design's 6015 twips and the check strip below.
  EXPECT_EQ(model.window().outerSize().height, 6375);
  EXPECT_EQ(model.window().left(), 1200);
  EXPECT_EQ(model.window().top(), 1800);
  model.load();
  EXPECT_EQ(model.window().left(), -232.5);
  EXPECT_EQ(model.window().top(), 412.5);
}

TEST(TriggerWindow, ExposesItsTwentyCellsAndPendingParamOnly) {
  TriggerWindow model(form::Environment{});
  model.load();
  ASSERT_EQ(model.cellCount(), 20);
  EXPECT_EQ(model.cell(1), "");
  EXPECT_EQ(model.cell(20), ",-1");
  EXPECT_EQ(inspection::variable(model, "PendingParam"), (std::vector<long>{0, 0, 0}));
  EXPECT_FALSE(inspection::variable(model, "EntryState").has_value());
  // Names are matched with their case, so the lower-case spelling finds nothing.
  EXPECT_FALSE(inspection::variable(model, "pendingparam").has_value());
}

TEST(TriggerWindow, EveryHandlerBelongsToADeclaredControl) {
  TriggerWindow model(form::Environment{});
  // Checks the table in both directions: the control exists in the window, and the model finds a
  // handler for that same control and event.
  for (const auto& row : trigger::TriggerWindow::handlerTable()) {
    EXPECT_TRUE(model.window().has(row.control)) << row.control;
    EXPECT_TRUE(model.hasHandler(row.control, row.event)) << row.control;
  }
  EXPECT_FALSE(model.hasHandler("Text2", form::Event::Click));
  EXPECT_FALSE(model.hasHandler("Command1", form::Event::MouseMove));
  // An event without a handler is reported by a false result, not by an exception.
  EXPECT_FALSE(model.handle("Text2", form::Event::Click));
}

// Each table row must name a picker the window has, and an event no third parameter, since the
// event slots have only two parameter cells.
TEST(TriggerParameterTables, NameRealPickersWithinTheirSlots) {
  TriggerWindow model(form::Environment{});
  auto check = [&](const trigger::ParameterEntry& entry, bool event, std::size_t row) {
    // Parameter 0 marks an entry that takes no parameter. It must then name no picker either, and
    // there is nothing further to look up.
    if (entry.parameter == 0) {
      EXPECT_EQ(entry.kind, trigger::kNoPicker) << row;
      return;
    }
    EXPECT_LE(entry.parameter, event ? 2 : 3) << row;
    const std::string_view picker = trigger::pickerFor(entry.parameter, entry.kind);
    // An ASSERT inside the lambda leaves only the lambda, so the remaining rows are still checked.
    ASSERT_FALSE(picker.empty()) << row;
    EXPECT_TRUE(model.window().has(picker)) << row;
  };
  for (std::size_t i = 0; i < trigger::kEventParameters.size(); ++i)
    check(trigger::kEventParameters[i], true, i);
  for (std::size_t i = 0; i < trigger::kActionParameters.size(); ++i)
    check(trigger::kActionParameters[i], false, i);
  // An index of -1 has no row, yet it must yield an entry without a parameter and not read ahead
  // of the table.
  EXPECT_EQ(trigger::parameterEntry(true, -1).parameter, 0);
  EXPECT_EQ(trigger::parameterEntry(false, 37).parameter, 0);
}

// Parameters lie directly behind their slot's number cell: slot 3 has its number in 13, so
// parameter 3 is 13 + 3 = 16. The result 0 means no such cell. For slot 1, parameter 3 would land
// on 10, the number cell of slot 2, so it must give 0; slots 0 and 5 and parameters 0 and 4 do the
// same.
TEST(TriggerTargetCells, FollowEachSlotsNumberCellAndStopAtItsLastParameter) {
  struct Case {
    int slot, parameter, cell;
  };
  for (const Case& c : {Case{1, 1, 8}, Case{1, 2, 9}, Case{1, 3, 0}, Case{2, 1, 11}, Case{2, 2, 12},
                        Case{2, 3, 0}, Case{3, 1, 14}, Case{3, 3, 16}, Case{4, 1, 18},
                        Case{4, 3, 20}, Case{0, 1, 0}, Case{5, 1, 0}, Case{3, 0, 0}, Case{4, 4, 0}})
    EXPECT_EQ(trigger::targetCell(c.slot, c.parameter), c.cell)
        << "slot " << c.slot << " parameter " << c.parameter;
}

}  // namespace
