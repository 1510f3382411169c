// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Input that the window system delivers in the same batch as a window's close: the close is
// posted first, the clicks and keys behind it, as an X server hands them over when the program
// was busy. The closed window takes none of them; under the sanitizers, any of them reaching
// the destroyed model is a heap-use-after-free.

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <vector>

#include "app/program.h"
#include "qt_main.h"
#include "ui/window_set.h"

namespace {

using app::WindowId;

struct Input {
  const char* control;
  enum { Click, Type } what;
};

struct QueuedCase {
  const char* name;
  std::vector<WindowId> opened;  // from the launcher, before the close
  WindowId closed;
  std::vector<Input> behind;  // input queued behind the close
  std::vector<WindowId> openAfter;
};

void postClick(QWidget* widget) {
  const QPointF centre = QRectF(widget->rect()).center();
  const QPointF global = widget->mapToGlobal(centre);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    QCoreApplication::postEvent(
        widget, new QMouseEvent(type, centre, global, Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
}

void postTyping(QWidget* widget) {
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
    QCoreApplication::postEvent(
        widget, new QKeyEvent(type, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")));
}

class QueuedBehindClose : public ::testing::TestWithParam<QueuedCase> {};

TEST_P(QueuedBehindClose, TheClosedWindowTakesNoneOfIt) {
  const QueuedCase& c = GetParam();
  ui::WindowSet windows(nullptr);
  app::Program program(form::Environment{}, &windows);
  windows.onUserClose([&program](form::WindowModel& m) { program.close(m); });
  program.start();
  for (WindowId id : c.opened) program.show(id);

  ui::WindowWidget* closing = windows.find(*program.model(c.closed));
  ASSERT_NE(closing, nullptr);
  QCoreApplication::postEvent(closing, new QCloseEvent);
  for (const Input& input : c.behind) {
    QWidget* target = closing->widgetFor(input.control);
    ASSERT_NE(target, nullptr) << input.control;
    if (input.what == Input::Click)
      postClick(target);
    else
      postTyping(target);
  }
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  EXPECT_EQ(program.openWindows(), c.openAfter);
  for (WindowId id : program.openWindows()) program.close(id);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, QueuedBehindClose,
    ::testing::Values(
        // The launcher's buttons open editors: a press behind its close opens nothing.
        QueuedCase{"LauncherButton",
                   {WindowId::Trigger},
                   WindowId::Launcher,
                   {{"Command2", Input::Click}},
                   {WindowId::Trigger}},
        QueuedCase{"TeamClearAndTyping",
                   {WindowId::Team},
                   WindowId::Team,
                   {{"Command2", Input::Click}, {"Text1", Input::Type}, {"Text1", Input::Click}},
                   {WindowId::Launcher}},
        QueuedCase{"TriggerClearAndTyping",
                   {WindowId::Trigger},
                   WindowId::Trigger,
                   {{"Text1", Input::Type}, {"Command2", Input::Click}, {"Text2", Input::Type}},
                   {WindowId::Launcher}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace

RA_QT_TEST_MAIN()
