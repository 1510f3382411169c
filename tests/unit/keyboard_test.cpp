// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The keyboard's rules of the toolkit: Tab stops, the option group's arrows, Space.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "form/handler_table.h"
#include "form/user_actions.h"

namespace {

using form::ActionError;
using form::Key;
using form::Kind;

constexpr auto kControls = std::to_array<form::ControlSpec>({
    {"Combo1", Kind::Combo, "Combo1"},
    {"Text1", Kind::TextBox, "Text1"},
    {.name = "Strip", .kind = Kind::TextBox, .text = "Strip", .unseen = true},
    {"OptionA", Kind::Option, "A"},
    {"OptionB", Kind::Option, "B"},
    {"OptionC", Kind::Option, "C"},
    {"Command1", Kind::Button, "Go"},
    {"Text3", Kind::TextBox, "Text3", false},
    {"Check1", Kind::Check, "Tick"},
    {"Label1", Kind::Label, "Label1"},
});

// The group's order is the tab order's, not the order of declaration.
constexpr auto kTabOrder = std::to_array<std::string_view>(
    {"Combo1", "Text1", "Strip", "OptionA", "OptionC", "OptionB", "Command1", "Text3", "Check1"});

// Records which handlers ran.
class Keys : public form::WindowModel {
 public:
  Keys()
      : form::WindowModel(
            form::WindowDeclaration{
                .id = "keys", .caption = "Keys", .outer = {1500, 1500}, .controls = kControls},
            {}) {
    window().setFocus("Combo1");
  }
  void load() override {}
  bool hasHandler(std::string_view c, form::Event e) const override {
    return form::findHandler<Keys>(kHandlers, c, e) != nullptr;
  }
  bool handle(std::string_view c, form::Event e) override {
    return form::runHandler<Keys>(*this, kHandlers, c, e);
  }
  // As the editors' handlers do: the line box takes the focus.
  void chose() {
    log.push_back("chose with " + std::string(window().focus()));
    window().setFocus("Text1");
  }
  void pressed() { log.push_back("pressed"); }
  ActionError press(Key key) { return form::press(*this, kTabOrder, key); }

  std::vector<std::string> log;

