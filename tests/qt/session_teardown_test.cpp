// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The program's session ends with an editor open and a text typed into one of its combos that
// still has the focus: the widgets go before the models they show, so the combo's last word on
// its way out (the text matches a row: "chosen") reaches no model that has gone.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "desktop/desktop_session.h"
#include "qt_main.h"

namespace {

QWidget* topLevel(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
  return nullptr;
}

TEST(SessionTeardown, EndsWithATextTypedIntoAComboThatHasTheFocus) {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_NE(application, nullptr);
  {
    ui::DesktopSession session(*application);
    session.start();
    QWidget* launcher = topLevel("launcher");
    ASSERT_NE(launcher, nullptr);
    auto* open = launcher->findChild<QPushButton*>(QStringLiteral("Command2"));  // "Team editor"
    ASSERT_NE(open, nullptr);
    QTest::mouseClick(open, Qt::LeftButton);
    QCoreApplication::processEvents();
    QWidget* team = topLevel("team");
    ASSERT_NE(team, nullptr);
    auto* combo = team->findChild<QComboBox*>(QStringLiteral("Combo24"));
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->isVisible());
    team->activateWindow();
    combo->setFocus(Qt::MouseFocusReason);
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("Unload"));
    QCoreApplication::processEvents();
    ASSERT_EQ(combo->currentText(), QStringLiteral("Unload"));
  }
  // Gone without an abort, and no window of the session is left.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(topLevel("team"), nullptr);
  EXPECT_EQ(topLevel("launcher"), nullptr);
}

}  // namespace

RA_QT_TEST_MAIN()
