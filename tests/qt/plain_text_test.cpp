// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Typed text is only ever text: markup typed into a box that the check strip quotes shows as
// typed, on the strip and in its tooltip, and a file that the markup names is never opened.

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include "qt_main.h"
#include "screen.h"

namespace {

using app::WindowId;

// Whether anyone opened or read the file since the watch began.
class OpenWatch {
 public:
  explicit OpenWatch(const QString& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    watch_ = inotify_add_watch(fd_, path.toLocal8Bit().constData(), IN_OPEN | IN_ACCESS);
  }
  ~OpenWatch() { ::close(fd_); }
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;

  bool valid() const { return fd_ >= 0 && watch_ >= 0; }
  bool touched() const {
    alignas(inotify_event) char buffer[4096];
    return ::read(fd_, buffer, sizeof buffer) > 0;
  }

 private:
  int fd_;
  int watch_ = -1;
};

// The text that a rich-text tooltip shows.
QString shownText(const QString& tip) {
  QTextDocument document;
  document.setHtml(tip);
  return document.toPlainText();
}

// The strip's tooltip as the pointer resting on the strip shows it; empty when none shows.
QString shownToolTip(QLabel* strip) {
  const QPoint at = strip->rect().center();
  QHelpEvent event(QEvent::ToolTip, at, strip->mapToGlobal(at));
  QApplication::sendEvent(strip, &event);
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* tip = qobject_cast<QLabel*>(top);
        tip != nullptr && top->inherits("QTipLabel") && top->isVisible()) {
      tip->grab();  // drawn, as the user sees it
      return shownText(tip->text());
    }
  return {};
}

TEST(PlainText, MarkupTypedIntoAQuotedBoxShowsAsTypedAndOpensNoFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString picture = dir.filePath(QStringLiteral("picture.bmp"));
  {
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BM");
  }
  const OpenWatch watch(picture);
  ASSERT_TRUE(watch.valid());

  Screen screen;
  screen.click(WindowId::Launcher, "Command1");
  screen.settle();
  auto* strip = screen.widget<QLabel>(WindowId::Trigger, "GameCheck");
  ASSERT_NE(strip, nullptr);
  screen.click(WindowId::Trigger, "Option1");  // a control mode starts the line
  screen.settle();
  auto* repeat = screen.widget<QLineEdit>(WindowId::Trigger, "Text8");
  for (const QString& typed :
       {QStringLiteral("<b>7</b>"), QStringLiteral("<img src=\"%1\">").arg(picture),
        QStringLiteral("<font color=red>7</font>")}) {
    SCOPED_TRACE(typed.toStdString());
    repeat->selectAll();
    QTest::keyClick(repeat, Qt::Key_Delete);
    QTest::keyClicks(repeat, typed);
    screen.click(WindowId::Trigger, "Command11");  // "Repeat trigger X - times"
    screen.settle();
    ASSERT_TRUE(strip->text().contains(typed)) << strip->text().toStdString();
    EXPECT_EQ(strip->textFormat(), Qt::PlainText);
    strip->grab();
    const QString tip = shownToolTip(strip);
    EXPECT_EQ(tip.toStdString(), strip->toolTip().toStdString());
    EXPECT_TRUE(tip.contains(typed)) << tip.toStdString();
    QToolTip::hideText();
    screen.settle();
  }
  EXPECT_FALSE(watch.touched()) << "a file named in typed markup was opened";

  // Every label of every window, built at the Load or later, takes its text as plain text.
  for (WindowId id : {WindowId::Launcher, WindowId::Trigger}) {
    for (const form::Control& c : screen.model(id).window().controls())
      screen.widget(id, c.name.c_str());
    QWidget* window = screen.windows.find(screen.model(id));
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      if (label->inherits("QTipLabel")) continue;
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
  }
}

}  // namespace

RA_QT_TEST_MAIN()