 private:
  static constexpr std::array<form::HandlerRow<Keys>, 5> kHandlers = {{
      {"OptionA", form::Event::Click, &Keys::chose},
      {"OptionB", form::Event::Click, &Keys::chose},
      {"OptionC", form::Event::Click, &Keys::chose},
      {"Command1", form::Event::Click, &Keys::pressed},
      {"Check1", form::Event::Click, &Keys::pressed},
  }};
};

struct TabCase {
  const char* checked;  // the checked option, or "" for none
  const char* from;
  bool forward;
  const char* to;
};

class TabStops : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabStops, TabLandsOnTheNextStop) {
  const TabCase& c = GetParam();
  Keys m;
  if (*c.checked != '\0') m.window().setValue(c.checked, 1);
  EXPECT_EQ(form::nextTabStop(m.window(), kTabOrder, c.from, c.forward), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, TabStops,
    ::testing::Values(TabCase{"", "Combo1", true, "Text1"},
                      // The unseen box is no stop; with none checked the group's first is.
                      TabCase{"", "Text1", true, "OptionA"},
                      TabCase{"", "Command1", false, "OptionA"},
                      // The checked option is the group's one stop, both ways.
                      TabCase{"OptionB", "Text1", true, "OptionB"},
                      TabCase{"OptionB", "Command1", false, "OptionB"},
                      // Out of the group in one step, both ways.
                      TabCase{"OptionC", "OptionC", true, "Command1"},
                      TabCase{"OptionC", "OptionC", false, "Text1"},
                      // A hidden box is skipped, and Tab goes round the end.
                      TabCase{"", "Command1", true, "Check1"},
                      TabCase{"", "Check1", true, "Combo1"},
                      TabCase{"", "Combo1", false, "Check1"}),
    [](const auto& test) {
      const TabCase& c = test.param;
      return std::string(*c.checked != '\0' ? c.checked : "None") + "_" + c.from +
             (c.forward ? "_Tab" : "_ShiftTab");
    });

TEST(Keyboard, ArrowsMoveCheckAndFocusRoundTheGroupInTheTabOrder) {
  Keys m;
  m.window().setValue("OptionA", 1);
  m.window().setFocus("OptionA");
  const std::vector<std::pair<Key, const char*>> steps = {{Key::Down, "OptionC"},
                                                          {Key::Right, "OptionB"},
                                                          {Key::Down, "OptionA"},
                                                          {Key::Up, "OptionB"},
                                                          {Key::Left, "OptionC"}};
  for (const auto& [key, next] : steps) {
    ASSERT_EQ(m.press(key), ActionError::None);
    EXPECT_EQ(m.window().focus(), next);
    for (std::string_view option : {"OptionA", "OptionB", "OptionC"})
      EXPECT_EQ(m.window().value(option), option == next ? 1 : 0) << next << " " << option;
  }
  // Each handler ran with the focus where the arrow started, as a click would give it; the
  // option then took the focus back from the handler's line box.
  EXPECT_EQ(m.log.size(), steps.size());
}

TEST(Keyboard, AHiddenOptionIsLeftOutOfTheGroup) {
  Keys m;
  m.window().hide("OptionC");
  m.window().setValue("OptionA", 1);
  m.window().setFocus("OptionA");
  m.press(Key::Down);
  EXPECT_EQ(m.window().focus(), "OptionB");
  EXPECT_EQ(form::groupStop(m.window(), kTabOrder), "OptionB");
}

TEST(Keyboard, SpaceOnTheCheckedOptionDoesNothing) {
  Keys m;
  m.window().setValue("OptionB", 1);
  m.window().setFocus("OptionB");
  EXPECT_EQ(m.press(Key::Space), ActionError::None);
  EXPECT_TRUE(m.log.empty());
  EXPECT_EQ(m.window().focus(), "OptionB");
  // On an unchecked one it chooses it, as a click does.
  m.window().setFocus("OptionA");
  m.press(Key::Space);
  EXPECT_EQ(m.window().value("OptionA"), 1);
  EXPECT_EQ(m.window().value("OptionB"), 0);
  EXPECT_EQ(m.log, std::vector<std::string>{"chose with OptionA"});
}

TEST(Keyboard, SpacePressesButtonsAndTicksCheckBoxes) {
  Keys m;
  m.window().setFocus("Command1");
  m.press(Key::Space);
  m.window().setFocus("Check1");
  m.press(Key::Space);
  EXPECT_EQ(m.window().value("Check1"), 1);
  EXPECT_EQ(m.log, (std::vector<std::string>{"pressed", "pressed"}));
}

TEST(Keyboard, KeysThatWouldEditOrTurnAreRefused) {
  Keys m;
  m.window().setFocus("Combo1");
  EXPECT_EQ(m.press(Key::Down), ActionError::WrongKind);
  EXPECT_EQ(m.press(Key::Space), ActionError::WrongKind);
  m.window().setFocus("Text1");
  EXPECT_EQ(m.press(Key::Left), ActionError::WrongKind);
  EXPECT_TRUE(m.log.empty());
}

TEST(Keyboard, AnUnseenBoxTakesNoFocusAndNoTyping) {
  Keys m;
  EXPECT_FALSE(form::takesFocus(m.window().control("Strip")));
  EXPECT_FALSE(form::isTabStop(m.window(), kTabOrder, "Strip"));
  EXPECT_EQ(form::type(m, "Strip", "typed"), ActionError::NoFocus);
  EXPECT_EQ(m.window().text("Strip"), "Strip");
  EXPECT_EQ(form::move(m, "Strip"), ActionError::None);
  EXPECT_EQ(m.window().focus(), "Combo1");
}

}  // namespace
