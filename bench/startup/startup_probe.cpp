// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The program itself, set up by the same DesktopSession as its main(), with a probe that prints
// when the launcher was first painted and, after a click on the launcher's button, when the
// editor's window was first painted; with `both`, then the same for the team window (a session with
// both editors open). The program stays unchanged: no hook, no environment variable.
//   startup-probe trigger|team|both

#include <QPushButton>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "desktop/desktop_session.h"
#include "first_paint.h"

namespace {

bool inWindow(QWidget* w, const char* name) {
  return w->window()->objectName() == QLatin1String(name);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::vector<const char*> editors;
  if (std::strcmp(argv[1], "both") == 0)
    editors = {"trigger", "team"};
  else if (std::strcmp(argv[1], "trigger") == 0 || std::strcmp(argv[1], "team") == 0)
    editors = {argv[1]};
  else
    return 2;
  long long clicked = 0;
  std::size_t opened = 0;
  std::unique_ptr<startup::FirstPaint> editorPaint;

  QApplication application(argc, argv);

  // Clicks the launcher's button of the next editor, or ends once all are painted.
  std::function<void()> openNext = [&] {
    if (opened == editors.size()) {
      std::fflush(stdout);
      QCoreApplication::exit(0);
      return;
    }
    const char* editor = editors[opened++];
    QWidget* launcher = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("launcher")) launcher = w;
    auto* button = launcher->findChild<QWidget*>(
        QString::fromUtf8(std::strcmp(editor, "trigger") == 0 ? "Command1" : "Command2"));
    editorPaint = std::make_unique<startup::FirstPaint>(
        [editor](QWidget* w) { return inWindow(w, editor); },
        [&] {
          std::printf("editor %lld %lld\n", clicked, startup::monotonicNanoseconds());
          openNext();
        });
    clicked = startup::monotonicNanoseconds();
    startup::clickOn(button);
  };
  startup::FirstPaint launcherPaint([](QWidget* w) { return inWindow(w, "launcher"); },
                                    [&] {
                                      std::printf("painted %lld\n",
                                                  startup::monotonicNanoseconds());
                                      startup::afterPause(openNext);
                                    });

  ui::DesktopSession session(application);
  session.start();
  return application.exec();
}
