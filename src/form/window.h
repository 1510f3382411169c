// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A window's controls by name, its caption, outer size, position and keyboard focus.
// Handlers change these properties; the Qt binding mirrors them onto widgets.

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "form/control.h"

namespace form {

struct Size {
  double width = 0;  // twips
  double height = 0;
};

class Window {
 public:
  Window(std::string caption, Size outer, std::span<const ControlSpec> controls);

  const std::string& caption() const { return caption_; }
  Size outerSize() const { return outer_; }
  double left() const { return left_; }
  double top() const { return top_; }
  void moveTo(double left, double top);

  const std::vector<Control>& controls() const { return controls_; }
  bool has(std::string_view name) const;
  // Throws std::out_of_range for a name the window does not declare.
  Control& control(std::string_view name);
  const Control& control(std::string_view name) const;

  void setText(std::string_view name, std::string text);
  const std::string& text(std::string_view name) const;

  // Showing a control, visible before or not, also brings it to the top of the controls that
  // share its place, so that what a handler shows is what the user sees and acts on.
  void show(std::string_view name);
  void hide(std::string_view name) { control(name).visible = false; }
  bool isVisible(std::string_view name) const { return control(name).visible; }

  void addRow(std::string_view name, std::string row);
  // Selecting a row shows its text in the edit part; -1 or a row past the end selects none.
  void selectRow(std::string_view name, int row);
  int selectedRow(std::string_view name) const { return control(name).selected; }

  void setValue(std::string_view name, int value) { control(name).value = value; }
  int value(std::string_view name) const { return control(name).value; }

  void setPicture(std::string_view name, std::string file) {
    control(name).picture = std::move(file);
  }

  void setFocus(std::string_view name);
  const std::string& focus() const { return focus_; }

  // How many times a control has been brought to the top; the latest has this raised number.
  int raiseCount() const { return raiseCount_; }

  // Every control's properties and the focus as they were in `saved`, a copy of this window; its
  // place stays. The controls raised then are raised again in their order, above all others.
  void restore(const Window& saved);

 private:
  std::string caption_;
  Size outer_;
  double left_ = 0;
  double top_ = 0;
  std::vector<Control> controls_;
  std::unordered_map<std::string, std::size_t> index_;
  std::string focus_;
  int raiseCount_ = 0;
};

// Centres the window's outer rectangle on a screen of the given size, in twips. The division is
// exact, so half a twip can result, and the position is not clamped to the screen.
void centre(Window& window, Size screen);

}  // namespace form
