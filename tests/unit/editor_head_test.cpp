// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The head both editors share, through either editor: the check strip's words, tooltip and tone
// follow the line shown, and an edit of the box or a refused opening leaves the strip fine.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "form/handler_table.h"
#include "form/user_actions.h"
#include "opening/editor_head.h"
#include "team/team_window.h"
#include "trigger/trigger_window.h"

namespace {

using form::Tone;

struct Case {
  const char* what;
  std::function<std::unique_ptr<form::WindowModel>()> editor;
  std::function<void(form::WindowModel&)> steps;
  std::string stripStart;
  Tone tone;
};

template <class Editor>
std::unique_ptr<form::WindowModel> loaded() {
  auto editor = std::make_unique<Editor>(form::Environment{});
  editor->load();
  return editor;
}
constexpr auto team = loaded<team::TeamWindow>;
constexpr auto trigger = loaded<trigger::TriggerWindow>;

void nothing(form::WindowModel&) {}
void newName(form::WindowModel& m) {
  form::click(m, opening::kNewNameButton);
}
// A house the list does not hold: the line's house is -1, which no game house is.
void noHouse(form::WindowModel& m) {
  newName(m);
  form::type(m, opening::kHouseBox, "Nowhere");
  form::click(m, opening::kCountryButton);
}
// A name longer than the game's names.
void longName(form::WindowModel& m) {
  form::type(m, opening::kNameBox, std::string(40, 'N'));
  newName(m);
}
// A line longer than the game keeps.
void tooLong(form::WindowModel& m) {
  form::type(m, opening::kNameBox, std::string(120, 'N'));
  newName(m);
}
// From a strip that tells an error.
void edited(form::WindowModel& m) {
  tooLong(m);
  m.editLine("Raiders=");
}
void refused(form::WindowModel& m) {
  tooLong(m);
  m.pasteLine("no line at all");
}

class EditorHead : public ::testing::TestWithParam<Case> {};

TEST_P(EditorHead, TheStripTellsItsToneWithItsWords) {
  const Case& c = GetParam();
  std::unique_ptr<form::WindowModel> model = c.editor();
  c.steps(*model);
  const form::Control& strip = model->window().control(opening::kGameCheck);
  EXPECT_EQ(strip.text.rfind(c.stripStart, 0), 0u) << strip.text;
  EXPECT_EQ(strip.tone, c.tone) << strip.text;
  // The words say the tone too, for those who do not see the colour.
  const bool says = strip.text.find(c.tone == Tone::Error     ? "  Error: "
                                    : c.tone == Tone::Warning ? "  Warning: "
                                                              : "") != std::string::npos;
  EXPECT_TRUE(says) << strip.text;
  if (c.tone != Tone::Fine) {
    EXPECT_FALSE(strip.toolTip.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    BothEditors, EditorHead,
    ::testing::Values(
        Case{"team_fresh", team, nothing, "0 / 127  No line yet.", Tone::Fine},
        Case{"team_new_name", team, newName, "33 / 127  Warning: class 1", Tone::Warning},
        Case{"team_too_long", team, tooLong, "", Tone::Error},
        Case{"team_no_house", team, noHouse, "34 / 127  Error: the team's house -1", Tone::Error},
        Case{"team_edited", team, edited, "8 / 127  edited", Tone::Fine},
        Case{"team_refused", team, refused, "14 / 127  Not opened", Tone::Fine},
        Case{"trigger_fresh", trigger, nothing, "0 / 127  No line yet.", Tone::Fine},
        Case{"trigger_long_name", trigger, longName, "86 / 127  Warning: the name", Tone::Warning},
        Case{"trigger_too_long", trigger, tooLong, "166 / 127  Error: ", Tone::Error},
        Case{"trigger_edited", trigger, edited, "8 / 127  edited", Tone::Fine},
        Case{"trigger_refused", trigger, refused, "14 / 127  Not opened", Tone::Fine}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.what); });

// Each editor's table begins with the head's rows: every row names a control the editor
// declares, none is shadowed by an earlier row for the same control and event, and the head's
// buttons and hover strips have their handlers.
template <class Editor>
void expectHandlersOfTheHeadAndDeclaredControls() {
  Editor model(form::Environment{});
  const auto table = Editor::handlerTable();
  for (const auto& row : table) {
    EXPECT_TRUE(model.window().has(row.control)) << row.control;
    EXPECT_EQ(form::findHandler(table, row.control, row.event), &row) << row.control;
  }
  const std::pair<std::string_view, form::Event> head[] = {
      {opening::kNewNameButton, form::Event::Click}, {opening::kCountryButton, form::Event::Click},
      {opening::kClearButton, form::Event::Click},   {opening::kRightStrip, form::Event::MouseMove},
      {opening::kLeftStrip, form::Event::MouseMove},
  };
  for (const auto& [control, event] : head)
    EXPECT_TRUE(model.hasHandler(control, event)) << control;
}

TEST(EditorHeadHandlers, ServeTheHeadAndNameDeclaredControlsInBothEditors) {
  expectHandlersOfTheHeadAndDeclaredControls<team::TeamWindow>();
  expectHandlersOfTheHeadAndDeclaredControls<trigger::TriggerWindow>();
}

}  // namespace
