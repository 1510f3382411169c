// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Each window's layout table against its model: the same controls, a tab order of every
// focusable control, frames beneath the rest, every control within the window; and accessible
// names that name only controls that exist, by a caption that the window shows or by words that
// say what the control acts on.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "app/program.h"
#include "layout/accessible_names.h"
#include "layout/layout.h"
#include "line/trigger_pickers.h"

namespace app {
// Test names and failures show the window by its name.
void PrintTo(WindowId id, std::ostream* out) {
  *out << name(id);
}
}  // namespace app

namespace {

using app::WindowId;

class LayoutTable : public ::testing::TestWithParam<WindowId> {
 protected:
  static app::Program& opened(app::Program& program) {
    program.start();
    program.show(GetParam());
    return program;
  }
  app::Program program{form::Environment{}};
  const form::Window& model = opened(program).model(GetParam())->window();
  const layout::WindowLayout* layout = layout::layoutFor(app::name(GetParam()));

  form::Kind kindOf(std::string_view name) const { return model.control(name).kind; }
};

TEST_P(LayoutTable, ModelAndLayoutNameTheSameControls) {
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->id, app::name(GetParam()));
  std::multiset<std::string> placed;
  for (const layout::ControlLayout& row : layout->controls) placed.emplace(row.name);
  std::multiset<std::string> declared;
  for (const form::Control& c : model.controls()) declared.insert(c.name);
  EXPECT_EQ(placed, declared);
  for (std::string_view name : layout->tabOrder) EXPECT_TRUE(model.has(name)) << name;
}

TEST_P(LayoutTable, TabOrderHoldsEveryFocusableControlOnceStartingWithTheFirstFocus) {
  ASSERT_NE(layout, nullptr);
  std::set<std::string> seen;
  for (std::string_view name : layout->tabOrder) {
    ASSERT_TRUE(model.has(name)) << name;
    EXPECT_TRUE(form::takesFocus(kindOf(name))) << name;
    EXPECT_TRUE(seen.emplace(name).second) << name << " twice";
  }
  for (const form::Control& c : model.controls()) {
    if (form::takesFocus(c.kind)) {
      EXPECT_TRUE(seen.contains(c.name)) << c.name;
    }
  }
  // The Load gives the focus to the first control of the tab order.
  ASSERT_FALSE(layout->tabOrder.empty());
  EXPECT_EQ(layout->tabOrder.front(), model.focus());
}

TEST_P(LayoutTable, FramesLieBeneathPicturesAndLabelsBeneathTheRest) {
  ASSERT_NE(layout, nullptr);
  auto rank = [&](std::string_view name) {
    const form::Kind kind = kindOf(name);
    if (kind == form::Kind::Shape) return 0;
    if (kind == form::Kind::Image || kind == form::Kind::Label) return 1;
    return 2;
  };
  for (std::size_t i = 1; i < layout->controls.size(); ++i)
    EXPECT_LE(rank(layout->controls[i - 1].name), rank(layout->controls[i].name))
        << layout->controls[i].name << " lies beneath " << layout->controls[i - 1].name;
}

TEST_P(LayoutTable, ControlsLieWithinTheWindow) {
  ASSERT_NE(layout, nullptr);
  const form::Size outer = model.outerSize();
  for (const layout::ControlLayout& row : layout->controls) {
    EXPECT_GE(row.left, 0) << row.name;
    EXPECT_GE(row.top, 0) << row.name;
    EXPECT_GT(row.width, 0) << row.name;
    EXPECT_GT(row.height, 0) << row.name;
    EXPECT_LE(row.left + row.width, outer.width) << row.name;
    EXPECT_LE(row.top + row.height, outer.height) << row.name;
  }
}

