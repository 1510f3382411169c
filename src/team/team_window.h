// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The team window model: the team record of 100 cells, the window's variables, its controls
// and one member function per handler, reached through the handler table.

#include <array>
#include <optional>
#include <string>

#include "form/window_model.h"
#include "line/banner_pictures.h"
#include "line/cells.h"
#include "team/record.h"

namespace team {

struct UnitCategory;
struct NumericEntry;

class TeamWindow : public form::WindowModel {
 public:
  explicit TeamWindow(form::Environment env);

  std::string_view id() const override { return "team"; }
  void load() override;
  bool hasHandler(std::string_view control, form::Event event) const override;
  bool handle(std::string_view control, form::Event event) override;
  int cellCount() const override { return cells_.count(); }
  std::string cell(int index) const override { return cells_[index]; }
  std::optional<std::vector<long>> variable(std::string_view name) const override;

  // Hides every entry input of the window; changes no variable and no cell.
  void hideEntryControls();

  // Handlers, one per (control, event) of the handler table.
  void newNameClick();                                           // Command1
  void countryAppliedClick();                                    // Add1
  void clearTeamClick();                                         // Command2
  void rightStripMove() { pictures_.showRightStrip(window()); }  // Text6
  void leftStripMove() { pictures_.showLeftStrip(window()); }    // Text7
  void basicCreationClick();                                     // Option1
  void createInstantClick();                                     // Option2
  void reinforceClick();                                         // Option3
  void reinforceInstantClick();                                  // Option4
  void flagsAddClick();                                          // Command14
  void infantryClick();                                          // Command4
  void vehiclesClick();                                          // Command5
  void shipsClick();                                             // Command6
  void planesClick();                                            // Command10
  void countBoxMove();                                           // Text8
  void insertCommandClick();                                     // Command3
  void missionAddClick();                                        // Command7
  void thirdParameterClick();                                    // Command8
  void fourthParameterClick();                                   // Command9
  void maxOnFieldClick();                                        // Command11
  void waypointClick();                                          // Command12
  void triggerNumberClick();                                     // Command13
  void parameterBoxMove();                                       // Text3
  void maxOnFieldBoxMove();                                      // Text10
  void waypointBoxMove();                                        // Text11
  void triggerNumberBoxMove();                                   // Text12

 private:
  void fillLists();
  void chooseCreationMode(int value);
  void categoryClick(const UnitCategory& category);
  // The unit code the category's entry would write; nothing when the combo's edit text is empty.
  std::optional<std::string> chosenUnitCode(const UnitCategory& category) const;
  void showCategoryEntry(const UnitCategory& category);
  bool missionPending() const;
  void numericClick(const NumericEntry& entry);
  void armNumericEntries(std::string_view box);
  int& entryState(int element) { return entryState_.at(static_cast<std::size_t>(element - 1)); }
  int entryState(int element) const {
    return entryState_.at(static_cast<std::size_t>(element - 1));
  }
  void showLine();
  void showLineUnraised();
  // The check strip GameCheck: what the game will read of the line shown.
  void showCheck();

  line::Cells cells_{kRecordCells};
  std::string lineText_;
  int lastCell_ = 0;
  std::array<int, 9> entryState_{};
  int classCursor_ = 0;
  int missionCursor_ = 0;
  std::array<int, 3> pendingParam_{};
  int optionFlags_ = 0;
  line::BannerPictures pictures_{"A.bmp"};
};

}  // namespace team
