// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The keyboard's rules of user_actions.h: Tab stops, the option group's arrows, Space.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "form/user_actions.h"

namespace form {

namespace {

// Tests has() first because control() throws std::out_of_range for an unknown name; a tab order
// may thus list names the window lacks.
bool isShownOption(const Window& w, std::string_view name) {
  if (!w.has(name)) return false;
  const Control& c = w.control(name);
  return c.kind == Kind::Option && c.visible;
}

}  // namespace

std::string_view groupStop(const Window& w, TabOrder order) {
  std::string_view first;
  for (std::string_view name : order) {
    if (!isShownOption(w, name)) continue;
    // A checked option wins at once, even after an earlier one was noted in `first`: with A, B and
    // C shown and C checked, the result is C.
    if (w.value(name) != 0) return name;
    if (first.empty()) first = name;
  }
  return first;
}

bool isTabStop(const Window& w, TabOrder order, std::string_view name) {
  if (!w.has(name)) return false;
  const Control& c = w.control(name);
  if (!c.visible || !takesFocus(c)) return false;
  // An option counts only while it is the one groupStop() picks, so Tab passes the whole group in
  // one step; the other focusable kinds stand for themselves.
  return c.kind != Kind::Option || groupStop(w, order) == name;
}

std::string_view nextTabStop(const Window& w, TabOrder order, std::string_view from, bool forward) {
  const auto n = static_cast<std::ptrdiff_t>(order.size());
  if (n == 0) return from;
  const auto found = std::find(order.begin(), order.end(), from);
  // From a control outside the order the first step lands on its first or last stop.
  std::ptrdiff_t at = found == order.end() ? (forward ? -1 : n) : found - order.begin();
  // At most n steps, so the walk ends even when `from` is outside the order and nothing in it is a
  // stop.
  for (std::ptrdiff_t steps = 0; steps < n; ++steps) {
    // Adding n before the remainder keeps the index from going negative: with n = 4, a step back
    // from 0 gives (-1 + 4) % 4 = 3. The starting values -1 and n lead to 0 and n - 1 in the same
    // way.
    at = ((forward ? at + 1 : at - 1) + n) % n;
    const std::string_view name = order[static_cast<std::size_t>(at)];
    if (name == from) break;
    if (isTabStop(w, order, name)) return name;
  }
  return from;
}

std::string_view optionAfterArrow(const Window& w, TabOrder order, std::string_view from,
                                  int step) {
  std::vector<std::string_view> group;
  for (std::string_view name : order)
    if (isShownOption(w, name)) group.push_back(name);
  const auto at = std::find(group.begin(), group.end(), from);
  // Returning `from` is how arrowInGroup() learns that nothing moves. An empty group also leaves
  // here, before the remainder below could divide by zero.
  if (at == group.end() || step == 0) return from;
  const auto n = static_cast<std::ptrdiff_t>(group.size());
  // Just the sign of `step` counts. In a group of three, one step on from index 2 gives (2 + 1 +
  // 3) % 3 = 0.
  const std::ptrdiff_t next = ((at - group.begin()) + (step > 0 ? 1 : -1) + n) % n;
  return group[static_cast<std::size_t>(next)];
}

int arrowStep(Key key) {
  switch (key) {
    case Key::Down:
    case Key::Right:
      return 1;
    case Key::Up:
    case Key::Left:
      return -1;
    case Key::Tab:
    case Key::ShiftTab:
    case Key::Space:
      return 0;
  }
  return 0;
}

void arrowInGroup(WindowModel& model, TabOrder order, std::string_view from, int step) {
  // Copied into a string, so the name does not depend on the storage behind `order` or `from`
  // while handlers run.
  const std::string next(optionAfterArrow(model.window(), order, from, step));
  // A lone shown option comes back as itself: its click handler does not run again.
  if (next == from) return;
  // The check moves before the handler runs, so the handler finds the new option chosen. The focus
  // comes last and so overrides a focus the Click handler may have set.
  beforeClick(model.window(), next);
  model.handle(next, Event::Click);
  focusByUser(model, next);
}

bool spacePresses(const Window& w, std::string_view name) {
  if (!w.has(name)) return false;
  const Control& c = w.control(name);
  if (!c.visible) return false;
  switch (c.kind) {
    case Kind::Button:
    case Kind::Check:
      return true;
    case Kind::Option:
      return c.value == 0;
    default:
      return false;
  }
}

ActionError keyRefusal(const Window& w, Key key) {
  const std::string& focus = w.focus();
  if (focus.empty() || !w.has(focus)) return ActionError::NoFocus;
  const Control& c = w.control(focus);
  if (arrowStep(key) != 0 && c.kind != Kind::Option) return ActionError::WrongKind;
  // Space on the checked option is let through here although spacePresses() is false: press() then
  // does nothing and still returns None.
  if (key == Key::Space && c.kind != Kind::Option && !spacePresses(w, focus))
    return ActionError::WrongKind;
  return ActionError::None;
}

ActionError press(WindowModel& model, TabOrder order, Key key) {
  // Once this passes, the focus names an existing control and an arrow key is known to be on an
  // option, which the branches below rely on.
  if (ActionError e = keyRefusal(model.window(), key); e != ActionError::None) return e;
  Window& w = model.window();
  // A copy keeps the starting name, since focusByUser() and the handlers can move the window's
  // focus.
  const std::string focus = w.focus();
  if (key == Key::Tab || key == Key::ShiftTab) {
    const std::string next(nextTabStop(w, order, focus, key == Key::Tab));
    if (next != focus) focusByUser(model, next);
  } else if (arrowStep(key) != 0) {
    arrowInGroup(model, order, focus, arrowStep(key));
  } else if (spacePresses(w, focus)) {
    beforeClick(w, focus);
    model.handle(focus, Event::Click);
  }
  return ActionError::None;
}

}  // namespace form
