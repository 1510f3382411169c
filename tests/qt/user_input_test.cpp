// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// How the real widgets take the user's keys, clicks and wheel turns: what a test that calls
// handlers by name would never see.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>

#include "app/program.h"
#include "qt_main.h"
#include "screen.h"
#include "ui/window_set.h"

namespace {

using app::WindowId;

// Opens an editor from the launcher as the user does.
void open(Screen& screen, WindowId id) {
  screen.click(WindowId::Launcher, id == WindowId::Trigger ? "Command1" : "Command2");
  screen.settle();
}

// Both editors: an arrow key moves the check to the next option and the focus with it, so the
// next arrow goes on from there; Ctrl+C on the option copies the line.
TEST(UserInput, ArrowKeysWalkTheOptionGroupWithTheFocus) {
  struct Case {
    WindowId window;
    const char* first;
    const char* second;
    const char* third;
    int cell;
    const char* secondCell;
    const char* thirdCell;
  };
  for (const Case c : {Case{WindowId::Trigger, "Option1", "Option2", "Option3", 5, ",0", ",1"},
                       Case{WindowId::Team, "Option1", "Option2", "Option3", 4, ",8", ",16"}}) {
    Screen screen;
    open(screen, c.window);
    auto* first = qobject_cast<QRadioButton*>(screen.widget(c.window, c.first));
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, first->rect().center());
    screen.settle();
    first->setFocus(Qt::TabFocusReason);
    screen.settle();
    QTest::keyClick(first, Qt::Key_Down);
    screen.settle();
    EXPECT_TRUE(qobject_cast<QRadioButton*>(screen.widget(c.window, c.second))->isChecked());
    EXPECT_EQ(screen.focus(c.window), c.second) << app::name(c.window);
    EXPECT_EQ(screen.model(c.window).window().focus(), c.second);
    EXPECT_EQ(screen.model(c.window).cell(c.cell), c.secondCell) << app::name(c.window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    screen.settle();
    EXPECT_TRUE(qobject_cast<QRadioButton*>(screen.widget(c.window, c.third))->isChecked());
    EXPECT_EQ(screen.focus(c.window), c.third) << app::name(c.window);
    EXPECT_EQ(screen.model(c.window).cell(c.cell), c.thirdCell) << app::name(c.window);
    QApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    auto* line = qobject_cast<QLineEdit*>(screen.widget(c.window, "Text2"));
    EXPECT_EQ(QApplication::clipboard()->text(), line->text()) << app::name(c.window);
    EXPECT_FALSE(line->text().isEmpty());
  }
}

// Ctrl+C copies the line from a button and from a box without a selection; a box with selected
// text copies its selection.
TEST(UserInput, CtrlCCopiesTheLineUnlessTheBoxHasASelection) {
  Screen screen;
  open(screen, WindowId::Team);
  screen.click(WindowId::Team, "Command2");
  screen.settle();
  const QString line = qobject_cast<QLineEdit*>(screen.widget(WindowId::Team, "Text2"))->text();
  ASSERT_FALSE(line.isEmpty());
  const auto copied = [&](QWidget* from) {
    QApplication::clipboard()->clear();
    QTest::keyClick(from, Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text();
  };
  EXPECT_EQ(copied(screen.widget(WindowId::Team, "Command2")), line);
  auto* name = qobject_cast<QLineEdit*>(screen.widget(WindowId::Team, "Text1"));
  name->setText(QStringLiteral("Raiders"));
  name->deselect();
  EXPECT_EQ(copied(name), line);
  name->setSelection(0, 4);
  EXPECT_EQ(copied(name), QStringLiteral("Raid"));
  // The house list, as the keys reach it: through the application's focus widget.
  auto* house = qobject_cast<QComboBox*>(screen.widget(WindowId::Team, "Combo1"));
  house->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(house->window()));
  house->setFocus(Qt::MouseFocusReason);
  house->lineEdit()->deselect();
  EXPECT_EQ(copied(QApplication::focusWidget()), line);
  house->lineEdit()->selectAll();
  EXPECT_EQ(copied(QApplication::focusWidget()), house->currentText());
}

// A click anywhere in an option's or a check box's rectangle chooses it, not only on its
// indicator and caption.
TEST(UserInput, OptionsAndCheckBoxesTakeAClickAnywhereInTheirRectangle) {
  Screen screen;
  open(screen, WindowId::Team);
  auto* option = qobject_cast<QAbstractButton*>(screen.widget(WindowId::Team, "Option2"));
  const QRect r = option->rect();
  for (const QPoint at : {r.center(), QPoint(r.right() - 1, r.center().y())}) {
    QTest::mouseClick(screen.widget(WindowId::Team, "Option1"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, 5));
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, at);
    screen.settle();
    EXPECT_TRUE(option->isChecked());
    EXPECT_EQ(screen.model(WindowId::Team).cell(4), ",8");
  }
  auto* check = qobject_cast<QAbstractButton*>(screen.widget(WindowId::Team, "Check2"));
  ASSERT_TRUE(check->isVisible());
  QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(check->width() - 2, 2));
  screen.settle();
  EXPECT_TRUE(check->isChecked());
  EXPECT_EQ(screen.model(WindowId::Team).window().value("Check2"), 1);
}

