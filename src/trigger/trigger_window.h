// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The trigger window model: the trigger record, PendingParam, the pictures and one member
// function per handler, reached through the handler table (handlers.h).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "form/window_model.h"
#include "line/banner_pictures.h"
#include "line/cells.h"
#include "trigger/record.h"

namespace trigger {

class TriggerWindow : public form::WindowModel {
 public:
  explicit TriggerWindow(form::Environment env);

  std::string_view id() const override { return "trigger"; }
  void load() override;
  bool hasHandler(std::string_view control, form::Event event) const override;
  bool handle(std::string_view control, form::Event event) override;
  int cellCount() const override { return cells_.count(); }
  std::string cell(int index) const override { return cells_[index]; }
  std::optional<std::vector<long>> variable(std::string_view name) const override;

  // Handlers of the record's head.
  void newName();         // Click of Command1
  void countryApplied();  // Click of Add1
  void repeat();          // Click of Command11
  void clearTrigger();    // Click of Command2

  // Click of OptionN.
  template <int Option>
  void optionClick() {
    chooseMode(Option);
  }
  // Click of the Insert button of entry slot Slot (1..4).
  template <int Slot>
  void insertClick() {
    insert(Slot);
  }
  void add();  // Click of Command7
  // Click of "1. Parameter", "2. Parameter", "3.Parameter".
  template <int Parameter>
  void parameterButtonClick() {
    chooseTypedParameter(Parameter);
  }

  void rightStripMove() { pictures_.showRightStrip(window()); }  // MouseMove of Text6
  void leftStripMove() { pictures_.showLeftStrip(window()); }    // MouseMove of Text7

 private:
  void showLine();
  // The check strip GameCheck: what the game will read of the line shown.
  void showCheck();
  void takeBoxIntoCell(std::string_view box, int cell);
  void writeDefaults(int firstCell);
  void hideInsertRows();
  void hideParameterPickers();
  void resetTriggerLine();
  bool insertRowsShown() const;
  void chooseMode(int option);
  void insert(int slot);
  void chooseTypedParameter(int parameter);

  line::Cells cells_{kCellCount};
  std::string lineText_;
  // What the next "Add" completes: parameter number, picker kind, entry slot.
  std::array<std::int16_t, 3> pendingParam_{};
  line::BannerPictures pictures_{"a.bmp"};
  // The control mode whose handler ran last (1..7), 0 before any.
  int chosenMode_ = 0;
};

}  // namespace trigger
