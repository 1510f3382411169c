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

  // Shows the launcher, and prepares the editors once it has been painted.
  void start();

 private:
  // The widgets go before the models they show: a widget losing the focus as it goes still
  // tells its model (an editable combo reports a matching text as chosen). Members are
  // destroyed in reverse order, so the windows are declared after the program, whose
  // constructor only keeps their address.
  PictureStore pictures_;
  app::Program program_;
  WindowSet windows_;
};

}  // namespace ui
