// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// An opened line leaves its editor as composing it with the controls does: for each composed
// line of the tables, the editor that composed it and a fresh editor that opened the line go
// through every next step, and after each they show and hold the same.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "form/user_actions.h"
#include "inspection/model_state.h"
#include "team/team_window.h"
#include "trigger/trigger_window.h"

namespace {

// Composes lines by scripted user steps and checks that an editor which opened such a line cannot
// be told from the one that composed it. The tables hold lists of steps built by the short helpers
// C, T, P and M, and run plays a list on a window. compare takes the line from the composing
// editor's own line box, pastes it into a fresh editor and has expectSame set the two side by
// side. It then builds a new pair for each next step, so no next step starts from what another
// left. The undo test instead takes one pair through all its next steps in a row.
struct Step {
  form::Verb verb;
  std::string control;
  // Read only by a Type step, as row is only by a Choose step; the defaults let the other helpers
  // leave them out.
  std::string text = {};
  int row = 0;
};

Step C(std::string control) {
  return {form::Verb::Click, std::move(control)};
}
Step T(std::string control, std::string text) {
  return {form::Verb::Type, std::move(control), std::move(text)};
}
// The empty braces fill text, since row is the fourth member. Row 0 is a real choice, which attack
// uses, and not a mark for none.
Step P(std::string control, int row) {
  return {form::Verb::Choose, std::move(control), {}, row};
}
Step M(std::string control) {
  return {form::Verb::Move, std::move(control)};
}
using Steps = std::vector<Step>;

// Runs the steps a user can take; a step on a hidden control is skipped in both editors alike.
// The compositions apply the house: before Country Applied the house list shows Spain over the
// line's default house 1, which an opened line shows as Greece.
void run(form::WindowModel& model, const Steps& steps) {
  for (const Step& s : steps) {
    // There is no default case, so a verb added without a case here would be passed over in both
    // editors and the comparison would still succeed.
    switch (s.verb) {
      case form::Verb::Click:
        form::click(model, s.control);
        break;
      case form::Verb::Move:
        form::move(model, s.control);
        break;
      case form::Verb::Type:
        form::type(model, s.control, s.text);
        break;
      case form::Verb::Choose:
        form::choose(model, s.control, s.row);
        break;
    }
  }
}

// What the user sees and what the next steps depend on: every shown control's text, row and
// value, which controls are shown, the cells and the cursors.
void expectSame(form::WindowModel& composed, form::WindowModel& opened, const std::string& what) {
  // The same expectations run for many lines and steps, so each failure needs this text to tell
  // which pair it came from.
  SCOPED_TRACE(what);
  // Cells count from 1, so the last index is cellCount itself.
  for (int i = 1; i <= composed.cellCount(); ++i)
    EXPECT_EQ(composed.cell(i), opened.cell(i)) << "cell " << i;
  for (const form::Control& c : composed.window().controls()) {
    const form::Control& o = opened.window().control(c.name);
    // Visibility is compared before hidden controls are skipped, so a control shown in only one
    // editor fails. What a control hidden in the composed editor holds is not compared.
    EXPECT_EQ(c.visible, o.visible) << c.name;
    if (!c.visible) continue;
    EXPECT_EQ(c.text, o.text) << c.name;
    EXPECT_EQ(c.selected, o.selected) << c.name;
    EXPECT_EQ(c.value, o.value) << c.name;
  }
  EXPECT_EQ(composed.window().focus(), opened.window().focus());
  // These values are not read from the controls. Comparing them here catches a difference at the
  // step that made it, even when the controls still look alike.
  for (const char* variable :
       {"PendingParam", "EntryState", "ClassCursor", "MissionCursor", "OptionFlags", "LastCell"})
    EXPECT_EQ(inspection::variable(composed, variable), inspection::variable(opened, variable))
        << variable;
}

// Both sides of a comparison start from here, so they have had the same environment and the same
// load before their first step.
template <class Window>
std::unique_ptr<Window> loaded() {
  auto w = std::make_unique<Window>(form::Environment{});
  w->load();
  return w;
}

// Runs one opening comparison and then one for each next step. For ten next steps that makes
// eleven calls of expectSame and twenty-two editors.
template <class Window>
void compare(const Steps& composition, const std::vector<Steps>& nextSteps) {
  auto composed = loaded<Window>();
  run(*composed, composition);
  const std::string line = composed->window().text(composed->lineBox());
  auto opened = loaded<Window>();
  opened->pasteLine(line);
  // The pasted line must come back character for character. A failure here leaves compare, so this
  // composition's next steps are skipped, while the calling test goes on to its next composition.
  ASSERT_EQ(opened->window().text(opened->lineBox()), line);
  expectSame(*composed, *opened, "opened " + line);
  for (std::size_t n = 0; n < nextSteps.size(); ++n) {
    // The composition is replayed from the start, because the editor of an earlier round already
    // carries that round's steps.
    auto a = loaded<Window>();
    run(*a, composition);
    run(*a, nextSteps[n]);
    auto b = loaded<Window>();
    b->pasteLine(line);
    run(*b, nextSteps[n]);
    // The trace counts next steps from 1, so "next step 4" is the entry with index 3 in the table.
    expectSame(*a, *b, line + ", next step " + std::to_string(n + 1));
  }
}

// One composition for each of Option1 to Option7, in that order. Command3, Command4, Command6 and
// Command5 insert event 1, event 2, action 1 and action 2, and Command7 adds the parameter just
// entered, so the value has to come between the insert and Command7. Not every insert is followed
// by one: "Any" makes four inserts and uses Command7 once, after the last.
const std::vector<Steps> kTriggerCompositions = {
    {C("Option1"), T("Text1", "Raid"), C("Command1"), P("Combo1", 1), C("Add1"), P("Combo2", 1),
     C("Command3"), P("Combo11", 2), C("Command7"), P("Combo4", 12), C("Command6"), T("Text4", "0"),
     C("Command7")},
    {C("Option2"), T("Text1", "Win"), C("Command1"), P("Combo1", 2), C("Add1"), T("Text8", "1"),
     C("Command11"), P("Combo2", 13), C("Command3"), T("Text4", "600"), C("Command7"),
     P("Combo4", 1), C("Command6"), P("Combo16", 3), C("Command7"), P("Combo5", 15), C("Command5")},
    {C("Option3"), T("Text1", "Both"), C("Command1"), P("Combo2", 27), C("Command3"),
     T("Text4", "5"), C("Command7"), P("Combo3", 28), C("Command4"), T("Text4", "6"), C("Command7"),
     P("Combo4", 28), C("Command6"), T("Text5", "5"), C("Command7")},
    {C("Option4"),    T("Text1", "Pair"), C("Command1"),    P("Combo1", 4), C("Add1"),
     P("Combo2", 19), C("Command3"),      P("Combo12", 21), C("Command7"),  P("Combo3", 20),
     C("Command4"),   P("Combo14", 3),    C("Command7"),    P("Combo4", 4), C("Command6"),
     T("Text3", "2"), C("Command7"),      P("Combo5", 7),   C("Command5"),  T("Text3", "3"),
     C("Command7")},
    {C("Option5"), T("Text1", "Any"), C("Command1"), P("Combo2", 6), C("Command3"), P("Combo3", 7),
     C("Command4"), P("Combo4", 16), C("Command6"), P("Combo5", 17), C("Command5"), T("Text5", "4"),
     C("Command7")},
    {C("Option6"), T("Text1", "OrOne"), C("Command1"), P("Combo2", 21), C("Command3"),
     P("Combo13", 2), C("Command7"), P("Combo3", 22), C("Command4"), P("Combo15", 1), C("Command7"),
     P("Combo4", 10), C("Command6"), T("Text5", "3"), C("Command7")},
    {C("Option7"),    T("Text1", "All7"), C("Command1"),   P("Combo1", 8),  C("Add1"),
     P("Combo2", 24), C("Command3"),      P("Combo11", 9), C("Command7"),   P("Combo3", 30),
     C("Command4"),   P("Combo11", 8),    C("Command7"),   P("Combo4", 33), C("Command6"),
     T("Text5", "2"), C("Command7"),      P("Combo5", 35), C("Command5"),   T("Text5", "6"),
     C("Command7")},
};

// Each entry starts from the finished line. Some replace what is there, as the fourth does by
// inserting event 1 again; others can add what was absent, as the fifth inserts event 2, which
// "Raid" never did. The fifth also stops at the insert, so the editors are compared before any
// parameter is added.
const std::vector<Steps> kTriggerNextSteps = {
    {P("Combo1", 2), C("Add1")},
    {T("Text1", "Other"), C("Command1")},
    {T("Text8", "3"), C("Command11")},
    {P("Combo2", 1), C("Command3"), P("Combo11", 5), C("Command7")},
    {P("Combo3", 8), C("Command4")},
    {P("Combo4", 12), C("Command6"), T("Text4", "9"), C("Command7")},
    {P("Combo5", 15), C("Command5")},
    {C("Command9"), T("Text4", "7"), C("Command7")},
    {C("Option3")},
    {C("Command2")},
};

TEST(OpenedLine, TriggerGoesOnAsComposed) {
  for (const Steps& composition : kTriggerCompositions)
    compare<trigger::TriggerWindow>(composition, kTriggerNextSteps);
}

// The same button is clicked first and last, with the row and the count entered in between. The
// list must be the one that goes with the button: Combo18 with Command4, Combo19 with Command5.
Steps teamClass(const char* button, const char* combo, int row, const char* count) {
  return {C(button), P(combo, row), M("Text8"), T("Text8", count), C(button)};
}
// Differs from teamClass in typing the code into Combo18 instead of choosing a row, so the code
// need not be one the list offers.
Steps typedClass(const char* code, const char* count) {
  return {C("Command4"), T("Combo18", code), M("Text8"), T("Text8", count), C("Command4")};
}
// Command3 takes the mission chosen in Combo24, and Command7 adds it with its argument, so the
// argument is typed between the two clicks.
Steps mission(int row, const char* argument) {
  return {P("Combo24", row), C("Command3"), T("Text9", argument), C("Command7")};
}
// The mission in row 0 takes its argument from the list Combo2, where mission types it into Text9.
Steps attack(int target) {
  return {P("Combo24", 0), C("Command3"), P("Combo2", target), C("Command7")};
}
// Keeps the parts in the order given, which is the order the user acts in; an empty part adds
// nothing.
Steps join(std::vector<Steps> parts) {
  Steps out;
  for (Steps& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The options and check boxes are set before Command14, which adds the flags. The four lines
// differ in what follows: one class alone, five classes with four missions, typed codes, and a
// value typed in Text10 between two clicks of Command11.
const std::vector<Steps> kTeamCompositions = {
    join({{T("Text1", "Lone"), C("Command1"), P("Combo1", 2), C("Add1"), C("Option2"), C("rep"),
           C("Command14")},
          teamClass("Command4", "Combo18", 0, "5")}),
    join({{T("Text1", "Five"), C("Command1"), P("Combo1", 7), C("Add1"), C("Option3"), C("Check1"),
           C("Command14")},
          teamClass("Command4", "Combo18", 0, "5"),
          teamClass("Command5", "Combo19", 1, "2"),
          teamClass("Command10", "Combo20", 0, "1"),
          teamClass("Command6", "Combo21", 0, "1"),
          teamClass("Command4", "Combo18", 10, "3"),
          mission(3, "2"),
          attack(4),
          mission(8, "0"),
          mission(5, "30")}),
    join({{T("Text1", "Typed"), C("Command1"), P("Combo1", 1), C("Add1"), C("Option4"), C("rep"),
           C("Check1"), C("Check2"), C("Command14")},
          typedClass("XYZ", "3"),
          typedClass("e1", "2"),
          attack(1)}),
    join({{T("Text1", "Mode0"), C("Command1"), P("Combo1", 1), C("Add1"), C("Option1"),
           C("Command14"), C("Command11"), M("Text10"), T("Text10", "3"), C("Command11")},
          teamClass("Command5", "Combo19", 4, "1"),
          mission(16, "8")}),
};

// The last entry repeats Command2 and then enters a class and a mission, so it shows whether both
// editors also start over alike.
const std::vector<Steps> kTeamNextSteps = {
    {P("Combo1", 2), C("Add1")},
    {T("Text1", "Other"), C("Command1")},
    teamClass("Command4", "Combo18", 1, "3"),
    mission(3, "5"),
    attack(2),
    {C("Option2"), C("Check2"), C("Command14")},
    {C("Command2")},
    join({{C("Command2")}, teamClass("Command4", "Combo18", 1, "3"), mission(3, "5")}),
};

TEST(OpenedLine, TeamGoesOnAsComposed) {
  for (const Steps& composition : kTeamCompositions)
    compare<team::TeamWindow>(composition, kTeamNextSteps);
}

// Twenty missions, then more classes than the game reads, as far as the record goes.
TEST(OpenedLine, LongTeamGoesOnAsComposed) {
  // A line that never had a creation mode chosen opens with the mode its flags have.
  Steps composition = {T("Text1", "Long"), C("Command1"), P("Combo1", 1), C("Add1"),
                       C("Option1"),       C("Check2"),   C("Command14")};
  // join copies the steps so far before its result replaces them, so the list grows by one mission
  // each round.
  for (int m = 0; m < 20; ++m) composition = join({composition, mission(3, "1")});
  // The classes are entered after the missions, though in a team line the class count and the
  // classes stand before the missions.
  for (int c = 0; c < 5; ++c) composition = join({composition, typedClass("E1", "1")});
  compare<team::TeamWindow>(composition, kTeamNextSteps);
}

TEST(OpenedLine, UndoPutsTheComposedEditorBack) {
  for (const Steps& composition : kTeamCompositions) {
    auto composed = loaded<team::TeamWindow>();
    run(*composed, composition);
    auto undone = loaded<team::TeamWindow>();
    run(*undone, composition);
    // A line with another name, no classes and two missions, 3:1 and 0:4, so undoing has to bring
    // back more than one part of the record.
    undone->pasteLine("Other=5,4,0,0,5,6,-1,0,2,3:1,0:4");
    ASSERT_TRUE(undone->undoOpen());
    expectSame(*composed, *undone, "undone");
    // Neither editor is reloaded between entries, so a trace of the opened line that survives the
    // undo can still show several entries later.
    for (const Steps& next : kTeamNextSteps) {
      run(*composed, next);
      run(*undone, next);
      expectSame(*composed, *undone, "undone, then a next step");
    }
  }
}

}  // namespace
