// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The check strip through the widgets: its colour follows its word, its tooltip holds every
// diagnostic, screen readers hear its text, and the line box keeps the focus.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/program.h"
#include "layout/layout.h"
#include "qt_main.h"
#include "ui/window_set.h"

namespace {

using app::WindowId;

QColor colour(layout::Rgb rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

class CheckStrip : public ::testing::Test {
 protected:
  CheckStrip() : windows(nullptr), program(form::Environment{}, &windows) {
    program.start();
    program.show(WindowId::Team);
    widget = windows.find(*program.model(WindowId::Team));
    strip = qobject_cast<QLabel*>(widget->widgetFor("GameCheck"));
  }
  ~CheckStrip() override {
    for (WindowId id : program.openWindows()) program.close(id);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QColor textColour() const { return strip->palette().color(QPalette::WindowText); }

  ui::WindowSet windows;
  app::Program program;
  ui::WindowWidget* widget = nullptr;
  QLabel* strip = nullptr;
};

TEST_F(CheckStrip, ColourWordTooltipAndAccessibleNameFollowTheLine) {
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->text(), QStringLiteral("0 / 127  No line yet."));
  EXPECT_EQ(textColour(), colour(layout::kFineText));
  EXPECT_EQ(strip->accessibleName(), strip->text());

  // New Name shows the default line, whose class "A:A" the game drops: a warning, and a second
  // one for its count, both in the tooltip.
  QTest::mouseClick(qobject_cast<QPushButton*>(widget->widgetFor("Command1")), Qt::LeftButton);
  EXPECT_TRUE(
      strip->text().startsWith(QStringLiteral("33 / 127  Warning: class 1 has the unit code 'A'")))
      << strip->text().toStdString();
  EXPECT_EQ(textColour(), colour(layout::kWarningText));
  EXPECT_EQ(strip->toolTip().count(QStringLiteral("Warning, column ")), 2)
      << strip->toolTip().toStdString();
  EXPECT_EQ(strip->accessibleName(), strip->text());
  EXPECT_EQ(widget->focusedControl(), "Text2");

  // A house that is none: the game crashes. The line is " Team Name =-1,…", its house at 13.
  form::WindowModel& model = *program.model(WindowId::Team);
  model.window().setText("Combo1", "Nowhere");
  model.window().selectRow("Combo1", -1);
  model.handle("Add1", form::Event::Click);
  widget->updateControls();
  EXPECT_TRUE(strip->text().contains(QStringLiteral("Error: the team's house -1 is no house")))
      << strip->text().toStdString();
  EXPECT_EQ(textColour(), colour(layout::kErrorText));
  EXPECT_TRUE(strip->toolTip().startsWith(QStringLiteral("Error, column 13: the team's house -1")))
      << strip->toolTip().toStdString();
}

// A message wider than the strip ends in "…" where the strip ends; text() keeps the whole of it.
TEST_F(CheckStrip, AMessageWiderThanTheStripIsElided) {
  ASSERT_NE(strip, nullptr);
  const QString wide = strip->text() + QStringLiteral(" and more").repeated(40);
  strip->setText(wide);
  ASSERT_GT(strip->fontMetrics().horizontalAdvance(wide), strip->contentsRect().width());
  EXPECT_EQ(strip->text(), wide);
  QLabel plain;
  plain.setFont(strip->font());
  plain.setPalette(strip->palette());
  plain.setAutoFillBackground(strip->autoFillBackground());
  plain.setAlignment(strip->alignment());
  plain.resize(strip->size());
  plain.setText(
      strip->fontMetrics().elidedText(wide, Qt::ElideRight, strip->contentsRect().width()));
  ASSERT_TRUE(plain.text().endsWith(QChar(0x2026)));
  EXPECT_EQ(strip->grab().toImage(), plain.grab().toImage());
}

}  // namespace

RA_QT_TEST_MAIN()
