// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "inspection/model_state.h"

#include "team/team_window.h"
#include "trigger/trigger_window.h"

namespace inspection {

// Reads a window model's private variables by trying the concrete window types in turn; the free
// functions forward to this one befriended struct where they need private members, while the cell
// queries go straight to the model's own interface.
struct Access {
  static std::optional<std::vector<long>> variable(const form::WindowModel& model,
                                                   std::string_view name) {
    // A pointer dynamic_cast gives null on a mismatch, so a model of neither type reaches the
    // empty optional.
    if (const auto* t = dynamic_cast<const trigger::TriggerWindow*>(&model))
      return t->variable(name);
    if (const auto* t = dynamic_cast<const team::TeamWindow*>(&model)) return t->variable(name);
    return {};
  }
  static void hideEntryControls(team::TeamWindow& window) { window.hideEntryControls(); }
};

std::optional<std::vector<long>> variable(const form::WindowModel& model, std::string_view name) {
  return Access::variable(model, name);
}

int cellCount(const form::WindowModel& model) {
  return model.cellCount();
}

std::string cell(const form::WindowModel& model, int index) {
  return model.cell(index);
}

void hideEntryControls(team::TeamWindow& window) {
  Access::hideEntryControls(window);
}

}  // namespace inspection
