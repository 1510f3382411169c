// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "form/control.h"
#include "layout/layout.h"
#include "trigger/trigger_window.h"

namespace {

// Joins two sources by control name: the kind comes from the window, the place, font and colours
// from the layout table. A row whose name the window lacks cannot be checked. The model is not
// loaded, since none of these tests needs it.
struct TriggerLayout : ::testing::Test {
  trigger::TriggerWindow model{form::Environment{}};
  const layout::WindowLayout* layout = layout::layoutFor("trigger");

  form::Kind kindOf(std::string_view name) const { return model.window().control(name).kind; }
  // The position in the layout list serves as stacking order, a later row lying above an earlier
  // one. An unknown name fails the test, and the 0 only satisfies the return type.
  std::size_t stackIndex(std::string_view name) const {
    for (std::size_t i = 0; i < layout->controls.size(); ++i)
      if (layout->controls[i].name == name) return i;
    ADD_FAILURE() << name << " has no layout row";
    return 0;
  }
};

TEST_F(TriggerLayout, TextBoxesLieOnTopOfThePickersThatShareTheirPlace) {
  // Groups rows by identical left and top; controls that overlap from different corners are not
  // compared.
  std::map<std::pair<int, int>, std::vector<const layout::ControlLayout*>> byPlace;
  for (const layout::ControlLayout& row : layout->controls)
    byPlace[{row.left, row.top}].push_back(&row);
  // Counts the pairs compared. Without it, the test would pass with nothing checked if no box and
  // picker shared a corner.
  int shared = 0;
  for (const auto& [place, rows] : byPlace) {
    for (const layout::ControlLayout* box : rows) {
      if (kindOf(box->name) != form::Kind::TextBox) continue;
      for (const layout::ControlLayout* other : rows)
        if (kindOf(other->name) == form::Kind::Combo) {
          ++shared;
          EXPECT_GT(stackIndex(box->name), stackIndex(other->name))
              << box->name << " lies beneath " << other->name;
        }
    }
  }
  EXPECT_GT(shared, 0);  // the parameter area does share its place
}

TEST_F(TriggerLayout, FramesAreRedAndOnlyTheLineBoxBackingIsFilled) {
  for (const layout::ControlLayout& row : layout->controls) {
    if (kindOf(row.name) != form::Kind::Shape) continue;
    EXPECT_EQ(row.borderColour.red, 255);
    EXPECT_EQ(row.borderColour.green, 0);
    EXPECT_EQ(row.borderColour.blue, 0);
    if (row.name == "Shape2") {
      // Must be an ASSERT, because the next line dereferences the optional.
      ASSERT_TRUE(row.fill.has_value());
      EXPECT_EQ(row.fill->red, 255);
      EXPECT_EQ(row.borderWidth, 1);
    } else {
      EXPECT_FALSE(row.fill.has_value()) << row.name;
      EXPECT_EQ(row.borderWidth, 2) << row.name;
    }
  }
}

TEST_F(TriggerLayout, OnlyTheHouseBoxAndTheHoverStripsUseTheWindowFont) {
  for (const layout::ControlLayout& row : layout->controls) {
    const form::Kind kind = kindOf(row.name);
    // Shapes and images are left out, so their font value is not constrained.
    if (kind == form::Kind::Shape || kind == form::Kind::Image) continue;
    const bool windowFont = row.name == "Combo1" || row.name == "Text6" || row.name == "Text7";
    EXPECT_EQ(row.font, windowFont ? layout::Font::Window : layout::Font::SmallBold) << row.name;
  }
}

}  // namespace
