// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "form/window.h"

#include <algorithm>
#include <stdexcept>

namespace form {

Window::Window(std::string caption, Size outer, std::span<const ControlSpec> controls)
    : caption_(std::move(caption)), outer_(outer) {
  controls_.reserve(controls.size());
  for (const ControlSpec& declared : controls) {
    Control c;
    c.name = declared.name;
    c.kind = declared.kind;
    c.text = declared.text;
    c.visible = declared.visible;
    c.readOnly = declared.readOnly;
    c.unseen = declared.unseen;
    // The size before push_back is the position this control is about to take: 0 for the first.
    // The name must be indexed before the control is moved away below.
    if (!index_.emplace(c.name, controls_.size()).second)
      throw std::logic_error("control declared twice: " + c.name);
    controls_.push_back(std::move(c));
  }
}

void Window::moveTo(double left, double top) {
  left_ = left;
  top_ = top;
}

bool Window::has(std::string_view name) const {
  return index_.contains(std::string(name));
}

Control& Window::control(std::string_view name) {
  auto it = index_.find(std::string(name));
  if (it == index_.end()) throw std::out_of_range("no control named " + std::string(name));
  return controls_[it->second];
}

const Control& Window::control(std::string_view name) const {
  // The cast lets both overloads share one lookup; the other one modifies nothing itself, and here
  // its result is handed out as const again.
  return const_cast<Window*>(this)->control(name);
}

void Window::setText(std::string_view name, std::string text) {
  Control& c = control(name);
  c.text = std::move(text);
  if (c.kind == Kind::Combo) {
    // An edit text that equals no row leaves no row selected, as the toolkit reports it.
    c.selected = -1;
    // The first equal row wins: with rows A, B, A the text "A" selects row 0.
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      if (c.rows[i] == c.text) {
        c.selected = static_cast<int>(i);
        break;
      }
  }
}

void Window::show(std::string_view name) {
  Control& c = control(name);
  c.visible = true;
  // A newly shown control takes a higher number than those shown before it. Showing one that is
  // already visible raises it again.
  c.raised = ++raiseCount_;
}

const std::string& Window::text(std::string_view name) const {
  return control(name).text;
}

// Takes over the saved controls and focus, but not the caption, size, position or name index. The
// saved window must therefore hold the same controls in the same order, or names would lead to
// wrong positions.
void Window::restore(const Window& saved) {
  std::vector<const Control*> raised;
  for (const Control& c : saved.controls_)
    if (c.raised > 0) raised.push_back(&c);
  // Sorted from lowest to highest, so that renumbering below keeps the saved stacking order.
  std::sort(raised.begin(), raised.end(),
            [](const Control* a, const Control* b) { return a->raised < b->raised; });
  const int before = raiseCount_;
  controls_ = saved.controls_;
  for (Control& c : controls_) c.raised = 0;
  raiseCount_ = before;
  // Numbers go on from this window's own counter rather than being copied: saved numbers 2 and 5
  // with the counter at 7 become 8 and 9. A later show() still lands above them.
  for (const Control* c : raised) control(c->name).raised = ++raiseCount_;
  focus_ = saved.focus_;
}

void Window::addRow(std::string_view name, std::string row) {
  control(name).rows.push_back(std::move(row));
}

void Window::selectRow(std::string_view name, int row) {
  Control& c = control(name);
  // A row out of range clears the selection but leaves the box's text as it was.
  if (row < 0 || row >= static_cast<int>(c.rows.size())) {
    c.selected = -1;
    return;
  }
  c.selected = row;
  // Keeps text and selection in step, as setText() does from the other side.
  c.text = c.rows[static_cast<std::size_t>(row)];
}

void Window::setFocus(std::string_view name) {
  // Called for its exception alone, before `focus_` changes, so a failed call keeps the old focus.
  control(name);  // a focus on a control the window does not have is a programming fault
  focus_ = name;
}

void centre(Window& window, Size screen) {
  const Size outer = window.outerSize();
  // A window larger than the screen gets a negative position and overhangs equally on both sides:
  // width 16000 on 15360 gives left = -320.
  window.moveTo((screen.width - outer.width) / 2, (screen.height - outer.height) / 2);
}

}  // namespace form
