// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The toolkit behaviour that the window models rely on.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "form/handler_table.h"
#include "form/user_actions.h"

namespace {

using form::ActionError;
using form::Kind;

// Drives a small window model through simulated user actions and checks what changes: the focus,
// option and check values, the selected row, the text kept and the handlers run. Recorder declares
// the controls below and logs from its handlers, so a test can tell a handler that ran from a mere
// change of state. An action reports its outcome as an ActionError, and a refused one must leave
// both the log and the focus as they were. The last tests use plain windows, for centring and for
// the rule that a control name is declared once.
constexpr std::array<form::ControlSpec, 8> kControls = {{
    {"Command1", Kind::Button, "Go"},
    {"Option1", Kind::Option, "One"},
    {"Option2", Kind::Option, "Two"},
    {"Check1", Kind::Check, "Tick"},
    {"Combo1", Kind::Combo, "Combo1"},
    {"Text1", Kind::TextBox, "Text1"},
    {"Text2", Kind::TextBox, "", true, true},
    {"Label1", Kind::Label, "Label1", false},
}};

// Records which handlers ran, and where the focus was when they ran.
class Recorder : public form::WindowModel {
 public:
  Recorder()
      : form::WindowModel(
            form::WindowDeclaration{
                .id = "test", .caption = "Test", .outer = {1500, 1500}, .controls = kControls},
            {}) {}
  void load() override {}
  // Looks in the same table that handle runs from, so the two agree on which events are served.
  bool hasHandler(std::string_view c, form::Event e) const override {
    return form::findHandler<Recorder>(kHandlers, c, e) != nullptr;
  }
  bool handle(std::string_view c, form::Event e) override {
    return form::runHandler<Recorder>(*this, kHandlers, c, e);
  }
  // Reads the focus while the handler runs, so the log shows whether the focus had already moved
  // by then.
  void clicked() { log.push_back("click with focus on " + window().focus()); }
  void moved() { log.push_back("move"); }

  std::vector<std::string> log;

