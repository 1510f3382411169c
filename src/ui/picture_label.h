// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// An image control: its picture stretched over the whole label, as QLabel's scaled contents
// draw it, but scaled once for all labels of a size. A QLabel scales its picture afresh for
// each new label, which every opening of an editor paid three times over.

#include <QImage>
#include <QLabel>

namespace ui {

class PictureLabel : public QLabel {
 public:
  explicit PictureLabel(QWidget* parent);
  // Shows the picture; pixmap() is the picture as given.
  void setPicture(const QImage& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace ui
