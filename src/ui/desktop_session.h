// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The program on the desktop, set up in one place for the program's main() and the start-up
// probe of the benchmarks: the application's icon, the pictures, the windows and the program
// that shows them on this screen; the application ends with the last window.

#include <QApplication>

#include "app/program.h"
#include "ui/picture_store.h"
#include "ui/window_set.h"

namespace ui {

class DesktopSession {
 public:
  explicit DesktopSession(QApplication& application);
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  // Shows the launcher.
  void start() { program_.start(); }

 private:
  PictureStore pictures_;
  WindowSet windows_;
  app::Program program_;
};

}  // namespace ui
