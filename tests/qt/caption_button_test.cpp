// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// A caption button whose caption fits draws exactly what a plain push button draws, in every
// state, although its face comes from the shared faces: the first button of a look draws the
// face, the next ones of the same look reuse it, and neither may show the difference.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <ostream>
#include <string>

#include "qt_main.h"
#include "ui/caption_button.h"
#include "ui/light_controls_style.h"

namespace {

struct Look {
  const char* name;
  bool focused;
  bool down;
  bool isDefault;
  QColor button;  // the palette's button colour
};

void PrintTo(const Look& look, std::ostream* out) {
  *out << look.name;
}

class SameAsPushButton : public ::testing::TestWithParam<Look> {};

QImage drawn(QPushButton& button, const Look& look) {
  button.resize(73, 17);
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(6.75);
  font.setBold(true);
  button.setFont(font);
  QPalette palette = button.palette();
  palette.setColor(QPalette::Button, look.button);
  button.setPalette(palette);
  button.setDown(look.down);
  button.setDefault(look.isDefault);
  if (look.focused) button.setAttribute(Qt::WA_KeyboardFocusChange);
  return button.grab().toImage();
}

TEST_P(SameAsPushButton, Draws) {
  const Look& look = GetParam();
  QWidget window;
  QPushButton plain(QStringLiteral("Add"), &window);
  ui::CaptionButton first(QStringLiteral("Add"), &window);
  ui::CaptionButton second(QStringLiteral("Add"), &window);
  window.show();
  for (QPushButton* b : {static_cast<QPushButton*>(&plain), static_cast<QPushButton*>(&first),
                         static_cast<QPushButton*>(&second)})
    if (look.focused) b->setFocus(Qt::TabFocusReason);
  const QImage expected = drawn(plain, look);
  // Drawn while it has the focus, if the look has it, as the plain one was.
  if (look.focused) first.setFocus(Qt::TabFocusReason);
  EXPECT_EQ(drawn(first, look), expected) << "the face drawn afresh";
  if (look.focused) second.setFocus(Qt::TabFocusReason);
  EXPECT_EQ(drawn(second, look), expected) << "the shared face";
}

// A button with the keyboard focus shows the bright frame of the other focused controls, a pixel
// inside its edge; without the focus, none.
TEST(CaptionButton, TheFocusedOneShowsTheBrightFrame) {
  QWidget window;
  ui::CaptionButton other(QStringLiteral("Clear"), &window);
  ui::CaptionButton button(QStringLiteral("Add"), &window);
  button.setGeometry(0, 20, 73, 17);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const auto framePixels = [&] {
    const QImage image = button.grab().toImage();
    const QRect frame(QPoint(1, 1), QPoint(image.width() - 2, image.height() - 2));
    int bright = 0;
    for (const QPoint at : {frame.topLeft(), frame.bottomRight(), frame.topRight(),
                            frame.bottomLeft(), QPoint(frame.center().x(), frame.top())})
      bright += image.pixelColor(at) == QColor(ui::kFocusColour) ? 1 : 0;
    return bright;
  };
  other.setFocus(Qt::TabFocusReason);
  EXPECT_EQ(framePixels(), 0);
  button.setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(button.hasFocus());
  EXPECT_EQ(framePixels(), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, SameAsPushButton,
    ::testing::Values(Look{"plain", false, false, false, QColor(239, 239, 239)},
                      Look{"focused", true, false, false, QColor(239, 239, 239)},
                      Look{"down", false, true, false, QColor(239, 239, 239)},
                      Look{"default", false, false, true, QColor(239, 239, 239)},
                      Look{"black", false, false, false, Qt::black}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace

RA_QT_TEST_MAIN()
