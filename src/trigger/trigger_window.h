// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The trigger window model: the trigger record, the window's variables (PendingParam, the
// control mode chosen) and one member function per handler, reached through the handler table
// of its declaration (window_declaration.cpp).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "form/handler_table.h"
#include "form/window_declaration.h"
#include "opening/editor_model.h"
#include "trigger/record.h"

namespace inspection {
struct Access;
}

namespace trigger {

// What the next "Add" completes.
struct PendingParam {
  std::int16_t parameter = 0;  // 1..3; 0: nothing is pending
  std::int16_t kind = 0;       // the picker kind (pickers.h)
  std::int16_t slot = 0;       // the entry slot 1..4 whose parameter it is
};

// The window's variables, which the undo of an opening puts back with the window and the
// record.
struct TriggerVariables {
  PendingParam pendingParam;
  // The control mode whose handler ran last (1..7), 0 before any.
  int chosenMode = 0;
};

// The record's cells_, the line shown lineText_, the variables vars_ and the banner are
// EditorModel's (opening/editor_model.h).
class TriggerWindow : public opening::EditorModel<TriggerWindow, TriggerVariables> {
 public:
  explicit TriggerWindow(form::Environment env);

  static const form::WindowDeclaration& declaration();
  static std::span<const form::HandlerRow<TriggerWindow>> handlerTable();

  void load() override;

  // Opening a line written elsewhere (open_line.cpp), for opening::OpenableModel.
  static opening::Opening readLine(std::string_view text);
  void showOpened(const opening::OpenedLine& line);
  static constexpr game::LineKind kLineKind = game::LineKind::Trigger;

 private:
  friend EditorModel;
  friend struct inspection::Access;
  // A window variable by name, all its elements in order; nothing for an unknown name.
  std::optional<std::vector<long>> variable(std::string_view name) const;

  // Handlers of the record's head (head.cpp).
  void newName();
  void countryApplied();
  void repeat();
  void clear();
  // The control modes (control_modes.cpp): the Click of the mode's option.
  template <int Mode>
  void chooseMode() {
    chooseMode(Mode);
  }
  void chooseMode(int option);
  // Insertion and parameter entry (entries.cpp): the Insert button of an entry slot, "Add",
  // and the parameter buttons.
  template <int Slot>
  void insert() {
    insert(Slot);
  }
  void insert(int slot);
  void add();
  template <int Parameter>
  void chooseTypedParameter() {
    chooseTypedParameter(Parameter);
  }
  void chooseTypedParameter(int parameter);

  void showLine();
  // The check strip GameCheck (what the game will read of the line shown) is showCheck(), as
  // in the team window.
  void showModeRows(const std::array<bool, 4>& rows);
  void takeBoxIntoCell(std::string_view box, int cell);
  void writeDefaults(int firstCell);
  void hideInsertRows();
  void hideParameterPickers();
  void resetTriggerLine();
  bool insertRowsShown() const;
  void fillLists();
};

}  // namespace trigger
