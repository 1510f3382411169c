// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The program on real widgets for a Qt test: the launcher shown, every window closed at the end.

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include "app/program.h"
#include "ui/window_set.h"

class Screen {
 public:
  Screen() : windows(nullptr), program(form::Environment{}, &windows) {
    windows.onUserClose([this](form::WindowModel& m) { program.close(m); });
    program.start();
  }
  ~Screen() {
    for (app::WindowId id : program.openWindows()) program.close(id);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  QWidget* widget(app::WindowId id, const char* name) {
    return windows.find(*program.model(id))->widgetFor(name);
  }
  template <class W>
  W* widget(app::WindowId id, const char* name) {
    return qobject_cast<W*>(widget(id, name));
  }
  void click(app::WindowId id, const char* name) {
    QTest::mouseClick(widget(id, name), Qt::LeftButton);
  }
  static void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }
  std::string focus(app::WindowId id) { return windows.find(*program.model(id))->focusedControl(); }
  form::WindowModel& model(app::WindowId id) { return *program.model(id); }

  ui::WindowSet windows;
  app::Program program;
};
