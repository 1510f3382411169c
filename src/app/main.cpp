// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The program: the Qt application, the launcher and the editor windows.

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/program.h"
#include "ui/picture_store.h"
#include "ui/program_icon.h"
#include "ui/screen_environment.h"
#include "ui/window_set.h"

namespace {

bool hasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0') return true;
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

int main(int argc, char** argv) {
  if (!hasDisplay()) {
    std::fprintf(stderr,
                 "ra-line-composer: no display to show its windows on; start it under a desktop, "
                 "or without one as: xvfb-run -a %s\n",
                 argv[0]);
    return 1;
  }
  QApplication application(argc, argv);
  application.setQuitOnLastWindowClosed(false);
  application.setWindowIcon(ui::programIcon());

  ui::PictureStore pictures;
  ui::WindowSet windows(&pictures);

  app::Program program(ui::screenEnvironment(&pictures), &windows);
  // The program ends with its last window.
  windows.onUserClose([&program](form::WindowModel& model) {
    program.close(model);
    if (!program.running()) QCoreApplication::quit();
  });
  program.start();
  return application.exec();
}
