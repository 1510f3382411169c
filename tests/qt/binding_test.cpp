// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// What the binding adds to the models on real widgets: the line ready to copy, and texts of
// any length.

#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/program.h"
#include "qt_main.h"
#include "screen.h"
#include "ui/window_set.h"

namespace {

using app::WindowId;

TEST(Binding, AfterAHandlerShowsTheLineItsWholeTextIsSelectedForCopying) {
  Screen screen;
  screen.click(WindowId::Launcher, "Command1");
  screen.click(WindowId::Trigger, "Command2");  // Clear trigger
  auto* line = screen.widget<QLineEdit>(WindowId::Trigger, "Text2");
  EXPECT_EQ(line->text().toStdString(), "Name=0,0,0,0,0,-1,-1,0,-1,-1,0,-1,-1,-1,0,-1,-1,-1");
  EXPECT_EQ(line->selectedText(), line->text());
  EXPECT_EQ(line->window()->focusWidget(), line);
}

TEST(Binding, TextBoxesKeepTextsLongerThanQtsDefaultLimit) {
  Screen screen;
  screen.click(WindowId::Launcher, "Command1");
  auto* name = screen.widget<QLineEdit>(WindowId::Trigger, "Text1");
  name->setFocus();
  name->selectAll();
  const QString text = QString(40000, QChar('n')) + QString::fromUtf8(" \xc3\xa9,:");
  QInputMethodEvent typed;
  typed.setCommitString(text);
  QApplication::sendEvent(name, &typed);
  screen.click(WindowId::Trigger, "Command1");  // New Name
  form::WindowModel& model = *screen.program.model(WindowId::Trigger);
  EXPECT_EQ(model.cell(1), text.toStdString());
  auto* line = screen.widget<QLineEdit>(WindowId::Trigger, "Text2");
  EXPECT_TRUE(line->text().startsWith(text + "="));
}

TEST(Binding, ClosingAWindowClosesItsModelAndLeavesTheOthers) {
  Screen screen;
  screen.click(WindowId::Launcher, "Command2");
  screen.windows.find(*screen.program.model(WindowId::Launcher))->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(screen.program.isOpen(WindowId::Launcher));
  EXPECT_TRUE(screen.program.isOpen(WindowId::Team));
}

}  // namespace

RA_QT_TEST_MAIN()