 private:
  static constexpr std::array<form::HandlerRow<Recorder>, 4> kHandlers = {{
      {"Command1", form::Event::Click, &Recorder::clicked},
      {"Option2", form::Event::Click, &Recorder::clicked},
      {"Check1", form::Event::Click, &Recorder::clicked},
      {"Text1", form::Event::MouseMove, &Recorder::moved},
  }};
};

TEST(UserActions, AClickGivesTheFocusBeforeTheHandlerRuns) {
  Recorder m;
  ASSERT_EQ(form::click(m, "Command1"), ActionError::None);
  EXPECT_EQ(m.log, std::vector<std::string>{"click with focus on Command1"});
}

TEST(UserActions, OptionButtonsFormOneGroupAndAClickOnTheChosenOneStillRaisesItsClick) {
  Recorder m;
  form::click(m, "Option1");
  EXPECT_EQ(m.window().value("Option1"), 1);
  form::click(m, "Option2");
  form::click(m, "Option2");
  EXPECT_EQ(m.window().value("Option1"), 0);
  EXPECT_EQ(m.window().value("Option2"), 1);
  // Both clicks on Option2 are logged, the second one although its value was already 1. Option1
  // has no row in the handler table, so its click adds nothing.
  EXPECT_EQ(m.log.size(), 2u);
}

TEST(UserActions, ACheckBoxClickToggles) {
  Recorder m;
  form::click(m, "Check1");
  EXPECT_EQ(m.window().value("Check1"), 1);
  form::click(m, "Check1");
  EXPECT_EQ(m.window().value("Check1"), 0);
}

TEST(UserActions, TypingOverAComboSelectsTheRowItEqualsOrNone) {
  Recorder m;
  m.window().addRow("Combo1", "Spain");
  m.window().addRow("Combo1", "Greece");
  m.window().selectRow("Combo1", 0);
  EXPECT_EQ(m.window().text("Combo1"), "Spain");
  // The typed text must equal a row whole and in the same case: neither the beginning "Gree" nor
  // the lower-case "greece" selects "Greece", and the earlier selection is lost.
  form::type(m, "Combo1", "Gree");
  EXPECT_EQ(m.window().selectedRow("Combo1"), -1);
  form::type(m, "Combo1", "Greece");
  EXPECT_EQ(m.window().selectedRow("Combo1"), 1);
  form::type(m, "Combo1", "greece");
  EXPECT_EQ(m.window().selectedRow("Combo1"), -1);
  EXPECT_EQ(m.window().focus(), "Combo1");
}

// Typed text is taken byte for byte up to 1,024 UTF-16 code units, as Qt's boxes count them;
// what lies past the limit is not taken, and a character is kept only whole.
TEST(UserActions, TextIsTakenVerbatimUpTo1024CodeUnits) {
  const std::string emoji = "\xf0\x9f\x99\x82";  // two code units
  const std::string head = " a,b:c \xc3\xa9";    // eight characters, nine bytes
  struct Case {
    std::string typed;
    std::string kept;
  };
  // The head is eight units, so 1,016 more reach the limit. After 1,023 units the emoji would end
  // at 1,025 and is left out entirely; after 1,022 it fits exactly and the b behind it is dropped.
  // The three-byte character in the last case is one unit, which leaves room for 1,023 more.
  const Case cases[] = {
      {head, head},
      {head + std::string(1 << 20, 'x'), head + std::string(1016, 'x')},
      {std::string(1023, 'a') + emoji, std::string(1023, 'a')},
      {std::string(1022, 'a') + emoji + "b", std::string(1022, 'a') + emoji},
      {std::string(1100, '\xe6'), std::string(1024, '\xe6')},  // a stray byte counts one
      {"\xe6\x97\xa5" + std::string(1030, 'n'), "\xe6\x97\xa5" + std::string(1023, 'n')},
  };
  for (const Case& c : cases) {
    Recorder m;
    ASSERT_EQ(form::type(m, "Text1", c.typed), ActionError::None);
    EXPECT_EQ(m.window().text("Text1"), c.kept) << c.typed.size() << " bytes typed";
  }
}

struct RefusedAction {
  const char* what;
  // A plain function pointer is enough because the lambdas below capture nothing.
  ActionError (*act)(Recorder&);
  ActionError expected;
};

class Refused : public ::testing::TestWithParam<RefusedAction> {};

TEST_P(Refused, TheActionDoesNothing) {
  Recorder m;
  // Command1 has a click handler, so an empty log shows that being hidden stopped the click. With
  // a single row in the combo, index 1 is the first one past the end.
  m.window().hide("Command1");
  m.window().addRow("Combo1", "only row");
  EXPECT_EQ(GetParam().act(m), GetParam().expected) << GetParam().what;
  EXPECT_TRUE(m.log.empty());
  EXPECT_EQ(m.window().focus(), "");
}

INSTANTIATE_TEST_SUITE_P(
    UserActions, Refused,
    ::testing::Values(
        RefusedAction{"click_hidden", [](Recorder& m) { return form::click(m, "Command1"); },
                      ActionError::Hidden},
        RefusedAction{"move_hidden", [](Recorder& m) { return form::move(m, "Label1"); },
                      ActionError::Hidden},
        RefusedAction{"unknown", [](Recorder& m) { return form::click(m, "Command9"); },
                      ActionError::UnknownControl},
        RefusedAction{"read_only", [](Recorder& m) { return form::type(m, "Text2", "x"); },
                      ActionError::ReadOnly},
        RefusedAction{"type_into_an_option",
                      [](Recorder& m) { return form::type(m, "Option1", "x"); },
                      ActionError::WrongKind},
        RefusedAction{"no_such_row", [](Recorder& m) { return form::choose(m, "Combo1", 1); },
                      ActionError::NoSuchRow},
        RefusedAction{"negative_row", [](Recorder& m) { return form::choose(m, "Combo1", -1); },
                      ActionError::NoSuchRow}),
    [](const ::testing::TestParamInfo<RefusedAction>& test) {
      // GoogleTest makes this part of the test's name, so each text must be unique and hold only
      // letters, digits and underscores.
      return std::string(test.param.what);
    });

TEST(Centre, DividesExactlyAndDoesNotClamp) {
  form::Window w("w", {10065, 6015}, {});
  // Half the difference in each direction: (9600 - 10065) / 2 = -232.5 and (7200 - 6015) / 2 =
  // 592.5. A window wider than the screen therefore starts left of it, and the halves are not
  // rounded.
  form::centre(w, {9600, 7200});
  EXPECT_DOUBLE_EQ(w.left(), -232.5);
  EXPECT_DOUBLE_EQ(w.top(), 592.5);
}

TEST(Window, ControlsAreDeclaredOnce) {
  // The constructor itself throws on the repeated name, so no window exists in which "A" could
  // mean two controls.
  constexpr std::array<form::ControlSpec, 2> twice = {{{"A", Kind::Label}, {"A", Kind::Label}}};
  EXPECT_THROW(form::Window("w", {1, 1}, twice), std::logic_error);
}

}  // namespace
