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
  }
  return "unknown error";
}

namespace {

ActionError reach(const WindowModel& model, std::string_view name) {
  if (!model.window().has(name)) return ActionError::UnknownControl;
  if (!model.window().isVisible(name)) return ActionError::Hidden;
  return ActionError::None;
}

}  // namespace

ActionError click(WindowModel& model, std::string_view name) {
  if (ActionError e = reach(model, name); e != ActionError::None) return e;
  Window& w = model.window();
  Control& c = w.control(name);
  if (c.kind != Kind::Button && c.kind != Kind::Option && c.kind != Kind::Check)
    return ActionError::WrongKind;
  w.setFocus(name);
  if (c.kind == Kind::Option) {
    // All option buttons of a window form one group.
    for (const Control& other : w.controls())
      if (other.kind == Kind::Option) w.setValue(other.name, 0);
    w.setValue(name, 1);
  } else if (c.kind == Kind::Check) {
    w.setValue(name, w.value(name) == 0 ? 1 : 0);
  }
  model.handle(name, Event::Click);
  return ActionError::None;
}

ActionError move(WindowModel& model, std::string_view name) {
  if (ActionError e = reach(model, name); e != ActionError::None) return e;
  model.handle(name, Event::MouseMove);
  return ActionError::None;
}

ActionError type(WindowModel& model, std::string_view name, std::string text) {
  if (ActionError e = reach(model, name); e != ActionError::None) return e;
  Window& w = model.window();
  const Control& c = w.control(name);
  if (c.kind != Kind::TextBox && c.kind != Kind::Combo) return ActionError::WrongKind;
  if (c.readOnly) return ActionError::ReadOnly;
  w.setFocus(name);
  w.setText(name, capTyped(std::move(text)));
  return ActionError::None;
}

ActionError choose(WindowModel& model, std::string_view name, int row) {
  if (ActionError e = reach(model, name); e != ActionError::None) return e;
  Window& w = model.window();
  const Control& c = w.control(name);
  if (c.kind != Kind::Combo) return ActionError::WrongKind;
  if (row < 0 || row >= static_cast<int>(c.rows.size())) return ActionError::NoSuchRow;
  w.setFocus(name);
  w.selectRow(name, row);
  return ActionError::None;
}

}  // namespace form
