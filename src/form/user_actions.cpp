// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "form/user_actions.h"

#include "form/typed_text.h"

namespace form {

std::string_view describe(ActionError error) {
  switch (error) {
    case ActionError::None:
      return "no error";
    case ActionError::UnknownControl:
      return "the window has no such control";
    case ActionError::Hidden:
      return "the control is hidden";
    case ActionError::ReadOnly:
      return "the text box is read-only";
    case ActionError::WrongKind:
      return "the control does not take this action";
    case ActionError::NoSuchRow:
      return "the combo box has no such row";
    case ActionError::NoFocus:
      return "the control takes no keyboard focus";
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "unknown error";
}

// Changes nothing in the window. The order of the tests decides which reason is given: a hidden
// read-only box reports Hidden, and the name is checked before control() could throw on it.
ActionError refusal(const Window& window, Verb verb, std::string_view name, int row) {
  if (!window.has(name)) return ActionError::UnknownControl;
  const Control& c = window.control(name);
  if (!c.visible) return ActionError::Hidden;
  switch (verb) {
    case Verb::Click:
      if (c.kind != Kind::Button && c.kind != Kind::Option && c.kind != Kind::Check)
        return ActionError::WrongKind;
      break;
    case Verb::Move:
      break;
    case Verb::Type:
      if (c.kind != Kind::TextBox && c.kind != Kind::Combo) return ActionError::WrongKind;
      if (c.readOnly) return ActionError::ReadOnly;
      // Text boxes and combo boxes are focusable kinds, so what fails here is a box marked
      // `unseen`.
      if (!takesFocus(c)) return ActionError::NoFocus;
      break;
    case Verb::Choose:
      if (c.kind != Kind::Combo) return ActionError::WrongKind;
      // With three rows, 0 to 2 pass; an empty combo box refuses any row.
      if (row < 0 || row >= static_cast<int>(c.rows.size())) return ActionError::NoSuchRow;
      break;
  }
  return ActionError::None;
}

// The focus is set before the MouseMove handler runs, so the handler sees it in place and a focus
// it sets itself stands. An unknown name throws in setFocus().
void focusByUser(WindowModel& model, std::string_view name) {
  model.window().setFocus(name);
  if (model.hasHandler(name, Event::MouseMove)) model.handle(name, Event::MouseMove);
}

void beforeClick(Window& w, std::string_view name, std::optional<int> checkValue) {
  const Control& c = w.control(name);
  if (c.kind == Kind::Option) {
    // All option buttons of a window form one group.
    for (const Control& other : w.controls())
      if (other.kind == Kind::Option) w.setValue(other.name, 0);
    // Set after the loop, which clears the clicked option along with the others, hidden ones
    // included; one option is left chosen.
    w.setValue(name, 1);
  } else if (c.kind == Kind::Check) {
    // A given value is stored as it is; without one, 0 becomes 1 and anything else becomes 0.
    w.setValue(name, checkValue ? *checkValue : (w.value(name) == 0 ? 1 : 0));
  }
}

namespace {

// Acting on a control that does not hold the focus moves the focus onto it first.
void focusOnto(WindowModel& model, std::string_view name) {
  // A control that already holds the focus is skipped, so a second click on it does not run its
  // MouseMove handler again.
  if (takesFocus(model.window().control(name)) && model.window().focus() != name)
    focusByUser(model, name);
}

}  // namespace

ActionError click(WindowModel& model, std::string_view name, std::optional<int> checkValue) {
  if (ActionError e = refusal(model.window(), Verb::Click, name); e != ActionError::None) return e;
  // The focus step comes first, so a MouseMove handler runs before the check changes and before
  // the Click handler. A control with no Click handler still counts as clicked: the result of
  // handle() is not used.
  focusOnto(model, name);
  beforeClick(model.window(), name, checkValue);
  model.handle(name, Event::Click);
  return ActionError::None;
}

// Pointing leaves the focus where it is and is open to any visible control, labels and images too.
ActionError move(WindowModel& model, std::string_view name) {
  if (ActionError e = refusal(model.window(), Verb::Move, name); e != ActionError::None) return e;
  model.handle(name, Event::MouseMove);
  return ActionError::None;
}

ActionError type(WindowModel& model, std::string_view name, std::string text) {
  if (ActionError e = refusal(model.window(), Verb::Type, name); e != ActionError::None) return e;
  focusOnto(model, name);
  // Text for the model's line box goes through editLine(), that for other boxes straight into the
  // window; both are cut by capTyped() first.
  if (name == model.lineBox())
    model.editLine(capTyped(std::move(text)));
  else
    model.window().setText(name, capTyped(std::move(text)));
  return ActionError::None;
}

ActionError choose(WindowModel& model, std::string_view name, int row) {
  if (ActionError e = refusal(model.window(), Verb::Choose, name, row); e != ActionError::None)
    return e;
  focusOnto(model, name);
  // Sets the row and the box's text together; no handler is called for the pick itself.
  model.window().selectRow(name, row);
  return ActionError::None;
}

}  // namespace form
