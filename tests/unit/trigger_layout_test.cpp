#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "form/control.h"
#include "trigger/trigger_window.h"
#include "ui/layout.h"

namespace {

struct TriggerLayout : ::testing::Test {
  trigger::TriggerWindow model{form::Environment{}};
  const ui::WindowLayout* layout = ui::layoutFor("trigger");

  form::Kind kindOf(std::string_view name) const { return model.window().control(name).kind; }
  std::size_t stackIndex(std::string_view name) const {
    for (std::size_t i = 0; i < layout->controls.size(); ++i)
      if (layout->controls[i].name == name) return i;
    ADD_FAILURE() << name << " has no layout row";
    return 0;
  }
};

TEST_F(TriggerLayout, PlacesExactlyTheControlsTheModelDeclares) {
  ASSERT_NE(layout, nullptr);
  std::multiset<std::string> placed;
  for (const ui::ControlLayout& row : layout->controls) placed.emplace(row.name);
  std::multiset<std::string> declared;
  for (const form::Control& c : model.window().controls()) declared.insert(c.name);
  EXPECT_EQ(placed, declared);
}

TEST_F(TriggerLayout, TabOrderHoldsEveryFocusableControlOnceStartingWithTheHouseBox) {
  std::set<std::string> seen;
  for (std::string_view name : layout->tabOrder) {
    ASSERT_TRUE(model.window().has(name)) << name;
    EXPECT_TRUE(form::takesFocus(kindOf(name))) << name;
    EXPECT_TRUE(seen.emplace(name).second) << name << " twice";
  }
  for (const form::Control& c : model.window().controls()) {
    if (form::takesFocus(c.kind)) {
      EXPECT_TRUE(seen.contains(c.name)) << c.name;
    }
  }
  ASSERT_FALSE(layout->tabOrder.empty());
  EXPECT_EQ(layout->tabOrder.front(), "Combo1");
}

TEST_F(TriggerLayout, FramesLieBeneathPicturesAndLabelsBeneathTheRest) {
  auto rank = [&](form::Kind kind) {
    if (kind == form::Kind::Shape) return 0;
    if (kind == form::Kind::Image || kind == form::Kind::Label) return 1;
    return 2;
  };
  for (std::size_t i = 1; i < layout->controls.size(); ++i)
    EXPECT_LE(rank(kindOf(layout->controls[i - 1].name)), rank(kindOf(layout->controls[i].name)))
        << layout->controls[i].name << " lies beneath " << layout->controls[i - 1].name;
}

TEST_F(TriggerLayout, TextBoxesLieOnTopOfThePickersThatShareTheirPlace) {
  std::map<std::pair<int, int>, std::vector<const ui::ControlLayout*>> byPlace;
  for (const ui::ControlLayout& row : layout->controls)
    byPlace[{row.left, row.top}].push_back(&row);
  int shared = 0;
  for (const auto& [place, rows] : byPlace) {
    for (const ui::ControlLayout* box : rows) {
      if (kindOf(box->name) != form::Kind::TextBox) continue;
      for (const ui::ControlLayout* other : rows)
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
  for (const ui::ControlLayout& row : layout->controls) {
    if (kindOf(row.name) != form::Kind::Shape) continue;
    EXPECT_EQ(row.borderColour.red, 255);
    EXPECT_EQ(row.borderColour.green, 0);
    EXPECT_EQ(row.borderColour.blue, 0);
    if (row.name == "Shape2") {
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
  for (const ui::ControlLayout& row : layout->controls) {
    const form::Kind kind = kindOf(row.name);
    if (kind == form::Kind::Shape || kind == form::Kind::Image) continue;
    const bool windowFont = row.name == "Combo1" || row.name == "Text6" || row.name == "Text7";
    EXPECT_EQ(row.font, windowFont ? ui::Font::Window : ui::Font::SmallBold) << row.name;
  }
}

TEST_F(TriggerLayout, ControlsLieWithinTheWindow) {
  const form::Size outer = model.window().outerSize();
  for (const ui::ControlLayout& row : layout->controls) {
    EXPECT_GE(row.left, 0) << row.name;
    EXPECT_GE(row.top, 0) << row.name;
    EXPECT_GT(row.width, 0) << row.name;
    EXPECT_GT(row.height, 0) << row.name;
    EXPECT_LE(row.left + row.width, outer.width) << row.name;
    EXPECT_LE(row.top + row.height, outer.height) << row.name;
  }
}

}  // namespace
