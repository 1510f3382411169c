// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "form/control.h"
#include "layout/layout.h"
#include "team/team_window.h"

namespace {

// Checks the look of the team window's controls in the layout table, and in the model which of
// them are read-only. The tests find table rows by control name and compare places in the table to
// tell what lies beneath what. The model is built but not loaded, so the read-only settings are
// those it has from construction.
struct TeamLayout : ::testing::Test {
  team::TeamWindow model{form::Environment{}};
  const layout::WindowLayout* layout = layout::layoutFor("team");

  form::Kind kindOf(std::string_view name) const { return model.window().control(name).kind; }
  const layout::ControlLayout& row(std::string_view name) const {
    for (const layout::ControlLayout& r : layout->controls)
      if (r.name == name) return r;
    // A missing name ends the test with the control named, as there is no row to return a
    // reference to.
    throw std::out_of_range(std::string(name) + " has no layout row");
  }
  std::size_t stackIndex(std::string_view name) const {
    // row returns a reference into the table itself, so the distance from its first element is the
    // index. A lower index lies beneath a higher one.
    return &row(name) - layout->controls.data();
  }
};

TEST_F(TeamLayout, LineBoxIsRightAlignedOnItsRedBackdrop) {
  EXPECT_TRUE(row("Text2").alignRight);
  const layout::ControlLayout& backdrop = row("Shape1");
  // Stops the test before the fill is read when there is none.
  ASSERT_TRUE(backdrop.fill.has_value());
  EXPECT_EQ(backdrop.fill->red, 255);
  EXPECT_EQ(backdrop.fill->green, 0);
  EXPECT_EQ(backdrop.borderColour.red, 0);
  EXPECT_EQ(backdrop.borderWidth, 1);
  EXPECT_LT(stackIndex("Shape1"), stackIndex("Text2"));
  for (std::string_view frame :
       {"Shape3", "Shape4", "Shape5", "Shape6", "Shape7", "Shape8", "Shape9"}) {
    EXPECT_FALSE(row(frame).fill.has_value()) << frame;
    EXPECT_EQ(row(frame).borderWidth, 2) << frame;
    EXPECT_EQ(row(frame).borderColour.red, 255) << frame;
  }
}

TEST_F(TeamLayout, HoverStripsAreBorderlessBlackAndLocked) {
  for (std::string_view strip : {"Text6", "Text7"}) {
    EXPECT_FALSE(row(strip).border) << strip;
    EXPECT_EQ(row(strip).font, layout::Font::Window) << strip;
    ASSERT_TRUE(row(strip).background.has_value());
    EXPECT_EQ(row(strip).background->red, 0);
    EXPECT_TRUE(model.window().control(strip).readOnly) << strip;
  }
  for (std::string_view fixed : {"Text4", "Text5"})
    EXPECT_TRUE(model.window().control(fixed).readOnly);
  // The checks above show that these four are read-only; this loop shows that no other control is.
  for (const form::Control& c : model.window().controls())
    if (c.readOnly) {
      EXPECT_TRUE(c.name == "Text4" || c.name == "Text5" || c.name == "Text6" || c.name == "Text7")
          << c.name;
    }
}

}  // namespace
