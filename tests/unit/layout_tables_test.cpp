// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Each window's layout table against its model: the same controls, a tab order of every
// focusable control, frames beneath the rest, every control within the window; and accessible
// names that name only controls that exist, each by a caption that the window shows.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>

#include "app/program.h"
#include "layout/accessible_names.h"
#include "layout/layout.h"
#include "trigger/pickers.h"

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
  for (const layout::AccessibleName& entry : layout::accessibleNamesFor(app::name(GetParam()))) {
    EXPECT_TRUE(model.has(entry.control)) << entry.control;
    EXPECT_NE(entry.labelledBy.empty(), entry.name.empty()) << entry.control;
    if (entry.labelledBy.empty()) continue;
    ASSERT_TRUE(model.has(entry.labelledBy)) << entry.labelledBy;
    EXPECT_FALSE(model.text(entry.labelledBy).empty()) << entry.labelledBy;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutTable,
                         ::testing::Values(WindowId::Launcher, WindowId::Trigger, WindowId::Team),
                         [](const auto& info) { return std::string(app::name(info.param)); });

// The trigger window's pickers share one place and are shown with the label of their
// parameter, so that label names them.
TEST(TriggerPickerNames, EachPickerIsNamedByTheLabelOfItsParameter) {
  std::map<std::string_view, std::string_view> labelledBy;
  for (const layout::AccessibleName& entry : layout::accessibleNamesFor("trigger"))
    labelledBy[entry.control] = entry.labelledBy;
  for (int parameter = 1; parameter <= trigger::kParameterCount; ++parameter)
    for (int kind = 1; kind <= trigger::kPickerKinds; ++kind) {
      const std::string_view picker = trigger::pickerFor(parameter, kind);
      EXPECT_EQ(labelledBy[picker],
                trigger::kParameterLabels[static_cast<std::size_t>(parameter - 1)])
          << picker;
    }
}

}  // namespace
