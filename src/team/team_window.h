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
#include "line/banner_pictures.h"
#include "line/cells.h"
#include "opening/openable_model.h"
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

// What the undo of an opened line puts back (open_line.cpp).
struct TeamState {
  form::Window window;
  line::Cells cells;
  std::string lineText;
  int lastCell;
  std::array<int, 9> entryState;
  int classCursor;
  int missionCursor;
  PendingParam pendingParam;
  int optionFlags;
};

class TeamWindow : public opening::OpenableModel<TeamWindow, TeamState> {
 public:
  explicit TeamWindow(form::Environment env);

  static const form::WindowDeclaration& declaration();
  static std::span<const form::HandlerRow<TeamWindow>> handlerTable();

  void load() override;
  int cellCount() const override { return cells_.count(); }
  std::string cell(int index) const override { return cells_[index]; }

  // Opening a line written elsewhere (open_line.cpp), for opening::OpenableModel.
  static opening::Opening readLine(std::string_view text);
  void showOpened(const opening::OpenedLine& line);
  TeamState saveState() const;
  void restoreState(const TeamState& saved);
  static constexpr game::LineKind kLineKind = game::LineKind::Team;
  const std::string& lineText() const { return lineText_; }

 private:
  friend struct inspection::Access;
  // A window variable by name, all its elements in order; nothing for an unknown name.
  std::optional<std::vector<long>> variable(std::string_view name) const;
  // Hides every entry input of the window; changes no variable and no cell.
  void hideEntryControls();

  // The record's head (team_window.cpp).
  void newName();
  void countryApplied();
  void clearTeam();
  void rightStripMove() { pictures_.showRightStrip(window()); }
  void leftStripMove() { pictures_.showLeftStrip(window()); }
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
  int& entryState(int element) { return entryState_.at(static_cast<std::size_t>(element - 1)); }
  int entryState(int element) const {
    return entryState_.at(static_cast<std::size_t>(element - 1));
  }
  void showLine();
  void showLineUnraised();

  line::Cells cells_{kRecordCells};
  std::string lineText_;
  int lastCell_ = 0;
  std::array<int, 9> entryState_{};
  int classCursor_ = 0;
  int missionCursor_ = 0;
  PendingParam pendingParam_;
  int optionFlags_ = 0;
  line::BannerPictures pictures_{"A.bmp"};
};

}  // namespace team