// One wheel notch over a combo that does not have the focus changes nothing; over the focused
// one it turns the row, and the model hears of it.
TEST(UserInput, TheWheelTurnsOnlyTheFocusedCombo) {
  Screen screen;
  open(screen, WindowId::Trigger);
  auto* combo = qobject_cast<QComboBox*>(screen.widget(WindowId::Trigger, "Combo1"));
  // The wheel turns what has the keyboard focus of the active window.
  combo->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(combo->window()));
  const auto notch = [&] {
    QWidget* target = combo;  // a wheel event sent by hand reaches only its receiver
    const QPointF at(target->rect().center());
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
    screen.settle();
  };
  screen.widget(WindowId::Trigger, "Text1")->setFocus(Qt::MouseFocusReason);
  screen.settle();
  notch();
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_EQ(screen.model(WindowId::Trigger).window().selectedRow("Combo1"), 0);
  combo->setFocus(Qt::MouseFocusReason);
  screen.settle();
  notch();
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(screen.model(WindowId::Trigger).window().selectedRow("Combo1"), 1);
}

// Return and keypad Enter press the focused button, as Space does, in all three windows.
TEST(UserInput, ReturnAndEnterPressTheFocusedButton) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    Screen screen;
    QWidget* opener = screen.widget(WindowId::Launcher, "Command2");
    opener->setFocus(Qt::TabFocusReason);
    QTest::keyClick(opener, key);
    screen.settle();
    ASSERT_TRUE(screen.program.isOpen(WindowId::Team)) << key;
    QWidget* clear = screen.widget(WindowId::Team, "Command2");
    clear->setFocus(Qt::TabFocusReason);
    QTest::keyClick(clear, key);
    screen.settle();
    EXPECT_EQ(qobject_cast<QLineEdit*>(screen.widget(WindowId::Team, "Text2"))->text(),
              QStringLiteral("Name=1,4,0,0,5,6,7,1,A:A,0"))
        << key;
    QTest::mouseClick(screen.widget(WindowId::Launcher, "Command1"), Qt::LeftButton);
    screen.settle();
    QWidget* mode = screen.widget(WindowId::Trigger, "Command2");
    mode->setFocus(Qt::TabFocusReason);
    QTest::keyClick(mode, key);
    screen.settle();
    EXPECT_EQ(qobject_cast<QLineEdit*>(screen.widget(WindowId::Trigger, "Text2"))->text(),
              QStringLiteral("Name=0,0,0,0,0,-1,-1,0,-1,-1,0,-1,-1,-1,0,-1,-1,-1"))
        << key;
  }
}

}  // namespace
RA_QT_TEST_MAIN()
