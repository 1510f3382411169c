// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// What a user does to a window, with the toolkit's own behaviour around the model's handler:
// acting on a control first gives it the keyboard focus, an option click clears the other
// options, a check click toggles, typing over a combo's edit part selects the row it equals
// (or none), and a hidden control takes no events.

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

std::string_view describe(ActionError error);

ActionError click(WindowModel& model, std::string_view control);
ActionError move(WindowModel& model, std::string_view control);
ActionError type(WindowModel& model, std::string_view control, std::string text);
ActionError choose(WindowModel& model, std::string_view control, int row);

}  // namespace form
