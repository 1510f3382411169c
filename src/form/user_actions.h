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
// - the keyboard: Tab and Shift+Tab stop once in the option group, at its checked option (or
//   its first when none is checked), and never on a box the user cannot see; an arrow key in
//   the group moves the check and the focus together to the next option; Space on the checked
//   option does nothing.
// click(), move(), type(), choose() and press() put these together for the plain models; the
// Qt binding clicks and moves through them too.

#include <optional>
#include <span>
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
  NoFocus,  // a key pressed where nothing of the window holds the focus, or typing into a box
            // that takes none
};

enum class Verb { Click, Move, Type, Choose };

enum class Key { Tab, ShiftTab, Up, Down, Left, Right, Space };

// A window's tab order, first to last; the options of the group lie in it in their group order.
using TabOrder = std::span<const std::string_view>;

std::string_view describe(ActionError error);

// Why the toolkit would refuse the action, or ActionError::None. `row` matters only to Choose.
ActionError refusal(const Window& window, Verb verb, std::string_view name, int row = 0);

// The user moved the keyboard focus onto the control (never a handler's own focus move).
void focusByUser(WindowModel& model, std::string_view name);

// The toolkit's step before a click handler runs. A check box's new value comes from the
// widget where there is one; without, the click toggles it.
void beforeClick(Window& window, std::string_view name,
                 std::optional<int> checkValue = std::nullopt);

// The option that holds the group's Tab stop: the checked one, else the first shown one; empty
// when no option is shown.
std::string_view groupStop(const Window& window, TabOrder order);
// Whether Tab or Shift+Tab can stop on the control now.
bool isTabStop(const Window& window, TabOrder order, std::string_view name);
// Where Tab (forward) or Shift+Tab takes the focus from `from`, round the end of the order;
// `from` itself when there is no other stop.
std::string_view nextTabStop(const Window& window, TabOrder order, std::string_view from,
                             bool forward);
// The option an arrow key moves the check to from `from`: the next shown option of the group
// (step 1: Down, Right) or the one before it (step -1: Up, Left), round the end of the group.
std::string_view optionAfterArrow(const Window& window, TabOrder order, std::string_view from,
                                  int step);
// +1 for Down and Right, -1 for Up and Left, 0 for the other keys.
int arrowStep(Key key);
// The toolkit's arrow key on an option: the next option is clicked (its handler runs), then it
// takes the focus, so that the next arrow goes on from there.
void arrowInGroup(WindowModel& model, TabOrder order, std::string_view from, int step);
// Whether Space on the control presses it: on a button, a check box or an unchecked option,
// not on the checked option.
bool spacePresses(const Window& window, std::string_view name);

// A check box's new value as in beforeClick().
ActionError click(WindowModel& model, std::string_view name,
                  std::optional<int> checkValue = std::nullopt);
ActionError move(WindowModel& model, std::string_view name);
ActionError type(WindowModel& model, std::string_view name, std::string text);
ActionError choose(WindowModel& model, std::string_view name, int row);
// The user presses a key on the control that holds the focus. Arrow keys act only in the option
// group and Space only where it presses (otherwise they would edit a box or turn a list, which
// the plain models do not copy): elsewhere they are refused as WrongKind.
ActionError press(WindowModel& model, TabOrder order, Key key);
// Why press() would refuse the key, or ActionError::None.
ActionError keyRefusal(const Window& window, Key key);

}  // namespace form
