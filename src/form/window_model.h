// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The interface every window model offers to the binding, the program and the event-script
// driver: its window, its Load, its handlers by (control, event), and read access to its
// composition line and window variables for checks.

#include <string>
#include <string_view>

#include "form/picture_source.h"
#include "form/window.h"
#include "form/window_declaration.h"

namespace form {

enum class Event { Click, MouseMove };

class WindowModel {
 public:
  WindowModel(const WindowDeclaration& declared, Environment env)
      : window_(declared.caption, declared.outer, declared.controls),
        env_(env),
        id_(declared.id),
        lineBox_(declared.lineBox) {
    window_.moveTo(declared.designLeft, declared.designTop);
  }
  virtual ~WindowModel() = default;
  WindowModel(const WindowModel&) = delete;
  WindowModel& operator=(const WindowModel&) = delete;

  Window& window() { return window_; }
  const Window& window() const { return window_; }
  const Environment& environment() const { return env_; }

  // "launcher", "trigger" or "team": also the name of the window's layout table.
  std::string_view id() const { return id_; }
  // The control that shows the window's line; empty for a window without one.
  std::string_view lineBox() const { return lineBox_; }
  virtual void load() = 0;
  virtual bool hasHandler(std::string_view control, Event event) const = 0;
  // Runs the handler; returns false when the control has none for this event.
  virtual bool handle(std::string_view control, Event event) = 0;

  // The composition line (1-based), for checks; a window without one has no cells.
  virtual int cellCount() const { return 0; }
  virtual std::string cell(int /*index*/) const { return {}; }

  // The user's own edits of the line box, for a window that opens a line written elsewhere:
  // a paste or drop that replaced the box's whole text opens it as the line; any other edit
  // leaves the box edited, and Return then opens the box's text and Escape puts the line back.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): a sink; the overrides move the text
  virtual void pasteLine(std::string /*text*/) {}
  // NOLINTNEXTLINE(performance-unnecessary-value-param): a sink, as above
  virtual void editLine(std::string /*text*/) {}
  virtual void takeLine() {}
  virtual void restoreLine() {}
  // Puts the window back as it was before the line opened last, right after that opening;
  // false when there is nothing to undo.
  virtual bool undoOpen() { return false; }
  virtual bool canUndoOpen() const { return false; }

 private:
  Window window_;
  Environment env_;
  std::string_view id_;
  std::string_view lineBox_;
};

}  // namespace form
