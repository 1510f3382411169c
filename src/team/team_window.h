// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The team window model: the team record of 100 cells, the window's variables, its controls
// and one member function per handler, reached through the handler table of its declaration
// (window_declaration.cpp).

#include <array>
#include <optional>
#include <span>
#include <string>

#include "form/handler_table.h"
#include "form/window_declaration.h"
#include "opening/editor_model.h"
#include "team/names.h"
#include "team/record.h"
#include "team/unit_codes.h"

namespace inspection {
struct Access;
}

namespace team {

// What the next mission "Add" completes: where its argument comes from.
struct PendingParam {
  int argumentSource = 0;  // 0 the target list, 1 the argument box, 3 nothing pending
};

// The window's variables, which the undo of an opening puts back with the window and the
// record.
struct TeamVariables {
  int lastCell = 0;
  std::array<int, 9> entryState{};
  int classCursor = 0;
  int missionCursor = 0;
  PendingParam pendingParam;
  int optionFlags = 0;
};

// The record's cells_, the line shown lineText_, the variables vars_ and the banner are
// EditorModel's (opening/editor_model.h).
class TeamWindow : public opening::EditorModel<TeamWindow, TeamVariables> {
 public:
  explicit TeamWindow(form::Environment env);

  static const form::WindowDeclaration& declaration();
  static std::span<const form::HandlerRow<TeamWindow>> handlerTable();

  void load() override;

  // Opening a line written elsewhere (open_line.cpp), for opening::OpenableModel.
  static opening::Opening readLine(std::string_view text);
  void showOpened(const opening::OpenedLine& line);
  static constexpr game::LineKind kLineKind = game::LineKind::Team;

 private:
  friend EditorModel;
  friend struct inspection::Access;
  // A window variable by name, all its elements in order; nothing for an unknown name.
  std::optional<std::vector<long>> variable(std::string_view name) const;
  // Hides every entry input of the window; changes no variable and no cell.
  void hideEntryControls();

  // The record's head (team_window.cpp).
  void newName();
  void countryApplied();
  void clear();
  // Creation mode and flags (creation_mode.cpp): the Click of a mode's option, and "Add".
  template <std::size_t Mode>
  void chooseCreationMode() {
    chooseCreationMode(kCreationModes[Mode].value);
  }
  void chooseCreationMode(int value);
  void addFlags();
  // Unit classes (unit_classes.cpp): the Click of a category's button, the count box's move.
  template <std::size_t Category>
  void categoryClick() {
    categoryClick(kCategories[Category]);
  }
  void categoryClick(const UnitCategory& category);
  void countBoxMove();
  // Missions (missions.cpp).
  void insertCommand();
  void addMission();
  // Numeric parameters (numeric_parameters.cpp): the Click of an entry's button, the move over
  // its box.
  template <std::size_t Entry>
  void numericClick() {
    numericClick(kNumericEntries[Entry]);
  }
  void numericClick(const NumericEntry& entry);
  template <std::size_t Entry>
  void numericBoxMove() {
    armNumericEntries(kNumericEntries[Entry].box);
  }
  void armNumericEntries(std::string_view box);

  void fillLists();
  // The unit code the category's entry would write; nothing when the combo's edit text is empty.
  std::optional<std::string> chosenUnitCode(const UnitCategory& category) const;
  void showCategoryEntry(const UnitCategory& category);
  bool missionPending() const;
  int& entryState(int element) {
    return vars_.entryState.at(static_cast<std::size_t>(element - 1));
  }
  int entryState(int element) const {
    return vars_.entryState.at(static_cast<std::size_t>(element - 1));
  }
  void showLine();
  void showLineUnraised();
};

}  // namespace team
