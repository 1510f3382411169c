// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "team/team_window.h"

#include <array>

#include "form/window.h"
#include "game/check_strip.h"
#include "line/display.h"
#include "line/house_list.h"
#include "line/integer_text.h"
#include "team/catalogues.h"
#include "team/controls.h"
#include "team/unit_codes.h"

namespace team {

namespace {

// Hidden by the Load and by every mission Insert Command and Add, in this order.
constexpr std::array<std::string_view, 13> kEntryControls = {
    "Text8",   "Text9",   "Text10",  "Text11",  "Text12",   "Text3", "Combo2",
    "Combo18", "Combo19", "Combo20", "Combo21", "Command7", "Label2"};

constexpr std::array<std::string_view, 6> kEmptiedAtLoad = {"Text3",  "Text8",  "Text9",
                                                            "Text10", "Text11", "Text12"};

}  // namespace

TeamWindow::TeamWindow(form::Environment env)
    : form::WindowModel(form::Window(windowCaption(), kOuterSize, kControls), env) {
  window().moveTo(kDesignLeft, kDesignTop);
}

void TeamWindow::load() {
  missionCursor_ = kNoEntry;
  classCursor_ = kNoEntry;
  pictures_.load(window(), environment().pictures);
  form::centre(window(), {environment().screenWidth, environment().screenHeight});
  for (int element = 1; element <= 4; ++element) entryState(element) = 0;
  for (std::string_view box : kEmptiedAtLoad) window().setText(box, "");
  hideEntryControls();
  writeDefaultCells(cells_);
  window().setText("Text1", " Team Name ");
  window().setText(line::kLineBox, "");
  lineText_.clear();
  showCheck();
  fillLists();
  // The first control of the tab order holds the focus when the window opens.
  window().setFocus("Combo1");
}

void TeamWindow::fillLists() {
  form::Window& w = window();
  for (std::string_view target : kTargets) w.addRow("Combo2", std::string(target));
  w.selectRow("Combo2", 0);
  for (std::string_view house : line::kHouseNames) w.addRow("Combo1", std::string(house));
  w.selectRow("Combo1", 0);
  for (const UnitCategory& category : kCategories) {
    for (const line::Unit& unit : category.units) w.addRow(category.combo, std::string(unit.name));
    w.selectRow(category.combo, 0);
  }
  for (const Mission& mission : kMissions) w.addRow("Combo24", std::string(mission.name));
  w.selectRow("Combo24", 0);
}

void TeamWindow::hideEntryControls() {
  for (std::string_view name : kEntryControls) window().hide(name);
}

void TeamWindow::showLine() {
  line::showTeamLine(window(), cells_, lineText_, lastCell_);
  showCheck();
}

void TeamWindow::showLineUnraised() {
  line::showTeamLineUnraised(window(), cells_, lineText_, lastCell_);
  showCheck();
}

void TeamWindow::showCheck() {
  game::CheckStrip strip = game::checkStrip(game::LineKind::Team, lineText_);
  window().setText("GameCheck", std::move(strip.text));
  window().control("GameCheck").toolTip = std::move(strip.toolTip);
}

void TeamWindow::newNameClick() {
  cells_[1] = window().text("Text1");
  showLine();
}

void TeamWindow::countryAppliedClick() {
  cells_[3] = line::integerText(window().selectedRow("Combo1"));
  showLine();
}

void TeamWindow::clearTeamClick() {
  cells_[1] = "Name";
  writeDefaultCells(cells_);
  missionCursor_ = kNoEntry;
  classCursor_ = kNoEntry;
  lastCell_ = 0;
  showLine();
}

std::optional<std::vector<long>> TeamWindow::variable(std::string_view name) const {
  if (name == "PendingParam") return std::vector<long>(pendingParam_.begin(), pendingParam_.end());
  if (name == "EntryState") return std::vector<long>(entryState_.begin(), entryState_.end());
  if (name == "ClassCursor") return std::vector<long>{classCursor_};
  if (name == "MissionCursor") return std::vector<long>{missionCursor_};
  if (name == "OptionFlags") return std::vector<long>{optionFlags_};
  if (name == "LastCell") return std::vector<long>{lastCell_};
  return std::nullopt;
}

}  // namespace team
