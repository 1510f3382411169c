// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// An image control draws its picture exactly as a QLabel with scaled contents would, although
// the scaled picture is shared: a new picture, or another size, is scaled anew.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>

#include "qt_main.h"
#include "ui/picture_label.h"

namespace {

QImage drawn(QWidget& label) {
  return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What Qt's own label draws for this picture at this size.
QImage asQtDraws(const QImage& picture, QSize size) {
  QLabel label;
  label.setScaledContents(true);
  label.setPixmap(QPixmap::fromImage(picture));
  label.resize(size);
  return drawn(label);
}

// A picture whose every pixel differs from its neighbours, so a stale or shifted copy shows.
QImage pattern(QSize size, int seed) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      image.setPixel(x, y, qRgb((x * 37 + seed) % 256, (y * 53 + seed * 7) % 256, (x * y) % 256));
  return image;
}

TEST(PictureLabel, DrawsAsAQtLabelWithScaledContents) {
  const QImage wide = pattern({227, 91}, 1);
  const QImage indexed = pattern({148, 130}, 2).convertToFormat(QImage::Format_Indexed8);
  struct Case {
    QImage picture;
    QSize size;
  };
  for (const Case& c : {Case{wide, {449, 43}}, Case{wide, {227, 91}}, Case{indexed, {49, 33}},
                        Case{indexed, {300, 300}}}) {
    ui::PictureLabel label(nullptr);
    label.resize(c.size);
    label.setPicture(c.picture);
    EXPECT_EQ(drawn(label), asQtDraws(c.picture, c.size))
        << c.size.width() << "x" << c.size.height();
    EXPECT_EQ(label.pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              c.picture.convertToFormat(QImage::Format_RGB32));
  }
}

TEST(PictureLabel, ANewPictureOrSizeIsScaledAnew) {
  const QImage first = pattern({64, 48}, 3);
  const QImage second = pattern({64, 48}, 4);
  ui::PictureLabel a(nullptr);
  ui::PictureLabel b(nullptr);
  a.resize(100, 30);
  b.resize(100, 30);
  a.setPicture(first);
  b.setPicture(first);
  EXPECT_EQ(drawn(a), drawn(b));
  b.setPicture(second);
  EXPECT_EQ(drawn(b), asQtDraws(second, {100, 30}));
  EXPECT_NE(drawn(a), drawn(b));
  a.resize(50, 60);
  EXPECT_EQ(drawn(a), asQtDraws(first, {50, 60}));
  // A picture from the same bytes, changed in place, is another picture.
  QImage changed = first;
  changed.setPixel(0, 0, qRgb(255, 255, 255));
  a.setPicture(changed);
  EXPECT_EQ(drawn(a), asQtDraws(changed, {50, 60}));
}

TEST(PictureLabel, DisabledDrawsAsADisabledQtLabel) {
  const QImage picture = pattern({60, 40}, 5);
  ui::PictureLabel label(nullptr);
  label.resize(90, 30);
  label.setPicture(picture);
  label.setEnabled(false);
  QLabel plain;
  plain.setScaledContents(true);
  plain.setPixmap(QPixmap::fromImage(picture));
  plain.resize(90, 30);
  plain.setEnabled(false);
  EXPECT_EQ(drawn(label), drawn(plain));
}

TEST(PictureLabel, WithoutAPictureDrawsAsAnyLabel) {
  ui::PictureLabel label(nullptr);
  label.resize(40, 20);
  QLabel plain;
  plain.setScaledContents(true);
  plain.resize(40, 20);
  EXPECT_EQ(drawn(label), drawn(plain));
}

}  // namespace

RA_QT_TEST_MAIN()
