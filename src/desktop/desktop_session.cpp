// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "desktop/desktop_session.h"

#include "desktop/editor_warm_up.h"
#include "ui/program_icon.h"
#include "ui/screen_environment.h"

namespace ui {

// The application is taken to show it must exist first; its settings are static.
DesktopSession::DesktopSession(QApplication& /*application*/)
    : program_(screenEnvironment(&pictures_), &windows_), windows_(&pictures_) {
  // The program, not Qt, knows when its last window has gone.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(programIcon());
  windows_.onUserClose([this](form::WindowModel& model) {
    program_.close(model);
    if (!program_.running()) QCoreApplication::quit();
  });
}

void DesktopSession::start() {
  program_.start();
  if (WindowWidget* launcher = windows_.find(*program_.model(app::WindowId::Launcher)))
    new EditorWarmUp(launcher, &pictures_, [this] { return program_.openWindows().size() > 1; });
}

}  // namespace ui
