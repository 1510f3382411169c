// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The ways a line reaches the line box on real widgets beside Ctrl+V, which the event scripts
// use: the context menu's "Paste" and "Undo", Shift+Insert and a text drop.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include "qt_main.h"
#include "screen.h"

namespace {

using app::WindowId;

constexpr const char* kLine = "Raiders=2,12,0,0,5,6,7,1,E2:5,1,3:3";

// Opens the line box's context menu and picks the entry Qt names so ("&Paste\tCtrl+V"), if it
// is enabled.
bool pickFromMenu(QLineEdit* box, const QString& entry) {
  bool picked = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* a : menu->actions())
      if (a->text().startsWith(entry) && a->isEnabled()) {
        picked = true;
        a->trigger();
      }
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(),
                          box->mapToGlobal(box->rect().center()));
  QApplication::sendEvent(box, &event);
  return picked;
}

TEST(LineBoxInput, ContextMenuPasteOpensTheLineAndUndoPutsTheEditorBack) {
  Screen screen;
  screen.click(WindowId::Launcher, "Command2");
  screen.click(WindowId::Team, "Command2");  // Clear team
  form::WindowModel& model = *screen.program.model(WindowId::Team);
  auto* box = screen.widget<QLineEdit>(WindowId::Team, "Text2");
  const QString before = box->text();
  QApplication::clipboard()->setText(QString::fromUtf8(kLine) + QStringLiteral("\r\n"));
  ASSERT_TRUE(pickFromMenu(box, QLineEdit::tr("&Paste")));
  EXPECT_EQ(box->text().toStdString(), kLine);
  EXPECT_EQ(model.cell(11), ",E2");
  EXPECT_EQ(box->selectedText(), box->text());
  ASSERT_TRUE(pickFromMenu(box, QLineEdit::tr("&Undo")));
  EXPECT_EQ(box->text(), before);
  EXPECT_EQ(model.cell(11), ",A");
}

TEST(LineBoxInput, ShiftInsertOpensTheLineAPasteIntoPartOfItIsAnEdit) {
  Screen screen;
  screen.click(WindowId::Launcher, "Command2");
  screen.click(WindowId::Team, "Command2");
  form::WindowModel& model = *screen.program.model(WindowId::Team);
  auto* box = screen.widget<QLineEdit>(WindowId::Team, "Text2");
  QApplication::clipboard()->setText(QString::fromUtf8(kLine));
  QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(model.cell(1), "Raiders");
  box->setCursorPosition(3);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(model.cell(1), "Raiders");
  EXPECT_EQ(model.window().text("Text2"), box->text().toStdString());
  EXPECT_TRUE(model.window().text("GameCheck").find("edited") != std::string::npos);
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_EQ(box->text().toStdString(), kLine);
}

TEST(LineBoxInput, ATextDroppedOnTheBoxOpensTheLine) {
  Screen screen;
  screen.click(WindowId::Launcher, "Command2");
  form::WindowModel& model = *screen.program.model(WindowId::Team);
  auto* box = screen.widget<QLineEdit>(WindowId::Team, "Text2");
  QMimeData data;
  data.setText(QString::fromUtf8(kLine));
  // Qt hands a drop to the widget that took the drag's entry.
  QDragEnterEvent enter(box->rect().center(), Qt::CopyAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
  QApplication::sendEvent(box, &enter);
  QDropEvent drop(QPointF(box->rect().center()), Qt::CopyAction, &data, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(box, &drop);
  EXPECT_EQ(model.cell(1), "Raiders");
  EXPECT_EQ(box->text().toStdString(), kLine);
}

}  // namespace
RA_QT_TEST_MAIN()
