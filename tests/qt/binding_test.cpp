// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// What the binding adds to the models on real widgets: the line ready to copy, and the limit
// of typed and pasted texts.

#include <gtest/gtest.h>

#include <QClipboard>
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

// Typing and pasting stop at 1,024 UTF-16 code units (Qt's count), as in the models; the
// program's own line, longer than that, is shown whole.
TEST(Binding, TypedAndPastedTextsStopAt1024CodeUnitsTheLineIsShownWhole) {
  Screen screen;
  screen.click(WindowId::Launcher, "Command1");
  auto* name = screen.widget<QLineEdit>(WindowId::Trigger, "Text1");
  name->setFocus();
  name->selectAll();
  const QString typed = QString(40000, QChar(u'n')) + QString::fromUtf8(" \xc3\xa9,:");
  QInputMethodEvent event;
  event.setCommitString(typed);
  QApplication::sendEvent(name, &event);
  screen.click(WindowId::Trigger, "Command1");  // New Name
  form::WindowModel& model = *screen.program.model(WindowId::Trigger);
  const QString kept(1024, QChar(u'n'));
  EXPECT_EQ(model.cell(1), kept.toStdString());
  auto* line = screen.widget<QLineEdit>(WindowId::Trigger, "Text2");
  EXPECT_TRUE(line->text().startsWith(kept + QStringLiteral("=")));
  EXPECT_GT(line->text().size(), 1024);
  EXPECT_EQ(line->text().toStdString(), model.window().control("Text2").text);

  // A 1 MiB paste through the clipboard into the box: the box keeps what fits.
  QApplication::clipboard()->setText(QString(1 << 20, QChar(u'p')));
  name->setFocus();
  name->selectAll();
  QTest::keyClick(name, Qt::Key_Backspace);
  QTest::keyClicks(name, QStringLiteral("ab"));
  QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(name->text(), QStringLiteral("ab") + QString(1022, QChar(u'p')));
  EXPECT_EQ(model.window().control("Text1").text, name->text().toStdString());

  // The long line takes no more typing; typed over, the box holds the typing.
  const QString shown = line->text();
  line->setFocus();
  line->end(false);
  QTest::keyClicks(line, QStringLiteral("zz"));
  EXPECT_EQ(line->text(), shown);
  line->selectAll();
  QTest::keyClicks(line, QStringLiteral("zz"));
  EXPECT_EQ(line->text(), QStringLiteral("zz"));
  EXPECT_EQ(model.window().control("Text2").text, "zz");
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
