// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// What a user can do to a window, and the toolkit's own behaviour around the model's handler,
// in one place for the model backend, the Qt binding and the event-script driver:
// - refusal(): whether the toolkit lets the action through at all (a hidden or unknown control
//   takes no event, each kind of control takes only its own actions, a read-only box refuses
//   typing, a pick needs an existing row);
// - focusByUser(): the user moved the keyboard focus onto a control (a click, typing, a pick,
//   Tab); a control with a MouseMove handler hears of it as if the pointer had crossed it, so
//   that keyboard users arm the entries that mouse users arm by pointing;
// - beforeClick(): an option click clears the other options, a check click toggles.
// click(), move(), type() and choose() put these together for the plain models.

#include <optional>
#include <string>
#include <string_view>

#include "form/window_model.h"

namespace form {

enum class ActionError {
  None,
  UnknownControl,
  Hidden,
  ReadOnly,
  WrongKind,  // for example typing into a button
  NoSuchRow,
};

enum class Verb { Click, Move, Type, Choose };

std::string_view describe(ActionError error);

// Why the toolkit would refuse the action, or ActionError::None. `row` matters only to Choose.
ActionError refusal(const Window& window, Verb verb, std::string_view control, int row = 0);

// The user moved the keyboard focus onto the control (never a handler's own focus move).
void focusByUser(WindowModel& model, std::string_view control);

// The toolkit's step before a click handler runs. A check box's new value comes from the
// widget where there is one; without, the click toggles it.
void beforeClick(Window& window, std::string_view control,
                 std::optional<int> checkValue = std::nullopt);

ActionError click(WindowModel& model, std::string_view control);
ActionError move(WindowModel& model, std::string_view control);
ActionError type(WindowModel& model, std::string_view control, std::string text);
ActionError choose(WindowModel& model, std::string_view control, int row);

}  // namespace form
