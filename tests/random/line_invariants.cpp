// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "line_invariants.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "inspection/model_state.h"

namespace random_use {

namespace {

constexpr int kTriggerCells = 20;
constexpr int kTeamCells = 100;
constexpr int kTeamMinimumEnd = 13;

bool isTeam(const form::WindowModel& editor) {
  return editor.id() == "team";
}

std::vector<std::string> cellsOf(const form::WindowModel& editor) {
  std::vector<std::string> cells;
  for (int i = 1; i <= editor.cellCount(); ++i) cells.push_back(editor.cell(i));
  return cells;
}

long scalar(const form::WindowModel& editor, std::string_view name) {
  const auto value = inspection::variable(editor, name);
  return value && value->size() == 1 ? value->front() : -9999;
}

std::string join(const std::vector<std::string>& cells, int last) {
  std::string line;
  for (int i = 0; i < last; ++i) line += cells[static_cast<std::size_t>(i)];
  return line;
}

int lastUsed(const std::vector<std::string>& cells) {
  for (int i = static_cast<int>(cells.size()); i >= 1; --i)
    if (cells[static_cast<std::size_t>(i - 1)] != ",0") return i;
  return 0;
}

// The game reads a mission count behind the classes that cell 10 counts: the line must reach it.
int missionCountCell(const std::vector<std::string>& cells) {
  const std::string& count = cells[9];
  const int classes = count.size() > 1 ? std::atoi(count.c_str() + 1) : 0;
  return std::min(kTeamCells, 11 + 2 * std::max(classes, 0));
}

bool isClick(const Action& a, std::initializer_list<std::string_view> controls) {
  return a.verb == Verb::Click &&
         std::find(controls.begin(), controls.end(), a.control) != controls.end();
}

bool startsWith(const std::string& text, char c) {
  return !text.empty() && text.front() == c;
}

// Summaries of long texts keep a report readable.
std::string shown(const std::string& text) {
  if (text.size() <= 160) return '"' + text + '"';
  return '"' + text.substr(0, 70) + "...\" (" + std::to_string(text.size()) + " bytes) ...\"" +
         text.substr(text.size() - 70) + '"';
}

}  // namespace

void LineInvariants::before(const form::WindowModel* editor, const std::string& lineBox) {
  editor_ = editor;
  lineBox_ = lineBox;
  if (editor == nullptr) return;
  cells_ = cellsOf(*editor);
  if (isTeam(*editor)) {
    classCursor_ = scalar(*editor, "ClassCursor");
    missionCursor_ = scalar(*editor, "MissionCursor");
  }
}

std::vector<std::string> LineInvariants::after(const form::WindowModel* editor,
                                               const Action& action, const std::string& lineBox,
                                               const std::string& focus) {
  std::vector<std::string> broken;
  if (editor == nullptr) return broken;
  const bool fresh = editor != editor_;
  if (fresh) {
    // Its Load ran in this action: the Load assembles no line.
    if (!lineBox.empty())
      broken.push_back("a freshly loaded window shows a line: " + shown(lineBox));
    cells_ = cellsOf(*editor);
    lineBox_.clear();
    classCursor_ = missionCursor_ = -2;
  }
  const int expectedCells = isTeam(*editor) ? kTeamCells : kTriggerCells;
  if (editor->cellCount() != expectedCells) {
    broken.push_back("the record has " + std::to_string(editor->cellCount()) + " cells");
    return broken;
  }
  if (!fresh) checkLine(*editor, action, lineBox, focus, broken);
  if (isTeam(*editor))
    checkTeamCounts(*editor, fresh ? Action{} : action, broken);
  else
    checkTriggerCells(*editor, broken);
  return broken;
}

void LineInvariants::checkLine(const form::WindowModel& editor, const Action& action,
                               const std::string& lineBox, const std::string& focus,
                               std::vector<std::string>& broken) const {
  const std::vector<std::string> cells = cellsOf(editor);
  // A handler ends by showing the line and giving the line box the focus; a click gives the
  // focus to the clicked control first, so the focus in the line box after a click tells that
  // a handler showed the line.
  const bool showed =
      action.verb == Verb::Click && app::name(action.window) == editor.id() && focus == "Text2";
  const bool changed = cells != cells_;
  if (!showed && !changed) {
    const bool typedIntoLineBox = action.verb == Verb::Type && action.control == "Text2" &&
                                  app::name(action.window) == editor.id();
    if (!typedIntoLineBox && lineBox != lineBox_)
      broken.push_back("the line box changed without the line being shown: " + shown(lineBox_) +
                       " became " + shown(lineBox));
    return;
  }
  int end = static_cast<int>(cells.size());
  if (isTeam(editor)) {
    end = std::max(lastUsed(cells), missionCountCell(cells));
    if (!isClick(action, {"Option1", "Option2", "Option3", "Option4"}))
      end = std::max(end, kTeamMinimumEnd);
    const long lastCell = scalar(editor, "LastCell");
    if (showed && lastCell != end)
      broken.push_back("LastCell is " + std::to_string(lastCell) + ", the line ends at cell " +
                       std::to_string(end));
  }
  const std::string expected = join(cells, end);
  if (lineBox != expected)
    broken.push_back(std::string(changed ? "the cells changed" : "the line was shown") +
                     " but the line box reads " + shown(lineBox) + " instead of cells 1 to " +
                     std::to_string(end) + ": " + shown(expected));
}

void LineInvariants::checkTriggerCells(const form::WindowModel& editor,
                                       std::vector<std::string>& broken) const {
  // Twenty cells, each with its own separator: "=" alone in cell 2, none in cells 1 and 3, a
  // comma in front of cells 4 to 20.
  if (editor.cell(2) != "=") broken.push_back("cell 2 reads " + shown(editor.cell(2)));
  for (int i = 4; i <= kTriggerCells; ++i)
    if (!startsWith(editor.cell(i), ','))
      broken.push_back("cell " + std::to_string(i) + " has no comma: " + shown(editor.cell(i)));
}

void LineInvariants::checkTeamCounts(const form::WindowModel& editor, const Action& action,
                                     std::vector<std::string>& broken) const {
  const long classCursor = scalar(editor, "ClassCursor");
  const long missionCursor = scalar(editor, "MissionCursor");
  // A class is entered only by a category button, a mission only by "Add", and only Clear team
  // takes them back.
  const auto cursorStep = [&](const char* name, long was, long now,
                              std::initializer_list<std::string_view> entering) {
    const bool ok = now == was || (now == -2 && isClick(action, {"Command2"})) ||
                    (now == was + 2 && isClick(action, entering));
    if (!ok || now < -2 || now % 2 != 0)
      broken.push_back(std::string(name) + " went from " + std::to_string(was) + " to " +
                       std::to_string(now));
  };
  cursorStep("ClassCursor", classCursor_, classCursor,
             {"Command4", "Command5", "Command6", "Command10"});
  cursorStep("MissionCursor", missionCursor_, missionCursor, {"Command7"});

  // The placeholder class of cells 11 and 12 counts as the one class of the default.
  const long classes = classCursor == -2 ? 1 : (classCursor + 2) / 2;
  const std::string classCount = "," + std::to_string(classes);
  if (editor.cell(10) != classCount)
    broken.push_back("cell 10 reads " + shown(editor.cell(10)) + " with " +
                     std::to_string(classes) + " classes (ClassCursor " +
                     std::to_string(classCursor) + ")");
  const long classEnd = 10 + 2 * classes;
  if (classEnd > kTeamCells) {
    broken.push_back("the class block ends past cell 100");
    return;
  }
  for (long i = 11; i <= classEnd; ++i) {
    const std::string& c = editor.cell(static_cast<int>(i));
    if (!startsWith(c, i % 2 == 1 ? ',' : ':'))
      broken.push_back("class cell " + std::to_string(i) + " reads " + shown(c));
  }

  const long missions = missionCursor == -2 ? 0 : (missionCursor + 2) / 2;
  const long countCell = 13 + std::max(classCursor, 0L);
  if (countCell > kTeamCells) {
    broken.push_back("the mission count cell " + std::to_string(countCell) + " lies past cell 100");
    return;
  }
  const std::string missionCount = missions == 0 ? ",0" : "," + std::to_string(missions);
  if (editor.cell(static_cast<int>(countCell)) != missionCount)
    broken.push_back("the mission count cell " + std::to_string(countCell) + " reads " +
                     shown(editor.cell(static_cast<int>(countCell))) + " with " +
                     std::to_string(missions) + " missions (MissionCursor " +
                     std::to_string(missionCursor) + ")");
  // A mission cell holds its number; its argument cell holds the argument, or keeps its
  // default when the mission had none to give (a typed mission after an earlier "Add"). Such an
  // unused argument cell is the one cell of the block that a class may push off the record.
  const long missionEnd = countCell + 2 * missions;
  if (missionEnd - 1 > kTeamCells) {
    broken.push_back("mission " + std::to_string(missions) + " lies past cell 100");
    return;
  }
  for (long i = countCell + 1; i <= std::min(missionEnd, long{kTeamCells}); ++i) {
    const std::string& c = editor.cell(static_cast<int>(i));
    const bool missionCell = (i - countCell) % 2 == 1;
    if (missionCell ? !startsWith(c, ',') : !(startsWith(c, ':') || c == ",0"))
      broken.push_back("mission cell " + std::to_string(i) + " reads " + shown(c));
  }
}

}  // namespace random_use
