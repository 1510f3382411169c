// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// What the runner asks of the program under test. The model backend answers from the plain
// models; the qt backend acts on and reads the real widgets. The runner checks beforehand that
// the step is one a user could do (the window is open, the control exists and is visible).

#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "app/window_id.h"
#include "form/user_actions.h"

namespace script {

class Backend {
 public:
  virtual ~Backend() = default;

  virtual void start(form::Environment env) = 0;
  virtual app::Program& program() = 0;

  virtual void click(app::WindowId window, std::string_view control) = 0;
  virtual void move(app::WindowId window, std::string_view control) = 0;
  virtual void type(app::WindowId window, std::string_view control, const std::string& text) = 0;
  virtual void choose(app::WindowId window, std::string_view control, int row) = 0;
  // The user pastes the text over the control's selected text (Ctrl+V): in the line box, what
  // the last handler selected; another box the user has clicked and selected whole first.
  virtual void paste(app::WindowId window, std::string_view control, const std::string& text) = 0;
  // The user presses Return, Escape or Ctrl+Z in a text box.
  virtual void key(app::WindowId window, std::string_view control, std::string_view key) = 0;
  // The user presses Tab on the control before this one in the tab order.
  virtual void tab(app::WindowId window, std::string_view control) = 0;
  // The user presses the key where the window's focus is.
  virtual void key(app::WindowId window, form::Key key) = 0;
  virtual void close(app::WindowId window) = 0;
  // The user turns to the window, as a click on its title bar does.
  virtual void activate(app::WindowId window) = 0;

  virtual std::string text(app::WindowId window, std::string_view control) = 0;
  virtual bool shown(app::WindowId window, std::string_view control) = 0;
  virtual int selectedRow(app::WindowId window, std::string_view control) = 0;
  virtual int rowCount(app::WindowId window, std::string_view control) = 0;
  virtual std::string item(app::WindowId window, std::string_view control, int row) = 0;
  virtual int value(app::WindowId window, std::string_view control) = 0;
  virtual std::string focus(app::WindowId window) = 0;
  // The picture an image shows: the name of the file it came from, or "builtin".
  virtual std::string picture(app::WindowId window, std::string_view control) = 0;
  virtual std::vector<app::WindowId> openWindows() = 0;
  // The visible control on top at the centre of the control's rectangle, where the user acts on
  // it; empty when nothing there takes input.
  virtual std::string topAt(app::WindowId window, std::string_view control) = 0;
};

}  // namespace script