TEST_P(LayoutTable, AccessibleNamesNameDeclaredControlsByShownCaptions) {
  std::set<std::string_view> listed;
  for (const layout::AccessibleName& entry : layout::accessibleNamesFor(app::name(GetParam()))) {
    EXPECT_TRUE(model.has(entry.control)) << entry.control;
    EXPECT_TRUE(listed.insert(entry.control).second) << entry.control << " twice";
    // A row does one thing: names the control by a caption or by its own words, describes it,
    // or keeps it out of the tree.
    const int ways = static_cast<int>(!entry.labelledBy.empty()) +
                     static_cast<int>(!entry.name.empty()) + static_cast<int>(entry.decoration);
    EXPECT_LE(ways, 1) << entry.control;
    EXPECT_TRUE(ways == 1 || !entry.description.empty()) << entry.control << " says nothing";
    EXPECT_TRUE(entry.detail.empty() || !entry.labelledBy.empty()) << entry.control;
    EXPECT_FALSE(entry.decoration && !entry.description.empty()) << entry.control;
    if (entry.labelledBy.empty()) continue;
    ASSERT_TRUE(model.has(entry.labelledBy)) << entry.labelledBy;
    EXPECT_FALSE(layout::nameFromCaption(model.text(entry.labelledBy)).empty()) << entry.labelledBy;
  }
  EXPECT_FALSE(layout::windowDescription(app::name(GetParam())).empty());
}

TEST(AccessibleNames, CaptionsLoseTheirTrailingColon) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"1. Triggered By :", "1. Triggered By"},
      {"Trigger Name:", "Trigger Name"},
      {"How many units !", "How many units !"},
      {"Paremeter 2", "Paremeter 2"},
      {" : ", ""},
  };
  for (const auto& [caption, name] : cases) EXPECT_EQ(layout::nameFromCaption(caption), name);
}

// Buttons whose caption says only "Insert" or "Add" are named by what they act on, and no two
// controls of a window that assistive technology sees share a name.
TEST(AccessibleNames, InsertAndAddSayWhatTheyActOn) {
  const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
      {"trigger", "Command3", "Insert event 1"},    {"trigger", "Command4", "Insert event 2"},
      {"trigger", "Command6", "Insert action 1"},   {"trigger", "Command5", "Insert action 2"},
      {"trigger", "Command7", "Add the parameter"}, {"team", "Command14", "Add the flags"},
      {"team", "Command7", "Add the mission"},      {"trigger", "Text4", "Parameter 2 value"},
  };
  for (const auto& [window, control, name] : cases) {
    const layout::AccessibleName* entry = layout::accessibleNameOf(window, control);
    ASSERT_NE(entry, nullptr) << control;
    EXPECT_EQ(entry->name, name) << control;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutTable,
                         ::testing::Values(WindowId::Launcher, WindowId::Trigger, WindowId::Team),
                         [](const auto& test) { return std::string(app::name(test.param)); });

// The trigger window's pickers share one place and are shown with the label of their
// parameter, so that label names them, with what each picks: no two share a name.
TEST(TriggerPickerNames, EachPickerIsNamedByTheLabelOfItsParameterAndItsKind) {
  std::set<std::pair<std::string_view, std::string_view>> names;
  for (int parameter = 1; parameter <= trigger::kParameterCount; ++parameter)
    for (int kind = 1; kind <= trigger::kPickerKinds; ++kind) {
      const std::string_view picker = trigger::pickerFor(parameter, kind);
      const layout::AccessibleName* entry = layout::accessibleNameOf("trigger", picker);
      ASSERT_NE(entry, nullptr) << picker;
      if (kind == trigger::kTyped) {
        EXPECT_EQ(entry->name, "Parameter " + std::to_string(parameter) + " value") << picker;
        continue;
      }
      EXPECT_EQ(entry->labelledBy, trigger::labelFor(parameter)) << picker;
      EXPECT_FALSE(entry->detail.empty()) << picker;
      EXPECT_TRUE(names.emplace(entry->labelledBy, entry->detail).second) << picker;
    }
}

}  // namespace
