// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The editors prepared while the launcher waits leave nothing behind: no window, no model of
// the program's, and an editor opened afterwards looks as one opened without them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include "desktop/desktop_session.h"
#include "desktop/editor_warm_up.h"
#include "qt_main.h"
#include "ui/picture_store.h"

namespace {

QWidget* topLevel(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(name)) return w;
  return nullptr;
}

QImage openAndGrab(const char* button, const char* window) {
  QWidget* launcher = topLevel("launcher");
  if (launcher == nullptr) return {};
  QTest::mouseClick(launcher->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
  QCoreApplication::processEvents();
  QWidget* editor = topLevel(window);
  return editor == nullptr ? QImage() : editor->grab().toImage();
}

void waitForTheLauncherToRest() {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(EditorWarmUp, LeavesNoWindowBehind) {
  const auto before = QApplication::topLevelWidgets().size();
  ui::PictureStore pictures;
  ui::EditorWarmUp::prepareEditors(&pictures);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
  EXPECT_EQ(topLevel("trigger"), nullptr);
  EXPECT_EQ(topLevel("team"), nullptr);
}

TEST(EditorWarmUp, AnEditorOpenedAfterItLooksAsOneOpenedBefore) {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_NE(application, nullptr);
  for (auto [button, window] : {std::pair{"Command1", "trigger"}, std::pair{"Command2", "team"}}) {
    QImage cold;
    QImage prepared;
    {
      ui::DesktopSession session(*application);
      session.start();
      cold = openAndGrab(button, window);  // at once: before anything is prepared
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    {
      ui::DesktopSession session(*application);
      session.start();
      waitForTheLauncherToRest();
      // Only the launcher is open, and visible, while the editors are prepared.
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
          EXPECT_EQ(w->objectName(), QStringLiteral("launcher"));
        }
      }
      prepared = openAndGrab(button, window);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(cold.isNull()) << window;
    EXPECT_EQ(cold, prepared) << window;
  }
}

}  // namespace

RA_QT_TEST_MAIN()
